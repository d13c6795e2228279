#!/usr/bin/env bash
# The wallpaper wizard from outside, as a host without a window shows it: rvwiz-run --dialog
# calls ShowWallpaperWiz(0) on an X server of the script's own, with a fresh data folder. The
# window "Veiviser" comes up; Escape closes it, the call returns 2, and nothing was written:
# no data folder, no autostart entry.
set -uo pipefail
build="$(cd "$1" && pwd)"
here="$(cd "$(dirname "$0")" && pwd)"
tmp=$(mktemp -d)
trap 'stop_own_xvfb; rm -rf "$tmp"' EXIT
. "$here/lib/own_xvfb.sh"
. "$here/lib/dialog.sh"

# Qt's X11 platform asks libxkbcommon-x11 for the keymap, which copies atom names with strndup
# from buffers that are not NUL-terminated; AddressSanitizer's strict string checks read on.
[ -n "${ASAN_OPTIONS:-}" ] && export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"

export XDG_DATA_HOME="$tmp/data" XDG_CONFIG_HOME="$tmp/config" XDG_RUNTIME_DIR="$tmp/runtime"
unset XDG_CURRENT_DESKTOP QT_QPA_PLATFORM
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
start_own_xvfb || exit 1

fail=0
check() { if ! eval "$2"; then echo "FAILED: $1"; fail=1; fi; }

dialog_start ShowWallpaperWiz
window=$(dialog_window "Veiviser")
check "a window titled Veiviser is shown" '[ -n "$window" ]'
if [ -n "$window" ]; then
  xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
  xdotool key --window "$window" Escape
fi
dialog_wait; rc=$?
check "rvwiz-run exits 0 (got $rc)" '[ "$rc" -eq 0 ]'
result=$(dialog_result)
check "the modal result is 2 (got '$result')" '[ "$result" = 2 ]'
check "nothing written to the data folder" '[ -z "$(ls -A "$XDG_DATA_HOME")" ]'
check "no autostart entry" '[ ! -e "$XDG_CONFIG_HOME/autostart" ]'
if [ "$fail" -ne 0 ]; then
  echo "--- rvwiz-run output:"; cat "$tmp/dialog.out" "$tmp/dialog.err"
fi
exit "$fail"
