#include "dialogs/form_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace rv {

namespace {

Display* QtDisplay()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

// Sets the class part of WM_CLASS and keeps the resource name Qt gave the window.
void SetWindowClass(Display* display, Window window, const QByteArray& className)
{
    XClassHint current{};
    QByteArray name = "rvwiz";
    if (XGetClassHint(display, window, &current)) {
        if (current.res_name)
            name = current.res_name;
        XFree(current.res_name);
        XFree(current.res_class);
    }
    QByteArray cls = className;
    XClassHint hint{name.data(), cls.data()};
    XSetClassHint(display, window, &hint);
    XFlush(display);
}

}  // namespace

QPoint CentredPosition(QSize size, const QRect& owner, const QRect& available) noexcept
{
    const QRect around = owner.isEmpty() ? available : owner;
    int x = around.x() + (around.width() - size.width()) / 2;
    int y = around.y() + (around.height() - size.height()) / 2;
    if (!available.isEmpty()) {
        x = std::max(available.left(), std::min(x, available.right() + 1 - size.width()));
        y = std::max(available.top(), std::min(y, available.bottom() + 1 - size.height()));
    }
    return {x, y};
}

QRect OwnerRect(WindowHandle owner)
{
    if (owner == 0)
        return {};
    // A window of this process: Qt knows its frame.
    for (QWindow* w : QGuiApplication::topLevelWindows()) {
        if (static_cast<WindowHandle>(w->winId()) == owner)
            return w->isVisible() ? w->frameGeometry() : QRect();
    }
    Display* display = QtDisplay();
    if (!display)
        return {};
    // A foreign window: its size, and where its origin lies on the root window. X errors on a
    // window that has gone are Qt's to report; the attributes then read as failed.
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, static_cast<Window>(owner), &attributes) ||
        attributes.map_state != IsViewable)
        return {};
    int x = 0;
    int y = 0;
    Window child = 0;
    if (!XTranslateCoordinates(display, static_cast<Window>(owner), attributes.root, 0, 0, &x, &y,
                               &child))
        return {};
    // X counts device pixels; Qt's geometry counts device-independent ones.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal ratio = screen ? screen->devicePixelRatio() : 1.0;
    return QRect(QPoint(qRound(x / ratio), qRound(y / ratio)),
                 QSize(qRound(attributes.width / ratio), qRound(attributes.height / ratio)));
}

QByteArray FormClassName(const QWidget& form)
{
    QByteArray name = form.metaObject()->className();
    const qsizetype colon = name.lastIndexOf("::");
    return colon < 0 ? name : name.mid(colon + 2);
}

void PlaceForm(QWidget& form, WindowHandle owner)
{
    if (!form.testAttribute(Qt::WA_Resized))
        form.adjustSize();
    // The forms are laid out for one size: the window system offers no resizing and no
    // maximising.
    form.setFixedSize(form.size());
    const QRect ownerRect = OwnerRect(owner);
    QScreen* screen = ownerRect.isEmpty() ? QGuiApplication::primaryScreen()
                                          : QGuiApplication::screenAt(ownerRect.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    form.move(CentredPosition(form.size(), ownerRect, available));

    if (Display* display = QtDisplay(); display && form.windowHandle())
        SetWindowClass(display, static_cast<Window>(form.winId()), FormClassName(form));
}

}  // namespace rv
