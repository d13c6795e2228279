#include "platform/host_message.h"

#include <memory>
#include <mutex>

#include <X11/Xlib.h>

#include "platform/host_identity.h"
#include "platform/x11_handles.h"

namespace rv {

namespace {

// Xlib's error handler is one per process. It is replaced only around the one request whose
// errors are expected, under a lock so that two senders do not restore each other's handler.
std::mutex g_errorMutex;
bool g_failed = false;

int NoteError(Display*, XErrorEvent*)
{
    g_failed = true;
    return 0;
}

}  // namespace

bool PostHostMessage(unsigned long window, std::uint32_t message) noexcept
{
    if (window == 0)
        return false;
    const XDisplayPtr display = OpenXDisplay(nullptr);
    if (!display)
        return false;

    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.display = display.get();
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display.get(), kHostMessageAtom, False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(message);
    event.xclient.data.l[1] = 0;
    event.xclient.data.l[2] = 0;

    const std::lock_guard lock(g_errorMutex);
    g_failed = false;
    const auto previous = XSetErrorHandler(NoteError);
    const Status sent = XSendEvent(display.get(), window, False, NoEventMask, &event);
    XSync(display.get(), False);  // a BadWindow arrives here, not later
    XSetErrorHandler(previous);
    return sent != 0 && !g_failed;
}

}  // namespace rv
