/*
 * Builds the host's main window: a month grid and a year planner for one crew, shown side by side
 * in a splitter or as two tabs, plus actions, menus and a toolbar that open the dialogs of a
 * loaded library. The constructor fixes the build order. Widgets come first, then the editing
 * helper, then the actions, and then the menus and toolbar that reuse those actions. After that it
 * applies settings, loads the schedule and jumps to today. The crew, layout and mark style persist
 * as integers in one section of the data settings file. Every handler body runs through Safely, so
 * failures end up as status-bar messages and never reach Qt.
 */
#include "main_window.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

#include "all_crews_view.h"
#include "calendar/calendar_texts.h"
#include "calendar/tdatetime.h"
#include "day_editing.h"
#include "host_files.h"
#include "host_message.h"
#include "hours_window.h"
#include "panel_autostart.h"
#include "platform/host_identity.h"
#include "publish_hookup.h"
#include "shift_legend.h"
#include "shiftplan/mark_style.h"
#include "shiftplan/personal_schedule.h"
#include "shown_month_mark.h"
#include "storage/data_folder.h"
#include "storage/data_lock.h"
#include "storage/font_record_qt.h"
#include "storage/ini_file.h"
#include "storage/settings.h"
#include "storage/utf8_qt.h"
#include "transfer/restore.h"
#include "views/month_grid.h"
#include "views/shift_color_settings.h"
#include "views/user_schedule.h"
#include "views/year_view.h"
#include "window_geometry.h"

