#pragma once

// The host's side of publishing: after every change of the schedule (and once at start) the own
// crew's schedule is written to Rondavik.ics in the data folder, for users who sync a folder,
// and, once a calendar is set up (section "Kalender" of Data.rvd, never the password), sent to
// the CalDAV server. The work runs on a thread of its own, one run at a time; a change during a
// run starts one more run after it, with the latest schedule. The window only hears the outcome
// ("Publisert 14:02", "Ikke publisert: ingen nettverk").

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "shiftplan/schedule.h"

namespace rv {

// What the host publishes and where, as stored in section "Kalender" of Data.rvd.
struct PublishChoices {
    std::string calendarUrl;  // "Adresse": the calendar collection; empty: not set up
    std::string user;         // "Bruker"
    std::string caFile;       // "CaFil"
    bool holidays = false;    // "Helligdager"
    bool daysOff = false;     // "Fridager"
    int alarmMinutes = -1;    // "Varsel"; -1 none
};
PublishChoices ReadPublishChoices();
void WritePublishChoices(const PublishChoices& choices);

class TCalendarPublisher : public QObject {
    Q_OBJECT
public:
    // The password of the calendar's user, asked for on the window's thread before each run;
    // none when it is not known.
    using PasswordSource = std::function<std::optional<std::string>(const PublishChoices&)>;

    TCalendarPublisher(PasswordSource passwords, QObject* parent = nullptr);
    // Waits for a run in progress (bounded by the connection's timeouts).
    ~TCalendarPublisher() override;

    // Writes Rondavik.ics and publishes the schedule, in the background. Reads Data.rvd (own
    // crew, working times, choices) here, on the caller's thread.
    void Update(std::shared_ptr<const Schedule> schedule);

    bool Busy() const { return running_; }

Q_SIGNALS:
    // The state for the status bar, after each run.
    void StateChanged(const QString& text);
    // After each run, also when nothing was set up to publish.
    void Finished();

private:
    struct Job;
    // What a run needs, read on the window's thread; none when there is nothing to publish
    // (no own crew). Throws what reading the settings and the data folder throws.
    std::shared_ptr<Job> Prepare(std::shared_ptr<const Schedule> schedule) const;
    void Start(std::shared_ptr<const Schedule> schedule);
    void Done(const QString& text);

    PasswordSource passwords_;
    std::thread worker_;
    bool running_ = false;
    std::shared_ptr<const Schedule> pending_;
};

}  // namespace rv
