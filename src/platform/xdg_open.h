#pragma once

// Opening an address (a web page, a mail to someone) with the desktop's opener xdg-open, which
// hands it to the program the user chose for it and tells whether it could.

#include <chrono>
#include <string>

namespace rv {

enum class XdgOpenResult {
    Opened,       // xdg-open handed the address on, or is still running the program it chose
    Failed,       // xdg-open found no program for the address, or the program failed
    NotInstalled  // there is no xdg-open to ask
};

// Runs xdg-open with the address as its one argument (never through a shell's parsing) and
// waits at most `wait` for its answer. Without a desktop environment xdg-open runs the chosen
// program in front instead of handing it on; one still running after `wait` has opened the
// address. xdg-open is started away from this process, so nothing is left to wait for.
XdgOpenResult XdgOpen(const std::string& address,
                      std::chrono::milliseconds wait = std::chrono::seconds(3));

}  // namespace rv
