// Reading a group's grid back and checking it: plain functions over the
// matrix of cell texts. The values go into a copy of the data set, so that a
// grid that fails its check changes nothing; the first rule that fails is
// reported with its message and the cell it concerns.
#pragma once

#include "input/GroupCells.h"

#include <string>
#include <vector>

namespace varnelux {

struct TGroupProblem {
    std::string Message; // the rule's message, empty when every rule holds
    int Row = -1;        // the grid cell concerned, −1 when the rule concerns no one cell
    int Column = -1;
    bool Failed() const { return !Message.empty(); }
};

// The message as the user sees it: the rule's message and, below it, where
// the cell concerned lies.
std::string ProblemText(const TGroupProblem& problem, const TCellMatrix& cells,
                        const TGroupDefinition& group);

struct TGroupCheck {
    TGroupProblem Problem;
    TDataMod Data;                     // the data set with the grid's values read in
    std::vector<std::string> Warnings; // shown, but the save goes on
    bool ReadBack = false;             // every cell was read; a problem is then a rule's
};

// Reads `cells` back into a copy of `data` and checks the group: the values
// land in the work area (or the network, the relations, the external rows),
// the not-applicable values become −1, and the index arrays that follow the
// group (aquifer types, Kd … Krf, saved areas) take the new values. With a
// problem the copy is of no use.
TGroupCheck CheckGroupCells(const TDataMod& data, const TGroupDefinition& group,
                            const TCellMatrix& cells);

} // namespace varnelux
