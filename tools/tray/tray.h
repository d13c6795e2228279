#pragma once

// The resident panel icon: today's shift in its colour with its letter, a tool tip of today,
// tomorrow and the next day off, a menu that opens the host, the library's five dialogs and the
// reminder settings, and the reminders on a timer. It follows the date at midnight and after the
// machine wakes, and rereads the data files when they change.

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QSystemTrayIcon>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "calendar/tdatetime.h"
#include "notifier.h"
#include "rvwiz_library.h"
#include "shiftplan/rotation.h"

class QAction;
class QMenu;

namespace rv {

// The host's arguments for opening on a day ("--date YYYY-MM-DD"), or none for today.
QStringList HostArguments(std::optional<std::int32_t> day);

class TTray : public QObject {
    Q_OBJECT
public:
    // Local date and time now; tests give their own.
    using Clock = std::function<TDateTime()>;

    // crew: the crew shown and reminded of; nothing: the own crew of Data.rvd, read at each
    // refresh.
    explicit TTray(std::optional<TrvSkift> crew, Clock clock, QObject* parent = nullptr);
    ~TTray() override;

    // Shows the icon and starts the timers and the watch of the data folder.
    void Start();

    QSystemTrayIcon& Icon() noexcept { return icon_; }
    QMenu& Menu() noexcept { return *menu_; }
    std::int32_t ShownDay() const noexcept { return shownDay_; }
    const QString& Letter() const noexcept { return letter_; }
    const QColor& Color() const noexcept { return color_; }
    // Milliseconds until the next midnight by the clock, as the midnight timer was last set.
    int MidnightInterval() const noexcept { return midnight_.interval(); }
    // Whether the dialogs library has been loaded (only once a dialog was asked for).
    bool LibraryLoaded() const noexcept { return library_ != nullptr; }

    // Rereads the data files and shows the clock's day.
    void Refresh();
    // What the timers do: a new day is shown, and due reminders are sent.
    void Tick();

Q_SIGNALS:
    void Refreshed();

private:
    void BuildMenu();
    void SetMidnightTimer();
    void CheckReminders();
    // Starts the host, on the day given (a reminder's) or on today.
    void OpenHost(std::optional<std::int32_t> day = std::nullopt);
    void ShowDialog(HostDialog dialog);
    void ShowReminderSettings();
    void WatchDataFolder();
    std::optional<TrvSkift> Crew() const;

    std::optional<TrvSkift> crew_;
    Clock clock_;
    QSystemTrayIcon icon_;
    std::unique_ptr<QMenu> menu_;
    QTimer midnight_;
    QTimer minute_;
    QTimer reread_;
    QFileSystemWatcher watcher_;
    TNotifier notifier_;
    std::unique_ptr<TRvwizLibrary> library_;
    bool inDialog_ = false;
    std::int32_t shownDay_ = 0;
    QString letter_;
    QColor color_;
};

}  // namespace rv
