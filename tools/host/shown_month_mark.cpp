#include "shown_month_mark.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include <exception>

#include "views/year_view.h"

namespace rv {

namespace {

class FrameLayer : public QWidget {
public:
    FrameLayer(QWidget& view, const ShownMonthMark& mark) : QWidget(&view), mark_(mark)
    {
        setObjectName(QStringLiteral("lagVistMaaned"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setGeometry(view.rect());
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const QRect frame = mark_.Frame();
        if (frame.isEmpty())
            return;
        QPainter painter(this);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.drawRect(frame.adjusted(1, 1, -1, -1));
    }

private:
    const ShownMonthMark& mark_;
};

}  // namespace

ShownMonthMark::ShownMonthMark(TmurRondavikYear& year) : QObject(&year), view_(year)
{
    layer_ = new FrameLayer(year, *this);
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
    if (view_.Year() != year_ || month_ < 1 || month_ > 12)
        return {};
    const YearLayout layout = view_.Layout();
    const int left = layout.ColumnLeft(0);
    return QRect(left, layout.RowTop(month_), layout.GridRight() + 1 - left,
                 layout.RowHeight(month_));
}

bool ShownMonthMark::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &view_)
        return false;
    try {
        switch (event->type()) {
        case QEvent::Resize: layer_->setGeometry(view_.rect()); break;
        case QEvent::Paint: layer_->update(); break;
        case QEvent::MouseButtonPress: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton || (mouse->modifiers() & Qt::ShiftModifier))
                break;
            const QPoint at = mouse->position().toPoint();
            if (!view_.rect().contains(at))
                break;
            view_.Relayout();
            const int month = view_.CellAt(at.x(), at.y()).row;
            if (month >= 1 && month <= 12)
                Q_EMIT MonthClicked(view_.Year(), month);
            break;
        }
        default: break;
        }
    } catch (const std::exception&) {
        // A click the planner cannot place asks for nothing.
    }
    return false;
}

}  // namespace rv
