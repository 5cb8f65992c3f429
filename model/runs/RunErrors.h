// Run-time errors of the time loop. They are collected while the loop runs
// and written to "error.lst" in the start folder when it ends: the header
// naming the input file, an empty line, then the lines of every error. More
// than the two header lines mean the run failed.
#pragma once

#include "data/UDataMod.h"
#include "model/season/ModelState.h"
#include "model/datatest/UDataTest.h"

#include <string>
#include <string_view>
#include <vector>

namespace varnelux {

class TRunErrors {
public:
    TRunErrors(const TDataMod& data, const TModelState& state) : data_(data), st_(state) {}

    // The water table of polygon p fell below the bottom of its aquifer.
    void BelowAquiferBottom(int s, int p);
    // The explicit daily scheme diverged at polygon p: `what` ("water table"
    // or "head") moved by `change` in one day to the level `value` (either
    // may be no number at all).
    void Unstable(int y, int s, int p, double value, double change, std::string_view what);
    // Every value of polygon p and season s that the output file prints is
    // a finite number; otherwise the error names the first that is not. True
    // when sound.
    bool CheckFinite(int y, int s, int p);

    bool Empty() const { return lines_.empty(); }
    const std::vector<std::string>& Lines() const { return lines_; }
    // The verdict, reported in "error.lst" when there are errors (throws
    // TFileError when it cannot be written).
    TErrorListCheck Write() const;

private:
    std::string Where(int y, int s, int p) const;
    void Instability(std::string first);

    const TDataMod& data_;
    const TModelState& st_;
    std::vector<std::string> lines_;
};

} // namespace varnelux
