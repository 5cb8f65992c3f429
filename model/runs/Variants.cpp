/*
 * Builds scenario input files from one data set. ParseVariant splits a variant at "+" and
 * ParseChange splits each change at ":", checking the symbol against the Quantities table and
 * reading node and season lists with ParseList. For each variant, WriteVariants reads the data set
 * again into a scratch folder of its own and applies each change to the working group files or to
 * the relations. It then writes the .inp, runs the data test on it, and only when no problem was
 * found copies the file to the target folder and adds rows to variants.csv. The Quantities table
 * ties each symbol to a place, a group file and a row, and ApplyChange uses these to choose what
 * to load and store.
 */
#include "model/runs/Variants.h"

#include "data/GroupFiles.h"
#include "data/NumText.h"
#include "data/PrivateFolder.h"
#include "data/TextFile.h"
#include "data/UDataMod.h"
#include "data/UInputData.h"
#include "model/season/ModelState.h"
#include "model/datatest/UDataTest.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

namespace varnelux {

namespace fs = std::filesystem;

namespace {

// Where a quantity lives in the data set: a row of a polygonal or seasonal
// working group file, or the network relations.
enum class TPlace { Polygonal, Seasonal, SideConductivity, Relation };

struct TQuantity {
    const char* Symbol;
    TPlace Place;
    int File;   // group file number; for the relations 0
    int Row;    // 1-based row of the group; for the relations: 1 Kaq, 2 Ktop, 3 Kvert, 4 Dtop
};

// The quantities of the input tabs whose values a scenario may change. The
// indices (aquifer type, Kd, Kf, Kr, Krf, the rice indices) are left out:
// they decide which other values apply.
constexpr TQuantity Quantities[] = {
    {"SL", TPlace::Polygonal, 2, 1}, {"Dr", TPlace::Polygonal, 2, 2}, {"Dt", TPlace::Polygonal, 2, 3},
    {"Kaq", TPlace::SideConductivity, 0, 1}, {"Ktop", TPlace::SideConductivity, 0, 2},
    {"Kvert", TPlace::Relation, 0, 3}, {"Dtop", TPlace::Relation, 0, 4},
    {"Ptr", TPlace::Polygonal, 4, 1}, {"Ptx", TPlace::Polygonal, 4, 2}, {"Ptq", TPlace::Polygonal, 4, 3},
    {"Per", TPlace::Polygonal, 5, 1}, {"Pex", TPlace::Polygonal, 5, 2}, {"Peq", TPlace::Polygonal, 5, 3},
    {"Psq", TPlace::Polygonal, 5, 4},
    {"Flr", TPlace::Polygonal, 6, 1}, {"Flx", TPlace::Polygonal, 6, 2}, {"Flq", TPlace::Polygonal, 6, 3},
    {"Dd", TPlace::Polygonal, 9, 1}, {"QH1", TPlace::Polygonal, 9, 2}, {"QH2", TPlace::Polygonal, 9, 3},
    {"CrA", TPlace::Polygonal, 10, 1}, {"CrB", TPlace::Polygonal, 10, 2}, {"CrU", TPlace::Polygonal, 10, 3},
    {"Cxa", TPlace::Polygonal, 11, 1}, {"Cxb", TPlace::Polygonal, 11, 2}, {"Cx", TPlace::Polygonal, 11, 3},
    {"Cq", TPlace::Polygonal, 11, 4},
    {"Hw", TPlace::Polygonal, 12, 1}, {"Dc", TPlace::Polygonal, 12, 2}, {"Hp", TPlace::Polygonal, 12, 3},
    {"Qinf", TPlace::Polygonal, 13, 1}, {"Cinf", TPlace::Polygonal, 13, 2}, {"Qout", TPlace::Polygonal, 13, 3},
    {"A", TPlace::Seasonal, 18, 1}, {"B", TPlace::Seasonal, 18, 2},
    {"Rain", TPlace::Seasonal, 15, 1}, {"EpA", TPlace::Seasonal, 15, 2}, {"EpB", TPlace::Seasonal, 15, 3},
    {"EpU", TPlace::Seasonal, 15, 4},
    {"SiU", TPlace::Seasonal, 16, 1}, {"SoU", TPlace::Seasonal, 16, 2}, {"SdA", TPlace::Seasonal, 16, 3},
    {"SdB", TPlace::Seasonal, 16, 4},
    {"Lc", TPlace::Seasonal, 19, 1}, {"Ci", TPlace::Seasonal, 19, 2}, {"IaA", TPlace::Seasonal, 19, 3},
    {"IaB", TPlace::Seasonal, 19, 4},
    {"FsA", TPlace::Seasonal, 7, 1}, {"FsB", TPlace::Seasonal, 7, 2}, {"FsU", TPlace::Seasonal, 7, 3},
    {"Gw", TPlace::Seasonal, 17, 1}, {"Frd", TPlace::Seasonal, 17, 2},
    {"Gu", TPlace::Seasonal, 20, 1}, {"Fw", TPlace::Seasonal, 20, 2},
};

// Linear, case-sensitive search over the table: "iaa" is not found, and an unknown symbol gives
// nullptr.
const TQuantity* FindQuantity(const std::string& symbol)
{
    for (const TQuantity& q : Quantities)
        if (symbol == q.Symbol)
            return &q;
    return nullptr;
}

// "1,4-6" → 1 4 5 6 (sorted, each once).
std::optional<std::vector<int>> ParseList(const std::string& text)
{
    std::set<int> numbers;
    size_t start = 0;
    // `<=` makes a text that ends in a comma yield one final empty item, which is parsed like any
    // other.
    while (start <= text.size()) {
        const size_t end = std::min(text.find(',', start), text.size());
        const std::string item = text.substr(start, end - start);
        // The search starts at 1, so a leading minus stays with the first number, and `*first < 1`
        // then refuses it. Example "1,4-6": "1" gives 1 to 1, and "4-6" gives 4 to 6. The result
        // is 1 4 5 6, with duplicates merged by the set and the span of a range limited to 100000.
        const size_t dash = item.find('-', 1);
        const auto first = ParseInteger(item.substr(0, dash));
        const auto last = dash == std::string::npos ? first : ParseInteger(item.substr(dash + 1));
        if (!first || !last || *first < 1 || *last < *first || *last - *first > 100000)
            return std::nullopt;
        for (long long n = *first; n <= *last; ++n)
            numbers.insert(static_cast<int>(n));
        start = end + 1;
    }
    return std::vector<int>(numbers.begin(), numbers.end());
}

// "5 7-9": runs of consecutive numbers as ranges, joined by `separator`.
std::string ListText(const std::vector<int>& numbers, char separator)
{
    std::string text;
    // Example [5,7,8,9]: with ' ' this gives "5 7-9", and with '.' it gives "5.7-9". An empty list
    // gives "".
    for (size_t i = 0; i < numbers.size();) {
        size_t j = i;
        while (j + 1 < numbers.size() && numbers[j + 1] == numbers[j] + 1)
            ++j;
        if (!text.empty())
            text += separator;
        text += std::to_string(numbers[i]);
        if (j > i)
            text += "-" + std::to_string(numbers[j]);
        i = j + 1;
    }
    return text;
}

std::optional<TQuantityChange> ParseChange(const std::string& text, std::string& error)
{
    std::vector<std::string> parts;
    for (size_t start = 0;;) {
        const size_t end = text.find(':', start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    TQuantityChange change;
    // The first '=' or '*' decides the kind: "IaA*0.8" gives symbol IaA, Scale, 0.8.
    const size_t op = parts[0].find_first_of("=*");
    if (op == std::string::npos) {
        error = "\"" + text + "\" needs SYMBOL=VALUE or SYMBOL*FACTOR";
        return std::nullopt;
    }
    change.Symbol = parts[0].substr(0, op);
    change.Kind = parts[0][op] == '=' ? TChangeKind::Set : TChangeKind::Scale;
    const TQuantity* quantity = FindQuantity(change.Symbol);
    if (!quantity) {
        error = "\"" + change.Symbol + "\" is not a quantity a variant can change";
        return std::nullopt;
    }
    const auto value = ParseReal(parts[0].substr(op + 1));
    if (!value) {
        error = "\"" + parts[0].substr(op + 1) + "\" in \"" + text + "\" is not a number";
        return std::nullopt;
    }
    change.Value = *value;
    for (size_t i = 1; i < parts.size(); ++i) {
        const size_t eq = parts[i].find('=');
        const std::string key = parts[i].substr(0, eq);
        std::optional<std::vector<int>> list;
        if (eq != std::string::npos)
            list = ParseList(parts[i].substr(eq + 1));
        // A part without '=' leaves `list` empty, so it is refused here. A key given twice keeps
        // its last list.
        if ((key != "nodes" && key != "seasons") || !list) {
            error = "\"" + parts[i] + "\" in \"" + text + "\" is not nodes=LIST or seasons=LIST";
            return std::nullopt;
        }
        if (key == "seasons") {
            if (quantity->Place != TPlace::Seasonal) {
                error = change.Symbol + " is the same in every season: seasons= does not apply";
                return std::nullopt;
            }
            // A list that passed ParseList is sorted and never empty, so back() is its largest
            // season. Node numbers are checked only later, against the data set.
            if (list->back() > MaxSeasons) {
                error = "a year has at most " + std::to_string(MaxSeasons) + " seasons";
                return std::nullopt;
            }
            change.Seasons = *list;
        } else {
            change.Nodes = *list;
        }
    }
    return change;
}

std::string NumberTag(double value)
{
    return FormatGeneral(value, 6);
}

// The data set of `inputFile`, read into working group files of `folder`.
void ReadDataSet(TDataMod& data, const fs::path& inputFile, const fs::path& folder, std::string& messages)
{
    // Messages are joined with spaces. A failed read throws them as the error, and a good read
    // clears them, so `messages` then holds only what later steps report.
    data.FrontEnd.ShowMessage = [&messages](const std::string& text) {
        messages += (messages.empty() ? "" : " ") + text;
    };
    data.StartFolder = folder;
    data.DataFolder = folder;
    data.InputFileName = inputFile.string();
    if (!ReadInputFile(data, false))
        throw TFileError(messages.empty() ? "The input file " + inputFile.string() + " cannot be read." : messages);
    messages.clear();
}

// Applies `change` to one value where it applies (not-applicable values stay).
bool Apply(const TQuantityChange& change, double& value)
{
    // Not-applicable values are skipped and not counted, so a change that meets only such values
    // counts nothing.
    if (value == NotApplicable)
        return false;
    // Example: 2.0 scaled by 0.8 gives 1.6, while Set gives the value itself.
    value = change.Kind == TChangeKind::Set ? change.Value : value * change.Value;
    return true;
}

// The positions (0-based, internal polygons) that `change` names; a node that
// is not an internal polygon is a problem.
std::vector<size_t> Positions(const TDataMod& data, const TQuantityChange& change, std::vector<std::string>& problems)
{
    std::vector<size_t> positions;
    const size_t internal = static_cast<size_t>(data.NrOfIntPoly);
    // No nodes means every internal polygon, positions 0 to NrOfIntPoly-1. Only the internal part
    // of data.Node is searched, so an external node number becomes a problem.
    if (change.Nodes.empty()) {
        for (size_t i = 0; i < internal; ++i)
            positions.push_back(i);
        return positions;
    }
    for (int node : change.Nodes) {
        const auto at = std::find(data.Node.begin(), data.Node.begin() + static_cast<long>(internal), node);
        if (at == data.Node.begin() + static_cast<long>(internal))
            problems.push_back("node " + std::to_string(node) + " is not an internal polygon");
        else
            positions.push_back(static_cast<size_t>(at - data.Node.begin()));
    }
    return positions;
}

// Changes the data set in its working files; returns how many values changed.
int ApplyChange(TDataMod& data, const TQuantityChange& change, std::vector<std::string>& problems)
{
    // This relies on a symbol that ParseChange accepted. Variants built in other ways must use a
    // symbol of the table.
    const TQuantity& quantity = *FindQuantity(change.Symbol);
    const std::vector<size_t> positions = Positions(data, change, problems);
    for (int season : change.Seasons)
        if (season > data.NrOfSeasons)
            problems.push_back("season " + std::to_string(season) + " is not one of the data set's "
                               + std::to_string(data.NrOfSeasons));
    // `problems` is shared by all changes of a variant, so once one change reports a problem,
    // every later change of that variant returns here without touching a file.
    if (!problems.empty())
        return 0;
    int changed = 0;
    const size_t row = static_cast<size_t>(quantity.Row - 1);
    switch (quantity.Place) {
    case TPlace::Polygonal: {
        const int rows = GroupLayout(quantity.File).Rows;
        // A failed load or store returns 0 without a problem of its own. What the data set
        // reported through ShowMessage reaches the outcome in WriteVariants.
        if (!data.LoadPolyGroup(quantity.File, rows))
            return 0;
        for (size_t i : positions)
            changed += Apply(change, data.PolyWork[row][i]);
        if (!data.StorePolyGroup(quantity.File, rows))
            return 0;
        break;
    }
    case TPlace::Seasonal: {
        // The not-applicable rules of the seasonal groups follow the areas
        // and the well discharge: their saved copies come with loading them.
        const int rows = GroupLayout(quantity.File).Rows;
        // Groups 18 and 17 are loaded first, as the comment above requires. Seasons are 1-based
        // here and index SeasonWork as s-1.
        if (!data.LoadSeasonGroup(18, GroupLayout(18).Rows) || !data.LoadSeasonGroup(17, GroupLayout(17).Rows)
            || !data.LoadSeasonGroup(quantity.File, rows))
            return 0;
        for (int s = 1; s <= data.NrOfSeasons; ++s) {
            if (!change.Seasons.empty() && !std::count(change.Seasons.begin(), change.Seasons.end(), s))
                continue;
            for (size_t i : positions)
                changed += Apply(change, data.SeasonWork[row][static_cast<size_t>(s - 1)][i]);
        }
        if (!data.StoreSeasonGroup(quantity.File, rows))
            return 0;
        break;
    }
    // Kaq and Ktop change each of a polygon's NrOfSides values, so one polygon adds several to
    // `changed`. Kvert (row 3) and Dtop hold one value per polygon.
    case TPlace::SideConductivity:
    case TPlace::Relation:
        for (size_t i : positions) {
            if (quantity.Place == TPlace::Relation) {
                changed += Apply(change, quantity.Row == 3 ? data.Kvert[i] : data.Dtop[i]);
                continue;
            }
            auto& sides = quantity.Row == 1 ? data.Kaq[i] : data.Ktop[i];
            for (int k = 0; k < data.NrOfSides[i]; ++k)
                changed += Apply(change, sides[static_cast<size_t>(k)]);
        }
        if (!data.WriteRelationsFile(false))
            return 0;
        break;
    }
    // A count of zero becomes a problem, which refuses the whole variant.
    if (changed == 0)
        problems.push_back(change.Symbol + " does not apply to any polygon or season chosen: nothing changes");
    return changed;
}

// Quotes a field that holds a comma, a quote or a newline, and doubles each inner quote: a"b,c
// becomes "a""b,c".
std::string Csv(const std::string& text)
{
    if (text.find_first_of(",\"\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

} // namespace

std::optional<TVariant> ParseVariant(const std::string& text, std::string& error)
{
    TVariant variant;
    variant.Text = text;
    // Parsing stops at the first change that fails, and `error` keeps that change's message.
    for (size_t start = 0;;) {
        const size_t end = text.find('+', start);
        const std::string part = text.substr(start, end - start);
        auto change = ParseChange(part, error);
        if (!change)
            return std::nullopt;
        variant.Changes.push_back(*change);
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return variant;
}

std::vector<std::string> VariantSymbols()
{
    std::vector<std::string> symbols;
    for (const TQuantity& q : Quantities)
        symbols.emplace_back(q.Symbol);
    return symbols;
}

std::string VariantName(const std::string& baseName, const TVariant& variant)
{
    std::string name = baseName;
    for (const TQuantityChange& change : variant.Changes) {
        // The same formatting goes into the name and into the table's value column.
        name += "_" + change.Symbol + (change.Kind == TChangeKind::Set ? "=" : "x") + NumberTag(change.Value);
        if (!change.Nodes.empty())
            name += "-n" + ListText(change.Nodes, '.');
        if (!change.Seasons.empty())
            name += "-s" + ListText(change.Seasons, '.');
    }
    return name;
}

std::vector<TVariantOutcome> WriteVariants(const fs::path& inputFile, const fs::path& folder,
                                           const std::vector<TVariant>& variants)
{
    std::error_code error;
    fs::create_directories(folder, error);
    // is_directory also catches a path that exists as a plain file.
    if (error || !fs::is_directory(folder))
        throw TFileError("The folder " + folder.string() + " cannot be made: " + error.message());
    TPrivateFolder scratch("varnelux-vary-");
    const std::string baseName = inputFile.stem().string();
    std::vector<TVariantOutcome> outcomes;
    std::set<std::string> names;
    std::string table = "variant,file,symbol,change,value,nodes,seasons\n";
    for (const TVariant& variant : variants) {
        TVariantOutcome outcome;
        outcome.Name = VariantName(baseName, variant);
        // Names are built from sorted lists, so "nodes=2,1" and "nodes=1,2" give the same name,
        // and the second is refused as a repeat.
        if (!names.insert(outcome.Name).second) {
            outcome.Problems.push_back("the same variant is asked for twice");
            outcomes.push_back(outcome);
            continue;
        }
        // Every variant starts from the data set as it is in its file.
        const fs::path work = scratch.Path() / outcome.Name;
        fs::create_directory(work);
        TDataMod data;
        std::string messages;
        // A data set that cannot be read throws TFileError out of WriteVariants before
        // variants.csv is written.
        ReadDataSet(data, inputFile, work, messages);
        for (const TQuantityChange& change : variant.Changes)
            ApplyChange(data, change, outcome.Problems);
        if (!messages.empty())
            outcome.Problems.push_back(messages);
        const fs::path written = work / (outcome.Name + ".inp");
        data.SaveFileName = data.RunInputFile = written.string();
        if (outcome.Problems.empty() && !WriteInputFile(data))
            outcome.Problems.push_back(messages.empty() ? "the variant's input file cannot be written" : messages);
        if (outcome.Problems.empty()) {
            // The data test of a run, on the file as written.
            TModelState state;
            TErrorListCheck check;
            RunDataTest(data, state, check);
            // The first two lines of the check are skipped. Each later non-empty line, without its
            // leading spaces, becomes a problem.
            for (size_t i = 2; i < check.Lines.size(); ++i)
                if (!check.Lines[i].empty())
                    outcome.Problems.push_back(check.Lines[i].substr(check.Lines[i].find_first_not_of(' ')));
        }
        if (outcome.Problems.empty()) {
            outcome.File = folder / (outcome.Name + ".inp");
            // The scratch file is copied byte for byte and written atomically into the target
            // folder.
            std::ifstream in(written, std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            WriteFileAtomically(outcome.File, text.str());
            outcome.Written = true;
            for (const TQuantityChange& change : variant.Changes)
                table += Csv(outcome.Name) + "," + Csv(outcome.File.filename().string()) + "," + change.Symbol + ","
                         + (change.Kind == TChangeKind::Set ? "set" : "scale") + "," + NumberTag(change.Value) + ","
                         + (change.Nodes.empty() ? "all" : ListText(change.Nodes, ' ')) + ","
                         + (change.Seasons.empty() ? "all" : ListText(change.Seasons, ' ')) + "\n";
        }
        outcomes.push_back(outcome);
    }
    // The table is always written, with only its header when no variant passed.
    WriteFileAtomically(folder / "variants.csv", table);
    return outcomes;
}

} // namespace varnelux
