/*
 * Tests LanczosResize and LanczosResizeInto against three references: a double-precision separable
 * form written here, ImageMagick's convert, and a plain resize of the whole picture. Each source
 * is a seeded photo-like picture, so runs are repeatable. The last test feeds rows from a second
 * thread through a RowFeed, as a decoder would. The stretch pulls rows through a callback on
 * Ready, and its result must match a resize of the whole picture. If the decode breaks off, the
 * stretch must report failure instead.
 */
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <QImage>
#include <QProcess>

#include "support/temp_dir.h"
#include "wallpaper/lanczos.h"
#include "wallpaper/row_feed.h"

namespace {

// A photo-like picture: smooth gradients, a sharp-edged disc, fine stripes and noise.
QImage PhotoLike(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    // The fixed seed gives the same noise on every run, so exact-equality tests compare identical
    // inputs.
    std::mt19937 rng(7);
    std::normal_distribution<double> noise(0, 6);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            double r = 255.0 * x / w, g = 255.0 * y / h,
                   b = 128 + 100 * std::sin(x * 0.05 + y * 0.03);
            const double dx = x - w * 0.6, dy = y - h * 0.4;
            // A disc of radius 0.2·h centred at (0.6·w, 0.4·h) adds sharp edges, where the
            // kernel's negative lobes ring.
            if (dx * dx + dy * dy < (h * 0.2) * (h * 0.2))
                r = 250, g = 240, b = 30;
            if (x > w / 8 && x < w / 4)
                g = (x / 3) % 2 ? 220 : 20;
            r += noise(rng), g += noise(rng), b += noise(rng);
            auto c = [](double v) { return std::clamp(static_cast<int>(std::lround(v)), 0, 255); };
            line[x] = qRgb(c(r), c(g), c(b));
        }
    }
    return image;
}

// The textbook form, in doubles: for every output pixel, the separable sum over the widened
// kernel, normalised, with edge pixels repeated.
QImage ReferenceResize(const QImage& src, int w, int h)
{
    // The kernel is widened by f when shrinking. For example, 400→192 gives scale ≈ 2.083 and, for
    // d = 0, centre ≈ 0.542, so taps run from floor(0.542 − 6.25) = −6 to ceil(6.79) = 7. Growing
    // keeps f = 1, so the taps span ±3 source pixels.
    auto weights = [](int srcLen, int dstLen, int d, std::vector<std::pair<int, double>>& out) {
        const double scale = static_cast<double>(srcLen) / dstLen;
        const double f = std::max(scale, 1.0);
        const double centre = (d + 0.5) * scale - 0.5;
        out.clear();
        double sum = 0;
        for (int s = static_cast<int>(std::floor(centre - 3 * f)); s <= std::ceil(centre + 3 * f);
             ++s) {
            const double k = rv::LanczosKernel((s - centre) / f);
            if (k == 0)
                continue;
            // Clamping s into the picture repeats the edge pixel for taps that fall outside it.
            out.emplace_back(std::clamp(s, 0, srcLen - 1), k);
            sum += k;
        }
        // Normalising makes the weights sum to 1, so a flat picture stays flat even when edge taps
        // repeat a pixel.
        for (auto& p : out)
            p.second /= sum;
    };
    // Holds the vertical pass for h rows at the source width, three unrounded doubles per pixel,
    // so rounding happens only once, at the end.
    std::vector<double> mid(static_cast<std::size_t>(src.width()) * h * 3);
    std::vector<std::pair<int, double>> taps;
    for (int y = 0; y < h; ++y) {
        weights(src.height(), h, y, taps);
        for (int x = 0; x < src.width(); ++x)
            for (int c = 0; c < 3; ++c) {
                double v = 0;
                for (auto [s, k] : taps) {
                    const QRgb p = src.pixel(x, s);
                    v += k * (c == 0 ? qRed(p) : c == 1 ? qGreen(p) : qBlue(p));
                }
                mid[(static_cast<std::size_t>(y) * src.width() + x) * 3 + c] = v;
            }
    }
    QImage out(w, h, QImage::Format_RGB32);
    for (int x = 0; x < w; ++x) {
        weights(src.width(), w, x, taps);
        for (int y = 0; y < h; ++y) {
            int ch[3];
            for (int c = 0; c < 3; ++c) {
                double v = 0;
                for (auto [s, k] : taps)
                    v += k * mid[(static_cast<std::size_t>(y) * src.width() + s) * 3 + c];
                // The negative lobes can push a value below 0 or above 255, so it is rounded and
                // then clamped.
                ch[c] = std::clamp(static_cast<int>(std::lround(v)), 0, 255);
            }
            out.setPixel(x, y, qRgb(ch[0], ch[1], ch[2]));
        }
    }
    return out;
}

