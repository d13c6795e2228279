// Sheet geometry: millimetres to device pixels, the page head, the calendar rectangles of every
// sheet kind on A4 at 300 and 600 dpi, the title, the legend entries and the print scale. The
// expected rectangles were worked out by hand from the layout rules, not by this code.

#include <gtest/gtest.h>

#include "calendar/tdatetime.h"
#include "print/print_geometry.h"

namespace {

using rv::PageMetrics;
using rv::PixelRect;
using rv::SheetCalendar;

// The printable area of A4 with a 10-point border, portrait and landscape.
constexpr PageMetrics kA4At300{2397, 3425, 300, 300};
constexpr PageMetrics kA4At600{4794, 6850, 600, 600};
constexpr PageMetrics kA4LandscapeAt300{3425, 2397, 300, 300};
constexpr PageMetrics kA4LandscapeAt600{6850, 4794, 600, 600};

// MmToDevice converts millimetres through inches at the given dpi and rounds to the nearest pixel.
// For example, 5 mm at 300 dpi is 5 / 25.4 × 300 = 59.06, giving 59. An exact half goes to the
// even neighbour, so 0.5 becomes 0 and 2.5 becomes 2. Negative lengths mirror positive ones.
TEST(PrintGeometry, MillimetresRoundToNearestWithHalvesToEven)
{
    struct Case {
        double mm;
        int dpi;
        int pixels;
    };
    const Case cases[] = {
        {5, 300, 59},
        {5, 600, 118},
        {40, 300, 472},
        {25, 600, 591},
        {0, 600, 0},
        {25.4, 300, 300},
        {-5, 300, -59},
        // 12.7 mm is exactly half an inch: 0.5, 1.5, 2.5 and 3.5 pixels.
        {12.7, 1, 0},
        {12.7, 3, 2},
        {12.7, 5, 2},
        {12.7, 7, 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rv::MmToDevice(c.mm, c.dpi), c.pixels) << c.mm << " mm at " << c.dpi;
    // MmX uses the page's horizontal resolution, so 5 mm at 600 dpi gives 118.
    EXPECT_EQ(kA4At600.MmX(5), 118);
    // MmY takes the fourth field as its resolution: 5 mm at 600 gives 118, where the third field's
    // 300 would give 59.
    EXPECT_EQ((PageMetrics{100, 100, 300, 600}.MmY(5)), 118);
}

// PrintScale is the integer quotient of printer over screen dpi, never below 1. For example, 600 /
// 96 = 6.25 gives 6, 72 / 96 = 0 is raised to 1, and a zero screen dpi gives 1 rather than
// dividing by zero.
TEST(PrintGeometry, ScaleIsPrinterOverScreenAndAtLeastOne)
{
    EXPECT_EQ(rv::PrintScale(600, 96), 6);
    EXPECT_EQ(rv::PrintScale(300, 96), 3);
    EXPECT_EQ(rv::PrintScale(1200, 96), 12);
    EXPECT_EQ(rv::PrintScale(96, 96), 1);
    EXPECT_EQ(rv::PrintScale(72, 96), 1);
    EXPECT_EQ(rv::PrintScale(600, 0), 1);
    // A 1-month grid 3000 pixels wide on a 600-dpi page is painted 500 pixels wide.
    EXPECT_EQ(rv::ScreenSizeOf({0, 0, 3000, 2100}, 6, 6), QSize(500, 350));
    // A scale of zero leaves the size unchanged instead of dividing by it.
    EXPECT_EQ(rv::ScreenSizeOf({0, 0, 3000, 2100}, 0, 0), QSize(3000, 2100));
}

TEST(PrintGeometry, PageHead)
{
    // The crew picture is 40 mm wide and 25 mm high, 5 mm from the top and right edges: 2397 − 59
    // = 2338 and 2338 − 472 = 1866.
    EXPECT_EQ(rv::CrewPictureRect(kA4At300), (PixelRect{1866, 59, 2338, 354}));
    // The logo is a 30 mm square (354 px at 300, 709 at 600), 2 mm from the left and 1 mm from the
    // top.
    EXPECT_EQ(rv::LogoRect(kA4At300), (PixelRect{24, 12, 378, 366}));
    // The separator runs from 5 mm in to 10 mm short of the right edge (2397 − 118 = 2279). At
    // both resolutions it starts 10 px below the logo's bottom (366 + 10, 733 + 10) and is 5 px
    // thick.
    EXPECT_EQ(rv::SeparatorRect(kA4At300), (PixelRect{59, 376, 2279, 381}));
    EXPECT_EQ(rv::CrewPictureRect(kA4At600), (PixelRect{3731, 118, 4676, 709}));
    EXPECT_EQ(rv::LogoRect(kA4At600), (PixelRect{47, 24, 756, 733}));
    EXPECT_EQ(rv::SeparatorRect(kA4At600), (PixelRect{118, 743, 4558, 748}));
    // The separator's right end follows the page width: 6850 − 236 = 6614.
    EXPECT_EQ(rv::SeparatorRect(kA4LandscapeAt600), (PixelRect{118, 743, 6614, 748}));
    // The title stands 3 mm right of the logo, its middle level with the logo's.
    EXPECT_EQ(rv::TitlePosition(kA4At600, 400), QPoint(756 + 71, 24 + 354 - 200));
}

// Top-left corners of a sheet's calendars in order, all of one size.
struct SheetCase {
    const char* name;
    rv::TCalendarType type;
    int months;
    PageMetrics page;
    int width;
    int height;
    // Corners in the order the calendars are returned; the k-th is expected to be month k. An
    // empty list means the sheet draws nothing.
    std::vector<QPoint> corners;
};

// The 300-dpi page is exactly half the 600-dpi one, yet results do not simply double, because each
// is rounded on its own. The year calendar spans the full width and is 30% as high (3425 × 0.3 =
// 1027), starting 45 mm down; the year rows give the same for 12 or 0 months. A month calendar is
// 0.7 times as high as it is wide (1063 × 0.7 = 744). Halves of a pixel go to the even neighbour:
// the 12-month left margin (4794 − 3 × 1417 − 2 × 94) / 2 = 177.5 is expected as 178, and the
// 3-month (2397 − 2 × 1063 − 94) / 2 = 88.5 as 88.
std::vector<SheetCase> SheetCases()
{
    using rv::ctMonthSheet;
    using rv::ctYearSheet;
    return {
        {"year 300", ctYearSheet, 12, kA4LandscapeAt300, 3425, 1027, {{0, 531}}},
        {"year 600", ctYearSheet, 0, kA4LandscapeAt600, 6850, 2055, {{0, 1063}}},
        {"1 month 300", ctMonthSheet, 1, kA4At300, 1677, 1173, {{360, 709}}},
        {"1 month 600", ctMonthSheet, 1, kA4At600, 3355, 2348, {{720, 1417}}},
        {"3 months 300",
         ctMonthSheet,
         3,
         kA4At300,
         1063,
         744,
         {{667, 531}, {88, 1464}, {1245, 1464}}},
        {"3 months 600",
         ctMonthSheet,
         3,
         kA4At600,
         2126,
         1488,
         {{1334, 1063}, {177, 2929}, {2491, 2929}}},
        {"6 months 300",
         ctMonthSheet,
         6,
         kA4At300,
         1063,
         744,
         {{88, 472}, {1245, 472}, {88, 1405}, {1245, 1405}, {88, 2338}, {1245, 2338}}},
        {"6 months 600",
         ctMonthSheet,
         6,
         kA4At600,
         2126,
         1488,
         {{177, 945}, {2491, 945}, {177, 2811}, {2491, 2811}, {177, 4677}, {2491, 4677}}},
        {"12 months 300",
         ctMonthSheet,
         12,
         kA4At300,
         709,
         496,
         {{88, 472},
          {844, 472},
          {1600, 472},
          {88, 1157},
          {844, 1157},
          {1600, 1157},
          {88, 1842},
          {844, 1842},
          {1600, 1842},
          {88, 2527},
          {844, 2527},
          {1600, 2527}}},
        {"12 months 600",
         ctMonthSheet,
         12,
         kA4At600,
         1417,
         992,
         {{178, 945},
          {1689, 945},
          {3200, 945},
          {178, 2315},
          {1689, 2315},
          {3200, 2315},
          {178, 3685},
          {1689, 3685},
          {3200, 3685},
          {178, 5055},
          {1689, 5055},
          {3200, 5055}}},
        {"12 months landscape 600",
         ctMonthSheet,
         12,
         kA4LandscapeAt600,
         1417,
         992,
         {{1206, 945},
          {2717, 945},
          {4228, 945},
          {1206, 2315},
          {2717, 2315},
          {4228, 2315},
          {1206, 3685},
          {2717, 3685},
          {4228, 3685},
          {1206, 5055},
          {2717, 5055},
          {4228, 5055}}},
        {"2 months draw nothing", ctMonthSheet, 2, kA4At300, 0, 0, {}},
        {"0 months draw nothing", ctMonthSheet, 0, kA4At600, 0, 0, {}},
    };
}

TEST(PrintGeometry, CalendarRectanglesOfEverySheetKind)
{
    // Each calendar's rectangle is rebuilt from its expected corner and the shared size, and its
    // month index must equal its position.
    for (const SheetCase& c : SheetCases()) {
        SCOPED_TRACE(c.name);
        const std::vector<SheetCalendar> got = rv::SheetCalendars(c.type, c.months, c.page);
        ASSERT_EQ(got.size(), c.corners.size());
        int bottom = 0;
        for (std::size_t k = 0; k < got.size(); ++k) {
            const PixelRect want{c.corners[k].x(), c.corners[k].y(), c.corners[k].x() + c.width,
                                 c.corners[k].y() + c.height};
            EXPECT_EQ(got[k].month, static_cast<int>(k));
            EXPECT_EQ(got[k].rect, want) << "calendar " << k;
            // The month head: 6 mm high (measured with the horizontal resolution), 2 mm above.
            const int bandBottom = want.top - c.page.MmY(2);
            const PixelRect band =
                c.type == rv::ctYearSheet
                    ? PixelRect{}
                    : PixelRect{want.left, bandBottom - c.page.MmX(6), want.right, bandBottom};
            EXPECT_EQ(got[k].band, band) << "band " << k;
            bottom = std::max(bottom, want.bottom);
        }
        // CalendarBottom is the lowest bottom edge over all calendars, and 0 when there are none.
        EXPECT_EQ(rv::CalendarBottom(got), bottom);
    }
}

// On a 10000-px-wide page a single month is 7000 px wide, 0.7 × 7000 = 4900 high, and centred at
// (10000 − 7000) / 2 = 1500.
TEST(PrintGeometry, OneMonthIsSeventyPercentWideAndFortyNineHigh)
{
    const auto one = rv::SheetCalendars(rv::ctMonthSheet, 1, {10000, 14000, 600, 600});
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].rect.Width(), 7000);
    EXPECT_EQ(one[0].rect.Height(), 4900);
    EXPECT_EQ(one[0].rect.left, 1500);
}

