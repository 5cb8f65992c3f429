#include "data/TextFile.h"

#include "data/NumText.h"
#include "data/TemporaryFiles.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <system_error>

namespace varnelux {

// Only regular files are read: a device or a pipe may never end. The text is
// read in pieces and a line longer than any the program writes stops the
// reading, so that a file that is not what it claims to be fails at once
// instead of filling the memory.
TTextReader::TTextReader(const std::filesystem::path& path) : name_(path.string())
{
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec))
        throw TFileError("The file " + name_ + " could not be opened for reading: " +
                         std::strerror(EISDIR) + ".");
    if (std::filesystem::exists(path, ec) && !std::filesystem::is_regular_file(path, ec))
        throw TFileError("The file " + name_ + " is not a regular file and cannot be read.");
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw TFileError("The file " + name_ + " could not be opened for reading: " +
                         SystemReason() + ".");
    char piece[1 << 16];
    size_t lineStart = 0;
    int lineNumber = 1;
    while (in.read(piece, sizeof piece) || in.gcount() > 0) {
        const size_t from = text_.size();
        text_.append(piece, static_cast<size_t>(in.gcount()));
        for (size_t i = from; i < text_.size(); ++i)
            if (IsLineEnd(text_[i])) {
                lineStart = i + 1;
                // CR LF is one line end.
                if (!(text_[i] == '\n' && i > 0 && text_[i - 1] == '\r'))
                    ++lineNumber;
            }
        if (text_.size() - lineStart > MaxLineLength)
            throw TFileError("File " + name_ + ", line " + std::to_string(lineNumber) + ": the line is longer than "
                             + std::to_string(MaxLineLength) + " characters; this is not a text file of the program.");
    }
    if (in.bad())
        throw TFileError("The file " + name_ + " could not be read: " + SystemReason() + ".");
}

TTextReader::TTextReader(std::string name, std::string text)
    : name_(std::move(name)), text_(std::move(text))
{
}

bool TTextReader::AtEnd() const { return pos_ >= text_.size(); }

bool TTextReader::AtEndOfLine() const
{
    return AtEnd() || IsLineEnd(text_[pos_]);
}

// A line ends in LF, CR LF or a lone CR (files from every platform and from
// spreadsheets); the pair CR LF is one line end.
void TTextReader::SkipLineEnd()
{
    if (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n')
        ++pos_;
    ++pos_;
    ++line_;
}

std::string TTextReader::ReadToken()
{
    // Skip blanks, tabs and line ends; a token may come from a later line.
    while (!AtEnd()) {
        char c = text_[pos_];
        if (IsValueSeparator(c))
            ++pos_;
        else if (IsLineEnd(c))
            SkipLineEnd();
        else
            break;
    }
    if (AtEnd())
        return " ";
    size_t start = pos_;
    while (!AtEnd() && !IsValueSeparator(text_[pos_]) && !IsLineEnd(text_[pos_]))
        ++pos_;
    return text_.substr(start, pos_ - start);
}

void TTextReader::Fail(std::string_view message) const
{
    throw TFileError("File " + name_ + ", line " + std::to_string(line_) + ": " +
                     std::string(message));
}

long long TTextReader::ReadInteger(std::string_view what)
{
    std::string token = ReadToken();
    if (token == " ")
        Fail("the file ends where " + std::string(what) + " was expected.");
    auto value = ParseInteger(token);
    if (!value)
        Fail("\"" + token + "\" is not " + std::string(what) + ".");
    return *value;
}

double TTextReader::ReadReal(std::string_view what)
{
    std::string token = ReadToken();
    if (token == " ")
        Fail("the file ends where " + std::string(what) + " was expected.");
    auto value = ParseReal(token);
    if (!value)
        Fail("\"" + token + "\" is not " + std::string(what) + ".");
    return *value;
}

std::string TTextReader::ReadLine()
{
    size_t start = pos_;
    while (!AtEnd() && !IsLineEnd(text_[pos_]))
        ++pos_;
    std::string line = text_.substr(start, pos_ - start);
    if (!AtEnd())
        SkipLineEnd();
    return line;
}

void TTextReader::SkipLine() { ReadLine(); }

std::string SystemReason()
{
    return errno != 0 ? std::strerror(errno) : "unknown reason";
}

TAtomicWriter::TAtomicWriter(std::filesystem::path target) : target_(std::move(target)) {}

void TAtomicWriter::Commit() { WriteFileAtomically(target_, text_); }

void WriteFileAtomically(const std::filesystem::path& target, std::string_view text,
                         TDurability durability)
{
    WriteStreamAtomically(
        target, [text](std::ostream& out) { out.write(text.data(), static_cast<std::streamsize>(text.size())); },
        durability);
}

void WriteStreamAtomically(const std::filesystem::path& target, const std::function<void(std::ostream&)>& write,
                           TDurability durability)
{
    // A name of its own, so that another run writing the same file in the
    // same folder never renames this run's half-written text into place.
    TTemporaryFile temporary(UniqueTemporaryName(target, ".tmp~"));
    auto remove = [&] {
        std::error_code ignored;
        std::filesystem::remove(temporary.Path(), ignored);
    };
    auto fail = [&](std::string message) {
        remove();
        throw TFileError(std::move(message));
    };
    {
        errno = 0;
        std::ofstream out(temporary.Path(), std::ios::binary | std::ios::trunc);
        if (!out)
            fail("The file " + target.string() + " could not be created: " + SystemReason() + ".");
        try {
            write(out);
        } catch (...) {
            out.close();
            remove();
            throw;
        }
        out.close();
        if (!out)
            fail("The file " + target.string() + " could not be written: " + SystemReason() + ".");
    }
    const bool flushed = durability == TDurability::Flushed;
    try {
        if (flushed)
            SyncFile(temporary.Path());
    } catch (const TFileError& error) {
        fail(error.what());
    }
    std::error_code ec;
    std::filesystem::rename(temporary.Path(), target, ec);
    if (ec)
        fail("The file " + target.string() + " could not be replaced: " + ec.message());
    temporary.Release();
    if (flushed)
        SyncFolder(target.parent_path());
}

} // namespace varnelux
