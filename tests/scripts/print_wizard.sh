#!/usr/bin/env bash
# The print wizard from outside, as a host calls it: rvwiz-run loads librvwiz.so and calls
# ShowPrintWiz(0) on an X server of the test's own. A window titled "Rondavik 4.0.1.125" must
# appear; Escape closes it and the call returns the modal result 2. CUPS is pointed at a socket
# where no scheduler listens, so the wizard opens without any printer.
set -uo pipefail
build="$1"
here=$(dirname "$0")
tmp=$(mktemp -d)
. "$here/lib/own_xvfb.sh"
. "$here/lib/dialog.sh"
dialog_pid=""
cleanup() {
  [ -n "$dialog_pid" ] && kill "$dialog_pid" 2>/dev/null
  stop_own_xvfb
  rm -rf "$tmp"
}
trap cleanup EXIT

start_own_xvfb || exit 1
# The dialog goes on the X server, not on the offscreen platform of the other tests.
unset QT_QPA_PLATFORM
# Qt's X11 platform asks libxkbcommon-x11 for the keymap, which copies atom names with strndup
# from buffers that are not NUL-terminated (as in wallpaper_refresh.sh): strict string checks
# off here.
[ -n "${ASAN_OPTIONS:-}" ] && export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"
export XDG_DATA_HOME="$tmp/data"
export CUPS_SERVER="$tmp/no-scheduler.sock"

dialog_start ShowPrintWiz
win=$(dialog_window "Rondavik 4.0.1.125")
if [ -z "$win" ]; then
  echo "FAILED: no window titled \"Rondavik 4.0.1.125\""; cat "$tmp/dialog.err"; exit 1
fi
xdotool windowfocus --sync "$win" 2>/dev/null || xdotool windowfocus "$win"
xdotool key --clearmodifiers Escape
if ! dialog_wait; then
  echo "FAILED: ShowPrintWiz after Escape"; cat "$tmp/dialog.err"; exit 1
fi
result=$(dialog_result)
if [ "$result" != 2 ]; then
  echo "FAILED: result=$result, want 2"; cat "$tmp/dialog.out" "$tmp/dialog.err"; exit 1
fi
echo "ShowPrintWiz: window $win, Escape, result=$result"
