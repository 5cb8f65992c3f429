/*
 * Builds and runs the window where the user reviews the automatic class limits of a colour map or
 * enters limits and colour codes of their own. A combo box switches between the two modes and
 * rebuilds the table: two columns in automatic mode, four with the colour swatch panel in user
 * mode. Every edit goes to the Limits of the shared TOutputTabs, and "Ready" redraws the colour
 * map through it. ShowAutomatic is the entry point, and each switch of mode or count reshapes the
 * table's rows and columns.
 */
#include "output/qt/USelectClassesForm.h"

#include "data/NumText.h"
#include "output/qt/OutputTabs.h"
#include "ui/Dialogs.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace varnelux {

TSelectClassesForm::TSelectClassesForm(TOutputTabs& tabs, QWidget* parent) : QWidget(parent, Qt::Window), tabs_(tabs)
{
    setObjectName(QStringLiteral("SelectClassesForm"));
    setWindowTitle(QStringLiteral("Select class limits"));
    auto* layout = new QHBoxLayout(this);
    auto* main = new QVBoxLayout;
    layout->addLayout(main);
    // The grid starts with MaxClassLimits rows and four columns, but Reset at the end of the
    // constructor cuts it back to the automatic layout.
    Classes_Grid = new QTableWidget(MaxClassLimits, 4, this);
    Classes_Grid->setObjectName(QStringLiteral("Classes_Grid"));
    Classes_Grid->setHorizontalHeaderLabels(
        {QStringLiteral("Limit Nr."), QStringLiteral("Automatic"), QStringLiteral("Preference"), QStringLiteral("Color code")});
    Classes_Grid->verticalHeader()->hide();
    // All nine limits in sight, with no scroll bar to hide the last ones.
    Classes_Grid->verticalHeader()->setDefaultSectionSize(22);
    Classes_Grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The minimum height is the header plus MaxClassLimits rows of the 22-pixel section size set
    // above, plus both frame edges, so changing one of these numbers means changing the other.
    Classes_Grid->setMinimumHeight(Classes_Grid->horizontalHeader()->sizeHint().height() + MaxClassLimits * 22 +
                                   2 * Classes_Grid->frameWidth());
    for (int r = 0; r < MaxClassLimits; ++r) {
        auto* number = new QTableWidgetItem(QString::number(r + 1));
        // With only ItemIsEnabled set, the row numbers can't be edited or selected.
        number->setFlags(Qt::ItemIsEnabled);
        Classes_Grid->setItem(r, 0, number);
    }
    main->addWidget(Classes_Grid);
    Classes_ComboBox = new QComboBox(this);
    Classes_ComboBox->setObjectName(QStringLiteral("Classes_ComboBox"));
    Classes_ComboBox->addItems({QStringLiteral("Accept automatic limits"), QStringLiteral("Make user preferred limits")});
    main->addWidget(Classes_ComboBox);
    NrOfClasses_ComboBox = new QComboBox(this);
    NrOfClasses_ComboBox->setObjectName(QStringLiteral("NrOfClasses_ComboBox"));
    for (int n = 3; n <= MaxClassLimits; ++n)
        NrOfClasses_ComboBox->addItem("Use " + QString::number(n) + " limits");
    main->addWidget(NrOfClasses_ComboBox);
    auto* memo = new QLabel(QStringLiteral(" Automatic limits of classes are shown.\n      The sequence is from low to high.\n"
                                           " They can be replaced by user preferred \n limits with the help of combo box below.\n"
                                           "      If so decided, enter the desired limits\n in the 3rd column of the table and the \n"
                                           " desired color codes in the 4th.\n Click \"Ready\" when done."),
                            this);
    memo->setObjectName(QStringLiteral("Classes_Memo"));
    main->addWidget(memo);
    auto* buttons = new QHBoxLayout;
    Classes_Button = new QPushButton(QStringLiteral("Ready"), this);
    Classes_Button->setObjectName(QStringLiteral("Classes_Button"));
    CancelCButton = new QPushButton(QStringLiteral("Cancel"), this);
    CancelCButton->setObjectName(QStringLiteral("CancelCButton"));
    buttons->addWidget(Classes_Button);
    buttons->addWidget(CancelCButton);
    main->addLayout(buttons);

    // The fourteen colour codes as numbered swatches.
    Color_Panel = new QWidget(this);
    Color_Panel->setObjectName(QStringLiteral("Color_Panel"));
    auto* swatches = new QGridLayout(Color_Panel);
    for (int code = 1; code <= NrOfColourCodes; ++code) {
        const TMapColour c = ColourOfCode(code);
        auto* swatch = new QLabel(QString::number(code), Color_Panel);
        swatch->setAlignment(Qt::AlignCenter);
        swatch->setMinimumSize(36, 22);
        swatch->setStyleSheet(QStringLiteral("background: rgb(%1,%2,%3)").arg(c.Red).arg(c.Green).arg(c.Blue));
        // Seven swatches go in each column, so code 9 lands in row 1 of column 1, leaving row 7
        // free for the spanning note below.
        swatches->addWidget(swatch, (code - 1) % 7, (code - 1) / 7);
    }
    swatches->addWidget(new QLabel(QStringLiteral("The desired color codes\nmay be entered in the\nlast column of the table"),
                                   Color_Panel),
                        7, 0, 1, 2);
    layout->addWidget(Color_Panel);

    connect(Classes_ComboBox, &QComboBox::activated, this, [this] { Classes_ComboBoxChange(); });
    connect(NrOfClasses_ComboBox, &QComboBox::activated, this, [this] { NrOfClasses_ComboBoxChange(); });
    connect(Classes_Button, &QPushButton::clicked, this, [this] { Classes_ButtonClick(); });
    connect(CancelCButton, &QPushButton::clicked, this, [this] { hide(); });
    // Reset hides the colour panel and the count box and shrinks the table, so the window opens in
    // automatic mode.
    Reset();
}

