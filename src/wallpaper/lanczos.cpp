#include "wallpaper/lanczos.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <numbers>
#include <system_error>
#include <thread>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "wallpaper/large_buffer.h"

namespace rv {

namespace {

// Fixed-point layout: weights carry 14 fraction bits; the intermediate picture between the two
// passes holds each channel times 64 in 16 bits, which leaves room for the kernel's overshoot
// (at most about 1.3 x 255 x 64 = 21 000) and negative ringing.
constexpr int kWeightBits = 14;
constexpr int kWeightOne = 1 << kWeightBits;
constexpr int kMidBits = 6;

// The taps of one output pixel: the first source index and one weight per source pixel. Every
// output index has `stride` weights, an even number: those past its count are zero, so that
// the taps can be taken two at a time.
struct Taps {
    std::vector<int> first;            // per output index
    std::vector<int> count;            // per output index
    std::vector<std::int16_t> weight;  // at offset i * stride for output index i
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
    t.stride = static_cast<int>(std::ceil(support)) * 2 + 2;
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
        // Each weight stays below 1.3 x kWeightOne, inside 16 bits.
        std::int16_t* out =
            &t.weight[static_cast<std::size_t>(d) * static_cast<std::size_t>(t.stride)];
        std::int32_t isum = 0;
        int biggest = 0;
        for (int i = 0; i < n; ++i) {
            const double v = sum != 0 ? w[static_cast<std::size_t>(i)] / sum : (i == 0 ? 1.0 : 0.0);
            out[i] = static_cast<std::int16_t>(std::lround(v * kWeightOne));
            isum += out[i];
            if (out[i] > out[biggest])
                biggest = i;
        }
        out[biggest] = static_cast<std::int16_t>(out[biggest] + kWeightOne - isum);
        t.first[static_cast<std::size_t>(d)] = first;
        t.count[static_cast<std::size_t>(d)] = n;
    }
    return t;
}

// Rows 0 up to `rows` in chunks, one chunk on this thread and the others on threads of their
// own. A thread that cannot be started leaves its chunk to this thread: the picture is the same,
// only slower. The threads are joined however this ends.
template <typename Fn>
void ParallelRows(int rows, Fn&& fn)
{
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const int workers = static_cast<int>(std::min<unsigned>(cores, 8));
    if (workers <= 1 || rows < 64) {
        fn(0, rows);
        return;
    }
    const int chunk = (rows + workers - 1) / workers;
    std::vector<std::pair<int, int>> left;
    std::vector<std::jthread> threads;
    for (int i = 1; i < workers; ++i) {
        const int a = i * chunk;
        const int b = std::min(rows, a + chunk);
        if (a >= b)
            continue;
        try {
            threads.emplace_back([&fn, a, b] { fn(a, b); });
        } catch (const std::system_error&) {
            left.emplace_back(a, b);
        }
    }
    fn(0, std::min(rows, chunk));
    for (const auto& [a, b] : left)
        fn(a, b);
}

inline std::uint8_t ClampByte(std::int32_t v) noexcept
{
    return static_cast<std::uint8_t>(std::clamp(v, 0, 255));
}

// The two inner loops are built twice, for AVX2 and for any x86-64, and the loader picks the one
// the processor runs best.
#if defined(__x86_64__) && defined(__GNUC__)
#define RV_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define RV_VECTOR_CLONES
#endif

// One intermediate row: the weighted sum of n source rows (each `length` bytes, `stride` apart
// from `first`), scaled to the intermediate's fixed point. Rows are added two at a time as
// pairs of 16-bit products, which the vectoriser turns into multiply-and-add instructions; the
// sums are worked in blocks that stay in the first-level cache.
RV_VECTOR_CLONES
void VerticalRow(const std::uint8_t* first, std::size_t stride, const std::int16_t* weights, int n,
                 std::size_t length, std::int16_t* out)
{
    constexpr std::int32_t kHalf = std::int32_t{1} << (kWeightBits - kMidBits - 1);
    constexpr std::size_t kBlock = 512;
    std::int32_t acc[kBlock];
    for (std::size_t begin = 0; begin < length; begin += kBlock) {
        const std::size_t count = std::min(kBlock, length - begin);
        for (std::size_t i = 0; i < count; ++i)
            acc[i] = kHalf;
        int k = 0;
        for (; k + 1 < n; k += 2) {
            const std::int16_t w0 = weights[k];
            const std::int16_t w1 = weights[k + 1];
            const std::uint8_t* r0 = first + static_cast<std::size_t>(k) * stride + begin;
            const std::uint8_t* r1 = r0 + stride;
            for (std::size_t i = 0; i < count; ++i)
                acc[i] +=
                    std::int32_t{std::int16_t(r0[i])} * w0 + std::int32_t{std::int16_t(r1[i])} * w1;
        }
        if (k < n) {
            const std::int16_t w = weights[k];
            const std::uint8_t* r = first + static_cast<std::size_t>(k) * stride + begin;
            for (std::size_t i = 0; i < count; ++i)
                acc[i] += std::int32_t{std::int16_t(r[i])} * w;
        }
        for (std::size_t i = 0; i < count; ++i)
            out[begin + i] = static_cast<std::int16_t>(acc[i] >> (kWeightBits - kMidBits));
    }
}

// One result row from one intermediate row: per output pixel the weighted sum of its taps,
// all four channels at once (the fourth is set opaque). Reads up to `stride` pixels from each
// tap window's start, so the row must be followed by that many readable pixels.
void HorizontalRow(const std::int16_t* in, const Taps& taps, int width, std::uint8_t* out)
{
    constexpr int kShift = kWeightBits + kMidBits;
    constexpr std::int32_t kRound = std::int32_t{1} << (kShift - 1);
    const int n = taps.stride;
    for (int x = 0; x < width; ++x) {
        const auto xi = static_cast<std::size_t>(x);
        const std::int16_t* w = &taps.weight[xi * static_cast<std::size_t>(n)];
        const std::int16_t* p = in + static_cast<std::size_t>(taps.first[xi]) * 4;
#if defined(__SSE2__)
        // Two pixels at a time: their channels interleaved into (pixel k, pixel k + 1) pairs of
        // 16 bits, multiplied by (w[k], w[k + 1]) and added pairwise into 32 bits.
        __m128i sum = _mm_set1_epi32(kRound);
        for (int k = 0; k < n; k += 2, p += 8) {
            const __m128i two = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            const __m128i pairs = _mm_unpacklo_epi16(two, _mm_srli_si128(two, 8));
            const __m128i wk = _mm_set1_epi32(static_cast<std::int32_t>(
                static_cast<std::uint16_t>(w[k]) |
                static_cast<std::uint32_t>(static_cast<std::uint16_t>(w[k + 1])) << 16));
            sum = _mm_add_epi32(sum, _mm_madd_epi16(pairs, wk));
        }
        sum = _mm_srai_epi32(sum, kShift);
        const __m128i words = _mm_packs_epi32(sum, sum);
        const __m128i bytes = _mm_packus_epi16(words, words);
        const auto pixel = static_cast<std::uint32_t>(_mm_cvtsi128_si32(bytes)) | 0xff000000u;
        std::memcpy(out + 4 * xi, &pixel, 4);
#else
        std::int32_t sum[3] = {kRound, kRound, kRound};
        for (int k = 0; k < n; ++k, p += 4)
            for (int c = 0; c < 3; ++c)
                sum[c] += std::int32_t{w[k]} * p[c];
        for (int c = 0; c < 3; ++c)
            out[4 * xi + static_cast<std::size_t>(c)] = ClampByte(sum[c] >> kShift);
        out[4 * xi + 3] = 0xff;
#endif
    }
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
    if (source.width() == width && source.height() == height)
        return source.format() == QImage::Format_RGB32
                   ? source
                   : source.convertToFormat(QImage::Format_RGB32);
    QImage result = LargeImage(QSize(width, height));
    if (!LanczosResizeInto(source, result))
        return {};
    return result;
}

namespace {

// One resampling of a whole source picture into a target picture: the taps of both passes and
// where the rows lie.
class Stretch {
public:
    Stretch(const QImage& source, QImage& target)
        : vt_(ComputeTaps(source.height(), target.height())),
          ht_(ComputeTaps(source.width(), target.width())), width_(target.width()),
          srcBits_(source.constBits()), srcStride_(static_cast<std::size_t>(source.bytesPerLine())),
          // Row pointers are taken once: QImage::scanLine may not be called from several
          // threads.
          resultBits_(target.bits()),
          resultStride_(static_cast<std::size_t>(target.bytesPerLine())),
          midLength_(static_cast<std::size_t>(source.width()) * 4)
    {}

