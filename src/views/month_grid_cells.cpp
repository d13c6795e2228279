/*
 * Paints the month grid cell by cell through a QPainter, reading the look, the month and the
 * layout it holds by reference and using the shared paint tools (background cache, glyphs, blend
 * scratch), which it can change. PaintGrid fills the whole client with the grid-line colour and
 * then paints every cell over it, so the grid lines are whatever the cells leave uncovered.
 * PaintCell sends fixed cells to the header or week-number painter and in-month day cells to
 * PaintDayCell. PaintDayCell stacks the mark, absence hatch, shift text, badges and glyphs, and
 * draws the day number last. The free functions give the texts that the cells show.
 */
#include "views/month_grid_cells.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <array>

#include "calendar/calendar_texts.h"
#include "calendar/iso_week.h"
#include "calendar/special_days.h"
#include "storage/color_value_qt.h"
#include "storage/utf8_qt.h"
#include "views/angled_text.h"
#include "views/month_grid_dates.h"

namespace rv {

namespace {

void UseFont(QPainter& painter, const GridFont& font)
{
    painter.setFont(font.font);
    painter.setPen(font.color);
}

// Text with its top-left corner at (x, y).
void TextOut(QPainter& painter, int x, int y, const QString& text)
{
    // drawText places text by its baseline, so the ascent is added to turn the top edge into the
    // baseline: y = 10 with an ascent of 12 draws at 22.
    painter.drawText(QPoint(x, y + painter.fontMetrics().ascent()), text);
}

// Figures stand this far inside their cell.
constexpr int kMarkInset = 2;

}  // namespace

// Entries are compared as text, so the caller passes the day as decimal text such as "5". An empty
// list gives false.
bool HasNoteOn(const NoteDayList& noteDays, std::string_view day)
{
    return std::any_of(noteDays.begin(), noteDays.end(),
                       [day](const NoteOfDay& entry) { return entry.day == day; });
}

ColorValue MarkColorOf(const MonthGridLook& look, int kind) noexcept
{
    return look.shiftColors.OfKind(kind, kButtonFaceColor);
}

QString MonthGridCellText(const MonthGridLook& look, const MonthGridMonth& month, int col, int row)
{
    // Row 0 is the header. With week numbers its column 0 is the corner, which shows a single
    // space.
    if (row == 0) {
        if (look.weekNumbers && col == 0)
            return QStringLiteral(" ");
        return Capitalised(ShortDayName(
            HeaderWeekday(col, WeekdayFromSundayZero(look.startOfWeek), look.weekNumbers)));
    }
    if (look.weekNumbers && col == 0) {
        // With monthOffset 0 and week numbers, row 1's day columns 1..7 hold days 1..7, so its
        // week is the ISO week of the 1st. A row with no month day, or a date that cannot be
        // encoded, gives empty text.
        const int first = FirstMonthDayOfRow(row, month.monthOffset, month.monthLength);
        TDateTime date = 0;
        if (first == 0 || !TryEncodeDate(month.year, month.month, first, date))
            return {};
        return QString::number(IsoWeekNumber(date));
    }
    // For example, offset -5, column 6, row 1 gives -5 + 6 + 0 = 1. Numbers outside 1..monthLength
    // leave the cell blank.
    const int n = DayNumberAt(col, row, month.monthOffset);
    if (n < 1 || n > month.monthLength)
        return {};
    return QString::number(n);
}

QString HeaderTextFor(const MonthGridLook& look, Weekday weekday, int cellWidth,
                      const QFontMetrics& metrics)
{
    const QString shortName = Capitalised(ShortDayName(weekday));
    if (look.shortDayNamesOnly)
        return shortName;
    const QString fullName = Capitalised(DayName(weekday));
    const int margin = look.weekNumbers ? 2 : 10;
    // The full name must be strictly narrower than the cell after the margin is added. A 60 px
    // name with margin 10 in a 70 px cell gives 70 < 70, which is false, so the short name is
    // used.
    return metrics.horizontalAdvance(fullName) + margin < cellWidth ? fullName : shortName;
}

MonthGridCellPainter::MonthGridCellPainter(const MonthGridLook& look, const MonthGridMonth& month,
                                           const MonthGridLayout& layout,
                                           MonthGridPaintTools& tools, TDateTime today)
    : look_(look), month_(month), layout_(layout), tools_(tools), today_(today)
{}

void MonthGridCellPainter::PaintGrid(QPainter& painter)
{
    const GridMetrics& m = layout_.Metrics();
    painter.fillRect(QRect(0, 0, m.width, m.height), look_.gridLineColor);
    for (int row = 0; row < layout_.RowCount(); ++row)
        for (int col = 0; col < layout_.ColumnCount(); ++col)
            PaintCell(painter, col, row);
}

void MonthGridCellPainter::PaintCell(QPainter& painter, int col, int row)
{
    const PixelRect r = layout_.CellRect(col, row);
    // A client smaller than its grid lines gives cells with no area. They are skipped and keep the
    // grid-line fill.
    if (r.Width() <= 0 || r.Height() <= 0)
        return;
    // Save and restore keep one cell's font, pen and clip from reaching the next cell.
    painter.save();
    painter.setBrush(Qt::NoBrush);
    tools_.background.CopyTo(painter, r);
    if (layout_.IsFixed(col, row)) {
        UseFont(painter, look_.fonts.heading);
        if (look_.weekNumbers && col == 0)
            PaintWeekNumberCell(painter, r, MonthGridCellText(look_, month_, col, row));
        else
            PaintHeaderCell(painter, r, col);
    } else {
        // Day-grid cells outside the month keep only the background.
        const int n = DayNumberAt(col, row, month_.monthOffset);
        if (n >= 1 && n <= month_.monthLength)
            PaintDayCell(painter, r, n);
    }
    painter.restore();
}

void MonthGridCellPainter::PaintWeekNumberCell(QPainter& painter, const PixelRect& r,
                                               const QString& text)
{
    const QFontMetrics metrics = painter.fontMetrics();
    const int tw = metrics.horizontalAdvance(text);
    const int th = metrics.height();
    // The text is centred by its unrotated size and then moved 5 px left and 5 px down before
    // DrawAngledText draws it at 45.
    DrawAngledText(painter, r.left + (r.Width() - tw) / 2 - 5, r.top + (r.Height() - th) / 2 + 5,
                   text, 45);
}

void MonthGridCellPainter::PaintHeaderCell(QPainter& painter, const PixelRect& r, int col)
{
    const Weekday weekday =
        HeaderWeekday(col, WeekdayFromSundayZero(look_.startOfWeek), look_.weekNumbers);
    const QFontMetrics metrics = painter.fontMetrics();
    const QString text = HeaderTextFor(look_, weekday, r.Width(), metrics);
    const int tw = metrics.horizontalAdvance(text);
    const int th = metrics.height();
    // The clip keeps a name wider than the cell out of its neighbours. The restore in PaintCell
    // lifts it again.
    painter.setClipRect(r.ToQRect(), Qt::IntersectClip);
    TextOut(painter, r.left + (r.Width() - tw) / 2, r.top + (r.Height() - th) / 2, text);
}

void MonthGridCellPainter::PaintDayCell(QPainter& painter, const PixelRect& r, int day)
{
    TDateTime date = 0;
    // If the date cannot be encoded, the day keeps a default EffectiveDay and kind -1. It then
    // gets no red-day font, no shift text and no today glyph.
    const bool dated = TryEncodeDate(month_.year, month_.month, day, date);
    const EffectiveDay worked = dated ? look_.schedule->DayOf(look_.crew, date) : EffectiveDay{};
    const int kind = dated ? worked.MarkedKind() : -1;
    const ColorValue mark = MarkColorOf(look_, kind);

    // The number's font is chosen first: a filled figure of the number's own colour turns the
    // number to the inverse colour.
    const GridFont& numberFont = dated && IsRedDay(date) ? look_.fonts.holiday : look_.fonts.day;
    QColor numberColor = numberFont.color;
    // This draws the figure and reports whether the shift text should follow.
    const bool withText = PaintMark(painter, r, mark);
    if (mark != kNoColor && CoversDayNumber(look_.markStyle)) {
        const QColor markColor = ToQColor(mark);
        // Only the RGB channels are compared. An equal colour is inverted by XOR, so FF0000
        // becomes 00FFFF.
        if (numberColor.rgb() == markColor.rgb())
            numberColor = QColor::fromRgb(markColor.rgb() ^ 0xFFFFFFu);
    }
    if (worked.IsAbsence())
        DrawAbsencePattern(painter, r.Shrunk(1).ToQRect(), worked.change->kind);
    if (withText && dated)
        DrawShiftText(painter, r.Shrunk(2), worked.Marked());

    // Top-right items are placed from right to left with 2 px gaps. With r.right = 100 and a 12 px
    // badge, the badge covers 86..97, right drops to 84, and a 16 px twelve-hour glyph starts at
    // 68.
    int right = r.right - 2;
    if (worked.HasChange()) {
        const int side = ChangeBadgeSide(r.Width(), r.Height());
        DrawChangeBadge(painter, QRect(right - side, r.top + 2, side, side), worked.change->kind);
        right -= side + 2;
    }
    if (look_.twelveHour && IsTwelveHourShift(worked.Marked())) {
        const GridGlyph& glyph = tools_.twelveHourGlyph;
        glyph.Draw(painter, QPoint(right - glyph.Width(), r.top + 2));
    }
    // Today's glyph is centred in the cell. Both dates go through WholeDays before they are
    // compared.
    if (look_.showToday && dated && WholeDays(date) == WholeDays(today_)) {
        const GridGlyph& glyph = tools_.todayGlyph;
        glyph.Draw(painter, QPoint(r.left + r.Width() / 2 - glyph.Width() / 2,
                                   r.top + r.Height() / 2 - glyph.Height() / 2));
    }
    PaintBottomGlyphs(painter, r, day, date);

    // The number is drawn last so that it lies above every figure and glyph. It uses the possibly
    // inverted colour.
    painter.setBrush(Qt::NoBrush);
    painter.setFont(numberFont.font);
    painter.setPen(numberColor);
    const QString number = QString::number(day);
    if (IsDayNumberCentred(look_.markStyle)) {
        const QFontMetrics metrics = painter.fontMetrics();
        TextOut(painter, r.left + (r.Width() - metrics.horizontalAdvance(number)) / 2,
                r.top + (r.Height() - metrics.height()) / 2, number);
    } else {
        // When not centred, the number stands 5 px from the left edge and 2 px from the top.
        TextOut(painter, r.left + 5, r.top + 2, number);
    }
}

bool MonthGridCellPainter::PaintMark(QPainter& painter, const PixelRect& r, ColorValue mark)
{
    const bool hasMark = mark != kNoColor;
    // The text style draws no figure. Its shift text shows exactly when the day has a mark colour.
    if (look_.markStyle == stilTekst)
        return hasMark;
    if (!hasMark) {
        // The first five styles still show their shift text without a figure.
        return look_.alwaysShiftText && look_.markStyle <= stilFyltSirkel;
    }
    const MarkShape shape = MarkShapeOf(look_.markStyle, r, kMarkInset);
    const QColor color = ToQColor(mark);
    // Only filled figures are blended, with markAlpha from 0 to 255. Outlines and unblended
    // figures are drawn opaque.
    if (look_.markBlend && shape.filled)
        BlendMark(painter, r, shape, color);
    else
        DrawMark(painter, shape, color, kGridMarkPens);
    // Once a figure is drawn, the text follows only when alwaysShiftText is set.
    return look_.alwaysShiftText;
}

void MonthGridCellPainter::BlendMark(QPainter& painter, const PixelRect& r, const MarkShape& shape,
                                     const QColor& color)
{
    const int alpha = look_.markAlpha;
    // Save and restore keep the mark pen set here from reaching the later layers.
    painter.save();
    SetMarkPen(painter, shape, color, kGridMarkPens);
    switch (shape.figure) {
    case MarkFigure::kEllipse: BlendEllipse(painter, shape.box, alpha, tools_.scratch); break;
    // The rectangle blend covers the whole cell, not shape.box.
    case MarkFigure::kRect: BlendFillRect(painter, r.ToQRect(), alpha, tools_.scratch); break;
    case MarkFigure::kDiamond:
    case MarkFigure::kTriangle: {
        // The blend takes the corners relative to the cell.
        const QPolygonF corners = shape.polygon.translated(-r.left, -r.top);
        BlendPolygon(
            painter, r.ToQRect(),
            std::span<const QPointF>(corners.constData(), static_cast<std::size_t>(corners.size())),
            alpha, tools_.scratch);
        break;
    }
    case MarkFigure::kNone: break;
    }
    painter.restore();
}

void MonthGridCellPainter::DrawShiftText(QPainter& painter, const PixelRect& inner, ShiftCode shift)
{
    if (shift == ShiftCode::None)
        return;
    const QString text = FromUtf8(ShiftCodeLabel(shift));
    painter.setBrush(Qt::NoBrush);
    UseFont(painter, look_.fonts.shiftText);
    const QFontMetrics metrics = painter.fontMetrics();
    // The text sits in the inner rectangle's bottom-right corner, 1 px in from the right, with its
    // bottom on inner.bottom.
    TextOut(painter, inner.right - metrics.horizontalAdvance(text) - 1,
            inner.bottom - metrics.height(), text);
}

GridGlyph MonthGridCellPainter::CellGlyph(GlyphKind kind, int width, int height)
{
    // The glyph is fetched from the cache on each call, raster or vector as the look says, and
    // then sized to width by height.
    GridGlyph glyph = tools_.cellGlyphs.Get(kind, look_.vectorGlyphs);
    glyph.SetSize(QSize(width, height));
    return glyph;
}

void MonthGridCellPainter::PaintBottomGlyphs(QPainter& painter, const PixelRect& r, int day,
                                             TDateTime date)
{
    int x = r.left + 2;
    const int bottom = r.bottom - 2;
    // Glyphs are laid out left to right from r.left + 2, with their bottoms on r.bottom - 2, and
    // empty ones are skipped. A 16 px notes glyph moves the next glyph to r.left + 21.
    const auto place = [&](const GridGlyph& glyph) {
        if (glyph.IsEmpty())
            return;
        glyph.Draw(painter, QPoint(x, bottom - glyph.Height()));
        x += glyph.Width() + 3;
    };
    // The day is written as decimal text to match the note entries' day field.
    const std::string dayText = std::to_string(day);
    if (look_.showNotes && HasNoteOn(month_.noteDays, dayText))
        place(CellGlyph(GlyphKind::kNotes, look_.notesGlyphSize, look_.notesGlyphSize));
    if (look_.showFlags && IsFlagDay(date))
        place(CellGlyph(GlyphKind::kFlag, look_.flagGlyphSize + 4, look_.flagGlyphSize));
    if (look_.showMoon) {
        const std::optional<int> code = MoonCodeOf(month_.moonDays, day);
        // No moon glyph is drawn when the day has no moon code or the code maps to no glyph.
        if (const auto kind = code ? MoonGlyphOf(*code) : std::nullopt)
            place(CellGlyph(*kind, look_.moonGlyphSize, look_.moonGlyphSize));
    }
}

}  // namespace rv
