#pragma once

// "Vis i panelet": rondavik-tray started at each login by its own autostart entry, the packaged
// rondavik-tray.desktop copied into the user's autostart folder with the program's full path on
// its Exec line, and removed again when switched off.

#include <string>

class QAction;
class QWidget;

namespace rv {

inline constexpr char kPanelEntryName[] = "rondavik-tray.desktop";

// The entry in $XDG_CONFIG_HOME/autostart (or ~/.config/autostart); empty when no configuration
// folder can be named.
std::string PanelEntryPath();
// rondavik-tray beside the host.
std::string TrayProgramPath();
// The packaged entry with Exec set to the program at trayPath, quoted.
std::string PanelEntryText(const std::string& trayPath);
// on: writes the entry (atomically, making the folder); off: removes it. WriteError, or
// std::runtime_error without a configuration folder.
void SetPanelShown(bool on, const std::string& trayPath);

// The checkable menu entry: checked when the entry exists; switching it on also starts the
// program (a second one steps aside), a failure is shown and the check put back.
QAction* MakePanelAction(QWidget* parent);

}  // namespace rv
