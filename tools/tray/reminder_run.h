#pragma once

// One look for reminders: what fell due for the crew in the half hour up to a moment and was not
// sent yet is sent through the notification service and recorded in the data folder. The
// command line's --once and the resident program's timer both do this.

#include <QString>

#include <optional>
#include <string_view>
#include <vector>

#include "calendar/tdatetime.h"
#include "shiftplan/reminders.h"

namespace rv {

class TNotifier;

struct ReminderRun {
    std::vector<Reminder> sent;
    bool failed = false;  // something was due and could not be sent
    QString error;        // why, for a message
};

// Reads the schedule, working times and reminder rules afresh. Never throws: a failure to read
// or record is a failed run.
ReminderRun SendDueReminders(TDateTime now, TrvSkift crew, TNotifier& notifier) noexcept;

// "YYYY-MM-DDTHH:MM" as local date and time; nothing for any other text or a day that does not
// exist.
std::optional<TDateTime> ParseMoment(std::string_view text) noexcept;

}  // namespace rv
