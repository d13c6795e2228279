// Named pictures: every name of the library and of bildpak loads with its kind and size,
// failures carry the expected messages, bildpak is optional and silent, and a contact sheet of
// every picture is written for looking at.

#include <sys/stat.h>
#include <QColor>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QResource>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "storage/bildpak_qt.h"
#include "storage/picture_loader_qt.h"
#include "storage/vector_picture_qt.h"
#include "support/temp_dir.h"

namespace {

using rv::LoadBitmapResource;
using rv::LoadGraphicResource;
using rv::LoadJpegResource;
using rv::LoadPngResource;
using rv::PictureError;
using rv::VectorPicture;

// Build folder of the programs, where bildpak.rcc is read from. The trailing slash lets a file
// name be appended directly.
std::string BinFolder()
{
    return std::string(RVWIZ_BUILD_DIR) + "/bin/";
}

// Pixels with any coverage at all.
int CoveredPixels(const QImage& image)
{
    // Any alpha above zero counts, so partly covered anti-aliased edge pixels count as well.
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
    return n;
}

// True only when at least one pixel has alpha 255 and another has alpha 0. Partly covered pixels
// set neither flag, and an empty image gives false.
bool HasOpaqueAndTransparent(const QImage& image)
{
    bool opaque = false;
    bool clear = false;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int a = qAlpha(image.pixel(x, y));
            opaque = opaque || a == 255;
            clear = clear || a == 0;
        }
    }
    return opaque && clear;
}

// A resource name with the width and height it must load at.
struct Raster {
    const char* name;
    int width;
    int height;
};

// The library's PNG names: thirteen listed, plus nine 16x16 style glyphs PNGSTIL0 to PNGSTIL8 and
// twenty 64x64 logo frames.
std::vector<Raster> OwnPngs()
{
    std::vector<Raster> list = {
        {"PNGGLYPH_FLAGG16", 16, 16},   {"PNGGLYPH_HELLIGDAG16", 16, 16},
        {"PNGGLYPH_HINT_ICON", 16, 16}, {"PNGGLYPH_INFO16", 16, 16},
        {"PNGGLYPH_INFO24", 24, 24},    {"PNGGLYPH_MERKEDAG", 16, 16},
        {"PNGGLYPH_MERKNAD16", 16, 16}, {"PNGGLYPH_SKIFT12TIMERS16", 16, 16},
        {"PNGGLYPH_TODAY24", 24, 24},   {"PNGGLYPH_TODAY32", 32, 32},
        {"PNGPREVIEW_MONTH", 200, 150}, {"PNGPREVIEW_YEAR", 200, 150},
        {"PNGPROGRAMICON", 48, 48},
    };
    // Static, because the Raster entries below keep c_str() pointers into these strings. The
    // strings must outlive every returned list, and function-local statics last until the program
    // ends.
    static const std::vector<std::string> styles = [] {
        std::vector<std::string> v;
        for (int i = 0; i < 9; ++i)
            v.push_back("PNGSTIL" + std::to_string(i));
        return v;
    }();
    static const std::vector<std::string> frames = [] {
        std::vector<std::string> v;
        for (int i = 0; i < 20; ++i)
            v.push_back((i < 10 ? "PNGLOGO0" : "PNGLOGO") + std::to_string(i));
        return v;
    }();
    for (const auto& s : styles)
        list.push_back({s.c_str(), 16, 16});
    for (const auto& f : frames)
        list.push_back({f.c_str(), 64, 64});
    return list;
}

const std::vector<const char*> kOwnVectors = {"MOON0_V", "MOON2_V", "MOON4_V",         "MOON6_V",
                                              "TODAY_V", "FLAGG_V", "SKIFT12TIMERS_V", "MERKNAD_V"};

// Button glyphs are 32x16, holding two 16x16 images side by side; the BBOK test below relies on
// that.
const std::vector<Raster> kOwnBitmaps = {
    {"MOON0", 11, 11},    {"MOON2", 11, 11},    {"MOON4", 11, 11},   {"MOON6", 11, 11},
    {"BBOK", 32, 16},     {"BBCANCEL", 32, 16}, {"BBABORT", 32, 16}, {"BBRETRY", 32, 16},
    {"BBIGNORE", 32, 16}, {"BBYES", 32, 16},    {"BBNO", 32, 16},    {"BBHELP", 32, 16},
    {"BBCLOSE", 32, 16},  {"BBALL", 32, 16},    {"MURARROW", 7, 4},
};

