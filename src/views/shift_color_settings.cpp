#include "views/shift_color_settings.h"

#include <string_view>

#include "storage/data_folder.h"
#include "storage/settings.h"

namespace rv {

namespace {

ColorValue ReadShiftColor(std::string_view onKey, bool onDefault, std::string_view colorKey,
                          ColorValue colorDefault)
{
    constexpr int kData = static_cast<int>(DataFileKind::Data);
    if (!ReadBoolSetting("Col", onKey, onDefault, kData))
        return kNoColor;
    return static_cast<ColorValue>(
        ReadIntSetting("Col", colorKey, static_cast<std::int32_t>(colorDefault), kData));
}

}  // namespace

ShiftColors ReadShiftColorSettings()
{
    ShiftColors colors;
    colors.formiddag = ReadShiftColor("bf", true, "f", 0x00FFFF);
    colors.ettermiddag = ReadShiftColor("be", true, "e", 0xFF0000);
    colors.natt = ReadShiftColor("bn", true, "n", 0x0000FF);
    colors.fri = ReadShiftColor("br", false, "r", 0x008000);
    return colors;
}

}  // namespace rv
