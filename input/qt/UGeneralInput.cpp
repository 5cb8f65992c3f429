/*
 * Builds and drives the general-data tab: titles, polygon counts, scale, years, seasons, annual
 * index, output time step, accuracy and season durations, next to a button column that forwards to
 * the main window context. Entering a box with a hint splits its tooltip into the two explanation
 * lines. Leaving an edit box runs it through LeaveGeneralBox and StoreGeneralBox into
 * main_.DataMod, marking the data modified only when a stored value actually changed. Saving goes
 * through TakeGeneralFromBoxes, which checks every box again on a copy before copying back, then
 * writes the general file and leads to the polygonal tab. GeneralInput_TabSheetShow resets tab
 * visibility and the enabled state from main_.State each time the tab comes forward.
 */
#include "input/qt/UGeneralInput.h"

#include "data/NumText.h"
#include "input/Explanation.h"
#include "ui/ComboList.h"
#include "ui/EditBox.h"
#include "ui/Memo.h"
#include "ui/PageControl.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>

namespace varnelux::input {

namespace {

// Q and S convert between the std::string values held in DataMod and Qt strings, using UTF-8 both
// ways.
QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

std::string S(const QString& text)
{
    return text.toStdString();
}

void Message(const std::string& text)
{
    ui::Dialogs().ShowMessage(Q(text));
}

// Item index i stands for i + 1 seasons. Callers therefore add or subtract one when moving between
// the combo and DataMod.NrOfSeasons.
const QStringList SeasonItems{"1", "2", "3", "4"};

// The setting that keeps the balance check box between sessions.
const char* const BalanceKey = "run/balance";

} // namespace

TGeneralInput::TGeneralInput(const ui::TMainWindowContext& main, QWidget* sheet)
    : QObject(sheet)
    , main_(main)
{
    setObjectName(QStringLiteral("GeneralInput"));
    auto* page = new QHBoxLayout(sheet);

    auto* left = new QVBoxLayout;
    auto* titles = new QGridLayout;
    // The titles get an empty hint, so AddEdit gives them no OnEnter handler and entering them
    // leaves the explanation lines as they were.
    Title1_Edit = AddEdit(sheet, "Title1_Edit", QString());
    Title2_Edit = AddEdit(sheet, "Title2_Edit", QString());
    Title1_Edit->Events.OnExit = [this] { Title1_EditExit(); };
    Title2_Edit->Events.OnExit = [this] { Title2_EditExit(); };
    titles->addWidget(new QLabel(QStringLiteral("Title1"), sheet), 0, 0);
    titles->addWidget(Title1_Edit, 0, 1);
    titles->addWidget(new QLabel(QStringLiteral("Title2"), sheet), 1, 0);
    titles->addWidget(Title2_Edit, 1, 1);
    GeneralFile_Label = new QLabel(QStringLiteral("File"), sheet);
    GeneralFile_Label->setObjectName(QStringLiteral("GeneralFile_Label"));
    GeneralFileName_Label = new QLabel(QStringLiteral("-"), sheet);
    GeneralFileName_Label->setObjectName(QStringLiteral("GeneralFileName_Label"));
    // The file name can be selected with the mouse for copying, but not edited.
    GeneralFileName_Label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    titles->addWidget(GeneralFile_Label, 2, 0);
    titles->addWidget(GeneralFileName_Label, 2, 1);
    GeneralExplanation1_Edit = new QLineEdit(sheet);
    GeneralExplanation1_Edit->setObjectName(QStringLiteral("GeneralExplanation1_Edit"));
    GeneralExplanation2_Edit = new QLineEdit(sheet);
    GeneralExplanation2_Edit->setObjectName(QStringLiteral("GeneralExplanation2_Edit"));
    // The explanation lines are output only; without focus, Tab never lands on them.
    for (QLineEdit* edit : {GeneralExplanation1_Edit, GeneralExplanation2_Edit}) {
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::NoFocus);
    }
    titles->addWidget(new QLabel(QStringLiteral("Explanation"), sheet), 3, 0);
    titles->addWidget(GeneralExplanation1_Edit, 3, 1);
    titles->addWidget(new QLabel(QStringLiteral("of item"), sheet), 4, 0);
    titles->addWidget(GeneralExplanation2_Edit, 4, 1);
    left->addLayout(titles);

