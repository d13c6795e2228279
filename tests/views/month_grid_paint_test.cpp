/*
 * Pixel-level tests of the month grid's painting. The fixture sets up a 700 x 500 grid showing
 * March 2026 on white, with the today and twelve-hour glyphs off and four distinct mark colours.
 * Each test then changes settings on grid_, renders through rvtest::Render and probes pixels at
 * points taken from the cell's rectangle. Edges turns a cell QRect into the named outer edges,
 * inner rectangle and midpoint that the probe lambdas in StyleCases use. FindDay and WorkDay pick
 * days by the shift kind of grid_.Skift(), so no test hard-codes which dates are worked. Settings
 * persist on grid_ within a test, so tests that cycle them restore what later checks rely on.
 */
#include <gtest/gtest.h>
#include <QFontMetrics>
#include <QPicture>
#include <functional>
#include <memory>
#include <optional>

#include "calendar/moon_phases.h"
#include "calendar/special_days.h"
#include "grid_test_support.h"
#include "storage/color_value_qt.h"
#include "support/make_change.h"
#include "views/change_marks.h"
#include "views/grid_glyph.h"

namespace {

using namespace rv;
using rvtest::CellQRect;
using rvtest::GridTest;

// The fixture's grid size; RecordedPictureMatchesTheImage also uses it for the picture and its
// pixel count.
constexpr QSize kSize(700, 500);
constexpr ColorValue kFm = 0x0000FF;      // red
constexpr ColorValue kEm = 0xFF0000;      // blue
constexpr ColorValue kNa = 0x800080;      // purple
constexpr ColorValue kDayOff = 0x008000;  // green
const QRgb kWhite = qRgb(255, 255, 255);

// Converts a stored ColorValue through ToQColor into the QRgb form that QImage::pixel returns, so
// expected and rendered colours compare directly.
QRgb Rgb(ColorValue c)
{
    return ToQColor(c).rgb();
}

// White below the colour at the constant alpha, per channel.
QRgb BlendedOnWhite(QRgb c, int alpha)
{
    // Integer blend per channel, (255 * (255 - alpha) + over * alpha) / 255. For example, at alpha
    // 128 a channel of 0 gives 32385 / 255 = 127, and a channel of 255 stays 255.
    const auto mix = [alpha](int over) { return (255 * (255 - alpha) + over * alpha) / 255; };
    return qRgb(mix(qRed(c)), mix(qGreen(c)), mix(qBlue(c)));
}

// The cell's edges as the drawing names them.
struct Edges {
    // R and B are one past the last pixel (left + width), unlike QRect::right(). L2..B2 are inset
    // by 2. For a cell at left 100 and width 99: R is 199, L2 is 102, R2 is 197, iw is 95 and mx
    // is 102 + 47 = 149.
    explicit Edges(const QRect& cell)
        : L(cell.left()), T(cell.top()), R(cell.left() + cell.width()),
          B(cell.top() + cell.height()), L2(L + 2), T2(T + 2), R2(R - 2), B2(B - 2),
          mx(L2 + (R2 - L2) / 2), my(T2 + (B2 - T2) / 2), iw(R2 - L2), ih(B2 - T2)
    {}
    int L, T, R, B, L2, T2, R2, B2, mx, my, iw, ih;
};

// A point derived from a cell's edges, with whether that pixel must carry the figure's colour
// (true) or stay white (false).
struct Probe {
    std::function<QPoint(const Edges&)> at;
    bool onFigure;
};

// Outline styles have blended false, so even with blending on they are expected in the full mark
// colour.
struct StyleCase {
    TStil stil;
    bool blended;  // when blending is on
    std::vector<Probe> probes;
};

// The leg length of stilLitenTrekant. For example, an inner rectangle of 60 x 12 gives min(20, 12)
// = 12.
int LitenG(const Edges& e)
{
    return std::min(e.iw / 3, e.ih);
}

const std::vector<StyleCase>& StyleCases()
{
    // Built once and shared by the test below. The stilFyltFirkant probes reach the outer cell
    // edges (L, B - 1 and R - 1, T), so that figure must cover the whole cell, not only the inner
    // rectangle. The off-figure probes of the outline styles sit just inside a corner or at the
    // centre, where an outline leaves white.
    static const std::vector<StyleCase> cases = {
        {stilSirkel,
         false,
         {{[](const Edges& e) { return QPoint(e.mx, e.T2); }, true},
          {[](const Edges& e) { return QPoint(e.L2, e.my); }, true},
          {[](const Edges& e) { return QPoint(e.L2 + 3, e.T2 + 3); }, false}}},
        {stilFirkant,
         false,
         {{[](const Edges& e) { return QPoint(e.L2, e.my); }, true},
          {[](const Edges& e) { return QPoint(e.mx, e.B2); }, true},
          {[](const Edges& e) { return QPoint(e.mx, e.my); }, false}}},
        {stilRuter,
         false,
         {{[](const Edges& e) { return QPoint((e.L2 + e.mx) / 2, (e.T2 + e.my) / 2); }, true},
          {[](const Edges& e) { return QPoint(e.L2 + 3, e.T2 + 3); }, false}}},
        {stilFyltRuter,
         true,
         {{[](const Edges& e) { return QPoint(e.mx, e.my - e.ih / 4); }, true},
          {[](const Edges& e) { return QPoint(e.L2 + 3, e.B2 - 3); }, false}}},
        {stilFyltSirkel,
         true,
         {{[](const Edges& e) { return QPoint(e.mx, e.my - e.ih / 4); }, true},
          {[](const Edges& e) { return QPoint(e.L2 + 2, e.T2 + 2); }, false}}},
        {stilFyltFirkant,
         true,
         {{[](const Edges& e) { return QPoint(e.R - 3, e.B - 3); }, true},
          {[](const Edges& e) { return QPoint(e.L, e.B - 1); }, true},
          {[](const Edges& e) { return QPoint(e.R - 1, e.T); }, true}}},
        // g = min(inner width div 3, inner height): the triangle's legs.
        {stilLitenTrekant,
         true,
         {{[](const Edges& e) { return QPoint(e.R2 - 2, e.B2 - 2); }, true},
          {[](const Edges& e) { return QPoint(e.R2 - LitenG(e) + 3, e.B2 - 1); }, true},
          {[](const Edges& e) { return QPoint(e.R2 - 1, e.B2 - LitenG(e) + 3); }, true},
          {[](const Edges& e) { return QPoint(e.R2 - LitenG(e) - 2, e.B2 - 1); }, false},
          {[](const Edges& e) { return QPoint(e.R2 - 1, e.B2 - LitenG(e) - 2); }, false}}},
        {stilStorTrekant,
         true,
         {{[](const Edges& e) { return QPoint(e.R2 - 5, e.B2 - 5); }, true},
          {[](const Edges& e) { return QPoint(e.L2 + 3, e.B2 - 1); }, true},
          {[](const Edges& e) { return QPoint(e.L2 + 3 * e.iw / 8, e.T2 + e.ih / 4); }, false}}},
    };
    return cases;
}

class MonthGridPaint : public GridTest {
protected:
    // Fixed settings so an image depends only on what each test changes: a white background and no
    // today or twelve-hour glyph in any cell.
    MonthGridPaint()
    {
        grid_.resize(kSize);
        grid_.SetColor(0xFFFFFF);
        grid_.SetShowToday(false);
        grid_.SetMarkere12Timers(false);
        SetColors(kFm, kEm, kNa, kDayOff);
        Show(2026, 3, 1);
    }