namespace rv {

namespace {

// Every setting this window reads or writes goes to this data file kind.
constexpr DataFileKind kData = DataFileKind::Data;
// The host's own choices in Data.rvd; "Mark" is also the library's starting style.
constexpr char kStartSection[] = "Oppstart";
constexpr char kCrewKey[] = "Skift";
constexpr char kStyleKey[] = "Mark";
constexpr char kLayoutKey[] = "Visning";

// One row per library dialog. The menu text comes from MenuText, toolText is the short label under
// the toolbar icon, tip is the tooltip when the dialog is available, and icon is the base name of
// the resource file.
struct DialogInfo {
    HostDialog dialog;
    const char* toolText;
    const char* tip;
    const char* icon;
};

// The order here sets the toolbar order. BuildActions stores each action by the enum value of its
// dialog, not by its position in this table.
constexpr DialogInfo kDialogs[kHostDialogCount] = {
    {HostDialog::Print, "Skriv ut", "Skriv ut skiftkalendere", "print"},
    {HostDialog::Wallpaper, "Skrivebordsbakgrunn",
     "Lag en skiftkalender som bakgrunn på skrivebordet", "wallpaper"},
    {HostDialog::ExportImport, "Eksport / import",
     "Ta vare på dataene dine i et arkiv, eller hent dem inn igjen", "transfer"},
    {HostDialog::Notes, "Vedlikehold av merknader", "Slett gamle merknader", "notes"},
    {HostDialog::About, "Om", "Om Rondavik", "about"},
};

// The text with an Alt letter that none of the menu's earlier entries (the letters in taken)
// has: the first free letter that starts a word, else the first free letter.
QString WithFreeLetter(const QString& text, QString& taken)
{
    // A letter counts as free only if its lower-case form is not in taken, so the letters compare
    // without regard to case. A digit or punctuation mark is never picked.
    auto free = [&taken](QChar c) { return c.isLetter() && !taken.contains(c.toLower()); };
    // at stays at -1 until a letter is found. Both loops test it, so they stop at the first hit.
    qsizetype at = -1;
    // The first pass looks only at letters that start a word. For example, with taken "s", the
    // text "Stor trekant" skips the taken 'S' and picks the 't' at index 5, giving "Stor
    // &trekant", and taken becomes "st".
    for (qsizetype i = 0; i < text.size() && at < 0; ++i)
        if ((i == 0 || text[i - 1].isSpace()) && free(text[i]))
            at = i;
    // The second pass runs only when no word start is free, and takes any free letter.
    for (qsizetype i = 0; i < text.size() && at < 0; ++i)
        if (free(text[i]))
            at = i;
    // When every letter is taken, the text gets no mnemonic and taken stays unchanged.
    if (at < 0)
        return text;
    taken += text[at].toLower();
    // Qt underlines the character after '&' and makes it the Alt shortcut for the menu entry.
    return text.left(at) + QLatin1Char('&') + text.mid(at);
}

QIcon HostIcon(const char* name)
{
    return QIcon(QStringLiteral(":/host/icons/%1.svg").arg(QLatin1String(name)));
}

// Runs a handler body; Qt must never see an exception leave one.
template <typename F>
void Safely(TfrmHoved* window, const QString& what, F&& body) noexcept
{
    // The function is noexcept, so an exception escaping body would terminate the program. Both
    // catches turn it into a status message with no timeout, which stays until another message
    // replaces it.
    try {
        std::forward<F>(body)();
    } catch (const std::exception& failure) {
        // what() returns narrow bytes, so they are read in the local 8-bit encoding.
        window->statusBar()->showMessage(what + QStringLiteral(": ") +
                                         QString::fromLocal8Bit(failure.what()));
    } catch (...) {
        // An exception that is not a std::exception carries no text, so only the label is shown.
        window->statusBar()->showMessage(what);
    }
}

}  // namespace

TfrmHoved::TfrmHoved(std::uint32_t startTick, const std::string& libraryPath, QWidget* parent)
    : QMainWindow(parent), startTick_(startTick)
{
    setObjectName(QStringLiteral("frmHoved"));
    setWindowTitle(QString::fromUtf8(kHostWindowTitle));
    setWindowIcon(QIcon(QStringLiteral(":/host/rondavik.svg")));
    // With no path, library_ stays unloaded, and UpdateDialogActions later disables every dialog
    // action with a not-found tip.
    if (!libraryPath.empty())
        library_.Load(libraryPath);

    // A stored crew outside 0 to kCrewCount - 1 is clamped: a negative value becomes 0, and a
    // value that is too high becomes the last crew.
    crew_ = static_cast<TrvSkift>(
        std::clamp(ReadIntSetting(kStartSection, kCrewKey, A_Skift, kData), 0, kCrewCount - 1));
    // Only the stored value 1 selects tabs. Every other value, including a missing key that reads
    // as 0, gives side by side.
    tabbed_ = ReadIntSetting(kStartSection, kLayoutKey, 0, kData) == 1;

    // The order matters. BuildMenus takes the undo, redo and edit actions from editing_, and
    // BuildToolBar reuses the actions made by BuildActions.
    BuildCentre();
    editing_ = new DayEditing(*this);
    BuildActions();
    BuildMenus();
    BuildToolBar();
    todayLabel_ = new QLabel(this);
    modeLabel_ = new QLabel(this);
    // The today text takes the stretchable left part of the status bar. The mode label sits at the
    // right, where temporary messages do not cover it.
    statusBar()->addWidget(todayLabel_, 1);
    statusBar()->addPermanentWidget(modeLabel_);
    if (IsPortable())
        modeLabel_->setText(QStringLiteral("Bærbar – data i programmappen"));

    // ApplySettings ticks one of the style actions, so it needs styles_ from BuildActions. If it
    // fails, the views keep the look set in BuildCentre.
    Safely(this, QStringLiteral("Innstillingene kunne ikke leses"), [this] { ApplySettings(); });
    ReloadSchedule();
    // The crew goes straight to the views instead of through SetCrew, so startup does not write
    // the value it has just read back to the settings file.
    grid_->SetSkift(crew_);
    year_->SetSkift(crew_);
    // GoToToday shows today's month and also calls UpdateTexts.
    Safely(this, QStringLiteral("Merknadene kunne ikke leses"), [this] { GoToToday(); });
    // The panes were created without a parent. ArrangeViews puts them into the splitter or the
    // tabs.
    ArrangeViews();
    UpdateDialogActions();
    // This call runs again because the tabs may only exist now that ArrangeViews has run. The year
    // tab's title is set only when there are two tabs.
    UpdateTexts();
    // Placing the window comes last so that minimumSizeHint covers every widget that has been
    // built.
    PlaceWindow();

    // winId() makes Qt create the native window, whose handle the message filter needs.
    messages_ = new THostMessageFilter(static_cast<std::uintptr_t>(winId()), this);
    connect(messages_, &THostMessageFilter::NotesChanged, this, [this] {
        Safely(this, QStringLiteral("Merknadene kunne ikke leses"), [this] {
            ReloadNotes();
            statusBar()->showMessage(QStringLiteral("Merknadene er lest inn på nytt."), 4000);
        });
    });
    // This runs once the window is complete. Going by the header, it is what connects the publish_
    // action from the file menu.
    AttachCalendarPublisher(*this);
}

// The widgets, actions and child windows have Qt parents, which delete them. The unique members
// destroy themselves.
TfrmHoved::~TfrmHoved() = default;

void TfrmHoved::BuildCentre()
{
    grid_ = new TmurRondavik;
    grid_->setObjectName(QStringLiteral("murRondavik1"));
    grid_->SetWeeknumbers(true);
    grid_->SetShowFlags(true);
    grid_->SetShowMoon(true);
    grid_->SetShowMerknader(true);
    grid_->SetShowToday(true);
    grid_->SetMarkere12Timers(true);
    // The mouse wheel over the grid steps the month instead of scrolling.
    grid_->SetMouseWheelAction(waChangeMonth);
    // The smallest sizes at which the day numbers, marks and glyphs stay readable; side by side
    // they still fit a 1920 x 1080 screen at 200 %.
    grid_->setMinimumSize(320, 240);

    year_ = new TmurRondavikYear;
    year_->setObjectName(QStringLiteral("murRondavikYear1"));
    year_->SetShowFlags(true);
    year_->SetShowToday(true);
    year_->SetMarkCurrentMonth(true);
    year_->setMinimumSize(520, 240);

    monthTitle_ = new QLabel;
    monthTitle_->setObjectName(QStringLiteral("lblMonth"));
    QFont titleFont = monthTitle_->font();
    // The title font is 1.6 times the base size, so a 9 pt base becomes 14.4 pt bold. The year
    // title shares the same font.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
    titleFont.setBold(true);
    monthTitle_->setFont(titleFont);
    yearTitle_ = new QLabel;
    yearTitle_->setObjectName(QStringLiteral("lblYear"));
    yearTitle_->setFont(titleFont);
    legend_ = new TShiftLegend;

    // Each pane stacks its title above its view. The stretch factor of 1 gives the spare height to
    // the view.
    monthPane_ = new QWidget;
    auto* monthLayout = new QVBoxLayout(monthPane_);
    monthLayout->setContentsMargins(8, 6, 8, 6);
    monthLayout->addWidget(monthTitle_);
    monthLayout->addWidget(grid_, 1);
    monthLayout->addWidget(legend_);
    yearPane_ = new QWidget;
    auto* yearLayout = new QVBoxLayout(yearPane_);
    yearLayout->setContentsMargins(8, 6, 8, 6);
    yearLayout->addWidget(yearTitle_);
    yearLayout->addWidget(year_, 1);

    // The splitter and the tabs share one layout. ArrangeViews keeps exactly one of them visible
    // and moves the two panes into it.
    splitter_ = new QSplitter(Qt::Horizontal);
    // Without this, dragging the handle could squeeze a pane to zero width, past the minimum sizes
    // set above.
    splitter_->setChildrenCollapsible(false);
    tabs_ = new QTabWidget;
    tabs_->setDocumentMode(true);
    auto* centre = new QWidget;
    auto* layout = new QVBoxLayout(centre);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter_);
    layout->addWidget(tabs_);
    setCentralWidget(centre);

