#include "shiftplan/personal_schedule.h"

#include <filesystem>
#include <system_error>

#include "shiftplan/changes_file.h"
#include "storage/data_folder.h"
#include "storage/settings.h"

namespace rv {

namespace {

constexpr char kSection[] = "Oppstart";
constexpr char kOwnCrewKey[] = "MinSkift";

}  // namespace

std::optional<TrvSkift> ReadOwnCrew()
{
    TrvSkift crew = A_Skift;
    if (!ParseCrewLetter(ReadStringSetting(kSection, kOwnCrewKey, "", DataFileKind::Data), crew))
        return std::nullopt;
    return crew;
}

void WriteOwnCrew(TrvSkift crew)
{
    WriteStringSetting(kSection, kOwnCrewKey, CrewLetter(crew), DataFileKind::Data);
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
        if (!edit(none))
            return false;
        // A folder that cannot be made is reported by the write that follows.
        std::filesystem::create_directories(folder, error);
    }
    return UpdateChangesFile(ChangesFilePath(), edit);
}

}  // namespace rv
