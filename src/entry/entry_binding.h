#pragma once

// How every dialog entry point binds its form to the caller's window and runs it:
//   1. window 0 means the active window;
//   2. the owner window is saved and the given window becomes the owner;
//   3. the form is created, run modally and destroyed, also when running it fails;
//   4. the saved owner is restored before a failure goes on;
//   5. the modal result is returned.
// At the C boundary ExportGuard turns any failure into the result 0 and a line on stderr.

#include <cstdio>
#include <exception>
#include <functional>
#include <memory>

#include "dialogs/guarded_dialog.h"
#include "dialogs/owner_window.h"

class QApplication;

namespace rv {

// The process's QApplication; one is created when the host has none and kept for the life of
// the process (Qt allows only one, and a host may call several entry points). Before creating
// one it throws std::runtime_error when no window system can be reached (no QT_QPA_PLATFORM, no
// WAYLAND_DISPLAY, and no X display that answers): Qt would abort the host's process there.
QApplication& EnsureApplication();

// The calling thread's active window: the X11 id of the application's active top-level window,
// or 0 when it has none.
WindowHandle ActiveWindowHandle();

// Makes a top-level form transient for a foreign (host) window so that the window manager keeps
// it above its owner, centres it over the owner (on the screen for window 0) and gives its
// window the form's class (form_placement.h). The transient link is left out for window 0 or
// when the window system cannot adopt the id.
void BindFormToOwner(QWidget& form, WindowHandle owner);

using FormFactory = std::function<std::unique_ptr<GuardedDialog>()>;
using AfterClose = std::function<void(GuardedDialog&)>;

// Steps 1 to 5 above. afterClose runs after the modal loop and before the form is destroyed
// (ShowExportImportWiz copies its ImportDone byte there), also after a failure. A failure stored by the form is
// rethrown after the form is destroyed and the owner restored.
int RunModalEntry(WindowHandle window, const FormFactory& createForm,
                  const AfterClose& afterClose = {});

// Calls body and returns its result; any exception becomes `failureResult` and a message on
// standard error. Use at every exported function.
template <typename F>
int ExportGuard(const char* exportName, F&& body, int failureResult = 0) noexcept
{
    try {
        return std::forward<F>(body)();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "rvwiz: %s: %s\n", exportName, e.what());
    } catch (...) {
        std::fprintf(stderr, "rvwiz: %s: unknown failure\n", exportName);
    }
    return failureResult;
}

}  // namespace rv
