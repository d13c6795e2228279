#!/usr/bin/env bash
# The export and import wizard from outside, as a host calls it: ShowExportImportWiz(0, &byte)
# through rvwiz-run on an X server of its own, with a data folder of its own. The window titled
# "Veiviser" comes up; Escape closes it with the result 2 and 0 in the import byte, and nothing
# is written into the data folder.
set -uo pipefail
build="$1"
here="$(cd "$(dirname "$0")" && pwd)"
tmp=$(mktemp -d)
source "$here/lib/own_xvfb.sh"
source "$here/lib/dialog.sh"
trap 'stop_own_xvfb; kill $(jobs -p) 2>/dev/null; rm -rf "$tmp"' EXIT
fail=0
check() { if ! eval "$2"; then echo "FAILED: $1"; fail=1; fi; }

command -v Xvfb >/dev/null || { echo "Xvfb is missing"; exit 1; }
command -v xdotool >/dev/null || { echo "xdotool is missing"; exit 1; }
start_own_xvfb || exit 1
# The dialog on Qt's X11 platform, as on a desktop. libxkbcommon-x11 copies atom names with
# strndup from buffers that are not NUL-terminated, which the sanitizers' strict string checks
# report although strndup stops at the length; those checks are off here.
unset QT_QPA_PLATFORM
[ -n "${ASAN_OPTIONS:-}" ] && export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"
export XDG_DATA_HOME="$tmp/data"
mkdir -p "$XDG_DATA_HOME"

dialog_start ShowExportImportWiz
wid=$(dialog_window "Veiviser")
check "a window titled Veiviser is shown" '[ -n "$wid" ]'
if [ -n "$wid" ]; then
  xdotool windowfocus --sync "$wid" key Escape
fi
dialog_wait; rc=$?
check "rvwiz-run exits 0" '[ $rc -eq 0 ]'
check "Escape returns 2" '[ "$(dialog_result)" = "2" ]'
check "no import: the byte is 0" 'grep -qx "importDone=0" "$tmp/dialog.out"'
check "nothing written into the data folder" '[ -z "$(find "$XDG_DATA_HOME" -type f)" ]'
if [ $fail -ne 0 ]; then
  echo "--- output"; cat "$tmp/dialog.out"; echo "--- errors"; cat "$tmp/dialog.err"
fi
exit $fail