// Names found only in bildpak. Without the module, "SKILLE" fails as not found.
const std::vector<const char*> kBildpakVectors = {
    "SKILLE",        "PRINT_LOGO_MY", "PRINT_MONTH_HEAD", "PRINT_SKIFT_A",
    "PRINT_SKIFT_B", "PRINT_SKIFT_C", "PRINT_SKIFT_D",    "PRINT_SKIFT_E"};

TEST(OwnPictures, PngsHaveTheirSizeAndTransparency)
{
    for (const Raster& r : OwnPngs()) {
        SCOPED_TRACE(r.name);
        const QImage image = LoadPngResource(r.name);
        EXPECT_EQ(image.size(), QSize(r.width, r.height));
        EXPECT_TRUE(image.hasAlphaChannel());
        // The threshold is an eighth of the area by integer division: 16x16 needs more than 32
        // covered pixels, 200x150 more than 3750.
        EXPECT_GT(CoveredPixels(image), r.width * r.height / 8) << "next to nothing drawn";
    }
}

TEST(OwnPictures, VectorsDrawAtElevenAndSixtyFourPixels)
{
    for (const char* name : kOwnVectors) {
        SCOPED_TRACE(name);
        const VectorPicture picture = LoadGraphicResource(name);
        ASSERT_FALSE(picture.IsEmpty());
        // Before any SetSize, a loaded picture's size is its default size.
        EXPECT_EQ(picture.Size(), picture.DefaultSize());
        const QImage small = picture.ToImage(QSize(11, 11));
        const QImage large = picture.ToImage(QSize(64, 64));
        // 121 / 4 = 30 by integer division, so more than 30 of the 121 pixels must be covered.
        EXPECT_GT(CoveredPixels(small), 11 * 11 / 4);
        // Drawn from the vectors rather than blown up: the large picture still has hard
        // edges, fully covered and fully clear pixels side by side somewhere.
        EXPECT_TRUE(HasOpaqueAndTransparent(large) || CoveredPixels(large) == 64 * 64);
        // 64x64 is about 34 times the area of 11x11 (4096 / 121). Demanding 20 times the coverage
        // leaves room for edge effects but fails if the large picture stays small.
        EXPECT_GT(CoveredPixels(large), CoveredPixels(small) * 20);
    }
}

// Draw at a point uses the size set by SetSize. A 20x16 flag at (10, 10) may touch only x 10 to 29
// and y 10 to 25, and pixel (20, 18) inside must be fully covered.
TEST(OwnPictures, VectorDrawnAtAPointFillsItsOwnSize)
{
    VectorPicture flag = LoadGraphicResource("FLAGG_V");
    flag.SetSize(QSize(20, 16));
    // The canvas starts fully transparent, so any stray painting shows up in alpha.
    QImage canvas(40, 40, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    flag.Draw(painter, QPointF(10, 10));
    // Painting is ended before pixels are read.
    painter.end();
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            const bool inside = x >= 10 && x < 30 && y >= 10 && y < 26;
            if (!inside) {
                ASSERT_EQ(qAlpha(canvas.pixel(x, y)), 0) << x << "," << y;
            }
        }
    }
    EXPECT_EQ(qAlpha(canvas.pixel(20, 18)), 255);
}

// The bottom-left pixel's colour is the key that is cleared. The test checks that pixel is
// transparent and that cutting leaves only alpha 0 or 255, no soft edges.
TEST(OwnPictures, BitmapsTakeTheirBottomLeftColourAsTransparent)
{
    for (const Raster& r : kOwnBitmaps) {
        SCOPED_TRACE(r.name);
        const QImage image = LoadBitmapResource(r.name);
        ASSERT_EQ(image.size(), QSize(r.width, r.height));
        EXPECT_EQ(qAlpha(image.pixel(0, r.height - 1)), 0);
        EXPECT_TRUE(HasOpaqueAndTransparent(image));
        // Nothing but fully opaque and fully transparent pixels.
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const int a = qAlpha(image.pixel(x, y));
                ASSERT_TRUE(a == 0 || a == 255) << x << "," << y;
            }
        }
    }
}

