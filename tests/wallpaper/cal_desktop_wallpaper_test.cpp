#include <gtest/gtest.h>
#include <QImage>
#include <QRect>
#include <memory>

#include "calendar/tdatetime.h"
#include "shiftplan/rotation.h"
#include "storage/atomic_file.h"
#include "storage/color_value.h"
#include "storage/color_value_qt.h"
#include "storage/data_folder.h"
#include "support/make_change.h"
#include "support/temp_dir.h"
#include "views/change_marks.h"
#include "wallpaper/cal_desktop_wallpaper.h"
#include "wallpaper/lanczos.h"
#include "wallpaper/picture_file.h"
#include "wallpaper/special_day_list.h"

namespace {

using namespace rv;
using rvtest::ScopedEnv;
using rvtest::TempDir;

// Blend of one channel, as the composer blends.
int Mix(int under, int over, int alpha)
{
    return (under * (255 - alpha) + over * alpha + 127) / 255;
}

QRgb MixRgb(QRgb under, QRgb over, int alpha)
{
    return qRgb(Mix(qRed(under), qRed(over), alpha), Mix(qGreen(under), qGreen(over), alpha),
                Mix(qBlue(under), qBlue(over), alpha));
}

// A composer in a data folder of its own, so that the legend reads this test's Data.rvd.
class ComposerTest : public ::testing::Test {
protected:
    ComposerTest() : dataHome_("XDG_DATA_HOME", home_.Path().string())
    {
        DropDataFolderCache();
        std::filesystem::create_directories(DataFilePath(DataFileKind::Folder));
    }
    ~ComposerTest() override { DropDataFolderCache(); }

    std::string SavePicture(const QImage& picture, const std::string& name)
    {
        const std::string path = home_.File(name);
        EXPECT_TRUE(picture.save(QString::fromStdString(path),
                                 CodecForFileName(name) == PictureCodec::Jpeg ? "JPEG" : "BMP"));
        return path;
    }
    std::string FlatPicture(QRgb color, int w = 32, int h = 32)
    {
        QImage picture(w, h, QImage::Format_RGB32);
        picture.fill(color);
        return SavePicture(picture, "flat.bmp");
    }
    void WriteDataSettings(const std::string& text)
    {
        rvtest::WriteFile(DataFilePath(DataFileKind::Data), text);
    }

    // A month, crew A, no icons, no extras: only the grid and the title, over the picture
    // tiled.
    static void Plain(TCalDesktopWallpaper& c, int year, int month, int style)
    {
        c.SetPicturePlacement(kPlacementTile);
        c.Settings().SetYear(year);
        c.Settings().SetMonth(month);
        c.Settings().SetStyle(style);
        c.Settings().SetShowFlagIcons(false);
        c.Settings().SetShowMoonIcons(false);
        c.Settings().SetShowLegend(false);
        c.Settings().SetShowList(false);
    }

    const PixelRect& CellRect(const TCalDesktopWallpaper& c, int column, int row)
    {
        return c.Cells()[static_cast<std::size_t>(CellIndex(column, row))].rect;
    }

    // The cell of the first day of the month on which crew A works the shift kind.
    static int DayOfKind(int year, int month, int kind)
    {
        for (int day = 1; day <= 28; ++day)
            if (ShiftKindOf(A_Skift, EncodeDate(year, month, day)) == kind)
                return day;
        return 0;
    }
    static std::pair<int, int> CellOfDay(const TCalDesktopWallpaper& c, int day)
    {
        for (int column = 1; column <= 7; ++column)
            for (int row = 1; row <= 6; ++row)
                if (c.Cells()[static_cast<std::size_t>(CellIndex(column, row))].text ==
                    std::to_string(day))
                    return {column, row};
        return {0, 0};
    }