// A month sheet names both years when its last month falls in the next year. For example, 6 months
// from July end in December (2008), while 6 months from August end in January (2008 / 2009). A
// year sheet names only the start year, whatever its month count.
TEST(PrintGeometry, TitleNamesTheYearOrBothYears)
{
    struct Case {
        rv::TCalendarType type;
        int months;
        int year, month;
        const char* title;
    };
    const Case cases[] = {
        {rv::ctMonthSheet, 6, 2008, 11, "2008 / 2009"},
        {rv::ctMonthSheet, 6, 2008, 7, "2008"},
        {rv::ctMonthSheet, 6, 2008, 8, "2008 / 2009"},
        {rv::ctMonthSheet, 12, 2009, 1, "2009"},
        {rv::ctMonthSheet, 12, 2009, 2, "2009 / 2010"},
        {rv::ctMonthSheet, 3, 2008, 11, "2008 / 2009"},
        {rv::ctMonthSheet, 3, 2008, 10, "2008"},
        {rv::ctMonthSheet, 1, 2008, 12, "2008"},
        {rv::ctMonthSheet, 1, 2009, 1, "2009"},
        {rv::ctYearSheet, 12, 2010, 5, "2010"},
        {rv::ctYearSheet, 1, 2010, 12, "2010"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(
            rv::SheetTitle(c.type, c.months, rv::EncodeDate(c.year, c.month, 1)).toStdString(),
            c.title)
            << c.months << " months from " << c.year << "-" << c.month;
}

// Entries keep the fixed order Formiddag, Ettermiddag, Natt, Fri, and any kind set to kNoColor is
// dropped.
TEST(PrintGeometry, LegendLeavesOutKindsWithoutColour)
{
    rv::TMURCalComponent calendar;
    calendar.ColorFormiddag = 0x00FFFF;
    calendar.ColorEttermiddag = 0xFF0000;
    calendar.ColorNatt = 0x0000FF;
    calendar.ColorFri = rv::kNoColor;
    using E = rv::LegendEntry;
    EXPECT_EQ(
        rv::LegendEntries(calendar),
        (std::vector<E>{{"Formiddag", 0x00FFFF}, {"Ettermiddag", 0xFF0000}, {"Natt", 0x0000FF}}));
    calendar.ColorFri = 0x008000;
    calendar.ColorFormiddag = rv::kNoColor;
    EXPECT_EQ(rv::LegendEntries(calendar),
              (std::vector<E>{{"Ettermiddag", 0xFF0000}, {"Natt", 0x0000FF}, {"Fri", 0x008000}}));
    calendar.ColorEttermiddag = calendar.ColorNatt = calendar.ColorFri = rv::kNoColor;
    EXPECT_TRUE(rv::LegendEntries(calendar).empty());
    // Black is a colour.
    calendar.ColorNatt = 0;
    // A value of 0 is kept as a colour, so kNoColor is distinct from black.
    EXPECT_EQ(rv::LegendEntries(calendar), (std::vector<E>{{"Natt", 0}}));

    // The box keeps the given left edge and is a 5 mm square (118 px). Its top is 189 px (8 mm at
    // 600 dpi) below the given 5000.
    EXPECT_EQ(rv::LegendBox(118, 5000, kA4At600), (PixelRect{118, 5189, 236, 5307}));
}

TEST(PrintGeometry, Footer)
{
    EXPECT_TRUE(rv::FooterText().startsWith(QStringLiteral("Rondavik 4.0.1.125  ")));
    // The text is centred on the page, 4794 / 2 − 1000 / 2. Its top is the text height plus 10 px
    // above the page bottom.
    EXPECT_EQ(rv::FooterTextPosition(kA4At600, 1000, 90), QPoint(2397 - 500, 6850 - 100));
    // The rule lies 10 px above the footer text's top: 6850 − 90 − 20.
    EXPECT_EQ(rv::FooterLineY(kA4At600, 90), 6850 - 110);
}

}  // namespace
