#include "wallpaper/lanczos.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <thread>
#include <vector>

namespace rv {

namespace {

// Fixed-point layout: weights carry 14 fraction bits; the intermediate picture between the two
// passes holds each channel times 64 in 16 bits, which leaves room for the kernel's overshoot
// (at most about 1.3 x 255 x 64 = 21 000) and negative ringing.
constexpr int kWeightBits = 14;
constexpr int kWeightOne = 1 << kWeightBits;
constexpr int kMidBits = 6;

// The taps of one output pixel: the first source index and one weight per source pixel.
struct Taps {
    std::vector<int> first;           // per output index
    std::vector<int> count;           // per output index
    std::vector<std::int32_t> weight; // count[i] weights per output index, at offset i * stride
    int stride = 0;
};

// Taps for mapping a source length onto a destination length. Pixel centres map as
// (d + 0.5) * scale - 0.5; taps beyond the edges are clamped onto the edge pixel, which keeps
// the weights summing to one.
Taps ComputeTaps(int srcLen, int dstLen)
{
    const double scale = static_cast<double>(srcLen) / dstLen;
    const double support = kLanczosRadius * std::max(scale, 1.0);
    const double filterScale = 1.0 / std::max(scale, 1.0);

    Taps t;
    t.stride = static_cast<int>(std::ceil(support)) * 2 + 1;
    t.first.resize(static_cast<std::size_t>(dstLen));
    t.count.resize(static_cast<std::size_t>(dstLen));
    t.weight.assign(static_cast<std::size_t>(dstLen) * static_cast<std::size_t>(t.stride), 0);

    std::vector<double> w(static_cast<std::size_t>(t.stride));
    for (int d = 0; d < dstLen; ++d) {
        const double centre = (d + 0.5) * scale - 0.5;
        const int lo = static_cast<int>(std::floor(centre - support)) + 1;
        const int hi = static_cast<int>(std::floor(centre + support));
        // Clamp the window into the source; edge taps fold onto the edge pixel.
        const int first = std::clamp(lo, 0, srcLen - 1);
        const int last = std::clamp(hi, 0, srcLen - 1);
        const int n = last - first + 1;
        std::fill(w.begin(), w.end(), 0.0);
        double sum = 0;
        for (int s = lo; s <= hi; ++s) {
            const double k = LanczosKernel((s - centre) * filterScale);
            const int idx = std::clamp(s, 0, srcLen - 1) - first;
            w[static_cast<std::size_t>(idx)] += k;
            sum += k;
        }
        // Integer weights summing exactly to kWeightOne: the rounding error goes to the
        // largest weight.
        std::int32_t* out = &t.weight[static_cast<std::size_t>(d) * static_cast<std::size_t>(t.stride)];
        std::int32_t isum = 0;
        int biggest = 0;
        for (int i = 0; i < n; ++i) {
            const double v = sum != 0 ? w[static_cast<std::size_t>(i)] / sum : (i == 0 ? 1.0 : 0.0);
            out[i] = static_cast<std::int32_t>(std::lround(v * kWeightOne));
            isum += out[i];
            if (out[i] > out[biggest])
                biggest = i;
        }
        out[biggest] += kWeightOne - isum;
        t.first[static_cast<std::size_t>(d)] = first;
        t.count[static_cast<std::size_t>(d)] = n;
    }
    return t;
}

template <typename Fn>
void ParallelRows(int rows, Fn&& fn)
{
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const int workers = static_cast<int>(std::min<unsigned>(cores, 8));
    if (workers <= 1 || rows < 64) {
        fn(0, rows);
        return;
    }
    std::vector<std::thread> threads;
    const int chunk = (rows + workers - 1) / workers;
    for (int i = 1; i < workers; ++i) {
        const int a = i * chunk;
        const int b = std::min(rows, a + chunk);
        if (a < b)
            threads.emplace_back([&fn, a, b] { fn(a, b); });
    }
    fn(0, std::min(rows, chunk));
    for (std::thread& th : threads)
        th.join();
}

inline std::uint8_t ClampByte(std::int32_t v) noexcept
{
    return static_cast<std::uint8_t>(std::clamp(v, 0, 255));
}

}  // namespace

double LanczosKernel(double x) noexcept
{
    x = std::abs(x);
    if (x < 1e-12)
        return 1.0;
    if (x >= kLanczosRadius)
        return 0.0;
    const double px = std::numbers::pi * x;
    return kLanczosRadius * std::sin(px) * std::sin(px / kLanczosRadius) / (px * px);
}

QImage LanczosResize(const QImage& source, int width, int height)
{
    if (width <= 0 || height <= 0 || source.isNull())
        return {};
    QImage src = source.format() == QImage::Format_RGB32 ? source
                                                         : source.convertToFormat(QImage::Format_RGB32);
    if (src.width() == width && src.height() == height)
        return src;
    if (src.isNull())
        return {};

    const int srcW = src.width();
    const int srcH = src.height();
    const Taps vt = ComputeTaps(srcH, height);
    const Taps ht = ComputeTaps(srcW, width);

    // Pass 1, columns: srcW x height intermediate, 4 channels of int16 each.
    std::vector<std::int16_t> mid;
    try {
        mid.resize(static_cast<std::size_t>(srcW) * 4 * static_cast<std::size_t>(height));
    } catch (const std::bad_alloc&) {
        return {};
    }
    const std::size_t midStride = static_cast<std::size_t>(srcW) * 4;
    ParallelRows(height, [&](int y0, int y1) {
        std::vector<std::int32_t> acc(midStride);
        for (int y = y0; y < y1; ++y) {
            std::fill(acc.begin(), acc.end(), std::int32_t{1} << (kWeightBits - kMidBits - 1));
            const int first = vt.first[static_cast<std::size_t>(y)];
            const int n = vt.count[static_cast<std::size_t>(y)];
            const std::int32_t* w = &vt.weight[static_cast<std::size_t>(y) * static_cast<std::size_t>(vt.stride)];
            for (int k = 0; k < n; ++k) {
                const std::uint8_t* row = src.constScanLine(first + k);
                const std::int32_t wk = w[k];
                if (wk == 0)
                    continue;
                for (std::size_t i = 0; i < midStride; ++i)
                    acc[i] += wk * row[i];
            }
            std::int16_t* out = &mid[static_cast<std::size_t>(y) * midStride];
            for (std::size_t i = 0; i < midStride; ++i)
                out[i] = static_cast<std::int16_t>(acc[i] >> (kWeightBits - kMidBits));
        }
    });

    // Pass 2, rows: width x height result.
    QImage result(width, height, QImage::Format_RGB32);
    if (result.isNull())
        return {};
    constexpr int kShift = kWeightBits + kMidBits;
    constexpr std::int32_t kRound = 1 << (kShift - 1);
    ParallelRows(height, [&](int y0, int y1) {
        for (int y = y0; y < y1; ++y) {
            const std::int16_t* in = &mid[static_cast<std::size_t>(y) * midStride];
            std::uint8_t* out = result.scanLine(y);
            for (int x = 0; x < width; ++x) {
                const int first = ht.first[static_cast<std::size_t>(x)];
                const int n = ht.count[static_cast<std::size_t>(x)];
                const std::int32_t* w = &ht.weight[static_cast<std::size_t>(x) * static_cast<std::size_t>(ht.stride)];
                std::int32_t b = kRound, g = kRound, r = kRound;
                const std::int16_t* p = in + static_cast<std::size_t>(first) * 4;
                for (int k = 0; k < n; ++k, p += 4) {
                    b += w[k] * p[0];
                    g += w[k] * p[1];
                    r += w[k] * p[2];
                }
                out[4 * x + 0] = ClampByte(b >> kShift);
                out[4 * x + 1] = ClampByte(g >> kShift);
                out[4 * x + 2] = ClampByte(r >> kShift);
                out[4 * x + 3] = 0xff;
            }
        }
    });
    return result;
}

}  // namespace rv