    // The grid can change month on its own, for example through the wheel. The planner then
    // follows to that year, and the titles and legend are refreshed.
    connect(grid_, &TmurRondavik::OnChange, this, [this] {
        Safely(this, QStringLiteral("Året kunne ikke vises"), [this] {
            year_->SetYear(grid_->Year());
            UpdateTexts();
        });
    });
    connect(grid_, &TmurRondavik::OnChangeSkift, this, [this](TrvSkift crew) {
        // SetCrew pushes the crew back into the grid. This check keeps a change that came from
        // SetCrew from running SetCrew, and its settings write, a second time.
        if (crew != crew_)
            SetCrew(crew);
    });
    connect(grid_, &TmurRondavik::OnFailure, this,
            [this](const QString& message) { statusBar()->showMessage(message); });
    connect(year_, &TmurRondavikYear::OnFailure, this,
            [this](const QString& message) { statusBar()->showMessage(message); });
    // The mark helper tracks clicks on the planner's months and reports them as year and month.
    monthMark_ = new ShownMonthMark(*year_);
    connect(monthMark_, &ShownMonthMark::MonthClicked, this, [this](int year, int month) {
        Safely(this, QStringLiteral("Måneden kunne ikke vises"), [this, year, month] {
            // A click on the month already shown is ignored, so the grid keeps its current date.
            if (year != grid_->Year() || month != grid_->Month())
                grid_->SetShownDate(EncodeDate(year, month, 1));
        });
    });
    // A double-clicked day opens its month in the grid and, in tab mode, switches to the month
    // tab.
    connect(year_, &TmurRondavikYear::OnDblClick, this, [this](TDateTime date) {
        Safely(this, QStringLiteral("Måneden kunne ikke vises"), [this, date] {
            grid_->SetShownDate(date);
            if (tabbed_)
                tabs_->setCurrentWidget(monthPane_);
            UpdateTexts();
        });
    });
}