    TempDir home_;
    ScopedEnv dataHome_;
};

TEST_F(ComposerTest, InitialValues)
{
    TCalDesktopWallpaper c(QSize(320, 200));
    EXPECT_EQ(c.Result().size(), QSize(320, 200));
    EXPECT_EQ(c.Result().pixel(319, 199), qRgb(0, 0, 0)) << "black until it is rendered";
    EXPECT_EQ(c.PicturePlacement(), 0);
    EXPECT_EQ(c.Left(), 50);
    EXPECT_EQ(c.Top(), 50);
    EXPECT_EQ(c.Width(), 380);
    EXPECT_EQ(c.Height(), 260);
    EXPECT_EQ(c.TitleHeight(), 25);
    EXPECT_EQ(c.GridLineWidth(), 1);
    EXPECT_EQ(c.CellMargin(), 2);
    EXPECT_EQ(c.GridLineColor(), 0x00808080u);
    EXPECT_EQ(c.FrameColor(), 0u);
    EXPECT_TRUE(c.CalendarBackground());
    EXPECT_TRUE(c.Blending());
    EXPECT_EQ(c.CalendarBackgroundColor(), 0x00FFFFFFu);
    EXPECT_EQ(c.CalendarBackgroundAlpha(), 128);
    EXPECT_EQ(c.LegendBackgroundColor(), kInfoBackgroundColor);
    EXPECT_EQ(c.LegendBackgroundAlpha(), 128);
    const TMURDWTavlundSettings& s = c.Settings();
    EXPECT_EQ(s.Crew(), 0);
    EXPECT_EQ(s.Style(), 7);
    EXPECT_TRUE(s.ShowFlagIcons());
    EXPECT_TRUE(s.ShowMoonIcons());
    EXPECT_TRUE(s.TwelveHourMarker());
    EXPECT_EQ(s.ColorFormiddag(), 0x0000FFFFu);
    EXPECT_EQ(s.ColorEttermiddag(), 0x00FF0000u);
    EXPECT_EQ(s.ColorNatt(), 0x000000FFu);
    EXPECT_EQ(s.ColorFri(), 0x00008000u);
    EXPECT_TRUE(s.MarkBlending());
    EXPECT_EQ(s.MarkAlpha(), 128);
    EXPECT_TRUE(s.ShowLegend());
    EXPECT_TRUE(s.ShowList());
    EXPECT_TRUE(c.MoonList().empty());
}

TEST_F(ComposerTest, MoonListFollowsTheSettingsMonth)
{
    TCalDesktopWallpaper c(QSize(100, 100));
    c.Settings().SetYear(2026);
    c.Settings().SetMonth(3);
    c.Settings().SetShowMoonIcons(false);
    EXPECT_TRUE(c.MoonList().empty());
    c.Settings().SetShowMoonIcons(true);
    ASSERT_GE(c.MoonList().size(), 4u);
    for (const MoonDay& m : c.MoonList()) {
        EXPECT_GE(m.day, 1);
        EXPECT_LE(m.day, 31);
        EXPECT_TRUE(m.code == 0 || m.code == 2 || m.code == 4 || m.code == 6) << m.code;
    }
}

// The three placements, with the calendar off the picture so only the background shows.
TEST_F(ComposerTest, PicturePlacements)
{
    QImage picture(40, 30, QImage::Format_RGB32);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            picture.setPixel(x, y, qRgb(x * 6, y * 8, 77));
    const std::string path = SavePicture(picture, "pattern.bmp");

    auto render = [&](int placement, QSize screen) {
        auto c = std::make_unique<TCalDesktopWallpaper>(screen);
        Plain(*c, 2026, 3, stilTekst);
        c->SetPictureFileName(path);
        c->SetPicturePlacement(placement);
        c->SetLeft(5000);
        c->SetTop(5000);
        c->Render();
        return c;
    };

    const auto centre = render(0, QSize(200, 150));
    const QImage& r = centre->Result();
    EXPECT_EQ(r.pixel(0, 0), ToQColor(kSystemColorBase + 1).rgb());
    EXPECT_EQ(r.pixel(80, 60), picture.pixel(0, 0));
    EXPECT_EQ(r.pixel(119, 89), picture.pixel(39, 29));
    EXPECT_EQ(r.pixel(120, 89), ToQColor(kSystemColorBase + 1).rgb());

    // Larger than the screen: centred and cut at the edges.
    const auto cut = render(0, QSize(20, 10));
    EXPECT_EQ(cut->Result().pixel(0, 0), picture.pixel(10, 10));
    EXPECT_EQ(cut->Result().pixel(19, 9), picture.pixel(29, 19));

    const auto tile = render(1, QSize(200, 150));
    for (const QPoint p : {QPoint(0, 0), QPoint(43, 33), QPoint(199, 149), QPoint(120, 30)})
        EXPECT_EQ(tile->Result().pixel(p), picture.pixel(p.x() % 40, p.y() % 30))
            << p.x() << "," << p.y();

    // Stretching to the picture's own size leaves it as it is.
    const auto same = render(2, QSize(40, 30));
    EXPECT_EQ(same->Result(), picture);
    const auto stretched = render(2, QSize(200, 150));
    EXPECT_EQ(stretched->Result().size(), QSize(200, 150));
    // The corners keep the corners' colours, near enough for a smooth gradient.
    EXPECT_NEAR(qRed(stretched->Result().pixel(199, 0)), qRed(picture.pixel(39, 0)), 4);
    EXPECT_NEAR(qGreen(stretched->Result().pixel(0, 149)), qGreen(picture.pixel(0, 29)), 4);
}

TEST_F(ComposerTest, CellsAndRowsOfTheMonth)
{
    const std::string path = FlatPicture(qRgb(100, 100, 100));
    struct Case {
        int year, month;
        bool sixRows;
        int offset;
    };
    for (const Case c : {Case{2010, 2, false, 0}, Case{2026, 3, true, -6}}) {
        TCalDesktopWallpaper w(QSize(640, 480));
        Plain(w, c.year, c.month, stilStorTrekant);
        w.SetPictureFileName(path);
        w.Settings().SetShowLegend(true);
        w.Render();
        EXPECT_EQ(w.Month(), c.month);
        EXPECT_EQ(w.SixRows(), c.sixRows);
        EXPECT_EQ(w.FirstDayOffset(), c.offset);
        EXPECT_EQ(CellRect(w, 0, 0), (PixelRect{52, 77, 72, 97}));
        // The legend sits under row 6 in a six-row month and at row 6's top otherwise.
        const int b = c.sixRows ? CellRect(w, 0, 6).bottom + 2 : CellRect(w, 0, 6).top;
        EXPECT_EQ(w.LegendBox(), (PixelRect{50, b + 3, 430, b + 26}));
    }
}

TEST_F(ComposerTest, BackgroundsAreBlendedOrOpaque)
{
    const QRgb grey = qRgb(100, 100, 100);
    const std::string path = FlatPicture(grey);
    struct Case {
        bool background, blending;
        QRgb expected;
    };
    const Case cases[] = {
        {true, true, MixRgb(grey, qRgb(255, 255, 255), 128)},
        {true, false, qRgb(255, 255, 255)},
        {false, true, grey},
    };
    for (const Case& k : cases) {
        TCalDesktopWallpaper c(QSize(640, 480));
        Plain(c, 2010, 2, stilTekst);
        c.SetPictureFileName(path);
        c.SetCalendarBackground(k.background);
        c.SetBlending(k.blending);
        c.Render();
        // Row 5 of February 2010 is empty.
        const PixelRect& empty = CellRect(c, 3, 5);
        EXPECT_EQ(c.Result().pixel((empty.left + empty.right) / 2, (empty.top + empty.bottom) / 2),
                  k.expected)
            << k.background << k.blending;
        // Outside the calendar the picture is untouched.
        EXPECT_EQ(c.Result().pixel(600, 450), grey);
        // The title band is always blended, at the mark alpha, whatever the switches.
        EXPECT_EQ(c.Result().pixel(54, 63),
                  MixRgb(grey, ToQColor(kInfoBackgroundColor).rgb(), 128));
    }
}

// The year's outlined digits stand over the title band, clear of it, and within the room the
// composer reports for them, which the placement keeps free above the calendar.
TEST_F(ComposerTest, YearStandsOverTheTitleBandWithinItsRoom)
{
    TCalDesktopWallpaper c(QSize(640, 480));
    Plain(c, 2026, 3, stilTekst);
    c.SetPictureFileName(FlatPicture(qRgb(255, 255, 255)));
    const int room = c.YearRoom();
    ASSERT_GT(room, 30);
    c.SetTop(room + 10);
    c.Render();
    const QImage& r = c.Result();
    const int centre = c.Left() + c.Width() / 2;
    // Rows with a dark pixel near the middle, where only the year may be.
    const auto dark = [&](int y) {
        for (int x = centre - 40; x <= centre + 40; ++x)
            if (qGray(r.pixel(x, y)) < 100)
                return true;
        return false;
    };
    int firstInk = -1;
    for (int y = 0; y < c.Top() && firstInk < 0; ++y)
        if (dark(y))
            firstInk = y;
    EXPECT_GE(firstInk, c.Top() - room) << "the year reaches above its room";
    EXPECT_TRUE(dark(c.Top() - 6)) << "no year over the band";
    for (int y = c.Top() + 2; y < c.Top() + c.TitleHeight() - 1; ++y)
        EXPECT_FALSE(dark(y)) << "the year runs into the title band at row " << y;
}

TEST_F(ComposerTest, FilledMarksAreBlendedOverTheCell)
{
    const QRgb grey = qRgb(100, 100, 100);
    const std::string path = FlatPicture(grey);
    const QRgb cellBackground = MixRgb(grey, qRgb(255, 255, 255), 128);
    const int morning = DayOfKind(2026, 3, kMorning);
    const int free = DayOfKind(2026, 3, kDayOff);
    ASSERT_NE(morning, 0);
    ASSERT_NE(free, 0);

    for (bool blend : {true, false}) {
        TCalDesktopWallpaper c(QSize(640, 480));
        Plain(c, 2026, 3, stilFyltFirkant);
        c.SetPictureFileName(path);
        c.Settings().SetMarkBlending(blend);
        c.Settings().SetMarkAlpha(128);
        c.Settings().SetShiftColor(kDayOff, kNoColor);
        c.Render();
        const auto [mc, mr] = CellOfDay(c, morning);
        const PixelRect& m = CellRect(c, mc, mr);
        const QRgb yellow = qRgb(255, 255, 0);
        EXPECT_EQ(c.Result().pixel(m.right - 3, m.bottom - 3),
                  blend ? MixRgb(cellBackground, yellow, 128) : yellow);
        // No colour for Fri: those days keep the cell background.
        const auto [fc, fr] = CellOfDay(c, free);
        const PixelRect& f = CellRect(c, fc, fr);
        EXPECT_EQ(c.Result().pixel(f.right - 3, f.bottom - 3), cellBackground);
    }
}

TEST_F(ComposerTest, OutlineMarksLeaveTheMiddle)
{
    const QRgb grey = qRgb(100, 100, 100);
    const std::string path = FlatPicture(grey);
    const QRgb cellBackground = MixRgb(grey, qRgb(255, 255, 255), 128);
    const int night = DayOfKind(2026, 3, kNight);
    ASSERT_NE(night, 0);
    for (int style : {stilSirkel, stilFirkant, stilRuter}) {
        TCalDesktopWallpaper c(QSize(640, 480));
        Plain(c, 2026, 3, style);
        c.SetPictureFileName(path);
        c.Settings().SetDayFont({QFont(), QColor(Qt::transparent)});
        c.Render();
        const auto [col, row] = CellOfDay(c, night);
        const PixelRect& r = CellRect(c, col, row);
        const QImage& img = c.Result();
        EXPECT_EQ(img.pixel((r.left + r.right) / 2 + 8, (r.top + r.bottom) / 2), cellBackground)
            << style;
        int red = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                red += img.pixel(x, y) == qRgb(255, 0, 0);
        EXPECT_GT(red, 40) << style;
    }
}

// Day numbers stand at the top left for the square and triangle marks and centred for the
// round and diamond ones.
TEST_F(ComposerTest, DayNumberPlaces)
{
    const std::string path = FlatPicture(qRgb(255, 255, 255));
    struct Case {
        int style;
        bool centred;
    };
    for (const Case k :
         {Case{stilFirkant, false}, Case{stilFyltFirkant, false}, Case{stilLitenTrekant, false},
          Case{stilStorTrekant, false}, Case{stilTekst, false}, Case{stilSirkel, true},
          Case{stilRuter, true}, Case{stilFyltRuter, true}, Case{stilFyltSirkel, true}}) {
        TCalDesktopWallpaper c(QSize(800, 600));
        Plain(c, 2026, 3, k.style);
        c.SetPictureFileName(path);
        c.SetCalendarBackground(false);
        c.SetWidth(700);
        c.SetHeight(500);
        for (int kind = 0; kind < 4; ++kind)
            c.Settings().SetShiftColor(kind, kNoColor);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(20);
        c.Settings().SetDayFont({font, QColor(0, 0, 0)});
        c.Render();
        // The ink of "15" in its cell.
        const auto [col, row] = CellOfDay(c, 15);
        const PixelRect& r = CellRect(c, col, row);
        QRect ink;
        for (int y = r.top + 1; y < r.bottom - 1; ++y)
            for (int x = r.left + 1; x < r.right - 1; ++x)
                if (qGray(c.Result().pixel(x, y)) < 128)
                    ink |= QRect(x, y, 1, 1);
        ASSERT_FALSE(ink.isEmpty()) << k.style;
        if (k.centred) {
            EXPECT_NEAR(ink.center().x(), (r.left + r.right) / 2, 3) << k.style;
            EXPECT_NEAR(ink.center().y(), (r.top + r.bottom) / 2, 4) << k.style;
        } else {
            EXPECT_LE(ink.left(), r.left + 10) << k.style;
            EXPECT_LE(ink.top(), r.top + 10) << k.style;
        }
    }
}

// The legend reads "Col" of Data.rvd itself: kinds switched off there take no swatch.
TEST_F(ComposerTest, LegendFollowsTheMainSettings)
{
    const std::string path = FlatPicture(qRgb(100, 100, 100));
    struct Case {
        const char* settings;
        QRgb firstSwatch;
        QRgb secondSwatch;
    };
    const Case cases[] = {
        {"", qRgb(255, 255, 0), qRgb(0, 0, 255)},
        {"[Col]\nbf=0\n", qRgb(0, 0, 255), qRgb(255, 0, 0)},
        {"[Col]\nbf=0\nbe=0\nbn=0\nbr=1\nr=16711935\n", qRgb(255, 0, 255), 0},
    };
    for (const Case& k : cases) {
        WriteDataSettings(k.settings);
        TCalDesktopWallpaper c(QSize(640, 480));
        Plain(c, 2026, 3, stilTekst);
        c.SetPictureFileName(path);
        c.Settings().SetShowLegend(true);
        c.Render();
        const PixelRect& l = c.LegendBox();
        EXPECT_EQ(c.Result().pixel(l.left + 17, l.top + 11), k.firstSwatch) << k.settings;
        // The second swatch begins the first label's width + 33 further on: find its colour by
        // walking right along the swatches' middle line past the first label.
        if (k.secondSwatch != 0) {
            bool found = false;
            for (int x = l.left + 60; x < l.right; ++x)
                found = found || c.Result().pixel(x, l.top + 11) == k.secondSwatch;
            EXPECT_TRUE(found) << k.settings;
        }
    }
}

TEST_F(ComposerTest, ListBoxGrowsWithTheEntries)
{
    const std::string path = FlatPicture(qRgb(100, 100, 100));
    for (bool legend : {true, false}) {
        TCalDesktopWallpaper c(QSize(640, 600));
        Plain(c, 2026, 5, stilTekst);
        c.SetPictureFileName(path);
        c.Settings().SetShowLegend(legend);
        c.Settings().SetShowList(true);
        c.Render();
        const int n = static_cast<int>(c.SpecialDays().size());
        EXPECT_EQ(n, 6);
        // May 2026 has five rows: without the legend the list starts under row 5.
        const int above = legend ? c.LegendBox().bottom : CellRect(c, 0, 6).top;
        EXPECT_EQ(c.ListBox().top, above + 3);
        EXPECT_EQ(c.ListBox().Height(), 16 * 3 + 6);
        EXPECT_EQ(c.ListBox().left, 50);
        EXPECT_EQ(c.ListBox().right, 430);
    }
}

TEST(SpecialDayList, EachDayOnceUnderItsFirstKind)
{
    // May 2026: flag days 1, 8, 17 and 24 (Whit Sunday); public holidays 1, 14, 17, 24, 25.
    const std::vector<TMerkedagRec> list = GatherSpecialDays(2026, 5);
    struct Expected {
        int day, kind;
        bool holiday;
    };
    const Expected expected[] = {{1, kFlagDayKind, true},  {8, kFlagDayKind, false},
                                 {14, kHolidayKind, true}, {17, kFlagDayKind, true},
                                 {24, kFlagDayKind, true}, {25, kHolidayKind, true}};
    ASSERT_EQ(list.size(), std::size(expected));
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i].day, expected[i].day) << i;
        EXPECT_EQ(list[i].kind, expected[i].kind) << i;
        EXPECT_EQ(list[i].publicHoliday, expected[i].holiday) << i;
        EXPECT_EQ(list[i].dayText, std::to_string(expected[i].day) + ".");
        EXPECT_EQ(list[i].name, list[i].line.substr(2));
        EXPECT_EQ(list[i].name.front(), ' ');
        EXPECT_EQ(list[i].name.back(), '.');
    }

    // February 2010: flag days on the 6th and 21st, and one marked day on the 14th (Valentine's
    // Day and Mother's Day fall together; the month list names a day once).
    const std::vector<TMerkedagRec> february = GatherSpecialDays(2010, 2);
    ASSERT_EQ(february.size(), 3u);
    EXPECT_EQ(february[0].day, 6);
    EXPECT_EQ(february[1].day, 14);
    EXPECT_EQ(february[1].kind, kMarkedDayKind);
    EXPECT_FALSE(february[1].publicHoliday);
    EXPECT_EQ(february[2].day, 21);
    EXPECT_EQ(february[2].kind, kFlagDayKind);
}

