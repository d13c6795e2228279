#pragma once

// A small modal message window drawn with plain Xlib and Xft: an error sign, one line of text
// and an OK button. Closed with OK, Return, Escape, space or the window's close button.

#include <string>

namespace rv {

// Shows the box on the display named by $DISPLAY and returns when it is closed. Returns false
// at once when no display can be opened.
bool ShowErrorBox(const std::string& caption, const std::string& text);

}  // namespace rv
