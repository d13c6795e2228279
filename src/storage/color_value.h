#pragma once

// The 32-bit colour value of the settings files: 0x00BBGGRR for a plain colour (red in the
// lowest byte); the top bit set for a system colour, 0xFF000000 plus the system colour's index;
// 0x1FFFFFFF for no colour at all (nothing is drawn).

#include <cstdint>

namespace rv {

using ColorValue = std::uint32_t;

inline constexpr ColorValue kNoColor = 0x1FFFFFFF;
inline constexpr ColorValue kSystemColorBase = 0xFF000000;
inline constexpr ColorValue kInfoBackgroundColor = kSystemColorBase + 24;  // tool-tip background
inline constexpr ColorValue kButtonFaceColor = kSystemColorBase + 15;
inline constexpr ColorValue kWindowTextColor = kSystemColorBase + 8;

constexpr bool IsSystemColor(ColorValue c) noexcept
{
    return (c & 0x80000000u) != 0;
}

// Index of a system colour (the Windows COLOR_* numbering).
constexpr int SystemColorIndex(ColorValue c) noexcept
{
    return static_cast<int>(c & 0xFF);
}

constexpr ColorValue RgbColor(int red, int green, int blue) noexcept
{
    return static_cast<ColorValue>((red & 0xFF) | (green & 0xFF) << 8 | (blue & 0xFF) << 16);
}

constexpr int RedOf(ColorValue c) noexcept
{
    return static_cast<int>(c & 0xFF);
}
constexpr int GreenOf(ColorValue c) noexcept
{
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int BlueOf(ColorValue c) noexcept
{
    return static_cast<int>((c >> 16) & 0xFF);
}

static_assert(RgbColor(0xFF, 0xFF, 0) == 0x00FFFF);  // yellow, the morning-shift default

}  // namespace rv
