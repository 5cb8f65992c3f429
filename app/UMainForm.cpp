/*
 * Builds the main window: the tabs, actions, menus and auxiliary windows. The window owns the data
 * set (DataMod), the input state (State) and the model results (Model). It reaches the tab
 * components through a TMainWindowContext of pointers and callbacks, and the data code reaches the
 * user through the FrontEnd callbacks set in BindFrontEnd. Data flows in three ways. OpenInputFile
 * reads a file into DataMod. SaveAllCalculate writes the input and can start RunInWindow, which
 * repeats the calculation year by year. closeEvent and FormClose delete the working files and hand
 * over to the exit window, which quits. The running_ flag makes every input handler refuse while a
 * run holds the window.
 */
#include "app/UMainForm.h"

#include "app/Pictures.h"
#include "app/UCloseForm.h"
#include "data/UInputData.h"
#include "input/SaveNames.h"
#include "input/qt/UGeneralInput.h"
#include "input/qt/UPolygonalInput.h"
#include "input/qt/USeasonalInput.h"
#include "network/qt/UNetworkForm.h"
#include "output/BalanceLines.h"
#include "output/qt/UExampleForm.h"
#include "output/qt/UFarmForm.h"
#include "output/qt/UGraphicsTab.h"
#include "output/qt/UMappingForm.h"
#include "output/qt/UNodalHelp.h"
#include "output/qt/UOutputTab.h"
#include "output/qt/USelectExampleForm.h"
#include "output/qt/USymbolsForm.h"
#include "output/qt/UWarningForm.h"
#include "ui/Dialogs.h"
#include "ui/Memo.h"
#include "ui/PageControl.h"
#include "ui/Pause.h"
#include "ui/Picture.h"

#include <QAction>
#include <QCheckBox>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QVBoxLayout>

