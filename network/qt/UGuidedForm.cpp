/*
 * Runs the guided network window, where five panels are shown one at a time. Each OK button parses
 * its panel's entries into input_ through the Read* functions and stops if they report a message;
 * otherwise it sizes the next panel's grid and shows that panel. The last OK identifies the
 * network and draws it on the map window from a loaded copy of the data set. It then restores the
 * data set and asks whether to review. Only when the user declines review and WriteGuidedNetwork
 * succeeds is the main window re-enabled, its state flags set and Accepted emitted.
 * StartGuidedNetwork disables the main window's content and calls Start, which remembers the
 * polygon counts that a network without internal polygons must put back.
 */
#include "network/qt/UGuidedForm.h"

#include "input/GridPaste.h"
#include "network/qt/UNetworkForm.h"
#include "ui/Dialogs.h"
#include "ui/StringGrid.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace varnelux {

namespace {

// Read-only text box whose height is capped to fit its lines: 20 pixels per line plus 14. For
// example, the two-line memos get at most 54 pixels.
QPlainTextEdit* Memo(const QString& name, const QStringList& lines, QWidget* parent)
{
    auto* memo = new QPlainTextEdit(lines.join('\n'), parent);
    memo->setObjectName(name);
    memo->setReadOnly(true);
    memo->setMaximumHeight(20 * static_cast<int>(lines.size()) + 14);
    return memo;
}

// Reads the value column (1) from row 1 downward, skipping the header row that SizeGrid fills. A
// grid of 4 rows gives three strings, and a grid with only the header gives an empty vector.
std::vector<std::string> Column(const ui::TStringGrid* grid)
{
    std::vector<std::string> cells;
    for (int row = 1; row < grid->RowCount(); ++row)
        cells.push_back(grid->Cell(1, row).toStdString());
    return cells;
}

// A block pasted into one cell is spread over the grid from that cell on.
void BindPaste(ui::TStringGrid* grid)
{
    // Runs on every cell change; ordinary typed text leaves at the first check, so only a pasted
    // block is spread.
    grid->OnCellChanged = [grid](int col, int row, const QString& text) {
        if (!IsPastedBlock(text.toStdString()))
            return;
        // Copies the whole grid, header row and row-number column included, so
        // HandlePasteMultiCell can place the block relative to the cell (col, row) it was pasted
        // into.
        TCellMatrix cells(static_cast<size_t>(grid->RowCount()), std::vector<std::string>(2));
        for (int r = 0; r < grid->RowCount(); ++r)
            for (int c = 0; c < 2; ++c)
                cells[static_cast<size_t>(r)][static_cast<size_t>(c)] = grid->Cell(c, r).toStdString();
        // On failure the raw pasted text is removed from the cell, so no multi-line block stays
        // behind as a value.
        if (!HandlePasteMultiCell(cells, col, text.toStdString(), row)) {
            grid->SetCell(col, row, QString());
            ui::Dialogs().ShowMessage(QStringLiteral("There are no data to be pasted or the data are incompatible"));
            return;
        }
        // Only the value column from row 1 on is written back, so the headers and the row numbers
        // in column 0 stay as SizeGrid set them.
        for (int r = 1; r < grid->RowCount(); ++r)
            grid->SetCell(1, r, QString::fromStdString(cells[static_cast<size_t>(r)][1]));
    };
}

// The main window waits while the guided window is open; its own windows
// (this one, the map) stay usable, so only its content is disabled.
void SetMainEnabled(const ui::TMainWindowContext& main, bool enabled)
{
    main.Window->centralWidget()->setEnabled(enabled);
    main.Window->menuBar()->setEnabled(enabled);
}

} // namespace

