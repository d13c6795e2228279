/*
 * Turns gallery pages into images. Take builds a sample's widget inside a padded window and shows
 * it. It then cancels any hover, runs the sample's prepare, lets events settle and grabs the
 * window. RenderPage lays those shots out in rows that wrap at kPageWidth, with each label above
 * its picture, and ContactSheet stacks page images under their titles. All layout is in logical
 * pixels, and images carry the primary screen's device pixel ratio, so the same layout comes out
 * twice as large under QT_SCALE_FACTOR=2.
 */
#include <QApplication>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTest>

#include <algorithm>

#include "gallery.h"

namespace gallery {

namespace {

constexpr int kPageWidth = 960;  // logical pixels; samples wrap onto the next row after it
constexpr int kGap = 12;
constexpr int kPadding = 8;  // round each sample, in the dialogs' colour

// Falls back to 1.0 when there is no primary screen.
qreal Ratio()
{
    return QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->devicePixelRatio()
                                            : 1.0;
}

// Three passes, so events posted while the earlier ones were handled are also done before the
// grab; there is no waiting beyond that.
void Settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

struct Shot {
    QString label;
    QImage image;  // at Ratio(), devicePixelRatio set
};

// The size is read before setParent and set again after it, and the widget is shown only once the
// window is exposed. prepare runs last so that it sees an active window. The widget is destroyed
// before the window, which would otherwise delete it as a child.
Shot Take(const Sample& sample)
{
    // A window of the dialogs' colour with the sample inside, so that transparent controls
    // show what they stand on.
    QWidget window;
    window.setAutoFillBackground(true);
    // The window itself holds the focus, so that a sample is focused only when it asks to be.
    window.setFocusPolicy(Qt::StrongFocus);
    std::unique_ptr<QWidget> widget = sample.make();
    const QSize size = widget->size();
    widget->setParent(&window);
    widget->move(kPadding, kPadding);
    widget->resize(size);
    window.resize(size + QSize(2 * kPadding, 2 * kPadding));
    window.show();
    window.activateWindow();
    (void)QTest::qWaitForWindowExposed(&window);
    widget->show();
    window.setFocus(Qt::OtherFocusReason);
    // Wherever the platform's pointer is, a sample is hot only when it asks to be.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(widget.get(), &leave);
    if (sample.prepare)
        sample.prepare(*widget);
    Settle();
    QImage image = window.grab().toImage();
    widget.reset();
    return {sample.label, image};
}

}  // namespace

void MakeHot(QWidget& widget)
{
    const QPointF at(widget.width() / 2.0, widget.height() / 2.0);
    QEnterEvent enter(at, at, widget.mapToGlobal(at));
    QApplication::sendEvent(&widget, &enter);
}

void MakeFocused(QWidget& widget)
{
    widget.window()->activateWindow();
    (void)QTest::qWaitForWindowActive(widget.window());
    widget.setFocus(Qt::TabFocusReason);
}

QImage RenderPage(const Page& page)
{
    std::vector<Shot> shots;
    for (const Sample& sample : page.samples())
        shots.push_back(Take(sample));

    const qreal ratio = Ratio();
    QFont labelFont = QApplication::font();
    labelFont.setPointSizeF(labelFont.pointSizeF() * 0.9);
    const QFontMetrics fm(labelFont);
    const int labelHeight = fm.height() + 2;

    // Rows of samples, wrapped at the page width.
    struct Place {
        QPoint at;
        const Shot* shot;
    };
    std::vector<Place> places;
    int x = kGap;
    int y = kGap;
    int rowHeight = 0;
    int width = 0;
    for (const Shot& shot : shots) {
        const QSize size = shot.image.deviceIndependentSize().toSize();
        const int cellWidth = std::max(size.width(), fm.horizontalAdvance(shot.label));
        // A cell wraps only when it is not the first in its row, so a cell wider than the page
        // still gets a row of its own. With 547-wide cells, the first sits at x=12 and moves x to
        // 571; 571+547 passes 960, so the next cell starts a new row.
        if (x > kGap && x + cellWidth > kPageWidth) {
            x = kGap;
            y += rowHeight + kGap;
            rowHeight = 0;
        }
        places.push_back({QPoint(x, y), &shot});
        x += cellWidth + kGap;
        // x includes the trailing gap, so the page keeps a gap on its right edge.
        width = std::max(width, x);
        rowHeight = std::max(rowHeight, labelHeight + size.height());
    }
    // The page is at least 200 wide; the height closes the last row and adds the bottom gap.
    const QSize pageSize(std::max(width, 200), y + rowHeight + kGap);

    // The image is sized in device pixels. With the ratio set, the painter below works in the same
    // logical pixels as the layout.
    QImage image(pageSize * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(QColor(0xF4, 0xF4, 0xF4));
    QPainter painter(&image);
    painter.setFont(labelFont);
    painter.setPen(QColor(0x40, 0x40, 0x40));
    for (const Place& place : places) {
        painter.drawText(QRect(place.at, QSize(kPageWidth, labelHeight)),
                         Qt::AlignLeft | Qt::AlignTop, place.shot->label);
        painter.drawImage(place.at + QPoint(0, labelHeight), place.shot->image);
    }
    return image;
}

// The first pass measures and the second draws. With a 12-pixel gap, a 20-pixel title and pages
// 400 and 300 high, the height is 12 + 20+400+12 + 20+300+12 = 776.
QImage ContactSheet(const std::vector<std::pair<QString, QImage>>& pages)
{
    const qreal ratio = Ratio();
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.3);
    const int titleHeight = QFontMetrics(titleFont).height() + 6;
    int width = 0;
    int height = kGap;
    for (const auto& [title, image] : pages) {
        const QSize size = image.deviceIndependentSize().toSize();
        width = std::max(width, size.width());
        height += titleHeight + size.height() + kGap;
    }
    QImage sheet(QSize(width + 2 * kGap, height) * ratio, QImage::Format_RGB32);
    sheet.setDevicePixelRatio(ratio);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    painter.setFont(titleFont);
    int y = kGap;
    for (const auto& [title, image] : pages) {
        painter.setPen(Qt::black);
        painter.drawText(QRect(kGap, y, width, titleHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         title);
        y += titleHeight;
        painter.drawImage(QPoint(kGap, y), image);
        y += image.deviceIndependentSize().toSize().height() + kGap;
    }
    return sheet;
}

}  // namespace gallery
