#include "model/results/OutputBlock.h"

#include "data/NumText.h"
#include "model/results/ResultNumber.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>

namespace varnelux {

namespace {

// The data lines of a block, from "It" to the closing " #", have one layout
// for every block: an 8-character label ("  It  = ") before the first value
// of a line, a 10-character one ("    Is  = ") before the others, each value
// ten characters. The whole text is made when compiling, with the dash of a
// value that does not apply in every value's place; a block copies it and
// writes the numbers that apply into their places. Only the permanent
// fraction Uc and the rotation key Kr may be wider than their places.
struct TBodyLayout {
    static constexpr int MaxFields = 64;
    std::array<char, 2048> text{};
    int size = 0;
    std::array<std::uint16_t, MaxFields> offset{}; // of each value's place in the text
    std::array<std::string_view, MaxFields> symbol{};
    int fields = 0;

    consteval void Text(std::string_view piece)
    {
        for (char c : piece)
            text[static_cast<size_t>(size++)] = c;
    }
    consteval void Place(std::string_view name, std::string_view empty)
    {
        symbol[static_cast<size_t>(fields)] = name;
        offset[static_cast<size_t>(fields++)] = static_cast<std::uint16_t>(size);
        Text(empty);
    }
    // A line of values, each symbol padded to four characters.
    consteval void Line(std::initializer_list<std::string_view> names)
    {
        bool first = true;
        for (std::string_view name : names) {
            Text(first ? "  " : "    ");
            Text(name);
            Text(std::string_view("    ").substr(name.size()));
            Text("= ");
            Place(name, NotApplicableField);
            first = false;
        }
        Text("\n");
    }
};

consteval TBodyLayout MakeBodyLayout()
{
    TBodyLayout body;
    body.Line({"It", "Is", "IaA", "IaB"});
    body.Line({"FfA", "FfB", "FfT", "Io"});
    body.Line({"JsA", "JsB", "EaU"});
    body.Line({"LrA", "LrB", "LrU", "LrT"});
    body.Line({"RrA", "RrB", "RrU", "RrT"});
    body.Line({"Gti", "Gto", "Qv"});
    body.Line({"Gqi", "Gqo", "Gaq", "Gnt"});
    body.Line({"Gd", "Ga", "Gb", "Gw"});
    body.Line({"Dw", "Hw", "Hq"});
    body.Line({"Sto", "Zs"});
    body.Line({"A", "B", "U"});
    body.Text("  Uc  = ");
    body.Place("Uc", NotApplicableField);
    body.Text("    Kr  = ");
    body.Place("Kr", "   ");
    body.Text("           AvC = ");
    body.Place("AvC", NotApplicableField);
    body.Text("\n");
    body.Line({"CrA", "CrB", "CrU", "Cr4"});
    body.Line({"C0*", "C1*", "C2*", "C3*"});
    body.Line({"Cxf", "Cxa", "Cxb", "Cqf"});
    body.Line({"Cti", "Cqi"});
    body.Line({"Ci", "Cd", "Cw"});
    body.Text(" #\n");
    return body;
}

constexpr TBodyLayout Body = MakeBodyLayout();
static_assert(Body.fields <= TBodyLayout::MaxFields && Body.size <= static_cast<int>(Body.text.size()));

// The place of a symbol's value among the block's values.
consteval int At(std::string_view symbol)
{
    for (int i = 0; i < Body.fields; ++i)
        if (Body.symbol[static_cast<size_t>(i)] == symbol)
            return i;
    throw "no such symbol in the block";
}

// The values of one block by place, and which of them apply (the others keep
// their dash).
struct TBlockValues {
    double value[TBodyLayout::MaxFields];
    std::uint64_t shown = 0;

