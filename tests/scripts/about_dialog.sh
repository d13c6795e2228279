#!/usr/bin/env bash
# ShowAbout from outside, as a host calls it: under an X server of its own, the export shows the
# window "Om"; Escape closes it (after the fade-out) and the export returns 2.
set -uo pipefail
build="$1"
source "$(dirname "$0")/lib/dialog_test.sh"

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
