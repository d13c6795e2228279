/*
 * Puts a ViewLayer over the year planner to frame the shown month, and filters the planner's mouse
 * presses to report which month was clicked. The mark is a child QObject of the planner. SetShown
 * only asks the layer to repaint; the frame is computed again from the planner's layout at each
 * paint.
 */
#include "shown_month_mark.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include <exception>

#include "view_layer.h"
#include "views/year_view.h"

namespace rv {

ShownMonthMark::ShownMonthMark(TmurRondavikYear& year) : QObject(&year), view_(year)
{
    // An empty frame draws nothing. The frame is empty when the planner shows another year or no
    // month is set.
    layer_ = new ViewLayer(year, QStringLiteral("lagVistMaaned"), [this](QPainter& painter) {
        const QRect frame = Frame();
        if (frame.isEmpty())
            return;
        painter.setPen(QPen(layer_->palette().color(QPalette::Highlight), 2));
        painter.drawRect(frame.adjusted(1, 1, -1, -1));
    });
    year.installEventFilter(this);
}

void ShownMonthMark::SetShown(int year, int month)
{
    if (year == year_ && month == month_)
        return;
    year_ = year;
    month_ = month;
    layer_->update();
}

QRect ShownMonthMark::Frame() const
{
    // month_ starts at 0, so nothing is framed until SetShown gives a month from 1 to 12.
    if (view_.Year() != year_ || month_ < 1 || month_ > 12)
        return {};
    const YearLayout layout = view_.Layout();
    const int left = layout.ColumnLeft(0);
    return QRect(left, layout.RowTop(month_), layout.GridRight() + 1 - left,
                 layout.RowHeight(month_));
}

bool ShownMonthMark::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &view_ || event->type() != QEvent::MouseButtonPress)
        return false;
    try {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint at = mouse->position().toPoint();
        // Other buttons, Shift-clicks and points outside the planner pass through without asking
        // for a month.
        if (mouse->button() != Qt::LeftButton || (mouse->modifiers() & Qt::ShiftModifier) ||
            !view_.rect().contains(at))
            return false;
        // Relayout runs before CellAt so the hit test uses the planner's present layout.
        view_.Relayout();
        const int month = view_.CellAt(at.x(), at.y()).row;
        if (month >= 1 && month <= 12)
            Q_EMIT MonthClicked(view_.Year(), month);
    } catch (const std::exception&) {
        // A click the planner cannot place asks for nothing.
    }
    // Always false: the press still reaches the planner and its own handling.
    return false;
}

}  // namespace rv
