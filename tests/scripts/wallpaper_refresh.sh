#!/usr/bin/env bash
# The logon refresh end to end: rvwiz-run loads the library and calls WallpaperApplySilently
# with a fresh data folder. On an X server of its own and with no known desktop, the picture is
# composed at the screen's size, written to the data folder, set as the root window's
# background and the day recorded; a second run in the same month changes nothing. Then the
# same without any display, and through GSettings for a GNOME session.
set -uo pipefail
build="$(cd "$1" && pwd)"

# The script runs on an X server of its own, so no other test can change the root window. A
# desktop always has clients connected; here none stays, so the server is told not to reset
# (and drop the root window's properties) when the last one leaves.
if [ -z "${RVWIZ_OWN_XVFB:-}" ]; then
  RVWIZ_OWN_XVFB=1 exec xvfb-run -a -s "-screen 0 1600x900x24 -nolisten tcp -noreset" \
    bash "$0" "$@"
fi

# Qt's X11 platform asks libxkbcommon-x11 for the keymap, which copies atom names with strndup
# from buffers that are not NUL-terminated; strndup stops at the length, but AddressSanitizer's
# strict string checks read on. That check is off for this script only.
[ -n "${ASAN_OPTIONS:-}" ] && export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"

run="$build/bin/rvwiz-run"
lib="$build/lib/librvwiz.so"
tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT
fail=0
check() { if ! eval "$2"; then echo "FAILED: $1"; fail=1; fi; }

export XDG_DATA_HOME="$tmp/data" XDG_CONFIG_HOME="$tmp/config" XDG_RUNTIME_DIR="$tmp/runtime"
unset XDG_CURRENT_DESKTOP QT_QPA_PLATFORM
folder="$XDG_DATA_HOME/Tindvik/Rondavik"
mkdir -p "$folder" "$XDG_CONFIG_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
target="$folder/NyBakgrunn.jpg"
settings="$folder/Wallpaper.rvd"
today=$(date +%d.%m.%Y)

convert -size 640x480 gradient:'#204080'-'#e0c060' "$tmp/foto.jpg" || { echo "convert failed"; exit 1; }
cat >"$settings" <<EOF
[WallWizLast]
Wallpaper=$tmp/foto.jpg
Walpaper Position=2
OnBoot=1
Info List=1
EOF

source "$(dirname "$0")/lib/pictures.sh"
# The colour of one pixel, as ImageMagick writes it.
pixel() { convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- | tail -1 | grep -o '#[0-9A-F]\{6\}'; }
root_pixmap() { xprop -root "$1" 2>/dev/null | awk '{print $NF}'; }

"$run" "$lib" WallpaperApplySilently 2>"$tmp/err"; rc=$?
check "first run exits 0" '[ $rc -eq 0 ]'
check "first run prints nothing" '[ ! -s "$tmp/err" ] || { cat "$tmp/err"; false; }'
check "the picture is a BMP despite its name" '[ "$(head -c 2 "$target")" = BM ]'
check "the picture has the screen size" '[ "$(bmp_size "$target")" = 1600x900 ]'
check "BootLast is today" 'grep -qx "BootLast=$today" "$settings"'
pmap=$(root_pixmap _XROOTPMAP_ID)
check "_XROOTPMAP_ID is set" '[ -n "$pmap" ] && [ "$pmap" != "found." ]'
check "ESETROOT_PMAP_ID names the same pixmap" '[ "$(root_pixmap ESETROOT_PMAP_ID)" = "$pmap" ]'
xwd -root -silent >"$tmp/root.xwd"
for p in "5 5" "800 450" "1590 890" "60 60" "100 80"; do
  read -r x y <<<"$p"
  check "root window pixel $x,$y is the wallpaper's" \
    '[ "$(pixel "xwd:$tmp/root.xwd" $x $y)" = "$(pixel "bmp:$target" $x $y)" ]'
done

# The same month again: nothing is composed, written or installed.
# A time long past on the picture, so that a rewrite shows in its time at once.
touch -d @1000000000 "$target"
before_sum=$(md5sum "$target" "$settings")
before_time=$(stat -c %Y.%N "$target")
"$run" "$lib" WallpaperApplySilently 2>"$tmp/err"; rc=$?
check "second run exits 0" '[ $rc -eq 0 ]'
check "second run prints nothing" '[ ! -s "$tmp/err" ]'
check "the files are unchanged" '[ "$(md5sum "$target" "$settings")" = "$before_sum" ]'
check "the picture was not rewritten" '[ "$(stat -c %Y.%N "$target")" = "$before_time" ]'
check "the root pixmap is the same" '[ "$(root_pixmap _XROOTPMAP_ID)" = "$pmap" ]'

# A broken BootLast counts as a month not yet done: the run composes again, exits 0 and
# records a good day, so that one bad value does not stop every later refresh.
sed -i "s/^BootLast=.*/BootLast=not a date/" "$settings"
"$run" "$lib" WallpaperApplySilently 2>"$tmp/err"; rc=$?
check "a bad BootLast still exits 0" '[ $rc -eq 0 ]'
check "a bad BootLast is replaced by a good one" 'grep -qx "BootLast=$today" "$settings"'

# No display at all: composed off-screen at the default size, nothing aborts.
sed -i "/^BootLast=/d" "$settings"
rm -f "$target"
env -u DISPLAY -u WAYLAND_DISPLAY "$run" "$lib" WallpaperApplySilently 2>"$tmp/err"; rc=$?
check "without a display the run exits 0" '[ $rc -eq 0 ] || { cat "$tmp/err"; false; }'
check "without a display the picture has the default size" '[ "$(bmp_size "$target")" = 1920x1080 ]'
check "without a display BootLast is written" 'grep -qx "BootLast=$today" "$settings"'

# A GNOME session: the picture is set through GSettings (keyfile backend, installed schemas).
sed -i "/^BootLast=/d" "$settings"
XDG_CURRENT_DESKTOP=GNOME GSETTINGS_BACKEND=keyfile "$run" "$lib" WallpaperApplySilently; rc=$?
check "GNOME run exits 0" '[ $rc -eq 0 ]'
uri=$(GSETTINGS_BACKEND=keyfile gsettings get org.gnome.desktop.background picture-uri)
check "GNOME picture-uri names the picture" '[ "$uri" = "'"'"'file://$target'"'"'" ] || { echo "$uri"; false; }'
options=$(GSETTINGS_BACKEND=keyfile gsettings get org.gnome.desktop.background picture-options)
check "GNOME picture-options is centered" '[ "$options" = "'"'"'centered'"'"'" ]'
exit $fail