    // How many source rows result row y reads: rows 0 up to this one.
    int RowsUnder(int y) const
    {
        const auto yi = static_cast<std::size_t>(y);
        return vt_.first[yi] + vt_.count[yi];
    }

    // Each result row: first the column pass into one intermediate row (4 channels of int16,
    // followed by one tap window of padding for the row pass's reads past its end), then the
    // row pass from it. The intermediate row stays in the cache between the two. False when
    // the intermediate row cannot be had.
    bool Rows(int y0, int y1, const std::function<bool(int)>& ready = {}) const
    {
        std::vector<std::int16_t> mid;
        try {
            mid.resize(midLength_ + static_cast<std::size_t>(ht_.stride) * 4);
        } catch (const std::bad_alloc&) {
            return false;
        }
        for (int y = y0; y < y1; ++y) {
            if (ready && !ready(y))
                return false;
            const auto yi = static_cast<std::size_t>(y);
            VerticalRow(srcBits_ + static_cast<std::size_t>(vt_.first[yi]) * srcStride_, srcStride_,
                        &vt_.weight[yi * static_cast<std::size_t>(vt_.stride)], vt_.count[yi],
                        midLength_, mid.data());
            HorizontalRow(mid.data(), ht_, width_, resultBits_ + yi * resultStride_);
        }
        return true;
    }

