/*
 * A tab of polygonal or seasonal data groups. The user picks a group by radio button, opens it
 * with GO into the grid, and then saves or cancels. OpenGroup and SaveGroup do the data work, and
 * the tab acts on their outcome: messages, the group to open next on this tab or the other one,
 * the map, or a redisplay after a failed save. SetEditing switches between choosing and editing.
 * TGroupMarks is shared with the data layer, so a cascade of saves continues across both tabs. The
 * On… callbacks let the owner take over saving, cancelling and other actions.
 */
#include "input/qt/GroupTab.h"

#include "input/qt/GroupGrid.h"
#include "input/qt/UColumnsForm.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace varnelux {

namespace {

QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<int>(text.size())); }

} // namespace

TGroupTab::TGroupTab(TDataMod& data, TGroupMarks& marks, bool seasonal, QWidget* parent)
    : QWidget(parent), data_(data), marks_(marks), seasonal_(seasonal)
{
    // The prefix tells the object names of the two tabs apart.
    const QString prefix = seasonal ? "Seas" : "Poly";
    auto* layout = new QHBoxLayout(this);

    // The groups to choose from.
    auto* groupPanel = new QGroupBox(seasonal ? "Seasonal data" : "Polygonal data");
    groupPanel->setObjectName(seasonal ? "SeasGroup_Panel" : "PolyGroup_Panel");
    auto* groupLayout = new QVBoxLayout(groupPanel);
    radios_ = new QButtonGroup(this);
    // Each group gets a radio button keyed by its group key in radioOf_, and the other methods
    // look up buttons there by key.
    for (const TGroupDefinition& group : seasonal ? SeasonalGroups() : PolygonalGroups()) {
        auto* radio = new QRadioButton(Q(group.Caption));
        radio->setObjectName(Q(group.Key) + "_RadioButton");
        radios_->addButton(radio);
        radioOf_[Q(group.Key)] = radio;
        groupLayout->addWidget(radio);
    }
    // Each tab starts with its first group checked.
    radioOf_[seasonal ? "Areas" : "Overall"]->setChecked(true);
    go_ = new QPushButton("GO");
    go_->setObjectName(seasonal ? "SeasGroup_Button" : "PolyGroup_Button");
    groupLayout->addWidget(go_);
    auto* panelCancel = new QPushButton("Cancel");
    panelCancel->setObjectName(prefix + "PanelCancel_Button");
    groupLayout->addWidget(panelCancel);
    groupLayout->addStretch();
    layout->addWidget(groupPanel);

    // The grid with the file name and the explanation of the symbol under the pointer.
    auto* middle = new QVBoxLayout;
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(new QLabel("File"));
    fileName_ = new QLabel;
    fileName_->setObjectName(prefix + "FileName_Label");
    fileRow->addWidget(fileName_, 1);
    middle->addLayout(fileRow);
    // The explanation of the symbol under the pointer: the symbol, then its
    // explanation over the whole width of the grid.
    auto* explainRow = new QHBoxLayout;
    explainRow->addWidget(new QLabel("Explanation of symbol"));
    explanation1_ = new QLineEdit;
    explanation1_->setObjectName(prefix + "Explanation1_Edit");
    explanation1_->setReadOnly(true);
    explanation1_->setMaximumWidth(80);
    explainRow->addWidget(explanation1_);
    explainRow->addStretch();
    middle->addLayout(explainRow);
    explanation2_ = new QLineEdit("Move mouse over symbol to see explanation");
    explanation2_->setObjectName(prefix + "Explanation2_Edit");
    explanation2_->setReadOnly(true);
    middle->addWidget(explanation2_);
    grid_ = new TGroupGrid;
    grid_->setObjectName(seasonal ? "Season_StringGrid" : "Poly_StringGrid");
    grid_->setMouseTracking(true);
    // Paste failures are shown as ordinary messages.
    grid_->OnPasteFailed = [this](const QString& text) { Tell(text.toStdString()); };
    middle->addWidget(grid_, 1);
    layout->addLayout(middle, 1);

    // Save, cancel, notes and the column fill.
    auto* right = new QVBoxLayout;
    // Only the seasonal tab has the durations table, so durations_ stays null on the polygonal
    // tab.
    if (seasonal) {
        auto* durationPanel = new QGroupBox("Duration of the seasons");
        durationPanel->setObjectName("DurationPanel");
        auto* durationLayout = new QVBoxLayout(durationPanel);
        durations_ = new QTableWidget(0, 2);
        durations_->setHorizontalHeaderLabels({"Season", "Months"});
        durations_->verticalHeader()->hide();
        durations_->verticalHeader()->setDefaultSectionSize(20);
        durations_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        durations_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        durations_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        durations_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        durations_->setSelectionMode(QAbstractItemView::NoSelection);
        durationLayout->addWidget(durations_);
        right->addWidget(durationPanel);
    }
    save_ = new QPushButton("Save group (&S)");
    save_->setObjectName(seasonal ? "SeasonGroupSave_Button" : "PolyGroupSave_Button");
    cancel_ = new QPushButton("Cancel group (&C)");
    cancel_->setObjectName(seasonal ? "SeasGroupCancel_Button" : "PolyGroupCancel_Button");
    right->addWidget(save_);
    right->addWidget(cancel_);
    auto* symbols = new QPushButton("Show symbols");
    symbols->setObjectName(prefix + "InputSymbols_Button");
    auto* fileOpen = new QPushButton("Open input");
    fileOpen->setObjectName(prefix + "FileOpen_Button");
    right->addWidget(symbols);
    right->addWidget(fileOpen);
    // The map buttons exist only on the polygonal tab, and ShowMapButtons tests them for null.
    if (!seasonal) {
        PolyColorMap_Button = new QPushButton("See topographic map");
        PolyColorMap_Button->setObjectName("PolyColorMap_Button");
        CondMap_Button = new QPushButton("See conductivity map");
        CondMap_Button->setObjectName("CondMap_Button");
        right->addWidget(PolyColorMap_Button);
        right->addWidget(CondMap_Button);
        connect(PolyColorMap_Button, &QPushButton::clicked, this, &TGroupTab::PolyColorMap_ButtonClick);
        connect(CondMap_Button, &QPushButton::clicked, this, &TGroupTab::CondMap_ButtonClick);
    }
    connect(symbols, &QPushButton::clicked, this, [this] { if (OnShowSymbols) OnShowSymbols(); });
    connect(fileOpen, &QPushButton::clicked, this, [this] { if (OnOpenInput) OnOpenInput(); });
    commentPanel_ = new QWidget;
    commentPanel_->setObjectName(prefix + "Comment_Panel");
    auto* commentLayout = new QVBoxLayout(commentPanel_);
    commentLayout->setContentsMargins(0, 0, 0, 0);
    comment_ = new QPlainTextEdit;
    comment_->setObjectName(prefix + "Comment_Memo");
    comment_->setReadOnly(true);

    comment_->setMinimumHeight(130);
    commentLayout->addWidget(comment_);
    commentPanel_->hide();
    right->addWidget(commentPanel_);
    if (!seasonal) {
        krHelp_ = new QPushButton("Kr Help");
        krHelp_->setObjectName("KrHelp_Button");
        krHelp_->hide();
        right->addWidget(krHelp_);
        connect(krHelp_, &QPushButton::clicked, this, [this] { if (OnKrHelp) OnKrHelp(); });
        // A notice only: between the years of a series these data stay as they were.
        annual_ = new QLabel(" For annual calculations \n these data cannot be changed");
        annual_->setObjectName("AnnualPoly_Memo");
        annual_->setFrameShape(QFrame::Box);
        annual_->hide();
        right->addWidget(annual_);
    }
    columnPanel_ = new QGroupBox;
    columnPanel_->setObjectName(seasonal ? "SeasonCol_Panel" : "PolyCol_Panel");
    auto* columnLayout = new QVBoxLayout(columnPanel_);
    columnLayout->addWidget(new QLabel("Fill columns entirely \nwith the same value"));
    auto* fillOk = new QPushButton("OK");
    fillOk->setObjectName(seasonal ? "SeasonColOK_Button" : "PolyColOK_Button");
    columnLayout->addWidget(fillOk);
    columnPanel_->hide();
    right->addWidget(columnPanel_);
    right->addStretch();
    auto* rightPanel = new QWidget;
    rightPanel->setLayout(right);
    right->setContentsMargins(0, 0, 0, 0);
    rightPanel->setFixedWidth(180);
    layout->addWidget(rightPanel);

    columnsForm_ = new TColumnsForm(this);

    connect(go_, &QPushButton::clicked, this, &TGroupTab::GroupButtonClick);
    connect(save_, &QPushButton::clicked, this, &TGroupTab::GroupSaveClick);
    connect(cancel_, &QPushButton::clicked, this, &TGroupTab::GroupCancelClick);
    connect(fillOk, &QPushButton::clicked, this, &TGroupTab::ColumnFillClick);
    // The panel's Cancel leaves group choice altogether for the general input tab.
    connect(panelCancel, &QPushButton::clicked, this, [this] {
        Tell("The program will jump to the general input tabsheet.");
        SetEditing(false);
        emit GeneralInputRequested();
    });
    // Moving over a cell or into one shows the explanation of its column.
    connect(grid_, &QTableWidget::cellEntered, this, [this](int, int column) { ShowExplanation(column); });
    connect(grid_, &QTableWidget::currentCellChanged, this,
            [this](int, int column) { ShowExplanation(column); });
    // The tab starts in choosing mode, with no map buttons.
    SetEditing(false);
    ShowMapButtons("None");
    Refresh();
}