// main_ keeps its own copy of the context. The Qt::Window flag makes the form a separate window
// while it stays a direct child of the main window, which is where GuidedFormOf searches for the
// object name set below.
TGuidedForm::TGuidedForm(const ui::TMainWindowContext& main) : ui::TBaseForm(main.Window), main_(main)
{
    setWindowFlag(Qt::Window);
    setObjectName(QStringLiteral("GuidedForm"));
    setWindowTitle(QStringLiteral("Varnelux: guided nodal network input"));
    setFixedSize(535, 392);
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    auto* top = new QHBoxLayout;
    top->addStretch();
    ExampleButton = new QPushButton(QStringLiteral("Example"), central);
    ExampleButton->setObjectName(QStringLiteral("ExampleButton"));
    top->addWidget(ExampleButton);
    layout->addLayout(top);

    // Every panel goes into the same vertical layout; ShowPanel hides all but one, so only the
    // current panel takes up space.
    auto panel = [&](const char* name) {
        auto* p = new QWidget(central);
        p->setObjectName(QString::fromLatin1(name));
        layout->addWidget(p);
        return p;
    };
    auto okButton = [](const char* name, QWidget* parent) {
        auto* b = new QPushButton(QStringLiteral("OK"), parent);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };

    Cols_Rows_Panel = panel("Cols_Rows_Panel");
    {
        auto* grid = new QVBoxLayout(Cols_Rows_Panel);
        auto* rows = new QHBoxLayout;
        rows->addWidget(Memo("RowsMemo", {"Number of horizontal (nodal) grid lines: rows"}, Cols_Rows_Panel), 1);
        NrOfRowsEdit = new QLineEdit(Cols_Rows_Panel);
        NrOfRowsEdit->setObjectName(QStringLiteral("NrOfRowsEdit"));
        NrOfRowsEdit->setMaximumWidth(80);
        rows->addWidget(NrOfRowsEdit);
        grid->addLayout(rows);
        auto* cols = new QHBoxLayout;
        cols->addWidget(Memo("ColsMemo", {"Number of vertical (nodal) grid lines: columns"}, Cols_Rows_Panel), 1);
        NrOfColsEdit = new QLineEdit(Cols_Rows_Panel);
        NrOfColsEdit->setObjectName(QStringLiteral("NrOfColsEdit"));
        NrOfColsEdit->setMaximumWidth(80);
        cols->addWidget(NrOfColsEdit);
        grid->addLayout(cols);
        Rows_Cols_OK_Button = okButton("Rows_Cols_OK_Button", Cols_Rows_Panel);
        grid->addWidget(Rows_Cols_OK_Button, 0, Qt::AlignRight);
        grid->addStretch();
    }

    // Builds a panel with a two-column grid: column 0 holds row numbers and column 1 the values.
    // The grid starts with 2 rows until SizeGrid gives it n+1. The grid and its OK button are
    // returned as a pair for std::tie.
    auto gridPanel = [&](QWidget* p, const char* memoName, const QStringList& lines, const char* gridName,
                         const char* buttonName, QLabel* label = nullptr) {
        auto* l = new QVBoxLayout(p);
        l->addWidget(Memo(QString::fromLatin1(memoName), lines, p));
        if (label)
            l->addWidget(label);
        auto* row = new QHBoxLayout;
        auto* grid = new ui::TStringGrid(p);
        grid->setObjectName(QString::fromLatin1(gridName));
        grid->SetColCount(2);
        grid->SetRowCount(2);
        grid->SetDefaultColWidth(80);
        grid->SetColWidth(1, 100);
        grid->SetEditing(true);
        grid->setFixedWidth(200);
        BindPaste(grid);
        row->addWidget(grid, 0, Qt::AlignTop);
        auto* button = okButton(buttonName, p);
        row->addWidget(button, 0, Qt::AlignBottom);
        row->addStretch();
        l->addLayout(row, 1);
        return std::pair{grid, button};
    };
    NrOfNodesPanel = panel("NrOfNodesPanel");
    // Only the nodes panel has this extra label, placed between its memo and its grid.
    auto* nodesLabel = new QLabel(QStringLiteral("Minimum: number of internal nodes +1"), NrOfNodesPanel);
    nodesLabel->setObjectName(QStringLiteral("NrOfNodesLabel"));
    std::tie(NrOfNodesStringGrid, NrOfNodesOKButton) =
        gridPanel(NrOfNodesPanel, "NrOfNodesMemo",
                  {"Number of nodes per horizontal grid line (row)", "Begin with lowermost grid line Nr. 1"},
                  "NrOfNodesStringGrid", "NrOfNodesOKButton", nodesLabel);
    YcoordPanel = panel("YcoordPanel");
    std::tie(YcoordStringGrid, YcoordOKButton) =
        gridPanel(YcoordPanel, "YcoordMemo",
                  {"Y coordinates of rows as measured in cm on the map. ",
                   "Start with smallest Y value corresponding to row 1."},
                  "YcoordStringGrid", "YcoordOKButton");
    XcoordPanel = panel("XcoordPanel");
    std::tie(XcoordStringGrid, XcoordOKButton) =
        gridPanel(XcoordPanel, "XcoordMemo",
                  {"X coordinates of columns as measured in cm on the map. ",
                   "Start with smallest X value corresponding to column 1."},
                  "XcoordStringGrid", "XcoordOKButton");
    FirstXPanel = panel("FirstXPanel");
    std::tie(FirstXStringGrid, FirstXOKButton) =
        gridPanel(FirstXPanel, "FirstXMemo", {"X coordinate of first node in each row. ", "See example"},
                  "FirstXStringGrid", "FirstXOKButton");

    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    BackButton = new QPushButton(QStringLiteral("Back"), central);
    BackButton->setObjectName(QStringLiteral("BackButton"));
    bottom->addWidget(BackButton);
    layout->addLayout(bottom);
    setCentralWidget(central);

    // Each OK handler moves one panel forward only when its entries parse; Back moves one panel
    // backward.
    connect(Rows_Cols_OK_Button, &QPushButton::clicked, this, &TGuidedForm::Rows_Cols_OK_ButtonClick);
    connect(NrOfNodesOKButton, &QPushButton::clicked, this, &TGuidedForm::NrOfNodesOKButtonClick);
    connect(YcoordOKButton, &QPushButton::clicked, this, &TGuidedForm::YcoordOKButtonClick);
    connect(XcoordOKButton, &QPushButton::clicked, this, &TGuidedForm::XcoordOKButtonClick);
    connect(FirstXOKButton, &QPushButton::clicked, this, &TGuidedForm::FirstXOKButtonClick);
    connect(BackButton, &QPushButton::clicked, this, &TGuidedForm::BackButtonClick);
    connect(ExampleButton, &QPushButton::clicked, this, &TGuidedForm::ExampleButtonClick);
    ShowPanel(Cols_Rows_Panel);
}