    // Arguments map in order to morning, afternoon, night and day-off colours. Passing kNoColor
    // for all four removes every figure colour, which several tests use to isolate text and
    // glyphs.
    void SetColors(ColorValue fm, ColorValue em, ColorValue na, ColorValue fri)
    {
        grid_.SetColorFormiddag(fm);
        grid_.SetColorEttermiddag(em);
        grid_.SetColorNatt(na);
        grid_.SetColorFri(fri);
    }

    // After this, CellOf, MarkOf and FindDay all work on the new month, because they read year,
    // month and offset back from grid_.
    void Show(int y, int m, int d) { grid_.SetShownDate(EncodeDate(y, m, d)); }

    QImage RenderNow() { return rvtest::Render(grid_); }

    // The first day of the shown month matching the test, or 0.
    int FindDay(const std::function<bool(TDateTime, int kind)>& test) const
    {
        // Scans days 1 to the month's length in order and returns the first match, so 0 means no
        // day qualified. Callers that depend on a day assert it is non-zero.
        for (int d = 1; d <= grid_.CurrentMonthLength(); ++d) {
            const TDateTime date = EncodeDate(grid_.Year(), grid_.Month(), d);
            if (test(date, ShiftKindOf(grid_.Skift(), date)))
                return d;
        }
        return 0;
    }

    // Monday to Thursday, not a red day, crew C at work.
    int WorkDay() const
    {
        // kind 0 is a day off. Excluding red days keeps the holiday font, which
        // RedDaysUseTheHolidayFont shows differs, out of the chosen cell.
        return FindDay([](TDateTime date, int kind) {
            const int dow = DayOfWeek(date);
            return kind != 0 && dow >= 2 && dow <= 5 && !IsRedDay(date);
        });
    }

