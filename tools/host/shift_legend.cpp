/*
 * Paints the legend in two parts: shift swatches from left to right on a first row that is the
 * font height plus 8 pixels tall, then the change legend drawn by DrawChangeLegend. ChangeArea
 * decides where the change legend goes. It measures the legend beside the swatches first and, when
 * that takes more than one line, again on a full-width area below the first row. heightForWidth
 * and paintEvent both ask ChangeArea, so the reported height and the drawing agree. SetColors and
 * SetChanges store state and ask for both a new geometry and a repaint.
 */
#include "shift_legend.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <array>
#include <utility>

#include "shiftplan/rotation.h"
#include "storage/color_value_qt.h"
#include "storage/utf8_qt.h"
#include "views/change_marks.h"

namespace rv {

namespace {

constexpr int kSwatch = 12;
constexpr int kGap = 6;
constexpr int kItemGap = 18;

// The shift kinds with their colours, in the legend's order.
std::array<std::pair<int, ColorValue>, 4> Swatches(const ShiftColors& colors)
{
    // A colour whose QColor is invalid is skipped by both SwatchesEnd and paintEvent, so it takes
    // no room in the legend.
    return {{{kMorning, colors.morning},
             {kAfternoon, colors.afternoon},
             {kNight, colors.night},
             {kDayOff, colors.dayOff}}};
}

}  // namespace

TShiftLegend::TShiftLegend(QWidget* parent) : QWidget(parent)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void TShiftLegend::SetColors(const ShiftColors& colors)
{
    colors_ = colors;
    updateGeometry();
    update();
}

void TShiftLegend::SetChanges(const std::array<bool, kChangeKindCount>& changes)
{
    // Equal flags return early and spare a relayout; SetColors has no such check and always
    // relayouts.
    if (changes == changes_)
        return;
    changes_ = changes;
    updateGeometry();
    update();
}

int TShiftLegend::SwatchesEnd() const
{
    // Must step x exactly as paintEvent does: for each valid colour, the swatch, the gap, the
    // name's width and the item gap. For example, one 40-pixel name gives 2 + 12 + 6 + 40 + 18 =
    // 78.
    int x = 2;
    for (const auto& [kind, value] : Swatches(colors_))
        if (ToQColor(value).isValid())
            x += kSwatch + kGap + fontMetrics().horizontalAdvance(FromUtf8(ShiftKindName(kind))) +
                 kItemGap;
    return x;
}

QRect TShiftLegend::ChangeArea(int width) const
{
    const int row = fontMetrics().height() + 8;
    const int line = fontMetrics().height() + 4;
    // Measured on an image of the widget's resolution: the legend wraps where it is drawn.
    QImage scratch(1, 1, QImage::Format_ARGB32);
    scratch.setDevicePixelRatio(devicePixelRatioF());
    QPainter measure(&scratch);
    const QColor ink = palette().color(QPalette::WindowText);
    const int x = SwatchesEnd();
    const QRect beside(x, (row - line) / 2, std::max(0, width - x), line);
    // DrawChangeLegend's returned height is compared with one line: when the legend needs no more
    // than one line beside the swatches, that area is used as is.
    if (DrawChangeLegend(measure, beside, changes_, font(), ink, false) <= line)
        return beside;
    // Otherwise the legend starts on the row below the swatches, inset 2 pixels at each side. The
    // rectangle grows by the height beyond its first line; with a line of 18 and a returned 54,
    // the height becomes 54.
    const QRect below(2, row, std::max(0, width - 4), line);
    return below.adjusted(0, 0, 0,
                          DrawChangeLegend(measure, below, changes_, font(), ink, false) - line);
}

QSize TShiftLegend::sizeHint() const
{
    // Before the widget has a width, the hint is computed for 300 pixels.
    return {300, heightForWidth(width() > 0 ? width() : 300)};
}

int TShiftLegend::heightForWidth(int width) const
{
    const int row = fontMetrics().height() + 8;
    // The height is at least one swatch row. QRect::bottom is top + height - 1, hence the + 1, and
    // 2 more pixels follow below the change legend.
    return std::max(row, ChangeArea(width).bottom() + 1 + 2);
}

void TShiftLegend::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    int x = 2;
    const int mid = (fontMetrics().height() + 8) / 2;
    for (const auto& [kind, value] : Swatches(colors_)) {
        const QColor color = ToQColor(value);
        if (!color.isValid())
            continue;
        // The half-pixel offsets put the one-pixel pen on pixel centres under antialiasing, and
        // the swatch is centred vertically on mid.
        const QRectF swatch(x + 0.5, mid - kSwatch / 2 + 0.5, kSwatch, kSwatch);
        painter.setPen(color.darker(150));
        painter.setBrush(color);
        painter.drawRoundedRect(swatch, 2, 2);
        x += kSwatch + kGap;
        const QString name = FromUtf8(ShiftKindName(kind));
        painter.setPen(palette().color(QPalette::WindowText));
        const int width = fontMetrics().horizontalAdvance(name);
        painter.drawText(QRect(x, 0, width + 2, 2 * mid), Qt::AlignVCenter | Qt::AlignLeft, name);
        x += width + kItemGap;
    }
    DrawChangeLegend(painter, ChangeArea(width()), changes_, font(),
                     palette().color(QPalette::WindowText));
}

}  // namespace rv
