#include "wallpaper/constant_blend.h"

#include <algorithm>
#include <cstdint>

namespace rv {

void BlendConstantAlpha(QImage& a, const QImage& b, int alpha)
{
    if (a.size() != b.size() || a.format() != QImage::Format_RGB32 ||
        b.format() != QImage::Format_RGB32)
        return;
    const std::uint32_t wb = static_cast<std::uint32_t>(std::clamp(alpha, 0, 255));
    const std::uint32_t wa = 255 - wb;
    const int bytes = a.width() * 4;
    for (int y = 0; y < a.height(); ++y) {
        std::uint8_t* pa = a.scanLine(y);
        const std::uint8_t* pb = b.constScanLine(y);
        for (int i = 0; i < bytes; ++i)
            pa[i] = static_cast<std::uint8_t>((pa[i] * wa + pb[i] * wb + 127) / 255);
    }
}

}  // namespace rv
