/*
 * Tracks the days chosen in one calendar view by filtering the view's mouse, key and tool-tip
 * events. A left press picks the day under the mouse and sets the anchor. Dragging with the left
 * button, or a Shift-press, stretches the choice from the anchor. Double clicks and context menus
 * go through ActOn, so they act on the choice when it holds the day. Choose and ClearChoice
 * repaint the overlay layer and emit ChoiceChanged, while the geometry functions from the view
 * turn points into days and days into cells.
 */
#include "day_picker.h"

#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>
#include <QWidget>

#include <algorithm>
#include <exception>

#include "view_layer.h"

namespace rv {

namespace {

// The ends are put in order, so a drag that moves back works. For example, anchor 15 and day 12
// give 12..15.
DayRange Between(std::int32_t a, std::int32_t b)
{
    return {std::min(a, b), std::max(a, b)};
}

}  // namespace

DayPicker::DayPicker(QWidget& view, DayGeometry geometry)
    : QObject(&view), view_(view), geometry_(std::move(geometry))
{
    // One chosen day is the view's own current day; a choice of several is marked.
    layer_ = new ViewLayer(view, QStringLiteral("lagValgteDager"), [this](QPainter& painter) {
        // Nothing is drawn for no choice or a single day.
        if (!chosen_ || chosen_->Single())
            return;
        QPainterPath area;
        // Each chosen day the view shows adds its cell; days off the view give an empty rect and
        // are skipped. simplified() then merges the cells into one outline.
        for (std::int32_t day = chosen_->first; day <= chosen_->last; ++day)
            if (const QRect cell = geometry_.rectOf(day); !cell.isEmpty())
                area.addRect(cell);
        area = area.simplified();
        // The outline is the highlight colour darkened and two pixels wide; the fill is the same
        // colour at alpha 80, so the view shows through.
        QColor fill = layer_->palette().color(QPalette::Highlight);
        painter.setPen(QPen(fill.darker(130), 2));
        fill.setAlpha(80);
        painter.fillPath(area, fill);
        painter.drawPath(area);
    });
    // With a custom context menu the picker turns the point into days itself; a point on no day
    // opens no menu.
    view.setContextMenuPolicy(Qt::CustomContextMenu);
    view.installEventFilter(this);
    connect(&view, &QWidget::customContextMenuRequested, this, [this](QPoint at) {
        const std::optional<std::int32_t> day = DayAt(at);
        if (day)
            Q_EMIT MenuRequested(view_.mapToGlobal(at), ActOn(*day));
    });
}

void DayPicker::Choose(DayRange days)
{
    // An unchanged choice causes no repaint and no ChoiceChanged.
    if (chosen_ == days)
        return;
    chosen_ = days;
    layer_->update();
    Q_EMIT ChoiceChanged();
}

void DayPicker::ClearChoice()
{
    if (!chosen_)
        return;
    chosen_.reset();
    // The anchor goes with the choice, so a later Shift-press starts a new choice instead of
    // stretching an old one.
    anchor_.reset();
    layer_->update();
    Q_EMIT ChoiceChanged();
}

DayRange DayPicker::ActOn(std::int32_t day)
{
    if (chosen_ && chosen_->Contains(day))
        return *chosen_;
    // A day outside the choice becomes the new anchor and the whole choice.
    anchor_ = day;
    Choose({day, day});
    return {day, day};
}

void DayPicker::Press(QPoint at, bool extend)
{
    const std::optional<std::int32_t> day = DayAt(at);
    if (!day)
        return;
    // Shift with an anchor stretches the choice without starting a drag.
    if (extend && anchor_) {
        Choose(Between(*anchor_, *day));
        return;
    }
    anchor_ = day;
    dragging_ = true;
    Choose({*day, *day});
}

void DayPicker::Drag(QPoint at)
{
    // Without an anchor there is nothing to stretch from.
    if (!anchor_)
        return;
    if (const std::optional<std::int32_t> day = DayAt(at))
        Choose(Between(*anchor_, *day));
}

bool DayPicker::eventFilter(QObject* watched, QEvent* event)
{
    // The picker filters only its own view's events.
    if (watched != &view_)
        return false;
    try {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton)
                Press(mouse->position().toPoint(), (mouse->modifiers() & Qt::ShiftModifier) != 0);
            break;
        }
        case QEvent::MouseMove: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            // dragging_ is set only by a plain press, so a move after a Shift-press does not
            // stretch the choice.
            if (dragging_ && (mouse->buttons() & Qt::LeftButton))
                Drag(mouse->position().toPoint());
            break;
        }
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
                dragging_ = false;
            break;
        case QEvent::MouseButtonDblClick: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton)
                break;
            if (const std::optional<std::int32_t> day = DayAt(mouse->position().toPoint())) {
                // The drag stops and the event is consumed, so the view does not also handle the
                // double click.
                dragging_ = false;
                Q_EMIT Activated(ActOn(*day));
                return true;
            }
            break;
        }
        case QEvent::KeyPress:
            // Escape clears only a choice of several days; a single chosen day is the view's
            // current day and stays.
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && chosen_ &&
                !chosen_->Single()) {
                ClearChoice();
                return true;
            }
            break;
        case QEvent::ToolTip: {
            auto* help = static_cast<QHelpEvent*>(event);
            const std::optional<std::int32_t> day = DayAt(help->pos());
            const QString text = day && tipText_ ? tipText_(*day) : QString();
            // An empty text hides any tip shown. The event is consumed whether or not a tip is
            // shown.
            if (text.isEmpty()) {
                QToolTip::hideText();
                event->ignore();
            } else {
                // Passing the day's cell keeps the tip up while the mouse stays inside that cell.
                QToolTip::showText(help->globalPos(), text, &view_, geometry_.rectOf(*day));
            }
            return true;
        }
        default: break;
        }
    } catch (const std::exception&) {
        // A day that cannot be worked out is not picked; the view goes on as before.
    }
    return false;
}

}  // namespace rv