double MeanAbsoluteDifference(const QImage& a, const QImage& b)
{
    double total = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            total += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                     std::abs(qBlue(p) - qBlue(q));
        }
    return total / (3.0 * a.width() * a.height());
}

TEST(Lanczos, KernelShape)
{
    EXPECT_DOUBLE_EQ(rv::LanczosKernel(0), 1.0);
    // The kernel is zero at every nonzero integer and beyond ±3, as 3.5 and −7 show.
    for (double x : {1.0, 2.0, -1.0, -2.0, 3.0, 3.5, -7.0})
        EXPECT_NEAR(rv::LanczosKernel(x), 0.0, 1e-12) << x;
    EXPECT_GT(rv::LanczosKernel(0.5), 0.6);
    EXPECT_LT(rv::LanczosKernel(1.5), 0.0);  // the first negative lobe
}

TEST(Lanczos, MatchesTheTextbookFormWhenShrinkingAndGrowing)
{
    const QImage src = PhotoLike(400, 300);
    struct Case {
        int w, h;
    };
    // These are an integer-ish shrink, an odd ratio, an enlargement, and two cases that change
    // only one axis. A mean difference under one level allows for rounding differences from the
    // reference.
    for (const Case c :
         {Case{192, 108}, Case{131, 97}, Case{640, 360}, Case{400, 150}, Case{173, 300}}) {
        const QImage ours = rv::LanczosResize(src, c.w, c.h);
        ASSERT_EQ(ours.size(), QSize(c.w, c.h));
        const QImage ref = ReferenceResize(src, c.w, c.h);
        EXPECT_LT(MeanAbsoluteDifference(ours, ref), 1.0) << c.w << "x" << c.h;
    }
}

// An independent implementation: ImageMagick's Lanczos filter, which scales the kernel to the
// reduction factor in the same way.
TEST(Lanczos, MatchesImageMagick)
{
    // Needs ImageMagick's convert on the path; the ASSERT fails the test if it cannot run.
    rvtest::TempDir dir;
    const QImage src = PhotoLike(400, 300);
    const QString in = QString::fromStdString(dir.File("in.png"));
    ASSERT_TRUE(src.save(in, "PNG"));
    struct Case {
        int w, h;
    };
    for (const Case c : {Case{192, 108}, Case{131, 97}, Case{640, 360}}) {
        const QString out = QString::fromStdString(dir.File("out.png"));
        // The trailing "!" makes ImageMagick produce exactly this size rather than keeping the
        // aspect ratio.
        const QString size = QStringLiteral("%1x%2!").arg(c.w).arg(c.h);
        const int rc = QProcess::execute(
            QStringLiteral("convert"),
            {in, QStringLiteral("-filter"), QStringLiteral("Lanczos"), QStringLiteral("-resize"),
             size, QStringLiteral("-depth"), QStringLiteral("8"), QStringLiteral("PNG24:") + out});
        ASSERT_EQ(rc, 0) << "ImageMagick's convert did not run";
        const QImage magick = QImage(out).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(magick.size(), QSize(c.w, c.h));
        EXPECT_LT(MeanAbsoluteDifference(rv::LanczosResize(src, c.w, c.h), magick), 1.0)
            << c.w << "x" << c.h;
    }
}

TEST(Lanczos, SameSizeIsUnchangedAndFlatStaysFlat)
{
    const QImage src = PhotoLike(120, 80);
    // At the same size the output must be bit-identical to the source, not merely close.
    EXPECT_EQ(rv::LanczosResize(src, 120, 80), src);

    QImage flat(97, 61, QImage::Format_RGB32);
    flat.fill(qRgb(12, 200, 77));
    // Growing one axis while shrinking the other must not move any channel by even one level.
    const QImage out = rv::LanczosResize(flat, 300, 17);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x)
            ASSERT_EQ(out.pixel(x, y), qRgb(12, 200, 77)) << x << "," << y;
}

TEST(Lanczos, DegenerateSizes)
{
    const QImage src = PhotoLike(10, 10);
    // A zero dimension or a null source gives a null image.
    EXPECT_TRUE(rv::LanczosResize(src, 0, 10).isNull());
    EXPECT_TRUE(rv::LanczosResize(QImage(), 10, 10).isNull());
    EXPECT_EQ(rv::LanczosResize(src, 1, 1).size(), QSize(1, 1));
    QImage one(1, 1, QImage::Format_RGB32);
    one.fill(qRgb(9, 8, 7));
    // A 1×1 source stretched to 5×3 fills every pixel with its colour; the far corner is checked.
    EXPECT_EQ(rv::LanczosResize(one, 5, 3).pixel(4, 2), qRgb(9, 8, 7));
}