void TfrmHoved::BuildActions()
{
    // Each dialog gets one action, stored at the index of its enum value, which is where
    // DialogAction reads it.
    for (const DialogInfo& info : kDialogs) {
        auto* action =
            new QAction(HostIcon(info.icon), QString::fromUtf8(MenuText(info.dialog)), this);
        action->setIconText(QString::fromUtf8(info.toolText));
        action->setObjectName(QStringLiteral("act") + FromUtf8(ExportName(info.dialog)));
        // The dialog is copied out so the lambda captures a value instead of a reference to the
        // loop variable.
        const HostDialog dialog = info.dialog;
        connect(action, &QAction::triggered, this, [this, dialog] { ShowDialog(dialog); });
        dialogActions_[static_cast<std::size_t>(dialog)] = action;
    }
    DialogAction(HostDialog::Print)->setShortcut(QKeySequence::Print);
    DialogAction(HostDialog::About)->setShortcut(QKeySequence::HelpContents);

    // guarded wraps a body in Safely with one shared message, and returns a new callable that
    // connect can take.
    auto guarded = [this](auto body) {
        return [this, body] { Safely(this, QStringLiteral("Kalenderen kunne ikke vises"), body); };
    };
    previousMonth_ = new QAction(HostIcon("previous"), QStringLiteral("&Forrige måned"), this);
    previousMonth_->setShortcut(Qt::Key_PageUp);
    connect(previousMonth_, &QAction::triggered, this, guarded([this] { StepMonth(-1); }));
    nextMonth_ = new QAction(HostIcon("next"), QStringLiteral("&Neste måned"), this);
    nextMonth_->setShortcut(Qt::Key_PageDown);
    connect(nextMonth_, &QAction::triggered, this, guarded([this] { StepMonth(+1); }));
    today_ = new QAction(HostIcon("today"), QStringLiteral("&I dag"), this);
    today_->setShortcut(Qt::CTRL | Qt::Key_Home);
    connect(today_, &QAction::triggered, this, guarded([this] { GoToToday(); }));
    previousCrew_ = new QAction(QStringLiteral("Forrige s&kift"), this);
    previousCrew_->setShortcut(Qt::CTRL | Qt::Key_Up);
    connect(previousCrew_, &QAction::triggered, this, guarded([this] {
                // Adding kCrewCount before taking the remainder keeps the value from going
                // negative. With five crews, crew 0 steps back to (0 + 5 - 1) % 5 = 4.
                SetCrew(static_cast<TrvSkift>((crew_ + kCrewCount - 1) % kCrewCount));
            }));
    nextCrew_ = new QAction(QStringLiteral("Neste skif&t"), this);
    nextCrew_->setShortcut(Qt::CTRL | Qt::Key_Down);
    connect(nextCrew_, &QAction::triggered, this,
            guarded([this] { SetCrew(static_cast<TrvSkift>((crew_ + 1) % kCrewCount)); }));
    tabbedAction_ = new QAction(QStringLiteral("Måned og år i f&aner"), this);
    tabbedAction_->setCheckable(true);
    tabbedAction_->setChecked(tabbed_);
    // toggled also fires when the code calls setChecked. SetTabbed returns early when nothing
    // changes, so the setChecked inside it does not recurse.
    connect(tabbedAction_, &QAction::toggled, this, [this](bool on) { SetTabbed(on); });
    undoImport_ = new QAction(QStringLiteral("Angre siste &import"), this);
    undoImport_->setObjectName(QStringLiteral("actAngreImport"));
    undoImport_->setStatusTip(
        QStringLiteral("Sett dataene tilbake slik de var før den siste importen"));
    connect(undoImport_, &QAction::triggered, this, [this] {
        Safely(this, QStringLiteral("Importen kunne ikke angres"), [this] { UndoImport(); });
    });
    hours_ = new QAction(QStringLiteral("&Timer og fravær"), this);
    hours_->setObjectName(QStringLiteral("actTimer"));
    hours_->setStatusTip(QStringLiteral("Timer, tillegg og fravær i året, måned for måned"));
    connect(hours_, &QAction::triggered, this, [this] {
        Safely(this, QStringLiteral("Timene kunne ikke vises"), [this] { ShowHours(); });
    });
    allCrewsAction_ = new QAction(QStringLiteral("A&lle skift"), this);
    allCrewsAction_->setObjectName(QStringLiteral("actAlleSkift"));
    allCrewsAction_->setStatusTip(QStringLiteral("De fem skiftenes måned side om side"));
    connect(allCrewsAction_, &QAction::triggered, this, guarded([this] { ShowAllCrews(); }));
    quit_ = new QAction(QStringLiteral("&Avslutt"), this);
    quit_->setShortcut(QKeySequence::Quit);
    // Closing the window runs closeEvent, which saves its geometry.
    connect(quit_, &QAction::triggered, this, &QWidget::close);

    // A QActionGroup is exclusive by default, so exactly one mark style can be checked.
    styles_ = new QActionGroup(this);
    // One taken string is shared by every style entry, which keeps their Alt letters unique within
    // the mark menu.
    QString taken;
    for (int style = 0; style < static_cast<int>(kFigureStyleNames.size()); ++style) {
        auto* action = new QAction(
            WithFreeLetter(FromUtf8(kFigureStyleNames[static_cast<std::size_t>(style)]), taken),
            styles_);
        action->setCheckable(true);
        // The stored data is the index in kFigureStyleNames. SetStyle casts it to TStil, so the
        // order of the names must match the TStil values.
        action->setData(style);
    }
    // The text-only style comes last among the letters, and stores stilTekst instead of an index.
    auto* text = new QAction(WithFreeLetter(FromUtf8(kTextOnlyStyleName), taken), styles_);
    text->setCheckable(true);
    text->setData(static_cast<int>(stilTekst));
    connect(styles_, &QActionGroup::triggered, this, [this](QAction* action) {
        Safely(this, QStringLiteral("Markeringen kunne ikke lagres"),
               [this, action] { SetStyle(action->data().toInt()); });
    });
}