namespace varnelux::app {

namespace fs = std::filesystem;

namespace {

// Converts model text through QString::fromStdString, which reads the bytes as UTF-8.
QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

// A path is converted through its narrow string form.
QString Q(const fs::path& path)
{
    return QString::fromStdString(path.string());
}

// All information boxes of this window go through the shared dialog helper.
void Message(const QString& text)
{
    ui::Dialogs().ShowMessage(text);
}

// The recent-file list holds at most six names. It and the window geometry live in QSettings under
// these keys.
constexpr int MaxRecentFiles = 6;
const char* const RecentFilesKey = "recentFiles";
const char* const GeometryKey = "mainWindow/geometry";

const char* const NoInputStatus =
    "Enter data or use \"Open input\" to see examples in any folder or to edit existing files. Thereafter use "
    "\"Save general input\".";
const char* const InputPresentStatus =
    "Enter data, then use \"Save data\" and proceed to other data tabsheets, or use \"Save/calculate\" to save "
    "all data and do calculations.";

// An empty path counts as no folder. The error_code overload turns a failing check into false
// instead of an exception.
bool FolderExists(const fs::path& folder)
{
    std::error_code error;
    return !folder.empty() && fs::is_directory(folder, error);
}

} // namespace

QString ApplicationTitle()
{
    return QStringLiteral("Spatial Agro-Hydro-Salinity model");
}

// The order of construction matters. The front-end callbacks come before anything that might
// report. The forms, actions, menus, sheets and progress bar come before Context, which copies
// their pointers. The tab components are built last.
TMainForm::TMainForm(QWidget* parent)
    : TBaseForm(parent)
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Varnelux, Spatial Agro-Hydro-Salinity Model"));
    setWindowIcon(ProgramIcon());
    // The exit window comes first, then the data set, then the other windows.
    CloseForm = new TCloseForm(this);
    // Without the Window flag, a child widget would be drawn inside the main window. With it, the
    // exit window is a separate top-level window that is still owned and deleted by this one.
    CloseForm->setWindowFlag(Qt::Window);
    // Queued, so quit runs after the handler that emitted Finished has returned.
    connect(CloseForm, &TCloseForm::Finished, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    std::error_code error;
    // If the working directory cannot be read, the error_code leaves an empty path instead of
    // throwing.
    DataMod.StartFolder = fs::current_path(error);
    DataMod.DataFolder = DataMod.StartFolder;
    // The callbacks that reach GeneralInput, WarningForm or Progress_Bar must not run before those
    // exist, further down in this constructor.
    BindFrontEnd();

    SymbolsForm = new output::TSymbolsForm(this);
    FarmForm = new output::TFarmForm(this);
    WarningForm = new output::TWarningForm(this);
    MappingForm = new output::TMappingForm(this);
    ExampleForm = new output::TExampleForm(this);
    NodalHelpForm = new output::TNodalHelpForm(this);
    // The nodal help window can ask for the network example, which is shown or brought to the
    // front.
    connect(NodalHelpForm, &output::TNodalHelpForm::ExampleRequested, this, [this] {
        ExampleForm->show();
        ExampleForm->raise();
    });
    SelectExampleForm = new output::TSelectExampleForm(this);

    CreateActions();
    CreateMenus();
    CreateSheets();
    // The progress bar lives at the right of the status bar and stays hidden until the run reports
    // a position.
    Progress_Bar = new QProgressBar(this);
    Progress_Bar->setObjectName(QStringLiteral("Progress_Bar"));
    Progress_Bar->setRange(0, 100);
    Progress_Bar->setMaximumWidth(160);
    Progress_Bar->hide();
    StatusBar1->addPermanentWidget(Progress_Bar);

    // The windows below are built once every component they reach exists.
    const ui::TMainWindowContext context = Context();
    GeneralInput = new input::TGeneralInput(context, GeneralInput_TabSheet);
    BuildPolygonalInput(context, PolygonalInput_TabSheet);
    BuildSeasonalInput(context, SeasonalInput_TabSheet);
    BuildOutputTab(context, Output_TabSheet);
    BuildGraphicsTab(context, Graphics_TabSheet);

    // StartSteps replaces DataMod with a fresh data set and defaults, hides the polygonal and
    // seasonal tabs, and emits Restarted.
    StartSteps();
    // The titles are empty until the user gives them or a restart names them.
    DataMod.Title1.clear();
    DataMod.Title2.clear();
    GeneralInput->Defaults();
    // A geometry saved in the last session overrides the default placement. The recent-files menu
    // is filled from the settings.
    PlaceWindow();
    RefreshRecentFiles();
}

TMainForm::~TMainForm() = default;

// ---- Construction ---------------------------------------------------------------------

void TMainForm::CreateActions()
{
    // Each action gets an object name, a shortcut and the same hint as tooltip and status tip. It
    // is added to the window so its shortcut works while the window has focus.
    auto action = [this](const char* name, const QString& caption, const QKeySequence& shortcut,
                         const QString& hint) {
        auto* a = new QAction(caption, this);
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcut(shortcut);
        a->setToolTip(hint);
        a->setStatusTip(hint);
        addAction(a);
        return a;
    };
    InputOpen_Action = action("InputOpen_Action", QStringLiteral("&InputOpen"), QKeySequence(Qt::CTRL | Qt::Key_I),
                              QStringLiteral("Open an existing datafile"));
    InputSave_Action = action("InputSave_Action", QStringLiteral("Input&Save"), QKeySequence(Qt::CTRL | Qt::Key_S),
                              QStringLiteral("Save the data into a datafile"));
    OutputOpen_Action = action("OutputOpen_Action", QStringLiteral("&OutputOpen"),
                               QKeySequence(Qt::CTRL | Qt::Key_O), QStringLiteral("Open an output file"));
    GroupOpen_Action = action("GroupOpen_Action", QStringLiteral("Gro&upOpen"), QKeySequence(Qt::CTRL | Qt::Key_U),
                              QString());
    GraphOpen_Action = action("GraphOpen_Action", QStringLiteral("&GraphOpen"), QKeySequence(Qt::CTRL | Qt::Key_G),
                              QStringLiteral("Open a graphis file"));
    GraphSave_Action = action("GraphSave_Action", QStringLiteral("g&RaphSave"), QKeySequence(Qt::CTRL | Qt::Key_R),
                              QString());
    GroupSave_Action = action("GroupSave_Action", QStringLiteral("Save group"), QKeySequence(), QString());
    FilePrint_Action = action("FilePrint_Action", QStringLiteral("File&Print"), QKeySequence(Qt::CTRL | Qt::Key_P),
                              QString());
    // Ctrl+X belongs to Cut: a cut in a grid must never end the program.
    ProgramExit_Action = action("ProgramExit_Action", QStringLiteral("ProgramE&xit"),
                                QKeySequence(Qt::CTRL | Qt::Key_Q), QStringLiteral("Exit|Quit the application"));
    // The combined hint is replaced by separate tooltip and status texts.
    ProgramExit_Action->setToolTip(QStringLiteral("Exit"));
    ProgramExit_Action->setStatusTip(QStringLiteral("Quit the application"));
    EditCut_Action = action("EditCut_Action", QStringLiteral("Cu&t"), QKeySequence::Cut, QStringLiteral("Cut"));
    EditCopy_Action = action("EditCopy_Action", QStringLiteral("&Copy"), QKeySequence::Copy, QStringLiteral("Copy"));
    EditPaste_Action = action("EditPaste_Action", QStringLiteral("&Paste"), QKeySequence::Paste,
                              QStringLiteral("Paste"));
    EditDelete_Action = action("EditDelete_Action", QStringLiteral("&Delete"), QKeySequence::Delete,
                               QStringLiteral("Delete"));

    // These start disabled. The tab components receive them through Context and enable them when
    // their data allows.
    for (QAction* a : {OutputOpen_Action, GroupOpen_Action, GraphOpen_Action, GraphSave_Action, GroupSave_Action,
                       FilePrint_Action})
        a->setEnabled(false);
    connect(InputOpen_Action, &QAction::triggered, this, [this] { InputOpen_Execute(); });
    connect(InputSave_Action, &QAction::triggered, this, [this] { InputSave_ButtonClick(); });
    connect(ProgramExit_Action, &QAction::triggered, this, [this] { close(); });

    // The clipboard actions work on the control that has the focus: a text
    // box directly, any other control (a grid) through its own keys.
    const auto onFocused = [](QKeySequence::StandardKey key, auto lineEdit, auto textEdit) {
        QWidget* focused = QApplication::focusWidget();
        if (auto* edit = qobject_cast<QLineEdit*>(focused)) {
            (edit->*lineEdit)();
        } else if (auto* memo = qobject_cast<QPlainTextEdit*>(focused)) {
            textEdit(memo);
        } else if (focused) {
            // The key sent goes through the shortcuts again, and would come
            // back here for a control that does not take the key itself.
            static bool sending = false;
            const QKeySequence sequence(key);
            // If the platform has no key for this standard action, the sequence is empty and
            // nothing is sent. While a key is already being sent, the nested call stops, which
            // ends the loop through the shortcut.
            if (sequence.isEmpty() || sending)
                return;
            // Set for the scope of the send and reset when the scope ends.
            const QScopedValueRollback<bool> guard(sending, true);
            // Only the first key of the standard sequence is sent as a key press. For Copy on most
            // desktops, that is Ctrl+C to the focused grid.
            const QKeyCombination combination = sequence[0];
            QKeyEvent press(QEvent::KeyPress, combination.key(), combination.keyboardModifiers());
            QCoreApplication::sendEvent(focused, &press);
        }
    };
    connect(EditCut_Action, &QAction::triggered, this, [onFocused] {
        onFocused(QKeySequence::Cut, &QLineEdit::cut, [](QPlainTextEdit* m) { m->cut(); });
    });
    connect(EditCopy_Action, &QAction::triggered, this, [onFocused] {
        onFocused(QKeySequence::Copy, &QLineEdit::copy, [](QPlainTextEdit* m) { m->copy(); });
    });
    connect(EditPaste_Action, &QAction::triggered, this, [onFocused] {
        onFocused(QKeySequence::Paste, &QLineEdit::paste, [](QPlainTextEdit* m) { m->paste(); });
    });
    connect(EditDelete_Action, &QAction::triggered, this, [onFocused] {
        // In a plain text box, Delete removes only the selected text. With no selection, nothing
        // changes.
        onFocused(QKeySequence::Delete, &QLineEdit::del,
                  [](QPlainTextEdit* m) { m->textCursor().removeSelectedText(); });
    });
}

void TMainForm::CreateMenus()
{
    File_Menu = menuBar()->addMenu(QStringLiteral("File"));
    File_Menu->setObjectName(QStringLiteral("File_Menu"));
    File_Menu->setToolTipsVisible(true);
    File_Menu->addAction(InputOpen_Action);
    File_Menu->addAction(InputSave_Action);
    File_Menu->addSeparator();
    File_Menu->addAction(OutputOpen_Action);
    File_Menu->addAction(GroupOpen_Action);
    File_Menu->addAction(GraphOpen_Action);
    File_Menu->addAction(FilePrint_Action);
    File_Menu->addSeparator();
    // Filled by RefreshRecentFiles, and refilled after each successful open or save.
    RecentFiles_Menu = File_Menu->addMenu(QStringLiteral("&Recent input files"));
    RecentFiles_Menu->setObjectName(QStringLiteral("RecentFiles_Menu"));
    File_Menu->addSeparator();
    File_Menu->addAction(ProgramExit_Action);

    Edit_Menu = menuBar()->addMenu(QStringLiteral("&Edit"));
    Edit_Menu->setObjectName(QStringLiteral("Edit_Menu"));
    Edit_Menu->addAction(EditCut_Action);
    Edit_Menu->addAction(EditCopy_Action);
    Edit_Menu->addAction(EditPaste_Action);
    Edit_Menu->addAction(EditDelete_Action);

    Help_Menu = menuBar()->addMenu(QStringLiteral("&Help"));
    Help_Menu->setObjectName(QStringLiteral("Help_Menu"));
    // show followed by raise brings an auxiliary window to the front even if it is already open.
    Help_Menu->addAction(QStringLiteral("Input symbols"), this, [this] { ShowSymbols(TSymbolList::Input); });
    Help_Menu->addAction(QStringLiteral("Output symbols"), this, [this] { ShowSymbols(TSymbolList::Output); });
    Help_Menu->addAction(QStringLiteral("Rotation key help"), this, [this] { ShowSymbols(TSymbolList::KrHelp); });
    Help_Menu->addSeparator();
    Help_Menu->addAction(QStringLiteral("Polygonal network help"), this, [this] { NodalHelp_ButtonClick(); });
    Help_Menu->addAction(QStringLiteral("Example of network"), this, [this] {
        ExampleForm->show();
        ExampleForm->raise();
    });
    Help_Menu->addAction(QStringLiteral("Mapping help"), this, [this] {
        MappingForm->show();
        MappingForm->raise();
    });
}

void TMainForm::CreateSheets()
{
    // The sheets are added in tab order. StartSteps hides the polygonal and seasonal sheets until
    // input is present.
    PageControl1 = new ui::TPageControl(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    setCentralWidget(PageControl1);
    Intro_Tabsheet = PageControl1->AddSheet(QStringLiteral("Intro_Tabsheet"), QStringLiteral(" Intro "));
    Figure_TabSheet = PageControl1->AddSheet(QStringLiteral("Figure_TabSheet"), QStringLiteral(" Figure "));
    GeneralInput_TabSheet =
        PageControl1->AddSheet(QStringLiteral("GeneralInput_TabSheet"), QStringLiteral("General input "));
    PolygonalInput_TabSheet =
        PageControl1->AddSheet(QStringLiteral("PolygonalInput_TabSheet"), QStringLiteral("Polygonal input"));
    SeasonalInput_TabSheet =
        PageControl1->AddSheet(QStringLiteral("SeasonalInput_TabSheet"), QStringLiteral("Seasonal input"));
    Output_TabSheet = PageControl1->AddSheet(QStringLiteral("Output_TabSheet"), QStringLiteral(" Output "));
    Graphics_TabSheet = PageControl1->AddSheet(QStringLiteral("Graphics_TabSheet"), QStringLiteral("Graphics "));

    auto* intro = new QHBoxLayout(Intro_Tabsheet);
    Intro_Memo = new ui::TMemo(Intro_Tabsheet);
    Intro_Memo->setObjectName(QStringLiteral("Intro_Memo"));
    Intro_Memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Intro_Memo->SetLines(IntroText());
    // The text and the picture share the width in a 3:2 ratio; the picture never gets narrower
    // than 220 px.
    intro->addWidget(Intro_Memo, 3);
    Intro_Image = new ui::TImageBox(Intro_Tabsheet);
    Intro_Image->setObjectName(QStringLiteral("Intro_Image"));
    Intro_Image->SetPicture(IntroPicture());
    Intro_Image->setMinimumWidth(220);
    intro->addWidget(Intro_Image, 2);

    auto* figure = new QVBoxLayout(Figure_TabSheet);
    Figure_Image = new ui::TImageBox(Figure_TabSheet);
    Figure_Image->setObjectName(QStringLiteral("Figure_Image"));
    Figure_Image->SetPicture(InputSymbolsFigure());
    figure->addWidget(Figure_Image);

    // Each handler runs when its sheet becomes active. It sets the status or the editing sub-state
    // and emits SheetShown so the components can react.
    PageControl1->OnShow(Intro_Tabsheet, [this] { Intro_TabsheetShow(); });
    PageControl1->OnShow(Figure_TabSheet, [this] { Figure_TabSheetShow(); });
    PageControl1->OnShow(GeneralInput_TabSheet, [this] {
        GeneralInput->GeneralInput_TabSheetShow();
        emit Signals.GeneralInputShown();
        emit Signals.SheetShown(GeneralInput_TabSheet);
    });
    PageControl1->OnShow(PolygonalInput_TabSheet, [this] { PolygonalInput_TabSheetShow(); });
    PageControl1->OnShow(SeasonalInput_TabSheet, [this] { SeasonalInput_TabSheetShow(); });
    PageControl1->OnShow(Output_TabSheet, [this] { emit Signals.SheetShown(Output_TabSheet); });
    PageControl1->OnShow(Graphics_TabSheet, [this] { emit Signals.SheetShown(Graphics_TabSheet); });
}

void TMainForm::PlaceWindow()
{
    // The starting size leaves room for the largest tab; the user's own size
    // and place are taken back from the last session.
    resize(760, 620);
    // On a screen wider than 860 px, the 760×620 window is moved to 100, 40 from the corner of the
    // available area. On an 800×600 area, it is placed at the left edge and cut to 795×600.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        if (area.width() > 860)
            move(area.left() + 100, area.top() + 40);
        else
            setGeometry(area.left() + 5, area.top(), std::min(width(), area.width() - 5),
                        std::min(height(), area.height()));
    }
    // The default QSettings uses the application's organisation and name. On a first run there is
    // nothing stored, and the placement above stays.
    const QByteArray geometry = QSettings().value(QLatin1String(GeometryKey)).toByteArray();
    if (!geometry.isEmpty())
        restoreGeometry(geometry);
}

void TMainForm::BindFrontEnd()
{
    // The data code talks to the user only through these std::function callbacks, passing
    // std::string. Each one is turned into a dialog, the status bar, the wait memo or the progress
    // bar.
    TFrontEnd& ui = DataMod.FrontEnd;
    ui.AskYesNo = [](const std::string& question) { return ui::Dialogs().AskYesNo(Q(question)); };
    ui.ShowMessage = [this](const std::string& text) {
        Message(Q(text));
        // This exact message also opens the warning window, where RuntimeComment collects the
        // comments.
        if (text == "One or more runtime comments will be shown.") {
            WarningForm->show();
            WarningForm->raise();
        }
    };
    ui.SetStatus = [this](const std::string& text) { SetStatus(Q(text)); };
    ui.WaitLine = [this](const std::string& line) { WaitLine(Q(line)); };
    ui.ClearWait = [this] { GeneralInput->GeneralWait_Memo->clear(); };
    // A negative position hides the bar, so Progress(40) shows 40 % and Progress(-1) hides it. The
    // immediate repaint shows the value while the calculation holds the event loop.
    ui.Progress = [this](int position) {
        Progress_Bar->setVisible(position >= 0);
        if (position >= 0)
            Progress_Bar->setValue(position);
        Progress_Bar->repaint();
    };
    ui.Pause = [] { ui::Pause(500); };
    ui.RuntimeComment = [this](const std::string& line) { WarningForm->AddLine(Q(line)); };
}

// Every callback captures this, so a context must not be used after the window is destroyed.
ui::TMainWindowContext TMainForm::Context()
{
    return ui::TMainWindowContext{
        .Window = this,
        .Signals = &Signals,
        .DataMod = DataMod,
        .State = State,
        .DialogSpec = [this](TDialogKind kind) { return DialogSpec(kind); },
        .PageControl1 = PageControl1,
        .GeneralInput_TabSheet = GeneralInput_TabSheet,
        .PolygonalInput_TabSheet = PolygonalInput_TabSheet,
        .SeasonalInput_TabSheet = SeasonalInput_TabSheet,
        .Output_TabSheet = Output_TabSheet,
        .Graphics_TabSheet = Graphics_TabSheet,
        .InputOpen_Action = InputOpen_Action,
        .OutputOpen_Action = OutputOpen_Action,
        .GroupOpen_Action = GroupOpen_Action,
        .GroupSave_Action = GroupSave_Action,
        .GraphOpen_Action = GraphOpen_Action,
        .GraphSave_Action = GraphSave_Action,
        .Progress_Bar = Progress_Bar,
        .MappingForm = MappingForm,
        .FarmForm = FarmForm,
        .ExampleForm = ExampleForm,
        .SelectExampleForm = SelectExampleForm,
        .SetStatus = [this](const QString& text) { SetStatus(text); },
        .StatusNoInput = [this] { StatusNoInput(); },
        .StatusInputPresent = [this] { StatusInputPresent(); },
        .ShowWait = [this](bool visible) { ShowWait(visible); },
        .ShowSymbols = [this](TSymbolList list) { ShowSymbols(list); },
        .NodalHelp_ButtonClick = [this] { NodalHelp_ButtonClick(); },
        .InputOpen_Execute = [this] { InputOpen_Execute(); },
        .InputSave_ButtonClick = [this] { InputSave_ButtonClick(); },
        .Restart_ButtonClick = [this] { Restart_ButtonClick(); },
        .ReturnToInput = [this] { ReturnToInput(); },
        .SetPolySubState = [this](TPolySubState subState) { SetPolySubState(subState); },
        .SetSeasonSubState = [this](TSeasonSubState subState) { SetSeasonSubState(subState); },
        .MarkModified = [this] { MarkModified(); },
        .SeriesInProgress = [this] { return SeriesInProgress(); },
        .ShowGeneral = [this] { GeneralInput->ShowGeneral(); },
    };
}

// Looks up the caption, filter and extension of a dialog in a fixed table; for example, GraphSave
// gives "Save picture" and *.bmp. A kind not in the table leaves these empty. The folder is always
// the last folder used in a dialog.
ui::TFileDialogSpec TMainForm::DialogSpec(TDialogKind kind) const
{
    struct TKind {
        TDialogKind Kind;
        const char* Caption;
        const char* Filter;
        const char* Extension;
    };
    static const TKind kinds[] = {
        {TDialogKind::InputOpen, "Open input", "Input files (*.inp)", "inp"},
        {TDialogKind::InputSave, "Save input", "Input files (*.inp)", "inp"},
        {TDialogKind::OutputOpen, "Open output", "Output files (*.out)", "out"},
        {TDialogKind::GraphOpen, "Open picture", "Image files (*.bmp)", "bmp"},
        {TDialogKind::GraphSave, "Save picture", "Image files (*.bmp)", "bmp"},
        {TDialogKind::GroupOpen, "Open group file", "Text files (*.prn)", "prn"},
        {TDialogKind::GroupSave, "Save group file", "Text files (*.prn)", "prn"},
        {TDialogKind::CsvExport, "Export CSV table", "CSV tables (*.csv)", "csv"},
        {TDialogKind::GeoJsonExport, "Export GeoJSON layer", "GeoJSON layers (*.geojson)", "geojson"},
    };
    ui::TFileDialogSpec spec;
    spec.Folder = DialogFolder;
    for (const TKind& k : kinds)
        if (k.Kind == kind) {
            spec.Caption = QString::fromLatin1(k.Caption);
            spec.Filter = QString::fromLatin1(k.Filter);
            spec.DefaultExt = QString::fromLatin1(k.Extension);
        }
    return spec;
}

// ---- Start, restart and the tabs ---------------------------------------------------------

void TMainForm::StartSteps()
{
    // If Intro is already active, its handler is called directly. Otherwise, activating Intro runs
    // the handler through OnShow.
    if (PageControl1->ActivePage() == Intro_Tabsheet)
        Intro_TabsheetShow();
    else
        PageControl1->SetActivePage(Intro_Tabsheet);
    PageControl1->SetSheetVisible(PolygonalInput_TabSheet, false);
    PageControl1->SetSheetVisible(SeasonalInput_TabSheet, false);
    DialogFolder = Q(DataMod.StartFolder);
    State.Reset();
    State.StartStepsDone = true;
    // A new data set: default general data, working files in the start folder.
    TDataMod fresh;
    fresh.StartFolder = DataMod.StartFolder;
    fresh.DataFolder = DataMod.StartFolder;
    fresh.DecimalSeparator = DataMod.DecimalSeparator;
    fresh.FrontEnd = DataMod.FrontEnd;
    DataMod = std::move(fresh);
    // Results of any earlier run are cleared with the data.
    Model = TModelState{};
    GeneralInput->Defaults();
    GeneralInput->NodalHelp_Button->show();
    Progress_Bar->hide();
    // Components reset their own controls on this signal.
    emit Signals.Restarted();
}

void TMainForm::Restart_ButtonClick()
{
    // Refused during a run, as are all input handlers.
    if (running_)
        return;
    // Working files are deleted from the data folder if it still exists, otherwise from the start
    // folder, before the data set is reset.
    const fs::path folder = FolderExists(DataMod.DataFolder) ? DataMod.DataFolder : DataMod.StartFolder;
    TDataMod::DeleteGroupFilesIn(folder);
    StartSteps();
    StatusNoInput();
    // After a restart, the user continues on General input with the no-input prompt.
    PageControl1->SetActivePage(GeneralInput_TabSheet);
}

void TMainForm::StatusNoInput()
{
    SetStatus(QString::fromLatin1(NoInputStatus));
}

void TMainForm::StatusInputPresent()
{
    SetStatus(QString::fromLatin1(InputPresentStatus));
}

void TMainForm::Intro_TabsheetShow()
{
    SetStatus(QStringLiteral("Use the Input tabsheet to continue"));
    emit Signals.SheetShown(Intro_Tabsheet);
}

void TMainForm::Figure_TabSheetShow()
{
    SetStatus(QStringLiteral("The figure gives explanations of symbols used in the input tabsheet"));
    emit Signals.SheetShown(Figure_TabSheet);
}

void TMainForm::PolygonalInput_TabSheetShow()
{
    // Input loaded without polygons added or removed goes straight to group selection. Any other
    // sub-state except group selection, including group editing, falls back to network setup.
    if (State.InputPresent && DataMod.NrAdded == 0 && DataMod.NrRemoved == 0)
        State.PolySubState = TPolySubState::ToGroupSelection;
    if (State.PolySubState != TPolySubState::ToGroupSelection)
        State.PolySubState = TPolySubState::ToSetUpNetwork;
    SetPolySubState(State.PolySubState);
    emit Signals.SheetShown(PolygonalInput_TabSheet);
}

void TMainForm::SeasonalInput_TabSheetShow()
{
    SetSeasonSubState(TSeasonSubState::ToGroupSelection);
    emit Signals.SheetShown(SeasonalInput_TabSheet);
}

void TMainForm::ShowInputTabs(bool visible)
{
    PageControl1->SetSheetVisible(PolygonalInput_TabSheet, visible);
    PageControl1->SetSheetVisible(SeasonalInput_TabSheet, visible);
}

// While a polygonal group is being edited, every other sheet is hidden, so editing can be left
// only by saving or cancelling the group. Seasonal input is visible only during group selection.
// Opening input is also blocked while a series is in progress.
void TMainForm::SetPolySubState(TPolySubState subState)
{
    State.PolySubState = subState;
    const bool editing = subState == TPolySubState::ToGroupEditing;
    for (QWidget* sheet : {Intro_Tabsheet, Figure_TabSheet, GeneralInput_TabSheet, Output_TabSheet, Graphics_TabSheet})
        PageControl1->SetSheetVisible(sheet, !editing);
    PageControl1->SetSheetVisible(SeasonalInput_TabSheet, subState == TPolySubState::ToGroupSelection);
    InputOpen_Action->setEnabled(!editing && !SeriesInProgress());
    // A group in the grid is saved or cancelled first.
    InputSave_Action->setEnabled(!editing);
    switch (subState) {
    case TPolySubState::ToSetUpNetwork:
        SetStatus(QStringLiteral(
            "Select whether to enter nodal network data independently or to use the guidance menu"));
        break;
    case TPolySubState::ToGroupSelection:
        SetStatus(QStringLiteral("Select the data group to be edited. To save all data or perform calculations use "
                                 "\"Save/calculate\" on the General Input tabsheet"));
        break;
    case TPolySubState::ToGroupEditing:
        SetStatus(QStringLiteral("Use \"Save group\" to save the group data."));
        break;
    }
    emit Signals.PolySubStateChanged(subState);
}

// The same rule for seasonal groups: during editing, only the seasonal sheet stays, and opening
// and saving input are disabled.
void TMainForm::SetSeasonSubState(TSeasonSubState subState)
{
    State.SeasonSubState = subState;
    const bool editing = subState == TSeasonSubState::ToGroupEditing;
    for (QWidget* sheet : {Intro_Tabsheet, Figure_TabSheet, GeneralInput_TabSheet, PolygonalInput_TabSheet,
                           Output_TabSheet, Graphics_TabSheet})
        PageControl1->SetSheetVisible(sheet, !editing);
    InputOpen_Action->setEnabled(!editing && !SeriesInProgress());
    InputSave_Action->setEnabled(!editing);
    SetStatus(editing ? QStringLiteral("Use \"Save group\" to save the group data.")
                      : QStringLiteral("Select the data group to be edited. To save all data or perform calculations "
                                       "use \"Save/calculate\" on the General Input tabsheet"));
    emit Signals.SeasonSubStateChanged(subState);
}

void TMainForm::ShowWait(bool visible)
{
    ui::TMemo* memo = GeneralInput->GeneralWait_Memo;
    // The "Working" header is written only when the memo appears, so lines already added by
    // WaitLine to a visible memo are kept.
    if (visible && !memo->isVisible())
        memo->SetLines(QStringList{QString(), QStringLiteral(" Working ..."), QStringLiteral(" Please wait ")});
    memo->setVisible(visible);
    if (visible)
        memo->repaint();
}

void TMainForm::WaitLine(const QString& line)
{
    ShowWait(true);
    // Makes the memo visible if needed, appends the line, and repaints at once so the line is seen
    // during long work.
    GeneralInput->GeneralWait_Memo->AddLine(line);
    GeneralInput->GeneralWait_Memo->repaint();
}

// ---- Open input ------------------------------------------------------------------------

// Opening another input file drops what is loaded now: the user agrees first
// (not between the years of a series, whose data lives in its year files).
bool TMainForm::MayLeavePresentData()
{
    // Nothing loaded or changed: opening goes ahead without a question. A series in progress also
    // goes ahead. Otherwise the user must answer yes.
    return !(State.InputPresent || State.Modified) || SeriesInProgress()
           || ui::Dialogs().AskYesNo(
               QStringLiteral("By opening an input file the present data will not be saved. Is that OK?"));
}

void TMainForm::InputOpen_Execute()
{
    if (running_)
        return;
    if (!MayLeavePresentData())
        return;
    const QString chosen = ui::Dialogs().OpenFileName(DialogSpec(TDialogKind::InputOpen));
    // An empty name means the dialog was cancelled.
    if (chosen.isEmpty()) {
        Message(QStringLiteral("No input file was selected"));
        return;
    }
    OpenInputFile(chosen);
}

bool TMainForm::OpenInputFile(const QString& fileName)
{
    std::error_code error;
    // A name that cannot be made absolute, or that is missing or is a folder, leaves the present
    // data set unchanged.
    const fs::path file = fs::absolute(fileName.toStdString(), error);
    if (error || !fs::is_regular_file(file, error)) {
        Message(QStringLiteral("File does not exist, please select another one,"));
        return false;
    }
    // The file is read into its own folder first; only when that succeeded
    // is the data set that is left given up, so a broken file loses nothing.
    const fs::path oldFolder = DataMod.DataFolder;
    const std::string oldInput = DataMod.InputFileName;
    const int oldYear = DataMod.CurrentYear;
    const fs::path newFolder = file.parent_path();
    // ReadInputFile takes the file, folder and year from DataMod, so they are set before the call
    // and put back if reading fails.
    DataMod.InputFileName = file.string();
    DataMod.DataFolder = newFolder;
    DataMod.CurrentYear = 0;
    if (!ReadInputFile(DataMod, State.NetworkSetupStarted)) {
        DataMod.InputFileName = oldInput;
        DataMod.DataFolder = oldFolder;
        DataMod.CurrentYear = oldYear;
        return false;
    }
    // Working files of the folder that was left are deleted only when it differs from the new one;
    // deleting in the same folder would remove the files just read. The start folder is treated
    // the same way.
    if (!SameFolder(oldFolder, newFolder))
        TDataMod::DeleteGroupFilesIn(oldFolder);
    if (!SameFolder(DataMod.StartFolder, newFolder))
        TDataMod::DeleteGroupFilesIn(DataMod.StartFolder);
    DataMod.SaveFileName.clear();
    DialogFolder = Q(newFolder);

    // With nothing added or removed, PolygonalInput_TabSheetShow opens on group selection for this
    // data set.
    DataMod.NrAdded = 0;
    DataMod.NrRemoved = 0;
    DataMod.SeasonChange = 0;
    State.NetworkSetupStarted = false;
    GeneralInput->ShowDurations();
    WaitLine(QStringLiteral(" Retrieving data"));
    ui::Pause(500);
    DataMod.ReadOverallFile(true);
    // The numbers of seasons and polygons as read from the file are kept as they were when loaded.
    DataMod.PrevNrOfSeasons = DataMod.NrOfSeasons;
    GeneralInput->ShowGeneral();
    DataMod.FileNrOfIntPoly = DataMod.NrOfIntPoly;
    DataMod.FileNrOfExtPoly = DataMod.NrOfExtPoly;
    GeneralInput->ShowFileName(Q(file));

    State.RunDone = false;
    State.InputPresent = true;
    State.Modified = false;
    // The data set now comes from a file, not from the start steps.
    State.StartStepsDone = false;
    GeneralInput->SetSaveCaption(input::SaveAllCaption);
    StatusInputPresent();
    ShowInputTabs(true);
    WarningForm->hide();
    ShowWait(false);
    GeneralInput->AnnualGen_Memo->hide();
    GeneralInput->NodalHelp_Button->hide();
    GeneralInput->EnableControls(false);
    // Set to 0 again after the reads, so the data set starts at the first year.
    DataMod.CurrentYear = 0;
    // A successful open moves the file to the top of the recent list.
    AddRecentFile(Q(file));
    emit Signals.InputOpened();
    return true;
}

// ---- Saving ------------------------------------------------------------------------------

void TMainForm::InputSave_ButtonClick()
{
    if (running_)
        return;
    // The save button's caption decides what is saved. With the general caption, only the general
    // input is saved, on its own tab. Otherwise, the whole data set is saved and the user is asked
    // whether to calculate.
    if (GeneralInput->SaveCaptionIsGeneral()) {
        PageControl1->SetActivePage(GeneralInput_TabSheet);
        GeneralInput->SaveGeneralInput();
        return;
    }
    GeneralInput->SetSaveCaption(input::SaveAllCaption);
    SaveAllCalculate(true);
}

bool TMainForm::ChooseSaveFile(const fs::path& startFolder)
{
    // The loop repeats only after a name with too many dots. Every other outcome returns.
    // Cancelling, refusing to overwrite or failing CheckGeneral returns false, possibly after
    // SaveFileName was already set; the caller then restores it.
    const bool firstSave = !LaterYearOfSeries();
    for (;;) {
        if (firstSave) {
            Message(QStringLiteral("Please determine file and folder name for saving the data"));
            ui::TFileDialogSpec spec = DialogSpec(TDialogKind::InputSave);
            // Until a dialog has chosen a folder, the dialog starts in the caller's folder.
            if (spec.Folder.isEmpty())
                spec.Folder = Q(startFolder);
            const QString chosen = ui::Dialogs().SaveFileName(spec);
            if (chosen.isEmpty()) {
                Message(QStringLiteral("The input data were not saved"));
                return false;
            }
            std::error_code error;
            // The chosen name is made absolute and goes through InputSaveName before the dot and
            // overwrite checks.
            const fs::path name = InputSaveName(fs::absolute(chosen.toStdString(), error));
            if (TooManyDots(name)) {
                Message(QStringLiteral(
                    "The number of dots (.) in the file name should not be greater than 1. Please adjust."));
                continue;
            }
            if (fs::exists(name, error)
                && !ui::Dialogs().AskYesNo(QStringLiteral("The file already exists, overwrite?"))) {
                Message(QStringLiteral("The input data were not saved"));
                return false;
            }
            DataMod.SaveFileName = name.string();
        } else {
            // A later year of a series: the series' own file with the year number.
            DataMod.SaveFileName = AnnualSaveFileName(DataMod, DataMod.CurrentYear).string();
        }
        if (!GeneralInput->CheckGeneral())
            return false;
        return true;
    }
}

bool TMainForm::SaveAllCalculate(bool askToCalculate)
{
    if (running_)
        return false;
    // The general data must be taken from the boxes and written before a file name is asked for;
    // either failure ends the save with nothing moved.
    if (!GeneralInput->TakeGeneralFromBoxes() || !DataMod.WriteGeneralFile())
        return false;
    const fs::path oldFolder = DataMod.DataFolder;
    const std::string oldSaveName = DataMod.SaveFileName;
    const std::string oldRunInput = DataMod.RunInputFile;
    if (!ChooseSaveFile(oldFolder)) {
        DataMod.SaveFileName = oldSaveName;
        return false;
    }
    // Taken now, so the question and the run below treat this save as a first save or as a later
    // year of a series.
    const bool firstSave = !LaterYearOfSeries();
    WarningForm->hide();
    const fs::path newFolder = fs::path(DataMod.SaveFileName).parent_path();

    ui::Pause(500);
    WaitLine(QStringLiteral(" Saving the data"));
    // When the new file is in another folder, the working files move with it, and DataFolder
    // follows only after a complete move.
    const bool moved = !SameFolder(oldFolder, newFolder);
    if (moved) {
        if (!TDataMod::MoveGroupFiles(oldFolder, newFolder)) {
            // Whatever was moved goes back, so the data set stays where it was.
            TDataMod::MoveGroupFiles(newFolder, oldFolder);
            DataMod.SaveFileName = oldSaveName;
            ShowWait(false);
            Message(QStringLiteral("The working files could not be moved into ") + Q(newFolder)
                    + QStringLiteral(". The input data were not saved"));
            return false;
        }
        DataMod.DataFolder = newFolder;
    }
    std::error_code error;
    // Undoes the folder move and the file-name changes for each failure after this point.
    const auto undo = [&] {
        if (moved) {
            TDataMod::MoveGroupFiles(newFolder, oldFolder);
            DataMod.DataFolder = oldFolder;
        }
        DataMod.SaveFileName = oldSaveName;
        DataMod.RunInputFile = oldRunInput;
        ShowWait(false);
    };
    // The Name0 group file must exist in the (possibly new) data folder before the input file is
    // written.
    if (!fs::exists(DataMod.GroupFile("Name0"), error)) {
        undo();
        Message(QStringLiteral("Input file could not be saved due to missing temporary files"));
        return false;
    }
    if (!WriteInputFile(DataMod) || !WriteInputRecord(DataMod)) {
        undo();
        return false;
    }
    DialogFolder = Q(newFolder);
    // Only a first save becomes the file that runs. Later years of a series keep the series' run
    // file.
    if (firstSave)
        DataMod.RunInputFile = DataMod.SaveFileName;
    GeneralInput->ShowFileName(Q(DataMod.SaveFileName));
    // A file with the saved file's stem and the .frs extension is removed; a missing one is no
    // error.
    fs::path responses = DataMod.SaveFileName;
    responses.replace_extension(".frs");
    fs::remove(responses, error);
    State.GuidedBuilt = false;
    State.NetworkBuilt = false;
    State.Modified = false;
    AddRecentFile(Q(DataMod.SaveFileName));
    emit Signals.InputSaved();

    if (!askToCalculate) {
        ShowWait(false);
        return true;
    }
    // A file saved as field.inp gives n = "field", so the question names field.inp and
    // fieldInput.txt.
    const std::string n = fs::path(DataMod.SaveFileName).stem().string();
    const QString question = Q("The data were saved as  " + n + ".inp and  " + n + "Input.txt  The latter gives a record"
                               + " of input data.  A cross check will be done" + " during calculations.  Do you wish to do the"
                               + " calculations?");
    if (ui::Dialogs().AskYesNo(question)) {
        // For a later year, the name just saved is kept as AnnualBaseName, and the run starts
        // again from the series' input file.
        if (LaterYearOfSeries()) {
            DataMod.AnnualBaseName = DataMod.SaveFileName;
            DataMod.SaveFileName = DataMod.RunInputFile;
        }
        RunInWindow();
    } else {
        ShowWait(false);
    }
    return true;
}

// ---- The run ---------------------------------------------------------------------------------

void TMainForm::RunInWindow()
{
    // Each pass of the loop runs the calculation once and merges its balance into one summary. The
    // loop stops when a pass does not complete, when the series ends, or when the user wants to
    // change the input. A three-year series without changes takes three passes and shows one
    // summary.
    running_ = true;
    State.RunDone = true;
    // The run holds the window: its pauses repaint but take no input, and
    // its questions are modal boxes; the handlers refuse to start while
    // `running_` is set. The controls stay as they are, so the wait box
    // can be read.
    ShowWait(true);
    emit Signals.RunStarting();
    TRunOptions options;
    options.Balance = GeneralInput->Balance_CheckBox->isChecked();
    TRunOutcome outcome;
    TBalanceSummary balance;
    bool inputChanges = false;
    for (;;) {
        outcome = RunCalculation(DataMod, Model, options);
        balance.Merge(outcome.Balance);
        inputChanges = outcome.InputChangesWanted;
        if (outcome.Result != TRunResult::Completed || !outcome.SeriesGoesOn || inputChanges)
            break;
        ShowWait(true);
    }
    // The balance summary is shown only when the option was checked and the last pass completed.
    if (options.Balance && outcome.Result == TRunResult::Completed) {
        QString text = "The water and salt balance is written to " + Q(outcome.BalanceFileName) + ".";
        for (const std::string& line : BalanceSummaryLines(balance))
            text += "\n" + Q(line);
        Message(text);
    }
    Progress_Bar->hide();
    // Cleared before the next year's input is read, so the input handlers work again.
    running_ = false;
    if (outcome.Result == TRunResult::Completed && outcome.SeriesGoesOn && inputChanges) {
        // Between the years of a series: the input of the next year is read
        // and the user changes it on the input tabs.
        ReadFileForNextYear();
        return;
    }
    ShowWait(false);
    PageControl1->SetActivePage(Output_TabSheet);
    emit Signals.RunEnded(outcome);
}

void TMainForm::ReadFileForNextYear()
{
    ShowWait(false);
    // Even if the next year's file cannot be read, the input counts as present and General input
    // is shown.
    if (ReadInputFile(DataMod, false)) {
        DataMod.ReadOverallFile(true);
        DataMod.PrevNrOfSeasons = DataMod.NrOfSeasons;
        GeneralInput->ShowGeneral();
    }
    State.InputPresent = true;
    PageControl1->SetActivePage(GeneralInput_TabSheet);
    GeneralInput->GeneralInput_TabSheetShow();
}

// ---- Back to the input ----------------------------------------------------------------------

void TMainForm::ReturnToInput()
{
    if (running_)
        return;
    // Polygonal input reopens on group selection. Model results are cleared only if a run took
    // place. Restart_ButtonClick then deletes the working files and loads the standard data set.
    State.PolySubState = TPolySubState::ToGroupSelection;
    PageControl1->SetSheetVisible(GeneralInput_TabSheet, true);
    State.OutputShown = false;
    State.InputPresent = false;
    DataMod.CurrentYear = 0;
    if (State.RunDone)
        Model = TModelState{};
    emit Signals.ReturnedToInput();
    Message(QStringLiteral("Initial standard input will be shown. You may edit this or open an existing input file."));
    Restart_ButtonClick();
}

// ---- Auxiliary windows ------------------------------------------------------------------------

void TMainForm::ShowSymbols(TSymbolList list)
{
    // Input and Output map to their own lists; any other value shows the rotation key help.
    SymbolsForm->Request(list == TSymbolList::Input    ? output::TSymbolsForm::InputChoice
                         : list == TSymbolList::Output ? output::TSymbolsForm::OutputChoice
                                                       : output::TSymbolsForm::KrHelpChoice);
}

void TMainForm::NodalHelp_ButtonClick()
{
    NodalHelpForm->show();
    NodalHelpForm->raise();
}

void TMainForm::ShowNetworkMap()
{
    // A fresh context is built for each call, so it always holds the current pointers.
    ShowNetworkMapWindow(Context());
}

// ---- Recent files -------------------------------------------------------------------------------

QStringList TMainForm::RecentFiles() const
{
    // Gives an empty list when nothing is stored.
    return QSettings().value(QLatin1String(RecentFilesKey)).toStringList();
}

void TMainForm::AddRecentFile(const QString& fileName)
{
    // A name already in the list moves to the front: [b, a, c] plus a gives [a, b, c]. A seventh
    // distinct name drops the oldest.
    QStringList files = RecentFiles();
    files.removeAll(fileName);
    files.prepend(fileName);
    while (files.size() > MaxRecentFiles)
        files.removeLast();
    QSettings().setValue(QLatin1String(RecentFilesKey), files);
    RefreshRecentFiles();
}

void TMainForm::RefreshRecentFiles()
{
    RecentFiles_Menu->clear();
    const QStringList files = RecentFiles();
    for (const QString& file : files) {
        // Each entry keeps its full path and uses the same guards as "Open input", without a
        // dialog. A file that has gone is reported by OpenInputFile.
        QAction* open = RecentFiles_Menu->addAction(QFileInfo(file).fileName(), this, [this, file] {
            if (running_)
                return;
            if (!MayLeavePresentData())
                return;
            OpenInputFile(file);
        });
        open->setToolTip(file);
        open->setStatusTip(file);
    }
    // An empty list leaves the submenu disabled.
    RecentFiles_Menu->setEnabled(!files.isEmpty());
}

// ---- Closing ---------------------------------------------------------------------------------------

void TMainForm::DeleteWorkingFiles()
{
    // The start folder is always cleaned. The data folder is cleaned as well when it is a
    // different folder.
    TDataMod::DeleteGroupFilesIn(DataMod.StartFolder);
    if (!SameFolder(DataMod.StartFolder, DataMod.DataFolder))
        TDataMod::DeleteGroupFilesIn(DataMod.DataFolder);
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    // The close is refused during a run and after FormClose has begun, so the working files are
    // deleted only once.
    if (closing_ || running_) {
        event->ignore();
        return;
    }
    // Only a data set with a network can be saved as an input file.
    if (State.Modified && State.InputPresent) {
        // Cancel keeps the window open. Yes saves without asking to calculate, and a failed save
        // keeps the window open. No closes without saving.
        switch (ui::Dialogs().AskYesNoCancel(
            QStringLiteral("The data set has changes that are not saved in an input file. Save them before "
                           "closing?"))) {
        case ui::TAnswer::Cancel:
            event->ignore();
            return;
        case ui::TAnswer::Yes:
            if (!SaveAllCalculate(false)) {
                event->ignore();
                return;
            }
            break;
        case ui::TAnswer::No:
            break;
        }
    }
    FormClose();
    event->ignore();   // the exit window ends the program
}

void TMainForm::FormClose()
{
    // Set first, so any later close request is ignored.
    closing_ = true;
    // Stored for PlaceWindow in the next session.
    QSettings().setValue(QLatin1String(GeometryKey), saveGeometry());
    DeleteWorkingFiles();
    // The working tables in memory are emptied along with the files.
    DataMod.PolyWork = {};
    DataMod.SeasonWork = {};
    DataMod.ExtWork = {};
    // Every auxiliary window is hidden, so only the exit window stays on screen.
    for (QWidget* window : std::initializer_list<QWidget*>{SymbolsForm, FarmForm, WarningForm, MappingForm,
                                                           NodalHelpForm, ExampleForm, SelectExampleForm})
        window->hide();
    hide();
    CloseForm->show();
    CloseForm->raise();
}

void TMainForm::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    // Shown again while the exit window is up: the program ends.
    if (CloseForm->isVisible())
        emit CloseForm->Finished();
}

} // namespace varnelux::app
