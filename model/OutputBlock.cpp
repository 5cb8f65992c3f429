#include "model/OutputBlock.h"

#include "model/ResultNumber.h"

#include <cstring>
#include <string_view>

namespace varnelux {

namespace {

// The label before a value: "  It  = " for the first quantity of a line,
// "    Is  = " for the others, the symbol padded to four characters. Made
// when compiling, so that a label costs one fixed-size copy.
struct TLabel {
    char text[10];
    int size;
};

consteval TLabel MakeLabel(std::string_view symbol, bool first)
{
    TLabel label{{' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '}, first ? 8 : 10};
    const int start = first ? 2 : 4;
    for (size_t i = 0; i < symbol.size(); ++i)
        label.text[start + i] = symbol[i];
    label.text[start + 4] = '=';
    return label;
}
consteval TLabel First(std::string_view symbol) { return MakeLabel(symbol, true); }
consteval TLabel Next(std::string_view symbol) { return MakeLabel(symbol, false); }

// Puts the lines of a block together in place, at `at`. Every number and
// dash takes ten characters.
class TBlockText {
public:
    TBlockText(char* at, char separator) : end_(at), separator_(separator) {}

    void Text(std::string_view text)
    {
        std::memcpy(end_, text.data(), text.size());
        end_ += text.size();
    }
    void Line(std::string_view text) { Text(text); NewLine(); }
    void NewLine() { *end_++ = '\n'; }

    void Label(const TLabel& label)
    {
        std::memcpy(end_, label.text, sizeof label.text); // the blanks of a short one are overwritten
        end_ += label.size;
    }
    void Number(double value) { end_ = WriteResultField(end_, value, separator_); }
    void Dash() { Text(NotApplicableField); }
    void Value(const TLabel& label, double value)
    {
        Label(label);
        Number(value);
    }
    void ValueIf(const TLabel& label, bool applies, double value)
    {
        Label(label);
        if (applies)
            Number(value);
        else
            Dash();
    }
    // Fixed notation with the result files' decimal separator.
    void Fixed(double value, int width, int decimals)
    {
        if (char* end = width <= 20 ? WriteFixedNumber(end_, value, width, decimals, separator_) : nullptr)
            end_ = end;
        else
            Text(FormatFixedNumber(value, width, decimals, separator_));
    }
    void Int(long long value, int width) { end_ = WriteInt(end_, value, width); }

