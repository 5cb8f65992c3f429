// What the command line says of a run's water and salt balance.
#pragma once

#include "model/BalanceReport.h"

#include <string>
#include <vector>

namespace varnelux::cli {

// "Largest water residual: … m in year y, season s, node n" and the same for
// the salt (m·dS/m), or that the run wrote no season.
std::vector<std::string> BalanceSummaryLines(const TBalanceSummary& summary);

} // namespace varnelux::cli
