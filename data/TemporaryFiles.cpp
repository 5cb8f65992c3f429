#include "data/TemporaryFiles.h"

#include "data/TextFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>

namespace varnelux {

namespace {

// The registry lives in fixed memory so that the signal handler can walk it
// without allocating or locking: a slot is Free, being Filled by its owner,
// or Live (its path may be removed by the handler).
enum TSlotState : int { Free = 0, Filled = 1, Live = 2 };
constexpr int SlotCount = 256;
constexpr size_t PathBytes = 4096;

struct TSlot {
    std::atomic<int> State{Free};
    char Path[PathBytes];
};

TSlot Slots[SlotCount];
std::atomic<unsigned long> Counter{0};

int Register(const std::filesystem::path& path)
{
    const std::string& text = path.native();
    if (text.size() >= PathBytes)
        return -1;
    for (int i = 0; i < SlotCount; ++i) {
        int expected = Free;
        if (!Slots[i].State.compare_exchange_strong(expected, Filled))
            continue;
        std::memcpy(Slots[i].Path, text.c_str(), text.size() + 1);
        Slots[i].State.store(Live);
        return i;
    }
    return -1; // more temporary files than slots: the file is simply not cleaned up on interrupt
}

extern "C" void RemoveAndRaise(int signal)
{
    for (TSlot& slot : Slots)
        if (slot.State.load() == Live)
            unlink(slot.Path);
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    sigaction(signal, &standard, nullptr);
    raise(signal);
}

std::string SystemReason() { return std::strerror(errno); }

void Sync(const std::filesystem::path& path, int flags, const char* what)
{
    const int fd = open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0)
        throw TFileError(std::string("The ") + what + " " + path.string() + " cannot be opened to flush it: "
                         + SystemReason());
    const int result = fsync(fd);
    const std::string reason = result != 0 ? SystemReason() : std::string();
    close(fd);
    if (result != 0)
        throw TFileError(std::string("The ") + what + " " + path.string() + " cannot be flushed to disk: "
                         + reason);
}

} // namespace

std::filesystem::path UniqueTemporaryName(const std::filesystem::path& target, std::string_view suffix)
{
    std::filesystem::path name = target;
    name += "." + std::to_string(getpid()) + "-" + std::to_string(++Counter);
    name += suffix;
    return name;
}

TTemporaryFile::TTemporaryFile(std::filesystem::path path) : path_(std::move(path)), slot_(Register(path_)) {}

TTemporaryFile::TTemporaryFile(TTemporaryFile&& other) noexcept
    : path_(std::move(other.path_)), slot_(other.slot_)
{
    other.slot_ = -1;
    other.path_.clear();
}

TTemporaryFile& TTemporaryFile::operator=(TTemporaryFile&& other) noexcept
{
    if (this != &other) {
        Release();
        path_ = std::move(other.path_);
        slot_ = other.slot_;
        other.slot_ = -1;
        other.path_.clear();
    }
    return *this;
}

void TTemporaryFile::Release()
{
    if (slot_ >= 0)
        Slots[slot_].State.store(Free);
    slot_ = -1;
}

void RemoveTemporaryFilesOnInterrupt()
{
    struct sigaction action {};
    action.sa_handler = RemoveAndRaise;
    sigemptyset(&action.sa_mask);
    sigaddset(&action.sa_mask, SIGINT);
    sigaddset(&action.sa_mask, SIGTERM);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

void SyncFile(const std::filesystem::path& file) { Sync(file, O_RDONLY, "file"); }

namespace {

// Gives the open file to `hint`; a file that cannot be opened gets none, the
// hints being no more than that.
template <typename THint>
void HintAt(const std::filesystem::path& file, int flags, THint hint)
{
    const int fd = open(file.c_str(), flags | O_CLOEXEC);
    if (fd < 0)
        return;
    hint(fd);
    close(fd);
}

} // namespace

void StartWriteBack(const std::filesystem::path& file, long long offset)
{
    HintAt(file, O_RDONLY, [offset](int fd) { sync_file_range(fd, offset, 0, SYNC_FILE_RANGE_WRITE); });
}

void ReserveSpace(const std::filesystem::path& file, long long end)
{
    HintAt(file, O_WRONLY, [end](int fd) { fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, end); });
}

void ReleaseReserve(const std::filesystem::path& file)
{
    HintAt(file, O_WRONLY, [](int fd) {
        struct stat status {};
        if (fstat(fd, &status) == 0) {
            // Setting the size the file has frees the blocks reserved beyond
            // it; where that fails the reserve stays with the file, whose
            // content is whole.
            [[maybe_unused]] const int ignored = ftruncate(fd, status.st_size);
        }
    });
}

void SyncFolder(const std::filesystem::path& folder)
{
    Sync(folder.empty() ? std::filesystem::path(".") : folder, O_RDONLY | O_DIRECTORY, "folder");
}

} // namespace varnelux
