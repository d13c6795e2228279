#!/usr/bin/env bash
# The stretched wallpaper picture against PIL's Lanczos of the full picture: a JPEG is decoded
# at a reduced scale and stretched the rest of the way, and the result must stay within 1.5
# levels on average (Debian's python3-pil, so /usr/bin/python3). A CMYK JPEG, which the scaled
# decoder cannot convert, still reads.
set -uo pipefail
rvcal="$1/bin/rvcal"
tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT
fail=0
export XDG_DATA_HOME="$tmp/data" QT_QPA_PLATFORM=offscreen
mkdir -p "$XDG_DATA_HOME/Tindvik/Rondavik"
convert -seed 7 -size 1600x1200 plasma:fractal -blur 0x1 -quality 90 "$tmp/photo.jpg"
convert "$tmp/photo.jpg" -colorspace CMYK "$tmp/cmyk.jpg"

# The calendar far off the screen: the picture alone.
stretch() {  # picture output
  "$rvcal" render wallpaper --picture "$1" --placement stretch --screen 480x270 \
    --size 100x100 --position 20000,20000 --legend off --list off -o "$2"
}
stretch "$tmp/photo.jpg" "$tmp/ours.bmp" || { echo "FAILED: render"; exit 1; }
/usr/bin/python3 - "$tmp/photo.jpg" "$tmp/ours.bmp" <<'PY' || fail=1
import sys
from PIL import Image
full = Image.open(sys.argv[1]).convert("RGB")
ours = Image.open(sys.argv[2]).convert("RGB")
ref = full.resize(ours.size, Image.LANCZOS)
a, b = ours.tobytes(), ref.tobytes()
mad = sum(abs(x - y) for x, y in zip(a, b)) / len(a)
print(f"mean absolute difference against PIL's Lanczos: {mad:.3f} levels")
if ours.size != (480, 270) or mad >= 1.5:
    print("FAILED: size", ours.size, "difference", mad)
    sys.exit(1)
PY
stretch "$tmp/cmyk.jpg" "$tmp/cmyk.bmp" || { echo "FAILED: a CMYK JPEG does not read"; fail=1; }
exit $fail
