// Seasonal group files (Name07, Name15 … Name20): per quantity one line per
// season, one value per internal polygon. Loading keeps the saved copies
// that other groups' not-applicable rules need (areas A and B, well pumping
// Gw, irrigation total); storing applies those rules.
#include "data/GroupDefinitions.h"
#include "data/GroupFiles.h"
#include "data/NumText.h"
#include "data/UDataMod.h"

#include <algorithm>

namespace varnelux {

namespace {

// Bounds-checked read that returns the fallback when the index vector is shorter than i.
int IndexOr(const std::vector<int>& index, size_t i, int fallback)
{
    return i < index.size() ? index[i] : fallback;
}

double ValueOr(const std::vector<double>& values, size_t i, double fallback)
{
    return i < values.size() ? values[i] : fallback;
}

// A line of a seasonal file read leniently: an entry that is missing or not a
// number counts as 0.
std::vector<double> ReadLenientLine(TTextReader& reader, size_t count)
{
    // At the end of the file the whole line is zeros. Missing tokens stay 0, and tokens beyond
    // `count` are ignored.
    std::vector<double> values(count, 0.0);
    if (reader.AtEnd())
        return values;
    std::string line = reader.ReadLine();
    auto tokens = SplitTokens(line);
    for (size_t i = 0; i < count && i < tokens.size(); ++i)
        values[i] = ParseReal(tokens[i]).value_or(0.0);
    return values;
}

} // namespace

// The file is read with PrevNrOfSeasons into a local work set. SeasonWork is replaced only after
// every line was read, so a reading error leaves SeasonWork untouched. Name07 is read strictly
// with ReadValueLine; every other file is read leniently.
bool TDataMod::LoadSeasonGroup(int fileNumber, int rows)
{
    if (GroupLayout(fileNumber).Kind != TGroupKind::Seasonal)
        return ReportFailure(GroupFileName(fileNumber) + " is not a seasonal group file.");
    if (!std::filesystem::exists(GroupFile(GroupFileName(fileNumber))))
        return ReportMissingGroupFile(fileNumber);
    rows = std::clamp(rows, 0, static_cast<int>(SeasonWork.size()));
    const size_t n = static_cast<size_t>(std::max(NrOfIntPoly, 0));
    const int seasons = std::clamp(PrevNrOfSeasons, 1, MaxSeasons);
    // A Name07 holding only one line per quantity, valid for all seasons.
    const bool singleStorEffSet = fileNumber == 7 && !SeasonalStorEff;

    // Four quantities by MaxSeasons seasons, each with n zeros; rows and seasons beyond those read
    // stay zero.
    std::array<std::array<std::vector<double>, MaxSeasons>, 4> work;
    for (auto& quantity : work)
        for (auto& season : quantity)
            season.assign(n, 0.0);
    try {
        TTextReader reader(GroupFile(GroupFileName(fileNumber)));
        for (int q = 0; q < rows; ++q)
            for (int s = 0; s < (singleStorEffSet ? 1 : seasons); ++s)
                work[static_cast<size_t>(q)][static_cast<size_t>(s)] =
                    fileNumber == 7 ? ReadValueLine(reader, static_cast<int>(n))
                                    : ReadLenientLine(reader, n);
    } catch (const TFileError& error) {
        return ReportFailure(std::string("A reading error occurred. Data cannot be shown\n") +
                             error.what());
    }
    if (singleStorEffSet) {
        // One storage efficiency per quantity, valid for every season.
        for (auto& quantity : work)
            for (int s = 1; s < seasons; ++s)
                quantity[static_cast<size_t>(s)] = quantity[0];
        // From here on, Name07 counts as holding one line per season, so later reads and stores
        // use that form.
        SeasonalStorEff = true;
    }
    SeasonWork = std::move(work);

    for (size_t s = 0; s < static_cast<size_t>(seasons); ++s) {
        auto& q = SeasonWork;
        switch (fileNumber) {
        case 18:
            // The areas A and B kept for the rules of other groups; KcA and KcB become not
            // applicable where their area is 0.
            SavedA[s] = q[0][s];
            SavedB[s] = q[1][s];
            for (size_t i = 0; i < n; ++i) {
                if (SavedA[s][i] == 0)
                    q[2][s][i] = NotApplicable;
                if (SavedB[s][i] == 0)
                    q[3][s][i] = NotApplicable;
            }
            break;
        case 17:
            // Gw as loaded, which StoreSeasonGroup compares against. Fcd is not applicable where
            // Kd is 0, negative or missing.
            SavedGw[s] = q[0][s];
            for (size_t i = 0; i < n; ++i)
                if (IndexOr(KdIndex, i, 0) <= 0)
                    q[1][s][i] = NotApplicable;
            break;
        case 19:
            IrrigationTotal[s].assign(n, 0.0);
            for (size_t i = 0; i < n; ++i)
                IrrigationTotal[s][i] = q[0][s][i] + ValueOr(SavedA[s], i, 0) * q[2][s][i] +
                                        ValueOr(SavedB[s], i, 0) * q[3][s][i];
            break;
        case 20:
            for (size_t i = 0; i < n; ++i)
                if (IndexOr(KdIndex, i, 0) <= 0)
                    q[0][s][i] = NotApplicable;
            break;
        default:
            break;
        }
    }
    return true;
}

// For each quantity flagged ClearedOnStore whose rule is not Never, sets NotApplicable in
// SeasonWork row WorkRow − 1 (WorkRow is 1-based) wherever NotApplicableHolds is true. It uses the
// current NrOfSeasons. A file with no seasonal group definition is left as it is.
void TDataMod::ApplySeasonalNotApplicable(int fileNumber)
{
    const TGroupDefinition* group = SeasonalGroupOfFile(fileNumber);
    if (!group)
        return;
    const size_t n = static_cast<size_t>(std::max(NrOfIntPoly, 0));
    const size_t seasons = static_cast<size_t>(std::clamp(NrOfSeasons, 1, MaxSeasons));
    for (const TGroupColumn& column : group->Quantities) {
        if (!column.ClearedOnStore || column.NotApplicable == TNotApplicable::Never)
            continue;
        for (size_t s = 0; s < seasons; ++s) {
            std::vector<double>& values = SeasonWork[static_cast<size_t>(column.WorkRow - 1)][s];
            for (size_t i = 0; i < n && i < values.size(); ++i)
                if (NotApplicableHolds(*this, column.NotApplicable, i, s))
                    values[i] = NotApplicable;
        }
    }
}

bool TDataMod::StoreSeasonGroup(int fileNumber, int rows)
{
    if (GroupLayout(fileNumber).Kind != TGroupKind::Seasonal)
        return ReportFailure(GroupFileName(fileNumber) + " is not a seasonal group file.");
    rows = std::clamp(rows, 0, static_cast<int>(SeasonWork.size()));
    const size_t n = static_cast<size_t>(std::max(NrOfIntPoly, 0));
    const size_t seasons = static_cast<size_t>(std::clamp(NrOfSeasons, 1, MaxSeasons));
    const TGroupDefinition* group = SeasonalGroupOfFile(fileNumber);
    // Every row and season is checked before anything is changed, so a short group stores nothing
    // and leaves SavedA and SavedB as they were.
    for (int q = 0; q < rows; ++q)
        for (size_t s = 0; s < seasons; ++s)
            if (SeasonWork[static_cast<size_t>(q)][s].size() < n)
                return ReportFailure("The data group of " + GroupFileName(fileNumber) +
                                     " holds fewer values than internal polygons; it was not stored.");
    if (fileNumber == 18) // the areas being stored are the ones the other groups follow
        for (size_t s = 0; s < seasons; ++s) {
            SavedA[s] = SeasonWork[0][s];
            SavedB[s] = SeasonWork[1][s];
        }
    // This runs after SavedA and SavedB are updated for Name18.
    ApplySeasonalNotApplicable(fileNumber);

    std::string text;
    for (int q = 0; q < rows; ++q)
        for (size_t s = 0; s < seasons; ++s) {
            const std::vector<double>& values = SeasonWork[static_cast<size_t>(q)][s];
            // Well and re-use data write their not-applicable entries as " -1 ".
            const TNotApplicable rule =
                group && (fileNumber == 17 || fileNumber == 20)
                    ? group->Quantities.at(static_cast<size_t>(q)).NotApplicable
                    : TNotApplicable::Never;
            // Only Name17 and Name20 use a rule here; for every other file the rule is Never, so
            // each value is formatted.
            for (size_t i = 0; i < n; ++i)
                text += NotApplicableHolds(*this, rule, i, s)
                            ? std::string(NotApplicableEntry)
                            : FormatGroupValue(fileNumber, q + 1, values[i]);
            text += '\n';
        }
    if (!WriteGroupText(fileNumber, text))
        return false;

    if (fileNumber == 17) {
        bool changed = false;
        for (size_t s = 0; s < seasons; ++s)
            for (size_t i = 0; i < n; ++i) {
                double gw = SeasonWork[0][s][i];
                // Only a positive Gw that differs from the loaded one counts. A value dropped to
                // zero or below raises no message, and a polygon with no saved value compares
                // against 0.
                if (gw > 0 && !NearlyEqual(gw, ValueOr(SavedGw[s], i, 0)))
                    changed = true;
            }
        if (changed)
            FrontEnd.Message("The pumping from wells was changed.  Please check the re-use data.");
    }
    return true;
}

} // namespace varnelux
