/*
 * Sends reminders as desktop notifications by calling Notify on the session bus, and turns a click
 * on one of them back into a day. Send keeps each id the service returns in sent_, together with
 * the reminder's day. ListenForActions connects the service's ActionInvoked signal to
 * OnActionInvoked. That slot looks the id up in sent_ and emits OpenRequested with the stored day.
 * So only notifications this object sent, and only after ListenForActions, lead to a signal.
 */
#include "notifier.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QVariantMap>

namespace rv {

namespace {

constexpr char kInterface[] = "org.freedesktop.Notifications";
// A desktop whose service hangs must not hold the data folder's lock for long.
constexpr int kCallTimeoutMs = 4000;

}  // namespace

TNotifier::TNotifier(QObject* parent) : QObject(parent)
{}

bool TNotifier::Send(const Reminder& reminder)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        error_ = QStringLiteral("ingen sesjonsbuss");
        return false;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QLatin1String(kNotificationsService), QLatin1String(kNotificationsPath),
        QLatin1String(kInterface), QStringLiteral("Notify"));
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), QStringLiteral("rondavik"));
    hints.insert(QStringLiteral("category"), QStringLiteral("x-rondavik.reminder"));
    // Notify's arguments in the specification's order: application name, replaces-id 0 for a new
    // notification, icon, summary, body, actions as key/label pairs, hints, and expiry -1 for the
    // server's default.
    call << QStringLiteral("Rondavik") << uint{0} << QStringLiteral("rondavik")
         << QString::fromStdString(ReminderSummary(reminder))
         << QString::fromStdString(ReminderBody(reminder))
         << QStringList{QLatin1String(kOpenAction), QStringLiteral("Åpne Rondavik")} << hints
         << int{-1};
    // The call blocks for at most kCallTimeoutMs. An error reply or a timeout fails; error_ takes
    // the message, or the error name when the message is empty.
    const QDBusMessage reply = bus.call(call, QDBus::Block, kCallTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        error_ = reply.errorMessage().isEmpty() ? reply.errorName() : reply.errorMessage();
        return false;
    }
    // A reply with no id still counts as sent, but its action can then never be matched.
    if (!reply.arguments().isEmpty())
        sent_.insert(reply.arguments().constFirst().toUInt(), reminder.day);
    return true;
}

void TNotifier::ListenForActions()
{
    QDBusConnection::sessionBus().connect(
        QLatin1String(kNotificationsService), QLatin1String(kNotificationsPath),
        QLatin1String(kInterface), QStringLiteral("ActionInvoked"), this,
        SLOT(OnActionInvoked(uint, QString)));
}

void TNotifier::OnActionInvoked(uint id, const QString& key)
{
    // Other programs' notifications raise the same signal; unknown ids are ignored.
    const auto found = sent_.constFind(id);
    if (found == sent_.constEnd())
        return;
    // "default" is the key the specification uses when the notification body itself is clicked.
    if (key == QLatin1String(kOpenAction) || key == QLatin1String("default"))
        Q_EMIT OpenRequested(found.value());
}

}  // namespace rv
