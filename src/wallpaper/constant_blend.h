#pragma once

// Blending with one constant alpha for a whole area, no per-pixel alpha: the wallpaper's
// translucent backgrounds, title band and filled marks.

#include <QImage>

namespace rv {

// Per colour channel: a = a x (255 - alpha) / 255 + b x alpha / 255, rounded to the nearest
// value. Both pictures are Format_RGB32 of the same size; alpha is clamped to 0..255.
void BlendConstantAlpha(QImage& a, const QImage& b, int alpha);

// The same with b one colour all over, without a picture of it.
void BlendConstantColor(QImage& a, QRgb b, int alpha);

}  // namespace rv
