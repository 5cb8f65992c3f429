// Group files (".prn"): a group table saved for spreadsheets, and opened
// again. A saved file starts with "Filename:_" and its path; the lines of a
// value table follow, each behind one blank. Opening recognises a value
// table by its first line (" YEAR-…" or "POLYGON_Nr_…", with or without the
// "Filename:_" line and the leading blank) and reads its cells back, so that
// a file the program wrote gives the values it was made of, not-applicable
// cells (" -", "n.a.") included as −1.
#pragma once

#include "output/GroupTable.h"

#include <filesystem>
#include <optional>

namespace varnelux {

// Writes `table` to `file` through a temporary file; throws TFileError.
void WriteGroupFile(const std::filesystem::path& file, const TGroupTable& table);

struct TGroupFile {
    std::vector<std::string> Lines;      // the whole file, as shown in the memo
    std::array<std::string, 4> Titles;   // its lines 1, 3 and 4 as titles 1, 3, 4
    std::optional<TOutputValues> Values; // only for a table of values
};

// Reads a group file. Throws TFileError when it cannot be opened, or when it
// is a value table with a row that does not read (naming file and line). A
// file that is no value table has no Values.
TGroupFile ReadGroupFile(const std::filesystem::path& file);

} // namespace varnelux
