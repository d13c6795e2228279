/*
 * Sends moon-phase failures to a Qt error box while a GUI application is running, and otherwise to
 * standard error.
 */
#include "calendar/moon_error_box_qt.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>

#include <cstdio>

#include "calendar/calendar_texts.h"
#include "calendar/moon_phases.h"
#include "storage/utf8_qt.h"

namespace rv {

void InstallMoonErrorBox() noexcept
{
    SetMoonErrorHook(&ShowMoonError);
}

void ShowMoonError(std::string_view message) noexcept
{
    try {
        // A bare QCoreApplication fails this cast, so console runs print to standard error instead
        // of creating a widget.
        if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr) {
            QMessageBox box(QMessageBox::Critical, FromUtf8(kMoonErrorCaption), FromUtf8(message),
                            QMessageBox::Ok, nullptr);
            box.exec();
            return;
        }
    } catch (...) {
        // Fall through to the plain report below.
    }
    // %.* limits the output to the view's own length, since a string_view need not end in a null.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
}

}  // namespace rv
