#!/usr/bin/env bash
# compare_resample.sh [BUILD]: stretching a 4000 x 3000 JPEG to 1920 x 1080 with a Lanczos-3
# filter: ImageMagick, libvips and ours on the same picture in one run, then the whole logon
# refresh process when the month is already done. Wall-clock times, best of several runs, on a
# Release build (default build/).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT
picture="$tmp/photo.jpg"

# ImageMagick's own program where it is installed, so that no wrapper adds to its time.
im=convert
[ -x /usr/bin/convert ] && im=/usr/bin/convert

# A photo-like picture: a plasma fractal with a fixed seed.
"$im" -seed 7 -size 4000x3000 plasma:fractal -blur 0x1 -quality 90 "$picture"

# best N COMMAND...: the shortest wall-clock time of N runs, in seconds.
best() {
  python3 - "$@" <<'PY'
import subprocess, sys, time
n = int(sys.argv[1]); cmd = sys.argv[2:]
times = []
for _ in range(n):
    start = time.perf_counter()
    subprocess.run(cmd, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    times.append(time.perf_counter() - start)
print(f"{min(times):.3f}")
PY
}

# ratio N -- COMMAND... -- COMMAND...: the first command's time over the second's, each the
# shortest of N runs taken in turn (first, second, first, ...), so that both meet the same
# moments of a busy machine.
ratio() {
  python3 - "$@" <<'PY'
import subprocess, sys, time
n = int(sys.argv[1]); rest = sys.argv[3:]
split = rest.index("--")
cmds = [rest[:split], rest[split + 1:]]
best = [float("inf"), float("inf")]
for _ in range(n):
    for i, cmd in enumerate(cmds):
        start = time.perf_counter()
        subprocess.run(cmd, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        best[i] = min(best[i], time.perf_counter() - start)
print(f"{best[0]:.3f} / {best[1]:.3f} = {best[0] / best[1]:.2f}")
PY
}

export QT_QPA_PLATFORM=offscreen XDG_DATA_HOME="$tmp/data" XDG_CONFIG_HOME="$tmp/config"
unset XDG_CURRENT_DESKTOP
mkdir -p "$XDG_DATA_HOME/Tindvik/Rondavik"

echo "picture: 4000x3000 JPEG, stretched to 1920x1080 (whole processes, best of 5)"
echo "  ImageMagick convert -filter Lanczos -resize 1920x1080!  $(best 5 "$im" "$picture" -filter Lanczos -resize '1920x1080!' "$tmp/im.ppm") s"
echo "  vips resize --kernel lanczos3                           $(best 5 vips resize "$picture" "$tmp/vips.ppm" 0.48 --vscale 0.36 --kernel lanczos3) s"
echo "  rvcal render wallpaper, stretch, all features           $(best 5 "$build/bin/rvcal" render wallpaper --picture "$picture" --placement stretch --screen 1920x1080 --month 2026-03 --style 4 --legend on --list on -o "$tmp/ours.bmp") s"

# The goal: the whole process at most half of libvips's time.
vips=(vips resize "$picture" "$tmp/vips.ppm" 0.48 --vscale 0.36 --kernel lanczos3)
echo "  rvcal / libvips, taken in turn, best of 10: $(ratio 10 -- "$build/bin/rvcal" render wallpaper --picture "$picture" --placement stretch --screen 1920x1080 --month 2026-03 --style 4 --legend on --list on -o "$tmp/ours.bmp" -- "${vips[@]}") (goal: at most 0.50)"

# Quality: the stretched picture alone (the calendar placed off the screen) against PIL's
# Lanczos of the full picture.
"$build/bin/rvcal" render wallpaper --picture "$picture" --placement stretch --screen 1920x1080 \
  --size 100x100 --position 20000,20000 --legend off --list off -o "$tmp/plain.bmp"
/usr/bin/python3 - "$picture" "$tmp/plain.bmp" <<'PY'
import sys
from PIL import Image
ref = Image.open(sys.argv[1]).convert("RGB").resize((1920, 1080), Image.LANCZOS).tobytes()
ours = Image.open(sys.argv[2]).convert("RGB").tobytes()
print(f"  quality: mean absolute difference to PIL's Lanczos {sum(abs(a - b) for a, b in zip(ours, ref)) / len(ref):.3f} levels (limit 1.5)")
PY

echo "in process (Google Benchmark, same picture):"
RVWIZ_BENCH_PICTURE="$picture" "$build/bin/bench_wallpaper" \
  --benchmark_filter='BM_ReadJpeg|BM_LanczosResample|BM_RenderStretchAllFeatures' \
  --benchmark_repetitions=3 --benchmark_report_aggregates_only=true 2>/dev/null |
  awk '/_median/ {printf "  %-40s %s %s\n", $1, $2, $3}'

printf '[WallWizLast]\nWallpaper=%s\nOnBoot=1\nBootLast=%s\n' "$picture" "$(date +%d.%m.%Y)" \
  >"$XDG_DATA_HOME/Tindvik/Rondavik/Wallpaper.rvd"
echo "logon refresh, month already done (whole rvwiz-run process, best of 20):"
echo "  rvwiz-run librvwiz.so WallpaperApplySilently           $(best 20 "$build/bin/rvwiz-run" "$build/lib/librvwiz.so" WallpaperApplySilently) s"
# With "OnBoot" off there is no once-a-month check: every run composes.
printf '[WallWizLast]\nWallpaper=%s\n' "$picture" >"$XDG_DATA_HOME/Tindvik/Rondavik/Wallpaper.rvd"
echo "logon refresh that composes (no display, so nothing is installed):"
echo "  rvwiz-run librvwiz.so WallpaperApplySilently           $(best 5 env -u DISPLAY "$build/bin/rvwiz-run" "$build/lib/librvwiz.so" WallpaperApplySilently) s"
echo "  logon refresh / libvips, taken in turn, best of 10: $(ratio 10 -- env -u DISPLAY "$build/bin/rvwiz-run" "$build/lib/librvwiz.so" WallpaperApplySilently -- "${vips[@]}") (goal: at most 0.50)"