TEST(Lanczos, StretchingIntoAPictureGivesWhatANewOneGets)
{
    const QImage src = PhotoLike(400, 300);
    const QImage fresh = rv::LanczosResize(src, 1920, 1080);
    QImage into(1920, 1080, QImage::Format_RGB32);
    // The red fill shows that LanczosResizeInto overwrites every pixel of the target.
    into.fill(Qt::red);
    ASSERT_TRUE(rv::LanczosResizeInto(src, into));
    EXPECT_EQ(into, fresh);

    QImage wrongFormat(10, 10, QImage::Format_ARGB32);
    // An ARGB32 target, a null target and a null source are each refused with false.
    EXPECT_FALSE(rv::LanczosResizeInto(src, wrongFormat));
    QImage none;
    EXPECT_FALSE(rv::LanczosResizeInto(src, none));
    EXPECT_FALSE(rv::LanczosResizeInto(QImage(), into));
}

// Rows handed over by another thread as a decoder hands them: the result is the same as from the
// whole picture, whether the stretch follows the rows or starts once all are there, and a decode
// that breaks off stops the stretch.
TEST(Lanczos, StretchFollowingArrivingRowsGivesWhatTheWholePictureGives)
{
    struct Case {
        QSize from;
        QSize to;
        int rows;        // the rows that arrive before the decode ends
        bool lateStart;  // the stretch starts after the decode has ended
        bool ok;
    };
    // The cases cover full arrival (stretch started early and late), an enlargement, and a
    // height-only shrink. They also cover decodes that stop at 150 or 0 rows, and one that ends a
    // single row short after the stretch starts late.
    const Case cases[] = {
        {{400, 300}, {192, 108}, 300, false, true},  {{400, 300}, {192, 108}, 300, true, true},
        {{150, 100}, {400, 260}, 100, false, true},  {{300, 300}, {300, 100}, 300, false, true},
        {{400, 300}, {192, 108}, 150, false, false}, {{400, 300}, {192, 108}, 0, false, false},
        {{400, 300}, {192, 108}, 299, true, false},
    };
    for (const Case& c : cases) {
        const QImage whole = PhotoLike(c.from.width(), c.from.height());
        QImage arriving(c.from, QImage::Format_RGB32);
        arriving.fill(Qt::black);
        // Rows are copied straight into arriving's memory, which the stretch then reads through
        // the picture the feed hands over.
        std::uint8_t* bits = arriving.bits();
        const auto bytesPerLine = static_cast<std::size_t>(arriving.bytesPerLine());
        rv::RowFeed feed;
        std::thread decoder([&] {
            feed.Begin(arriving);
            for (int y = 0; y < c.rows; ++y) {
                std::memcpy(bits + static_cast<std::size_t>(y) * bytesPerLine,
                            whole.constScanLine(y), bytesPerLine);
                // Reports how many rows are complete so far, counting from the top.
                feed.Arrived(y + 1);
                // Slower than the stretch, which then waits at each row for the next.
                std::this_thread::sleep_for(std::chrono::microseconds(100));
            }
            feed.End();
        });
        // For a late start, joining first means every row and End have happened before the stretch
        // begins.
        if (c.lateStart)
            decoder.join();
        const QImage source = feed.TakePicture();
        QImage target(c.to, QImage::Format_RGB32);
        const bool ok =
            rv::LanczosResizeInto(source, target, [&feed](int rows) { return feed.Ready(rows); });
        if (!c.lateStart)
            decoder.join();
        const std::string name = std::to_string(c.from.height()) + " to " +
                                 std::to_string(c.to.height()) + ", " + std::to_string(c.rows) +
                                 " rows" + (c.lateStart ? ", late" : "");
        ASSERT_EQ(ok, c.ok) << name;
        // Pixels are compared only on success, since a broken-off stretch leaves the target partly
        // written.
        if (c.ok) {
            EXPECT_EQ(target, rv::LanczosResize(whole, c.to.width(), c.to.height())) << name;
        }
    }

    // A decode that ends before it begins hands over no picture.
    rv::RowFeed none;
    // End with no Begin: the feed has no picture, and Ready answers -1.
    none.End();
    EXPECT_TRUE(none.TakePicture().isNull());
    EXPECT_EQ(none.Ready(1), -1);
}

}  // namespace
