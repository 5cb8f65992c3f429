// What a run says of its water and salt balance, on the command line and in the window.
#pragma once

#include "model/results/BalanceReport.h"

#include <string>
#include <vector>

namespace varnelux {

// "Largest water residual: … m in year y, season s, node n" and the same for
// the salt (m·dS/m), or that the run wrote no season.
std::vector<std::string> BalanceSummaryLines(const TBalanceSummary& summary);

} // namespace varnelux
