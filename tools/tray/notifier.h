#pragma once

// The desktop's notification service, org.freedesktop.Notifications on the session bus: one
// call of Notify a reminder, with an action that opens the host.

#include <QHash>
#include <QObject>
#include <QString>

#include <cstdint>

#include "shiftplan/reminders.h"

namespace rv {

inline constexpr char kNotificationsService[] = "org.freedesktop.Notifications";
inline constexpr char kNotificationsPath[] = "/org/freedesktop/Notifications";
// The action key of "Åpne Rondavik".
inline constexpr char kOpenAction[] = "open";

class TNotifier : public QObject {
    Q_OBJECT
public:
    explicit TNotifier(QObject* parent = nullptr);

    // Sends one notification; false (and Error() set) when the call failed.
    bool Send(const Reminder& reminder);
    const QString& Error() const noexcept { return error_; }

    // Listens for the action of the notifications sent by this object.
    void ListenForActions();

Q_SIGNALS:
    // The user chose the action of a reminder for this day.
    void OpenRequested(std::int32_t day);

private Q_SLOTS:
    void OnActionInvoked(uint id, const QString& key);

private:
    QString error_;
    QHash<uint, std::int32_t> sent_;  // notification id -> day
};

}  // namespace rv