    void Set(int place, bool applies, double v)
    {
        value[place] = v;
        shown |= static_cast<std::uint64_t>(applies) << place;
    }
    void Set(int place, double v) { Set(place, true, v); }
};

constexpr double Present = 0.001; // a fraction above this is land that exists

// Root-zone salinities of the CrA line and the rotated land's C0* … C3* line.
void SetRootZoneValues(TBlockValues& v, const TModelState& st, int p, double A, double B, double U)
{
    const int kr = st.Kr[p];
    const double ac = st.Ac[p], bc = st.Bc[p], uc = st.Uc[p], cStar = st.Cstar[p];
    const double crA = st.CrA[p], crB = st.CrB[p], crU = st.CrU[p];
    constexpr int Cr = At("CrA"), Star = At("C0*"); // CrA CrB CrU Cr4 and C0* … C3* side by side
    bool show[4] = {false, false, false, false};
    double values[4] = {crA, crB, crU, crA};
    int starSlot = -1; // which of C0* … C3* carries a value
    double starValue = 0;
    switch (kr) {
    case 0:
    case 10:
        // Land that is absent in this season shows 0, not an old value.
        values[0] = A == 0 ? 0 : crA;
        values[1] = B == 0 ? 0 : crB;
        values[2] = U == 0 ? 0 : crU;
        show[0] = ac > Present;
        show[1] = bc > Present;
        show[2] = uc > Present;
        if (cStar >= 0.001) { starSlot = 0; starValue = cStar; }
        break;
    case 1:
        show[2] = true;
        if (uc < 1) { starSlot = 1; starValue = crA; }
        break;
    case 2:
        show[0] = true;
        if (ac < 1) { starSlot = 2; starValue = crB; }
        break;
    case 3:
        show[1] = true;
        if (bc < 1) { starSlot = 3; starValue = crA; }
        break;
    case 4:
        show[3] = true;
        break;
    case 5:
        show[0] = show[1] = true;
        if (ac + bc < 0.999) { starSlot = 1; starValue = cStar; }
        break;
    case 6:
        show[0] = show[2] = true;
        if (ac + uc < 0.999) { starSlot = 1; starValue = cStar; }
        break;
    case 7:
        show[1] = show[2] = true;
        if (bc + uc < 0.999) { starSlot = 3; starValue = cStar; }
        break;
    default:
        break;
    }
    for (int i = 0; i < 4; ++i)
        v.Set(Cr + i, show[i], values[i]);
    if (starSlot >= 0)
        v.Set(Star + starSlot, starValue);
}

// Writes `text` in the place of `width` characters at `place`, moving what
// follows up to `end` where the text is wider; returns the new end.
template <size_t Width>
char* PutInPlace(char* place, std::string_view text, char* end)
{
    if (text.size() == Width) { // as good as always: one copy of a known size
        std::memcpy(place, text.data(), Width);
        return end;
    }
    const size_t extra = text.size() - Width; // never narrower
    std::memmove(place + text.size(), place + Width, static_cast<size_t>(end - (place + Width)));
    std::memcpy(place, text.data(), text.size());
    return end + extra;
}

// The values of a polygon's block that its season's inputs give, the same
// year after year unless the farmers' responses change them: their texts are
// kept per polygon and season and made again only for a value that differs.
constexpr int RepeatedPlaces[TKeptBlockTexts::Count] = {
    At("It"), At("Is"), At("IaA"), At("IaB"), At("Io"), At("A"), At("B"), At("U")};
constexpr std::uint64_t RepeatedMask = [] {
    std::uint64_t mask = 0;
    for (int place : RepeatedPlaces)
        mask |= std::uint64_t{1} << place;
    return mask;
}();

// The kept texts of polygon p's blocks in season s, made on first use and
// again for another separator.
TKeptBlockTexts& KeptTexts(TResultFiles& files, int s, int p)
{
    auto& seasons = files.BlockTexts;
    if (static_cast<size_t>(s) >= seasons.size())
        seasons.resize(static_cast<size_t>(s) + 1);
    auto& polygons = seasons[static_cast<size_t>(s)];
    if (static_cast<size_t>(p) >= polygons.size())
        polygons.resize(static_cast<size_t>(p) + 1);
    TKeptBlockTexts& kept = polygons[static_cast<size_t>(p)];
    if (kept.Separator != files.DecimalSeparator) { // every text the one of its value
        kept.Separator = files.DecimalSeparator;
        kept.FractionAndKeyKept = false;
        for (int j = 0; j < TKeptBlockTexts::Count; ++j) {
            kept.Value[static_cast<size_t>(j)] = 0;
            WriteResultField(kept.Text[static_cast<size_t>(j)].data(), 0, kept.Separator);
        }
    }
    return kept;
}

// The permanent fraction and the rotation key of the polygon (Kr first: Uc
// stands before it and may move it). Their texts are kept where they fill
// their places exactly, as they do for every value a data set can have.
char* PutFractionAndKey(char* body, const TModelState& st, int p, TKeptBlockTexts& kept, char* end)
{
    const double uc = st.Uc[p];
    const int kr = st.Kr[p];
    char* const fractionPlace = body + Body.offset[At("Uc")];
    char* const keyPlace = body + Body.offset[At("Kr")];
    if (kept.FractionAndKeyKept && kr == kept.Key &&
        std::bit_cast<std::uint64_t>(uc) == std::bit_cast<std::uint64_t>(kept.Fraction)) {
        std::memcpy(keyPlace, kept.KeyText.data(), 3);
        if (uc > Present)
            std::memcpy(fractionPlace, kept.FractionText.data(), 10);
        return end;
    }
    char* const keyEnd = PutInPlace<3>(keyPlace, FormatInt(kr, 3), end);
    kept.FractionAndKeyKept = keyEnd == end;
    kept.Fraction = uc;
    kept.Key = kr;
    std::memcpy(kept.KeyText.data(), keyPlace, 3);
    end = keyEnd;
    if (uc > Present) {
        const std::string fraction = FormatFixedNumber(uc, 10, 3, kept.Separator);
        char* const fractionEnd = PutInPlace<10>(fractionPlace, fraction, end);
        kept.FractionAndKeyKept = kept.FractionAndKeyKept && fractionEnd == end;
        std::memcpy(kept.FractionText.data(), fractionPlace, 10);
        end = fractionEnd;
    }
    return end;
}

void WriteRepeatedFields(char* body, const TBlockValues& v, TKeptBlockTexts& kept)
{
    for (size_t j = 0; j < TKeptBlockTexts::Count; ++j) {
        const int place = RepeatedPlaces[j];
        if ((v.shown >> place & 1) == 0)
            continue;
        const double value = v.value[place];
        if (std::bit_cast<std::uint64_t>(value) != std::bit_cast<std::uint64_t>(kept.Value[j])) {
            WriteResultField(kept.Text[j].data(), value, kept.Separator);
            kept.Value[j] = value;
        }
        std::memcpy(body + Body.offset[static_cast<size_t>(place)], kept.Text[j].data(), 10);
    }
}

// Room for a block besides its output file's name and polygon lines: its data
// lines, and a permanent fraction and key too wide for their places.
constexpr size_t BlockRoom = 4096;

// The lines of a block before its polygon lines, the same for every polygon
// of a season: year, output file and the season's duration. Made again only
// where the year, the duration or the separator differ from those they were
// made with.
std::string_view SeasonHead(TResultFiles& files, const TModelState& st, int s, int year)
{
    const char separator = files.DecimalSeparator;
    const double key[] = {static_cast<double>(year), st.Ts[s], static_cast<double>(separator)};
    if (const std::string* kept = FindKept(files.SeasonHeads, s, key))
        return *kept;
    std::string head = "  YEAR:  " + FormatInt(year, 5) + "    Name of output file:   " + files.OutputFileName
                       + "\n  ************\n  Season: " + FormatInt(s, 4) + "    Duration: "
                       + FormatFixedNumber(st.Ts[s], 6, 1, separator) + "  months.\n  ************\n";
    return Keep(files.SeasonHeads, s, key, std::move(head));
}

// The polygon's lines of its blocks, made again only where its node,
// position or area, or the separator, differ from those they were made with.
std::string_view PolygonHead(TResultFiles& files, const TModelState& st, int p)
{
    const char separator = files.DecimalSeparator;
    const double key[] = {static_cast<double>(st.Node[p]), st.X[p], st.Y[p], st.Area[p],
                          static_cast<double>(separator)};
    if (const std::string* kept = FindKept(files.PolygonHeads, p, key))
        return *kept;
    std::string head = "  Polygon: " + FormatInt(st.Node[p], 3) + "    X (cm): "
                       + FormatFixedNumber(st.X[p], 8, 3, separator) + "      Y (cm): "
                       + FormatFixedNumber(st.Y[p], 8, 3, separator) + "\n" + std::string(36, ' ')
                       + " Area (m2): " + FormatFixedNumber(st.Area[p], 10, 3, separator) + "\n";
    return Keep(files.PolygonHeads, p, key, std::move(head));
}

} // namespace

void WriteOutputBanner(TResultFiles& files)
{
    std::ofstream& out = files.Out.Stream();
    out << '\n';
    for (const char* line : ResultBanner)
        out << line << '\n';
    out << '\n';
}

void WriteOutputBlock(TResultFiles& files, const TModelState& st, int p, int s, int year)
{
    const TWaterBalanceState& w = st.Water;
    const std::string_view seasonHead = SeasonHead(files, st, s, year);
    const std::string_view polygonHead = PolygonHead(files, st, p);

    // Fractions too small to be land are printed as absent.
    const double A = st.A[s][p] < 0.001 ? 0 : st.A[s][p];
    const double B = st.B[s][p] < 0.001 ? 0 : st.B[s][p];
    const double U = st.U[s][p];
    const double IaA = st.IaA[s][p], IaB = st.IaB[s][p], Gw = st.Gw[s][p];
    const bool irrigated = IaA + IaB >= 0.0002;
    const double EaU = st.EpU[s][p]; // actual evapotranspiration after the season totals
    const bool cropped = A > 0 || B > 0;
    const bool unirrigated = U > Present;
    const bool drained = st.Kd[p] == 1;

    TBlockValues v;
    v.Set(At("It"), cropped, irrigated ? st.It[s][p] : 0);
    v.Set(At("Is"), cropped, irrigated ? st.Is[s][p] : 0);
    v.Set(At("IaA"), A > 0, IaA);
    v.Set(At("IaB"), B > 0, IaB);
    v.Set(At("FfA"), A > 0, w.FfA[p]);
    v.Set(At("FfB"), B > 0, w.FfB[p]);
    v.Set(At("FfT"), cropped, w.FfT[p]);
    v.Set(At("Io"), st.Io[s][p]);
    v.Set(At("JsA"), A > 0, w.JsA[p]);
    v.Set(At("JsB"), B > 0, w.JsB[p]);
    v.Set(At("EaU"), unirrigated, (A > 0 && B > 0 && EaU >= 0 && EaU < 0.001) ? 0 : EaU);
    v.Set(At("LrA"), A > 0, w.LrA[p]);
    v.Set(At("LrB"), B > 0, w.LrB[p]);
    v.Set(At("LrU"), unirrigated, w.LrU[p]);
    v.Set(At("LrT"), w.LrT[p]);
    v.Set(At("RrA"), A > 0, w.RrA[p]);
    v.Set(At("RrB"), B > 0, w.RrB[p]);
    v.Set(At("RrU"), unirrigated, w.RrU[p]);
    v.Set(At("RrT"), w.RrT[p]);
    v.Set(At("Gti"), w.Gti[p]);
    v.Set(At("Gto"), w.Gto[p]);
    v.Set(At("Qv"), w.Qv[p]);
    const double gaq = w.Gqi[p] - w.Gqo[p] - Gw;
    v.Set(At("Gqi"), w.Gqi[p]);
    v.Set(At("Gqo"), w.Gqo[p]);
    v.Set(At("Gaq"), gaq);
    v.Set(At("Gnt"), gaq + w.Gti[p] - w.Gto[p] - w.Gd[p]);
    v.Set(At("Gd"), drained, w.Gd[p]);
    v.Set(At("Ga"), drained, w.Ga[p]);
    v.Set(At("Gb"), drained, w.Gb[p]);
    v.Set(At("Gw"), Gw);
    v.Set(At("Dw"), w.Dw[p]);
    v.Set(At("Hw"), st.Hw[p]);
    v.Set(At("Hq"), st.AquiferType[p] == 1, st.Hq[p]);
    v.Set(At("Sto"), st.Zs[p] > 0, st.Gnet[p]);
    v.Set(At("Zs"), st.Zs[p] > 0, st.Zs[p]);
    const double printedU = U < 0.01 ? 0 : U;
    v.Set(At("A"), A > 0, A);
    v.Set(At("B"), B > 0, B);
    v.Set(At("U"), printedU > 0, printedU);
    v.Set(At("AvC"), st.AvC[p]);
    SetRootZoneValues(v, st, p, A, B, printedU);
    v.Set(At("Cxf"), !drained, st.Cxf[p]);
    v.Set(At("Cxa"), drained, st.Cxa[p]);
    v.Set(At("Cxb"), drained, st.Cxb[p]);
    v.Set(At("Cqf"), st.Cqf[p]);
    v.Set(At("Cti"), w.Cti[p]);
    v.Set(At("Cqi"), w.Cqi[p]);
    v.Set(At("Ci"), U < 1, w.Ci[p]);
    v.Set(At("Cd"), drained, w.Cd[p]);
    v.Set(At("Cw"), Gw > 0.0005, w.Cw[p]);

    TResultFile& out = files.Out;
    char* at = out.Room(BlockRoom + seasonHead.size() + polygonHead.size());
    std::memcpy(at, seasonHead.data(), seasonHead.size());
    at += seasonHead.size();
    std::memcpy(at, polygonHead.data(), polygonHead.size());
    char* const body = at + polygonHead.size();
    std::memcpy(body, Body.text.data(), static_cast<size_t>(Body.size));
    TKeptBlockTexts& kept = KeptTexts(files, s, p);
    WriteRepeatedFields(body, v, kept);
    WriteResultFields(body, Body.offset.data(), v.value, v.shown & ~RepeatedMask, files.DecimalSeparator);
    out.Written(PutFractionAndKey(body, st, p, kept, body + Body.size));
}

} // namespace varnelux
