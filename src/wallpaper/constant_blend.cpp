/*
 * Blends a whole Format_RGB32 picture toward another picture or toward one colour, using a single
 * weight and rounding each channel to the nearest value. Either function returns without changes
 * when the formats or sizes disagree.
 */
#include "wallpaper/constant_blend.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace rv {

void BlendConstantAlpha(QImage& a, const QImage& b, int alpha)
{
    // A mismatch leaves a untouched, because the byte loop below needs rows of equal length and
    // layout.
    if (a.size() != b.size() || a.format() != QImage::Format_RGB32 ||
        b.format() != QImage::Format_RGB32)
        return;
    const std::uint32_t wb = static_cast<std::uint32_t>(std::clamp(alpha, 0, 255));
    const std::uint32_t wa = 255 - wb;
    // Pixels are blended byte by byte, including the unused fourth byte. For example, alpha 128
    // with a 200 and b 0 gives (200*127+127)/255 = 100.
    const int bytes = a.width() * 4;
    for (int y = 0; y < a.height(); ++y) {
        std::uint8_t* pa = a.scanLine(y);
        const std::uint8_t* pb = b.constScanLine(y);
        for (int i = 0; i < bytes; ++i)
            pa[i] = static_cast<std::uint8_t>((pa[i] * wa + pb[i] * wb + 127) / 255);
    }
}

void BlendConstantColor(QImage& a, QRgb b, int alpha)
{
    if (a.format() != QImage::Format_RGB32)
        return;
    const std::uint32_t wb = static_cast<std::uint32_t>(std::clamp(alpha, 0, 255));
    const std::uint32_t wa = 255 - wb;
    // With b fixed, each channel's result depends on a's value alone: one table per channel.
    std::array<std::array<std::uint8_t, 256>, 3> table{};
    const std::uint32_t channels[3] = {static_cast<std::uint32_t>(qBlue(b)),
                                       static_cast<std::uint32_t>(qGreen(b)),
                                       static_cast<std::uint32_t>(qRed(b))};
    for (std::size_t c = 0; c < 3; ++c)
        for (std::uint32_t v = 0; v < 256; ++v)
            table[c][v] = static_cast<std::uint8_t>((v * wa + channels[c] * wb + 127) / 255);
    for (int y = 0; y < a.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(a.scanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = line[x];
            // qRgb writes 0xFF into the top byte, whatever that byte held before.
            line[x] = qRgb(table[2][qRed(p)], table[1][qGreen(p)], table[0][qBlue(p)]);
        }
    }
}

}  // namespace rv