TEST(OwnPictures, ButtonGlyphsHoldAnEnabledAndAGreyDisabledImage)
{
    const QImage glyph = LoadBitmapResource("BBOK");
    // The ratio is by integer division; the 16x16 halves below are fixed sizes.
    ASSERT_EQ(glyph.width() / glyph.height(), 2);
    const QImage enabled = glyph.copy(0, 0, 16, 16);
    const QImage disabled = glyph.copy(16, 0, 16, 16);
    bool coloured = false;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            // Both halves share one alpha mask, so the disabled image covers exactly the same
            // pixels.
            ASSERT_EQ(qAlpha(enabled.pixel(x, y)), qAlpha(disabled.pixel(x, y)));
            const QRgb d = disabled.pixel(x, y);
            if (qAlpha(d) == 255) {
                // Every opaque pixel of the disabled half is grey, red = green = blue.
                ASSERT_TRUE(qRed(d) == qGreen(d) && qGreen(d) == qBlue(d));
            }
            const QRgb e = enabled.pixel(x, y);
            // "Green" means an opaque pixel whose green exceeds its red by more than 40.
            coloured = coloured || (qAlpha(e) == 255 && qGreen(e) > qRed(e) + 40);
        }
    }
    EXPECT_TRUE(coloured) << "the OK tick is green";
}

TEST(OwnPictures, FlagIsTheNorwegianFlag)
{
    const QImage flag = LoadPngResource("PNGGLYPH_FLAGG16");
    // Each channel must lie within 47 of the expected colour.
    const auto near = [](QRgb p, QColor c) {
        return std::abs(qRed(p) - c.red()) < 48 && std::abs(qGreen(p) - c.green()) < 48 &&
               std::abs(qBlue(p) - c.blue()) < 48;
    };
    EXPECT_TRUE(near(flag.pixel(1, 3), QColor(200, 16, 46))) << "red field";
    EXPECT_TRUE(near(flag.pixel(4, 3), QColor(255, 255, 255))) << "white border of the cross";
    EXPECT_TRUE(near(flag.pixel(6, 3), QColor(0, 32, 91))) << "blue cross";
    EXPECT_TRUE(near(flag.pixel(12, 8), QColor(0, 32, 91))) << "blue cross";
    EXPECT_TRUE(near(flag.pixel(12, 12), QColor(200, 16, 46))) << "red field";
}

// Mean difference per channel of two logo frames, alpha included, outside the hub (whose
// clock stands still while the wheel turns).
double MeanDifference(const QImage& a, const QImage& b)
{
    double sum = 0;
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            // Skips pixels closer than 12 to the centre (32, 32). (40, 40) gives 64 + 64 = 128 <
            // 144 and is skipped; (44, 32) gives exactly 144 and is counted. This assumes 64x64
            // frames with at least one pixel counted.
            if ((x - 32) * (x - 32) + (y - 32) * (y - 32) < 12 * 12)
                continue;
            ++n;
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q)) + std::abs(qAlpha(p) - qAlpha(q));
        }
    }
    // Four channels per pixel, so the sum divided by 4n is the mean difference per channel in 0 to
    // 255.
    return sum / (4.0 * n);
}

