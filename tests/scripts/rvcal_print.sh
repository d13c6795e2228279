#!/usr/bin/env bash
# rvcal print to PDF: every sheet kind is one A4 page (landscape for the year) whose text a
# reader extracts (title, month names, legend labels, footer) and which holds no raster picture
# but the few whose gradients have transparent colours, at paper resolution;
# the sheets are counted in Data.rvd; bad arguments exit 2 and failures exit 1 with a message.
# The pages are also rendered to PNG in the build folder (tests/print_sheets/) for a look.
set -uo pipefail
build="$1"
rvcal="$build/bin/rvcal"
tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT
fail=0
export XDG_DATA_HOME="$tmp/data"
folder="$XDG_DATA_HOME/Tindvik/Rondavik"
mkdir -p "$folder"
printf '[Col]\nbr=0\n' > "$folder/Data.rvd"
# No test reaches a printer of the machine.
export CUPS_SERVER="$tmp/no-scheduler.sock"
sheets="$build/tests/print_sheets"
mkdir -p "$sheets"

check() {  # name condition-result message
  if [ "$2" != 0 ]; then echo "FAILED: $1: $3"; fail=1; fi
}

sheet() {  # name expected-size-word words... -- rvcal arguments
  local name="$1" size="$2"; shift 2
  local words=()
  while [ "$1" != "--" ]; do words+=("$1"); shift; done
  shift
  local pdf="$tmp/$name.pdf"
  if ! "$rvcal" print "$@" --pdf "$pdf" 2> "$tmp/err"; then
    echo "FAILED: $name: rvcal print $*: $(cat "$tmp/err")"; fail=1; return
  fi
  pdfinfo "$pdf" > "$tmp/info"
  grep -q '^Pages: *1$' "$tmp/info"; check "$name" $? "not one page"
  grep -q "^Page size: *$size" "$tmp/info"; check "$name" $? "page size is $(grep 'Page size' "$tmp/info")"
  pdftotext -layout "$pdf" "$tmp/text"
  for w in "${words[@]}"; do
    grep -qF -- "$w" "$tmp/text"; check "$name" $? "no text '$w'"
  done
  # Qt's PDF output paints gradients with transparent colours opaque, so the pictures with
  # such gradients (flags, the month head, the separator) go on paper as rasters of paper
  # resolution. pdfimages lists two header lines and then one line per embedded image, its
  # resolution in columns 13 and 14.
  local coarse
  coarse=$(pdfimages -list "$pdf" | tail -n +3 | awk '$13 < 300 || $14 < 300' | wc -l)
  check "$name" "$coarse" "$coarse raster pictures below 300 ppi"
  pdftoppm -r 60 -png -singlefile "$pdf" "$sheets/$name"
}

portrait='595 x 842 pts (A4)'
landscape='842 x 595 pts (A4)'
legend=(Formiddag Ettermiddag Natt)
footer='Rondavik 4.0.1.125'

sheet year "$landscape" 2009 Januar Juni Desember "${legend[@]}" "$footer" -- \
  --type year --year 2009 --crew B --legend
sheet month1 "$portrait" 2008 Desember "${legend[@]}" "$footer" -- \
  --type month --months 1 --start 2008-12 --crew C --flags --moon --twelve-hour --legend --weeknumbers
sheet month3 "$portrait" "2008 / 2009" November Desember Januar "$footer" -- \
  --type month --months 3 --start 2008-11 --crew D --style 4
sheet month6 "$portrait" "2008 / 2009" November Desember Januar Februar Mars April "${legend[@]}" "$footer" -- \
  --type month --months 6 --start 2008-11 --crew A --legend --moon --flags
sheet month12 "$portrait" 2009 Januar Februar Mars April Mai Juni Juli August September Oktober November Desember "$footer" -- \
  --type month --months 12 --start 2009-01 --crew E --legend --flags --moon --twelve-hour --style 8
# The month layout is made for portrait paper: turned, the lowest row runs off the page.
sheet month6-landscape "$landscape" "2010" Januar April -- \
  --type month --months 6 --year 2010 --start 2010-01 --landscape

# The grid of the 1-month sheet fills its rectangle, neither more nor less: on A4 less the
# 10-point border at 600 dpi (4792 pixels wide) it spans 3354 × 2347 pixels from (719, 1417),
# which at 100 dpi on the paper ends at x 693 and y 641. A picture scaled twice would not.
if [ -s "$tmp/month1.pdf" ]; then
  pdftoppm -r 100 -png -singlefile "$tmp/month1.pdf" "$tmp/month1"
  box=$(convert "$tmp/month1.png" -crop 827x360+0+300 +repage -fuzz 10% -format '%@' info:)
  read -r w h x y <<< "$(echo "$box" | tr 'x+' '  ')"
  right=$((x + w)); bottom=$((300 + y + h))
  [ $((right - 693)) -ge -2 ] && [ $((right - 693)) -le 2 ] && [ $((bottom - 641)) -ge -2 ] &&
    [ $((bottom - 641)) -le 2 ]
  check month1 $? "the grid ends at ($right, $bottom), not at (693, 641)"
