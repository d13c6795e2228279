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

QString Capitalised(std::string_view name)
{
    QString text = FromUtf8(name);
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

void UseFont(QPainter& painter, const TGridFont& font)
{
    painter.setFont(font.font);
    painter.setPen(font.color);
}

// Text with its top-left corner at (x, y).
void TextOut(QPainter& painter, int x, int y, const QString& text)
{
    painter.drawText(QPoint(x, y + painter.fontMetrics().ascent()), text);
}

bool IsFilledStyle(TStil stil)
{
    return stil == stilFyltRuter || stil == stilFyltSirkel || stil == stilFyltFirkant;
}

}  // namespace

bool HasNoteOn(const NoteDayList& noteDays, std::string_view day)
{
    return std::any_of(noteDays.begin(), noteDays.end(),
                       [day](const NoteOfDay& entry) { return entry.day == day; });
}

ColorValue MarkColorOf(const TMonthGridLook& look, int kind) noexcept
{
    switch (kind) {
    case kFri: return look.colorFri;
    case kFormiddag: return look.colorFormiddag;
    case kEttermiddag: return look.colorEttermiddag;
    case kNatt: return look.colorNatt;
    default: return kButtonFaceColor;
    }
}

QString MonthGridCellText(const TMonthGridLook& look, const TMonthGridMonth& month, int col,
                          int row)
{
    if (row == 0) {
        if (look.weekNumbers && col == 0)
            return QStringLiteral(" ");
        const int weekday = HeaderWeekdayIndex(col, look.startOfWeek, look.weekNumbers);
        return Capitalised(ShortDayNames[static_cast<std::size_t>(weekday)]);
    }
    if (look.weekNumbers && col == 0) {
        const int first = FirstMonthDayOfRow(row, month.monthOffset, month.monthLength);
        TDateTime date = 0;
        if (first == 0 || !TryEncodeDate(month.year, month.month, first, date))
            return {};
        return QString::number(IsoWeekNumber(date));
    }
    const int n = DayNumberAt(col, row, month.monthOffset);
    if (n < 1 || n > month.monthLength)
        return {};
    return QString::number(n);
}

QString HeaderTextFor(const TMonthGridLook& look, int weekday, int cellWidth,
                      const QFontMetrics& metrics)
{
    const auto index = static_cast<std::size_t>(weekday);
    const QString shortName = Capitalised(ShortDayNames[index]);
    if (look.shortDayNamesOnly)
        return shortName;
    const QString fullName = Capitalised(FullDayNames[index]);
    const int margin = look.weekNumbers ? 2 : 10;
    return metrics.horizontalAdvance(fullName) + margin < cellWidth ? fullName : shortName;
}

TMonthGridCellPainter::TMonthGridCellPainter(const TMonthGridLook& look,
                                             const TMonthGridMonth& month,
                                             const TMonthGridLayout& layout,
                                             TMonthGridPaintTools& tools, TDateTime today)
    : look_(look), month_(month), layout_(layout), tools_(tools), today_(today)
{
}

void TMonthGridCellPainter::PaintGrid(QPainter& painter)
{
    const GridMetrics& m = layout_.Metrics();
    painter.fillRect(QRect(0, 0, m.width, m.height), look_.gridLineColor);
    for (int row = 0; row < layout_.RowCount(); ++row)
        for (int col = 0; col < layout_.ColumnCount(); ++col)
            PaintCell(painter, col, row);
}

void TMonthGridCellPainter::PaintCell(QPainter& painter, int col, int row)
{
    const PixelRect r = layout_.CellRect(col, row);
    if (r.Width() <= 0 || r.Height() <= 0)
        return;
    painter.save();
    painter.setBrush(Qt::NoBrush);
    tools_.background.CopyTo(painter, r);
    if (layout_.IsFixed(col, row)) {
        UseFont(painter, look_.headerFont);
        if (look_.weekNumbers && col == 0)
            PaintWeekNumberCell(painter, r, MonthGridCellText(look_, month_, col, row));
        else
            PaintHeaderCell(painter, r, col);
    } else {
        const int n = DayNumberAt(col, row, month_.monthOffset);
        if (n >= 1 && n <= month_.monthLength)
            PaintDayCell(painter, r, n);
    }
    painter.restore();
}

