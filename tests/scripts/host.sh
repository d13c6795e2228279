#!/usr/bin/env bash
# The demo host Rondavik from outside, on an X server of its own and with a fresh data folder:
#   - it finds its library, bildpak.rcc and the restarter (--paths);
#   - its window has the class TfrmHoved and the fixed host title;
#   - its first start writes the settings a user expects into Data.rvd;
#   - the crew steps with Ctrl+Down, the choice is kept in Data.rvd, and Ctrl+Q ends it with 0.
# Leaves a screenshot per crew in the build folder (tests/host_crew_A.png ...).
set -uo pipefail
build="$1"
here="$(cd "$(dirname "$0")" && pwd)"
host="$build/bin/Rondavik"
tmp=$(mktemp -d)
source "$here/lib/own_xvfb.sh"
trap 'stop_own_xvfb; kill $(jobs -p) 2>/dev/null; rm -rf "$tmp"' EXIT
fail=0
check() { if ! eval "$2"; then echo "FAILED: $1"; fail=1; fi; }

"$host" --paths >"$tmp/paths"; rc=$?
cat "$tmp/paths"
check "--paths: all found" '[ $rc -eq 0 ]'
check "--paths: the built library" 'grep -qx "library: $build/lib/librvwiz.so" "$tmp/paths"'
check "--paths: bildpak beside the host" 'grep -qx "bildpak: $build/bin/bildpak.rcc" "$tmp/paths"'
check "--paths: restarter beside the host" 'grep -qx "restarter: $build/bin/restarter" "$tmp/paths"'

start_own_xvfb || exit 1
# The host on Qt's xcb platform, as on a desktop. Under the sanitizers: libxkbcommon hands
# strndup() an unterminated string that strndup reads correctly but the strict string checks
# report, so they are left out here.
unset QT_QPA_PLATFORM
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export XDG_DATA_HOME="$tmp/data"
data="$XDG_DATA_HOME/Tindvik/Rondavik/Data.rvd"
"$host" 2>"$tmp/err" &
pid=$!
win=$(timeout 30 xdotool search --sync --class '^TfrmHoved$' | head -n1)
check "window of class TfrmHoved" '[ -n "$win" ]'
[ -n "$win" ] || { cat "$tmp/err"; exit 1; }
sleep 1
check "WM_CLASS" '[ "$(xprop -id "$win" WM_CLASS)" = "WM_CLASS(STRING) = \"Rondavik\", \"TfrmHoved\"" ]'
check "title" \
  '[ "$(xprop -id "$win" _NET_WM_NAME)" = "_NET_WM_NAME(UTF8_STRING) = \"Rondavik 4.0.1.120  © 2004-2008 Tindvik\"" ]'
check "first start wrote Data.rvd" '[ -f "$data" ]'
check "first start: holiday font" 'grep -q "^Holiday=" "$data"'
check "first start: shift colours marked" 'grep -qx "bf=1" "$data" && grep -qx "bn=1" "$data"'
check "first start: dialogs fade in" 'grep -qx "FormFade=1" "$data"'

xdotool windowfocus --sync "$win" 2>/dev/null || xdotool windowfocus "$win"
for crew in A B C D E; do
  sleep 0.5
  import -window root "$build/tests/host_crew_$crew.png"
  [ $crew = E ] || xdotool key ctrl+Down
done
sleep 0.5
check "the crew choice is kept" 'grep -qx "Skift=4" "$data"'
xdotool key ctrl+q
timeout 20 tail --pid=$pid -f /dev/null
wait $pid; rc=$?
check "Ctrl+Q ends the host with 0" '[ $rc -eq 0 ]'
exit $fail
