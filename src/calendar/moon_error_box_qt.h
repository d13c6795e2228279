#pragma once

// The library's moon error hook: a failed month of moon phases shows the message box
// "Feil: 800" (caption "Feil", error icon, OK, no owner window).

#include <string_view>

namespace rv {

// Installs ShowMoonError as the moon error hook (see moon_phases.h).
void InstallMoonErrorBox() noexcept;

// Shows the box when a QApplication exists, since a box needs one; otherwise writes the
// message to standard error. Never throws.
void ShowMoonError(std::string_view message) noexcept;

}  // namespace rv