void TMonthGridCellPainter::PaintWeekNumberCell(QPainter& painter, const PixelRect& r,
                                                const QString& text)
{
    const QFontMetrics metrics = painter.fontMetrics();
    const int tw = metrics.horizontalAdvance(text);
    const int th = metrics.height();
    DrawAngledText(painter, r.left + (r.Width() - tw) / 2 - 5, r.top + (r.Height() - th) / 2 + 5,
                   text, 45);
}

void TMonthGridCellPainter::PaintHeaderCell(QPainter& painter, const PixelRect& r, int col)
{
    const int weekday = HeaderWeekdayIndex(col, look_.startOfWeek, look_.weekNumbers);
    const QFontMetrics metrics = painter.fontMetrics();
    const QString text = HeaderTextFor(look_, weekday, r.Width(), metrics);
    const int tw = metrics.horizontalAdvance(text);
    const int th = metrics.height();
    painter.setClipRect(r.ToQRect(), Qt::IntersectClip);
    TextOut(painter, r.left + (r.Width() - tw) / 2, r.top + (r.Height() - th) / 2, text);
}

void TMonthGridCellPainter::PaintDayCell(QPainter& painter, const PixelRect& r, int day)
{
    TDateTime date = 0;
    const bool dated = TryEncodeDate(month_.year, month_.month, day, date);
    const int kind = dated ? ShiftKindOf(look_.skift, date) : -1;
    const ColorValue mark = MarkColorOf(look_, kind);

    // The number's font is chosen first: a filled figure of the number's own colour turns the
    // number to the inverse colour.
    const TGridFont& numberFont = dated && IsRedDay(date) ? look_.helligdagFont : look_.dayFont;
    QColor numberColor = numberFont.color;
    const bool withText = PaintMark(painter, r, mark);
    if (mark != kNoColor && IsFilledStyle(look_.stil)) {
        const QColor markColor = ToQColor(mark);
        if (numberColor.rgb() == markColor.rgb())
            numberColor = QColor::fromRgb(markColor.rgb() ^ 0xFFFFFFu);
    }
    if (withText && dated)
        DrawShiftText(painter, r.Shrunk(2), date, kind);

    if (look_.markere12Timers && (kind == kFormiddag || kind == kNatt) && IsTwelveHourDay(date)) {
        const TGridGlyph& glyph = tools_.twelveHourGlyph;
        glyph.Draw(painter, QPoint(r.right - glyph.Width() - 2, r.top + 2));
    }
    if (look_.showToday && dated && WholeDays(date) == WholeDays(today_)) {
        const TGridGlyph& glyph = tools_.todayGlyph;
        glyph.Draw(painter, QPoint(r.left + r.Width() / 2 - glyph.Width() / 2,
                                   r.top + r.Height() / 2 - glyph.Height() / 2));
    }
    PaintBottomGlyphs(painter, r, day, date);

    painter.setBrush(Qt::NoBrush);
    painter.setFont(numberFont.font);
    painter.setPen(numberColor);
    const QString number = QString::number(day);
    switch (look_.stil) {
    case stilSirkel:
    case stilRuter:
    case stilFyltRuter:
    case stilFyltSirkel: {
        const QFontMetrics metrics = painter.fontMetrics();
        TextOut(painter, r.left + (r.Width() - metrics.horizontalAdvance(number)) / 2,
                r.top + (r.Height() - metrics.height()) / 2, number);
        break;
    }
    default:
        TextOut(painter, r.left + 5, r.top + 2, number);
        break;
    }
}

