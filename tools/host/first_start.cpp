/*
 * Writes a new user's starting settings into the data file, and only while that file is absent.
 * IsFirstStart tests for the file. WriteFirstStartSettings tests again, creates the folder, takes
 * the folder lock and tests once more. It then puts colours, fonts, the fade, the mark style and
 * the optional own crew into one SettingsEdit, which reaches the file only at Commit.
 */
#include "first_start.h"

#include <filesystem>
#include <system_error>

#include "shiftplan/mark_style.h"
#include "shiftplan/personal_schedule.h"
#include "storage/data_folder.h"
#include "storage/data_lock.h"
#include "storage/font_record.h"
#include "storage/settings_edit.h"

namespace rv {

namespace {

// 0x00BBGGRR
constexpr std::int32_t kYellow = 0x00FFFF;
constexpr std::int32_t kBlue = 0xFF0000;
constexpr std::int32_t kRed = 0x0000FF;
constexpr std::int32_t kGreen = 0x008000;
constexpr std::uint32_t kBlack = 0x000000;

// A font of `pixels` character height (a negative height in the record).
FontRecord Font(const char* face, int pixels, int weight, std::uint32_t color)
{
    FontRecord record;
    record.height = -pixels;
    record.weight = weight;
    record.faceName = face;
    record.color = color;
    return record;
}

}  // namespace

bool IsFirstStart()
{
    std::error_code error;
    // A failed existence check counts as not a first start, so nothing gets written.
    return !std::filesystem::exists(DataFilePath(DataFileKind::Data), error) && !error;
}

bool WriteFirstStartSettings(std::optional<TrvSkift> ownCrew)
{
    const std::string path = DataFilePath(DataFileKind::Data);
    std::error_code error;
    // The file is checked both before and after taking the lock. This first check skips the lock
    // entirely when the file is already there.
    if (std::filesystem::exists(path, error))
        return false;
    std::filesystem::create_directories(DataFilePath(DataFileKind::Folder), error);
    // Two hosts started at once: the second finds the file the first wrote.
    const DataLock lock(DataFilePath(DataFileKind::Folder));
    if (std::filesystem::exists(path, error))
        return false;

    SettingsEdit data(path);
    // Each colour goes with a bool whose key is b plus the colour's key. The r colour is written
    // with its bool off.
    data.WriteBool("Col", "bf", true);
    data.WriteInt("Col", "f", kYellow);
    data.WriteBool("Col", "be", true);
    data.WriteInt("Col", "e", kBlue);
    data.WriteBool("Col", "bn", true);
    data.WriteInt("Col", "n", kRed);
    data.WriteBool("Col", "br", false);
    data.WriteInt("Col", "r", kGreen);

    // 10 pt at 96 dpi is 13 pixels.
    data.WriteString("SkriftType", "Days", FormatFontValue(Font("Arial", 13, 400, kBlack)));
    data.WriteString("SkriftType", "Holiday",
                     FormatFontValue(Font("Arial", 13, 700, static_cast<std::uint32_t>(kRed))));
    data.WriteString("SkriftType", "TextStyle", FormatFontValue(Font("Arial", 11, 400, kBlack)));

    data.WriteBool("Diverse", "FormFade", true);
    data.WriteInt("Oppstart", "Mark", stilStorTrekant);
    if (ownCrew) {
        // The crew is stored twice: as its letter under the own-crew key and as its number under
        // Oppstart/Skift.
        data.WriteString(kOwnCrewSection, kOwnCrewKey, CrewLetter(*ownCrew));
        data.WriteInt("Oppstart", "Skift", *ownCrew);
    }
    data.Commit();
    return true;
}

}  // namespace rv
