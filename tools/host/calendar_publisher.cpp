/*
 * Stores the calendar choices in section "Kalender" of Data.rvd and runs the publishing of the own
 * crew's schedule. Update passes a schedule to Start, or parks it in pending_ while a run is
 * going. Start gathers everything a run needs on the caller's thread into a Job through Prepare,
 * then runs Job::Run on worker_; the run writes the .ics file and, once an address is set, syncs
 * with the CalDAV server. The worker posts its status text back through a queued call to Done,
 * which clears running_, emits the signals and starts the parked schedule if there is one. The
 * worker sees no member state, only its Job.
 */
#include "calendar_publisher.h"

#include <QMetaObject>
#include <QTime>

#include "publish/calendar_sync.h"
#include "publish/publish_range.h"
#include "shiftplan/personal_schedule.h"
#include "shiftplan/shift_ics.h"
#include "storage/atomic_file.h"
#include "storage/data_folder.h"
#include "storage/settings.h"
#include "storage/settings_edit.h"

namespace rv {

namespace {

// Read and write both use this section and data file kind, so the keys below line up one to one.
constexpr std::string_view kSection = "Kalender";
constexpr DataFileKind kData = DataFileKind::Data;

// The status bar's words for a failure: short, after "Ikke publisert: ".
QString ShortReason(publish::PublishFailure failure)
{
    using publish::PublishFailure;
    // CalendarExists, Server and any value not listed fall through to the general server-error
    // text.
    switch (failure) {
    case PublishFailure::WrongPassword: return QStringLiteral("feil brukernavn eller passord");
    case PublishFailure::NoAccess: return QStringLiteral("ingen tilgang");
    case PublishFailure::NoCalendar: return QStringLiteral("fant ikke kalenderen");
    case PublishFailure::Conflict: return QStringLiteral("kalenderen ble endret samtidig");
    case PublishFailure::NotCalDav: return QStringLiteral("serveren er ingen CalDAV-server");
    case PublishFailure::Certificate: return QStringLiteral("sertifikatet kan ikke bekreftes");
    case PublishFailure::NoNetwork: return QStringLiteral("ingen nettverk");
    case PublishFailure::CalendarExists:
    case PublishFailure::Server: break;
    }
    return QStringLiteral("serveren svarte med en feil");
}

}  // namespace

PublishChoices ReadPublishChoices()
{
    PublishChoices c;
    // An empty default address means no calendar is set up, and Run then stops after writing the
    // file.
    c.calendarUrl = ReadStringSetting(kSection, "Adresse", "", kData);
    c.user = ReadStringSetting(kSection, "Bruker", "", kData);
    c.caFile = ReadStringSetting(kSection, "CaFil", "", kData);
    c.holidays = ReadBoolSetting(kSection, "Helligdager", false, kData);
    c.daysOff = ReadBoolSetting(kSection, "Fridager", false, kData);
    // -1 means no alarm; Prepare passes on only values of 0 and up.
    c.alarmMinutes = ReadIntSetting(kSection, "Varsel", -1, kData);
    return c;
}

void WritePublishChoices(const PublishChoices& c)
{
    // One write of Data.rvd: the section is never left half old and half new.
    SettingsEdit data = SettingsEdit::OfKind(kData);
    data.WriteString(kSection, "Adresse", c.calendarUrl);
    data.WriteString(kSection, "Bruker", c.user);
    data.WriteString(kSection, "CaFil", c.caFile);
    data.WriteBool(kSection, "Helligdager", c.holidays);
    data.WriteBool(kSection, "Fridager", c.daysOff);
    data.WriteInt(kSection, "Varsel", c.alarmMinutes);
    // Nothing reaches the file before Commit, which writes all six keys at once.
    data.Commit();
}

// Everything one run needs, read on the window's thread.
struct TCalendarPublisher::Job {
    // The job holds the schedule, so the raw pointer in options stays valid for as long as the
    // worker runs.
    std::shared_ptr<const Schedule> schedule;
    ShiftIcsOptions options;
    std::string icsPath;
    PublishChoices choices;
    std::optional<std::string> password;