    QRect CellOf(int day)
    {
        // Uses the grid's current offset and week-number setting, so the result matches only
        // images rendered after the latest Show or SetWeeknumbers.
        const GridCell c = CellOfDay(day, grid_.MonthOffset(), grid_.Weeknumbers());
        return CellQRect(grid_, c.col, c.row);
    }

    QRgb MarkOf(int day) const
    {
        // ShiftKindOf's value indexes this array directly, so it must lie in 0..3, with 0 for a
        // day off.
        const TDateTime date = EncodeDate(grid_.Year(), grid_.Month(), day);
        const ColorValue colors[] = {kDayOff, kFm, kEm, kNa};
        return Rgb(colors[ShiftKindOf(grid_.Skift(), date)]);
    }

    // The grid under test. Each setter's effect lasts for the rest of the test.
    TmurRondavik grid_;
};

// Text large and heavy enough to have pixels entirely in its colour.
QFont BoldFont(int pixels)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    // A pixel size rather than a point size, so the text height in the image does not depend on
    // the screen's resolution.
    font.setPixelSize(pixels);
    font.setBold(true);
    return font;
}

// Pixels of the cell that differ from white, outside an excluded box.
int InkOutside(const QImage& image, const QRect& cell, const QRect& excluded)
{
    // Bounds are inclusive, because QRect::bottom() and right() are the last pixel. An empty QRect
    // contains no point, so passing QRect() counts all non-white pixels.
    int ink = 0;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x)
            if (!excluded.contains(x, y) && image.pixel(x, y) != qRgb(255, 255, 255))
                ++ink;
    return ink;
}

// Counts only exact matches, so antialiased edge pixels never count; the callers' thresholds allow
// for that.
int CountColor(const QImage& image, const QRect& area, QRgb color)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) == color)
                ++n;
    return n;
}

TEST_F(MonthGridPaint, EachStyleDrawsItsFigureWhereTheGeometrySays)
{
    // Stops before CellOf(0) if March 2026 had no such day.
    const int day = WorkDay();
    ASSERT_NE(day, 0);
    const QRgb mark = MarkOf(day);
    for (const bool blending : {true, false}) {
        grid_.SetMarkeringAlphaBlend(blending);
        for (const StyleCase& c : StyleCases()) {
            grid_.SetStil(c.stil);
            const QImage image = RenderNow();
            const Edges e(CellOf(day));
            // The probes expect a blend value of 128, the value the alpha test below restores
            // after each style.
            const QRgb figure = blending && c.blended ? BlendedOnWhite(mark, 128) : mark;
            for (std::size_t i = 0; i < c.probes.size(); ++i) {
                const QPoint p = c.probes[i].at(e);
                EXPECT_EQ(image.pixel(p), c.probes[i].onFigure ? figure : kWhite)
                    << "style " << int(c.stil) << " probe " << i << " at " << p.x() << "," << p.y()
                    << (blending ? " blended" : "");
            }
        }
    }
}

TEST_F(MonthGridPaint, LitenTrekantLegsFollowTheInnerRectangle)
{
    // Inner rectangles 60 x 12 and 30 x 40 (cells 64 x 16 and 34 x 44): g is 12, then 10.
    struct Case {
        QSize size;
        int g;
    };
    grid_.SetStil(stilLitenTrekant);
    grid_.SetMarkeringAlphaBlend(false);
    // With a 10-pixel header and 1-pixel lines, the two sizes give cells of exactly 64 x 16 and 34
    // x 44. For the first, the width is 7 * 64 + 6 = 454 and the height is 10 + 6 * 16 + 6 = 112.
    grid_.SetHeightHeader(10);
    const int day = WorkDay();
    for (const Case& c :
         {Case{{7 * 64 + 6, 10 + 6 * 16 + 6}, 12}, Case{{7 * 34 + 6, 10 + 6 * 44 + 6}, 10}}) {
        grid_.resize(c.size);
        const QImage image = rvtest::Render(grid_);
        const Edges e(CellOf(day));
        ASSERT_EQ(LitenG(e), c.g);
        const QRgb mark = MarkOf(day);
        // Along the bottom edge the triangle begins g pixels left of the corner, along the
        // right edge g pixels above it.
        EXPECT_EQ(image.pixel(e.R2 - c.g + 2, e.B2 - 1), mark);
        // Two pixels inside the leg's start must be marked, and two pixels beyond it must be
        // white.
        EXPECT_EQ(image.pixel(e.R2 - c.g - 2, e.B2 - 1), kWhite);
        EXPECT_EQ(image.pixel(e.R2 - 1, e.B2 - c.g + 2), mark);
        // In the 16-pixel-high cell, B2 = T + 14 and 14 - 12 - 2 = 0, so the probe would sit on
        // the cell's top edge and is skipped. In the 44-high cell, it lands at T + 30 and is
        // checked.
        if (e.B2 - c.g - 2 > e.T) {
            EXPECT_EQ(image.pixel(e.R2 - 1, e.B2 - c.g - 2), kWhite);
        }
    }
}

