// The result files of a run (".out", ".frq", ".gwt" beside the input file).
// They stay open from the initial calculation to the end of the time loop and
// are written under temporary names in the same folder; only a run that
// succeeds renames them into place, a failed one removes them, so a failed
// run never destroys the results of an earlier one.
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace varnelux {

class TBalanceReport;

class TResultFile {
public:
    // Opens the temporary file beside `target`; with `append` it starts as a
    // copy of the existing target (year 2 and later of an annual series).
    void Open(const std::filesystem::path& target, bool append);
    bool IsOpen() const { return stream_.is_open(); }
    std::ofstream& Stream() { return stream_; }
    const std::filesystem::path& Target() const { return target_; }
    // Throws TFileError naming the file when a write has failed.
    void CheckWritten();
    void Commit();   // close and rename into place
    void Discard();  // close and remove the temporary file

private:
    std::filesystem::path target_;
    std::filesystem::path temporary_;
    std::unique_ptr<char[]> buffer_;
    std::ofstream stream_;
};

struct TResultFiles {
    TResultFile Out;   // output file
    TResultFile Frq;   // frequency file
    TResultFile Gwt;   // groundwater-flow file
    TResultFile Frs;   // farmers'-responses file, opened by the first response
    char DecimalSeparator = '.';
    std::string OutputFileName; // full name printed in every block
    TBalanceReport* Balance = nullptr; // the water and salt balance, when asked for

    // Opens the three files named after `inputFile` with their own extensions.
    void Open(const std::filesystem::path& inputFile, bool append, char separator);
    void CheckWritten();
    void Commit();
    void Discard();
    bool IsOpen() const { return Out.IsOpen(); }
};

// The banner lines 2 to 8 shared by the three files.
extern const char* const ResultBanner[7];

} // namespace varnelux
