// The input record listing: a readable table of every data group of the
// saved input file, one row per polygon (per polygon and season for the
// seasonal groups), "n.a." where a quantity does not apply. It is written
// for people and never read back. Every rule that decides "n.a." takes its
// indices (Kd, Kf, Kr, Krf, aquifer type) from the data being listed.
#include "data/GroupFiles.h"
#include "data/NumText.h"
#include "data/UInputData.h"

#include <cmath>

namespace varnelux {

namespace {

// Short aliases used throughout the table rows.
std::string F(double value, int width, int decimals) { return FieldFixed(value, width, decimals); }
std::string I(long long value, int width) { return FieldInt(value, width); }
// Rounds to the nearest integer (0.6 gives 1, −2.5 gives −3). It is used for the aquifer type and
// Kd.
int Rounded(double value) { return static_cast<int>(std::lround(value)); }
// Truncates toward zero (2.9 gives 2, −1.5 gives −1). It is used for Kr and Krf.
int IntegerPart(double value) { return static_cast<int>(std::trunc(value)); }

// The lines of a group file as values: for a polygonal file one line per
// quantity, for a seasonal file Values[q * seasons + s], for Name14 the Cq
// line and then one Hw line per season.
std::vector<std::vector<double>> ReadGroup(const TDataMod& data, int fileNumber)
{
    const TGroupLayout& layout = GroupLayout(fileNumber);
    int lines = layout.Rows, count = data.NrOfIntPoly;
    if (layout.Kind == TGroupKind::Seasonal)
        lines = layout.Rows * data.NrOfSeasons;
    if (layout.Kind == TGroupKind::External) {
        lines = 1 + data.NrOfSeasons;
        count = data.NrOfExtPoly;
    }
    TTextReader reader(data.GroupFile(TDataMod::GroupFileName(fileNumber)));
    std::vector<std::vector<double>> values;
    for (int l = 0; l < lines; ++l)
        values.push_back(ReadValueLine(reader, count));
    return values;
}

// Each string is exactly as wide as the F field it replaces: 9, 12 and 10 characters.
const char* const NotApplicable9 = "     n.a.";      // "n.a." in a column of 9
const char* const NotApplicableFirst = "       n.a. "; // first value column of a seasonal row
const char* const NotApplicableNext = "      n.a.";    // every further one

// Builds the listing into text_ section by section. The order in Text matters: PolygonalGroups
// fills aquiferType_, kd_ and drainsPresent_, and SeasonalGroups sets seasons_, all before the
// seasonal sections use them.
class TListing {
public:
    explicit TListing(TDataMod& data) : data_(data), n_(static_cast<size_t>(data.NrOfIntPoly)) {}

    std::string Text()
    {
        // Starts text_ anew with the two title lines and a blank line.
        text_ = data_.Title1 + '\n' + data_.Title2 + "\n\n";
        GeneralData();
        OverallGeometry();
        PolygonalGroups();
        BoundaryConditions();
        SeasonalGroups();
        return text_;
    }

private:
    void Section(const std::string& title, const std::string& header)
    {
        text_ += title + '\n' + header + '\n';
    }
    void EndSection() { text_ += '\n'; }
    // Node holds the internal polygons first, so the external polygon e is Node(n_ + e).
    std::string Node(size_t i) const { return I(data_.Node[i], 7); }

    void GeneralData()
    {
        const TDataMod& d = data_;
        Section("General_data:", "  NrOfYears NrOfSeasons  Calc. index");
        text_ += I(d.NrOfYears, 7) + I(d.NrOfSeasons, 10) + I(d.Ky, 9) + '\n';
        text_ += "   Season   Duration (months)\n";
        for (int s = 0; s < d.NrOfSeasons; ++s)
            text_ += I(s + 1, 7) + F(d.Duration[static_cast<size_t>(s)], 10, 1) + '\n';
        text_ += " TotNrOfPoly NrOfIntPoly NrOfExtPoly\n";
        text_ += I(d.TotNrOfPoly, 7) + I(d.NrOfIntPoly, 10) + I(d.NrOfExtPoly, 9) + '\n';
        text_ += "    Scale  Time step  Accuracy\n";
        text_ += I(d.Scale, 7) + I(d.TimeStep, 10) + I(d.Accuracy, 9) + '\n';
        EndSection();
    }