TEST_F(MonthGridPaint, FullAlphaLooksUnblendedAndZeroAlphaInvisible)
{
    // Full alpha must reproduce the unblended image pixel for pixel. Zero alpha must equal an
    // image with no colours at all. The colours and the value 128 are restored so each style
    // starts from the same state.
    for (const TStil stil :
         {stilFyltRuter, stilFyltSirkel, stilFyltFirkant, stilLitenTrekant, stilStorTrekant}) {
        grid_.SetStil(stil);
        grid_.SetMarkeringAlphaBlend(false);
        const QImage plain = RenderNow();
        grid_.SetMarkeringAlphaBlend(true);
        grid_.SetMarkeringAlphaBlendValue(255);
        EXPECT_EQ(RenderNow(), plain) << "style " << int(stil);
        grid_.SetMarkeringAlphaBlendValue(0);
        const QImage invisible = RenderNow();
        SetColors(kNoColor, kNoColor, kNoColor, kNoColor);
        EXPECT_EQ(invisible, RenderNow()) << "style " << int(stil);
        SetColors(kFm, kEm, kNa, kDayOff);
        grid_.SetMarkeringAlphaBlendValue(128);
    }
}

// With every colour none, a cell shows only its number: nothing else differs from white.
TEST_F(MonthGridPaint, NoneColourDrawsNoFigure)
{
    SetColors(kNoColor, kNoColor, kNoColor, kNoColor);
    const int day = WorkDay();
    for (int s = 0; s < kMarkStyleCount; ++s) {
        grid_.SetStil(static_cast<TStil>(s));
        const QImage image = RenderNow();
        const QRect cell = CellOf(day);
        const Edges e(cell);
        const bool centred =
            s == stilSirkel || s == stilRuter || s == stilFyltRuter || s == stilFyltSirkel;
        // The four centred styles put the number mid-cell, so the allowed box is 30 x 28 around
        // the centre. The others put it at the top left.
        const QRect number =
            centred ? QRect(e.mx - 15, (e.T + e.B) / 2 - 14, 30, 28) : QRect(e.L + 3, e.T, 30, 24);
        EXPECT_EQ(InkOutside(image, cell, number), 0) << "style " << s;
        // Proves the number was drawn, so the zero count above cannot pass on an empty cell.
        EXPECT_GT(InkOutside(image, number, QRect()), 0) << "style " << s;
    }
}

TEST_F(MonthGridPaint, FilledFigureInvertsANumberOfItsOwnColour)
{
    const int day = WorkDay();
    const QRgb mark = MarkOf(day);
    const QFont big = BoldFont(20);
    grid_.SetFont({big, QColor(mark)});
    grid_.SetMarkeringAlphaBlend(false);
    // XOR flips the three colour channels and keeps the alpha byte; for example, 0xFFFF0000
    // becomes 0xFF00FFFF.
    const QRgb inverse = mark ^ 0x00FFFFFFu;
    const Edges e(CellOf(day));
    const QRect numberBox(e.L + 5, e.T + 2, 30, 24);

    grid_.SetStil(stilFyltFirkant);
    QImage image = RenderNow();
    // More than 10 exact pixels, so a few antialiased matches cannot pass the check.
    EXPECT_GT(CountColor(image, numberBox, inverse), 10);

    // An outline figure leaves the number in its own colour.
    grid_.SetStil(stilFirkant);
    image = RenderNow();
    EXPECT_EQ(CountColor(image, numberBox, inverse), 0);
    EXPECT_GT(CountColor(image, numberBox, mark), 10);

    // A number of another colour is left alone on a filled figure.
    grid_.SetStil(stilFyltFirkant);
    // With black text on the filled figure, no pixel may show the inverse of the mark colour.
    grid_.SetFont({big, QColor(Qt::black)});
    image = RenderNow();
    EXPECT_EQ(CountColor(image, numberBox, inverse), 0);
}

