#include <gtest/gtest.h>
#include <QImage>

#include <vector>

#include "calendar/regional_date.h"
#include "calendar/tdatetime.h"
#include "storage/color_value.h"
#include "storage/color_value_qt.h"
#include "storage/data_folder.h"
#include "storage/font_record.h"
#include "storage/settings.h"
#include "support/temp_dir.h"
#include "wallpaper/cal_desktop_wallpaper.h"
#include "wallpaper/picture_file.h"
#include "wallpaper/silent_refresh.h"
#include "wallpaper/stored_wallpaper.h"

namespace {

using namespace rv;
using rvtest::ScopedEnv;
using rvtest::TempDir;

namespace fs = std::filesystem;

// A data folder of its own with real settings files, a small picture, and a refresh that runs
// without installing and counts how often it got as far as preparing the screen.
class RefreshTest : public ::testing::Test {
protected:
    RefreshTest() : dataHome_("XDG_DATA_HOME", home_.Path().string())
    {
        DropDataFolderCache();
        fs::create_directories(Folder());
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(qRgb(30, 90, 160));
        picture.save(QString::fromStdString(PicturePath()), "JPEG");
    }
    ~RefreshTest() override { DropDataFolderCache(); }

    static std::string Folder() { return DataFilePath(DataFileKind::Folder); }
    static std::string WallpaperFile() { return DataFilePath(DataFileKind::Wallpaper); }
    std::string PicturePath() const { return home_.File("foto.jpg"); }
    std::string TargetPath() const { return home_.File("out/ny.bmp"); }

    // Wallpaper.rvd with the picture, the target and the given extra lines.
    void WriteWallpaperSettings(const std::string& extra, bool withTarget = true)
    {
        std::string text = "[WallWizLast]\nWallpaper=" + PicturePath() + "\n";
        if (withTarget)
            text += "Wallpaper Target=" + TargetPath() + "\n";
        rvtest::WriteFile(WallpaperFile(), text + extra);
        fs::create_directories(home_.Path() / "out");
    }

    RefreshOutcome Run(TDateTime today)
    {
        return ApplyStoredWallpaper(false, today, [this] {
            ++prepared_;
            return QSize(320, 240);
        });
    }

    std::string BootLast() const
    {
        return ReadStringSetting(kWallpaperSection, "BootLast", "<none>", DataFileKind::Wallpaper);
    }

