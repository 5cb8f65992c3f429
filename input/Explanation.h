// The explanation box of an input tab: two one-line edits above the data in
// which the hint of the control the user is at is shown, split after its
// 70th character when it does not fit in one.
#pragma once

#include <string>

namespace varnelux {

inline constexpr size_t ExplanationWidth = 70;

struct TExplanation {
    std::string First;   // shown only when not empty
    std::string Second;
};

TExplanation SplitExplanation(const std::string& hint);

// What the second edit of a group tab shows when the pointer leaves a header.
inline constexpr const char* ExplanationIdleText = "Move mouse over symbol to see explanation";

} // namespace varnelux