TEST_F(MonthGridPaint, ShiftTextSitsInTheBottomRightCorner)
{
    const QColor magenta(255, 0, 255);
    const QFont font = BoldFont(16);
    grid_.SetStilTekstFont({font, magenta});
    grid_.SetStil(stilTekst);
    const QImage image = RenderNow();

    const int work = WorkDay();
    const TDateTime workDate = EncodeDate(2026, 3, work);
    const QString label = QString::fromStdString(ShiftLabel(C_Skift, workDate, false, true));
    const QFontMetrics metrics(font, &image);
    const Edges e(CellOf(work));
    // The box's right and bottom edges are R2 and B2. Its width is the label's advance plus 2, and
    // its height is the font's line height.
    const QRect textBox(e.R2 - metrics.horizontalAdvance(label) - 2, e.B2 - metrics.height(),
                        metrics.horizontalAdvance(label) + 2, metrics.height());
    EXPECT_GT(CountColor(image, textBox, magenta.rgb()), 5);
    // Outside the text and the number's top-left box, the cell must be white, so stilTekst draws
    // no figure even with the colours set.
    EXPECT_EQ(InkOutside(image, CellOf(work), textBox.united(QRect(e.L + 3, e.T, 30, 24))), 0);

    // An off day has no text.
    const int off = FindDay([](TDateTime, int kind) { return kind == 0; });
    EXPECT_EQ(CountColor(image, CellOf(off), magenta.rgb()), 0);
}

TEST_F(MonthGridPaint, AlwaysTextFollowsTheFigureRules)
{
    const QColor magenta(255, 0, 255);
    grid_.SetStilTekstFont({BoldFont(16), magenta});
    grid_.SetAlwaysTextStilText(true);
    SetColors(kNoColor, kNoColor, kNoColor, kNoColor);
    const QRect cell = CellOf(WorkDay());
    // Without a colour the first five styles still show the text, the others do not.
    grid_.SetStil(stilFyltSirkel);
    EXPECT_GT(CountColor(RenderNow(), cell, magenta.rgb()), 0);
    grid_.SetStil(stilFyltFirkant);
    EXPECT_EQ(CountColor(RenderNow(), cell, magenta.rgb()), 0);
    grid_.SetStil(stilTekst);
    EXPECT_EQ(CountColor(RenderNow(), cell, magenta.rgb()), 0);
    // With colours back and blending off, stilStorTrekant shows the text again, so for such styles
    // the text depends on a colour being set.
    SetColors(kFm, kEm, kNa, kDayOff);
    grid_.SetStil(stilStorTrekant);
    grid_.SetMarkeringAlphaBlend(false);
    EXPECT_GT(CountColor(RenderNow(), cell, magenta.rgb()), 0);
}

TEST_F(MonthGridPaint, RedDaysUseTheHolidayFont)
{
    const QColor holiday(200, 0, 0);
    grid_.SetHelligdagFont({BoldFont(20), holiday});
    // With no colours, no figure covers the number, so the holiday colour can come only from the
    // number's font.
    SetColors(kNoColor, kNoColor, kNoColor, kNoColor);
    Show(2026, 4, 1);
    for (int s = 0; s < kMarkStyleCount; ++s) {
        grid_.SetStil(static_cast<TStil>(s));
        const QImage image = RenderNow();
        EXPECT_GT(CountColor(image, CellOf(3), holiday.rgb()), 0) << "Good Friday, style " << s;
        EXPECT_GT(CountColor(image, CellOf(5), holiday.rgb()), 0) << "Easter Sunday, style " << s;
        EXPECT_EQ(CountColor(image, CellOf(7), holiday.rgb()), 0) << "a Tuesday, style " << s;
    }
}

