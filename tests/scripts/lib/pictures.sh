# Reading the pictures the rvcal script tests write. Source after setting fail=0.
#   png_probe FILE X,Y...          prints "WIDTH HEIGHT" of a PNG (8-bit RGB or RGBA), then the
#                                  RGB of each pixel named as x,y
#   expect_probe WANT FILE X,Y...  png_probe's output must be exactly WANT
#   bmp_size FILE                  prints WIDTHxHEIGHT from a BMP's header
#   distinct_shift_colours         writes a Data.rvd under $XDG_DATA_HOME whose four shift
#                                  kinds are marked in red, blue, green and yellow (days off
#                                  included)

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

bmp_size() { od -An -tu4 -j18 -N8 "$1" | awk '{print $1 "x" $2}'; }

distinct_shift_colours() {
  # 0x00BBGGRR: morning red, afternoon blue, night green, day off yellow.
  mkdir -p "$XDG_DATA_HOME/Tindvik/Rondavik"
  printf '[Col]\r\nbf=1\r\nf=255\r\nbe=1\r\ne=$FF0000\r\nbn=1\r\nn=0x00FF00\r\nbr=1\r\nr=65535\r\n' \
    >"$XDG_DATA_HOME/Tindvik/Rondavik/Data.rvd"
}
