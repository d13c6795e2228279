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
source "$(dirname "$0")/lib/pictures.sh"

distinct_shift_colours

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