void TGroupTab::Tell(const std::string& text) const { data_.FrontEnd.Message(text); }

void TGroupTab::Refresh()
{
    fileName_->setText(QString::fromStdString(data_.InputFileName));
    if (durations_) {
        // Rows are clamped to 1 … MaxSeasons, so the Duration entries read below stay within that
        // range.
        durations_->setRowCount(std::clamp(data_.NrOfSeasons, 1, MaxSeasons));
        // 20 pixels per row, matching the default section size, plus the header and a margin. For
        // example, 4 seasons give 80 plus the header height plus 4.
        durations_->setFixedHeight(20 * durations_->rowCount() + durations_->horizontalHeader()->sizeHint().height() + 4);
        for (int s = 0; s < durations_->rowCount(); ++s) {
            durations_->setItem(s, 0, new QTableWidgetItem(QString("  %1").arg(s + 1)));
            durations_->setItem(s, 1, new QTableWidgetItem(
                QString::fromStdString(CellText(data_.Duration[static_cast<size_t>(s)], data_.DecimalSeparator))));
        }
    }
}

// Choosing and editing exclude each other: GO and the radios work only outside editing, and save
// and cancel only inside it.
void TGroupTab::SetEditing(bool editing)
{
    go_->setEnabled(!editing);
    for (QAbstractButton* radio : radios_->buttons())
        radio->setEnabled(!editing);
    save_->setEnabled(editing);
    cancel_->setEnabled(editing);
    grid_->SetEditing(editing);
    if (OnEditing)
        OnEditing(editing);
    // Leaving editing hides every panel that belongs to an open group.
    if (!editing) {
        if (annual_)
            annual_->hide();
        commentPanel_->hide();
        columnPanel_->hide();
        if (krHelp_)
            krHelp_->hide();
    }
}

