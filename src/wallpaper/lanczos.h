#pragma once

// Resampling of a picture to an exact size with the Lanczos-3 filter (a sinc windowed by a
// sinc of three lobes), separable: first the columns, then the rows. When a dimension shrinks,
// the kernel is widened by the reduction factor so that it also filters out what the smaller
// picture cannot show; when it grows, the plain kernel interpolates.

#include <functional>

#include <QImage>

namespace rv {

inline constexpr int kLanczosRadius = 3;

// Lanczos-3 kernel value at x (in source pixels of the unscaled kernel).
double LanczosKernel(double x) noexcept;

// Returns the picture resampled to width x height, as Format_RGB32 (alpha dropped: wallpaper
// pictures are opaque). A picture that already has that size is returned unchanged (converted
// to RGB32 when needed). Runs on all cores for large pictures. Returns a null image when the
// size is not positive or the result cannot be allocated.
QImage LanczosResize(const QImage& source, int width, int height);

// The same into target, a Format_RGB32 picture whose size is the size wanted: the wallpaper
// stretches its picture straight into the screen-sized picture it already has. False when
// either picture is null or memory runs out; target may then be partly written.
bool LanczosResizeInto(const QImage& source, QImage& target);

// The same from a Format_RGB32 source whose rows are still arriving, top to bottom (a picture
// being decoded): ready(rows) waits until at least its first `rows` rows are final and gives
// how many are, its height once all are, or -1 when they never will be. Each result row is
// made on the calling thread as soon as the rows under it are there; once all have arrived,
// the rest on all cores. False also when the rows stop coming.
bool LanczosResizeInto(const QImage& source, QImage& target, const std::function<int(int)>& ready);

}  // namespace rv
