#!/usr/bin/env bash
# rvcal render wallpaper: composes from the stored choices or the options, writes a BMP of the
# asked size, leaves the stored settings alone; bad arguments exit 2, a bad picture 1; on the
# primary screen the calendar keeps inside the work area that panels leave.
set -uo pipefail
rvcal="$1/bin/rvcal"
tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT
fail=0
source "$(dirname "$0")/lib/expect.sh"
check() { if ! eval "$2"; then echo "FAILED: $1"; fail=1; fi; }
# run RC ARGS...: like expect_rc, keeping standard output and error in $tmp/out and $tmp/err.
run() {
  local want="$1"; shift
  "$rvcal" "$@" >"$tmp/out" 2>"$tmp/err"; local rc=$?
  if [ $rc -ne "$want" ]; then echo "FAILED: rvcal $* -> rc=$rc, want $want"; cat "$tmp/err"; fail=1; fi
}
source "$(dirname "$0")/lib/pictures.sh"

export XDG_DATA_HOME="$tmp/data" QT_QPA_PLATFORM=offscreen
folder="$XDG_DATA_HOME/Tindvik/Rondavik"
mkdir -p "$folder"
convert -size 300x200 gradient:navy-orange "$tmp/foto.jpg"

run 0 render wallpaper --picture "$tmp/foto.jpg" --screen 800x600 --month 2026-03 \
  --placement tile --crew C --style 4 --size 2 --position 1 --legend off --list on -o "$tmp/a.bmp"
check "an empty stdout" '[ ! -s "$tmp/out" ]'
check "a BMP of the asked size" '[ "$(head -c 2 "$tmp/a.bmp")" = BM ] && [ "$(bmp_size "$tmp/a.bmp")" = 800x600 ]'
check "no settings written" '[ ! -e "$folder/Wallpaper.rvd" ]'

# The stored choices stand in for the options; the file stays as it was.
printf '[WallWizLast]\nWallpaper=%s\nWalpaper Position=2\nOnBoot=1\nBootLast=01.01.2020\n' \
  "$tmp/foto.jpg" >"$folder/Wallpaper.rvd"
sum=$(md5sum "$folder/Wallpaper.rvd")
run 0 render wallpaper --screen 640x360 --size 300x200 --position 10,20 -o "$tmp/b.jpg"
check "the stored picture is used, written as BMP" '[ "$(head -c 2 "$tmp/b.jpg")" = BM ] && [ "$(bmp_size "$tmp/b.jpg")" = 640x360 ]'
check "the stored settings are unchanged" '[ "$(md5sum "$folder/Wallpaper.rvd")" = "$sum" ]'

expect_rc 2 render
expect_rc 2 render poster -o "$tmp/x.bmp"
expect_rc 2 render wallpaper --screen 800 -o "$tmp/x.bmp"
expect_rc 2 render wallpaper --month 2026-13 -o "$tmp/x.bmp"
expect_rc 2 render wallpaper --placement sideways -o "$tmp/x.bmp"
expect_rc 2 render wallpaper --style 9 -o "$tmp/x.bmp"
expect_rc 2 render wallpaper --crew F -o "$tmp/x.bmp"
expect_rc 2 render wallpaper --legend maybe -o "$tmp/x.bmp"
expect_rc 2 render wallpaper --bogus -o "$tmp/x.bmp"
run 2 render wallpaper --screen 800x600
check "usage line on stderr" 'grep -q "usage: rvcal render wallpaper" "$tmp/err"'

run 1 render wallpaper --picture "$tmp/missing.jpg" --screen 80x60 -o "$tmp/x.bmp"
check "a missing picture is named" 'grep -q "$tmp/missing.jpg" "$tmp/err"'
cp "$tmp/foto.jpg" "$tmp/foto.bmp"
run 1 render wallpaper --picture "$tmp/foto.bmp" --screen 80x60 -o "$tmp/x.bmp"
check "a JPEG named .bmp is not a BMP picture" 'grep -q "not a BMP picture" "$tmp/err"'
expect_rc 1 render wallpaper --screen 80x60 -o "$tmp/no/such/folder.bmp"
check "no picture written for a bad picture" '[ ! -e "$tmp/x.bmp" ]'

# On the primary screen the calendar keeps to the part that panels and docks leave free: an X
# server of this test's own announces a work area (_NET_WORKAREA on the root window, as a
# window manager sets it) of a 32-pixel top panel and a 64-pixel dock on the left. The drawn
# calendar, with its year above and its list below, must keep 20 pixels from the free area's
# edges in every corner (19 for the frame's 2-pixel pen, centred on the calendar's edge).
source "$(dirname "$0")/lib/own_xvfb.sh"
trap 'stop_own_xvfb; kill $(jobs -p) 2>/dev/null; rm -rf "$tmp"' EXIT
if start_own_xvfb; then
  unset QT_QPA_PLATFORM
  export ASAN_OPTIONS="detect_leaks=0:abort_on_error=0"
  # An X server resets, and forgets the root window's properties, when its last client leaves:
  # a client stays connected, as the window manager would.
  xprop -root -spy _NET_WORKAREA >/dev/null 2>&1 &
  timeout 10 bash -c 'until xprop -root -set _RVWIZ_TEST_READY 1 2>/dev/null; do sleep 0.1; done'
  xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA "64, 32, 1216, 768"
  convert -size 1280x800 xc:'#336699' "$tmp/flat.bmp"
  rm -f "$folder/Wallpaper.rvd"
  for position in 0 1 2 3 4; do
    run 0 render wallpaper --picture "$tmp/flat.bmp" --month 2026-03 --size 1 \
      --position "$position" --legend on --list on -o "$tmp/area$position.bmp"
    box=$(convert "$tmp/area$position.bmp" -fuzz 3% -format '%@' info:)
    read -r w h x y <<< "$(echo "$box" | tr 'x+' '  ')"
    check "position $position: the calendar ($box) keeps 20 pixels inside the free area" \
      '[ "$x" -ge 83 ] && [ "$y" -ge 51 ] && [ $((x + w)) -le 1261 ] && [ $((y + h)) -le 781 ]'
  done
  cp "$tmp/area3.bmp" "$1/tests/wallpaper_work_area.bmp" 2>/dev/null
  stop_own_xvfb
else
  fail=1
fi
exit $fail
