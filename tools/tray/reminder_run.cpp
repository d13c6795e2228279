/*
 * Makes one pass over reminders. It reads the schedule, working times and reminder rules, asks
 * DueReminders for what fell due in a short window ending at now, and hands those to SendUnsent
 * with the data folder and a send callback. Any exception, known or not, ends as a failed
 * ReminderRun carrying a message. ParseMoment builds the TDateTime used as now from text.
 */
#include "reminder_run.h"

#include <exception>

#include "calendar/iso_date.h"
#include "notifier.h"
#include "shiftplan/personal_schedule.h"
#include "shiftplan/sent_reminders.h"
#include "shiftplan/working_times.h"
#include "storage/data_folder.h"
#include "views/user_schedule.h"

namespace rv {

ReminderRun SendDueReminders(TDateTime now, TrvSkift crew, TNotifier& notifier) noexcept
{
    ReminderRun run;
    try {
        const auto schedule = UserSchedule();
        const WorkingTimes times = ReadWorkRules().shifts;
        // Windows are open at their start: one minute more takes in a reminder exactly
        // kReminderGraceMinutes late.
        const double grace = (kReminderGraceMinutes + 1.0) / kMinutesPerDay;
        // The window runs from now minus grace up to now.
        const auto due =
            DueReminders(*schedule, crew, times, ReadReminderRules(), now - grace, now);
        // The callback tells SendUnsent whether each notification went out. run.sent is whatever
        // SendUnsent returns.
        run.sent = SendUnsent(DataFolder(), due, now, [&](const Reminder& reminder) {
            if (notifier.Send(reminder))
                return true;
            // A failed send marks the run failed and words the notifier's error with the service's
            // name.
            run.failed = true;
            run.error = QStringLiteral("ingen varslingstjeneste (%1) på sesjonsbussen: %2")
                            .arg(QLatin1String(kNotificationsService), notifier.Error());
            return false;
        });
    } catch (const std::exception& failure) {
        run.failed = true;
        run.error = QString::fromLocal8Bit(failure.what());
    } catch (...) {
        run.failed = true;
        run.error = QStringLiteral("ukjent feil");
    }
    return run;
}

std::optional<TDateTime> ParseMoment(std::string_view text) noexcept
{
    // 2027-03-03T20:00
    std::int32_t day = 0;
    int minutes = 0;
    // Exactly 16 characters, with 'T' at index 10: the first 10 are the date and the last 5 are
    // the time.
    if (text.size() != 16 || text[10] != 'T' || !ParseIsoDate(text.substr(0, 10), day) ||
        !ParseClockTime(text.substr(11), minutes))
        return std::nullopt;
    // TDateTime is a day number plus a fraction of a day: 20:00 is 1200 minutes, so day +
    // 1200/1440 ≈ day + 0.833.
    return day + minutes / static_cast<double>(kMinutesPerDay);
}

}  // namespace rv
