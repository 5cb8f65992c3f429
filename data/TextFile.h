// Plain text files: a reader that follows the token and line rules of the
// program's files, and a writer that never destroys the previous file.
#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <string_view>

namespace varnelux {

// A file that cannot be opened, read or written, or a number that is not one.
// The text names the file, the line and the rule; the engine reports it
// through the front end and goes on with its data unchanged.
class TFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Values on a line are separated by blanks or tabs (a file saved from a
// spreadsheet has tabs); a line ends in LF, CR LF or CR alone.
inline bool IsValueSeparator(char c) { return c == ' ' || c == '\t'; }
inline bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }

// Reads a whole text file into memory and hands it out by tokens and lines.
// Reading a token skips the ends of lines before it.
class TTextReader {
public:
    // The longest line accepted: far above the longest the program writes
    // (a line of 300 polygons' values), far below what exhausts the memory.
    static constexpr size_t MaxLineLength = 1 << 20;

    explicit TTextReader(const std::filesystem::path& path); // throws TFileError
    TTextReader(std::string name, std::string text);          // for text in memory

    // The next token, or " " (one blank) at the end of the file.
    std::string ReadToken();
    // Strict numbers; a token that is not one throws TFileError naming the
    // file, the line and what was expected.
    long long ReadInteger(std::string_view what = "an integer");
    double ReadReal(std::string_view what = "a number");
    // The rest of the current line (its end consumed), without the line end.
    std::string ReadLine();
    // Skips the rest of the current line.
    void SkipLine();
    bool AtEndOfLine() const;
    bool AtEnd() const;
    int LineNumber() const { return line_; }
    const std::string& Name() const { return name_; }
    [[noreturn]] void Fail(std::string_view message) const;

private:
    void SkipLineEnd();

    std::string name_;
    std::string text_;
    size_t pos_ = 0;
    int line_ = 1;
};

// Collects the whole content and puts it in place only on Commit: the text
// goes to a temporary file in the same folder, which is then renamed over the
// target, so a failed write leaves the previous file as it was.
class TAtomicWriter {
public:
    explicit TAtomicWriter(std::filesystem::path target);
    TAtomicWriter& operator<<(std::string_view text) { text_ += text; return *this; }
    TAtomicWriter& operator<<(char c) { text_ += c; return *this; }
    void EndLine() { text_ += '\n'; }
    std::string& Text() { return text_; }
    // Writes and renames; throws TFileError naming the file when it fails.
    void Commit();
    const std::filesystem::path& Target() const { return target_; }

private:
    std::filesystem::path target_;
    std::string text_;
};

// The system's reason for the file operation that just failed (strerror of
// errno), for the message that names the file.
std::string SystemReason();

// Whether a written file is flushed to disk before and after its rename: the
// files a user keeps are; the working group files, scratch copies of what the
// input file holds, are not (a flush costs milliseconds, and opening a data
// set writes twenty of them).
enum class TDurability { Flushed, Scratch };

// Writes `text` to `target` through a temporary file of its own; throws
// TFileError.
void WriteFileAtomically(const std::filesystem::path& target, std::string_view text,
                         TDurability durability = TDurability::Flushed);

// The same for a text too large to hold at once: `write` puts it on the
// stream of the temporary file. When `write` throws, the temporary file goes
// and the previous file stays; the exception goes on to the caller.
void WriteStreamAtomically(const std::filesystem::path& target, const std::function<void(std::ostream&)>& write,
                           TDurability durability = TDurability::Flushed);

} // namespace varnelux