void TfrmHoved::BuildMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&Fil"));
    file->addAction(DialogAction(HostDialog::Print));
    file->addAction(DialogAction(HostDialog::ExportImport));
    file->addAction(undoImport_);
    // The file menu only creates this action. No handler is connected here.
    publish_ = file->addAction(QStringLiteral("&Publiser til kalender…"));
    publish_->setObjectName(QStringLiteral("actPubliser"));
    // Offered while there is an import to undo.
    connect(file, &QMenu::aboutToShow, this, [this] {
        try {
            undoImport_->setEnabled(CanUndoImport(DataFolder()));
        } catch (const std::exception&) {
            undoImport_->setEnabled(false);
        }
    });
    file->addSeparator();
    file->addAction(quit_);

    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Rediger"));
    // The undo, redo and day-editing actions belong to DayEditing, which also keeps their enabled
    // state.
    edit->addAction(editing_->UndoAction());
    edit->addAction(editing_->RedoAction());
    edit->addSeparator();
    edit->addAction(editing_->EditAction());
    edit->addAction(editing_->SwapAction());
    edit->addAction(editing_->RemoveAction());
    edit->addSeparator();
    edit->addAction(editing_->NoteAction());

    QMenu* view = menuBar()->addMenu(QStringLiteral("&Vis"));
    view->addAction(previousMonth_);
    view->addAction(nextMonth_);
    view->addAction(today_);
    view->addSeparator();
    view->addAction(previousCrew_);
    view->addAction(nextCrew_);
    view->addAction(allCrewsAction_);
    view->addSeparator();
    QMenu* marks = view->addMenu(QStringLiteral("&Markering"));
    marks->addActions(styles_->actions());
    view->addAction(tabbedAction_);

    QMenu* tools = menuBar()->addMenu(QStringLiteral("V&erktøy"));
    tools->addAction(DialogAction(HostDialog::Wallpaper));
    tools->addAction(DialogAction(HostDialog::Notes));
    tools->addSeparator();
    tools->addAction(hours_);
    // MakePanelAction creates this action, with this window as its owner.
    tools->addAction(MakePanelAction(this));

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Hjelp"));
    help->addAction(DialogAction(HostDialog::About));
}

