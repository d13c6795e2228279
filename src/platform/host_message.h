#pragma once

// Messages from the library to the host's window. On X11 a message is a ClientMessage of type
// "_RONDAVIK_MESSAGE", format 32, whose data words are the message number, 0 and 0, sent to the
// owner window on a connection of its own so that it does not depend on the toolkit's.

#include <cstdint>

namespace rv {

// Sends the message to the window and waits until the X server has taken it. False, and nothing
// sent, for window 0, without an X display, or when the window does not exist (an X error that
// is caught here instead of ending the program).
bool PostHostMessage(unsigned long window, std::uint32_t message) noexcept;

}  // namespace rv