// Each logo frame, turned on by one step, is the next frame, and the last leads back to the
// first, so the header animation turns evenly and loops without a jump.
TEST(OwnPictures, LogoFramesTurnEvenlyAndLoop)
{
    // Twenty frames, so one step is 360 / 20 = 18 degrees.
    constexpr int kFrames = 20;
    std::vector<QImage> frames;
    for (int i = 0; i < kFrames; ++i) {
        const QImage frame = LoadPngResource((i < 10 ? "PNGLOGO0" : "PNGLOGO") + std::to_string(i));
        // Both sides of each comparison are premultiplied, like the output of turned().
        frames.push_back(frame.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
    // Rotates a frame about its centre (32, 32) with smooth sampling onto a transparent canvas of
    // the same size.
    const auto turned = [](const QImage& frame, double degrees) {
        QImage out(frame.size(), QImage::Format_ARGB32_Premultiplied);
        out.fill(Qt::transparent);
        QPainter painter(&out);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.translate(32, 32);
        painter.rotate(degrees);
        painter.translate(-32, -32);
        painter.drawImage(0, 0, frame);
        return out;
    };
    for (int i = 0; i < kFrames; ++i) {
        SCOPED_TRACE(i);
        // The modulo wraps the last frame to frame 0, which checks the loop closes.
        const QImage& next = frames[static_cast<std::size_t>((i + 1) % kFrames)];
        const double step =
            MeanDifference(turned(frames[static_cast<std::size_t>(i)], 360.0 / kFrames), next);
        const double still = MeanDifference(frames[static_cast<std::size_t>(i)], next);
        // A turned frame must nearly match the next frame, under 6 per channel on average. The
        // unturned frame must differ at least three times as much, so the frames really move.
        EXPECT_LT(step, 6.0);
        EXPECT_GT(still, step * 3);
    }
}

// A labelled loader call that is expected to throw, with the message it should carry.
struct Failure {
    const char* what;
    std::function<void()> load;
    std::string message;
};

// A name missing from the searched modules fails with "Resource <name> not found". WIZARD and
// SKILLE live only in bildpak, MOON1 is not a bitmap of the library, an empty name leaves two
// spaces, and a name holding a path is looked up as a name.
TEST(OwnPictures, MissingNamesFailWithResourceNotFound)
{
    const std::vector<Failure> cases = {
        {"png", [] { LoadPngResource("NOPE"); }, "Resource NOPE not found"},
        {"jpeg", [] { LoadJpegResource("WIZARD"); }, "Resource WIZARD not found"},
        {"vector", [] { LoadGraphicResource("SKILLE"); }, "Resource SKILLE not found"},
        {"bitmap", [] { LoadBitmapResource("MOON1"); }, "Resource MOON1 not found"},
        {"empty name", [] { LoadPngResource(""); }, "Resource  not found"},
        {"path in the name", [] { LoadPngResource("../rvwiz/PNGGLYPH_FLAGG16"); },
         "Resource ../rvwiz/PNGGLYPH_FLAGG16 not found"},
    };
    for (const Failure& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.load();
            // Reached only when the load returned. An exception other than PictureError escapes
            // the catch and gtest reports it.
            ADD_FAILURE() << "no error";
        } catch (const PictureError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

// The name exists but holds another format. The message must be non-empty and must not say "not
// found", so the two kinds of failure stay apart; the message field is unused here.
TEST(OwnPictures, DataOfAnotherFormatFailsWithTheDecodersMessage)
{
    const std::vector<Failure> cases = {
        {"PNG read as JPEG", [] { LoadJpegResource("PNGGLYPH_FLAGG16"); }, ""},
        {"SVG read as PNG", [] { LoadPngResource("MOON0_V"); }, ""},
        {"PNG read as SVG", [] { LoadGraphicResource("PNGGLYPH_INFO16"); }, ""},
        {"PNG read as bitmap", [] { LoadBitmapResource("PNGGLYPH_INFO16"); }, ""},
    };
    for (const Failure& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.load();
            ADD_FAILURE() << "no error";
        } catch (const PictureError& e) {
            const std::string message = e.what();
            EXPECT_FALSE(message.empty());
            EXPECT_EQ(message.find("not found"), std::string::npos) << message;
        }
    }
}

TEST(OwnPictures, AFailedLoadLeavesThePictureHeld)
{
    VectorPicture picture = LoadGraphicResource("MOON4_V");
    // The right-hand side throws before operator= runs, so the held picture is never replaced.
    EXPECT_THROW(picture = LoadGraphicResource("PNGGLYPH_INFO16"), PictureError);
    EXPECT_FALSE(picture.IsEmpty());
}

// The pictures are compiled into every binary that links the library code; the shared library
// and rvcal carry the resource names (rcc stores them as UTF-16).
TEST(OwnPictures, SharedLibraryAndCommandLineCarryThePictures)
{
    // Each character is preceded by a zero byte: "AB" becomes "\0A\0B". That is the byte form the
    // search expects.
    std::string utf16;
    for (char c : std::string("PNGGLYPH_FLAGG16")) {
        utf16 += '\0';
        utf16 += c;
    }
    for (const std::string& file : {std::string(RVWIZ_BUILD_DIR) + "/lib/librvwiz.so",
                                    std::string(RVWIZ_BUILD_DIR) + "/bin/rvcal"}) {
        SCOPED_TRACE(file);
        const std::string bytes = rvtest::ReadFile(file);
        // An empty read means the binary is missing or unreadable, so searching it would prove
        // nothing.
        ASSERT_FALSE(bytes.empty());
        EXPECT_NE(bytes.find(utf16), std::string::npos);
    }
}

// Collects Qt's messages while it lives.
class MessageCatcher {
public:
    // Installs Catch as Qt's handler and keeps the previous one for the destructor to restore. The
    // count is static because Qt calls a plain function with no object.
    MessageCatcher() { previous_ = qInstallMessageHandler(&MessageCatcher::Catch); }
    ~MessageCatcher() { qInstallMessageHandler(previous_); }
    // Not copyable, so the previous handler is restored exactly once.
    MessageCatcher(const MessageCatcher&) = delete;
    MessageCatcher& operator=(const MessageCatcher&) = delete;
    static int count;

private:
    static void Catch(QtMsgType, const QMessageLogContext&, const QString&) { ++count; }
    QtMessageHandler previous_;
};
// Each test zeroes the count before creating a catcher, so only its own messages are counted.
int MessageCatcher::count = 0;

TEST(Bildpak, MissingFileYieldsNoModuleSilently)
{
    rvtest::TempDir empty;
    MessageCatcher::count = 0;
    {
        MessageCatcher catcher;
        // An empty folder, the default location and an empty path all yield no module. The count
        // is checked after the catcher has restored Qt's handler.
        EXPECT_EQ(rv::OpenBildpak(empty.Path().string()), nullptr);
        // The test programs live in build/tests, where no bildpak lies beside them.
        EXPECT_EQ(rv::OpenBildpak(), nullptr);
        EXPECT_EQ(rv::OpenBildpak(std::string()), nullptr);
    }
    EXPECT_EQ(MessageCatcher::count, 0);
}

TEST(Bildpak, UnreadableOrDamagedFileYieldsNoModule)
{
    // A damaged file that Qt would register as it is: it would then read outside the file as soon
    // as a picture is looked up, or allocate what a damaged entry claims.
    const std::string whole = rvtest::ReadFile(BinFolder() + "bildpak.rcc");
    std::string entryTooLong = whole;
    const std::size_t data = 24;  // the first entry's size field, right after the header
    // The four bytes become 0x7FFFFFFF, a size near two gigabytes, while the file keeps its
    // length.
    entryTooLong.replace(data, 4, "\x7F\xFF\xFF\xFF");
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"no resource file", "this is no resource file"},
        {"cut in the middle", whole.substr(0, whole.size() / 2)},
        {"an entry claiming two gigabytes", entryTooLong},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh folder for each case, so one case's file never serves another.
        rvtest::TempDir dir;
        rvtest::WriteFile(dir.Path() / "bildpak.rcc", c.bytes);
        MessageCatcher::count = 0;
        {
            MessageCatcher catcher;
            EXPECT_EQ(rv::OpenBildpak(dir.Path().string()), nullptr);
        }
        EXPECT_EQ(MessageCatcher::count, 0);
    }
    // A folder or a FIFO in its place is not read at all: a FIFO would block for ever.
    rvtest::TempDir dir;
    // A directory named like the file takes its place.
    std::filesystem::create_directory(dir.Path() / "bildpak.rcc");
    EXPECT_EQ(rv::OpenBildpak(dir.Path().string()), nullptr);
    rvtest::TempDir fifo;
    // mkfifo returns 0 on success. The open must return nullptr rather than wait for a writer.
    ASSERT_EQ(::mkfifo((fifo.Path() / "bildpak.rcc").c_str(), 0600), 0);
    EXPECT_EQ(rv::OpenBildpak(fifo.Path().string()), nullptr);
}

TEST(Bildpak, HoldsTheMakersPictures)
{
    // Loading from bildpak works only with the opened module passed as the last argument.
    const auto bildpak = rv::OpenBildpak(BinFolder());
    ASSERT_NE(bildpak, nullptr);

    const QImage watermark = LoadPngResource("PNGDEFAULT", bildpak.get());
    EXPECT_EQ(watermark.size(), QSize(105, 105));
    EXPECT_TRUE(watermark.hasAlphaChannel());

    const QImage wizard = LoadJpegResource("WIZARD", bildpak.get());
    EXPECT_EQ(wizard.size(), QSize(145, 254));
    EXPECT_FALSE(wizard.hasAlphaChannel());

    for (const char* name : kBildpakVectors) {
        SCOPED_TRACE(name);
        const VectorPicture picture = LoadGraphicResource(name, bildpak.get());
        // More than a tenth of a 120x40 drawing, that is more than 480 pixels, must be covered.
        EXPECT_GT(CoveredPixels(picture.ToImage(QSize(120, 40))), 120 * 40 / 10);
    }
}

// Names do not cross modules. A library picture is not found through bildpak, and bildpak's
// PNGDEFAULT is not found without it.
TEST(Bildpak, ModulesKeepTheirOwnNames)
{
    const auto bildpak = rv::OpenBildpak(BinFolder());
    ASSERT_NE(bildpak, nullptr);
    try {
        LoadPngResource("PNGGLYPH_FLAGG16", bildpak.get());
        ADD_FAILURE() << "the library's own picture was found in bildpak";
    } catch (const PictureError& e) {
        EXPECT_STREQ(e.what(), "Resource PNGGLYPH_FLAGG16 not found");
    }
    EXPECT_THROW(LoadPngResource("PNGDEFAULT"), PictureError);
}

TEST(Bildpak, ClosingUnregistersOnlyThatModule)
{
    auto first = rv::OpenBildpak(BinFolder());
    auto second = rv::OpenBildpak(BinFolder());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Two opens of the same file get different resource paths, so each can be registered and
    // dropped on its own.
    const QString firstPath = first->ResourcePath("WIZARD");
    EXPECT_NE(firstPath, second->ResourcePath("WIZARD"));
    EXPECT_TRUE(QFile::exists(firstPath));

    // Dropping the first module makes its path vanish, while the second stays readable.
    first.reset();
    EXPECT_FALSE(QFile::exists(firstPath));
    const QImage wizard = LoadJpegResource("WIZARD", second.get());
    EXPECT_FALSE(wizard.isNull());
}

// Whether a picture has anything to show: some pixel that is not fully transparent.
bool ShowsSomething(const QImage& picture)
{
    // Converting gives every format a readable alpha. A JPEG without alpha reads as 255 everywhere
    // and so shows something.
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(argb.pixel(x, y)) != 0)
                return true;
    return false;
}

