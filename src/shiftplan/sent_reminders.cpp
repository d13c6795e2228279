/*
 * Keeps the record of reminders already sent as a text file of keys, one per line, in the data
 * folder. SendUnsent holds the folder's lock while it reads the keys, sends the due reminders not
 * yet listed, in order, until one fails, and then rewrites the file atomically. When it rewrites,
 * it leaves out the keys whose date lies before the cutoff. SentReminderKeys reads the same file
 * without the lock.
 */
#include "shiftplan/sent_reminders.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "calendar/iso_date.h"
#include "storage/atomic_file.h"
#include "storage/data_lock.h"

namespace rv {

namespace {

std::vector<std::string> ReadLines(const std::string& path)
{
    std::string bytes;
    std::vector<std::string> lines;
    // A missing or unreadable file gives no keys, so every due reminder counts as unsent.
    if (ReadWholeFile(path, bytes) != FileRead::Ok)
        return lines;
    std::size_t begin = 0;
    while (begin < bytes.size()) {
        std::size_t end = bytes.find('\n', begin);
        if (end == std::string::npos)
            end = bytes.size();
        // Empty lines are skipped, so a trailing newline or a blank line adds no key.
        if (end > begin)
            lines.push_back(bytes.substr(begin, end - begin));
        begin = end + 1;
    }
    return lines;
}

// A key is "A 2027-03-03T22:00 na": its date starts after the crew and the blank.
bool IsOlderThan(const std::string& key, const std::string& cutoff)
{
    // ISO dates compare in date order as plain text; a key too short to hold a date counts as
    // older and is dropped. With cutoff "2027-03-01", the key "A 2027-02-28T22:00 na" is older.
    return key.size() < 2 + cutoff.size() || key.compare(2, cutoff.size(), cutoff) < 0;
}

}  // namespace

std::vector<Reminder> SendUnsent(const std::string& folder, const std::vector<Reminder>& due,
                                 TDateTime now, const std::function<bool(const Reminder&)>& send)
{
    std::vector<Reminder> sent;
    if (due.empty())
        return sent;
    std::error_code error;
    // A failure to make the folder is only collected in error, not thrown.
    std::filesystem::create_directories(folder, error);
    const DataLock lock(folder);
    const std::string path = folder + std::string(kSentRemindersName);
    std::vector<std::string> keys = ReadLines(path);
    for (const Reminder& reminder : due) {
        const std::string key = reminder.Key();
        if (std::find(keys.begin(), keys.end(), key) != keys.end())
            continue;
        // Stopping at the first failure leaves the rest unrecorded, so they are tried again, in
        // order, on the next call.
        if (!send(reminder))
            break;
        keys.push_back(key);
        sent.push_back(reminder);
    }
    // With nothing new sent, the file is left as it is, and old keys are only pruned on a later
    // send.
    if (sent.empty())
        return sent;
    // "YYYY-MM-DD" of the day that many days before now, to compare with the date in a key.
    const std::string cutoff = FormatIsoDate(WholeDays(now) - kSentRemindersKeepDays);
    std::string bytes;
    for (const std::string& key : keys) {
        if (!IsOlderThan(key, cutoff))
            bytes.append(key).append("\n");
    }
    WriteFileAtomically(path, bytes);
    return sent;
}

std::vector<std::string> SentReminderKeys(const std::string& folder)
{
    return ReadLines(folder + std::string(kSentRemindersName));
}

}  // namespace rv
