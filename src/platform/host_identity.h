#pragma once

// What identifies the host program Rondavik on the desktop, shared by the host itself, the
// restarter that waits for its main window to close, and the library that posts messages to it.
// Plain constants: the restarter uses them without Qt.

#include <cstdint>

namespace rv {

// The executable's file name; the restarter starts the one in its own folder.
inline constexpr char kHostProgramName[] = "Rondavik";

// The main window: its WM_CLASS class and its fixed title (UTF-8; two blanks before the
// copyright notice). The restarter counts a window as the host only when both match.
inline constexpr char kHostWindowClass[] = "TfrmHoved";
inline constexpr char kHostWindowTitle[] = "Rondavik 4.0.1.120  \u00A9 2004-2008 Tindvik";

// Messages to the host window: an X11 ClientMessage of this type, format 32, whose first data
// word is the message number and the next two are 0.
inline constexpr char kHostMessageAtom[] = "_RONDAVIK_MESSAGE";
// Notes were deleted; the host reloads them.
inline constexpr std::uint32_t kNotesChangedMessage = 0x0446;

}  // namespace rv
