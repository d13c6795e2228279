#include "wallpaper/silent_refresh.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "calendar/moon_phases.h"
#include "calendar/regional_date.h"
#include "platform/screen_size.h"
#include "shiftplan/rotation.h"
#include "storage/color_value.h"
#include "storage/color_value_qt.h"
#include "storage/data_folder.h"
#include "storage/data_lock.h"
#include "storage/desktop_dpi.h"
#include "storage/font_record.h"
#include "storage/font_record_qt.h"
#include "storage/ini_file.h"
#include "storage/settings.h"
#include "storage/wallpaper_paths.h"
#include "views/shift_color_settings.h"
#include "views/user_schedule.h"
#include "wallpaper/cal_desktop_wallpaper.h"
#include "wallpaper/wallpaper_canvas.h"

namespace rv {

namespace {

constexpr int kDayPoints = 12;

// A font of Data.rvd over the default font; a missing or unreadable record keeps the default.
GridFont StoredFont(const char* key)
{
    GridFont font = DefaultCanvasFont();
    try {
        ReadFontSetting(font.font, font.color, "SkriftType", key, DataFileKind::Data);
    } catch (const StreamReadError&) {
        font = DefaultCanvasFont();
    }
    return font;
}

ColorValue ReadColor(const SettingsFile& file, const char* section, const char* key,
                     ColorValue defaultValue)
{
    return static_cast<ColorValue>(
        file.ReadInt(section, key, static_cast<std::int32_t>(defaultValue)));
}

// The moon error hook shows a message box; the refresh shows nothing, so it is off meanwhile.
class SilentMoonErrors {
public:
    SilentMoonErrors() noexcept : saved_(SetMoonErrorHook(nullptr)) {}
    ~SilentMoonErrors() { SetMoonErrorHook(saved_); }
    SilentMoonErrors(const SilentMoonErrors&) = delete;
    SilentMoonErrors& operator=(const SilentMoonErrors&) = delete;

private:
    MoonErrorHook saved_;
};

bool PictureFileExists(const std::string& path)
{
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

}  // namespace

void ConfigureComposer(TCalDesktopWallpaper& composer, const StoredWallpaper& stored,
                       TDateTime date)
{
    const CivilDate day = DecodeDateInRange(date);
    ConfigureComposer(composer, stored, day.month, day.year);
}

StoredWallpaper WithLookOf(const TCalDesktopWallpaper& composer, StoredWallpaper choices)
{
    const TMURDWTavlundSettings& s = composer.Settings();
    choices.markAlpha = s.MarkAlpha();
    choices.headerColor = FromQColor(s.HeaderFont().color);
    choices.workArea = composer.WorkArea();
    return choices;
}

void ConfigureComposer(TCalDesktopWallpaper& composer, const StoredWallpaper& stored, int month,
                       int year)
{
    const SettingsReadScope scope;
    const SettingsFile data = SettingsFile::OfKind(DataFileKind::Data);
    TMURDWTavlundSettings& s = composer.Settings();

    composer.SetPictureFileName(stored.picture);
    composer.SetPicturePlacement(stored.picturePlacement);
    s.SetMonth(month);
    s.SetYear(year);
    s.SetCrew(stored.crew);
    // The own crew's changes; a damaged changes file leaves the plain rotation on the wallpaper.
    composer.SetSchedule(UserSchedule());
    s.SetStyle(stored.style);
    s.SetShowFlagIcons(stored.flagIcons);
    s.SetShowMoonIcons(stored.moonIcons);  // after the month and year: fills the moon list
    s.SetShowLegend(stored.legend);
    s.SetShowList(stored.list);
    s.SetTwelveHourMarker(stored.twelveHour);

    s.SetHeaderFont(
        {FontOfPoints(QStringLiteral("Times New Roman"), 8, true), ToQColor(stored.headerColor)});
    GridFont dayFont = StoredFont("Days");
    GridFont holidayFont = StoredFont("Holiday");
    dayFont.font.setPixelSize(PointsToPixels(kDayPoints));
    holidayFont.font.setPixelSize(PointsToPixels(kDayPoints));
    s.SetDayFont(dayFont);
    s.SetHolidayFont(holidayFont);

    const int alpha = stored.markAlpha >= 0
                          ? stored.markAlpha
                          : std::clamp(data.ReadInt("Diverse", "AlphaBlend", 255), 0, 255);
    s.SetMarkAlpha(alpha);
    s.SetMarkBlending(alpha < 255);
    composer.SetCalendarBackground(true);
    composer.SetBlending(true);
    composer.SetCalendarBackgroundAlpha(128);
    composer.SetCalendarBackgroundColor(0x00FFFFFF);
    composer.SetLegendBackgroundColor(
        ReadColor(data, "Diverse", "WallpaperLegendBkgColor", kInfoBackgroundColor));
    composer.SetLegendBackgroundAlpha(data.ReadInt("Diverse", "WallpaperLegendBkgAV", 128));

    const ShiftColors colors = ReadShiftColorSettings(data);
    s.SetShiftColor(kMorning, colors.morning);
    s.SetShiftColor(kAfternoon, colors.afternoon);
    s.SetShiftColor(kNight, colors.night);
    s.SetShiftColor(kDayOff, colors.dayOff);

    // The wizard's work area, while the screen has room for it: at logon the panels may not
    // have announced theirs yet.
    const QRect screen(QPoint(0, 0), composer.ScreenSize());
    if (const std::optional<ScreenArea>& a = stored.workArea;
        a && screen.contains(QRect(a->left, a->top, a->width, a->height)))
        composer.SetWorkArea(*a);
    const CalendarPlacement place = PlaceCalendar(stored.placement, composer.WorkArea(),
                                                  composer.YearRoom(), composer.ListRoom());
    composer.SetWidth(place.width);
    composer.SetHeight(place.height);
    composer.SetLeft(place.left);
    composer.SetTop(place.top);
}

RefreshOutcome ApplyStoredWallpaper(bool install, TDateTime today,
                                    const PrepareScreen& prepareScreen)
{
    std::string folder;
    try {
        folder = DataFolder();
    } catch (const NoDataFolderError&) {
        // Nothing to read, and the default target has no place.
    }
    std::optional<DataLock> lock;
    try {
        lock.emplace(folder);
    } catch (const DataBusyError&) {
        return RefreshOutcome::Busy;
    }
    // One operation: every settings file is read once, as it is when first needed.
    const SettingsReadScope scope;
    const StoredWallpaper stored = ReadStoredWallpaper();
    if (MonthAlreadyDone(stored, today))
        return RefreshOutcome::MonthAlreadyDone;
    // The file may come from an archive or any program: its paths are checked before use.
    if (!PictureRefusal(stored.picture).empty() || !TargetRefusal(stored.target, folder).empty())
        return RefreshOutcome::PathRefused;
    if (!PictureFileExists(stored.picture))
        return RefreshOutcome::PictureMissing;

    const QSize screen = prepareScreen();
    const SilentMoonErrors silent;
    TCalDesktopWallpaper composer(screen);
    composer.SetWorkArea(PrimaryWorkArea(screen));
    ConfigureComposer(composer, stored, today);
    composer.Render();
    // A picture that was not written is neither installed nor recorded, so the next logon
    // tries again instead of showing last month's file all month.
    if (!composer.SaveResult(stored.target))
        return RefreshOutcome::SaveFailed;
    if (install)
        composer.InstallAsDesktopWallpaper(stored.target);

    const DataFileKind kind = DataFileKind::Wallpaper;
    if (stored.onBoot)
        WriteStringSetting(kWallpaperSection, "BootLast", FormatShortDate(today), kind);
    else
        DeleteSetting(kWallpaperSection, "BootLast", kind);
    return RefreshOutcome::Applied;
}

}  // namespace rv