    TempDir home_;
    ScopedEnv dataHome_;
    int prepared_ = 0;
};

const TDateTime kMarch15 = EncodeDate(2026, 3, 15) + 0.75;

// Every case of the once-a-month rule: what the run does, what "BootLast" holds afterwards,
// and whether a picture was written.
TEST_F(RefreshTest, OnceAMonth)
{
    struct Case {
        const char* name;
        const char* lines;
        RefreshOutcome outcome;
        const char* bootLastAfter;
        bool written;
    };
    const Case cases[] = {
        {"same month, same year", "OnBoot=1\nBootLast=03.03.2026\n",
         RefreshOutcome::MonthAlreadyDone, "03.03.2026", false},
        {"same month of an earlier year", "OnBoot=1\nBootLast=10.03.2025\n",
         RefreshOutcome::MonthAlreadyDone, "10.03.2025", false},
        {"first logon after the wizard", "OnBoot=1\n", RefreshOutcome::Applied, "15.03.2026", true},
        {"a new month", "OnBoot=1\nBootLast=28.02.2026\n", RefreshOutcome::Applied, "15.03.2026",
         true},
        {"short form of the date", "OnBoot=1\nBootLast=3.3.2026\n",
         RefreshOutcome::MonthAlreadyDone, "3.3.2026", false},
        {"no logon refresh: always composes, leaves no date", "OnBoot=0\nBootLast=03.03.2026\n",
         RefreshOutcome::Applied, "<none>", true},
        {"no logon refresh, no date", "", RefreshOutcome::Applied, "<none>", true},
        // A date that cannot be read would stop every refresh for ever: it counts as a month
        // not yet done, and a good date replaces it.
        {"BootLast is not a date", "OnBoot=1\nBootLast=mars 2026\n", RefreshOutcome::Applied,
         "15.03.2026", true},
        {"BootLast names no real day", "OnBoot=1\nBootLast=30.02.2026\n", RefreshOutcome::Applied,
         "15.03.2026", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteWallpaperSettings(c.lines);
        fs::remove(TargetPath());
        prepared_ = 0;
        EXPECT_EQ(Run(kMarch15), c.outcome);
        EXPECT_EQ(BootLast(), c.bootLastAfter);
        EXPECT_EQ(fs::exists(TargetPath()), c.written);
        // The window system is touched only when a picture is composed.
        EXPECT_EQ(prepared_, c.written ? 1 : 0);
        if (c.written) {
            EXPECT_EQ(rvtest::ReadFile(TargetPath()).substr(0, 2), "BM");
        }
    }
}

// The wallpaper gets the size of the screen prepared for it, the picture stretched over it.
TEST_F(RefreshTest, TheWallpaperHasTheSizeOfThePreparedScreen)
{
    WriteWallpaperSettings("");
    ASSERT_EQ(Run(kMarch15), RefreshOutcome::Applied);
    QImage written;
    ASSERT_TRUE(written.load(QString::fromStdString(TargetPath()), "BMP"));
    EXPECT_EQ(written.size(), QSize(320, 240));
    // The flat picture, stretched, where the calendar does not lie.
    const QRgb corner = written.pixel(319, 239);
    EXPECT_NEAR(qRed(corner), 30, 3);
    EXPECT_NEAR(qGreen(corner), 90, 3);
    EXPECT_NEAR(qBlue(corner), 160, 3);
}

// Runs that end early change nothing: the settings file stays byte for byte, no picture.
TEST_F(RefreshTest, NothingIsWrittenWhenTheRunEnds)
{
    struct Case {
        const char* name;
        const char* lines;
        bool pictureBroken;
        bool pictureMissing;
    };
    const Case cases[] = {
        {"missing picture", "OnBoot=1\nBootLast=28.02.2026\n", false, true},
        {"unreadable picture", "OnBoot=1\nBootLast=28.02.2026\n", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteWallpaperSettings(c.lines);
        if (c.pictureBroken)
            rvtest::WriteFile(PicturePath(), "not a picture");
        if (c.pictureMissing)
            fs::remove(PicturePath());
        const std::string before = rvtest::ReadFile(WallpaperFile());
        prepared_ = 0;
        if (c.pictureMissing)
            EXPECT_EQ(Run(kMarch15), RefreshOutcome::PictureMissing);
        else
            EXPECT_THROW(Run(kMarch15), PictureReadError);
        EXPECT_EQ(rvtest::ReadFile(WallpaperFile()), before);
        EXPECT_FALSE(fs::exists(TargetPath()));
        if (c.pictureMissing) {
            EXPECT_EQ(prepared_, 0);
        }
    }
}

// Wallpaper.rvd may come from an archive or any program, and the refresh acts on it unattended:
// a target that is not one of the picture files it may replace, or a path that is not absolute,
// is neither written nor installed, and the file there stays as it is.
TEST_F(RefreshTest, PathsThatMayNotBeUsedAreLeftAlone)
{
    const std::string notes = home_.File("notes.txt");
    const std::string jpegNamedAsBmp = home_.File("out/named.jpg");
    fs::create_directories(home_.Path() / "out");
    struct Case {
        const char* what;
        std::string picture;
        std::string target;
        RefreshOutcome outcome;
    };
    const std::vector<Case> cases = {
        {"another file of the user", PicturePath(), notes, RefreshOutcome::PathRefused},
        {"a file that is no picture, under a picture's name", PicturePath(),
         home_.File("out/letter.bmp"), RefreshOutcome::PathRefused},
        {"a relative target", PicturePath(), "ny.bmp", RefreshOutcome::PathRefused},
        {"a relative picture", "foto.jpg", TargetPath(), RefreshOutcome::PathRefused},
        {"a picture there already", PicturePath(), jpegNamedAsBmp, RefreshOutcome::Applied},
        {"the data folder's own default, whatever it holds", PicturePath(),
         Folder() + "NyBakgrunn.jpg", RefreshOutcome::Applied},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rvtest::WriteFile(WallpaperFile(), "[WallWizLast]\nOnBoot=1\nWallpaper=" + c.picture +
                                               "\nWallpaper Target=" + c.target + "\n");
        rvtest::WriteFile(notes, "the user's own text");
        rvtest::WriteFile(home_.File("out/letter.bmp"), "Dear ...");
        rvtest::WriteFile(jpegNamedAsBmp, rvtest::ReadFile(PicturePath()));
        rvtest::WriteFile(Folder() + "NyBakgrunn.jpg", "half written");
        EXPECT_EQ(Run(kMarch15), c.outcome);
        EXPECT_EQ(BootLast(), c.outcome == RefreshOutcome::Applied ? "15.03.2026" : "<none>");
        EXPECT_EQ(rvtest::ReadFile(notes), "the user's own text");
        EXPECT_EQ(rvtest::ReadFile(home_.File("out/letter.bmp")), "Dear ...");
        if (c.outcome == RefreshOutcome::Applied) {
            EXPECT_EQ(rvtest::ReadFile(c.target).substr(0, 2), "BM");
        }
    }
}

TEST_F(RefreshTest, AFailedSaveIsNeitherInstalledNorRecorded)
{
    WriteWallpaperSettings(
        "OnBoot=1\nBootLast=28.02.2026\nWallpaper Target=" + home_.File("gone/ny.bmp") + "\n",
        false);
    EXPECT_EQ(Run(kMarch15), RefreshOutcome::SaveFailed);
    EXPECT_EQ(BootLast(), "28.02.2026");
}

// Without "Wallpaper Target" the picture goes to the data folder as NyBakgrunn.jpg, written as
// a BMP all the same.
TEST_F(RefreshTest, DefaultTarget)
{
    for (const char* lines : {"", "Wallpaper Target=\n"}) {
        WriteWallpaperSettings(lines, false);
        const std::string target = Folder() + "NyBakgrunn.jpg";
        fs::remove(target);
        EXPECT_EQ(Run(kMarch15), RefreshOutcome::Applied);
        ASSERT_TRUE(fs::exists(target));
        EXPECT_EQ(rvtest::ReadFile(target).substr(0, 2), "BM");
    }
}

TEST_F(RefreshTest, StoredDefaultsOfTheRefreshAndTheWizard)
{
    rvtest::WriteFile(WallpaperFile(), "");
    const StoredWallpaper r = ReadStoredWallpaper(StoredDefaults::Refresh);
    EXPECT_EQ(r.picture, "");
    EXPECT_EQ(r.picturePlacement, 2);
    EXPECT_EQ(r.crew, 0);
    EXPECT_EQ(r.style, 7);
    EXPECT_TRUE(r.flagIcons);
    EXPECT_TRUE(r.moonIcons);
    EXPECT_TRUE(r.twelveHour);
    EXPECT_TRUE(r.legend);
    EXPECT_FALSE(r.list);
    EXPECT_EQ(r.placement.position, 0);
    EXPECT_EQ(r.placement.positionX, 50);
    EXPECT_EQ(r.placement.positionY, 50);
    EXPECT_EQ(r.placement.size, 1);
    EXPECT_EQ(r.placement.sizeW, 360);
    EXPECT_EQ(r.placement.sizeH, 360);
    EXPECT_EQ(r.target, Folder() + "NyBakgrunn.jpg");
    EXPECT_FALSE(r.onBoot);
    EXPECT_EQ(r.bootLast, "");

    const StoredWallpaper w = ReadStoredWallpaper(StoredDefaults::Wizard);
    EXPECT_EQ(w.picturePlacement, 2);
    EXPECT_FALSE(w.twelveHour);
    EXPECT_EQ(w.placement.position, 2);
    EXPECT_EQ(w.placement.size, 0);
    EXPECT_EQ(w.placement.sizeH, 260);
    EXPECT_EQ(w.target, Folder() + "NyBakgrunn.bmp");

    // The refresh's "SizeH" default depends on the size.
    rvtest::WriteFile(WallpaperFile(), "[WallWizLast]\nSize=4\n");
    EXPECT_EQ(ReadStoredWallpaper().placement.sizeH, 260);
    rvtest::WriteFile(WallpaperFile(), "[WallWizLast]\nSize=9\n");
    EXPECT_EQ(ReadStoredWallpaper().placement.sizeH, 360);
}

// Stored sizes and positions at the ends of int's range are brought into the command line's
// ranges, and the composer places and draws such a calendar without overflow.
TEST_F(RefreshTest, ExtremeSizesAndPositionsAreClamped)
{
    struct Case {
        const char* lines;
        int sizeW, sizeH, positionX, positionY;
    };
    const Case cases[] = {
        {"Size=4\nSizeW=2147483647\nSizeH=-2147483648\nPosition=2\n", 20000, 1, 50, 50},
        {"Size=4\nSizeW=-2147483648\nSizeH=2147483647\nPosition=4\n", 1, 20000, 50, 50},
        {"Position=5\nPositionX=2147483647\nPositionY=-2147483647\n", 360, 360, 20000, -20000},
        {"Position=5\nPositionX=-2147483648\nPositionY=2147483647\n", 360, 360, -20000, 20000},
    };
    for (const Case& c : cases) {
        WriteWallpaperSettings(c.lines);
        const StoredWallpaper w = ReadStoredWallpaper();
        EXPECT_EQ(w.placement.sizeW, c.sizeW) << c.lines;
        EXPECT_EQ(w.placement.sizeH, c.sizeH) << c.lines;
        EXPECT_EQ(w.placement.positionX, c.positionX) << c.lines;
        EXPECT_EQ(w.placement.positionY, c.positionY) << c.lines;
        EXPECT_EQ(Run(kMarch15), RefreshOutcome::Applied) << c.lines;
    }
}

// The wizard's finish writes every key, its look among them, and "BootLast" only when it
// composed today's month with the automatic update on: that month counts as done.
TEST_F(RefreshTest, WizardFinishWritesEveryKeyAndCountsTodaysMonthAsDone)
{
    StoredWallpaper w;
    w.picture = "/home/kari/Bilder/fjell.jpg";
    w.picturePlacement = 0;
    w.crew = 3;
    w.style = 4;
    w.list = true;
    w.placement.position = 5;
    w.placement.positionX = 120;
    w.placement.size = 4;
    w.placement.sizeW = 500;
    w.placement.sizeH = 300;
    w.target = "/home/kari/ny.bmp";
    w.onBoot = true;
    w.markAlpha = 90;
    w.headerColor = 0x00102030;
    w.workArea = ScreenArea{0, 27, 1920, 1053};
    struct Case {
        int month, year;
        bool onBoot;
        const char* bootLast;
    };
    const Case cases[] = {
        {3, 2026, true, "15.03.2026"},  // today's month: done
        {4, 2026, true, "<none>"},      // another month: the next logon composes
        {3, 2025, true, "<none>"},
        {3, 2026, false, "<none>"},  // no logon refresh
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.month) + "." + std::to_string(c.year));
        rvtest::WriteFile(WallpaperFile(), "[WallWizLast]\nBootLast=03.01.2026\n");
        w.onBoot = c.onBoot;
        WriteStoredWallpaper(w, c.month, c.year, kMarch15);
        EXPECT_EQ(BootLast(), c.bootLast);
        const DataFileKind kind = DataFileKind::Wallpaper;
        EXPECT_EQ(ReadIntSetting(kWallpaperSection, "Month", 0, kind), c.month);
        EXPECT_EQ(ReadIntSetting(kWallpaperSection, "Year", 0, kind), c.year);
        StoredWallpaper back = ReadStoredWallpaper();
        EXPECT_EQ(MonthAlreadyDone(back, kMarch15), std::string(c.bootLast) != "<none>");
        back.bootLast.clear();
        back.twelveHour = w.twelveHour;  // the refresh does not read the wizard's hidden box
        EXPECT_EQ(back, w);
    }
    // A stored look that is not one is not used.
    rvtest::WriteFile(WallpaperFile(),
                      "[WallWizLast]\nMark Alpha=300\nWork Area=1,2,3\nHeader Color=x\n");
    const StoredWallpaper bad = ReadStoredWallpaper();
    EXPECT_EQ(bad.markAlpha, -1);
    EXPECT_FALSE(bad.workArea);
    EXPECT_EQ(bad.headerColor, kWindowTextColor);
    for (const char* area : {"0,0,0,10", "a,b,c,d", "1,2,3,4,5", "1,2,3"}) {
        rvtest::WriteFile(WallpaperFile(), std::string("[WallWizLast]\nWork Area=") + area);
        EXPECT_FALSE(ReadStoredWallpaper().workArea) << area;
    }
}

// What the refresh gives the composer: the stored choices, the placement rules for the
// screen, and fonts, colours and blending from Data.rvd.
TEST_F(RefreshTest, ComposerInputs)
{
    WriteWallpaperSettings(
        "Walpaper Position=0\nPosition=2\nSize=0\nSkift=2\nStil=3\n"
        "Icon Flag=0\nInfo List=1\n");
    {
        TCalDesktopWallpaper c(QSize(1920, 1080));
        ConfigureComposer(c, ReadStoredWallpaper(), kMarch15);
        EXPECT_EQ(c.PicturePlacement(), 0);     // the picture centred ...
        EXPECT_EQ(c.Left(), 1920 - 480 - 20);   // ... and the calendar at the top right, its year
        EXPECT_EQ(c.Top(), c.YearRoom() + 20);  // title 20 pixels below the screen's top edge
        EXPECT_GT(c.YearRoom(), 40);
        EXPECT_EQ(c.Width(), 480);
        EXPECT_EQ(c.Height(), 270);
        const TMURDWTavlundSettings& s = c.Settings();
        EXPECT_EQ(s.Month(), 3);
        EXPECT_EQ(s.Year(), 2026);
        EXPECT_EQ(s.Crew(), 2);
        EXPECT_EQ(s.Style(), 3);
        EXPECT_FALSE(s.ShowFlagIcons());
        EXPECT_TRUE(s.ShowMoonIcons());
        EXPECT_FALSE(c.MoonList().empty());
        EXPECT_TRUE(s.ShowList());
        EXPECT_TRUE(s.ShowLegend());
        EXPECT_TRUE(s.TwelveHourMarker());
        // Data.rvd is empty: its defaults.
        EXPECT_EQ(s.ColorFormiddag(), 0x0000FFFFu);
        EXPECT_EQ(s.ColorEttermiddag(), 0x00FF0000u);
        EXPECT_EQ(s.ColorNatt(), 0x000000FFu);
        EXPECT_EQ(s.ColorFri(), kNoColor);
        // The wizard's look: opaque marks at "Diverse"/"AlphaBlend"'s default.
        EXPECT_FALSE(s.MarkBlending());
        EXPECT_EQ(s.MarkAlpha(), 255);
        EXPECT_EQ(c.LegendBackgroundColor(), kInfoBackgroundColor);
        EXPECT_EQ(c.LegendBackgroundAlpha(), 128);
        EXPECT_EQ(c.CalendarBackgroundColor(), 0x00FFFFFFu);
        EXPECT_EQ(c.CalendarBackgroundAlpha(), 128);
        EXPECT_TRUE(c.CalendarBackground());
        EXPECT_TRUE(c.Blending());
        EXPECT_EQ(s.HeaderFont().font.family(), "Times New Roman");
        EXPECT_TRUE(s.HeaderFont().font.bold());
        EXPECT_EQ(s.HeaderFont().font.pixelSize(), 11);
        EXPECT_EQ(s.HeaderFont().color, ToQColor(kWindowTextColor));
    }

    // "Position" 3 with the legend on the 1920 x 1080 screen, and Data.rvd filled in.
    FontRecord days;
    days.height = -16;
    days.weight = 700;
    days.faceName = "Arial";
    days.color = 0x000000FF;
    rvtest::WriteFile(DataFilePath(DataFileKind::Data),
                      "[Col]\na=0\nav=200\nbf=0\nbr=1\nr=16711935\n"
                      "[Diverse]\nWallpaperLegendBkgColor=65280\nWallpaperLegendBkgAV=60\n"
                      "[SkriftType]\nDays=" +
                          FormatFontValue(days) + "\nHoliday=12AB\n");
    WriteWallpaperSettings("Position=3\nSize=0\n");
    TCalDesktopWallpaper c(QSize(1920, 1080));
    ConfigureComposer(c, ReadStoredWallpaper(), kMarch15);
    EXPECT_EQ(c.Left(), 20);
    EXPECT_EQ(c.Top(), 764);
    const TMURDWTavlundSettings& s = c.Settings();
    // "Col"/"a" and "av" are no part of the wallpaper's look.
    EXPECT_FALSE(s.MarkBlending());
    EXPECT_EQ(s.MarkAlpha(), 255);
    EXPECT_EQ(s.ColorFormiddag(), kNoColor);
    EXPECT_EQ(s.ColorFri(), 0x00FF00FFu);
    EXPECT_EQ(c.LegendBackgroundColor(), 0x0000FF00u);
    EXPECT_EQ(c.LegendBackgroundAlpha(), 60);
    EXPECT_EQ(s.DayFont().font.family(), "Arial");
    EXPECT_EQ(s.DayFont().font.pixelSize(), 16);
    EXPECT_TRUE(s.DayFont().font.bold());
    EXPECT_EQ(s.DayFont().color, QColor(255, 0, 0));
    // A record too short to read keeps the default font, at 12 points.
    EXPECT_EQ(s.HolidayFont().font.family(), "Tahoma");
    EXPECT_EQ(s.HolidayFont().font.pixelSize(), 16);
}

// The wizard and the refresh draw in one look, the one the user saw in the wizard: the header
// in the window-text colour, the day fonts at 12 points, the marks by "Diverse"/"AlphaBlend",
// opaque at its default 255 and blended below it ("Col"/"a" and "av" play no part); a mark
// alpha and header colour that the wizard stored win over those.
TEST_F(RefreshTest, OneLookTheWizardStores)
{
    FontRecord days;
    days.height = -27;
    days.faceName = "Arial";
    struct Case {
        const char* diverse;
        int storedAlpha;
        ColorValue storedHeader;
        bool blending;
        int alpha;
        ColorValue header;
    };
    const Case cases[] = {
        {"", -1, kWindowTextColor, false, 255, kWindowTextColor},
        {"AlphaBlend=100\n", -1, kWindowTextColor, true, 100, kWindowTextColor},
        {"AlphaBlend=100\n", 60, 0x00800000, true, 60, 0x00800000},
        {"", 255, 0x00123456, false, 255, 0x00123456},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.diverse) + " stored alpha " + std::to_string(k.storedAlpha));
        rvtest::WriteFile(DataFilePath(DataFileKind::Data),
                          "[Col]\na=1\nav=40\n[Diverse]\n" + std::string(k.diverse) +
                              "[SkriftType]\nDays=" + FormatFontValue(days) + "\n");
        StoredWallpaper choices = ReadStoredWallpaper(StoredDefaults::Wizard);
        choices.twelveHour = false;
        choices.markAlpha = k.storedAlpha;
        choices.headerColor = k.storedHeader;
        TCalDesktopWallpaper c(QSize(1920, 1080));
        ConfigureComposer(c, choices, 7, 2031);
        const TMURDWTavlundSettings& s = c.Settings();
        EXPECT_EQ(s.Month(), 7);
        EXPECT_EQ(s.Year(), 2031);
        EXPECT_EQ(s.MarkBlending(), k.blending);
        EXPECT_EQ(s.MarkAlpha(), k.alpha);
        EXPECT_FALSE(s.TwelveHourMarker());
        EXPECT_EQ(s.HeaderFont().color, ToQColor(k.header));
        EXPECT_EQ(s.DayFont().font.family(), "Arial");
        EXPECT_EQ(s.DayFont().font.pixelSize(), 16);  // 12 points
        EXPECT_EQ(s.HolidayFont().font.pixelSize(), 16);
        // The wizard's defaults: size 0 and position 2, a quarter of the screen at the top right.
        EXPECT_EQ(c.Width(), 480);
        EXPECT_EQ(c.Left(), 1920 - 480 - 20);
        // What the wizard stores is what it drew with.
        const StoredWallpaper look = WithLookOf(c, choices);
        EXPECT_EQ(look.markAlpha, k.alpha);
        EXPECT_EQ(ToQColor(look.headerColor), ToQColor(k.header));
        EXPECT_EQ(look.workArea, (ScreenArea{0, 0, 1920, 1080}));
    }
}

// A work area the wizard stored places the calendar while it lies on the screen; on a smaller
// screen the composer's own work area does.
TEST_F(RefreshTest, StoredWorkAreaWhileItFitsTheScreen)
{
    StoredWallpaper choices = ReadStoredWallpaper();
    choices.placement.size = 0;
    choices.placement.position = 0;
    choices.workArea = ScreenArea{64, 32, 1856, 1048};
    TCalDesktopWallpaper fits(QSize(1920, 1080));
    ConfigureComposer(fits, choices, kMarch15);
    EXPECT_EQ(fits.Left(), 64 + 20);
    EXPECT_EQ(fits.Width(), 1856 / 4);
    TCalDesktopWallpaper smaller(QSize(1280, 800));
    ConfigureComposer(smaller, choices, kMarch15);
    EXPECT_EQ(smaller.Left(), 20);
    EXPECT_EQ(smaller.Width(), 1280 / 4);
}

}  // namespace
