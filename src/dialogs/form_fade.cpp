/*
 * Parented to the form and installed as its event filter. A Show event (only the first, unless
 * everyShow) calls Start, which either sets full opacity at once or resets it to zero and starts
 * the timer whose Tick raises it by kStep until 255.
 */
#include "dialogs/form_fade.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

#include <algorithm>

#include "storage/data_folder.h"
#include "storage/settings.h"

namespace rv {

FormFade::FormFade(QWidget& form, bool everyShow, bool opacitySupported)
    : QObject(&form), form_(form), everyShow_(everyShow), opacitySupported_(opacitySupported)
{
    timer_.setInterval(kIntervalMs);
    connect(&timer_, &QTimer::timeout, this, &FormFade::Tick);
    form_.installEventFilter(this);
}

FormFade::~FormFade() = default;

bool FormFade::FadeWanted()
{
    return ReadBoolSetting("Diverse", "FormFade", true, DataFileKind::Data);
}

bool FormFade::OpacitySupported()
{
    const QString platform = QGuiApplication::platformName();
    return !(platform == QLatin1String("offscreen") || platform == QLatin1String("minimal") ||
             platform.startsWith(QLatin1String("wayland")));
}

bool FormFade::eventFilter(QObject* watched, QEvent* event)
{
    // Show comes before the window is mapped, so the first frame is already transparent.
    if (watched == &form_ && event->type() == QEvent::Show && (everyShow_ || !shown_)) {
        shown_ = true;
        Start();
    }
    return QObject::eventFilter(watched, event);
}

void FormFade::Start()
{
    // Stopping first lets a show during a running fade restart it from zero.
    timer_.stop();
    // The setting is read on each Start, so a change applies from the next showing.
    if (!FadeWanted() || !opacitySupported_) {
        opacity_ = 255;
        form_.setWindowOpacity(1.0);
        return;
    }
    opacity_ = 0;
    form_.setWindowOpacity(0.0);
    timer_.start();
}

void FormFade::Tick()
{
    // Clamped at 255: after 21 ticks the opacity is 252, and the 22nd tick gives 255 instead of
    // 264.
    opacity_ = std::min(255, opacity_ + kStep);
    form_.setWindowOpacity(opacity_ / 255.0);
    if (opacity_ >= 255)
        timer_.stop();
}

}  // namespace rv
