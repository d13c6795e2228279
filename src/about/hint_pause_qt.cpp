#include "about/hint_pause_qt.h"

#include <QApplication>
#include <QHelpEvent>
#include <QPointer>
#include <QToolTip>
#include <QWidget>

namespace rv {

namespace {

int g_pause = 0;

// Shows each widget's tool tip for the pause in force, in place of Qt's own showing.
class HintPauseFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (g_pause <= 0 || event->type() != QEvent::ToolTip)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget->toolTip().isEmpty())
            return false;
        const auto* help = static_cast<QHelpEvent*>(event);
        QToolTip::showText(help->globalPos(), widget->toolTip(), widget, QRect(), g_pause);
        return true;
    }
};

}  // namespace

int HintHidePause()
{
    return g_pause;
}

void SetHintHidePause(int ms)
{
    g_pause = ms > 0 ? ms : 0;
    // One filter for the life of the application; it does nothing while no pause is set.
    static QPointer<HintPauseFilter> filter;
    if (g_pause > 0 && !filter && qApp) {
        filter = new HintPauseFilter(qApp);
        qApp->installEventFilter(filter);
    }
}

HintPauseScope::HintPauseScope(int ms) : saved_(HintHidePause())
{
    SetHintHidePause(ms);
}

HintPauseScope::~HintPauseScope()
{
    SetHintHidePause(saved_);
}

}  // namespace rv
