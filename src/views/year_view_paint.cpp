/*
 * Paints the year planner in one pass driven by Paint, with every size and position taken from the
 * YearLayout in the input. Each column's cells are filled first, and then that column's edges,
 * absence patterns, flags, texts and change badges are drawn. While PaintCellDetail walks the day
 * cells it records today's cell. Paint draws the today picture at that cell only after the grid
 * and the frame, so the picture overlaps them. YearBackgroundRect is also callable alone to place
 * the background picture.
 */
#include "views/year_view_paint.h"

#include <qdrawutil.h>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cstdint>

#include "calendar/special_days.h"
#include "storage/color_value_qt.h"
#include "views/month_grid_background.h"

namespace rv {

namespace {

// The raised line under a heading cell stops this far from the cell's ends.
constexpr int kSeperatorInset = 10;
// The today picture sits a little right of the cell's centre and reaches into the cells above.
constexpr int kTodaySide = 32;
// The left edge of the today picture is half its side left of the cell's centre, plus this shift.
constexpr int kTodayShiftRight = 4;
constexpr int kTodayRiseAbove = 13;
constexpr int kFlagSide = 16;

}  // namespace

QRect YearBackgroundRect(const ViewBackground& background, const YearLayout& layout, QSize picture)
{
    const int w = layout.Metrics().width;
    const int h = layout.Metrics().height;
    const int pw = picture.width();
    const int ph = picture.height();
    if (!background.stretch) {
        // By default the picture is centred on the whole control. Top and left alignment instead
        // start it below the heading row or right of the month column.
        int top = h / 2 - ph / 2;
        if (background.layout == blTop)
            top = layout.RowHeight(0);
        else if (background.layout == blBottom)
            top = h - ph;
        int left = w / 2 - pw / 2;
        if (background.alignment == baLeftJustify)
            left = layout.ColumnWidth(0);
        else if (background.alignment == baRightJustify)
            left = w - pw;
        return QRect(left, top, pw, ph);
    }

    int left = 0, top = 0, right = w, bottom = h;
    if (background.proportional && pw > 0 && ph > 0) {
        int fw = w, fh = h;
        // The cross products compare the two aspect ratios without division; 64 bits keep large
        // sizes from overflowing. Example: control 800 x 600, picture 400 x 100: 80000 is not
        // greater than 240000, so the width stays 800, the height becomes 200 and the top becomes
        // 200.
        if (static_cast<std::int64_t>(w) * ph > static_cast<std::int64_t>(h) * pw)
            fw = MulDivRounded(h, pw, ph);
        else
            fh = MulDivRounded(w, ph, pw);
        left = (w - fw) / 2;
        top = (h - fh) / 2;
        right = left + fw;
        bottom = top + fh;
    }
    // Only the left and top edges move; the right and bottom stay, so the stretched rectangle
    // loses the month column's width and the heading row's height.
    left += layout.ColumnWidth(0);
    top += layout.RowHeight(0);
    // The corners are inclusive, hence right - 1 and bottom - 1.
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

// Today is decoded once per painter, and every cell compares against that decoded date.
YearViewPainter::YearViewPainter(const YearPaintInput& input, YearPaintTools& tools)
    : in_(input), tools_(tools), today_(DecodeDate(input.today))
{}

void YearViewPainter::Paint(QPainter& painter)
{
    painter.save();
    // The flag is cleared so that a today cell from an earlier Paint is not drawn again if today
    // is not among the cells this time.
    hasToday_ = false;
    PaintBackground(painter);

    painter.setBrush(Qt::SolidPattern);
    painter.setFont(in_.look.fonts.day.font);
    painter.setBackgroundMode(Qt::TransparentMode);
    // Within one column all fills come before any detail. A fill reaches one pixel up and left, so
    // a column's own details are never covered by its own fills.
    for (int col = 0; col < kYearColumnCount; ++col) {
        for (int row = 0; row < kYearRowCount; ++row)
            FillCell(painter, col, row);
        for (int row = 0; row < kYearRowCount; ++row)
            PaintCellDetail(painter, col, row);
    }

    if (in_.look.gridLines)
        PaintGridLines(painter);
    const YearMetrics& m = in_.layout.Metrics();
    if (in_.look.softBorder)
        qDrawShadeRect(&painter, 0, 0, m.width, m.height, in_.palette, true, 1, 0);
    // The picture is centred on the cell's width less one, then moved 4 right and 13 up. Example:
    // a cell at x 116 with width 19 gives 116 + 9 - 16 + 4 = 113.
    if (hasToday_ && !tools_.todayPicture.isNull()) {
        const int x = in_.layout.ColumnLeft(todayCell_.col);
        const int y = in_.layout.RowTop(todayCell_.row) + 1;
        const int w = in_.layout.ColumnWidth(todayCell_.col) - 1;
        painter.drawImage(x + w / 2 - kTodaySide / 2 + kTodayShiftRight, y - kTodayRiseAbove,
                          tools_.todayPicture);
    }
    painter.restore();
}

void YearViewPainter::PaintBackground(QPainter& painter)
{
    const YearMetrics& m = in_.layout.Metrics();
    const QRect area(0, 0, m.width, m.height);
    if (!in_.look.background.tile.isNull())
        painter.fillRect(area, QBrush(in_.look.background.tile));
    else if (in_.look.background.color != kNoColor)
        painter.fillRect(area, ToQColor(in_.look.background.color));
    const QImage& picture = in_.look.background.picture;
    if (!picture.isNull()) {
        const QRect target = YearBackgroundRect(in_.look.background, in_.layout, picture.size());
        if (in_.look.background.stretch)
            painter.drawImage(target, picture);
        else
            painter.drawImage(target.topLeft(), picture);
    }
}

void YearViewPainter::FillCell(QPainter& painter, int col, int row)
{
    const ColorValue color =
        YearCellColor(in_.look, in_.cells, in_.days, in_.year, col, row, today_);
    const int w = in_.layout.ColumnWidth(col);
    const int h = in_.layout.RowHeight(row);
    // Uncoloured cells and cells of zero size (a control smaller than its fixed sizes) are left to
    // the background.
    if (color == kNoColor || w <= 0 || h <= 0)
        return;
    // One pixel up and left of the cell, so that the grid line under and right of it shows
    // on the cell's own colour.
    const QRect rect(in_.layout.ColumnLeft(col) - 1, in_.layout.RowTop(row) - 1, w, h);
    const QColor fill = ToQColor(color);
    // Heading cells are always blended, at kHeadingAlpha. Day cells are blended only with
    // dayAlphaBlend; otherwise they are filled opaque.
    const bool dayCell = col >= 1 && row >= 1;
    if (dayCell && !in_.look.dayAlphaBlend) {
        painter.fillRect(rect, fill);
        return;
    }
    painter.setBrush(fill);
    BlendFillRect(painter, rect, dayCell ? in_.look.dayAlphaValue : kHeadingAlpha, tools_.scratch);
}

void YearViewPainter::PaintCellDetail(QPainter& painter, int col, int row)
{
    const int x = in_.layout.ColumnLeft(col);
    const int y = in_.layout.RowTop(row);
    const int w = in_.layout.ColumnWidth(col);
    const int h = in_.layout.RowHeight(row);
    // R = (x, y + 1, x + w - 1, y + h - 1), its right and bottom edges just outside it.
    const QRect r(x, y + 1, w - 1, h - 2);
    const bool heading = col == 0 || row == 0;

    // The line is drawn only when the cell is wider than both insets together, so it always has a
    // positive length.
    if (in_.look.seperator && heading && r.width() > 2 * kSeperatorInset) {
        const int lineY = r.bottom() - 1;
        qDrawShadeLine(&painter, r.left() + kSeperatorInset, lineY, r.right() - kSeperatorInset,
                       lineY, in_.palette, false, 1, 0);
    }
    // With monthButtons, the month names get buttons and no other cell gets any edge; without it,
    // every cell gets a sunken panel unless flatCells is set.
    if (in_.look.monthButtons) {
        if (col == 0 && row >= 1 && r.isValid())
            qDrawWinButton(&painter, r, in_.palette, false, nullptr);
    } else if (!in_.look.flatCells && r.isValid()) {
        qDrawShadePanel(&painter, r, in_.palette, false, 1, nullptr);
    }

    const int day = in_.cells.DayAt(col, row);
    const YearDay* info =
        day > 0 ? &in_.days[static_cast<unsigned>(row)][static_cast<unsigned>(day)] : nullptr;
    if (info != nullptr && info->change && IsAbsence(*info->change))
        DrawAbsencePattern(painter, r, *info->change);
    if (in_.look.showFlags && info != nullptr && !tools_.flagGlyph.isNull() && info->flagDay)
        painter.drawImage(r.left(), r.top() + h - kFlagSide, tools_.flagGlyph);

    const QString& text = in_.cells.Text(col, row);
    if (!text.isEmpty())
        PaintText(painter, col, row, text);
    if (info != nullptr && info->change) {
        // The cells are small: the badge takes the top-right corner, over the number's edge.
        const int side = std::clamp(std::min(w, h) * 2 / 5, 7, 14);
        // Example: a cell 19 by 47 gives min 19 * 2 / 5 = 7, the smallest side allowed; larger
        // cells stop at 14.
        DrawChangeBadge(painter, QRect(r.right() - side, r.top(), side, side), *info->change);
    }

    // The row is compared with today's month, so only the cell for the actual date of today
    // matches. Only the cell is recorded here; Paint draws the picture later.
    if (in_.look.showToday && day > 0 && day == today_.day && row == today_.month &&
        in_.year == today_.year) {
        hasToday_ = true;
        todayCell_ = {col, row};
    }
}

void YearViewPainter::PaintText(QPainter& painter, int col, int row, const QString& text)
{
    const GridFont* font = &in_.look.fonts.day;
    // Headings always use the heading font, even on red days. The holiday font is used only for
    // the day cells of a red day.
    if (col == 0 || row == 0)
        font = &in_.look.fonts.heading;
    else if (IsRedDay(in_.year, row, in_.cells.DayAt(col, row)))
        font = &in_.look.fonts.holiday;
    painter.setFont(font->font);
    painter.setPen(font->color);

    const int x = in_.layout.ColumnLeft(col);
    const int y = in_.layout.RowTop(row);
    const int w = in_.layout.ColumnWidth(col);
    const int h = in_.layout.RowHeight(row);
    // The metrics are taken on the painter's device, so the measured sizes match the device's
    // resolution.
    const QFontMetrics metrics(font->font, painter.device());
    const int cx = metrics.horizontalAdvance(text);
    const int cy = metrics.height();
    // A text wider or taller than its cell gives negative offsets and overhangs the cell evenly on
    // both sides.
    const int xo = (w - cx) / 2;
    const int yo = (h - cy) / 2;
    if (in_.look.endEllipsis && cx > w) {
        // Cut to the cell's width and centred in the cell, the same place as an uncut text.
        const QString cut = metrics.elidedText(text, Qt::ElideRight, w);
        const int cutWidth = metrics.horizontalAdvance(cut);
        painter.drawText(x + (w - cutWidth) / 2, y + yo + metrics.ascent(), cut);
        return;
    }
    painter.drawText(x + xo, y + yo + metrics.ascent(), text);
}

void YearViewPainter::PaintGridLines(QPainter& painter)
{
    const YearLayout& l = in_.layout;
    painter.setPen(in_.gridPen);
    painter.setBrush(Qt::NoBrush);
    const int top = l.GridTop();
    const int bottom = l.GridBottom();
    // There are 38 vertical lines, one at the right edge - 1 of each column, from the heading
    // row's bottom edge down to the last month row's bottom edge.
    for (int i = 0; i < kYearColumnCount; ++i) {
        const int x = l.VerticalLineX(i);
        painter.drawLine(x, top, x, bottom);
        // The line left of column i + 1.
        if (IsDoubledGridLine(i + 1))
            painter.drawLine(x + 1, top, x + 1, bottom);
    }
    const int left = l.GridLeft();
    const int right = l.GridRight();
    // There are 13 horizontal lines, one under each row, from the month column's right edge to the
    // last vertical line.
    for (int i = 0; i < kYearRowCount; ++i) {
        const int y = l.HorizontalLineY(i);
        painter.drawLine(left, y, right, y);
    }
}

}  // namespace rv
