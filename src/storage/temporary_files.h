#pragma once

// The temporary files this process is writing (each file is written beside its target and then
// renamed over it). A program that ends by INT, TERM or HUP removes them on its way out, so that
// an interrupted run leaves nothing of its own behind; what a kill leaves is removed at the next
// start (RemoveStaleTemporaries, folder_change.h).

#include <string>

namespace rv {

// Remembers a temporary file until it is forgotten. Up to kMaxTemporaries at a time; more are
// not remembered (they are still removed at the next start).
inline constexpr int kMaxTemporaries = 32;
void RememberTemporary(const std::string& path) noexcept;
// The file was renamed into place, removed, or handed to a change record that finishes it.
void ForgetTemporary(const std::string& path) noexcept;

// For a program's main(): INT, TERM and HUP, where they still end the process by default, first
// remove the remembered files and then end it as the signal would have. A signal that the
// process ignores or handles itself is left alone.
void RemoveTemporariesOnSignals() noexcept;

}  // namespace rv