// input_ and the grids are not cleared, so a second pass starts with the earlier entries. The two
// polygon counts are saved for IdentifyNetwork to restore when no internal polygons are found.
void TGuidedForm::Start()
{
    rememberedTotal_ = main_.DataMod.TotNrOfPoly;
    rememberedAdded_ = main_.DataMod.NrAdded;
    ShowPanel(Cols_Rows_Panel);
    show();
    raise();
}

// Checks the panels in wizard order. isHidden looks at each panel's own flag, so the answer holds
// even while the window itself is hidden. After ShowPanel(nullptr) the result is nullptr.
QWidget* TGuidedForm::VisiblePanel() const
{
    for (QWidget* p : {Cols_Rows_Panel, NrOfNodesPanel, YcoordPanel, XcoordPanel, FirstXPanel})
        if (!p->isHidden())
            return p;
    return nullptr;
}

// With nullptr, every panel is hidden and no hint matches, so the status line keeps its previous
// text.
void TGuidedForm::ShowPanel(QWidget* panel)
{
    for (QWidget* p : {Cols_Rows_Panel, NrOfNodesPanel, YcoordPanel, XcoordPanel, FirstXPanel})
        p->setVisible(p == panel);
    const std::pair<QWidget*, const char*> hints[] = {
        {Cols_Rows_Panel, "Give the numbers of rows and columns of the grid of nodes"},
        {NrOfNodesPanel, "Give the number of nodes on every row, starting with the lowest row"},
        {YcoordPanel, "Give the Y-coordinate of every row, increasing upward"},
        {XcoordPanel, "Give the X-coordinate of every column, increasing to the right"},
        {FirstXPanel, "Give the X-coordinate of the first node of every row"},
    };
    for (const auto& [p, hint] : hints)
        if (p == panel)
            SetStatus(QString::fromLatin1(hint));
}