    void OverallGeometry()
    {
        const TDataMod& d = data_;
        Section("Overall_system_geometry:", "   Node      X        Y         BL      Ki/e");
        for (size_t p = 0; p < static_cast<size_t>(d.TotNrOfPoly); ++p)
            text_ += Node(p) + F(d.X[p], 10, 2) + F(d.Y[p], 9, 2) + F(d.BL[p], 9, 1) +
                     I(d.Kie[p], 9) + '\n';
        EndSection();
    }

    // The groups are listed in this order, not in file-number order. Name02 gives the aquifer type
    // (Ksc), and Name08 gives Kd and Kr; later rows decide "n.a." from these.
    void PolygonalGroups()
    {
        const TDataMod& d = data_;
        auto internal = ReadGroup(d, 2);
        Section("Internal_system_geometry:", "    Node       SL       Dr       Dx      Ksc");
        aquiferType_.resize(n_);
        for (size_t i = 0; i < n_; ++i) {
            // Ksc is rounded, so 0.6 already counts as type 1. Only type 1 lists Ktop, Kvert,
            // Dtop, Psq and H conf.
            aquiferType_[i] = Rounded(internal[3][i]);
            text_ += Node(i) + F(internal[0][i], 10, 3) + F(internal[1][i], 9, 3) +
                     F(internal[2][i], 9, 3) + F(internal[3][i], 9, 0) + '\n';
        }
        EndSection();

        Section("Hydraulic_conductivity:", " From_Node to_Node  K_hori    K_top    K_vert   D_top");
        for (size_t i = 0; i < n_; ++i)
            for (size_t s = 0; s < static_cast<size_t>(d.NrOfSides[i]); ++s) {
                // Kvert and Dtop are per polygon, so they repeat on each side row of that polygon.
                text_ += I(d.Node[i], 8) + I(d.Neighbour[i][s], 6) + "  " + F(d.Kaq[i][s], 9, 3);
                if (aquiferType_[i] == 1)
                    text_ += F(d.Ktop[i][s], 9, 3) + F(d.Kvert[i], 9, 3) + F(d.Dtop[i], 9, 3);
                else
                    text_ += std::string(NotApplicable9) + NotApplicable9 + NotApplicable9;
                text_ += '\n';
            }
        EndSection();

        auto totpor = ReadGroup(d, 4);
        Section("Total_porosity:", "    Node      Ptr      Ptx      Ptq");
        for (size_t i = 0; i < n_; ++i)
            text_ += Node(i) + F(totpor[0][i], 10, 3) + F(totpor[1][i], 9, 3) + F(totpor[2][i], 9, 3) + '\n';
        EndSection();

        auto effpor = ReadGroup(d, 5);
        Section("Effective_porosity/storage_coefficient:", "    Node      Per      Pex      Peq     Psq");
        for (size_t i = 0; i < n_; ++i)
            text_ += Node(i) + F(effpor[0][i], 10, 3) + F(effpor[1][i], 9, 3) + F(effpor[2][i], 9, 3) +
                     (aquiferType_[i] == 1 ? F(effpor[3][i], 9, 4) : std::string("    n.a.")) + '\n';
        EndSection();

        auto leaching = ReadGroup(d, 6);
        Section("Leaching_efficiencies:", "    Node      Flr      Flx      Flq");
        for (size_t i = 0; i < n_; ++i)
            text_ += Node(i) + F(leaching[0][i], 10, 3) + F(leaching[1][i], 9, 3) +
                     F(leaching[2][i], 9, 3) + '\n';
        EndSection();

        auto agricult = ReadGroup(d, 8);
        Section("Indices_of_agricultural_practices:", "    Node       Kd       Kf       Kr      Krf");
        kd_.resize(n_);
        std::vector<int> kr(n_);
        for (size_t i = 0; i < n_; ++i) {
            kd_[i] = Rounded(agricult[0][i]);
            kr[i] = IntegerPart(agricult[2][i]);
            // Any positive raw Kd turns on the drainage section. Within it, only Kd exactly 1
            // after rounding lists values.
            drainsPresent_ = drainsPresent_ || agricult[0][i] > 0;
            // Without a Krf row, Krf is 1, as in the row that is generated when the file is read.
            // It is listed only where Kf > 0.
            const double krf = d.KrfPresent ? agricult[3][i] : 1.0;
            text_ += Node(i) + F(agricult[0][i], 10, 0) + F(agricult[1][i], 9, 0) +
                     F(agricult[2][i], 9, 0) +
                     (agricult[1][i] > 0 ? I(IntegerPart(krf), 9) : std::string(NotApplicable9)) + '\n';
        }
        EndSection();

        if (drainsPresent_) {
            auto drainage = ReadGroup(d, 9);
            Section("Subsurface_drainage_system:", "    Node       Dd       QH1      QH2");
            for (size_t i = 0; i < n_; ++i)
                text_ += Node(i) +
                         (kd_[i] == 1 ? F(drainage[0][i], 10, 2) + F(drainage[1][i], 9, 4) + F(drainage[2][i], 9, 4)
                                      : std::string("      n.a.") + NotApplicable9 + NotApplicable9) +
                         '\n';
            EndSection();
        }

        auto heads = ReadGroup(d, 12);
        Section("Initial_hydraulic_head_and_critical_depth_watertable:", "    Node       H        Dc     H conf");
        for (size_t i = 0; i < n_; ++i)
            text_ += Node(i) + F(heads[0][i], 10, 3) + F(heads[1][i], 9, 3) +
                     (aquiferType_[i] == 1 ? F(heads[2][i], 9, 2) : std::string(NotApplicable9)) + '\n';
        EndSection();

        auto saltRoot = ReadGroup(d, 10);
        Section("Initial_salinity_conditions_root_zone:", "    Node      CAo      CBo      CUo");
        for (size_t i = 0; i < n_; ++i) {
            const std::string crA = F(saltRoot[0][i], 10, 3), crB = F(saltRoot[1][i], 9, 3),
                              crU = F(saltRoot[2][i], 9, 3);
            std::string row;
            // By the truncated Kr: 1 hides CBo, 2 and 3 hide CUo, 4 hides both, and negative keys
            // hide all three. A Kr of 2.7 truncates to 2.
            switch (kr[i]) {
            case 0: row = crA + crB + crU; break;
            case 1: row = crA + NotApplicable9 + crU; break;
            case 2: case 3: row = crA + crB + "    n.a. "; break;
            case 4: row = crA + NotApplicable9 + "    n.a. "; break;
            default:
                if (kr[i] < 0)
                    row = std::string("     n.a. ") + NotApplicable9 + "    n.a. ";
                break;
            }
            if (!row.empty()) // keys 5, 6, 7 and 10 keep no initial root-zone salinity
                text_ += Node(i) + row + '\n';
        }
        EndSection();

        auto saltDeep = ReadGroup(d, 11);
        Section("Initial_salinity_conditions_subsoil:", "   Node     Cxa0     Cxb0     Cx0     Cq0");
        // Kd 1 lists Cxa0 and Cxb0 and hides Cx0; any other Kd does the reverse. Cq0 is always
        // listed.
        for (size_t i = 0; i < n_; ++i)
            text_ += Node(i) +
                     (kd_[i] == 1 ? F(saltDeep[0][i], 10, 3) + F(saltDeep[1][i], 9, 3) + NotApplicable9
                                  : std::string("     n.a. ") + "    n.a. " + F(saltDeep[2][i], 9, 3)) +
                     F(saltDeep[3][i], 9, 3) + '\n';
        EndSection();

        auto inflow = ReadGroup(d, 13);
        Section("Aquifer_inflow/outflow_conditions:", "    Node      Qinf     Cinf     Qout");
        for (size_t i = 0; i < n_; ++i)
            text_ += Node(i) + F(inflow[0][i], 11, 3) + F(inflow[1][i], 9, 1) + F(inflow[2][i], 9, 3) + '\n';
        EndSection();
    }