void TGroupTab::ShowMapButtons(std::string_view key)
{
    // The topographic button shows only for "Internal" and the conductivity button only for
    // "Conduct"; any other key, such as "None", hides both.
    if (PolyColorMap_Button)
        PolyColorMap_Button->setVisible(key == "Internal");
    if (CondMap_Button)
        CondMap_Button->setVisible(key == "Conduct");
}

void TGroupTab::PolyColorMap_ButtonClick()
{
    if (OnColourMap)
        OnColourMap(TInputMapKind::Topographic);
}

void TGroupTab::CondMap_ButtonClick()
{
    if (OnColourMap)
        OnColourMap(TInputMapKind::Conductivity);
}

void TGroupTab::ShowExplanation(int column)
{
    // The header's tooltip holds the column hint set in ShowCells.
    const QTableWidgetItem* header = grid_->horizontalHeaderItem(column);
    if (!header)
        return;
    explanation1_->setText(header->text());
    explanation2_->setText(header->toolTip());
    explanation2_->setCursorPosition(0);
}

void TGroupTab::OpenKey(const QString& key)
{
    // Unknown keys are ignored. Editing is ended first so GroupButtonClick opens the group afresh.
    if (auto found = radioOf_.find(key); found != radioOf_.end()) {
        found->second->setChecked(true);
        SetEditing(false);
        GroupButtonClick();
    }
}

void TGroupTab::GroupButtonClick()
{
    QString key;
    // The key of the checked radio. With none checked the key stays empty, FindGroup finds no
    // group and nothing happens.
    for (const auto& [name, radio] : radioOf_)
        if (radio->isChecked())
            key = name;
    const TGroupDefinition* group = FindGroup(key.toStdString());
    if (!group)
        return;
    // After a failed save the grid shows the user's entries as they were left.
    if (redisplay_ && key == currentKey_) {
        redisplay_ = false;
        SetEditing(true);
        return;
    }
    redisplay_ = false;
    ShowMapButtons("None");
    // OpenGroup may open a different group that `key` must wait for, and Next names the group
    // actually opened.
    const TGroupOutcome opened = OpenGroup(data_, group->Key, marks_);
    for (const std::string& text : opened.Messages)
        Tell(text);
    if (opened.Failed)
        return;
    group = FindGroup(opened.Next);
    radioOf_[Q(group->Key)]->setChecked(true);
    ShowGroup(*group);
}

void TGroupTab::ShowGroupCells(const QString& key, const TCellMatrix& cells)
{
    const TGroupDefinition* group = FindGroup(key.toStdString());
    if (!group)
        return;
    // The cells are shown as given, not loaded from the data set.
    radioOf_[key]->setChecked(true);
    redisplay_ = false;
    ShowGroup(*group, cells);
}