void TSelectClassesForm::SetCell(int row, int column, const QString& text)
{
    // Cells in rows or columns added by setRowCount or setColumnCount have no item yet, so one is
    // made on first write.
    QTableWidgetItem* item = Classes_Grid->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        Classes_Grid->setItem(row, column, item);
    }
    item->setText(text);
}

QString TSelectClassesForm::Cell(int row, int column) const
{
    const QTableWidgetItem* item = Classes_Grid->item(row, column);
    // A cell that was never written reads as an empty string.
    return item ? item->text() : QString();
}

void TSelectClassesForm::Reset()
{
    Classes_ComboBox->setCurrentIndex(0);
    // Combo index i stands for i + 3 limits, so this index selects AutomaticLimitCount.
    NrOfClasses_ComboBox->setCurrentIndex(AutomaticLimitCount - 3);
    Classes_Grid->setColumnCount(2);
    // One row more than there are limits; ShowAutomatic blanks that last row.
    Classes_Grid->setRowCount(AutomaticLimitCount + 1);
    Color_Panel->hide();
    NrOfClasses_ComboBox->hide();
    resize(347, 420);
}

void TSelectClassesForm::ShowAutomatic(const TClassLimits& limits)
{
    Reset();
    // The limits themselves stay with the map; the grid shows them with
    // enough decimals to tell them apart.
    const std::vector<std::string> texts =
        LimitTexts({limits.Limits.begin(), limits.Limits.begin() + AutomaticLimitCount}, 2);
    for (int r = 0; r < AutomaticLimitCount; ++r)
        SetCell(r, 1, QString::fromStdString(texts[static_cast<size_t>(r)]));
    SetCell(AutomaticLimitCount, 1, QString());
    show();
    raise();
}

