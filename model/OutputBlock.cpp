#include "model/OutputBlock.h"

#include "data/NumText.h"
#include "model/ResultNumber.h"

#include <cstring>
#include <string_view>

namespace varnelux {

namespace {

// Builds the lines of one block in a fixed buffer, then hands them to the
// stream in one write.
class TBlockText {
public:
    explicit TBlockText(char separator) : separator_(separator) {}

    void Text(std::string_view text)
    {
        std::memcpy(end_, text.data(), text.size());
        end_ += text.size();
    }
    void Line(std::string_view text) { Text(text); NewLine(); }
    void NewLine() { *end_++ = '\n'; first_ = true; }

    // "  It  = " for the first quantity of a line, "    Is  = " for the others.
    void Label(std::string_view symbol)
    {
        std::memcpy(end_, "    ", 4);
        end_ += first_ ? 2 : 4;
        first_ = false;
        if (symbol.size() <= 4) {
            // Fixed-size copies: the symbol padded to four characters.
            char field[4] = {' ', ' ', ' ', ' '};
            for (size_t i = 0; i < symbol.size(); ++i)
                field[i] = symbol[i];
            std::memcpy(end_, field, 4);
            end_ += 4;
        } else {
            Text(symbol);
        }
        std::memcpy(end_, "= ", 2);
        end_ += 2;
    }
    void Number(double value) { end_ = WriteResultNumber(end_, value, 10, separator_); }
    void Value(std::string_view symbol, double value)
    {
        Label(symbol);
        Number(value);
    }
    void Dash(std::string_view symbol)
    {
        Label(symbol);
        Text(NotApplicableField);
    }
    void ValueIf(std::string_view symbol, bool applies, double value)
    {
        if (applies)
            Value(symbol, value);
        else
            Dash(symbol);
    }
    // Fixed notation with the result files' decimal separator.
    void Fixed(double value, int width, int decimals)
    {
        if (char* end = width <= 20 ? WriteFixedNumber(end_, value, width, decimals, separator_) : nullptr)
            end_ = end;
        else
            Text(FormatFixedNumber(value, width, decimals, separator_));
    }
    void Int(long long value, int width) { Text(FormatInt(value, width)); }

    void WriteTo(std::ofstream& stream) const { stream.write(buffer_, end_ - buffer_); }

private:
    char buffer_[4096];
    char* end_ = buffer_;
    char separator_;
    bool first_ = true;
};

constexpr double Present = 0.001; // a fraction above this is land that exists

// Root-zone salinities of the CrA line and the rotated land's C0* … C3* line.
void WriteRootZoneLines(TBlockText& text, const TModelState& st, int p, double A, double B, double U)
{
    const int kr = st.Kr[p];
    const double ac = st.Ac[p], bc = st.Bc[p], uc = st.Uc[p], cStar = st.Cstar[p];
    double crA = st.CrA[p], crB = st.CrB[p], crU = st.CrU[p];
    const char* names[4] = {"CrA", "CrB", "CrU", "Cr4"};
    bool show[4] = {false, false, false, false};
    double values[4] = {crA, crB, crU, crA};
    const char* starNames[4] = {"C0*", "C1*", "C2*", "C3*"};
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
    TBlockText text(files.DecimalSeparator);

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

    text.ValueIf("It", A > 0 || B > 0, It);
    text.ValueIf("Is", A > 0 || B > 0, Is);
    text.ValueIf("IaA", A > 0, IaA);
    text.ValueIf("IaB", B > 0, IaB);
    text.NewLine();
    text.ValueIf("FfA", A > 0, w.FfA[p]);
    text.ValueIf("FfB", B > 0, w.FfB[p]);
    text.ValueIf("FfT", A > 0 || B > 0, w.FfT[p]);
    text.Value("Io", st.Io[s][p]);
    text.NewLine();
    text.ValueIf("JsA", A > 0, w.JsA[p]);
    text.ValueIf("JsB", B > 0, w.JsB[p]);
    text.ValueIf("EaU", U > Present, printedEaU);
    text.NewLine();
    text.ValueIf("LrA", A > 0, w.LrA[p]);
    text.ValueIf("LrB", B > 0, w.LrB[p]);
    text.ValueIf("LrU", U > Present, w.LrU[p]);
    text.Value("LrT", w.LrT[p]);
    text.NewLine();
    text.ValueIf("RrA", A > 0, w.RrA[p]);
    text.ValueIf("RrB", B > 0, w.RrB[p]);
    text.ValueIf("RrU", U > Present, w.RrU[p]);
    text.Value("RrT", w.RrT[p]);
    text.NewLine();
    text.Value("Gti", w.Gti[p]);
    text.Value("Gto", w.Gto[p]);
    text.Value("Qv", w.Qv[p]);
    text.NewLine();
    const double gaq = w.Gqi[p] - w.Gqo[p] - Gw;
    text.Value("Gqi", w.Gqi[p]);
    text.Value("Gqo", w.Gqo[p]);
    text.Value("Gaq", gaq);
    text.Value("Gnt", gaq + w.Gti[p] - w.Gto[p] - w.Gd[p]);
    text.NewLine();
    text.ValueIf("Gd", drained, w.Gd[p]);
    text.ValueIf("Ga", drained, w.Ga[p]);
    text.ValueIf("Gb", drained, w.Gb[p]);
    text.Value("Gw", Gw);
    text.NewLine();
    text.Value("Dw", w.Dw[p]);
    text.Value("Hw", st.Hw[p]);
    text.ValueIf("Hq", st.AquiferType[p] == 1, st.Hq[p]);
    text.NewLine();
    text.ValueIf("Sto", st.Zs[p] > 0, st.Gnet[p]);
    text.ValueIf("Zs", st.Zs[p] > 0, st.Zs[p]);
    text.NewLine();

    if (U < 0.01)
        U = 0;
    text.ValueIf("A", A > 0, A);
    text.ValueIf("B", B > 0, B);
    text.ValueIf("U", U > 0, U);
    text.NewLine();
    if (st.Uc[p] > Present) {
        text.Label("Uc");
        text.Fixed(st.Uc[p], 10, 3);
    } else {
        text.Dash("Uc");
    }
    text.Label("Kr");
    text.Int(st.Kr[p], 3);
    text.Text("           AvC = ");
    text.Number(st.AvC[p]);
    text.NewLine();
    WriteRootZoneLines(text, st, p, A, B, U);
    text.ValueIf("Cxf", !drained, st.Cxf[p]);
    text.ValueIf("Cxa", drained, st.Cxa[p]);
    text.ValueIf("Cxb", drained, st.Cxb[p]);
    text.Value("Cqf", st.Cqf[p]);
    text.NewLine();
    text.Value("Cti", w.Cti[p]);
    text.Value("Cqi", w.Cqi[p]);
    text.NewLine();
    text.ValueIf("Ci", U < 1, w.Ci[p]);
    text.ValueIf("Cd", drained, w.Cd[p]);
    text.ValueIf("Cw", Gw > 0.0005, w.Cw[p]);
    text.NewLine();
    text.Line(" #");
    text.WriteTo(files.Out.Stream());
}

} // namespace varnelux