// A stretched JPEG is stretched while it is decoded: the result is the decoded picture
// stretched, and a JPEG whose data breaks off fails as a whole, leaving nothing half-painted.
TEST_F(ComposerTest, StretchedJpegIsTheDecodedPictureStretched)
{
    QImage photo(400, 300, QImage::Format_RGB32);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x)
            photo.setPixel(x, y, qRgb(x * 255 / 400, (x * y) % 251, 255 - y * 255 / 300));
    const std::string path = SavePicture(photo, "photo.jpg");
    const QSize screen(150, 100);  // decoded at 3/8, 150 x 113, then stretched

    const QImage decoded = ReadPictureFile(path, screen);
    ASSERT_EQ(decoded.size(), QSize(150, 113));
    TCalDesktopWallpaper c(screen);
    Plain(c, 2026, 3, stilTekst);
    c.SetPictureFileName(path);
    c.SetPicturePlacement(kPlacementStretch);
    c.SetLeft(5000);
    c.SetTop(5000);
    c.Render();
    EXPECT_EQ(c.Result(), LanczosResize(decoded, 150, 100));

    std::string bytes;
    ASSERT_EQ(ReadWholeFile(path, bytes), FileRead::Ok);
    rvtest::WriteFile(home_.Path() / "cut.jpg", bytes.substr(0, bytes.size() / 2));
    TCalDesktopWallpaper cut(screen);
    Plain(cut, 2026, 3, stilTekst);
    cut.SetPictureFileName(home_.File("cut.jpg"));
    cut.SetPicturePlacement(kPlacementStretch);
    EXPECT_THROW(cut.Render(), PictureReadError);
    QImage black(screen, QImage::Format_RGB32);
    black.fill(Qt::black);
    EXPECT_EQ(cut.Result(), black);
}