    // On the worker thread; returns the status text.
    QString Run()
    {
        // Set here rather than in Prepare, so the pointer refers to the schedule this job owns.
        options.schedule = schedule.get();
        // The .ics file is written before any check, even when no calendar is set up; an empty
        // address then returns empty text, and Done emits only Finished.
        WriteFileAtomically(icsPath, ShiftCalendarIcs(options));
        if (choices.calendarUrl.empty())
            return {};
        // A user without a known password stops the run before any network access.
        if (!choices.user.empty() && !password)
            return QStringLiteral("Ikke publisert: passordet mangler");
        try {
            publish::HttpSettings settings;
            settings.user = choices.user;
            // With no user, the session gets an empty password.
            settings.password = password.value_or("");
            settings.caFile = choices.caFile;
            // These timeouts also bound how long the destructor can wait on join.
            settings.connectTimeoutSeconds = 10;
            settings.timeoutSeconds = 60;
            publish::HttpSession http(settings);
            // The server gets the same from..to range that the .ics file covers.
            publish::SyncCalendar(http, choices.calendarUrl, publish::EventResources(options),
                                  options.from, options.to);
        } catch (const publish::PublishError& e) {
            // Only PublishError is mapped to a short reason here; any other exception goes up to
            // the worker lambda in Start.
            return QStringLiteral("Ikke publisert: ") + ShortReason(e.Failure());
        }
        return QStringLiteral("Publisert ") +
               QTime::currentTime().toString(QStringLiteral("HH:mm"));
    }
};

TCalendarPublisher::TCalendarPublisher(PasswordSource passwords, QObject* parent)
    : QObject(parent), passwords_(std::move(passwords))
{}

TCalendarPublisher::~TCalendarPublisher()
{
    if (worker_.joinable())
        worker_.join();
}

void TCalendarPublisher::Update(std::shared_ptr<const Schedule> schedule)
{
    // While a run is going, only the latest schedule is kept; an earlier pending one is replaced,
    // so several changes during a run lead to one further run.
    if (running_) {
        pending_ = std::move(schedule);
        return;
    }
    Start(std::move(schedule));
}

std::shared_ptr<TCalendarPublisher::Job> TCalendarPublisher::Prepare(
    std::shared_ptr<const Schedule> schedule) const
{
    const std::optional<TrvSkift> crew = ReadOwnCrew();
    // No own crew or a null schedule means nothing to publish: Start then emits only Finished.
    if (!crew || !schedule)
        return nullptr;
    auto job = std::make_shared<Job>();
    job->schedule = std::move(schedule);
    job->choices = ReadPublishChoices();
    const publish::PublishRange range = publish::DefaultPublishRange(Today());
    job->options.crew = *crew;
    job->options.from = range.from;
    job->options.to = range.to;
    job->options.holidays = job->choices.holidays;
    job->options.daysOff = job->choices.daysOff;
    // A negative alarm leaves the options' own default in place.
    if (job->choices.alarmMinutes >= 0)
        job->options.alarmMinutes = job->choices.alarmMinutes;
    job->options.times = ReadWorkRules().shifts;
    job->icsPath = DataFolder() + "Rondavik.ics";
    // A password is asked for only when both address and user are set and a source exists, and it
    // is asked here, on the caller's thread.
    if (!job->choices.calendarUrl.empty() && !job->choices.user.empty() && passwords_)
        job->password = passwords_(job->choices);
    return job;
}

void TCalendarPublisher::Start(std::shared_ptr<const Schedule> schedule)
{
    // Also called from Done, a queued call of Qt's: what the run needs is read here, and a
    // failure to read it is this run's state, never an exception.
    std::shared_ptr<Job> job;
    // A failure while preparing becomes this run's status text, job stays null, and the branch
    // below ends the run with Finished.
    try {
        job = Prepare(std::move(schedule));
    } catch (const std::exception& e) {
        Q_EMIT StateChanged(QStringLiteral("Ikke publisert: ") + QString::fromUtf8(e.what()));
    } catch (...) {
        Q_EMIT StateChanged(QStringLiteral("Ikke publisert"));
    }
    if (!job) {
        Q_EMIT Finished();
        return;
    }
    // When Start is reached from Done, the earlier worker has already posted its last call, so the
    // join waits at most for that thread to exit.
    if (worker_.joinable())
        worker_.join();
    running_ = true;
    // The lambda holds its own copy of the job pointer, so the Job lives until the thread ends.
    worker_ = std::thread([this, job] {
        QString text;
        try {
            text = job->Run();
        } catch (const std::exception& e) {
            text = QStringLiteral("Ikke publisert: ") + QString::fromUtf8(e.what());
        } catch (...) {
            text = QStringLiteral("Ikke publisert");
        }
        // The object outlives the thread (its destructor joins); a call still queued when it
        // goes is dropped with it.
        QMetaObject::invokeMethod(
            this, [this, text] { Done(text); }, Qt::QueuedConnection);
    });
}

void TCalendarPublisher::Done(const QString& text)
{
    // running_ is cleared before the signals, so Busy reads false in slots connected to them.
    running_ = false;
    if (!text.isEmpty())
        Q_EMIT StateChanged(text);
    Q_EMIT Finished();
    if (pending_) {
        // Moved out and reset, so pending_ is empty again before the next Start.
        std::shared_ptr<const Schedule> next = std::move(pending_);
        pending_.reset();
        Start(std::move(next));
    }
}

}  // namespace rv