fi

# The legend shows days off once the user marks them, and leaves out a kind switched off.
printf '[Col]\nbr=1\nbe=0\n' > "$folder/Data.rvd"
"$rvcal" print --type month --months 1 --start 2009-03 --legend --pdf "$tmp/fri.pdf" ||
  { echo "FAILED: legend run"; fail=1; }
pdftotext "$tmp/fri.pdf" - | grep -qx 'Fri'; check legend $? "no 'Fri' entry"
pdftotext "$tmp/fri.pdf" - | grep -qx 'Ettermiddag'; [ $? -ne 0 ]; check legend $? "'Ettermiddag' switched off but shown"
grep -q '^PrintM=1$' "$folder/Data.rvd"; check counters $? "the month sheet was not counted: $(cat "$folder/Data.rvd")"

# The counters of the runs above: six month sheets and a year sheet.
printf '' > "$folder/Data.rvd"
"$rvcal" print --type year --year 2011 --pdf "$tmp/y.pdf" && "$rvcal" print --type month --pdf "$tmp/m.pdf" &&
  "$rvcal" print --type month --months 12 --pdf "$tmp/m.pdf" || { echo "FAILED: counter runs"; fail=1; }
grep -q '^PrintY=1$' "$folder/Data.rvd" && grep -q '^PrintM=2$' "$folder/Data.rvd"
check counters $? "$(tr '\n' ' ' < "$folder/Data.rvd")"

expect_exit() {  # code message-part -- arguments
  local code="$1" part="$2"; shift 3
  "$rvcal" print "$@" > "$tmp/out" 2> "$tmp/err"
  local got=$?
  if [ "$got" != "$code" ] || ! grep -qF -- "$part" "$tmp/err"; then
    echo "FAILED: rvcal print $*: exit $got (want $code): $(cat "$tmp/err")"; fail=1
  fi
  [ -s "$tmp/out" ] && { echo "FAILED: rvcal print $*: wrote to standard output"; fail=1; }
}
expect_exit 2 "--type is required" -- --pdf "$tmp/x.pdf"
expect_exit 2 "not a sheet type" -- --type week --pdf "$tmp/x.pdf"
expect_exit 2 "--months must be 1, 3, 6 or 12" -- --type month --months 5 --pdf "$tmp/x.pdf"
expect_exit 2 "give one of --pdf FILE and --printer NAME" -- --type month
expect_exit 2 "give one of --pdf FILE and --printer NAME" -- --type month --pdf "$tmp/x.pdf" --printer p
expect_exit 2 "--year must lie between 1950 and 2100" -- --type year --year 1900 --pdf "$tmp/x.pdf"
expect_exit 2 "the year must lie between 1950 and 2100" -- --type month --start 2101-01 --pdf "$tmp/x.pdf"
expect_exit 2 "--start and --year name different years" -- --type month --start 2008-11 --year 2009 --pdf "$tmp/x.pdf"
expect_exit 2 "--copies must lie between 1 and 50" -- --type month --copies 0 --pdf "$tmp/x.pdf"
expect_exit 2 "not a crew" -- --type month --crew F --pdf "$tmp/x.pdf"
expect_exit 2 "--style must lie between 0 and 8" -- --type month --style 9 --pdf "$tmp/x.pdf"
expect_exit 2 "unknown argument" -- --type month --colour --pdf "$tmp/x.pdf"
expect_exit 1 "No printer is installed" -- --type month --printer Kontor
expect_exit 1 "Unable to write to $tmp/none/x.pdf" -- --type month --pdf "$tmp/none/x.pdf"
[ -e "$tmp/x.pdf" ] && { echo "FAILED: a refused run wrote a file"; fail=1; }

# A sheet that cannot be counted (no data folder, Data.rvd a folder) is still a sheet made: a
# warning on standard error, exit 0, the new PDF in place.
rm -rf "$XDG_DATA_HOME"
expect_exit 0 "warning: the sheet was not counted: Unable to write to $folder/Data.rvd" -- --type month --pdf "$tmp/uncounted.pdf"
[ -s "$tmp/uncounted.pdf" ] || { echo "FAILED: the uncounted sheet was not written"; fail=1; }
mkdir -p "$folder/Data.rvd"
printf 'old sheet' > "$tmp/kept.pdf"
expect_exit 0 "warning: the sheet was not counted" -- --type year --pdf "$tmp/kept.pdf"
head -c 5 "$tmp/kept.pdf" | grep -q '%PDF-' || { echo "FAILED: the sheet was not written"; fail=1; }

exit $fail
