#!/usr/bin/env bash
# rvcal render month: the picture's size and marks in the settings' shift colours, and the
# usage errors.
set -uo pipefail
rvcal="$1/bin/rvcal"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/data"
export QT_QPA_PLATFORM=offscreen
fail=0

source "$(dirname "$0")/lib/expect.sh"

# Prints "WIDTH HEIGHT" of a PNG file, then the RGB of each pixel named as x,y.
png_probe() {
  python3 - "$@" <<'PY'
import struct, sys, zlib
data = open(sys.argv[1], 'rb').read()
assert data[:8] == b'\x89PNG\r\n\x1a\n', 'not a PNG'
pos, idat, width, height = 8, b'', 0, 0
while pos < len(data):
    length, kind = struct.unpack('>I4s', data[pos:pos + 8])
    body = data[pos + 8:pos + 8 + length]
    if kind == b'IHDR':
        width, height, depth, ctype = struct.unpack('>IIBB', body[:10])
        channels = {2: 3, 6: 4}[ctype]
        assert depth == 8
    elif kind == b'IDAT':
        idat += body
    pos += 12 + length
raw = zlib.decompress(idat)
stride = width * channels
rows, prev, i = [], bytearray(stride), 0
for _ in range(height):
    f, line = raw[i], bytearray(raw[i + 1:i + 1 + stride])
    i += 1 + stride
    for x in range(stride):
        a = line[x - channels] if x >= channels else 0
        b, c = prev[x], prev[x - channels] if x >= channels else 0
        if f == 1: line[x] = (line[x] + a) & 255
        elif f == 2: line[x] = (line[x] + b) & 255
        elif f == 3: line[x] = (line[x] + (a + b) // 2) & 255
        elif f == 4:
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
    rows.append(line)
    prev = line
out = [f'{width} {height}']
for point in sys.argv[2:]:
    x, y = map(int, point.split(','))
    out.append('%d,%d,%d' % tuple(rows[y][x * channels:x * channels + 3]))
print(' '.join(out))
PY
}

expect_probe() {
  local want="$1" file="$2"; shift 2
  local got; got=$(png_probe "$file" "$@")
  if [ "$got" != "$want" ]; then echo "FAILED: $file $* -> $got, want $want"; fail=1; fi
}

# Distinct colours for the four shift kinds, days off marked too (0x00BBGGRR).
mkdir -p "$XDG_DATA_HOME/Tindvik/Rondavik"
printf '[Col]\r\nbf=1\r\nf=255\r\nbe=1\r\ne=$FF0000\r\nbn=1\r\nn=0x00FF00\r\nbr=1\r\nr=65535\r\n' \
  >"$XDG_DATA_HOME/Tindvik/Rondavik/Data.rvd"

# March 2026 from Monday, 700 x 500: day 11 lies in column 2, row 3, cell x 200..298,
# y 181..259; day 14 in column 5. Filled squares blended at 128 over white.
out="$work/march.png"
expect_rc 0 render month 2026-03 --crew C --style 5 -o "$out"
declare -A blended=([0]="255,255,127" [1]="255,127,127" [2]="127,127,255" [3]="127,255,127")
k11=$("$rvcal" shifts C 2026-03-11 | cut -d' ' -f2)
k14=$("$rvcal" shifts C 2026-03-14 | cut -d' ' -f2)
expect_probe "700 500 ${blended[$k11]} ${blended[$k14]}" "$out" 296,257 596,257

# A kind switched off gets no mark; the other options draw without complaint.
printf '[Col]\r\nbf=0\r\nbe=0\r\nbn=0\r\nbr=0\r\n' >"$XDG_DATA_HOME/Tindvik/Rondavik/Data.rvd"
expect_rc 0 render month 2026-03 --style 5 --size 350x250 -o "$out"
expect_probe "350 250 255,255,255" "$out" 140,120
expect_rc 0 render month 2026-05 --crew a --style 8 --weeknumbers --moon --flags --notes \
  --vector --today --size 901x677 -o "$out"
expect_probe "901 677" "$out"

expect_rc 2 render
expect_rc 2 render decade 2026 -o "$out"
expect_rc 2 render month 2026-03
expect_rc 2 render month -o "$out"
expect_rc 2 render month 2026-13 -o "$out"
expect_rc 2 render month 2026-03 --crew F -o "$out"
expect_rc 2 render month 2026-03 --style 9 -o "$out"
expect_rc 2 render month 2026-03 --size 0x10 -o "$out"
expect_rc 2 render month 2026-03 --size 100 -o "$out"
expect_rc 2 render month 2026-03 --bogus -o "$out"
expect_rc 2 render month 2026-03 2026-04 -o "$out"
expect_rc 2 render month 2026-03 -o
expect_rc 1 render month 2026-03 -o "$work/missing/dir/x.png"
err=$("$rvcal" render month 2026-03 2>&1 >/dev/null)
case "$err" in *"usage: rvcal render month YYYY-MM"*) ;; *) echo "FAILED: usage line: $err"; fail=1 ;; esac
exit $fail
