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
    if (watched == &view_) {
        if (event->type() == QEvent::Resize)
            setGeometry(view_.rect());
        else if (event->type() == QEvent::Paint)
            update();
    }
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
