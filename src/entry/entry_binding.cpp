#include "entry/entry_binding.h"

#include <QApplication>
#include <QWindow>

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "dialogs/form_placement.h"
#include "platform/screen_size.h"
#include "storage/qt_translation_qt.h"

namespace rv {

namespace {

// QApplication keeps references to argc and argv for its whole life.
int g_argc = 1;
char g_programName[] = "rvwiz";
char* g_argv[] = {g_programName, nullptr};

bool EnvironmentSet(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value;
}

// Qt ends the process when no platform plugin can start, so a host without a display would die
// inside the call. A platform named in the environment is trusted; else a Wayland socket name is
// trusted, and an X display must answer.
void RequireDisplay()
{
    if (EnvironmentSet("QT_QPA_PLATFORM") || EnvironmentSet("WAYLAND_DISPLAY"))
        return;
    if (!EnvironmentSet("DISPLAY"))
        throw std::runtime_error(
            "no display to show a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)");
    if (!XDisplayReachable())
        throw std::runtime_error(std::string("the X display ") + std::getenv("DISPLAY") +
                                 " cannot be opened");
}

}  // namespace

QApplication& EnsureApplication()
{
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        return *app;
    RequireDisplay();
    // Deliberately never deleted: the host may call again, and Qt cannot tear down and rebuild
    // its platform integration safely inside one process.
    static QApplication* created = new QApplication(g_argc, g_argv);
    return *created;
}

WindowHandle ActiveWindowHandle()
{
    if (QWidget* active = QApplication::activeWindow())
        return static_cast<WindowHandle>(active->winId());
    return 0;
}

void BindFormToOwner(QWidget& form, WindowHandle owner)
{
    form.winId();  // creates the native window so it has a handle
    PlaceForm(form, owner);
    QWindow* handle = form.windowHandle();
    if (owner == 0 || !handle)
        return;
    // A window of our own process: parent the form to it directly.
    for (QWindow* w : QGuiApplication::topLevelWindows()) {
        if (w != handle && static_cast<WindowHandle>(w->winId()) == owner) {
            handle->setTransientParent(w);
            return;
        }
    }
    // A foreign window (the host's): adopt its id. The foreign QWindow is owned by the form.
    if (QWindow* foreign = QWindow::fromWinId(static_cast<WId>(owner))) {
        QObject::connect(&form, &QObject::destroyed, foreign, &QObject::deleteLater);
        handle->setTransientParent(foreign);
    }
}

int RunModalEntry(WindowHandle window, const FormFactory& createForm, const AfterClose& afterClose)
{
    EnsureApplication();
    // Qt's own dialogs that the form opens speak Norwegian while it runs.
    const TQtTranslation qtTexts;
    if (window == 0)
        window = ActiveWindowHandle();
    const OwnerWindowScope owner(window);

    std::exception_ptr failure;
    int result = 0;
    {
        std::unique_ptr<GuardedDialog> form = createForm();
        BindFormToOwner(*form, window);
        result = form->exec();
        failure = form->Failure();
        if (afterClose)
            afterClose(*form);
    }
    if (failure)
        std::rethrow_exception(failure);
    return result;
}

}  // namespace rv
