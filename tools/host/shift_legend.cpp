#include "shift_legend.h"

#include <QPainter>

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

}  // namespace

TShiftLegend::TShiftLegend(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void TShiftLegend::SetColors(const ShiftColors& colors)
{
    colors_ = colors;
    update();
}

void TShiftLegend::SetChanges(const std::array<bool, kChangeKindCount>& changes)
{
    if (changes == changes_)
        return;
    changes_ = changes;
    update();
}

QSize TShiftLegend::sizeHint() const
{
    return {300, fontMetrics().height() + 8};
}

void TShiftLegend::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const std::pair<int, ColorValue> items[] = {{kMorning, colors_.morning},
                                                {kAfternoon, colors_.afternoon},
                                                {kNight, colors_.night},
                                                {kDayOff, colors_.dayOff}};
    int x = 2;
    const int mid = height() / 2;
    for (const auto& [kind, value] : items) {
        const QColor color = ToQColor(value);
        if (!color.isValid())
            continue;
        const QRectF swatch(x + 0.5, mid - kSwatch / 2 + 0.5, kSwatch, kSwatch);
        painter.setPen(color.darker(150));
        painter.setBrush(color);
        painter.drawRoundedRect(swatch, 2, 2);
        x += kSwatch + kGap;
        const QString name = FromUtf8(ShiftKindName(kind));
        painter.setPen(palette().color(QPalette::WindowText));
        const int width = fontMetrics().horizontalAdvance(name);
        painter.drawText(QRect(x, 0, width + 2, height()), Qt::AlignVCenter | Qt::AlignLeft, name);
        x += width + kItemGap;
    }
    const int line = fontMetrics().height() + 4;
    DrawChangeLegend(painter, QRect(x, (height() - line) / 2, width() - x, line), changes_, font(),
                     palette().color(QPalette::WindowText));
}

}  // namespace rv