// The glyph drawn over white, as the cell shows it.
QImage OverWhite(const GridGlyph& glyph)
{
    // Filled white first, so the glyph's transparent parts compare as white, as they appear over a
    // white cell.
    QImage image(glyph.Size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    glyph.Draw(painter, QPoint(0, 0));
    return image;
}

void ExpectGlyphAt(const QImage& image, const GridGlyph& glyph, QPoint topLeft, const char* what)
{
    // Requires the cell's drawing to match the glyph pixel for pixel at that exact offset.
    EXPECT_EQ(image.copy(QRect(topLeft, glyph.Size())), OverWhite(glyph))
        << what << " at " << topLeft.x() << "," << topLeft.y();
}

TEST_F(MonthGridPaint, BottomGlyphsRunNotesFlagMoonFromTheLeft)
{
    // A flag day with a moon phase, found rather than assumed.
    std::optional<CivilDate> found;
    // Year by year and month by month. The break leaves the moon loop, and !found stops the outer
    // loops once a day is set. Entries with a day below 1 are skipped.
    for (int y = 2024; y <= 2040 && !found; ++y) {
        for (int m = 1; m <= 12 && !found; ++m) {
            for (const MoonDay& e : ParseMoonDays(MoonPhasesOfMonth(m, y))) {
                const int d = e.day;
                if (d >= 1 && IsFlagDay(EncodeDate(y, m, d))) {
                    found = CivilDate{y, m, d};
                    break;
                }
            }
        }
    }
    ASSERT_TRUE(found);
    const TDateTime date = EncodeDate(found->year, found->month, found->day);
    // Gives that date a note, so the notes glyph appears when SetShowMerknader is on.
    WriteNotes({date});
    SetColors(kNoColor, kNoColor, kNoColor, kNoColor);
    grid_.SetStil(stilFirkant);
    grid_.SetShowMerknader(true);
    grid_.SetShowFlags(true);
    grid_.SetShowMoon(true);
    Show(found->year, found->month, 1);
    const int code = *MoonCodeOf(grid_.MoonDays(), found->day);

    const GridGlyph notes = LoadGridGlyph(GlyphKind::kNotes, false);
    const GridGlyph flag = LoadGridGlyph(GlyphKind::kFlag, false);
    const GridGlyph moon = LoadGridGlyph(*MoonGlyphOf(code), false);
    const Edges e(CellOf(found->day));
    QImage image = RenderNow();
    // Every glyph's bottom edge sits 2 pixels above the cell's bottom edge. The row starts 2
    // pixels right of L, with 3-pixel gaps between glyphs.
    ExpectGlyphAt(image, notes, {e.L + 2, e.B - 2 - notes.Height()}, "notes");
    const int flagX = e.L + 2 + notes.Width() + 3;
    ExpectGlyphAt(image, flag, {flagX, e.B - 2 - flag.Height()}, "flag");
    ExpectGlyphAt(image, moon, {flagX + flag.Width() + 3, e.B - 2 - moon.Height()}, "moon");

    // Without the note the flag starts at the left.
    grid_.SetShowMerknader(false);
    image = RenderNow();
    ExpectGlyphAt(image, flag, {e.L + 2, e.B - 2 - flag.Height()}, "flag");
    ExpectGlyphAt(image, moon, {e.L + 2 + flag.Width() + 3, e.B - 2 - moon.Height()}, "moon");

    // Vector glyphs take their set sizes: the flag 4 wider than high.
    grid_.SetShowMerknader(true);
    grid_.SetVectorGlyphs(true);
    grid_.SetFlaggGlyphSize(20);
    grid_.SetMoonGlyphSize(13);
    image = RenderNow();
    // A 20-pixel flag is 24 wide. It starts after the notes glyph's 16 pixels and a 3-pixel gap.
    // The moon box begins 3 pixels past the flag box's exclusive end, right() + 1.
    const QRect flagBox(e.L + 2 + 16 + 3, e.B - 2 - 20, 24, 20);
    const QRect moonBox(flagBox.right() + 1 + 3, e.B - 2 - 13, 13, 13);
    EXPECT_GT(InkOutside(image, flagBox, QRect()), 20);
    EXPECT_GT(InkOutside(image, moonBox, QRect()), 20);
    const QRect glyphRow(e.L, e.B - 2 - 20, moonBox.right() + 1 - e.L, 20);
    // The bottom 24 rows of the cell must be white outside the glyph row, so nothing else spills
    // into it.
    EXPECT_EQ(InkOutside(image, QRect(e.L, e.B - 24, e.R - e.L, 24), glyphRow), 0);
}

TEST_F(MonthGridPaint, TwelveHourAndTodayGlyphs)
{
    SetColors(kNoColor, kNoColor, kNoColor, kNoColor);
    grid_.SetStil(stilFirkant);
    grid_.SetMarkere12Timers(true);
    // Only a morning or night shift on a twelve-hour day qualifies. A day off on such a day must
    // get no glyph in its top-right corner.
    const int weekendWork = FindDay([](TDateTime d, int kind) {
        return (kind == kMorning || kind == kNight) && IsTwelveHourDay(d);
    });
    const int weekendOff =
        FindDay([](TDateTime d, int kind) { return kind == 0 && IsTwelveHourDay(d); });
    ASSERT_NE(weekendWork, 0);
    ASSERT_NE(weekendOff, 0);
    const GridGlyph twelve = LoadGridGlyph(GlyphKind::kTwelveHour, false);
    QImage image = RenderNow();
    const Edges work(CellOf(weekendWork));
    // The twelve-hour glyph sits 2 pixels in from the cell's right and top edges.
    ExpectGlyphAt(image, twelve, {work.R - twelve.Width() - 2, work.T + 2}, "twelve-hour");
    const Edges off(CellOf(weekendOff));
    EXPECT_EQ(InkOutside(image, QRect(off.R - 20, off.T, 20, 20), QRect()), 0);

    grid_.SetMarkere12Timers(false);
    grid_.SetShowToday(true);
    // The shown month follows the current date, so the today cell varies from run to run. The
    // comparison day is 1, or 2 when today is the 1st.
    grid_.SetShownDate(Today());
    const CivilDate today = DecodeDate(Today());
    image = RenderNow();
    const GridGlyph todayGlyph = LoadGridGlyph(GlyphKind::kToday, false);
    const Edges t(CellOf(today.day));
    // Centred in the whole cell, not the inner rectangle, with integer halves of both the cell and
    // the glyph.
    ExpectGlyphAt(image, todayGlyph,
                  {t.L + (t.R - t.L) / 2 - todayGlyph.Width() / 2,
                   t.T + (t.B - t.T) / 2 - todayGlyph.Height() / 2},
                  "today");
    const int other = today.day == 1 ? 2 : 1;
    const Edges o(CellOf(other));
    EXPECT_EQ(InkOutside(image, QRect(o.mx - 10, o.my - 10, 20, 20), QRect()), 0);
}

TEST_F(MonthGridPaint, HeaderShowsFullNamesWhereTheyFit)
{
    const QFontMetrics metrics(grid_.HeaderFont().font);
    const int full = metrics.horizontalAdvance(QStringLiteral("Mandag"));
    MonthGridLook look;
    // Without week numbers, the full name needs 11 pixels beyond its advance; one pixel less gives
    // the short form. With week numbers, the margin is 3.
    EXPECT_EQ(HeaderTextFor(look, std::chrono::Monday, full + 11, metrics),
              QStringLiteral("Mandag"));
    EXPECT_EQ(HeaderTextFor(look, std::chrono::Monday, full + 10, metrics), QStringLiteral("Man"));
    look.weekNumbers = true;
    EXPECT_EQ(HeaderTextFor(look, std::chrono::Monday, full + 3, metrics),
              QStringLiteral("Mandag"));
    EXPECT_EQ(HeaderTextFor(look, std::chrono::Monday, full + 2, metrics), QStringLiteral("Man"));
    look.shortDayNamesOnly = true;
    // shortDayNamesOnly forces the short form even at a width of 1000.
    EXPECT_EQ(HeaderTextFor(look, std::chrono::Monday, 1000, metrics), QStringLiteral("Man"));
    EXPECT_EQ(HeaderTextFor(look, std::chrono::Saturday, 1000, metrics), QString::fromUtf8("Lør"));
}

TEST_F(MonthGridPaint, WeekNumbersAreDrawnInTheirColumn)
{
    grid_.SetWeeknumbers(true);
    // Keeps the header font but colours it blue. The blueish count (blue > 150, red < 100) then
    // picks up that text, and the white background never passes it.
    grid_.SetHeaderFont({grid_.HeaderFont().font, QColor(0, 0, 200)});
    const QImage image = RenderNow();
    const auto blueish = [&image](const QRect& r) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (qBlue(image.pixel(x, y)) > 150 && qRed(image.pixel(x, y)) < 100)
                    ++n;
        return n;
    };
    EXPECT_EQ(blueish(CellQRect(grid_, 0, 0)), 0);  // the corner: one space
    // A row's week column may show blue only when CellTextAt reports text there.
    for (int row = 1; row <= 6; ++row)
        EXPECT_EQ(blueish(CellQRect(grid_, 0, row)) > 0, !grid_.CellTextAt(0, row).isEmpty())
            << "row " << row;
}

