#include "data/TextFile.h"

#include "data/NumText.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>

namespace varnelux {

TTextReader::TTextReader(const std::filesystem::path& path) : name_(path.string())
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw TFileError("The file " + name_ + " could not be opened for reading.");
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad())
        throw TFileError("The file " + name_ + " could not be read.");
    text_ = content.str();
}

TTextReader::TTextReader(std::string name, std::string text)
    : name_(std::move(name)), text_(std::move(text))
{
}

bool TTextReader::AtEnd() const { return pos_ >= text_.size(); }

bool TTextReader::AtEndOfLine() const
{
    return AtEnd() || text_[pos_] == '\n' || text_[pos_] == '\r';
}

std::string TTextReader::ReadToken()
{
    // Skip blanks and line ends; a token may come from a later line.
    while (!AtEnd()) {
        char c = text_[pos_];
        if (c == ' ' || c == '\r')
            ++pos_;
        else if (c == '\n') {
            ++pos_;
            ++line_;
        } else
            break;
    }
    if (AtEnd())
        return " ";
    size_t start = pos_;
    while (!AtEnd() && text_[pos_] != ' ' && text_[pos_] != '\n' && text_[pos_] != '\r')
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
    while (!AtEnd() && text_[pos_] != '\n')
        ++pos_;
    std::string line = text_.substr(start, pos_ - start);
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    if (!AtEnd()) {
        ++pos_;
        ++line_;
    }
    return line;
}

void TTextReader::SkipLine() { ReadLine(); }

TAtomicWriter::TAtomicWriter(std::filesystem::path target) : target_(std::move(target)) {}

void TAtomicWriter::Commit() { WriteFileAtomically(target_, text_); }

void WriteFileAtomically(const std::filesystem::path& target, std::string_view text)
{
    std::filesystem::path temporary = target;
    temporary += ".tmp~";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out)
            throw TFileError("The file " + target.string() + " could not be created.");
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.close();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            throw TFileError("The file " + target.string() + " could not be written.");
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
