/*
 * Keeps a panel icon showing a crew's shift for today and drives the reminders. The constructor
 * wires timers, the file watcher and the notifier, then calls Refresh once. Start begins watching,
 * listening and ticking. Refresh rereads the data, redraws the icon and re-arms a single-shot
 * midnight timer. Tick runs from that timer and from a one-minute timer: it refreshes on a new day
 * and then sends due reminders. The menu starts the host, the dialogs library's dialogs, or the
 * reminder settings. Handler failures go through Safely and end as warnings on standard error.
 */
#include "tray.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>

#include <cmath>
#include <exception>

#include "calendar/iso_date.h"
#include "host_files.h"
#include "reminder_dialog.h"
#include "reminder_run.h"
#include "shift_icon.h"
#include "shiftplan/panel_text.h"
#include "shiftplan/personal_schedule.h"
#include "storage/color_value_qt.h"
#include "storage/data_folder.h"
#include "views/guarded.h"
#include "views/shift_color_settings.h"
#include "views/user_schedule.h"

namespace rv {

namespace {

// The timer that sends reminders and notices a new day after the machine slept.
constexpr int kTickMs = 60 * 1000;
// Several files of one change arrive at once: reread once they have.
constexpr int kRereadDelayMs = 300;
// Turns a fraction of a day into a timer interval.
constexpr std::int64_t kMsPerDay = 24LL * 60 * 60 * 1000;

// Runs a handler body through Guarded; a failure is a warning on standard error.
template <typename F>
void Safely(const QString& what, F&& body) noexcept
{
    Guarded(std::forward<F>(body), [&what](const std::exception_ptr& failure) {
        qWarning("rondavik-tray: %s: %s", qUtf8Printable(what),
                 qUtf8Printable(FailureText(failure)));
    });
}

// The whole part of a TDateTime is the day; floor also rounds a moment before day 0 down.
std::int32_t DayOfMoment(TDateTime moment)
{
    return static_cast<std::int32_t>(std::floor(moment));
}

}  // namespace

TTray::TTray(std::optional<TrvSkift> crew, Clock clock, QObject* parent)
    : QObject(parent), crew_(crew), clock_(std::move(clock)), menu_(std::make_unique<QMenu>())
{
    menu_->setObjectName(QStringLiteral("pmTray"));
    BuildMenu();
    icon_.setContextMenu(menu_.get());
    connect(&icon_, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                // Click or double click opens the host; the context menu comes up through
                // setContextMenu.
                if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
                    OpenHost();
            });
    midnight_.setSingleShot(true);
    connect(&midnight_, &QTimer::timeout, this, [this] { Tick(); });
    minute_.setInterval(kTickMs);
    connect(&minute_, &QTimer::timeout, this, [this] { Tick(); });
    reread_.setSingleShot(true);
    reread_.setInterval(kRereadDelayMs);
    connect(&reread_, &QTimer::timeout, this, [this] { Refresh(); });
    // Each change restarts reread_, so a burst of changes less than kRereadDelayMs apart ends in
    // one Refresh.
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, [this] { reread_.start(); });
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, [this] { reread_.start(); });
    connect(&notifier_, &TNotifier::OpenRequested, this,
            [this](std::int32_t day) { OpenHost(day); });
    Refresh();
}

TTray::~TTray() = default;

void TTray::Start()
{
    WatchDataFolder();
    notifier_.ListenForActions();
    icon_.show();
    minute_.start();
    // Tick sends any reminder already due at start instead of waiting a minute.
    Tick();
}

void TTray::BuildMenu()
{
    QAction* open = menu_->addAction(QStringLiteral("Å&pne Rondavik"));
    open->setObjectName(QStringLiteral("actApne"));
    connect(open, &QAction::triggered, this, [this] { OpenHost(); });
    menu_->setDefaultAction(open);
    menu_->addSeparator();
    for (const HostDialog dialog :
         {HostDialog::Print, HostDialog::Wallpaper, HostDialog::ExportImport, HostDialog::Notes,
          HostDialog::About}) {
        QAction* action = menu_->addAction(QString::fromUtf8(MenuText(dialog)));
        action->setObjectName(QStringLiteral("act") + QString::fromLatin1(ExportName(dialog)));
        connect(action, &QAction::triggered, this, [this, dialog] { ShowDialog(dialog); });
    }
    menu_->addSeparator();
    QAction* reminders = menu_->addAction(QStringLiteral("På&minnelser…"));
    reminders->setObjectName(QStringLiteral("actPaminnelser"));
    connect(reminders, &QAction::triggered, this, [this] { ShowReminderSettings(); });
    menu_->addSeparator();
    QAction* quit = menu_->addAction(QStringLiteral("&Avslutt"));
    quit->setObjectName(QStringLiteral("actAvslutt"));
    connect(quit, &QAction::triggered, qApp, &QCoreApplication::quit);
}

std::optional<TrvSkift> TTray::Crew() const
{
    // An explicit crew wins. Otherwise the own crew is read on every call, so a change in Data.rvd
    // shows at the next refresh or tick.
    return crew_ ? crew_ : ReadOwnCrew();
}