    char* End() const { return end_; }

private:
    char* end_;
    char separator_;
};

// Room for a block besides its output file's name and polygon lines: 24 lines
// of at most 100 characters, and a duration and a permanent fraction too
// large for ten characters (a fixed-notation double has at most 330).
constexpr size_t BlockRoom = 4096;

constexpr double Present = 0.001; // a fraction above this is land that exists

// Root-zone salinities of the CrA line and the rotated land's C0* … C3* line.
void WriteRootZoneLines(TBlockText& text, const TModelState& st, int p, double A, double B, double U)
{
    const int kr = st.Kr[p];
    const double ac = st.Ac[p], bc = st.Bc[p], uc = st.Uc[p], cStar = st.Cstar[p];
    double crA = st.CrA[p], crB = st.CrB[p], crU = st.CrU[p];
    static constexpr TLabel names[4] = {First("CrA"), Next("CrB"), Next("CrU"), Next("Cr4")};
    bool show[4] = {false, false, false, false};
    double values[4] = {crA, crB, crU, crA};
    static constexpr TLabel starNames[4] = {First("C0*"), Next("C1*"), Next("C2*"), Next("C3*")};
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
        text.ValueIf(names[i], show[i], values[i]);
    text.NewLine();
    for (int i = 0; i < 4; ++i)
        text.ValueIf(starNames[i], i == starSlot, starValue);
    text.NewLine();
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
    char buffer[2048]; // three fixed-notation doubles of at most 330 characters
    TBlockText text(buffer, separator);
    text.Text("  Polygon: ");
    text.Int(st.Node[p], 3);
    text.Text("    X (cm): ");
    text.Fixed(st.X[p], 8, 3);
    text.Text("      Y (cm): ");
    text.Fixed(st.Y[p], 8, 3);
    text.NewLine();
    text.Text(std::string_view("                                    ", 36));
    text.Text(" Area (m2): ");
    text.Fixed(st.Area[p], 10, 3);
    text.NewLine();
    return Keep(files.PolygonHeads, p, key, std::string(buffer, text.End()));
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
    const std::string_view polygonHead = PolygonHead(files, st, p);
    TResultFile& out = files.Out;
    TBlockText text(out.Room(BlockRoom + files.OutputFileName.size() + polygonHead.size()), files.DecimalSeparator);

    // Fractions too small to be land are printed as absent.
    const double A = st.A[s][p] < 0.001 ? 0 : st.A[s][p];
    const double B = st.B[s][p] < 0.001 ? 0 : st.B[s][p];
    double U = st.U[s][p];
    const double IaA = st.IaA[s][p], IaB = st.IaB[s][p], Gw = st.Gw[s][p];
    const bool irrigated = IaA + IaB >= 0.0002;
    const double It = irrigated ? st.It[s][p] : 0;
    const double Is = irrigated ? st.Is[s][p] : 0;
    const double EaU = st.EpU[s][p]; // actual evapotranspiration after the season totals
    const double printedEaU = (A > 0 && B > 0 && EaU >= 0 && EaU < 0.001) ? 0 : EaU;
    const bool drained = st.Kd[p] == 1;

    text.Text("  YEAR:  ");
    text.Int(year, 5);
    text.Text("    Name of output file:   ");
    text.Line(files.OutputFileName);
    text.Line("  ************");
    text.Text("  Season: ");
    text.Int(s, 4);
    text.Text("    Duration: ");
    text.Fixed(st.Ts[s], 6, 1);
    text.Line("  months.");
    text.Line("  ************");
    text.Text(polygonHead);

    text.ValueIf(First("It"), A > 0 || B > 0, It);
    text.ValueIf(Next("Is"), A > 0 || B > 0, Is);
    text.ValueIf(Next("IaA"), A > 0, IaA);
    text.ValueIf(Next("IaB"), B > 0, IaB);
    text.NewLine();
    text.ValueIf(First("FfA"), A > 0, w.FfA[p]);
    text.ValueIf(Next("FfB"), B > 0, w.FfB[p]);
    text.ValueIf(Next("FfT"), A > 0 || B > 0, w.FfT[p]);
    text.Value(Next("Io"), st.Io[s][p]);
    text.NewLine();
    text.ValueIf(First("JsA"), A > 0, w.JsA[p]);
    text.ValueIf(Next("JsB"), B > 0, w.JsB[p]);
    text.ValueIf(Next("EaU"), U > Present, printedEaU);
    text.NewLine();
    text.ValueIf(First("LrA"), A > 0, w.LrA[p]);
    text.ValueIf(Next("LrB"), B > 0, w.LrB[p]);
    text.ValueIf(Next("LrU"), U > Present, w.LrU[p]);
    text.Value(Next("LrT"), w.LrT[p]);
    text.NewLine();
    text.ValueIf(First("RrA"), A > 0, w.RrA[p]);
    text.ValueIf(Next("RrB"), B > 0, w.RrB[p]);
    text.ValueIf(Next("RrU"), U > Present, w.RrU[p]);
    text.Value(Next("RrT"), w.RrT[p]);
    text.NewLine();
    text.Value(First("Gti"), w.Gti[p]);
    text.Value(Next("Gto"), w.Gto[p]);
    text.Value(Next("Qv"), w.Qv[p]);
    text.NewLine();
    const double gaq = w.Gqi[p] - w.Gqo[p] - Gw;
    text.Value(First("Gqi"), w.Gqi[p]);
    text.Value(Next("Gqo"), w.Gqo[p]);
    text.Value(Next("Gaq"), gaq);
    text.Value(Next("Gnt"), gaq + w.Gti[p] - w.Gto[p] - w.Gd[p]);
    text.NewLine();
    text.ValueIf(First("Gd"), drained, w.Gd[p]);
    text.ValueIf(Next("Ga"), drained, w.Ga[p]);
    text.ValueIf(Next("Gb"), drained, w.Gb[p]);
    text.Value(Next("Gw"), Gw);
    text.NewLine();
    text.Value(First("Dw"), w.Dw[p]);
    text.Value(Next("Hw"), st.Hw[p]);
    text.ValueIf(Next("Hq"), st.AquiferType[p] == 1, st.Hq[p]);
    text.NewLine();
    text.ValueIf(First("Sto"), st.Zs[p] > 0, st.Gnet[p]);
    text.ValueIf(Next("Zs"), st.Zs[p] > 0, st.Zs[p]);
    text.NewLine();

    if (U < 0.01)
        U = 0;
    text.ValueIf(First("A"), A > 0, A);
    text.ValueIf(Next("B"), B > 0, B);
    text.ValueIf(Next("U"), U > 0, U);
    text.NewLine();
    text.Label(First("Uc"));
    if (st.Uc[p] > Present)
        text.Fixed(st.Uc[p], 10, 3);
    else
        text.Dash();
    text.Label(Next("Kr"));
    text.Int(st.Kr[p], 3);
    text.Text("           AvC = ");
    text.Number(st.AvC[p]);
    text.NewLine();
    WriteRootZoneLines(text, st, p, A, B, U);
    text.ValueIf(First("Cxf"), !drained, st.Cxf[p]);
    text.ValueIf(Next("Cxa"), drained, st.Cxa[p]);
    text.ValueIf(Next("Cxb"), drained, st.Cxb[p]);
    text.Value(Next("Cqf"), st.Cqf[p]);
    text.NewLine();
    text.Value(First("Cti"), w.Cti[p]);
    text.Value(Next("Cqi"), w.Cqi[p]);
    text.NewLine();
    text.ValueIf(First("Ci"), U < 1, w.Ci[p]);
    text.ValueIf(Next("Cd"), drained, w.Cd[p]);
    text.ValueIf(Next("Cw"), Gw > 0.0005, w.Cw[p]);
    text.NewLine();
    text.Line(" #");
    out.Written(text.End());
}

} // namespace varnelux
