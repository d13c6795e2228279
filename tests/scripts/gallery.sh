#!/usr/bin/env bash
# rvwiz-gallery: one picture a page at 100 % and 200 %, the contact sheet, and the usage error.
set -uo pipefail
gallery="$1/bin/rvwiz-gallery"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
fail=0

# "WIDTH HEIGHT" of a PNG file.
png_size() {
  python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); print(*struct.unpack(">II", d[16:24]))' "$1"
}

if ! "$gallery" "$work/out" >"$work/log" 2>&1; then
  echo "rvwiz-gallery failed:"; cat "$work/log"; exit 1
fi
for page in controls button_states button_kinds button_color_styles labels style_label gradient \
            animator edit scroll_text dialogs templates messages print print_wizard \
            print_wizard_other transfer transfer_export transfer_import \
            about notes wallpaper_wizard; do
  for suffix in "" "@2x"; do
    [ -s "$work/out/$page$suffix.png" ] || { echo "missing $page$suffix.png"; fail=1; }
  done
  if [ -s "$work/out/$page.png" ] && [ -s "$work/out/$page@2x.png" ]; then
    read -r w1 h1 < <(png_size "$work/out/$page.png")
    read -r w2 h2 < <(png_size "$work/out/$page@2x.png")
    # The 200 % picture is the same page at twice the pixels (text metrics may differ a little).
    if [ $((w2 * 10)) -lt $((w1 * 19)) ] || [ $((w2 * 10)) -gt $((w1 * 21)) ]; then
      echo "$page: 100 % is ${w1}x$h1, 200 % is ${w2}x$h2"; fail=1
    fi
  fi
done

"$gallery" >/dev/null 2>"$work/err"; status=$?
[ "$status" -eq 2 ] || { echo "no OUTDIR: exit $status, want 2"; fail=1; }
grep -q '^usage: rvwiz-gallery OUTDIR' "$work/err" || { echo "no usage line"; fail=1; }
exit $fail
