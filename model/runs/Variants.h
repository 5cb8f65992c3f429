// Scenario variants of one data set: input files that differ from it in one
// or more quantities, for all internal polygons or for chosen nodes and
// seasons, each set to a value or scaled by a factor. A variant is written
// only when the whole file passes the data test; otherwise it is refused with
// the rules it breaks.
//
// A variant on the command line is one or more changes joined by "+":
//   SYMBOL=VALUE   or   SYMBOL*FACTOR,   each optionally followed by
//   :nodes=LIST and :seasons=LIST, a LIST being numbers and ranges ("1,4-6").
// Example: "IaA*0.8:seasons=1+Lc=0.05:nodes=5,7-9".
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace varnelux {

enum class TChangeKind { Set, Scale };

struct TQuantityChange {
    std::string Symbol;        // as on the input tabs: IaA, Flr, Kaq, Hw …
    TChangeKind Kind = TChangeKind::Set;
    double Value = 0;          // the value set, or the factor
    std::vector<int> Nodes;    // node numbers; empty: every internal polygon
    std::vector<int> Seasons;  // 1 … 4; empty: every season (seasonal quantities)
};

struct TVariant {
    std::vector<TQuantityChange> Changes;
    std::string Text;          // as given
};

// Parses one variant; on a mistake returns nothing and says what in `error`.
std::optional<TVariant> ParseVariant(const std::string& text, std::string& error);

// The symbols a variant can change, in the order of the input tabs.
std::vector<std::string> VariantSymbols();

// The variant's file name without folder and extension: the data set's name,
// then per change "_" + symbol + "=" value or "*" factor (as "x"), "-n" and
// the nodes, "-s" and the seasons: "plain_IaAx0.8-s1_Lc=0.05-n5.7-9".
std::string VariantName(const std::string& baseName, const TVariant& variant);

struct TVariantOutcome {
    std::string Name;
    std::filesystem::path File;          // the variant's input file, when written
    bool Written = false;
    std::vector<std::string> Problems;   // why it was refused
};

// Writes every variant of `inputFile` into `folder` (created when missing) as
// NAME.inp, and the table "variants.csv" of what each written variant
// changed. Scratch files go to a private folder that is removed afterwards.
// Throws TFileError when the data set cannot be read or the folder or the
// table cannot be written.
std::vector<TVariantOutcome> WriteVariants(const std::filesystem::path& inputFile,
                                           const std::filesystem::path& folder,
                                           const std::vector<TVariant>& variants);

} // namespace varnelux
