/*
 * Reads and writes the "WallWizLast" section of the wallpaper settings and answers whether this
 * month's logon refresh is already done. ReadStoredWallpaper fills a StoredWallpaper from the
 * file, picking defaults by whether the wizard or the refresh asks, clamping sizes and offsets,
 * and falling back to a default target in the data folder. WriteStoredWallpaper puts every field
 * back into an edit and deletes the keys whose value means "not stored". The work area travels as
 * "left,top,width,height" text through ParseArea and FormatArea, and the "BootLast" written here
 * is what MonthAlreadyDone later compares with today.
 */
#include "wallpaper/stored_wallpaper.h"

#include <algorithm>
#include <charconv>

#include "calendar/date_arithmetic.h"
#include "calendar/regional_date.h"
#include "storage/data_folder.h"
#include "storage/ini_file.h"
#include "storage/settings.h"
#include "storage/settings_edit.h"

namespace rv {

namespace {

// "left,top,width,height" in whole pixels, with a width and height of at least 1.
std::optional<ScreenArea> ParseArea(const std::string& text)
{
    // Needs exactly four integers, the first three each followed directly by a comma; from_chars
    // skips no spaces. "10,20,300,200" gives an area; "10,20,300,0" is refused for its height, and
    // "10,20,300,200," for the text after the fourth number.
    int v[4] = {};
    const char* p = text.data();
    const char* end = p + text.size();
    for (int i = 0; i < 4; ++i) {
        const auto [next, error] = std::from_chars(p, end, v[i]);
        if (error != std::errc() || (i < 3 && (next == end || *next != ',')))
            return std::nullopt;
        // Steps past the comma after each of the first three numbers; after the fourth it stops
        // where the number ended, so the end check below catches trailing text.
        p = i < 3 ? next + 1 : next;
    }
    if (p != end || v[2] < 1 || v[3] < 1)
        return std::nullopt;
    return ScreenArea{v[0], v[1], v[2], v[3]};
}

std::string FormatArea(const ScreenArea& a)
{
    // Gives exactly what ParseArea accepts, including minus signs, so a written area reads back
    // unchanged: {-1920,0,1920,1080} becomes "-1920,0,1920,1080".
    return std::to_string(a.left) + ',' + std::to_string(a.top) + ',' + std::to_string(a.width) +
           ',' + std::to_string(a.height);
}

}  // namespace

StoredWallpaper ReadStoredWallpaper(StoredDefaults defaults)
{
    const SettingsReadScope scope;
    const bool wizard = defaults == StoredDefaults::Wizard;
    const SettingsFile file = SettingsFile::OfKind(DataFileKind::Wallpaper);
    const char* s = kWallpaperSection;
    StoredWallpaper w;
    w.picture = file.ReadString(s, "Wallpaper", "");
    w.picturePlacement = file.ReadInt(s, "Walpaper Position", 2);
    w.crew = file.ReadInt(s, "Skift", 0);
    w.style = file.ReadInt(s, "Stil", 7);
    w.flagIcons = file.ReadBool(s, "Icon Flag", true);
    w.moonIcons = file.ReadBool(s, "Icon Moon", true);
    // The refresh ignores the stored key and always reports true; only the wizard's read uses
    // "Icon 12".
    w.twelveHour = wizard ? file.ReadBool(s, "Icon 12", false) : true;
    w.legend = file.ReadBool(s, "Info Legend", true);
    w.list = file.ReadBool(s, "Info List", false);

    // Sizes and positions within what the command line accepts: the calendar's arithmetic
    // stays far from overflow whatever the file holds.
    const auto side = [](int v) { return std::clamp(v, 1, kMaxCalendarSide); };
    const auto offset = [](int v) {
        return std::clamp(v, -kMaxCalendarOffset, kMaxCalendarOffset);
    };
    PlacementChoice& p = w.placement;
    // The wizard and the refresh default differently: position 2 and size 0 for the wizard, 0 and
    // 1 for the refresh.
    p.position = file.ReadInt(s, "Position", wizard ? 2 : 0);
    p.positionX = offset(file.ReadInt(s, "PositionX", 50));
    p.positionY = offset(file.ReadInt(s, "PositionY", 50));
    p.size = file.ReadInt(s, "Size", wizard ? 0 : 1);
    p.sizeW = side(file.ReadInt(s, "SizeW", 360));
    // The default height depends on the size just read, so "Size" must be read before "SizeH".
    p.sizeH = side(file.ReadInt(s, "SizeH", wizard || p.size == 4 ? 260 : 360));
    // The placement carries its own copy of the legend flag, taken from "Info Legend".
    p.legendShown = w.legend;

    w.target = file.ReadString(s, "Wallpaper Target", "");
    // An empty name cannot be written or installed: it counts as missing.
    if (w.target.empty()) {
        try {
            // DataFilePath throws NoDataFolderError when there is no data folder; the catch leaves
            // the target empty.
            w.target = DataFilePath(DataFileKind::Folder) +
                       (wizard ? kWizardWallpaperTargetName : kDefaultWallpaperTargetName);
        } catch (const NoDataFolderError&) {
            // No default without a data folder; the target's rules refuse the empty name.
        }
    }
    w.onBoot = file.ReadBool(s, "OnBoot", false);
    if (!wizard)
        w.bootLast = file.ReadString(s, "BootLast", "");
    // Any value outside 0..255, a missing key included, becomes -1, meaning "not stored".
    const int alpha = file.ReadInt(s, "Mark Alpha", -1);
    w.markAlpha = alpha >= 0 && alpha <= 255 ? alpha : -1;
    w.headerColor = static_cast<ColorValue>(
        file.ReadInt(s, "Header Color", static_cast<int>(kWindowTextColor)));
    // A missing or malformed "Work Area" leaves workArea empty rather than failing the read.
    w.workArea = ParseArea(file.ReadString(s, "Work Area", ""));
    return w;
}

void WriteStoredWallpaper(const StoredWallpaper& stored, int month, int year, TDateTime today)
{
    SettingsEdit edit = SettingsEdit::OfKind(DataFileKind::Wallpaper);
    // This overload builds its own edit and commits it once, after every key is staged.
    WriteStoredWallpaper(edit, stored, month, year, today);
    edit.Commit();
}

void WriteStoredWallpaper(SettingsEdit& file, const StoredWallpaper& w, int month, int year,
                          TDateTime today)
{
    const char* s = kWallpaperSection;
    file.WriteString(s, "Wallpaper", w.picture);
    file.WriteInt(s, "Walpaper Position", w.picturePlacement);
    // "Month" and "Year" are written here, but ReadStoredWallpaper does not read them back.
    file.WriteInt(s, "Month", month);
    file.WriteInt(s, "Year", year);
    file.WriteInt(s, "Skift", w.crew);
    file.WriteInt(s, "Stil", w.style);
    file.WriteBool(s, "Icon Flag", w.flagIcons);
    file.WriteBool(s, "Icon Moon", w.moonIcons);
    file.WriteBool(s, "Icon 12", w.twelveHour);
    file.WriteBool(s, "Info Legend", w.legend);
    file.WriteBool(s, "Info List", w.list);
    file.WriteInt(s, "Position", w.placement.position);
    file.WriteInt(s, "PositionX", w.placement.positionX);
    file.WriteInt(s, "PositionY", w.placement.positionY);
    file.WriteInt(s, "Size", w.placement.size);
    file.WriteInt(s, "SizeW", w.placement.sizeW);
    file.WriteInt(s, "SizeH", w.placement.sizeH);
    file.WriteString(s, "Wallpaper Target", w.target);
    file.WriteBool(s, "OnBoot", w.onBoot);
    // Deleting the key for -1 makes the next read give -1 again, so "not stored" survives a round
    // trip.
    if (w.markAlpha >= 0)
        file.WriteInt(s, "Mark Alpha", w.markAlpha);
    else
        file.Delete(s, "Mark Alpha");
    file.WriteInt(s, "Header Color", static_cast<std::int32_t>(w.headerColor));
    if (w.workArea)
        file.WriteString(s, "Work Area", FormatArea(*w.workArea));
    else
        file.Delete(s, "Work Area");
    // The wizard has just put this month's calendar on the desktop: the next logon in this
    // month has nothing to do.
    const CivilDate day = DecodeDateInRange(today);
    // For example, a calendar composed in one month for the next month deletes "BootLast", so the
    // next logon this month still composes.
    if (w.onBoot && month == day.month && year == day.year)
        file.WriteString(s, "BootLast", FormatShortDate(today));
    else
        file.Delete(s, "BootLast");
}

bool MonthAlreadyDone(const StoredWallpaper& stored, TDateTime today)
{
    // When "OnBoot" is off or "BootLast" is empty, the answer is false without parsing anything.
    if (!stored.onBoot || stored.bootLast.empty())
        return false;
    try {
        return SameMonthNumber(ParseShortDate(stored.bootLast), today);
    } catch (const DateConvertError&) {
        // A "BootLast" that does not parse counts as not done instead of ending the logon with an
        // error.
        return false;
    }
}

}  // namespace rv