// The print renderer records the grid into a QPicture and plays it back enlarged; played back
// at its own size, the recording matches the grid painted into an image. Text and glyph edges
// may differ by a little; a recording cannot read back its pixels, so it blends with opacity,
// which antialiases a blended figure's edge differently.
TEST_F(MonthGridPaint, RecordedPictureMatchesTheImage)
{
    grid_.SetWeeknumbers(true);
    grid_.SetShowFlags(true);
    grid_.SetShowMoon(true);
    grid_.SetVectorGlyphs(true);
    grid_.SetStil(stilFyltSirkel);
    Show(2026, 5, 1);
    // 350000 pixels. The limits allow 5% (blended) or 0.5% of pixels to differ by more than 3, and
    // fewer than 175 to differ by more than 64.
    const int pixels = kSize.width() * kSize.height();
    for (const bool blending : {false, true}) {
        grid_.SetMarkeringAlphaBlend(blending);
        const QImage direct = RenderNow();
        QPicture picture;
        {
            // The scope ends the painter, which finishes the recording before play.
            QPainter recorder(&picture);
            grid_.Paint(recorder, kSize);
        }
        QImage played(kSize, QImage::Format_ARGB32_Premultiplied);
        // Black, so any area the recording fails to paint differs strongly from the white image.
        played.fill(Qt::black);
        {
            QPainter painter(&played);
            picture.play(&painter);
        }
        int slightly = 0;
        int clearly = 0;
        for (int y = 0; y < kSize.height(); ++y) {
            for (int x = 0; x < kSize.width(); ++x) {
                const QRgb a = direct.pixel(x, y);
                const QRgb b = played.pixel(x, y);
                const int d =
                    std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b))});
                slightly += d > 3 ? 1 : 0;
                clearly += d > 64 ? 1 : 0;
            }
        }
        EXPECT_LT(slightly, blending ? pixels / 20 : pixels / 200) << (blending ? "blended" : "");
        EXPECT_LT(clearly, pixels / 2000) << (blending ? "blended" : "");
    }
}

