#!/usr/bin/env bash
# The demo host Rondavik from outside, on an X server of its own and with a fresh data folder:
#   - it finds its library, bildpak.rcc and the restarter (--paths);
#   - its window has the class TfrmHoved and the fixed host title;
#   - its first start asks for the user's own crew, then writes the settings a user expects
#     into Data.rvd (declined: the same without an own crew);
#   - the crew steps with Ctrl+Down, the choice is kept in Data.rvd, and Ctrl+Q ends it with 0,
#     keeping its window's place;
#   - at 200 % on a screen with a panel it opens inside the work area.
# Leaves a screenshot per crew in the build folder (tests/host_crew_A.png ...).
set -uo pipefail
build="$1"
here="$(cd "$(dirname "$0")" && pwd)"
host="$build/bin/Rondavik"
tmp=$(mktemp -d)
source "$here/lib/own_xvfb.sh"
source "$here/lib/wait_for.sh"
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
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}strict_string_checks=0"
export XDG_DATA_HOME="$tmp/data"
data="$XDG_DATA_HOME/Tindvik/Rondavik/Data.rvd"
"$host" 2>"$tmp/err" &
pid=$!
# The first start asks for the user's own crew before anything is written; one step down from
# the crew shown (A) and Enter answers B.
ask=$(timeout 30 xdotool search --sync --onlyvisible --name '^Velkommen til Rondavik$' | head -n1)
check "first start asks for the own crew" '[ -n "$ask" ]'
check "nothing written before the answer" '[ ! -e "$data" ]'
if [ -n "$ask" ]; then
  wait_for 10 'xdotool windowfocus --sync "$ask" 2>/dev/null'
  xdotool key Down Return
fi
win=$(timeout 30 xdotool search --sync --name '^Rondavik 4' | head -n1)
check "window of class TfrmHoved" '[ -n "$win" ]'
[ -n "$win" ] || { cat "$tmp/err"; exit 1; }
# The first start writes Data.rvd before the window is made; the title comes with the window.
wait_for 10 'xprop -id "$win" _NET_WM_NAME 2>/dev/null | grep -q Rondavik'
check "WM_CLASS" '[ "$(xprop -id "$win" WM_CLASS)" = "WM_CLASS(STRING) = \"Rondavik\", \"TfrmHoved\"" ]'
check "title" \
  '[ "$(xprop -id "$win" _NET_WM_NAME)" = "_NET_WM_NAME(UTF8_STRING) = \"Rondavik 4.0.1.120  © 2004-2008 Tindvik\"" ]'
check "first start wrote Data.rvd" '[ -f "$data" ]'
check "first start: holiday font" 'grep -q "^Holiday=" "$data"'
check "first start: shift colours marked" 'grep -qx "bf=1" "$data" && grep -qx "bn=1" "$data"'
check "first start: dialogs fade in" 'grep -qx "FormFade=1" "$data"'
check "first start: the own crew and the crew shown" 'grep -qx "MinSkift=B" "$data" && grep -qx "Skift=1" "$data"'

xdotool windowfocus --sync "$win" 2>/dev/null || xdotool windowfocus "$win"
# Each step is kept in Data.rvd as it is made (Skift=0 for A ... 4 for E); the first start
# answered B.
wait_for 10 'xwininfo -id "$win" | grep -q IsViewable'
shown=1
for crew in B C D E A; do
  [ $crew = B ] || wait_for 10 'grep -qx "Skift=$shown" "$data"'
  import -window root "$build/tests/host_crew_$crew.png"
  [ $crew = A ] || { xdotool key ctrl+Down; shown=$(((shown + 1) % 5)); }
done
check "the crew choice is kept" 'grep -qx "Skift=0" "$data"'
xdotool key ctrl+q
timeout 20 tail --pid=$pid -f /dev/null
wait $pid; rc=$?
check "Ctrl+Q ends the host with 0" '[ $rc -eq 0 ]'
check "the window's place is kept" 'grep -q "^Vindu=" "$data"'

# At 200 % on a 1920 x 1080 screen whose top panel takes 64 pixels (the work area announced in
# _NET_WORKAREA, as a window manager does), a first start opens inside the work area.
stop_own_xvfb
start_own_xvfb 1920x1080x24 || exit 1
# The server forgets the root window's properties when its last client leaves: one stays.
xprop -root -spy _NET_WORKAREA >/dev/null 2>&1 &
timeout 10 bash -c 'until xprop -root -set _RVWIZ_TEST_READY 1 2>/dev/null; do sleep 0.1; done'
xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA "0, 64, 1920, 1016"
export XDG_DATA_HOME="$tmp/data200"
QT_SCALE_FACTOR=2 "$host" 2>"$tmp/err" &
pid=$!
# Declined with Escape: the first settings without an own crew.
ask=$(timeout 30 xdotool search --sync --onlyvisible --name '^Velkommen til Rondavik$' | head -n1)
if [ -n "$ask" ]; then
  wait_for 10 'xdotool windowfocus --sync "$ask" 2>/dev/null'
  xdotool key Escape
fi
win=$(timeout 30 xdotool search --sync --name '^Rondavik 4' | head -n1)
check "a window at 200 %" '[ -n "$win" ]'
[ -n "$win" ] || { cat "$tmp/err"; exit 1; }
# The window is placed before it is shown.
wait_for 10 'xwininfo -id "$win" | grep -q IsViewable'
read -r x y w h <<< "$(xwininfo -id "$win" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
  /^  Width/ {w=$NF} /^  Height/ {h=$NF} END {print x, y, w, h}')"
check "at 200 % the window (${w}x${h}+${x}+${y}) lies in the work area (1920x1016+0+64)" \
  '[ "$x" -ge 0 ] && [ "$y" -ge 64 ] && [ $((x + w)) -le 1920 ] && [ $((y + h)) -le 1080 ]'
data200="$XDG_DATA_HOME/Tindvik/Rondavik/Data.rvd"
check "declined: first settings without an own crew" \
  'grep -q "^Holiday=" "$data200" && ! grep -q "^MinSkift=" "$data200"'
import -window root "$build/tests/host_scale_200.png"
xdotool windowfocus --sync "$win" 2>/dev/null || xdotool windowfocus "$win"
xdotool key ctrl+q
timeout 20 tail --pid=$pid -f /dev/null
exit $fail