    auto* boxes = new QHBoxLayout;
    boxes->addWidget(BuildGeneralBox(sheet), 3);
    auto* seasonsColumn = new QVBoxLayout;
    SeasonDurations_GroupBox = new QGroupBox(QStringLiteral("Season durations"), sheet);
    SeasonDurations_GroupBox->setObjectName(QStringLiteral("SeasonDurations_GroupBox"));
    auto* seasons = new QFormLayout(SeasonDurations_GroupBox);
    // All MaxSeasons duration boxes are built up front. ShowDurations later hides those beyond the
    // current number of seasons.
    for (int s = 1; s <= MaxSeasons; ++s) {
        const QString number = QString::number(s);
        ui::TEditBox* edit = AddEdit(SeasonDurations_GroupBox, "", 
                                     QStringLiteral("Duration of season %1 in whole months, annual sum of durations is 12")
                                         .arg(number));
        edit->setObjectName(QStringLiteral("Season%1_Edit").arg(number));
        // The lambda captures s, which is 1-based, so EditSeasonDurationExit receives the season
        // number rather than an array index.
        edit->Events.OnExit = [this, s] { EditSeasonDurationExit(s); };
        auto* label = new QLabel(QStringLiteral("Season ") + number, SeasonDurations_GroupBox);
        seasons->addRow(label, edit);
        Season_Edit[static_cast<size_t>(s - 1)] = edit;
        Season_Label[static_cast<size_t>(s - 1)] = label;
    }
    seasonsColumn->addWidget(SeasonDurations_GroupBox);
    AnnualGen_Memo = new ui::TMemo(sheet);
    AnnualGen_Memo->setObjectName(QStringLiteral("AnnualGen_Memo"));
    AnnualGen_Memo->SetLines(QStringList{" For annual calculations only", " the number of seasons can be",
                                         " changed"});
    // The height leaves room for about four text lines plus a margin, enough for the three-line
    // note.
    AnnualGen_Memo->setMaximumHeight(AnnualGen_Memo->fontMetrics().lineSpacing() * 4 + 12);
    // The note stays hidden until EnableControls shows it between series years.
    AnnualGen_Memo->hide();
    seasonsColumn->addWidget(AnnualGen_Memo);
    seasonsColumn->addStretch();
    boxes->addLayout(seasonsColumn, 2);
    left->addLayout(boxes);
    left->addStretch();
    page->addLayout(left, 1);
    page->addWidget(BuildButtons(sheet));
    // Defaults must run last because it writes into every widget built above, including the season
    // boxes and the save button.
    Defaults();
}

