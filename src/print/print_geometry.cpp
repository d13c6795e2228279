/*
 * Places everything on a printed sheet in device pixels from millimetre measures. The functions
 * are plain arithmetic over PageMetrics and keep no state. SheetCalendars lays out each sheet kind
 * in rows through AddRow, which gives each calendar its month-head band from MonthHeadBand, while
 * RowPitch spaces the rows. The title text, the day span of the sheet, the legend entries and
 * boxes, and the footer's text and positions are derived here too, for the renderer to draw.
 */
#include "print/print_geometry.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "calendar/date_arithmetic.h"
#include "print/print_texts.h"
#include "shiftplan/rotation.h"
#include "storage/utf8_qt.h"

namespace rv {

namespace {

constexpr double kMmPerInch = 25.4;

// A row of calendars of one size: month indices first..first + count − 1 at the given lefts.
void AddRow(std::vector<SheetCalendar>& out, int firstMonth, const std::vector<int>& lefts, int top,
            int width, int height, const PageMetrics& page)
{
    for (std::size_t i = 0; i < lefts.size(); ++i) {
        SheetCalendar c;
        c.month = firstMonth + static_cast<int>(i);
        // Right and bottom are left + width and top + height, edges that the rectangle excludes.
        c.rect = {lefts[i], top, lefts[i] + width, top + height};
        c.band = MonthHeadBand(c.rect, page);
        out.push_back(c);
    }
}

// Rows of months one under the other, each row's band and a gap apart.
int RowPitch(int height, const PageMetrics& page) noexcept
{
    // The 6 mm is the band's height, which MonthHeadBand measures with MmX. Example at 300 dpi
    // both ways: MmX(6) is 71 and MmY(10) is 118, so a 744-pixel calendar gives a pitch of 933.
    return height + page.MmX(6) + page.MmY(10);
}

}  // namespace

int MmToDevice(double mm, int dpi) noexcept
{
    // The default floating-point rounding mode rounds halves to even.
    return static_cast<int>(std::nearbyint(mm / kMmPerInch * dpi));
}

int PrintScale(int printerDpi, int screenDpi) noexcept
{
    if (screenDpi <= 0)
        return 1;
    // Example: 600 / 96 is 6 in integer division, not 6.25; 72 / 96 is 0 and so becomes 1.
    return std::max(1, printerDpi / screenDpi);
}

PixelRect CrewPictureRect(const PageMetrics& page) noexcept
{
    // The right edge lies 5 mm inside the page width and the top 5 mm down, both measured with
    // MmX.
    const int right = page.width - page.MmX(5);
    return {right - page.MmX(40), page.MmX(5), right, page.MmX(5) + page.MmX(25)};
}

PixelRect LogoRect(const PageMetrics& page) noexcept
{
    return {page.MmX(2), page.MmX(1), page.MmX(2) + page.MmX(30), page.MmX(1) + page.MmX(30)};
}

PixelRect SeparatorRect(const PageMetrics& page) noexcept
{
    const PixelRect logo = LogoRect(page);
    // The band runs from 10 to 15 pixels under the logo's bottom, in pixels rather than
    // millimetres.
    return {page.MmX(5), logo.bottom + 10, page.width - page.MmX(10), logo.bottom + 15};
}

QString SheetTitle(TCalendarType type, int months, TDateTime startDate)
{
    const int first = DecodeDate(startDate).year;
    // A month count below 1 has no last month, so only the first year is shown.
    if (type == ctYearSheet || months < 1)
        return QString::number(first);
    // Example: a 6-month sheet starting in month 9 adds 5 months, ends in month 2 of the next
    // year, and shows both years.
    const int last = DecodeDate(AddMonths(months - 1, startDate)).year;
    if (last > first)
        return QStringLiteral("%1 / %2").arg(first).arg(last);
    return QString::number(first);
}

QPoint TitlePosition(const PageMetrics& page, int textHeight) noexcept
{
    const PixelRect logo = LogoRect(page);
    return {logo.right + page.MmX(3), logo.top + logo.Height() / 2 - textHeight / 2};
}

PixelRect MonthHeadBand(const PixelRect& calendar, const PageMetrics& page) noexcept
{
    // The band ends 2 mm above the calendar and is 6 mm high.
    const int bottom = calendar.top - page.MmY(2);
    return {calendar.left, bottom - page.MmX(6), calendar.right, bottom};
}

std::vector<SheetCalendar> SheetCalendars(TCalendarType type, int months, const PageMetrics& page)
{
    const int w2 = page.width / 2;
    std::vector<SheetCalendar> out;
    if (type == ctYearSheet) {
        const int width = page.width;
        const int height = page.width * 30 / 100;
        // w2 is page.width / 2, so left is always 0 and the year spans the whole width at 30 % of
        // it in height.
        const int left = w2 - page.width / 2;
        out.push_back({0, {left, page.MmY(45), left + width, page.MmY(45) + height}, {}});
        return out;
    }
    switch (months) {
    case 1: {
        // One month, 70 % of the width and 70 % of that high, centred 60 mm down.
        const int w = page.width * 70 / 100;
        const int h = w * 70 / 100;
        AddRow(out, 0, {w2 - w / 2}, page.MmY(60), w, h, page);
        break;
    }
    case 3: {
        const int w = page.MmX(90);
        const int h = page.MmY(63);
        const int top = page.MmY(45);
        AddRow(out, 0, {w2 - w / 2}, top, w, h, page);
        // Under the centred first month, months 1 and 2 sit side by side with an 8 mm gap centred
        // on the page.
        AddRow(out, 1, {w2 - w - page.MmX(4), w2 + page.MmX(4)}, top + RowPitch(h, page), w, h,
               page);
        break;
    }
    case 6: {
        const int w = page.MmX(90);
        const int h = page.MmY(63);
        for (int row = 0; row < 3; ++row)
            AddRow(out, row * 2, {w2 - w - page.MmX(4), w2 + page.MmX(4)},
                   page.MmY(40) + row * RowPitch(h, page), w, h, page);
        break;
    }
    case 12: {
        const int w = page.MmX(60);
        const int h = page.MmY(42);
        // The middle column is centred; the first starts one width and a 4 mm gap left of it.
        const int first = w2 - w / 2 - page.MmX(4) - w;
        const int step = w + page.MmX(4);
        for (int row = 0; row < 4; ++row)
            AddRow(out, row * 3, {first, first + step, first + 2 * step},
                   page.MmY(40) + row * RowPitch(h, page), w, h, page);
        break;
    }
    // Any other month count leaves the list empty.
    default: break;
    }
    return out;
}

int CalendarBottom(const std::vector<SheetCalendar>& calendars) noexcept
{
    int bottom = 0;
    for (const SheetCalendar& c : calendars)
        bottom = std::max(bottom, c.rect.bottom);
    return bottom;
}

QSize ScreenSizeOf(const PixelRect& calendar, int scaleX, int scaleY) noexcept
{
    // A scale below 1 is treated as 1, so a zero scale never divides.
    return {calendar.Width() / std::max(1, scaleX), calendar.Height() / std::max(1, scaleY)};
}

std::pair<std::int32_t, std::int32_t> SheetDays(const TMURCalSettings& settings)
{
    TDateTime first = 0, end = 0;
    if (settings.CalendarType == ctYearSheet) {
        if (!TryEncodeDate(settings.Year, 1, 1, first) ||
            !TryEncodeDate(settings.Year, 12, 31, end))
            return {1, 0};
        // Both branches make end the day after the last shown one; a date that cannot be encoded
        // yields {1, 0}, an empty span.
        end += 1;
    } else {
        try {
            first = settings.StartDate;
            // AddMonths can throw for an unusable start date; that too gives the empty span.
            end = AddMonths(settings.Months, first);
        } catch (const std::exception&) {
            return {1, 0};
        }
    }
    // The exclusive end becomes the last day shown by subtracting one.
    return {WholeDays(first), WholeDays(end) - 1};
}

std::vector<LegendEntry> LegendEntries(const TMURCalComponent& calendar)
{
    // Order of the legend: kinds 1, 2 and 3, then 0, each with its own colour field.
    const LegendEntry all[] = {
        {ShiftKindName(1), calendar.ColorFormiddag},
        {ShiftKindName(2), calendar.ColorEttermiddag},
        {ShiftKindName(3), calendar.ColorNatt},
        {ShiftKindName(0), calendar.ColorFri},
    };
    std::vector<LegendEntry> out;
    for (const LegendEntry& e : all)
        if (e.color != kNoColor)
            out.push_back(e);
    return out;
}

PixelRect LegendBox(int x, int calendarBottom, const PageMetrics& page) noexcept
{
    // The box is 8 mm under the lowest calendar and 5 mm square, measured with MmX both ways.
    const int top = calendarBottom + page.MmX(8);
    return {x, top, x + page.MmX(5), top + page.MmX(5)};
}

QString FooterText()
{
    return FromUtf8(kProductCaption) + QStringLiteral("  ") + FromUtf8(kMakerNotice);
}

QPoint FooterTextPosition(const PageMetrics& page, int textWidth, int textHeight) noexcept
{
    // The text's top lies 10 pixels plus its height above the bottom edge, horizontally centred
    // with integer halving.
    return {page.width / 2 - textWidth / 2, page.height - textHeight - 10};
}

int FooterLineY(const PageMetrics& page, int textHeight) noexcept
{
    // The line lies 10 pixels above the text's top.
    return page.height - textHeight - 20;
}

}  // namespace rv