bool TMonthGridCellPainter::PaintMark(QPainter& painter, const GridRect& r, ColorValue mark)
{
    const bool hasMark = mark != kNoColor;
    const bool alwaysText = look_.alwaysTextStilText;
    if (look_.stil == stilTekst)
        return hasMark;
    if (!hasMark) {
        // The first five styles still show their shift text without a figure.
        return alwaysText && look_.stil <= stilFyltSirkel;
    }

    const QColor color = ToQColor(mark);
    const GridRect in = r.Shrunk(2);
    const int mx = in.left + in.Width() / 2;
    const int my = in.top + in.Height() / 2;
    const bool blend = look_.markeringAlphaBlend;
    const int alpha = look_.markeringAlphaBlendValue;
    const QRect cell = ToQRect(r);
    // Figure corners relative to the cell's top-left corner, as the blends take them.
    const auto rel = [&r](int x, int y) { return QPointF(x - r.left, y - r.top); };
    const auto drawPolygon = [&](std::span<const QPointF> points) {
        if (blend) {
            BlendPolygon(painter, cell, points, alpha, tools_.scratch);
            return;
        }
        QPolygonF polygon;
        for (const QPointF& p : points)
            polygon << p + QPointF(r.left, r.top);
        painter.drawPolygon(polygon);
    };
    const std::array<QPointF, 4> diamond = {rel(mx, in.top), rel(in.left, my), rel(mx, in.bottom),
                                            rel(in.right, my)};

    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    switch (look_.stil) {
    case stilSirkel:
        painter.setPen(QPen(color, 4));
        painter.drawEllipse(ToQRectF(in));
        break;
    case stilFirkant:
        painter.setPen(QPen(color, 4));
        painter.drawRect(ToQRectF(in));
        break;
    case stilRuter: {
        painter.setPen(QPen(color, 4));
        QPolygonF polygon;
        for (const QPointF& p : diamond)
            polygon << p + QPointF(r.left, r.top);
        painter.drawPolygon(polygon);
        break;
    }
    case stilFyltRuter:
        painter.setPen(QPen(color, 0));
        painter.setBrush(color);
        drawPolygon(diamond);
        break;
    case stilFyltSirkel:
        painter.setPen(QPen(color, 0));
        painter.setBrush(color);
        if (blend)
            BlendEllipse(painter, ToQRectF(in), alpha, tools_.scratch);
        else
            painter.drawEllipse(ToQRectF(in));
        break;
    case stilFyltFirkant:
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        if (blend)
            BlendFillRect(painter, cell, alpha, tools_.scratch);
        else
            painter.fillRect(cell, color);
        break;
    case stilLitenTrekant: {
        const int g = std::min(in.Width() / 3, in.Height());
        const std::array<QPointF, 3> triangle = {rel(in.right - g, in.bottom),
                                                 rel(in.right, in.bottom - g),
                                                 rel(in.right, in.bottom)};
        painter.setPen(QPen(color, 1));
        painter.setBrush(color);
        drawPolygon(triangle);
        break;
    }
    case stilStorTrekant: {
        const std::array<QPointF, 3> triangle = {rel(in.left, in.bottom), rel(in.right, in.top),
                                                 rel(in.right, in.bottom)};
        painter.setPen(QPen(color, 1));
        painter.setBrush(color);
        drawPolygon(triangle);
        break;
    }
    case stilTekst:
        break;
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    return alwaysText;
}

void TMonthGridCellPainter::DrawShiftText(QPainter& painter, const GridRect& inner, TDateTime date,
                                          int kind)
{
    if (kind == kFri)
        return;
    const QString text = FromUtf8(ShiftLabel(look_.skift, date, false, true));
    painter.setBrush(Qt::NoBrush);
    UseFont(painter, look_.stilTekstFont);
    const QFontMetrics metrics = painter.fontMetrics();
    TextOut(painter, inner.right - metrics.horizontalAdvance(text) - 1,
            inner.bottom - metrics.height(), text);
}

TGridGlyph TMonthGridCellPainter::CellGlyph(GlyphKind kind, int width, int height)
{
    TGridGlyph glyph = tools_.cellGlyphs.Get(kind, look_.vectorGlyphs);
    glyph.SetSize(QSize(width, height));
    return glyph;
}

void TMonthGridCellPainter::PaintBottomGlyphs(QPainter& painter, const PixelRect& r, int day,
                                              TDateTime date)
{
    int x = r.left + 2;
    const int bottom = r.bottom - 2;
    const auto place = [&](const TGridGlyph& glyph) {
        if (glyph.IsEmpty())
            return;
        glyph.Draw(painter, QPoint(x, bottom - glyph.Height()));
        x += glyph.Width() + 3;
    };
    const std::string dayText = std::to_string(day);
    if (look_.showMerknader && HasNoteOn(month_.noteDays, dayText))
        place(CellGlyph(GlyphKind::kNotes, look_.merknadGlyphSize, look_.merknadGlyphSize));
    if (look_.showFlags && IsFlagDay(date))
        place(CellGlyph(GlyphKind::kFlag, look_.flaggGlyphSize + 4, look_.flaggGlyphSize));
    if (look_.showMoon) {
        const std::optional<int> code = MoonCodeOf(month_.moonDays, day);
        if (const auto kind = code ? MoonGlyphOf(*code) : std::nullopt)
            place(CellGlyph(*kind, look_.moonGlyphSize, look_.moonGlyphSize));
    }
}

}  // namespace rv
