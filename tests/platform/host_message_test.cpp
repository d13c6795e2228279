#include <gtest/gtest.h>

#include <cstdlib>

// Xlib's macros (None, Bool, Status) after GoogleTest, whose templates use those names.
#include <X11/Xlib.h>

#include "support/x11_client_message.h"

#include "platform/host_identity.h"
#include "platform/host_message.h"

namespace {

using namespace rv;

// A window of the virtual X server the test run starts, made on a connection of the test's own
// as the host makes its main window.
TEST(HostMessage, OwnerWindowReceivesTheMessageUnderXvfb)
{
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display)
        GTEST_SKIP() << "no X server (the test command runs the tests under xvfb-run)";
    rvtest::HostWindow host;
    Display* dpy = host.Connection();
    ASSERT_NE(dpy, nullptr);
    const Window window = host.Id();

    ASSERT_TRUE(PostHostMessage(window, kNotesChangedMessage));
    XClientMessageEvent received{};
    ASSERT_TRUE(rvtest::NextClientMessage(dpy, window, received));
    EXPECT_EQ(received.message_type, XInternAtom(dpy, "_RONDAVIK_MESSAGE", True));
    EXPECT_EQ(received.format, 32);
    EXPECT_EQ(received.data.l[0], 0x0446);
    EXPECT_EQ(received.data.l[1], 0);
    EXPECT_EQ(received.data.l[2], 0);
    EXPECT_FALSE(rvtest::NextClientMessage(dpy, window, received)) << "one message per call";

    // Window 0 gets nothing; a window that is gone is an X error that must not end the program.
    EXPECT_FALSE(PostHostMessage(0, kNotesChangedMessage));
    host.Destroy();
    EXPECT_FALSE(PostHostMessage(window, kNotesChangedMessage));
}

}  // namespace
