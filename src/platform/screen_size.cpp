#include "platform/screen_size.h"

#include <cmath>
#include <cstdlib>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

#include <X11/Xlib.h>

namespace rv {

namespace {

bool RealDisplayPlatform(const QString& name)
{
    return name != QLatin1String("offscreen") && name != QLatin1String("minimal") &&
           !name.isEmpty();
}

}  // namespace

bool XDisplayReachable(const char* displayName)
{
    if (!displayName) {
        displayName = std::getenv("DISPLAY");
        if (!displayName || !*displayName)
            return false;
    }
    Display* display = XOpenDisplay(displayName);
    if (!display)
        return false;
    XCloseDisplay(display);
    return true;
}

QSize PrimaryScreenSize()
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) &&
        RealDisplayPlatform(QGuiApplication::platformName())) {
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const double ratio = screen->devicePixelRatio();
            const QSize logical = screen->size();
            return {static_cast<int>(std::lround(logical.width() * ratio)),
                    static_cast<int>(std::lround(logical.height() * ratio))};
        }
    }
    if (const char* name = std::getenv("DISPLAY"); name && *name) {
        if (Display* display = XOpenDisplay(name)) {
            const int screen = DefaultScreen(display);
            const QSize size(DisplayWidth(display, screen), DisplayHeight(display, screen));
            XCloseDisplay(display);
            return size;
        }
    }
    return {kFallbackScreenWidth, kFallbackScreenHeight};
}

void ChooseQtPlatformForDisplay()
{
    if (QCoreApplication::instance())
        return;
    if (const char* platform = std::getenv("QT_QPA_PLATFORM"); platform && *platform)
        return;
    if (!XDisplayReachable())
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

}  // namespace rv
