#include "publish_hookup.h"

#include <QAction>
#include <QLabel>
#include <QStatusBar>
#include <QTimer>

#include <chrono>
#include <memory>

#include "calendar_publisher.h"
#include "main_window.h"
#include "password_store.h"
#include "publish_dialog.h"

namespace rv {

namespace {

// How long the first run waits for the secret store's answer.
constexpr std::chrono::seconds kSecretStoreWait{5};

// The password known in this session, for the one user and calendar it belongs to.
struct KnownPassword {
    std::string key;
    std::optional<std::string> password;
};

// Runs a handler body; Qt must never see an exception leave one.
template <typename F>
void Safely(QLabel& label, F&& body) noexcept
{
    try {
        std::forward<F>(body)();
    } catch (const std::exception& e) {
        label.setText(QStringLiteral("Ikke publisert: ") + QString::fromLocal8Bit(e.what()));
    } catch (...) {
        label.setText(QStringLiteral("Ikke publisert"));
    }
}

}  // namespace

TCalendarPublisher* AttachCalendarPublisher(TfrmHoved& window)
{
    auto known = std::make_shared<KnownPassword>();
    auto* publisher = new TCalendarPublisher(
        [known](const PublishChoices& c) -> std::optional<std::string> {
            if (known->key == PasswordKey(c.user, c.calendarUrl))
                return known->password;
            return std::nullopt;
        },
        &window);
    publisher->setObjectName(QStringLiteral("calendarPublisher"));
    auto* label = new QLabel(&window);
    label->setObjectName(QStringLiteral("lblPublisert"));
    window.statusBar()->addPermanentWidget(label);
    QObject::connect(publisher, &TCalendarPublisher::StateChanged, label, &QLabel::setText);
    const auto update = [&window, publisher, label] {
        Safely(*label, [&] { publisher->Update(window.CurrentSchedule()); });
    };
    QObject::connect(&window, &TfrmHoved::ScheduleChanged, publisher, update);

    QObject::connect(
        window.PublishAction(), &QAction::triggered, &window, [&window, known, update, label] {
            Safely(*label, [&] {
                TfrmPubliser dialog(&window);
                const PublishChoices old = ReadPublishChoices();
                dialog.SetChoices(old, known->key == PasswordKey(old.user, old.calendarUrl)
                                           ? known->password.value_or("")
                                           : std::string());
                if (dialog.exec() != QDialog::Accepted)
                    return;
                const PublishChoices chosen = dialog.Choices();
                WritePublishChoices(chosen);
                known->key = PasswordKey(chosen.user, chosen.calendarUrl);
                known->password = dialog.Password();
                if (!chosen.user.empty())
                    StorePassword(known->key, dialog.Password());
                update();
            });
        });

    // At start: the password first, when a calendar with a user is set up. A secret store that
    // does not answer within a while must not keep Rondavik.ics from being written: the run then
    // goes ahead without the password, and the answer, when it comes, starts another.
    Safely(*label, [&] {
        const PublishChoices choices = ReadPublishChoices();
        if (choices.calendarUrl.empty() || choices.user.empty()) {
            update();
            return;
        }
        const std::string key = PasswordKey(choices.user, choices.calendarUrl);
        ReadStoredPassword(key, publisher, [known, key, update](std::optional<std::string> pw) {
            // Choices the user saved meanwhile brought their own password.
            if (!known->key.empty())
                return;
            known->key = key;
            known->password = std::move(pw);
            update();
        });
        QTimer::singleShot(kSecretStoreWait, publisher, [known, update] {
            if (known->key.empty())
                update();
        });
    });
    return publisher;
}

}  // namespace rv
