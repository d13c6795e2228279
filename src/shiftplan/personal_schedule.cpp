/*
 * Reads and writes the user's own crew, work rules and changes in the data folder. ReadOwnCrew
 * feeds LoadPersonalSchedule, which joins the crew with the changes file. ReadWorkRules reads the
 * work-rule keys of one opened data file through ReadRule, one key at a time, falling back to each
 * default.
 */
#include "shiftplan/personal_schedule.h"

#include <charconv>
#include <filesystem>
#include <system_error>

#include "shiftplan/changes_file.h"
#include "storage/data_folder.h"
#include "storage/settings.h"

namespace rv {

std::optional<TrvSkift> ReadOwnCrew()
{
    TrvSkift crew = A_Skift;
    // A missing key reads as the empty default, which ParseCrewLetter refuses, so no crew and a
    // bad letter both give nothing.
    if (!ParseCrewLetter(ReadStringSetting(kOwnCrewSection, kOwnCrewKey, "", DataFileKind::Data),
                         crew))
        return std::nullopt;
    return crew;
}

namespace {

// Reads one key with parse; keeps value (the default) when the key is missing or empty, and
// notes a value that parse refuses.
template <typename T, typename Parse, typename Format>
void ReadRule(const SettingsFile& file, std::string_view key, T& value, Parse parse, Format format,
              std::vector<std::string>* problems)
{
    const std::string text = file.ReadString(kWorkRulesSection, key, "");
    if (text.empty())
        return;
    // Parsing into a copy keeps the default intact when parse fails midway, so the message reports
    // the value actually used.
    T parsed = value;
    if (parse(text, parsed)) {
        value = parsed;
        return;
    }
    if (problems != nullptr)
        problems->push_back("Data.rvd [" + std::string(kWorkRulesSection) + "] " +
                            std::string(key) + "=" + text + " kan ikke leses; bruker " +
                            format(value));
}

bool ParseVacationDays(std::string_view text, int& days) noexcept
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing text such as "12d"; from_chars refuses leading blanks or a
    // plus sign and reports a value beyond int as an error.
    if (error != std::errc() || end != text.data() + text.size() || value < 0 ||
        value > kMaxVacationDays)
        return false;
    days = value;
    return true;
}

}  // namespace

WorkRules ReadWorkRules(std::vector<std::string>* problems)
{
    const SettingsFile file = SettingsFile::OfKind(DataFileKind::Data);
    WorkRules rules;
    for (const ShiftCode code : kShiftCodes) {
        // Each shift's times start from the default and go back whole, so a refused value leaves
        // that shift at its default.
        ShiftTimes times = rules.shifts.Of(code);
        ReadRule(file, ShiftTimesKey(code), times, ParseShiftTimes, FormatShiftTimes, problems);
        rules.shifts.Set(code, times);
    }
    ReadRule(file, kNightWindowKey, rules.windows.night, ParseDayWindow, FormatDayWindow, problems);
    ReadRule(file, kWeekendWindowKey, rules.windows.weekend, ParseWeekWindow, FormatWeekWindow,
             problems);
    ReadRule(file, kHolidayWindowKey, rules.windows.holiday, ParseDayWindow, FormatDayWindow,
             problems);
    ReadRule(
        file, kVacationDaysKey, rules.vacationDays, ParseVacationDays,
        [](int days) { return std::to_string(days); }, problems);
    return rules;
}

void WriteOwnCrew(TrvSkift crew)
{
    WriteStringSetting(kOwnCrewSection, kOwnCrewKey, CrewLetter(crew), DataFileKind::Data);
}

std::string ChangesFilePath()
{
    return DataFilePath(DataFileKind::Changes);
}

Schedule LoadPersonalSchedule()
{
    const std::optional<TrvSkift> own = ReadOwnCrew();
    if (!own)
        return {};
    return Schedule(*own, ReadChangesFile(ChangesFilePath()).changes);
}

bool UpdatePersonalChanges(const std::function<bool(ChangeSet&)>& edit)
{
    const std::string folder = DataFilePath(DataFileKind::Folder);
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        ChangeSet none;
        // Without a folder there is no changes file, so the empty set is what edit would find;
        // false here returns before any folder is made.
        if (!edit(none))
            return false;
        // A folder that cannot be made is reported by the write that follows.
        std::filesystem::create_directories(folder, error);
    }
    return UpdateChangesFile(ChangesFilePath(), edit);
}

}  // namespace rv
