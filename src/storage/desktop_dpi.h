#pragma once

// The classic desktop's fixed resolution of 96 dots per inch, by which the stored font sizes,
// the wallpaper's fonts and the resolution written into pictures convert between points,
// pixels and metres, whatever the screen's own resolution.

#include <cmath>

namespace rv {

inline constexpr int kDesktopDpi = 96;
inline constexpr int kPointsPerInch = 72;
// 96 dots per inch in dots per metre (96 / 0.0254, rounded), as BMP headers and QImage keep it.
inline constexpr int kDesktopDotsPerMetre = 3780;

// Whole points as pixels, rounded half away from zero as the desktop's MulDiv does.
constexpr int PointsToPixels(int points) noexcept
{
    return (points * kDesktopDpi + (points >= 0 ? kPointsPerInch / 2 : -kPointsPerInch / 2)) /
           kPointsPerInch;
}
static_assert(PointsToPixels(8) == 11 && PointsToPixels(16) == 21 && PointsToPixels(48) == 64);
static_assert(PointsToPixels(-8) == -11 && PointsToPixels(0) == 0);

// A fractional size in points as whole pixels, to the nearest.
inline int PointsToPixels(double points) noexcept
{
    return static_cast<int>(std::lround(points * kDesktopDpi / kPointsPerInch));
}

// Pixels as whole points, to the nearest, as a font dialog shows a size.
inline int PixelsToPoints(int pixels) noexcept
{
    return static_cast<int>(std::lround(pixels * double{kPointsPerInch} / kDesktopDpi));
}

}  // namespace rv
