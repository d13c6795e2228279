#include "reminder_run.h"

#include <charconv>
#include <exception>

#include "notifier.h"
#include "shiftplan/personal_schedule.h"
#include "shiftplan/sent_reminders.h"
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
        const auto due =
            DueReminders(*schedule, crew, times, ReadReminderRules(), now - grace, now);
        run.sent = SendUnsent(DataFolder(), due, now, [&](const Reminder& reminder) {
            if (notifier.Send(reminder))
                return true;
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
    if (text.size() != 16 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':')
        return std::nullopt;
    auto number = [&](std::size_t at, std::size_t length, int& value) {
        const char* begin = text.data() + at;
        const auto [end, error] = std::from_chars(begin, begin + length, value);
        return error == std::errc() && end == begin + length && *begin != '-' && *begin != '+';
    };
    int year = 0, month = 0, day = 0, hour = 0, minute = 0;
    TDateTime date = 0;
    if (!number(0, 4, year) || !number(5, 2, month) || !number(8, 2, day) || !number(11, 2, hour) ||
        !number(14, 2, minute) || hour > 23 || minute > 59 ||
        !TryEncodeDate(year, month, day, date))
        return std::nullopt;
    return date + (hour * 60 + minute) / static_cast<double>(kMinutesPerDay);
}

}  // namespace rv
