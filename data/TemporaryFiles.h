// Temporary files that are safe when several runs share a folder, and that do
// not outlive an interrupted run.
//
// Every file is first written under a temporary name of its own (the target's
// name, the process id and a counter), so that no other process and no other
// thread of this one writes or renames the same temporary file. While it
// exists the name is registered: an interrupt (Ctrl-C) or a termination
// request removes the registered files before the program ends with the
// usual status of the signal.
#pragma once

#include <filesystem>
#include <string_view>

namespace varnelux {

// `target` + "." + process id + "-" + a counter unique in the process +
// `suffix`, in the target's folder.
std::filesystem::path UniqueTemporaryName(const std::filesystem::path& target,
                                          std::string_view suffix);

// A registered temporary file: registered on construction, unregistered on
// Release or destruction. The file itself is created, renamed or removed by
// its owner; an interrupt removes it while it is registered.
class TTemporaryFile {
public:
    TTemporaryFile() = default;
    explicit TTemporaryFile(std::filesystem::path path);
    ~TTemporaryFile() { Release(); }
    TTemporaryFile(const TTemporaryFile&) = delete;
    TTemporaryFile& operator=(const TTemporaryFile&) = delete;
    TTemporaryFile(TTemporaryFile&& other) noexcept;
    TTemporaryFile& operator=(TTemporaryFile&& other) noexcept;

    const std::filesystem::path& Path() const { return path_; }
    // Ends the registration (after a rename or a removal).
    void Release();

private:
    std::filesystem::path path_;
    int slot_ = -1;
};

// Installs the handlers of SIGINT and SIGTERM that remove every registered
// temporary file and then end the process as the signal would have.
void RemoveTemporaryFilesOnInterrupt();

// Makes the content of a written file durable (fsync) before it is renamed
// into place, and the folder's entry after the rename; a power loss then
// leaves either the old or the new file, never an empty one. Throw
// TFileError naming the file when the system refuses.
void SyncFile(const std::filesystem::path& file);
void SyncFolder(const std::filesystem::path& folder);

// Starts writing `file` from byte `offset` on to disk without waiting for it,
// so that the flush at the end of a long file finds most of it written while
// the run went on. Only a hint: a failure is left to the flush.
void StartWriteBack(const std::filesystem::path& file, long long offset);

// Reserves the disk blocks of `file` up to byte `end` without changing its
// size, so that the writes into them find their blocks allocated; and gives
// back whatever lies reserved beyond the file's end once it is written. Only
// hints: where the file system cannot, the file is written as it would be
// without them.
void ReserveSpace(const std::filesystem::path& file, long long end);
void ReleaseReserve(const std::filesystem::path& file);

} // namespace varnelux