// The Read* functions return an empty string on success. A non-empty message is shown and true is
// returned, which makes the calling OK handler stop before moving to the next panel.
bool TGuidedForm::Tell(const std::string& message)
{
    if (message.empty())
        return false;
    ui::Dialogs().ShowMessage(QString::fromStdString(message));
    return true;
}

// Gives the grid n+1 rows: headers in row 0 and numbers 1..n down column 0. The fixed height fits
// the header plus up to ten rows. With n=3, four row heights plus two frame widths are used; with
// n=15, eleven rows fit and the other five scroll.
void TGuidedForm::SizeGrid(ui::TStringGrid* grid, int n, const QString& header, const QString& valueHeader)
{
    grid->SetRowCount(n + 1);
    grid->SetCell(0, 0, header);
    grid->SetCell(1, 0, valueHeader);
    for (int r = 1; r <= n; ++r)
        grid->SetCell(0, r, QString::number(r));
    // Up to ten rows in sight; more scroll.
    const int rows = std::min(n, 10) + 1;
    // Frame width counted twice, once for the top border and once for the bottom.
    int height = 2 * grid->frameWidth();
    for (int r = 0; r < rows; ++r)
        height += grid->rowHeight(r);
    grid->setFixedHeight(height);
}

void TGuidedForm::Rows_Cols_OK_ButtonClick()
{
    // ReadGridLines fills input_.Rows and input_.Columns from the two edits; the nodes grid below
    // is sized by Rows.
    if (Tell(ReadGridLines(NrOfRowsEdit->text().toStdString(), NrOfColsEdit->text().toStdString(), input_)))
        return;
    SizeGrid(NrOfNodesStringGrid, input_.Rows, QStringLiteral("Row nr."), QStringLiteral("Nr. of Nodes"));
    ShowPanel(NrOfNodesPanel);
}

void TGuidedForm::NrOfNodesOKButtonClick()
{
    if (Tell(ReadNodesPerRow(Column(NrOfNodesStringGrid), input_)))
        return;
    SizeGrid(YcoordStringGrid, input_.Rows, QStringLiteral("Row nr."), QStringLiteral("Y-coordinate"));
    ShowPanel(YcoordPanel);
}

void TGuidedForm::YcoordOKButtonClick()
{
    // Coordinates are parsed with the data set's decimal separator; the grid-line and node counts
    // before them are parsed without it.
    if (Tell(ReadRowY(Column(YcoordStringGrid), main_.DataMod.DecimalSeparator, input_)))
        return;
    // The X grid has one row per column of the node grid, while the other three grids have one row
    // per row.
    SizeGrid(XcoordStringGrid, input_.Columns, QStringLiteral("Column nr."), QStringLiteral("X-coordinate"));
    ShowPanel(XcoordPanel);
}

void TGuidedForm::XcoordOKButtonClick()
{
    if (Tell(ReadColumnX(Column(XcoordStringGrid), main_.DataMod.DecimalSeparator, input_)))
        return;
    SizeGrid(FirstXStringGrid, input_.Rows, QStringLiteral("Row nr."), QStringLiteral("First X-coord"));
    ShowPanel(FirstXPanel);
}

void TGuidedForm::FirstXOKButtonClick()
{
    if (Tell(ReadFirstX(Column(FirstXStringGrid), main_.DataMod.DecimalSeparator, input_)))
        return;
    // All panels are hidden while the network is identified. Each path out of IdentifyNetwork
    // either calls Start, which shows the first panel again, or hides the window.
    ShowPanel(nullptr);
    IdentifyNetwork();
}

