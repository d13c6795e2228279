/*
 * Reads the shift colours from section "Col" of a settings file, using one table indexed by kind
 * that gives each kind a switch key, a colour key and their defaults. ReadShiftColorSwitches
 * returns the stored pairs as they are. ReadShiftColorSettings turns each switched-off kind into
 * kNoColor, and the overload with no argument reads the data folder's Data file.
 */
#include "views/shift_color_settings.h"

#include <cstdint>

#include "shiftplan/rotation.h"
#include "storage/data_folder.h"
#include "storage/settings.h"

namespace rv {

namespace {

struct ShiftColorKey {
    const char* switchKey;
    bool switchDefault;
    const char* colorKey;
    ColorValue colorDefault;
};

// Indexed by shift kind.
constexpr std::array<ShiftColorKey, 4> kShiftColorKeys = {{
    {"br", false, "r", 0x008000},
    {"bf", true, "f", 0x00FFFF},
    {"be", true, "e", 0xFF0000},
    {"bn", true, "n", 0x0000FF},
}};
// Pins the kind constants to the table's order, so a renumbered kind stops the build instead of
// reading another kind's keys.
static_assert(kDayOff == 0 && kMorning == 1 && kAfternoon == 2 && kNight == 3);

}  // namespace

std::array<ShiftColorSwitch, 4> ReadShiftColorSwitches(const SettingsFile& data)
{
    std::array<ShiftColorSwitch, 4> result{};
    for (std::size_t kind = 0; kind < result.size(); ++kind) {
        const ShiftColorKey& k = kShiftColorKeys[kind];
        result[kind].on = data.ReadBool("Col", k.switchKey, k.switchDefault);
        // The colour is stored as a signed 32-bit integer, and the casts carry its bits both ways.
        result[kind].color = static_cast<ColorValue>(
            data.ReadInt("Col", k.colorKey, static_cast<std::int32_t>(k.colorDefault)));
    }
    return result;
}

ShiftColors ReadShiftColorSettings(const SettingsFile& data)
{
    const std::array<ShiftColorSwitch, 4> stored = ReadShiftColorSwitches(data);
    const auto colorOf = [&stored](ShiftKind kind) {
        const ShiftColorSwitch& s = stored[kind];
        return s.on ? s.color : kNoColor;
    };
    ShiftColors colors;
    colors.morning = colorOf(kMorning);
    colors.afternoon = colorOf(kAfternoon);
    colors.night = colorOf(kNight);
    colors.dayOff = colorOf(kDayOff);
    return colors;
}

ShiftColors ReadShiftColorSettings()
{
    return ReadShiftColorSettings(SettingsFile::OfKind(DataFileKind::Data));
}

}  // namespace rv