void TfrmHoved::BuildToolBar()
{
    QToolBar* bar = addToolBar(QStringLiteral("Verktøylinje"));
    bar->setObjectName(QStringLiteral("tbHoved"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    bar->setIconSize(QSize(24, 24));
    bar->addAction(previousMonth_);
    bar->addAction(today_);
    bar->addAction(nextMonth_);
    bar->addSeparator();

    // A small pane puts the label under the combo box, matching the text-under-icon style of the
    // toolbar buttons.
    auto* crewPane = new QWidget;
    auto* crewLayout = new QVBoxLayout(crewPane);
    crewLayout->setContentsMargins(6, 2, 6, 2);
    crewLayout->setSpacing(2);
    crewBox_ = new QComboBox;
    crewBox_->setObjectName(QStringLiteral("cbSkift"));
    // Each item's index equals its crew value, so the crew and the index convert directly in both
    // directions.
    for (int crew = 0; crew < kCrewCount; ++crew)
        crewBox_->addItem(FromUtf8(CrewName(crew)));
    crewBox_->setCurrentIndex(crew_);
    crewBox_->setToolTip(QStringLiteral("Skiftet som kalenderen viser (Ctrl+Pil opp/ned)"));
    auto* crewLabel = new QLabel(QStringLiteral("&Skift"));
    // The label's '&' makes Alt+S give focus to the combo box.
    crewLabel->setBuddy(crewBox_);
    crewLabel->setAlignment(Qt::AlignHCenter);
    crewLayout->addWidget(crewBox_);
    crewLayout->addWidget(crewLabel);
    bar->addWidget(crewPane);
    // activated fires only on a user's choice, not when SetCrew calls setCurrentIndex, so the two
    // never loop.
    connect(crewBox_, &QComboBox::activated, this, [this](int index) {
        Safely(this, QStringLiteral("Skiftet kunne ikke vises"),
               [this, index] { SetCrew(static_cast<TrvSkift>(index)); });
    });
    bar->addSeparator();
    // The dialog actions follow a separator, in kDialogs order.
    for (const DialogInfo& info : kDialogs)
        bar->addAction(DialogAction(info.dialog));
}

void TfrmHoved::PlaceWindow()
{
    // The frame is not known before the window is shown: room for a title bar and borders.
    constexpr QMargins kFrameAllowance(4, 32, 4, 4);
    // This size is used when no window rectangle is stored.
    constexpr QSize kDefaultSize(1180, 640);
    HostGeometry stored;
    try {
        stored = ReadHostGeometry();
    } catch (const std::exception&) {
        // An unreadable settings file opens the window as on a first start.
    }
    // The screen is chosen by the stored rectangle's centre, so the window reopens on the same
    // monitor. If that monitor is gone, the primary screen is used.
    QScreen* screen =
        stored.normal.isValid() ? QGuiApplication::screenAt(stored.normal.center()) : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // This rectangle is used only when Qt reports no screen at all.
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1280, 800);
    // The larger of the layout's hint and the explicit minimum size, per dimension, is the
    // smallest size FitWindow may give.
    const QSize minimum = minimumSizeHint().expandedTo(minimumSize());
    setGeometry(FitWindow(stored.normal, kDefaultSize, available, minimum, kFrameAllowance));
    // The normal geometry is set first, so that leaving the maximised state returns to the stored
    // rectangle.
    if (stored.maximised)
        setWindowState(windowState() | Qt::WindowMaximized);
}

void TfrmHoved::closeEvent(QCloseEvent* event)
{
    // When maximised, normalGeometry is stored instead of the screen-filling geometry, so the next
    // start has a sensible size to return to.
    const bool maximised = isMaximized();
    Safely(this, QStringLiteral("Vinduets plass kunne ikke lagres"), [this, maximised] {
        WriteHostGeometry({maximised ? normalGeometry() : geometry(), maximised});
    });
    // The base class accepts the event, and the window closes even when saving failed.
    QMainWindow::closeEvent(event);
}

void TfrmHoved::ArrangeViews()
{
    // The two views move between the side-by-side splitter and the tabs.
    if (tabbed_) {
        // The tab widget shows its current page only; a pane shown by hand would lie over it.
        tabs_->addTab(monthPane_, QStringLiteral("Måned"));
        tabs_->addTab(yearPane_, QStringLiteral("År"));
        // addTab has moved the panes out of the splitter, which is now empty and is hidden.
        splitter_->hide();
        tabs_->show();
        return;
    }
    // clear only removes the tabs and does not delete their pages. addWidget then moves the panes
    // into the splitter.
    tabs_->clear();
    splitter_->addWidget(monthPane_);
    splitter_->addWidget(yearPane_);
    // Extra width is shared 4 to 5. For example, 90 spare pixels give the month pane 40 and the
    // year pane 50.
    splitter_->setStretchFactor(0, 4);
    splitter_->setStretchFactor(1, 5);
    tabs_->hide();
    splitter_->show();
    // A pane that was a tab in the background comes back hidden.
    monthPane_->show();
    yearPane_->show();
}

void TfrmHoved::UpdateDialogActions()
{
    for (const DialogInfo& info : kDialogs) {
        QAction* action = DialogAction(info.dialog);
        // A dialog is enabled only when the library offers it. The tip then says whether the whole
        // library is missing or only this dialog's export.
        const bool offered = library_.Offers(info.dialog);
        action->setEnabled(offered);
        QString tip = QString::fromUtf8(info.tip);
        if (!library_.Loaded())
            tip = QStringLiteral("Dialogbiblioteket librvwiz.so ble ikke funnet");
        else if (!offered)
            tip = QStringLiteral("Dialogbiblioteket tilbyr ikke dette ennå (%1 mangler)")
                      .arg(FromUtf8(ExportName(info.dialog)));
        action->setToolTip(tip);
        action->setStatusTip(tip);
    }
}

void TfrmHoved::UpdateTexts()
{
    // Months run from 1 to 12, and MonthNames is indexed from 0, so January reads element 0.
    const int month = grid_->Month();
    monthTitle_->setText(QStringLiteral("%1 %2  ·  %3")
                             .arg(FromUtf8(MonthNames[static_cast<std::size_t>(month - 1)]))
                             .arg(grid_->Year())
                             .arg(FromUtf8(CrewName(crew_))));
    const TDateTime today = Today();
    const CivilDate date = DecodeDate(today);
    // The today line always describes the current date for the crew shown, whatever month the grid
    // is on.
    const int kind = ShiftKindOf(crew_, today);
    QString shift = FromUtf8(ShiftKindName(kind));
    // The 12-hour note is added only on days that are not days off.
    if (kind != kDayOff && IsTwelveHourDay(today))
        shift += QStringLiteral(", 12 timer");
    todayLabel_->setText(
        QStringLiteral("I dag, %1 %2: %3 har %4")
            .arg(FromUtf8(FullDayNames[static_cast<std::size_t>(DayOfWeek(today) - 1)]))
            .arg(QStringLiteral("%1.%2.%3")
                     .arg(date.day, 2, 10, QLatin1Char('0'))
                     .arg(date.month, 2, 10, QLatin1Char('0'))
                     .arg(date.year))
            .arg(FromUtf8(CrewName(crew_)))
            .arg(shift.toLower()));
    TDateTime first = 0;
    // The legend shows the changes from the month's first day to its last. In a 31-day month, that
    // is WholeDays(first) to WholeDays(first) + 30. Without a schedule, the legend keeps its
    // earlier content.
    if (schedule_ && TryEncodeDate(grid_->Year(), month, 1, first))
        legend_->SetChanges(ChangeKindsShown(*schedule_, crew_, WholeDays(first),
                                             WholeDays(first) + grid_->CurrentMonthLength() - 1));
    monthMark_->SetShown(grid_->Year(), month);
    yearTitle_->setText(QString::number(year_->Year()));
    // Two tabs exist only in tab mode, and tab 1 is the year pane.
    if (tabs_->count() == 2)
        tabs_->setTabText(1, QStringLiteral("År %1").arg(year_->Year()));
}

void TfrmHoved::ShowDialog(HostDialog dialog)
{
    // A dialog the library does not offer does nothing: it causes no reload and no signal.
    if (!library_.Offers(dialog))
        return;
    const auto owner = static_cast<std::uintptr_t>(winId());
    // The library sets this flag. Only the value 1 counts as a finished import.
    unsigned char importDone = 0;
    const int result = library_.Show(dialog, owner, startTick_, &importDone);
    // A dialog may have changed settings, notes or (an import) every data file.
    Safely(this, QStringLiteral("Innstillingene kunne ikke leses"), [this] { ReloadData(); });
    // The signal comes after the reload, so its listeners see the new data.
    Q_EMIT DialogClosed(dialog, result);
    if (dialog == HostDialog::ExportImport && importDone == 1)
        OfferRestart(QStringLiteral("Dataene er importert."));
}

void TfrmHoved::ReloadData()
{
    // The lock and the scope last for all three reads, and are released at return in reverse
    // order.
    const DataLock lock(DataFolder());
    const SettingsReadScope scope;
    ApplySettings();
    ReloadSchedule();
    ReloadNotes();
}

void TfrmHoved::ReloadSchedule()
{
    std::string problem;
    // On failure, problem gets a reason, but schedule_ is still handed to both views below.
    schedule_ = UserSchedule(&problem);
    if (!problem.empty())
        statusBar()->showMessage(QStringLiteral("Vaktendringene kunne ikke leses: ") +
                                 FromUtf8(problem));
    grid_->SetSchedule(schedule_);
    year_->SetSchedule(schedule_);
    // This is emitted after both views have the new schedule. The all-crews window redraws on it.
    Q_EMIT ScheduleChanged();
}

void TfrmHoved::ShowAllCrews()
{
    // The all-crews window is created once, with this window as its parent. Closing it only hides
    // it, so later calls reuse it.
    if (!allCrews_) {
        allCrews_ = new TfrmAlleSkift(this);
        // It follows the changes while it is open.
        connect(this, &TfrmHoved::ScheduleChanged, allCrews_, [this] {
            Safely(this, QStringLiteral("Alle skift kunne ikke vises"), [this] {
                if (allCrews_->isVisible())
                    allCrews_->Show(allCrews_->Year(), allCrews_->Month(), schedule_,
                                    ReadShiftColorSettings(), ReadWorkRules().shifts);
            });
        });
    }
    // Each menu call moves the window to the grid's current month.
    allCrews_->Show(grid_->Year(), grid_->Month(), schedule_, ReadShiftColorSettings(),
                    ReadWorkRules().shifts);
    allCrews_->show();
    allCrews_->raise();
    allCrews_->activateWindow();
}

void TfrmHoved::UndoImport()
{
    const std::string folder = DataFolder();
    // This checks again, because the menu's enabled state may be older than the files.
    if (!CanUndoImport(folder)) {
        QMessageBox::information(this, QStringLiteral("Rondavik"),
                                 QStringLiteral("Det finnes ingen import å angre."));
        return;
    }
    const auto answer = QMessageBox::question(
        this, QStringLiteral("Angre siste import"),
        QStringLiteral("Filene som den siste importen erstattet, blir satt tilbake slik de var "
                       "før importen. Filene du har nå, tas vare på i mappen "
                       "Sikkerhetskopier.\n\nVil du angre importen?"));
    if (answer != QMessageBox::Yes)
        return;
    const RestoreResult result = UndoLastImport(folder, {});
    // Only the first failure is shown. The data is not reloaded, and no restart is offered.
    if (!result.failures.empty()) {
        QMessageBox::warning(
            this, QStringLiteral("Angre siste import"),
            QStringLiteral("Importen ble ikke angret: %1").arg(FromUtf8(result.failures.front())));
        return;
    }
    // The files changed on disk, so the views reread them before the restart is offered.
    Safely(this, QStringLiteral("Innstillingene kunne ikke leses"), [this] { ReloadData(); });
    OfferRestart(QStringLiteral("Importen er angret."));
}

TfrmTimer& TfrmHoved::ShowHours()
{
    // WA_DeleteOnClose deletes the window when it is closed, and the QPointer then becomes null,
    // so the next call builds a new one.
    if (!hoursWindow_) {
        hoursWindow_ = new TfrmTimer(*this);
        hoursWindow_->setAttribute(Qt::WA_DeleteOnClose);
    }
    hoursWindow_->show();
    hoursWindow_->raise();
    hoursWindow_->activateWindow();
    return *hoursWindow_;
}

void TfrmHoved::OfferRestart(const QString& what)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Rondavik"), what, QMessageBox::NoButton,
                    this);
    box.setInformativeText(
        QStringLiteral("Start Rondavik på nytt for å ta i bruk innstillingene og "
                       "merknadene. Starte på nytt nå?"));
    QPushButton* restart = box.addButton(QStringLiteral("&Start på nytt"), QMessageBox::YesRole);
    box.addButton(QStringLiteral("&Senere"), QMessageBox::NoRole);
    box.setDefaultButton(restart);
    box.exec();
    // Escape, the close box and "later" all return without restarting.
    if (box.clickedButton() != restart)
        return;
    // The restarter waits until this window has closed, then starts Rondavik with the same
    // arguments; it needs at least one.
    QStringList arguments = QCoreApplication::arguments().mid(1);
    if (std::all_of(arguments.begin(), arguments.end(),
                    [](const QString& a) { return a.trimmed().isEmpty(); }))
        arguments = {QStringLiteral("/restart")};
    const QString restarter = FromUtf8(RestarterPath());
    // If the restarter is missing or fails to start, a warning appears and this window stays open.
    if (!QFile::exists(restarter) || !QProcess::startDetached(restarter, arguments)) {
        QMessageBox::warning(this, QStringLiteral("Rondavik"),
                             QStringLiteral("Finner ikke %1. Avslutt Rondavik og start det "
                                            "igjen selv.")
                                 .arg(restarter));
        return;
    }
    // close runs closeEvent, which saves the geometry. The restarter starts the program again once
    // the window has gone.
    close();
}

