/*
 * Splits a hint longer than ExplanationWidth into its first part and the rest; a shorter hint is
 * all in Second.
 */
#include "input/Explanation.h"

namespace varnelux {

TExplanation SplitExplanation(const std::string& hint)
{
    if (hint.size() <= ExplanationWidth)
        return {std::string(), hint};
    return {hint.substr(0, ExplanationWidth), hint.substr(ExplanationWidth)};
}

} // namespace varnelux
