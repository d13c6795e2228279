#!/usr/bin/env bash
# ShowAbout from outside, as a host calls it: under an X server of its own, the export shows the
# window "Om"; Escape closes it (after the fade-out) and the export returns 2.
set -uo pipefail
build="$1"
tmp=$(mktemp -d)
source "$(dirname "$0")/lib/own_xvfb.sh"
source "$(dirname "$0")/lib/dialog.sh"
trap 'stop_own_xvfb; [ -n "${dialog_pid:-}" ] && kill "$dialog_pid" 2>/dev/null; rm -rf "$tmp"' EXIT
fail=0
check() { if ! eval "$2"; then echo "FAILED: $1"; fail=1; fi; }

start_own_xvfb || exit 1
unset QT_QPA_PLATFORM
# Qt's xcb platform hands strndup() a keymap string that ASan's strict string checks report.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export XDG_DATA_HOME="$tmp/data"

dialog_start ShowAbout 0
win=$(dialog_window "Om")
check "the about box shows as \"Om\"" '[ -n "$win" ]'
if [ -n "$win" ]; then
  xdotool windowfocus --sync "$win" 2>/dev/null
  xdotool key --clearmodifiers Escape
fi
dialog_wait; rc=$?
check "the runner ends normally" '[ $rc -eq 0 ]'
check "Escape gives the modal result 2" '[ "$(dialog_result)" = 2 ]'
[ $fail -eq 0 ] || { echo "--- runner errors:"; cat "$tmp/dialog.err"; }
exit $fail