TEST_F(ComposerTest, UnreadablePictureFailsAndSaveReportsFailure)
{
    TCalDesktopWallpaper c(QSize(64, 48));
    Plain(c, 2026, 3, stilTekst);
    c.SetPictureFileName(home_.File("missing.bmp"));
    EXPECT_THROW(c.Render(), PictureReadError);
    rvtest::WriteFile(home_.Path() / "broken.jpg", "not a jpeg");
    c.SetPictureFileName(home_.File("broken.jpg"));
    EXPECT_THROW(c.Render(), PictureReadError);

    c.SetPictureFileName(FlatPicture(qRgb(1, 2, 3)));
    c.Render();
    EXPECT_FALSE(c.SaveResult(home_.File("no folder/x.bmp")));
    ASSERT_TRUE(c.SaveResult(home_.File("out.jpg")));
    QImage back;
    ASSERT_TRUE(back.load(QString::fromStdString(home_.File("out.jpg")), "BMP"));
    EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), c.Result());
}

// Crew A's changes on the wallpaper: a vacation day takes the day-off colour and the hatch, an
// extra shift on a day off the shift's colour; both carry a badge, and the legend grows by a
// line that names them. The plain rotation and another crew show none of it.
TEST_F(ComposerTest, ChangedDaysCarryBadgesAndTheLegendNamesThem)
{
    const std::string path = FlatPicture(qRgb(100, 100, 100));
    const int morning = DayOfKind(2026, 3, kMorning);
    const int free = DayOfKind(2026, 3, kDayOff);
    ASSERT_NE(morning, 0);
    ASSERT_NE(free, 0);
    const auto day = [](int d) { return WholeDays(EncodeDate(2026, 3, d)); };
    ChangeSet changes;
    changes.Set(rvtest::MakeChange(day(morning), day(morning), ChangeKind::Vacation));
    changes.Set(rvtest::MakeChange(day(free), day(free), ChangeKind::Extra, ShiftCode::Night));
    const auto schedule = std::make_shared<const Schedule>(A_Skift, changes);

    const auto render = [&](std::shared_ptr<const Schedule> shown, int crew) {
        auto c = std::make_unique<TCalDesktopWallpaper>(QSize(640, 480));
        Plain(*c, 2026, 3, stilFyltFirkant);
        c->SetPictureFileName(path);
        c->Settings().SetCrew(crew);
        c->Settings().SetMarkBlending(false);
        c->Settings().SetShowLegend(true);
        c->SetSchedule(std::move(shown));
        c->Render();
        return c;
    };
    const auto badgePixels = [this](const TCalDesktopWallpaper& c, int d, ChangeKind kind) {
        const auto [column, row] = CellOfDay(c, d);
        const PixelRect& r = CellRect(c, column, row);
        const int side = ChangeBadgeSide(r.Width(), r.Height());
        const QRgb color = ChangeBadgeColor(kind).rgb();
        int n = 0;
        for (int y = r.top + 2; y < r.top + 2 + side; ++y)
            for (int x = r.right - 2 - side; x < r.right - 2; ++x)
                n += c.Result().pixel(x, y) == color;
        return n;
    };

    const auto plain = render(nullptr, A_Skift);
    const auto changed = render(schedule, A_Skift);
    const auto other = render(schedule, B_Skift);
    for (const TCalDesktopWallpaper* c : {plain.get(), other.get()}) {
        EXPECT_EQ(badgePixels(*c, morning, ChangeKind::Vacation), 0);
        EXPECT_EQ(badgePixels(*c, free, ChangeKind::Extra), 0);
        EXPECT_EQ(c->LegendBox().Height(), plain->LegendBox().Height());
    }
    EXPECT_GT(badgePixels(*changed, morning, ChangeKind::Vacation), 8);
    EXPECT_GT(badgePixels(*changed, free, ChangeKind::Extra), 8);
    EXPECT_GT(changed->LegendBox().Height(), plain->LegendBox().Height());

    // The marks: the vacation day in the day-off colour (green), the extra night in the night
    // colour (red), where the plain rotation has yellow and green.
    const auto markAt = [this](const TCalDesktopWallpaper& c, int d) {
        const auto [column, row] = CellOfDay(c, d);
        const PixelRect& r = CellRect(c, column, row);
        return c.Result().pixel(r.left + 3, r.bottom - 3);
    };
    EXPECT_EQ(markAt(*plain, morning), qRgb(255, 255, 0));
    EXPECT_EQ(markAt(*plain, free), qRgb(0, 128, 0));
    EXPECT_EQ(markAt(*changed, free), qRgb(255, 0, 0));
    // The hatch over the vacation day: some pixels of the cell's bottom rows are not the mark's
    // own colour, where a plain day's are all of it.
    const auto hatched = [this](const TCalDesktopWallpaper& c, int d, QRgb mark) {
        const auto [column, row] = CellOfDay(c, d);
        const PixelRect& r = CellRect(c, column, row);
        int n = 0;
        for (int y = r.bottom - 8; y < r.bottom - 2; ++y)
            for (int x = r.left + 3; x < r.right - 3; ++x)
                n += c.Result().pixel(x, y) != mark;
        return n;
    };
    EXPECT_EQ(hatched(*plain, free, qRgb(0, 128, 0)), 0);
    EXPECT_GT(hatched(*changed, morning, qRgb(0, 128, 0)), 10);
}

}  // namespace