void TfrmHoved::SetCrew(TrvSkift crew)
{
    crew_ = crew;
    grid_->SetSkift(crew);
    year_->SetSkift(crew);
    // setCurrentIndex does not emit activated, so updating the combo box does not call SetCrew
    // again.
    crewBox_->setCurrentIndex(crew);
    UpdateTexts();
    // A failed write leaves the new crew in use and only shows a message.
    Remember(kCrewKey, crew);
}

void TfrmHoved::StepMonth(int delta)
{
    // The planner follows the grid's year, so stepping from December forward moves it to the next
    // year.
    grid_->StepMonth(delta);
    year_->SetYear(grid_->Year());
    UpdateTexts();
}

void TfrmHoved::GoToToday()
{
    ShowDay(WholeDays(Today()));
}

void TfrmHoved::ShowDay(std::int32_t day)
{
    // A whole day number converts directly to a TDateTime at the start of that day.
    grid_->SetShownDate(static_cast<TDateTime>(day));
    year_->SetYear(grid_->Year());
    if (tabbed_)
        tabs_->setCurrentWidget(monthPane_);
    UpdateTexts();
}

void TfrmHoved::SetTabbed(bool tabbed)
{
    // Returning early here is what stops the recursion through the toggled signal of
    // tabbedAction_.
    if (tabbed == tabbed_)
        return;
    tabbed_ = tabbed;
    tabbedAction_->setChecked(tabbed);
    ArrangeViews();
    UpdateTexts();
    Remember(kLayoutKey, tabbed ? 1 : 0);
}

