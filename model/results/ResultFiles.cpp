#include "model/results/ResultFiles.h"

#include "data/TextFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace varnelux {

namespace fs = std::filesystem;

const char* const ResultBanner[7] = {
    " VARNELUX: A predictive computation method for soil and groundwater,",
    " salinity and the watertable depth in agricultural lands using",
    " varying hydrologic conditions and watermanagement options.",
    " Seasonal water and salt balances of the root zone, the transition zone",
    " and the aquifer of a network of polygons, coupled by groundwater flow.",
    " Results per year, season and polygon; water in m3/season per m2,",
    " salinities as electric conductivity in dS/m.",
};

namespace {
constexpr size_t ResultBufferSize = 1 << 20;
// A staged piece, at most a season's records, goes past the stream's buffer
// to the system in one write. Pieces of a few hundred kilobytes cost the
// kernel about a third less processor time than the same bytes in 64 kB
// writes (158 MB of a full-size run: some 40 ms).
constexpr size_t StagingSize = 1 << 20;
constexpr std::streamoff WriteBackStep = 16 << 20;
// The disk space is reserved ahead of the writing, as much as has been
// written, from 1 MB to 32 MB: the file system then finds each written block
// allocated instead of allocating it block by block (some 20 ms of the
// kernel's time in a full-size run).
constexpr std::streamoff SmallestReserve = 1 << 20, LargestReserve = 32 << 20;
}

void TResultFile::Open(const fs::path& target, bool append)
{
    target_ = target;
    staged_ = staging_.data();
    temporary_ = TTemporaryFile(UniqueTemporaryName(target, ".part"));
    const fs::path& temporary = temporary_.Path();
    if (append && fs::exists(target_)) {
        std::error_code error;
        fs::copy_file(target_, temporary, fs::copy_options::overwrite_existing, error);
        if (error)
            throw TFileError("The result file " + target_.string() + " cannot be copied to "
                             + temporary.string() + ": " + error.message());
    }
    // Left unfilled: the staged records pass it by, so that only what is
    // written to the stream itself touches its pages.
    buffer_ = std::make_unique_for_overwrite<char[]>(ResultBufferSize);
    stream_.rdbuf()->pubsetbuf(buffer_.get(), ResultBufferSize);
    errno = 0;
    stream_.open(temporary, std::ios::binary | (append ? std::ios::app : std::ios::trunc));
    writtenBack_ = 0;
    reserved_ = 0;
    if (!stream_)
        throw TFileError("The result file " + temporary.string() + " cannot be created: " +
                         SystemReason() + ".");
}

const std::string& Keep(std::vector<TKeptText>& kept, int p, std::span<const double> key, std::string text)
{
    if (static_cast<size_t>(p) >= kept.size())
        kept.resize(static_cast<size_t>(p) + 1);
    TKeptText& entry = kept[static_cast<size_t>(p)];
    entry.Key.assign(key.begin(), key.end());
    entry.Text = std::move(text);
    return entry.Text;
}

void TResultFile::WriteStaged()
{
    if (staged_ != nullptr && staged_ != staging_.data()) {
        stream_.write(staging_.data(), staged_ - staging_.data());
        staged_ = staging_.data();
    }
}

void TResultFile::MakeRoom(size_t size)
{
    WriteStaged();
    if (staging_.size() < size || staging_.size() < StagingSize)
        staging_.resize(size > StagingSize ? size : StagingSize);
    staged_ = staging_.data();
}

void TResultFile::CheckWritten()
{
    if (!stream_.is_open())
        return;
    WriteStaged();
    if (!stream_)
        throw TFileError("The result file " + temporary_.Path().string() + " could not be written: " +
                         SystemReason() + ".");
    const std::streamoff written = stream_.tellp();
    const std::streamoff ahead = std::clamp(written, SmallestReserve, LargestReserve);
    if (written + ahead / 2 > reserved_) {
        reserved_ = written + ahead;
        ReserveSpace(temporary_.Path(), reserved_);
    }
    if (written - writtenBack_ >= WriteBackStep) {
        stream_.flush();
        StartWriteBack(temporary_.Path(), writtenBack_);
        writtenBack_ = written;
    }
}

void TResultFile::Commit()
{
    if (!stream_.is_open())
        return;
    WriteStaged();
    errno = 0;
    stream_.close();
    if (!stream_)
        throw TFileError("The result file " + temporary_.Path().string() + " could not be written: " +
                         SystemReason() + ".");
    if (reserved_ > 0)
        ReleaseReserve(temporary_.Path());
    SyncFile(temporary_.Path());
    std::error_code error;
    fs::rename(temporary_.Path(), target_, error);
    if (error)
        throw TFileError("The result file " + target_.string() + " cannot be put in place: "
                         + error.message());
    temporary_.Release();
}

void TResultFile::Discard()
{
    staged_ = staging_.data();
    if (stream_.is_open())
        stream_.close();
    std::error_code ignored;
    if (!temporary_.Path().empty())
        fs::remove(temporary_.Path(), ignored);
    temporary_.Release();
}

void TResultFiles::Open(const fs::path& inputFile, bool append, char separator)
{
    DecimalSeparator = separator;
    fs::path base = inputFile;
    fs::path out = fs::path(base).replace_extension(".out");
    OutputFileName = out.string();
    SeasonHeads.clear(); // they name the output file
    try {
        Out.Open(out, append);
        Frq.Open(fs::path(base).replace_extension(".frq"), append);
        Gwt.Open(fs::path(base).replace_extension(".gwt"), append);
    } catch (...) {
        Discard();
        throw;
    }
}

void TResultFiles::CheckWritten()
{
    Out.CheckWritten();
    Frq.CheckWritten();
    Gwt.CheckWritten();
    Frs.CheckWritten();
}

void TResultFiles::Commit()
{
    try {
        Out.Commit();
        Frq.Commit();
        Gwt.Commit();
        Frs.Commit();
        SyncFolder(Out.Target().parent_path());
    } catch (...) {
        Discard();
        throw;
    }
}

void TResultFiles::Discard()
{
    Out.Discard();
    Frq.Discard();
    Gwt.Discard();
    Frs.Discard();
}

} // namespace varnelux
