#pragma once

// The logon command: an XDG autostart entry that runs the library's silent wallpaper refresh
// through rvwiz-run at each logon of the user.

#include <optional>
#include <string>

namespace rv {

inline constexpr const char* kAutostartFileName = "rondavik-wallpaper.desktop";

struct LogonCommand {
    std::string runnerPath;   // absolute path of rvwiz-run
    std::string libraryPath;  // absolute path of librvwiz.so
};

// $XDG_CONFIG_HOME (when absolute) or ~/.config, then "autostart/rondavik-wallpaper.desktop".
// Empty when no configuration folder can be named.
std::string AutostartFilePath();

// The runner and library of this process: the library file that holds this code (found with
// dladdr) and rvwiz-run beside it, in ../bin from it, beside the running program, or on PATH.
// Empty fields when one cannot be found.
LogonCommand CurrentLogonCommand();

// An argument of an Exec line: quoted, with the characters that the Desktop Entry rules
// reserve escaped, and ready to stand in the file (string escapes and "%%" applied).
// Throws std::invalid_argument for a text with control characters, which no Exec line can hold.
std::string QuoteExecArgument(const std::string& argument);

// The whole text of the autostart entry.
std::string LogonEntryText(const LogonCommand& command);

// An entry of the autostart folder at path: with a text, written atomically (the folder made
// when missing); without, removed when it exists. std::runtime_error for an empty path (no
// configuration folder), the settings layer's write error when the entry cannot be written.
void PutAutostartEntry(const std::string& path, const std::optional<std::string>& text);

// on: writes the entry (atomically, creating the autostart folder); off: removes it when it
// exists. Throws the settings layer's write error when the entry cannot be written, and
// std::runtime_error when the runner or library cannot be found.
void SetLogonRefresh(bool on);
void SetLogonRefresh(bool on, const LogonCommand& command);

}  // namespace rv
