#pragma once

// The record of the reminders sent, a file in the data folder with one line a reminder
// (Reminder::Key). Whoever sends reminders holds the data folder's lock from reading the record
// to writing it again, so neither a restart nor a second program sends one twice.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "shiftplan/reminders.h"

namespace rv {

inline constexpr std::string_view kSentRemindersName = "Varslet.rvd";
// Lines of shifts that started this many days before now are dropped when the record is written.
inline constexpr int kSentRemindersKeepDays = 3;

// Sends each of `due` that the record of the data folder `folder` (ends in "/"; made when
// missing) does not hold yet, in order, through send, and records the ones sent. send returns
// false when it could not send; the rest are then not tried. Returns the reminders sent.
// WriteError when the record cannot be written (what was sent is then not recorded),
// DataBusyError when another program holds the lock for the whole wait.
std::vector<Reminder> SendUnsent(const std::string& folder, const std::vector<Reminder>& due,
                                 TDateTime now, const std::function<bool(const Reminder&)>& send);

// The keys the record holds, for tests and the command line.
std::vector<std::string> SentReminderKeys(const std::string& folder);

}  // namespace rv