void TTray::Refresh()
{
    // If the body throws, the earlier letter, colour and icon stay, but the midnight timer is
    // still re-armed and Refreshed is still emitted.
    Safely(QStringLiteral("dataene kunne ikke leses"), [this] {
        const TDateTime now = clock_();
        shownDay_ = DayOfMoment(now);
        const std::optional<TrvSkift> crew = Crew();
        if (!crew) {
            letter_ = QStringLiteral("?");
            color_ = kNoShiftColor;
            icon_.setIcon(ShiftIcon(color_, letter_));
            icon_.setToolTip(QStringLiteral("Rondavik: velg ditt eget skift i Rondavik"));
        } else {
            const auto schedule = UserSchedule();
            const WorkingTimes times = ReadWorkRules().shifts;
            const EffectiveDay today = schedule->DayOf(*crew, shownDay_);
            letter_ = QString::fromStdString(PanelLetter(today, times));
            // The colour of the day's first worked shift (the icon's letter), not the marked
            // one: a day given away shows as a day off, an extra shift on a day off as worked.
            const WorkedShifts shifts = ShiftsOf(today, times);
            // A day with no worked shift uses ShiftCode::None's kind for its colour.
            const ShiftCode first = shifts.empty() ? ShiftCode::None : shifts.items[0].code;
            const ColorValue value = ReadShiftColorSettings().OfKind(KindOfShift(first), kNoColor);
            // kNoColor marks a kind with no colour switched on; it shows as kNoShiftColor.
            color_ = value == kNoColor ? kNoShiftColor : ToQColor(value);
            icon_.setIcon(ShiftIcon(color_, letter_));
            icon_.setToolTip(
                QString::fromStdString(PanelToolTip(*schedule, *crew, times, shownDay_)));
        }
        // Files that were replaced by a rename are watched afresh.
        WatchDataFolder();
    });
    SetMidnightTimer();
    Q_EMIT Refreshed();
}

void TTray::SetMidnightTimer()
{
    const TDateTime now = clock_();
    // At 18:00, now = d + 0.75, so 0.25 of a day is left: 21,600,000 ms, and the timer is set to
    // 21,601,000.
    const double untilMidnight = std::floor(now) + 1.0 - now;
    const auto ms = static_cast<std::int64_t>(std::ceil(untilMidnight * kMsPerDay));
    // A second past midnight, so that the clock has turned when the timer fires.
    midnight_.start(static_cast<int>(std::clamp<std::int64_t>(ms + 1000, 1000, kMsPerDay + 1000)));
}

void TTray::Tick()
{
    // Comparing with shownDay_ catches a midnight the single-shot timer missed, for example during
    // sleep. When the day is unchanged, only the timer is re-armed from the current clock.
    if (DayOfMoment(clock_()) != shownDay_)
        Refresh();
    else
        SetMidnightTimer();
    // Reminders are checked on every tick, whether or not the day changed.
    CheckReminders();
}

void TTray::CheckReminders()
{
    // Without a crew, no reminders are sent.
    const std::optional<TrvSkift> crew = Crew();
    if (!crew)
        return;
    const ReminderRun run = SendDueReminders(clock_(), *crew, notifier_);
    // A failed run is only logged; nothing is shown to the user.
    if (run.failed)
        qWarning("rondavik-tray: %s", qUtf8Printable(run.error));
}

void TTray::WatchDataFolder()
{
    Safely(QStringLiteral("datamappen kan ikke følges"), [this] {
        const QString folder = QString::fromStdString(DataFolder());
        // The contains checks keep each path from being added twice across repeated refreshes.
        if (!watcher_.directories().contains(folder))
            watcher_.addPath(folder);
        for (const DataFileKind kind : {DataFileKind::Data, DataFileKind::Changes}) {
            const QString file = QString::fromStdString(DataFilePath(kind));
            // A file that does not exist yet is skipped and picked up by a later call.
            if (!watcher_.files().contains(file) && QFile::exists(file))
                watcher_.addPath(file);
        }
    });
}

QStringList HostArguments(std::optional<std::int32_t> day)
{
    if (!day)
        return {};
    return {QStringLiteral("--date"), QString::fromStdString(FormatIsoDate(*day))};
}

void TTray::OpenHost(std::optional<std::int32_t> day)
{
    Safely(QStringLiteral("Rondavik kunne ikke startes"), [day] {
        // The host executable sits in the tray's own folder. Starting it detached lets it outlive
        // the tray.
        const QString host = QString::fromStdString(ExecutableFolder() + "Rondavik");
        if (!QProcess::startDetached(host, HostArguments(day)))
            qWarning("rondavik-tray: %s kunne ikke startes", qUtf8Printable(host));
    });
}

void TTray::ShowDialog(HostDialog dialog)
{
    // A modal dialog runs its own event loop, so menu actions can still arrive; inDialog_ lets one
    // dialog open at a time.
    if (inDialog_)
        return;
    inDialog_ = true;
    Safely(QStringLiteral("dialogen kunne ikke vises"), [this, dialog] {
        // The library is loaded on first use and kept. After a failed load library_ stays null, so
        // the next request tries again.
        if (!library_) {
            auto library = std::make_unique<TRvwizLibrary>();
            const std::string path = FindRvwizLibrary();
            if (path.empty() || !library->Load(path)) {
                QMessageBox::warning(nullptr, QStringLiteral("Rondavik"),
                                     QStringLiteral("Dialogbiblioteket librvwiz.so kunne ikke "
                                                    "lastes.\n%1")
                                         .arg(QString::fromStdString(library->Error())));
                return;
            }
            library_ = std::move(library);
        }
        // A dialog the library does not offer does nothing.
        if (!library_->Offers(dialog))
            return;
        unsigned char importDone = 0;
        library_->Show(dialog, 0, 0, &importDone);
    });
    // Reached even when the body threw, because Safely catches, so the guard is always released.
    inDialog_ = false;
    // A dialog may have changed the data files, so the icon is rebuilt at once.
    Refresh();
}

void TTray::ShowReminderSettings()
{
    if (inDialog_)
        return;
    inDialog_ = true;
    // No Refresh follows, because each reminder run reads the rules afresh.
    Safely(QStringLiteral("påminnelsene kunne ikke vises"), [] {
        TfrmPaminnelser dialog;
        dialog.exec();
    });
    inDialog_ = false;
}

}  // namespace rv
