#include "view_layer.h"

#include <QEvent>
#include <QPainter>

#include <exception>

namespace rv {

ViewLayer::ViewLayer(QWidget& view, const QString& name, std::function<void(QPainter&)> paint)
    : QWidget(&view), view_(view), paint_(std::move(paint))
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(view.rect());
    view.installEventFilter(this);
}

bool ViewLayer::eventFilter(QObject* watched, QEvent* event)
{
    // A repaint of the view repaints the child over it as well: the layer follows the view's
    // size only. Asking for a paint of the layer here would repaint the view below it again,
    // without end.
    if (watched == &view_ && event->type() == QEvent::Resize)
        setGeometry(view_.rect());
    return false;
}

void ViewLayer::paintEvent(QPaintEvent*)
{
    try {
        QPainter painter(this);
        paint_(painter);
    } catch (const std::exception&) {
        // Marks that cannot be placed are left out; the view below is whole.
    }
}

}  // namespace rv