ui::TEditBox* TGeneralInput::AddEdit(QWidget* parent, const char* name, const QString& hint)
{
    auto* edit = new ui::TEditBox(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setToolTip(hint);
    // Only boxes with a hint show an explanation on entry. Boxes without one keep whatever
    // explanation was last shown.
    if (!hint.isEmpty())
        edit->Events.OnEnter = [this, edit] { EditEnter(edit); };
    return edit;
}

ui::TComboList* TGeneralInput::AddCombo(QWidget* parent, const char* name, const QStringList& items,
                                        const QString& hint)
{
    auto* combo = new ui::TComboList(parent);
    combo->setObjectName(QString::fromLatin1(name));
    combo->addItems(items);
    combo->setToolTip(hint);
    // Unlike AddEdit, every combo gets the entry handler, even with an empty hint.
    combo->Events.OnEnter = [this, combo] { EditEnter(combo); };
    return combo;
}

QWidget* TGeneralInput::BuildGeneralBox(QWidget* parent)
{
    General_GroupBox = new QGroupBox(QStringLiteral("General data"), parent);
    General_GroupBox->setObjectName(QStringLiteral("General_GroupBox"));
    auto* rows = new QFormLayout(General_GroupBox);

    NrOfPoly_Edit = new QLineEdit(General_GroupBox);
    NrOfPoly_Edit->setObjectName(QStringLiteral("NrOfPoly_Edit"));
    // The total is shown, not typed. TakeGeneralFromBoxes reads it back only while no input is
    // present.
    NrOfPoly_Edit->setEnabled(false);
    NrOfPoly_Edit->setToolTip(QStringLiteral(
        "Total number of polygons, maximum 300 (200 internal 100 external),  minimum 4 (1 internal, 3 "
        "external. A larger version can be made available."));
    rows->addRow(QStringLiteral("Total number of polygons"), NrOfPoly_Edit);

    NrAdded_Edit = AddEdit(General_GroupBox, "NrAdded_Edit",
                           QStringLiteral("The total nr. of polygons (internal plus external) can be increased   on "
                                          "the basis of your polygonal map"));
    NrAdded_Edit->Events.OnExit = [this] { EditNrAddedExit(); };
    rows->addRow(QStringLiteral("Number to be added"), NrAdded_Edit);

    NrRemoved_Edit = AddEdit(General_GroupBox, "NrRemoved_Edit",
                             QStringLiteral("The total nr. of polygons (internal plus external) can be reduced on  "
                                            "the basis of your polygonal map"));
    NrRemoved_Edit->Events.OnExit = [this] { EditNrRemovedExit(); };
    rows->addRow(QStringLiteral("Number to be removed"), NrRemoved_Edit);

    Scale_Edit = AddEdit(General_GroupBox, "Scale_Edit",
                         QStringLiteral("Scale of coordinates used in the polygonal map, 1 cm on the map       "
                                        "equals \"Scale\" cm in the field"));
    Scale_Edit->Events.OnExit = [this] { EditScaleExit(); };
    rows->addRow(QStringLiteral("Scale of polygonal map      1:"), Scale_Edit);

    NrOfYears_Edit = AddEdit(General_GroupBox, "NrOfYears_Edit",
                             QStringLiteral("Nr. of years for which calculations must be done, maximum 99"));
    NrOfYears_Edit->Events.OnExit = [this] { EditNrOfYearsExit(); };
    rows->addRow(QStringLiteral("Number of years "), NrOfYears_Edit);

    NrOfSeasons_Combo = AddCombo(General_GroupBox, "NrOfSeasons_Combo", SeasonItems,
                                 QStringLiteral("Number of seasons per year (maximum 4)."));
    // This replaces the OnEnter set by AddCombo. ComboNrOfSeasonsEnter calls EditEnter itself and
    // also remembers the current count.
    NrOfSeasons_Combo->Events.OnEnter = [this] { ComboNrOfSeasonsEnter(); };
    NrOfSeasons_Combo->Events.OnExit = [this] { ComboNrOfSeasonsExit(); };
    NrOfSeasons_Combo->OnChange = [this] { ComboNrOfSeasonsChange(); };
    rows->addRow(QStringLiteral("Number of seasons/year"), NrOfSeasons_Combo);

    AnnualCalc_Combo = AddCombo(General_GroupBox, "AnnualCalc_Combo", {"0", "1"},
                                QStringLiteral("Index indicating whether calculations must be done year by  year "
                                               "with annual input changes. 0=No, 1=Yes"));
    AnnualCalc_Combo->Events.OnExit = [this] { ComboAnnualIndexExit(); };
    // Picking a value both shows the hint and stores the index at once, without waiting for the
    // combo to lose focus.
    AnnualCalc_Combo->OnChange = [this] {
        EditEnter(AnnualCalc_Combo);
        ComboAnnualIndexExit();
    };
    rows->addRow(QStringLiteral("Index for annual calculations"), AnnualCalc_Combo);

    TimeStep_Edit = AddEdit(General_GroupBox, "TimeStep_Edit",
                            QStringLiteral("Interval for output writing in years to reduce the size of the output "
                                           "file when many polygons and years are used."));
    TimeStep_Edit->Events.OnExit = [this] { EditOutputTimeStepExit(); };
    rows->addRow(QStringLiteral("Output time step (years)"), TimeStep_Edit);

    Accuracy_Combo = AddCombo(General_GroupBox, "Accuracy_Combo", {"1", "2", "3"},
                              QStringLiteral("Accuracy level (1-3, 3 is the most accurate) for calculating ground "
                                             "water flow, usually level 1 is amply sufficient"));
    Accuracy_Combo->Events.OnExit = [this] { ComboAccuracyLevelExit(); };
    Accuracy_Combo->OnChange = [this] {
        EditEnter(Accuracy_Combo);
        ComboAccuracyLevelExit();
    };
    rows->addRow(QStringLiteral("Accuracy level"), Accuracy_Combo);

    // textEdited fires only on user typing, not on setText. As a result, Defaults and ShowGeneral
    // writing "0" do not hide the tabs or reset the save caption.
    connect(NrAdded_Edit, &QLineEdit::textEdited, this, [this] { NrAdded_EditChange(); });
    connect(NrRemoved_Edit, &QLineEdit::textEdited, this, [this] { NrRemoved_EditChange(); });
    return General_GroupBox;
}

QWidget* TGeneralInput::BuildButtons(QWidget* parent)
{
    auto* column = new QWidget(parent);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    // Buttons stack in the order of these calls, with the check box inserted between the first
    // two.
    auto button = [&](const char* name, const QString& caption, const QString& hint) {
        auto* b = new QPushButton(caption, column);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolTip(hint);
        layout->addWidget(b);
        return b;
    };
    InputSave_Button = button("InputSave_Button", QString::fromLatin1(SaveGeneralCaption), QString());
    Balance_CheckBox = new QCheckBox(QStringLiteral("Water and salt balance"), column);
    Balance_CheckBox->setObjectName(QStringLiteral("Balance_CheckBox"));
    Balance_CheckBox->setToolTip(QStringLiteral(
        "A calculation also writes NAME.bal.csv beside the output file: per year, season and polygon every water "
        "and salt term, the change of storage and the residual"));
    // The check box is restored from the last session and is unchecked when no setting exists.
    Balance_CheckBox->setChecked(QSettings().value(QLatin1String(BalanceKey), false).toBool());
    layout->addWidget(Balance_CheckBox);
    GenFileOpen_Button = button("GenFileOpen_Button", QStringLiteral("Open input"),
                                QStringLiteral("Open an existing datafile"));
    GeneralInputSymbols_Button = button("GeneralInputSymbols_Button", QStringLiteral("Show symbols"),
                                        QStringLiteral("Show list of symbol explanations"));
    Restart_Button = button("Restart_Button", QStringLiteral("Restart"),
                            QStringLiteral("Abandon input data and start anew"));
    NodalHelp_Button = button("NodalHelp_Button", QStringLiteral("First aid"),
                              QStringLiteral("How to make a new polygonal network"));
    GeneralWait_Memo = new ui::TMemo(column);
    GeneralWait_Memo->setObjectName(QStringLiteral("GeneralWait_Memo"));
    // The column is sized from the SaveAllCaption text plus 40 pixels, with a floor of 170. This
    // keeps the width steady when the save caption switches.
    column->setFixedWidth(std::max(170, column->fontMetrics().horizontalAdvance(QString::fromLatin1(SaveAllCaption)) + 40));
    GeneralWait_Memo->hide();
    layout->addWidget(GeneralWait_Memo, 1);
    layout->addStretch();

    // With main_.Window as the context object, Qt drops these connections if that window is
    // destroyed.
    connect(InputSave_Button, &QPushButton::clicked, main_.Window, [this] { main_.InputSave_ButtonClick(); });
    connect(Balance_CheckBox, &QCheckBox::toggled, this,
            [](bool on) { QSettings().setValue(QLatin1String(BalanceKey), on); });
    connect(GenFileOpen_Button, &QPushButton::clicked, main_.Window, [this] { main_.InputOpen_Execute(); });
    connect(GeneralInputSymbols_Button, &QPushButton::clicked, main_.Window,
            [this] { main_.ShowSymbols(ui::TSymbolList::Input); });
    connect(Restart_Button, &QPushButton::clicked, main_.Window, [this] { main_.Restart_ButtonClick(); });
    connect(NodalHelp_Button, &QPushButton::clicked, main_.Window, [this] { main_.NodalHelp_ButtonClick(); });
    return column;
}

void TGeneralInput::Defaults()
{
    Title1_Edit->setText(Q(main_.DataMod.Title1));
    Title2_Edit->setText(Q(main_.DataMod.Title2));
    // The file labels stay hidden until ShowFileName reveals them.
    GeneralFile_Label->hide();
    GeneralFileName_Label->setText(QStringLiteral("-"));
    GeneralFileName_Label->hide();
    GeneralExplanation1_Edit->hide();
    GeneralExplanation2_Edit->setText(
        QStringLiteral("Provisional values are shown. Move mouse over edit boxes for hints."));
    NrOfPoly_Edit->setText(QStringLiteral("5"));
    NrAdded_Edit->setText(QStringLiteral("0"));
    NrRemoved_Edit->setText(QStringLiteral("0"));
    Scale_Edit->setText(QStringLiteral("10000"));
    NrOfYears_Edit->setText(QStringLiteral("10"));
    // Index 1 is the item "2".
    NrOfSeasons_Combo->SetItemIndex(1);
    AnnualCalc_Combo->SetItemIndex(0);
    TimeStep_Edit->setText(QStringLiteral("1"));
    Accuracy_Combo->SetItemIndex(0);
    ShowDurations();
    AnnualGen_Memo->hide();
    SetSaveCaption(SaveGeneralCaption);
}

void TGeneralInput::ShowGeneral()
{
    const TDataMod& d = main_.DataMod;
    Title1_Edit->setText(Q(d.Title1));
    Title2_Edit->setText(Q(d.Title2));
    NrOfPoly_Edit->setText(QString::number(d.TotNrOfPoly));
    // The added and removed counts always show 0 here, whatever DataMod holds.
    NrAdded_Edit->setText(QStringLiteral("0"));
    NrRemoved_Edit->setText(QStringLiteral("0"));
    Scale_Edit->setText(QString::number(d.Scale));
    NrOfYears_Edit->setText(QString::number(d.NrOfYears));
    // Seasons and accuracy are stored 1-based, so their indexes are one less. Ky is used directly
    // because the items are "0" and "1".
    NrOfSeasons_Combo->SetItemIndex(d.NrOfSeasons - 1);
    AnnualCalc_Combo->SetItemIndex(d.Ky);
    TimeStep_Edit->setText(QString::number(d.TimeStep));
    Accuracy_Combo->SetItemIndex(d.Accuracy - 1);
    ShowDurations();
}

void TGeneralInput::ShowDurations()
{
    const TDataMod& d = main_.DataMod;
    for (int s = 1; s <= MaxSeasons; ++s) {
        const bool shown = s <= d.NrOfSeasons;
        ui::TEditBox* edit = Season_Edit[static_cast<size_t>(s - 1)];
        // A hidden box shows "0". A single season shows "12" whatever Duration holds. Otherwise
        // the stored duration is shown. For example, with 2 seasons, boxes 1 and 2 show
        // Duration[0] and Duration[1], and boxes 3 and 4 are hidden with "0".
        edit->setText(!shown ? QStringLiteral("0")
                      : d.NrOfSeasons == 1 ? QStringLiteral("12")
                                           : Q(DurationText(d.Duration[static_cast<size_t>(s - 1)])));
        edit->setVisible(shown);
        Season_Label[static_cast<size_t>(s - 1)]->setVisible(shown);
    }
}

void TGeneralInput::SetSaveCaption(const char* caption)
{
    InputSave_Button->setText(QString::fromLatin1(caption));
}

bool TGeneralInput::SaveCaptionIsGeneral() const
{
    // The button's caption doubles as state: it tells whether only the general data have been
    // saved so far.
    return InputSave_Button->text() == QLatin1String(SaveGeneralCaption);
}

void TGeneralInput::ShowFileName(const QString& fileName)
{
    GeneralFileName_Label->setText(fileName);
    GeneralFile_Label->show();
    GeneralFileName_Label->show();
}

void TGeneralInput::EnableControls(bool betweenSeriesYears)
{
    // Between series years the general values are locked, except for the titles, the number of
    // seasons and the durations. AnnualGen_Memo explains this to the user.
    for (QWidget* box : std::initializer_list<QWidget*>{NrAdded_Edit, NrRemoved_Edit, Scale_Edit, NrOfYears_Edit,
                                                         AnnualCalc_Combo, TimeStep_Edit, Accuracy_Combo})
        box->setEnabled(!betweenSeriesYears);
    for (QWidget* box : std::initializer_list<QWidget*>{Title1_Edit, Title2_Edit, NrOfSeasons_Combo})
        box->setEnabled(true);
    for (ui::TEditBox* edit : Season_Edit)
        edit->setEnabled(true);
    AnnualGen_Memo->setVisible(betweenSeriesYears);
}

// ---- Entering and leaving the boxes ----------------------------------------------

void TGeneralInput::EditEnter(QWidget* box)
{
    // SplitExplanation divides the tooltip into two parts. The first line is hidden when its part
    // is empty.
    const TExplanation text = SplitExplanation(S(box->toolTip()));
    GeneralExplanation1_Edit->setText(Q(text.First));
    GeneralExplanation1_Edit->setVisible(!text.First.empty());
    GeneralExplanation2_Edit->setText(Q(text.Second));
}

void TGeneralInput::Title1_EditExit()
{
    // Comparing before assigning makes only a real change mark the data modified.
    if (main_.DataMod.Title1 != S(Title1_Edit->text()))
        main_.MarkModified();
    main_.DataMod.Title1 = S(Title1_Edit->text());
}

void TGeneralInput::Title2_EditExit()
{
    if (main_.DataMod.Title2 != S(Title2_Edit->text()))
        main_.MarkModified();
    main_.DataMod.Title2 = S(Title2_Edit->text());
}

bool TGeneralInput::LeaveBox(TGeneralBox box, ui::TEditBox* edit)
{
    // The normalised box text is written back even when the value is rejected. After a rejection
    // nothing is stored and the caller gets false.
    const TBoxOutcome outcome = LeaveGeneralBox(box, S(edit->text()), main_.DataMod, main_.State.InputPresent);
    edit->setText(Q(outcome.BoxText));
    if (!outcome.Message.empty()) {
        Message(outcome.Message);
        return false;
    }
    TDataMod& d = main_.DataMod;
    // NrAdded, NrRemoved, Scale, NrOfYears, TimeStep and Duration are snapshotted before and after
    // storing. For example, leaving Scale at an unchanged 10000 yields equal tuples and leaves the
    // modified state alone.
    const auto values = [&d] { return std::tuple(d.NrAdded, d.NrRemoved, d.Scale, d.NrOfYears, d.TimeStep, d.Duration); };
    const auto before = values();
    StoreGeneralBox(box, outcome.Value, d);
    if (values() != before)
        main_.MarkModified();
    return true;
}

void TGeneralInput::BackToGeneralSave()
{
    // Any edit to the polygon counts returns the save button to general-only saving and the status
    // to no input.
    SetSaveCaption(SaveGeneralCaption);
    main_.StatusNoInput();
}

void TGeneralInput::EditNrAddedExit()
{
    // A rejected value returns early, so the tabs stay hidden as NrAdded_EditChange left them.
    if (!LeaveBox(TGeneralBox::NrAdded, NrAdded_Edit))
        return;
    if (main_.State.InputPresent) {
        // With input present, the data tabs come back only when nothing is to be added. A non-zero
        // count keeps them hidden until the general data are saved.
        const bool none = main_.DataMod.NrAdded == 0;
        main_.PageControl1->SetSheetVisible(main_.PolygonalInput_TabSheet, none);
        main_.PageControl1->SetSheetVisible(main_.SeasonalInput_TabSheet, none);
    }
}

void TGeneralInput::NrAdded_EditChange()
{
    BackToGeneralSave();
    if (main_.State.InputPresent) {
        main_.PageControl1->SetSheetVisible(main_.PolygonalInput_TabSheet, false);
        main_.PageControl1->SetSheetVisible(main_.SeasonalInput_TabSheet, false);
    }
}

void TGeneralInput::EditNrRemovedExit()
{
    // The tabs hidden by NrRemoved_EditChange stay hidden here. GeneralInput_TabSheetShow shows
    // them again when input is present.
    LeaveBox(TGeneralBox::NrRemoved, NrRemoved_Edit);
}

void TGeneralInput::NrRemoved_EditChange()
{
    BackToGeneralSave();
    // Unlike NrAdded_EditChange, this hides the tabs even when no input is present.
    main_.PageControl1->SetSheetVisible(main_.PolygonalInput_TabSheet, false);
    main_.PageControl1->SetSheetVisible(main_.SeasonalInput_TabSheet, false);
}

void TGeneralInput::EditScaleExit()
{
    LeaveBox(TGeneralBox::Scale, Scale_Edit);
}

void TGeneralInput::EditNrOfYearsExit()
{
    LeaveBox(TGeneralBox::NrOfYears, NrOfYears_Edit);
}

void TGeneralInput::EditOutputTimeStepExit()
{
    LeaveBox(TGeneralBox::TimeStep, TimeStep_Edit);
}

void TGeneralInput::ComboAnnualIndexExit()
{
    if (main_.DataMod.Ky != AnnualCalc_Combo->ItemIndex())
        main_.MarkModified();
    // Ky equals the combo index directly: 0 or 1.
    main_.DataMod.Ky = AnnualCalc_Combo->ItemIndex();
}

void TGeneralInput::ComboAccuracyLevelExit()
{
    if (main_.DataMod.Accuracy != Accuracy_Combo->ItemIndex() + 1)
        main_.MarkModified();
    // Index 0 to 2 becomes accuracy level 1 to 3.
    main_.DataMod.Accuracy = Accuracy_Combo->ItemIndex() + 1;
}

void TGeneralInput::EditSeasonDurationExit(int season)
{
    // Season numbers are 1-based; SeasonBox turns the number into its box kind.
    LeaveBox(SeasonBox(season), Season_Edit[static_cast<size_t>(season - 1)]);
}

void TGeneralInput::ComboNrOfSeasonsEnter()
{
    EditEnter(NrOfSeasons_Combo);
    // The count on entry is kept, so ChangeNumberOfSeasons can compare it with the newly chosen
    // one.
    main_.DataMod.PrevNrOfSeasons = NrOfSeasons_Combo->ItemIndex() + 1;
}

void TGeneralInput::ComboNrOfSeasonsChange()
{
    TDataMod& d = main_.DataMod;
    const int n = NrOfSeasons_Combo->ItemIndex() + 1;
    // Choosing the count already held in DataMod changes nothing and marks nothing modified.
    if (n == d.NrOfSeasons)
        return;
    // A non-zero result, with input present, means the existing polygonal and seasonal data no
    // longer match. The user is then warned and both data tabs are hidden.
    d.SeasonChange = ChangeNumberOfSeasons(d, n, d.PrevNrOfSeasons);
    main_.MarkModified();
    ShowDurations();
    SetSaveCaption(SaveGeneralCaption);
    main_.StatusNoInput();
    if (main_.State.InputPresent && d.SeasonChange != 0) {
        Message("The number of seasons was changed. The season durations, the external boundary conditions in "
                "the polygonal data tabsheet and all data groups in the seasonal data tabsheet need to be "
                "adjusted.");
        main_.PageControl1->SetSheetVisible(main_.PolygonalInput_TabSheet, false);
        main_.PageControl1->SetSheetVisible(main_.SeasonalInput_TabSheet, false);
    }
}

void TGeneralInput::ComboNrOfSeasonsExit()
{
    // Redrawing on exit makes the visible duration boxes match DataMod again.
    ShowDurations();
}

// ---- Saving -------------------------------------------------------------------------

bool TGeneralInput::CheckGeneral()
{
    const std::string problem = CheckGeneralProblem(main_.DataMod);
    // An empty problem text means the data passed.
    if (problem.empty())
        return true;
    Message(problem);
    return false;
}

bool TGeneralInput::TakeGeneralFromBoxes()
{
    // The rules run on a copy, box by box in the order of the tab, so that a
    // later box is judged by the values of the earlier ones (the time step by
    // the number of years, the durations by the number of seasons).
    TDataMod d = main_.DataMod;
    d.Title1 = S(Title1_Edit->text());
    d.Title2 = S(Title2_Edit->text());
    // A rejected box shows its message and takes the focus. It also stops the whole transfer, so
    // main_.DataMod stays untouched.
    const auto take = [&](TGeneralBox box, ui::TEditBox* edit) {
        const TBoxOutcome outcome = LeaveGeneralBox(box, S(edit->text()), d, main_.State.InputPresent);
        if (!outcome.Message.empty()) {
            Message(outcome.Message);
            edit->setFocus();
            return false;
        }
        StoreGeneralBox(box, outcome.Value, d);
        return true;
    };
    if (!main_.State.InputPresent) {
        // The total is taken only for a new data set. Text that is not a strict integer leaves the
        // copy's previous total.
        const std::optional<int> total = StrictInteger(S(NrOfPoly_Edit->text()));
        if (total)
            d.TotNrOfPoly = *total;
    }
    // Short-circuiting stops at the first rejected box, so later boxes are not checked or
    // messaged.
    if (!take(TGeneralBox::NrAdded, NrAdded_Edit) || !take(TGeneralBox::NrRemoved, NrRemoved_Edit)
        || !take(TGeneralBox::Scale, Scale_Edit) || !take(TGeneralBox::NrOfYears, NrOfYears_Edit))
        return false;
    // Seasons and the annual index come from the combos and are stored on the copy before the
    // boxes whose rules depend on them.
    d.NrOfSeasons = NrOfSeasons_Combo->ItemIndex() + 1;
    d.Ky = AnnualCalc_Combo->ItemIndex();
    if (!take(TGeneralBox::TimeStep, TimeStep_Edit))
        return false;
    d.Accuracy = Accuracy_Combo->ItemIndex() + 1;
    // With one season the duration is fixed at 12 months, and the hidden duration boxes are never
    // read.
    if (d.NrOfSeasons == 1)
        d.Duration[0] = 12;
    else
        for (int s = 1; s <= d.NrOfSeasons; ++s)
            if (!take(SeasonBox(s), Season_Edit[static_cast<size_t>(s - 1)]))
                return false;
    // After each box passes on its own, the whole set is checked together.
    const std::string problem = CheckGeneralProblem(d);
    if (!problem.empty()) {
        Message(problem);
        return false;
    }
    const std::string unstorable = d.GeneralDataProblem();
    if (!unstorable.empty()) {
        // The text from GeneralDataProblem is not shown; the user gets only a generic notice.
        Message("There is an input error. Please check.");
        return false;
    }
    if (!SameGeneralData(d, main_.DataMod))
        main_.MarkModified();
    // Only the general fields are copied back. The rest of main_.DataMod keeps its own values.
    main_.DataMod.Title1 = d.Title1;
    main_.DataMod.Title2 = d.Title2;
    main_.DataMod.TotNrOfPoly = d.TotNrOfPoly;
    main_.DataMod.NrAdded = d.NrAdded;
    main_.DataMod.NrRemoved = d.NrRemoved;
    main_.DataMod.Scale = d.Scale;
    main_.DataMod.NrOfYears = d.NrOfYears;
    main_.DataMod.NrOfSeasons = d.NrOfSeasons;
    main_.DataMod.Ky = d.Ky;
    main_.DataMod.TimeStep = d.TimeStep;
    main_.DataMod.Accuracy = d.Accuracy;
    main_.DataMod.Duration = d.Duration;
    return true;
}

bool TGeneralInput::SaveGeneralInput()
{
    TWorkflowState& state = main_.State;
    TDataMod& d = main_.DataMod;
    if (!TakeGeneralFromBoxes())
        return false;
    // StartStepsDone tells the next GeneralInput_TabSheetShow not to restart a new data set that
    // has just been saved.
    if (!state.InputPresent)
        state.StartStepsDone = true;
    // On a failed write the box values are already in DataMod and StartStepsDone is already set.
    if (!d.WriteGeneralFile())
        return false;
    Message("The general input data were saved. Please continue to the next phase: polygonal (nodal) network "
            "construction");
    if (state.InputPresent)
        main_.SetPolySubState(TPolySubState::ToGroupSelection);
    // From here SaveCaptionIsGeneral returns false until BackToGeneralSave or Defaults resets the
    // caption.
    SetSaveCaption(SaveAllCaption);
    main_.StatusInputPresent();
    // When both counts are non-zero, adding takes precedence and removal mode is not entered.
    if (state.InputPresent && d.NrAdded > 0) {
        Message("You wish to add polygons.  Please complete the additional data at the bottom of the following "
                "overall data group table and adjust the internal/external (Ki/e) index where needed to obtain "
                "proper nodal network relations.");
    } else if (state.InputPresent && d.NrRemoved > 0) {
        // RemovalMode and the count before removal are recorded here. GeneralInput_TabSheetShow
        // clears RemovalMode on the next show.
        d.RemovalMode = true;
        d.NrBeforeRemoval = d.TotNrOfPoly;
        Message("You wish to remove polygons.  Enter the value -1 in the last (Ki/e index) column of the following "
                "overall data group table precisely on the lines of the node numbers to be removed.  Also, adjust "
                "the internal/external node settings (1 resp.2) where required");
    }
    main_.PageControl1->SetSheetVisible(main_.SeasonalInput_TabSheet, true);
    main_.PageControl1->SetActivePage(main_.PolygonalInput_TabSheet);
    // The polygonal tab's unit opens "Overall" for adding or removing
    // polygons and carries out a change of the number of seasons.
    emit main_.Signals->GeneralInputSaved();
    return true;
}

// ---- The tab comes to the front ---------------------------------------------------------

void TGeneralInput::GeneralInput_TabSheetShow()
{
    TWorkflowState& state = main_.State;
    TDataMod& d = main_.DataMod;
    // Removal mode never survives returning to this tab.
    d.RemovalMode = false;
    main_.ShowWait(false);
    // The current year is kept only in annual mode past year 0; every other case resets it to 0.
    if (!(d.AnnualMode && d.CurrentYear > 0))
        d.CurrentYear = 0;
    if (state.InputPresent) {
        GeneralExplanation2_Edit->clear();
        SetSaveCaption(SaveAllCaption);
        NrRemoved_Edit->setEnabled(true);
        main_.PageControl1->SetSheetVisible(main_.PolygonalInput_TabSheet, true);
        main_.PageControl1->SetSheetVisible(main_.SeasonalInput_TabSheet, true);
        main_.StatusInputPresent();
    } else {
        SetSaveCaption(SaveGeneralCaption);
        main_.StatusNoInput();
        main_.PageControl1->SetSheetVisible(main_.PolygonalInput_TabSheet, false);
        main_.PageControl1->SetSheetVisible(main_.SeasonalInput_TabSheet, false);
        // Coming back to a new data set starts it anew, except right after
        // the start steps or "Save general input", and never over what the
        // user typed or saved since: that would be lost without a word.
        if (!state.RunDone && !state.NetworkBuilt) {
            // StartStepsDone is consumed by one show. The show after that may restart, but only if
            // nothing was modified.
            if (state.StartStepsDone)
                state.StartStepsDone = false;
            else if (!state.Modified)
                main_.Restart_ButtonClick();
            // Annual mode is cleared whenever no run has been done and no network has been built,
            // whether or not a restart happened.
            d.AnnualMode = false;
        }
    }
    const bool betweenYears = main_.SeriesInProgress();
    // Between series years, opening another input file is disabled both in the menu action and on
    // the button.
    main_.InputOpen_Action->setEnabled(!betweenYears);
    GenFileOpen_Button->setEnabled(!betweenYears);
    EnableControls(betweenYears);
    // This must follow EnableControls, which would otherwise leave the removal box enabled.
    // Without input there is nothing to remove.
    if (!state.InputPresent)
        NrRemoved_Edit->setEnabled(false);
}

} // namespace varnelux::input
