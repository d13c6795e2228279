#include "dialogs/form_fade.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

#include <algorithm>

#include "storage/data_folder.h"
#include "storage/settings.h"

namespace rv {

TFormFade::TFormFade(QWidget& form, bool everyShow, bool opacitySupported)
    : QObject(&form), form_(form), everyShow_(everyShow), opacitySupported_(opacitySupported)
{
    timer_.setInterval(kIntervalMs);
    connect(&timer_, &QTimer::timeout, this, &TFormFade::Tick);
    form_.installEventFilter(this);
}

TFormFade::~TFormFade() = default;

bool TFormFade::FadeWanted()
{
    return ReadBoolSetting("Diverse", "FormFade", true, DataFileKind::Data);
}

bool TFormFade::OpacitySupported()
{
    const QString platform = QGuiApplication::platformName();
    return !(platform == QLatin1String("offscreen") || platform == QLatin1String("minimal") ||
             platform.startsWith(QLatin1String("wayland")));
}

bool TFormFade::eventFilter(QObject* watched, QEvent* event)
{
    // Show comes before the window is mapped, so the first frame is already transparent.
    if (watched == &form_ && event->type() == QEvent::Show && (everyShow_ || !shown_)) {
        shown_ = true;
        Start();
    }
    return QObject::eventFilter(watched, event);
}

void TFormFade::Start()
{
    timer_.stop();
    if (!FadeWanted() || !opacitySupported_) {
        opacity_ = 255;
        form_.setWindowOpacity(1.0);
        return;
    }
    opacity_ = 0;
    form_.setWindowOpacity(0.0);
    timer_.start();
}

void TFormFade::Tick()
{
    opacity_ = std::min(255, opacity_ + kStep);
    form_.setWindowOpacity(opacity_ / 255.0);
    if (opacity_ >= 255)
        timer_.stop();
}

}  // namespace rv