// The own crew's changes: the figure in the colour of the effective shift, the badge in the
// top-right corner, the hatch on days off work only; another crew, and the grid without a
// schedule, show the plain rotation.
TEST_F(MonthGridPaint, ChangedDaysShowTheirShiftBadgeAndHatch)
{
    // No day-off colour, so an unchanged day off shows no colour at the square's left edge.
    SetColors(kFm, kEm, kNa, kNoColor);
    grid_.SetStil(stilFirkant);
    const int work = WorkDay();
    const int off = FindDay([](TDateTime d, int kind) { return kind == 0 && !IsRedDay(d); });
    const int given = FindDay([work](TDateTime d, int kind) {
        return kind != 0 && DecodeDate(d).day != work && !IsTwelveHourDay(d);
    });
    ASSERT_NE(work, 0);
    ASSERT_NE(off, 0);
    ASSERT_NE(given, 0);
    // Each change starts and ends on the same whole-day number, so it covers one day.
    const auto day = [this](int d) {
        return WholeDays(EncodeDate(grid_.Year(), grid_.Month(), d));
    };
    ChangeSet changes;
    changes.Set(rvtest::MakeChange(day(work), day(work), ChangeKind::Vacation));
    changes.Set(rvtest::MakeChange(day(off), day(off), ChangeKind::Extra, ShiftCode::Afternoon));
    changes.Set(rvtest::MakeChange(day(given), day(given), ChangeKind::SwappedAway));
    const auto schedule = std::make_shared<const Schedule>(grid_.Skift(), changes);

    const auto badge = [this](int d, ChangeKind kind, const QImage& image) {
        const Edges e(CellOf(d));
        // The badge's side comes from the cell size. Its box lies 2 pixels in from the top-right
        // corner.
        const int side = ChangeBadgeSide(e.R - e.L, e.B - e.T);
        return CountColor(image, QRect(e.R - 2 - side, e.T + 2, side, side),
                          ChangeBadgeColor(kind).rgb());
    };
    // The middle of the cell, clear of the number, the badge and the square's edges.
    const auto middle = [this](int d) {
        const Edges e(CellOf(d));
        return QRect(e.mx - 10, e.my - 5, 20, 15);
    };

    grid_.SetSchedule(schedule);
    QImage image = RenderNow();
    // L2, my lies on stilFirkant's left edge, so this pixel shows the colour of the day's
    // effective shift.
    EXPECT_EQ(image.pixel(Edges(CellOf(work)).L2, Edges(CellOf(work)).my), kWhite)
        << "a vacation day has no shift, and days off no colour here";
    EXPECT_EQ(image.pixel(Edges(CellOf(off)).L2, Edges(CellOf(off)).my), Rgb(kEm))
        << "the extra afternoon's colour";
    EXPECT_EQ(image.pixel(Edges(CellOf(given)).L2, Edges(CellOf(given)).my), kWhite)
        << "a shift given away leaves the day without one";
    EXPECT_GT(badge(work, ChangeKind::Vacation, image), 20);
    EXPECT_GT(badge(off, ChangeKind::Extra, image), 20);
    EXPECT_GT(badge(given, ChangeKind::SwappedAway, image), 20);
    EXPECT_GT(InkOutside(image, middle(work), QRect()), 10) << "the hatch of time off";
    EXPECT_EQ(InkOutside(image, middle(given), QRect()), 0) << "no hatch on a swap";

    // First without a schedule, then with it restored but crew A shown. SetSkift persists, so the
    // crew change comes last.
    for (const bool plain : {true, false}) {
        SCOPED_TRACE(plain ? "no schedule" : "another crew");
        grid_.SetSchedule(plain ? nullptr : schedule);
        if (!plain)
            grid_.SetSkift(A_Skift);
        image = RenderNow();
        EXPECT_EQ(badge(work, ChangeKind::Vacation, image), 0);
        EXPECT_EQ(badge(off, ChangeKind::Extra, image), 0);
        EXPECT_EQ(InkOutside(image, middle(work), QRect()), 0);
    }
    // The grid still holds the same schedule object even when another crew is shown.
    EXPECT_EQ(grid_.ShownSchedule().get(), schedule.get());
}

}  // namespace
