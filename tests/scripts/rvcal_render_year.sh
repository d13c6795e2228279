#!/usr/bin/env bash
# rvcal render year: day cells in the settings' shift colours, the print look, the week start,
# and the usage errors.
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
k11=$("$rvcal" shifts C 2009-03-11 | cut -d' ' -f2)
k14=$("$rvcal" shifts C 2009-03-14 | cut -d' ' -f2)

# 805 x 325: month column 65, day columns 20, heading row and month rows 25. 1 March 2009 is
# a Sunday, column 7; day 11 lies in column 17 (x 385), day 14 in column 20 (x 445), row 3
# (y 75). Blended at 80 over the grey 0x808080.
out="$work/year.png"
expect_rc 0 render year 2009 --crew C --size 805x325 -o "$out"
declare -A plain=([0]="167,167,87" [1]="167,87,87" [2]="87,87,167" [3]="87,167,87")
expect_probe "805 325 ${plain[$k11]} ${plain[$k14]}" "$out" 386,76 446,76

# The print look: month column 110, days blended at 100 over white, empty cells white,
# weekend headings magenta and the others yellow, both at 35.
expect_rc 0 render year 2009 --crew C --size 850x325 --print-look -o "$out"
declare -A printed=([0]="255,255,155" [1]="255,155,155" [2]="155,155,255" [3]="155,255,155")
expect_probe "850 325 ${printed[$k11]} 255,255,255 255,220,255 255,255,220" "$out" \
  431,76 111,76 211,1 111,1

# The week starting on Sunday: column 1 is a weekend column and 1 March moves to column 1.
expect_rc 0 render year 2009 --crew C --size 850x325 --print-look --week-start 6 -o "$out"
expect_probe "850 325 255,220,255 ${printed[$k11]}" "$out" 111,1 311,76

# A kind switched off leaves the background; flags draw without complaint.
printf '[Col]\r\nbf=0\r\nbe=0\r\nbn=0\r\nbr=0\r\n' >"$XDG_DATA_HOME/Tindvik/Rondavik/Data.rvd"
expect_rc 0 render year 2009 --crew c --size 805x325 --flags -o "$out"
expect_probe "805 325 128,128,128" "$out" 386,76
expect_rc 0 render year 2026 -o "$out"

expect_rc 2 render year -o "$out"
expect_rc 2 render year 2009
expect_rc 2 render year 0 -o "$out"
expect_rc 2 render year 10000 -o "$out"
expect_rc 2 render year 20x9 -o "$out"
expect_rc 2 render year 2009 2010 -o "$out"
expect_rc 2 render year 2009 --crew F -o "$out"
expect_rc 2 render year 2009 --week-start 7 -o "$out"
expect_rc 2 render year 2009 --week-start -o "$out"
expect_rc 2 render year 2009 --bogus -o "$out"
expect_rc 1 render year 2009 -o "$work/missing/dir/x.png"
exit $fail
