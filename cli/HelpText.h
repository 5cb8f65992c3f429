#pragma once

#include <string>

namespace varnelux::cli {

// What `varnelux-calc --help` prints.
std::string HelpText();

} // namespace varnelux::cli
