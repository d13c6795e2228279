// restarter ARGUMENTS...
//
// Waits until the host's main window has closed and starts the host again from this program's
// folder with the same arguments. Three outcomes, each ending with exit code 0:
//   - no argument, or only blank ones: an error box (and the text on standard error);
//   - the host window is gone (at once, or within 5000 ms): the host is started, detached;
//   - the host window is still there after 5000 ms: the bell, nothing started.
// An X display that does not answer within a few seconds counts as none: the host is started.

#include <X11/Xlib.h>

#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "platform/host_identity.h"
#include "platform/x11_handles.h"
#include "restarter/error_box.h"
#include "restarter/host_launch.h"
#include "restarter/host_window.h"
#include "restarter/restart_wait.h"

namespace {

constexpr char kStandaloneText[] =
    "Denne modulen tilh\u00F8rer Rondavik og kan ikke kj\u00F8res "
    "selvstendig.";
constexpr char kStandaloneCaption[] = "Error";

void Refuse()
{
    std::fprintf(stderr, "%s\n", kStandaloneText);
    std::fflush(stderr);
    rv::ShowErrorBox(kStandaloneCaption, kStandaloneText);
}

// With no X display there can be no host window to wait for.
rv::WaitOutcome WaitForHost(Display* display)
{
    if (!display)
        return rv::WaitOutcome::HostGone;
    return rv::WaitForHostToClose({
        .hostPresent =
            [display] {
                return rv::HostWindowPresent(display, rv::kHostWindowClass, rv::kHostWindowTitle);
            },
        .tick = rv::TickCount,
        .sleep =
            [](std::uint32_t ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); },
    });
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    if (rv::OnlyBlankArguments(arguments)) {
        Refuse();
        return 0;
    }
    const std::string host = rv::OwnFolder() + rv::kHostProgramName;

    // A display that does not answer in time counts as none.
    const rv::XDisplayPtr display = rv::OpenXDisplay(nullptr);
    const rv::WaitOutcome outcome = WaitForHost(display.get());
    if (outcome == rv::WaitOutcome::HostGone) {
        rv::StartDetached(host, arguments);
    } else {
        XBell(display.get(), 0);
        XSync(display.get(), False);
    }
    return 0;
}
