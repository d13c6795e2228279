#pragma once

// A see-through layer over a view that draws marks of the host's own (chosen days, the month
// shown elsewhere) without touching the view's drawing, which print and the wallpaper share.
// It keeps the view's size, repaints with it, and lets the mouse through.

#include <QWidget>

#include <functional>

namespace rv {

class ViewLayer : public QWidget {
public:
    // paint draws on the layer in the view's coordinates; an exception it throws leaves the
    // layer empty for that paint.
    ViewLayer(QWidget& view, const QString& name, std::function<void(QPainter&)> paint);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget& view_;
    std::function<void(QPainter&)> paint_;
};

}  // namespace rv