void TGroupTab::EndEditing()
{
    SetEditing(false);
    ShowMapButtons("None");
    currentKey_ = "None";
}

void TGroupTab::ShowGroup(const TGroupDefinition& group) { ShowGroup(group, GroupCells(data_, group)); }

void TGroupTab::ShowGroup(const TGroupDefinition& group, const TCellMatrix& cells)
{
    currentKey_ = Q(group.Key);
    QStringList headers, hints;
    for (const TGroupColumn& column : group.Fixed) {
        headers << Q(column.Header);
        hints << Q(column.Hint);
    }
    for (const TGroupColumn& column : group.Quantities) {
        headers << Q(column.Header);
        hints << Q(column.Hint);
    }
    // Rows before FirstDataRow and the group's fixed columns are not editable.
    grid_->ShowCells(cells, FirstDataRow(group), static_cast<int>(group.Fixed.size()),
                     headers, hints);
    // Columns as wide as their units need, the grid as wide as its columns
    // (up to a width that leaves the window on a small screen).
    grid_->resizeColumnsToContents();
    // Example: five columns of 60 give 300 plus frames and the scrollbar. Any total above 560 is
    // capped.
    int width = 2 * grid_->frameWidth() + grid_->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < grid_->ColCount(); ++c) {
        grid_->SetColWidth(c, std::max(grid_->columnWidth(c), 60));
        width += grid_->columnWidth(c);
    }
    grid_->setMinimumWidth(std::min(width, 560));
    QStringList notes;
    for (std::string_view line : group.Notes)
        notes << Q(line);
    comment_->setPlainText(notes.join('\n'));
    SetEditing(true);
    ShowMapButtons(group.Key);
    commentPanel_->setVisible(!group.Notes.empty());
    // The column fill is offered only with more than two internal polygons.
    columnPanel_->setVisible(data_.NrOfIntPoly > 2);
    if (krHelp_)
        krHelp_->setVisible(group.Key == "Agricult");
    if (annual_) {
        const std::string_view fixedInSeries[] = {"Overall", "Network", "Internal", "Totpor",
                                                  "Saltroot", "Saltdeep", "Hydhead"};
        // The notice shows only in an annual series after the first year, and only for the groups
        // listed.
        annual_->setVisible(data_.AnnualMode && data_.CurrentYear > 0 &&
                            std::find(std::begin(fixedInSeries), std::end(fixedInSeries), group.Key) !=
                                std::end(fixedInSeries));
    }
}

void TGroupTab::GroupSaveClick()
{
    const TGroupDefinition* group = FindGroup(currentKey_.toStdString());
    if (!group)
        return;
    // When OnSave handles the save and returns true, the normal save is skipped.
    if (OnSave && OnSave(currentKey_, grid_->Cells()))
        return;
    // The grid is read again here, since OnSave may have declined.
    const TGroupOutcome out = SaveGroup(data_, *group, grid_->Cells(), marks_);
    for (const std::string& text : out.Messages)
        Tell(text);
    if (out.Stored && OnStored)
        OnStored();
    // When the data set changed the group's values, the group is shown again from the data set.
    if (out.ShowAgain) {
        ShowGroup(*group);
        return;
    }
    if (out.Failed) {
        redisplay_ = true; // the entries stay in the grid for correction
        return;
    }
    // A completed save ends editing before the next group, the map or the polygonal tab is opened.
    SetEditing(false);
    currentKey_ = "None";
    if (!out.Select.empty())
        radioOf_[Q(out.Select)]->setChecked(true);
    if (out.OpenMap)
        emit OpenMapRequested();
    // The polygonal tab is requested only when no next group is named, because a named group opens
    // its own tab.
    if (out.ShowPolygonalTab && out.Next.empty())
        emit ShowPolygonalTab();
    if (!out.Next.empty()) {
        const TGroupDefinition* next = FindGroup(out.Next);
        // A group of this tab opens here. A group of the other kind is handed to the other tab by
        // signal.
        if (next->Seasonal == seasonal_)
            OpenKey(Q(next->Key));
        else
            emit OpenOnOtherTab(Q(next->Key));
    }
}

void TGroupTab::GroupCancelClick()
{
    // When OnCancel returns true, the cancel was handled and nothing is reset.
    if (OnCancel && OnCancel())
        return;
    Tell("The group data were not saved");
    redisplay_ = false;
    currentKey_ = "None";
    SetEditing(false);
    ShowMapButtons("None");
}

void TGroupTab::ColumnFillClick()
{
    const TGroupDefinition* group = FindGroup(currentKey_.toStdString());
    if (!group)
        return;
    // The fill form works on this grid with the current group and number of seasons.
    columnsForm_->Prepare(grid_, *group, data_.NrOfSeasons);
    columnsForm_->show();
}

} // namespace varnelux