void TGuidedForm::IdentifyNetwork()
{
    TDataMod& data = main_.DataMod;
    // Qualified with the namespace to call the free function rather than this member of the same
    // name.
    const TGuidedNetwork network = varnelux::IdentifyNetwork(input_);
    Tell(IdentificationMessage(network));
    if (network.NrOfIntPoly == 0) {
        // Nothing to calculate: back to the first panel, nothing written.
        Tell(NoInternalPolygonsMessage);
        // Restores the counts saved by Start before Start runs again and saves them once more.
        data.TotNrOfPoly = rememberedTotal_;
        data.NrAdded = rememberedAdded_;
        Start();
        return;
    }
    // The map shows the network from the data set; it is written to the
    // working files only when the user accepts it.
    const TDataMod before = data;
    LoadGuidedNetwork(data, network);
    NetworkFormOf(*main_.Window).ShowNetwork(data);
    const bool review = ui::Dialogs().AskYesNo(QStringLiteral("Would you like to review the network data?"));
    const TFrontEnd frontEnd = data.FrontEnd;
    // Everything LoadGuidedNetwork changed is undone except FrontEnd, which is carried over from
    // the loaded state.
    data = before;
    data.FrontEnd = frontEnd;
    // Review returns to the first panel with all entries kept; nothing has been written.
    if (review) {
        Start();
        return;
    }
    if (!WriteGuidedNetwork(data, network)) {
        Start(); // the working files are as they were; the user may try again or close
        return;
    }
    // The guided window and the map window are both hidden, and the main window is enabled again.
    hide();
    SetMainEnabled(main_, true);
    NetworkFormOf(*main_.Window).hide();
    ui::Dialogs().ShowMessage(QStringLiteral(
        " Please enter values of aquifer bottom level.  Thereafter complete the other data groups.   However, if "
        "the network map is not satisfactory it may be better to use \"Restart\" in the general input tabsheet "
        "after cancelling the data group."));
    // The flags are set only after a successful write. Accepted is emitted last, so its receivers
    // already see the flags and the modified mark.
    main_.State.GuidedBuilt = true;
    main_.State.InputPresent = true;
    main_.State.NetworkBuilt = true;
    main_.MarkModified();
    emit Accepted();
}

// On the first panel, Back leaves the window and emits BackToSetUp. On the other panels it steps
// one panel back and keeps input_ as it is. With no panel visible it does nothing.
void TGuidedForm::BackButtonClick()
{
    QWidget* panel = VisiblePanel();
    if (panel == Cols_Rows_Panel) {
        Leave();
        emit BackToSetUp();
    } else if (panel == NrOfNodesPanel)
        ShowPanel(Cols_Rows_Panel);
    else if (panel == YcoordPanel)
        ShowPanel(NrOfNodesPanel);
    else if (panel == XcoordPanel)
        ShowPanel(YcoordPanel);
    else if (panel == FirstXPanel)
        ShowPanel(XcoordPanel);
}

// The example window is shown without blocking, so the grids can still be filled while it is open.
void TGuidedForm::ExampleButtonClick()
{
    main_.ExampleForm->show();
    main_.ExampleForm->raise();
}

// Shared by Back on the first panel and by closing the window: hide it, then re-enable the main
// window's content.
void TGuidedForm::Leave()
{
    hide();
    SetMainEnabled(main_, true);
}

// Closing is always allowed and counts as a cancel: after the message, the main window's Restart
// handler runs.
void TGuidedForm::closeEvent(QCloseEvent* event)
{
    event->accept();
    Leave();
    ui::Dialogs().ShowMessage(QStringLiteral("Guided network data were not saved. Please try again."));
    main_.Restart_ButtonClick();
}

// Searches only the direct children for the object name set in the constructor; unlike
// NetworkFormOf, it never creates a window.
TGuidedForm& GuidedFormOf(QObject& mainWindow)
{
    return *mainWindow.findChild<TGuidedForm*>(QStringLiteral("GuidedForm"), Qt::FindDirectChildrenOnly);
}

// The flags are set before the window opens: InputPresent stays false until IdentifyNetwork
// accepts a network and sets it back to true.
void StartGuidedNetwork(const ui::TMainWindowContext& main)
{
    main.State.InputPresent = false;
    main.State.NetworkBuilt = true;
    TGuidedForm& guided = GuidedFormOf(*main.Window);
    SetMainEnabled(main, false);
    guided.Start();
}

} // namespace varnelux
