#pragma once

// The user's shift colours as the settings file Data.rvd keeps them (section "Col"): per shift
// kind a switch and a colour. A kind whose switch is off has no colour and gets no mark.

#include <array>

#include "storage/color_value.h"

namespace rv {

class SettingsFile;

// The mark colours of the four shift kinds, as the views, print and the wallpaper hold them.
struct ShiftColors {
    ColorValue morning = 0x00FFFF;
    ColorValue afternoon = 0xFF0000;
    ColorValue night = 0x0000FF;
    ColorValue dayOff = kNoColor;

    // The colour of a shift kind 0..3 (kDayOff, kMorning, kAfternoon, kNight); `other` for any
    // other value.
    constexpr ColorValue OfKind(int kind, ColorValue other) const noexcept
    {
        switch (kind) {
        case 0: return dayOff;
        case 1: return morning;
        case 2: return afternoon;
        case 3: return night;
        default: return other;
        }
    }
    friend constexpr bool operator==(const ShiftColors&, const ShiftColors&) = default;
};

// One kind's entry as stored: the switch, and the colour whatever the switch says.
struct ShiftColorSwitch {
    bool on = false;
    ColorValue color = 0;
};

// Keys bf/f, be/e, bn/n and br/r, indexed by shift kind (kDayOff, kMorning, kAfternoon,
// kNight); defaults yellow, blue and red switched on, days off (green) switched off.
std::array<ShiftColorSwitch, 4> ReadShiftColorSwitches(const SettingsFile& data);

// The colours of the switched-on kinds, kNoColor for the others.
ShiftColors ReadShiftColorSettings(const SettingsFile& data);
// The same from Data.rvd of the data folder.
ShiftColors ReadShiftColorSettings();

}  // namespace rv