    void BoundaryConditions()
    {
        const TDataMod& d = data_;
        auto boundary = ReadGroup(d, 14);
        std::string header = "    Node      Cq0";
        for (int s = 1; s <= d.NrOfSeasons; ++s)
            header += "    H(s=" + std::to_string(s) + ")";
        Section("Boundary_conditions:", header);
        for (size_t e = 0; e < static_cast<size_t>(d.NrOfExtPoly); ++e) {
            text_ += Node(n_ + e) + F(boundary[0][e], 10, 3);
            for (size_t s = 1; s <= static_cast<size_t>(d.NrOfSeasons); ++s)
                text_ += F(boundary[s][e], 10, 2);
            text_ += '\n';
        }
        EndSection();
    }

    // One seasonal section: a row per polygon and season, the value columns
    // given by `cell`(quantity, polygon, season) → value or n.a.
    struct TCell {
        double Value;
        bool Applies;
    };
    // Polygons whose rowsOf entry is false get no rows. The first value column is 12 wide and the
    // rest are 10, matching the two n.a. strings.
    template <typename Cell>
    void SeasonalSection(const std::string& title, const std::string& header, int quantities,
                         Cell&& cell, const std::vector<bool>& rowsOf)
    {
        Section(title, header);
        for (size_t i = 0; i < n_; ++i) {
            if (!rowsOf[i])
                continue;
            for (size_t s = 0; s < seasons_; ++s) {
                text_ += Node(i) + I(static_cast<long long>(s + 1), 9);
                for (int q = 0; q < quantities; ++q) {
                    TCell c = cell(static_cast<size_t>(q), i, s);
                    if (q == 0)
                        text_ += c.Applies ? F(c.Value, 12, 3) : NotApplicableFirst;
                    else
                        text_ += c.Applies ? F(c.Value, 10, 3) : NotApplicableNext;
                }
                text_ += '\n';
            }
        }
        EndSection();
    }