void TfrmHoved::ReloadNotes()
{
    // The grid rebuilds its month, which picks up the reread notes.
    grid_->RebuildMonth();
    // Rebuilding the planner's days clears their colours: recolour them for the crew shown.
    year_->BuildDayInfo();
    year_->RefreshShifts();
    // NotesReloaded is emitted once both views are up to date.
    Q_EMIT NotesReloaded();
}

void TfrmHoved::ApplySettings()
{
    // One set of colours is shared by the legend, the grid and the planner.
    const ShiftColors colors = ReadShiftColorSettings();
    legend_->SetColors(colors);
    ViewLook gridLook = grid_->Look();
    gridLook.shiftColors = colors;
    // The grid takes the user's fonts as stored, sizes included, under the keys Days, Holiday and
    // TextStyle.
    gridLook.fonts.day = UserFont(gridLook.fonts.day, "Days");
    gridLook.fonts.holiday = UserFont(gridLook.fonts.holiday, "Holiday");
    gridLook.fonts.shiftText = UserFont(gridLook.fonts.shiftText, "TextStyle");
    grid_->SetLook(gridLook);

    // The planner's cells are small: the user's faces and colours at the planner's own size.
    const auto atOwnSize = [](const GridFont& font, const char* key) {
        GridFont user = UserFont(font, key);
        // Only the point size is kept from the planner. A 12 pt user face in an 8 pt cell stays 8
        // pt.
        user.font.setPointSizeF(font.font.pointSizeF());
        return user;
    };
    ViewLook yearLook = year_->Look();
    yearLook.shiftColors = colors;
    yearLook.fonts.day = atOwnSize(yearLook.fonts.day, "Days");
    yearLook.fonts.holiday = atOwnSize(yearLook.fonts.holiday, "Holiday");
    year_->SetLook(yearLook);

    // An out-of-range stored style is clamped to the valid styles. A missing one starts at
    // stilStorTrekant.
    const int style = std::clamp(ReadIntSetting(kStartSection, kStyleKey, stilStorTrekant, kData),
                                 0, kMarkStyleCount - 1);
    grid_->SetStil(static_cast<TStil>(style));
    // setChecked does not emit triggered, so ticking the stored style does not write it back.
    for (QAction* action : styles_->actions())
        action->setChecked(action->data().toInt() == style);
}

void TfrmHoved::SetStyle(int style)
{
    // The group has already checked the chosen action, so SetStyle only updates the grid and
    // stores the value.
    grid_->SetStil(static_cast<TStil>(style));
    Remember(kStyleKey, style);
}

void TfrmHoved::Remember(const char* key, int value)
{
    // A failed write keeps the value in memory for this session, and shows the reason in the
    // status bar for six seconds.
    try {
        WriteIntSetting(kStartSection, key, value, kData);
    } catch (const std::exception& failure) {
        statusBar()->showMessage(QString::fromLocal8Bit(failure.what()), 6000);
    }
}

}  // namespace rv