    // Result rows y0 up to y1 on all cores.
    bool RowsOnAllCores(int y0, int y1) const
    {
        std::atomic<bool> outOfMemory = false;
        ParallelRows(y1 - y0, [&](int a, int b) {
            if (!Rows(y0 + a, y0 + b))
                outOfMemory = true;
        });
        return !outOfMemory;
    }

private:
    Taps vt_;
    Taps ht_;
    int width_;
    const std::uint8_t* srcBits_;
    std::size_t srcStride_;
    std::uint8_t* resultBits_;
    std::size_t resultStride_;
    std::size_t midLength_;
};

}  // namespace

bool LanczosResizeInto(const QImage& source, QImage& target)
{
    if (source.isNull() || target.isNull() || target.format() != QImage::Format_RGB32)
        return false;
    const QImage src = source.format() == QImage::Format_RGB32
                           ? source
                           : source.convertToFormat(QImage::Format_RGB32);
    if (src.isNull())
        return false;
    return Stretch(src, target).RowsOnAllCores(0, target.height());
}

bool LanczosResizeInto(const QImage& source, QImage& target, const std::function<int(int)>& ready)
{
    if (source.isNull() || target.isNull() || source.format() != QImage::Format_RGB32 ||
        target.format() != QImage::Format_RGB32)
        return false;
    const Stretch stretch(source, target);
    // Row by row on this thread while the rows come; once all are there, the rest on all
    // cores.
    int done = 0;
    bool whole = false;
    const bool ok = stretch.Rows(0, target.height(), [&](int y) {
        const int rows = ready(stretch.RowsUnder(y));
        whole = rows >= source.height();
        done = y;
        return rows >= 0 && !whole;
    });
    if (ok)
        return true;
    return whole && stretch.RowsOnAllCores(done, target.height());
}

}  // namespace rv