    void SeasonalGroups()
    {
        const TDataMod& d = data_;
        seasons_ = static_cast<size_t>(d.NrOfSeasons);
        const std::vector<bool> everyPolygon(n_, true);
        // Land use of every polygon and season, from the areas as listed.
        auto areas = ReadGroup(d, 18);
        auto at = [&](const std::vector<std::vector<double>>& group, size_t q, size_t i, size_t s) {
            return group[q * seasons_ + s][i];
        };
        std::vector<std::vector<bool>> landA(n_), landB(n_), landU(n_);
        for (size_t i = 0; i < n_; ++i)
            for (size_t s = 0; s < seasons_; ++s) {
                const double a = at(areas, 0, i, s), b = at(areas, 1, i, s);
                // An area counts from 0.001 on. The unirrigated part U exists while A + B ≤ 0.999,
                // so A 0.6 and B 0.4 give no U, and EpU, SiU, SoU and FsU show n.a.
                landA[i].push_back(a >= 0.001);
                landB[i].push_back(b >= 0.001);
                landU[i].push_back(a + b <= 0.999);
            }
        // The n.a. rule of each land-use bound column: 'A', 'B', 'U' or none.
        auto byLand = [&](const std::vector<std::vector<double>>& group, const char* rules) {
            return [&, group, rules](size_t q, size_t i, size_t s) {
                bool applies = true;
                switch (rules[q]) {
                case 'A': applies = landA[i][s]; break;
                case 'B': applies = landB[i][s]; break;
                case 'U': applies = landU[i][s]; break;
                default: break;
                }
                return TCell{at(group, q, i, s), applies};
            };
        };
        SeasonalSection("Irrigated_area_and_rice_crop_index:",
                        "    Node   Season          A         B       KcA       KcB", 4,
                        byLand(areas, "--AB"), everyPolygon);
        SeasonalSection("Rainfall_and_crop_evapotranspiration:",
                        "    Node   Season         Pp       EpA       EpB       EpU", 4,
                        byLand(ReadGroup(d, 15), "-ABU"), everyPolygon);
        SeasonalSection("Surface_inflow/outflow/drainage:",
                        "    Node   Season        SiU       SoU       SoA       SoB", 4,
                        byLand(ReadGroup(d, 16), "UUAB"), everyPolygon);

        auto wells = ReadGroup(d, 17);
        std::vector<bool> drainKnown(n_);
        bool pumping = false;
        for (size_t i = 0; i < n_; ++i) {
            // Only polygons with Kd 0 or 1 get well rows. Fcd applies where Kd is not 0, and any
            // Gw ≥ 0.001 counts as pumping.
            drainKnown[i] = kd_[i] == 0 || kd_[i] == 1;
            for (size_t s = 0; s < seasons_; ++s)
                pumping = pumping || at(wells, 0, i, s) >= 0.001;
        }
        SeasonalSection("Well_discharge_and_drainage_reduction_factor:",
                        "    Node   Season         Gw       Fcd", 2,
                        [&](size_t q, size_t i, size_t s) {
                            return TCell{at(wells, q, i, s), q == 0 || kd_[i] != 0};
                        },
                        drainKnown);
        SeasonalSection("Data_on_irrigation_water:",
                        "    Node   Season         Lc       Cic       IaA       IaB", 4,
                        byLand(ReadGroup(d, 19), "--AB"), everyPolygon);
        if (drainsPresent_ || pumping) {
            // Re-used drainage water needs drains; re-used well water needs pumping.
            auto reuse = ReadGroup(d, 20);
            SeasonalSection("Re-use_of_drain_and_well_water:", "    Node   Season         Gu        Fw", 2,
                            [&](size_t q, size_t i, size_t s) {
                                // Gu applies where Kd is 1; Fw applies where that polygon and
                                // season pump more than 0.
                                bool applies = q == 0 ? kd_[i] == 1 : at(wells, 0, i, s) > 0;
                                return TCell{at(reuse, q, i, s), applies};
                            },
                            everyPolygon);
        }
        SeasonalSection("Storage/irrigation_efficiency:",
                        "    Node   Season        FsA       FsB       FsU", 3,
                        byLand(ReadGroup(d, 7), "ABU"), everyPolygon);
    }

    // A reference: a TListing must not outlive the data set it lists.
    TDataMod& data_;
    size_t n_;
    size_t seasons_ = 0;
    std::string text_;
    std::vector<int> aquiferType_, kd_;
    bool drainsPresent_ = false;
};

} // namespace

std::filesystem::path InputRecordFileName(const std::filesystem::path& inputFile)
{
    std::filesystem::path name = inputFile;
    // replace_extension() with no argument drops the extension, and += appends to the last name
    // component, so the listing stays in the input file's folder.
    name.replace_extension();
    name += "Input.txt";
    return name;
}

bool WriteInputRecord(TDataMod& data)
{
    // The general, overall and relations files are read back first, so the listing shows the
    // working files. Any failing read returns false before a listing is written.
    if (!data.ReadGeneralFile() || !data.ReadOverallFile(false) ||
        !data.ReadRelationsFile(TRelationsMode::Starting))
        return false;
    const std::filesystem::path listing = InputRecordFileName(data.SaveFileName);
    try {
        WriteFileAtomically(listing, TListing(data).Text());
    } catch (const TFileError& error) {
        return data.ReportFailure("The input record " + listing.string() + " was not written.\n" +
                                  error.what());
    }
    return true;
}

} // namespace varnelux
