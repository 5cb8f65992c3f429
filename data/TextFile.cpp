#include "data/TextFile.h"

#include "data/NumText.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

namespace varnelux {

TTextReader::TTextReader(const std::filesystem::path& path) : name_(path.string())
{
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec))
        throw TFileError("The file " + name_ + " could not be opened for reading: " +
                         std::strerror(EISDIR) + ".");
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw TFileError("The file " + name_ + " could not be opened for reading: " +
                         SystemReason() + ".");
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad())
        throw TFileError("The file " + name_ + " could not be read: " + SystemReason() + ".");
    text_ = content.str();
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

void WriteFileAtomically(const std::filesystem::path& target, std::string_view text)
{
    std::filesystem::path temporary = target;
    temporary += ".tmp~";
    {
        errno = 0;
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out)
            throw TFileError("The file " + target.string() + " could not be created: " +
                             SystemReason() + ".");
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.close();
        if (!out) {
            const std::string reason = SystemReason();
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            throw TFileError("The file " + target.string() + " could not be written: " + reason + ".");
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, target, ec);
    if (ec) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw TFileError("The file " + target.string() + " could not be replaced: " + ec.message());
    }
}

} // namespace varnelux
