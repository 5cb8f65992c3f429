// Where a command's table goes: a file, written under a temporary name and
// put in place only when complete, or standard output ("-").
#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>

namespace varnelux::cli {

// Calls `write` with the stream of `target`; true when all was written. A
// failure is told on `err` and leaves an earlier file of that name as it was.
bool WriteResult(const std::filesystem::path& target, const std::function<void(std::ostream&)>& write,
                 std::ostream& out, std::ostream& err);

} // namespace varnelux::cli