// Every picture at the sizes it is used at loads and shows something there; all of them, on
// white and on a dark ground, are written to build/tests/pictures_contact_sheet.png for a
// person to look at.
TEST(ContactSheet, ShowsEveryPicture)
{
    // Every picture is gathered with its label: PNGs and bitmaps at their own size, library
    // vectors at 11, 16 and 64, and bildpak pictures at the sizes below.
    const auto bildpak = rv::OpenBildpak(BinFolder());
    ASSERT_NE(bildpak, nullptr);

    struct Item {
        QString label;
        QImage image;
    };
    std::vector<Item> items;
    for (const Raster& r : OwnPngs()) {
        const QImage image = LoadPngResource(r.name);
        items.push_back({r.name, image});
    }
    for (const Raster& r : kOwnBitmaps) {
        const QImage image = LoadBitmapResource(r.name);
        items.push_back({r.name, image});
    }
    for (const char* name : kOwnVectors) {
        const VectorPicture picture = LoadGraphicResource(name);
        for (const QSize size : {QSize(11, 11), QSize(16, 16), QSize(64, 64)}) {
            // The flag is drawn 4 wider than high.
            const QSize s = QString(name) == "FLAGG_V" ? size + QSize(4, 0) : size;
            items.push_back(
                {QStringLiteral("%1 %2").arg(name).arg(s.height()), picture.ToImage(s)});
        }
    }
    items.push_back({"PNGDEFAULT", LoadPngResource("PNGDEFAULT", bildpak.get())});
    items.push_back({"WIZARD", LoadJpegResource("WIZARD", bildpak.get())});
    for (const char* name : kBildpakVectors) {
        const VectorPicture picture = LoadGraphicResource(name, bildpak.get());
        const QString n(name);
        // The PRINT_SKIFT pictures fall through to 151x94.
        const QSize size = n == "SKILLE"             ? QSize(360, 5)
                           : n == "PRINT_MONTH_HEAD" ? QSize(340, 23)
                           : n == "PRINT_LOGO_MY"    ? QSize(113, 113)
                                                     : QSize(151, 94);
        items.push_back({n, picture.ToImage(size)});
    }

    // Items are checked before layout, so a blank picture is reported even if the sheet cannot be
    // saved.
    for (const Item& item : items) {
        EXPECT_FALSE(item.image.isNull()) << item.label.toStdString();
        EXPECT_TRUE(ShowsSomething(item.image)) << item.label.toStdString();
    }

    QFont font("DejaVu Sans");
    font.setPixelSize(9);
    constexpr int kWidth = 1400;
    constexpr int kPad = 10;
    constexpr int kLabel = 14;
    // Lay out in rows: each item is shown on white and on a dark blue ground, side by side.
    std::vector<QRect> places;
    int x = kPad;
    int y = kPad;
    int rowHeight = 0;
    for (const Item& item : items) {
        // Two framed copies side by side take 2w + 12: each frame is w + 4 wide, with a 4-pixel
        // gap between them. A 16-pixel picture takes 44, unless its label is wider.
        const int w = std::max(item.image.width() * 2 + 12,
                               QFontMetrics(font).horizontalAdvance(item.label) + 12);
        // The image plus the 14-pixel label strip plus 8, which covers the 4-pixel frame and a
        // little space.
        const int h = item.image.height() + kLabel + 8;
        // An item that would cross the right margin starts a new row. The next row begins below
        // the tallest item of the current one plus the padding.
        if (x + w > kWidth - kPad) {
            x = kPad;
            y += rowHeight + kPad;
            rowHeight = 0;
        }
        places.emplace_back(x, y, w, h);
        x += w + kPad;
        rowHeight = std::max(rowHeight, h);
    }
    // The sheet's height ends after the last row's tallest item and the padding.
    QImage sheet(kWidth, y + rowHeight + kPad, QImage::Format_RGB32);
    sheet.fill(QColor(236, 238, 242));
    QPainter painter(&sheet);
    painter.setFont(font);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const QRect& p = places[i];
        const QImage& img = items[i].image;
        painter.setPen(QColor(60, 60, 60));
        // The label's baseline lies 10 pixels below the top of its place, inside the 14-pixel
        // strip.
        painter.drawText(p.x(), p.y() + 10, items[i].label);
        const QRect white(p.x(), p.y() + kLabel, img.width() + 4, img.height() + 4);
        // QRect::right() is the last pixel column, so + 5 leaves a 4-pixel gap between the white
        // and dark frames.
        const QRect dark(white.right() + 5, white.top(), img.width() + 4, img.height() + 4);
        painter.fillRect(white, Qt::white);
        painter.fillRect(dark, QColor(40, 60, 100));
        // The image sits 2 pixels inside each frame.
        painter.drawImage(white.topLeft() + QPoint(2, 2), img);
        painter.drawImage(dark.topLeft() + QPoint(2, 2), img);
    }
    painter.end();
    const QString out = QStringLiteral(RVWIZ_BUILD_DIR "/tests/pictures_contact_sheet.png");
    // The test fails if the sheet cannot be written.
    EXPECT_TRUE(sheet.save(out));
}

}  // namespace