void TSelectClassesForm::Classes_ComboBoxChange()
{
    TClassLimits& limits = tabs_.Limits;
    if (Classes_ComboBox->currentIndex() == 1) {
        limits.Mode = TLimitMode::UserPreferred;
        // Shrinking to two columns dropped the last two headers, so all four are set again.
        Classes_Grid->setColumnCount(4);
        Classes_Grid->setHorizontalHeaderLabels({QStringLiteral("Limit Nr."), QStringLiteral("Automatic"),
                                                 QStringLiteral("Preference"), QStringLiteral("Color code")});
        Classes_Grid->setRowCount(MaxClassLimits);
        for (int r = 0; r < MaxClassLimits; ++r) {
            // Rows removed by an earlier shrink lost their number items, so any missing one is
            // made again.
            if (!Classes_Grid->item(r, 0)) {
                auto* number = new QTableWidgetItem(QString::number(r + 1));
                number->setFlags(Qt::ItemIsEnabled);
                Classes_Grid->setItem(r, 0, number);
            }
            // Old entries are cleared so nothing typed earlier carries over, and the Automatic
            // column reads "n.a." in this mode.
            SetCell(r, 1, QStringLiteral("   n.a."));
            SetCell(r, 2, QString());
            SetCell(r, 3, QString());
        }
        Color_Panel->show();
        NrOfClasses_ComboBox->show();
        NrOfClasses_ComboBox->setCurrentIndex(AutomaticLimitCount - 3);
        resize(466, 420);
    } else {
        limits.Mode = TLimitMode::Automatic;
        Classes_Grid->setColumnCount(2);
        Color_Panel->hide();
        NrOfClasses_ComboBox->hide();
        resize(347, 420);
        // ShowAutomatic resets the layout and fills in the automatic limits, so the row count
        // below would be overwritten and is skipped.
        ShowAutomatic(limits);
        return;
    }
    // The rows are then cut back to match the count box, which was just set to
    // AutomaticLimitCount.
    Classes_Grid->setRowCount(AutomaticLimitCount + 1);
}

void TSelectClassesForm::NrOfClasses_ComboBoxChange()
{
    // Index 2, for example, means 5 limits and 6 rows.
    Classes_Grid->setRowCount(NrOfClasses_ComboBox->currentIndex() + 3 + 1);
}

bool TSelectClassesForm::Classes_ButtonClick()
{
    TClassLimits& limits = tabs_.Limits;
    // In automatic mode nothing is read; the window just closes and the map is redrawn.
    if (limits.Mode == TLimitMode::UserPreferred) {
        // The work is done on a copy, so a rejected entry leaves tabs_.Limits as it was and keeps
        // the window open.
        TClassLimits read = limits;
        read.NrOfLimits = NrOfClasses_ComboBox->currentIndex() + 3;
        for (int k = 0; k < read.NrOfLimits; ++k) {
            const std::optional<double> limit =
                ParseTypedReal(Cell(k, 2).trimmed().toStdString(), tabs_.Main.DataMod.DecimalSeparator);
            if (!limit) {
                ui::Dialogs().ShowMessage("The limit in row " + QString::number(k + 1) + " is not a number.");
                return false;
            }
            // Limits must rise strictly: rows reading 1.0 and 1.0 stop at row 2.
            if (k > 0 && *limit <= read.Limits[static_cast<size_t>(k - 1)]) {
                ui::Dialogs().ShowMessage("The limit in row " + QString::number(k + 1) +
                                          " should be larger than the one above it.");
                return false;
            }
            read.Limits[static_cast<size_t>(k)] = *limit;
            const QString codeText = Cell(k, 3).trimmed();
            const std::optional<long long> code = ParseInteger(codeText.toStdString());
            if (!codeText.isEmpty() && !code) {
                ui::Dialogs().ShowMessage("The color code in row " + QString::number(k + 1) + " is not a whole number.");
                return false;
            }
            // An empty colour code keeps the code already in the copy; only non-empty text that is
            // not a whole number is refused.
            if (code)
                read.ColourCodes[static_cast<size_t>(k)] = static_cast<int>(*code);
        }
        limits = read;
    }
    hide();
    tabs_.DrawColourMap();
    return true;
}

} // namespace varnelux
