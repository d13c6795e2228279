/*
 * Answers screen questions through Qt when a GUI application runs on a real platform, and
 * otherwise falls back to a direct X connection and then to fixed numbers. Qt reports logical
 * sizes, so each one is scaled by the screen's device pixel ratio into device pixels.
 * ChooseQtPlatformForDisplay only sets QT_QPA_PLATFORM, so it must run before any application is
 * created.
 */
#include "platform/screen_size.h"

#include <cmath>
#include <cstdlib>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

#include <X11/Xlib.h>

#include "platform/x11_handles.h"

namespace rv {

namespace {

// offscreen and minimal show nothing on a user's screen, and an empty name means no GUI platform,
// so Qt's screens are not asked in these cases.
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
    return OpenXDisplay(displayName) != nullptr;
}

QSize PrimaryScreenSize()
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) &&
        RealDisplayPlatform(QGuiApplication::platformName())) {
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const double ratio = screen->devicePixelRatio();
            const QSize logical = screen->size();
            // For example, a 1280 x 720 logical screen at ratio 1.5 gives 1920 x 1080 device
            // pixels.
            return {static_cast<int>(std::lround(logical.width() * ratio)),
                    static_cast<int>(std::lround(logical.height() * ratio))};
        }
    }
    if (const char* name = std::getenv("DISPLAY"); name && *name) {
        if (const XDisplayPtr display = OpenXDisplay(name)) {
            const int screen = DefaultScreen(display.get());
            return {DisplayWidth(display.get(), screen), DisplayHeight(display.get(), screen)};
        }
    }
    return {kFallbackScreenWidth, kFallbackScreenHeight};
}

QRect PrimaryWorkArea(QSize screen)
{
    const QRect whole(QPoint(0, 0), screen);
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ||
        !RealDisplayPlatform(QGuiApplication::platformName()))
        return whole;
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary)
        return whole;
    const double ratio = primary->devicePixelRatio();
    const auto pixels = [ratio](int v) { return static_cast<int>(std::lround(v * ratio)); };
    const QRect geometry = primary->geometry();
    // The work area applies only when `screen` is the primary screen at its current pixel size;
    // for any other size the caller gets the whole picture.
    if (QSize(pixels(geometry.width()), pixels(geometry.height())) != screen)
        return whole;
    const QRect available = primary->availableGeometry();
    // Offsets are taken from the screen's own origin, so a primary screen placed at x 1920 in the
    // virtual desktop still gives an area that starts near 0.
    const QRect area(pixels(available.x() - geometry.x()), pixels(available.y() - geometry.y()),
                     pixels(available.width()), pixels(available.height()));
    // An area that lies wholly outside the picture falls back to the whole picture.
    return area.intersected(whole).isEmpty() ? whole : area.intersected(whole);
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
