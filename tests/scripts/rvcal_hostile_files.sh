#!/usr/bin/env bash
# rvcal against files that are not what they seem: output targets that are FIFOs, a disk that
# fills up, a standard output that cannot be written, data files that are FIFOs or endless
# devices, and file names that are not UTF-8. Nothing hangs, nothing is lost, and every
# failure is exit 1 with a message.
set -uo pipefail
rvcal="$1/bin/rvcal"
tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT
fail=0
export XDG_DATA_HOME="$tmp/data" QT_QPA_PLATFORM=offscreen CUPS_SERVER="$tmp/no-scheduler.sock"
folder="$XDG_DATA_HOME/Tindvik/Rondavik"
mkdir -p "$folder"
convert -size 300x200 gradient:navy-orange "$tmp/foto.jpg"
check() { if ! eval "$2"; then echo "FAILED: $1"; fail=1; fi; }
# run RC ARGS...: rvcal with a time limit (a hang is exit 124), output in $tmp/out and $tmp/err.
run() {
  local want="$1"; shift
  timeout 60 "$rvcal" "$@" >"$tmp/out" 2>"$tmp/err"; local rc=$?
  if [ $rc -ne "$want" ]; then echo "FAILED: rvcal $* -> rc=$rc, want $want"; cat "$tmp/err"; fail=1; fi
}

# Every kind of output file, as arguments ending in the option that names the file.
outputs=(
  "ics --crew A --from 2026-01-01 --to 2026-01-31 -o"
  "render month 2026-03 -o"
  "render wallpaper --picture $tmp/foto.jpg --screen 320x240 -o"
  "print --type month --months 1 --pdf"
)

# A FIFO as the target is written straight into (a reader takes the bytes); a FIFO nobody reads
# is refused at once. Either way the FIFO stays a FIFO.
for args in "${outputs[@]}"; do
  rm -f "$tmp/fifo" "$tmp/link"
  mkfifo "$tmp/fifo"
  ln -s fifo "$tmp/link"
  timeout 60 cat "$tmp/fifo" > "$tmp/through" &
  reader=$!
  run 0 $args "$tmp/link"
  wait $reader
  check "$args: the FIFO stays a FIFO" '[ -p "$tmp/fifo" ] && [ -L "$tmp/link" ]'
  check "$args: the bytes went through the FIFO" '[ -s "$tmp/through" ]'
  run 1 $args "$tmp/fifo"
  check "$args: unread FIFO refused with a message" 'grep -q "Unable to write to" "$tmp/err"'
  check "$args: the unread FIFO stays a FIFO" '[ -p "$tmp/fifo" ]'
done

# A disk that fills up (a file size limit stands in for it): exit 1, the old file as it was.
for args in "${outputs[@]:1}"; do
  printf 'old' > "$tmp/old"
  ( ulimit -f 8; trap '' XFSZ; exec timeout 60 "$rvcal" $args "$tmp/old" ) >"$tmp/out" 2>"$tmp/err"
  rc=$?
  check "$args on a full disk: exit 1 (got $rc)" '[ $rc -eq 1 ]'
  check "$args on a full disk: the old file kept" '[ "$(cat "$tmp/old")" = old ]'
  check "$args on a full disk: no temporary file left" '[ "$(ls -A "$tmp" | grep -c "^\.old")" = 0 ]'
done

# Standard output that cannot be written: exit 1 with a message, for every printing command.
for args in "shifts A 2026-01-01 2026-01-31" "easter 2008 2030" "days flag 2008" \
            "reddays 2008" "moon 3 2008" "lunation 2008-01-01" "week 2008-01-01" \
            "month 2026-03" "notes stats" "ics --crew A --from 2026-01-01 --to 2026-12-31" "--help"; do
  timeout 60 "$rvcal" $args > /dev/full 2>"$tmp/err"; rc=$?
  check "$args > /dev/full: exit 1 (got $rc)" '[ $rc -eq 1 ]'
  check "$args > /dev/full: a message" 'grep -q "Unable to write to standard output" "$tmp/err"'
done

# Data files that are FIFOs or endless devices: refused with the reason (notes) or read as not
# there (settings), at once.
rm -f "$folder"/*
mkfifo "$folder/Rondavik.rvn"
for args in "notes stats" "render month 2026-03 --notes -o $tmp/m.png"; do
  run 1 $args
  check "notes FIFO, $args: the reason" 'grep -q "Not a regular file" "$tmp/err"'
done
rm -f "$folder"/*
# The changes file likewise, for the commands that write it and those that show it; it stays.
printf '[Oppstart]\nMinSkift=A\n' > "$folder/Data.rvd"
mkfifo "$folder/Endringer.rvd"
for args in "change list" "change set 2026-03-02 syk" "change clear 2026-03-02" "shifts A 2026-03-02"; do
  run 1 $args
  check "changes FIFO, $args: the reason" 'grep -q "Endringer.rvd: Not a regular file" "$tmp/err"'
done
check "the changes FIFO stays a FIFO" '[ -p "$folder/Endringer.rvd" ]'
rm -f "$folder"/*
mkfifo "$folder/Data.rvd" "$folder/Wallpaper.rvd"
run 0 render month 2026-03 -o "$tmp/m.png"
run 1 render wallpaper --screen 320x240 -o "$tmp/w.bmp"
check "Wallpaper.rvd FIFO: no picture stored" 'grep -q "no picture" "$tmp/err"'
run 0 print --type month --months 1 --pdf "$tmp/p.pdf"
check "Data.rvd FIFO: the sheet is not counted" 'grep -q "warning: the sheet was not counted" "$tmp/err"'
rm -f "$folder"/*
for name in Data.rvd Rondavik.rvn Wallpaper.rvd; do ln -s /dev/zero "$folder/$name"; done
run 1 notes delete 2008-01-01 2008-12-31
run 0 render wallpaper --picture "$tmp/foto.jpg" --screen 320x240 -o "$tmp/w.bmp"
check "the links stay links" '[ -L "$folder/Data.rvd" ] && [ -L "$folder/Rondavik.rvn" ]'
rm -f "$folder"/*

# File names are bytes: a name that is not UTF-8 is the name written and read.
name=$'\xff\xfe'
run 0 render month 2026-03 -o "$tmp/m$name.png"
check "PNG under a byte name" '[ -s "$tmp/m$name.png" ]'
run 0 print --type month --months 1 --pdf "$tmp/p$name.pdf"
check "PDF under a byte name" '[ -s "$tmp/p$name.pdf" ]'
cp "$tmp/foto.jpg" "$tmp/f$name.jpg"
run 0 render wallpaper --picture "$tmp/f$name.jpg" --screen 320x240 -o "$tmp/w$name.bmp"
check "BMP from and to byte names" '[ -s "$tmp/w$name.bmp" ]'
run 0 ics --crew A --from 2026-01-01 --to 2026-01-31 -o "$tmp/i$name.ics"
check "ICS under a byte name" '[ -s "$tmp/i$name.ics" ]'
check "no name with a replacement character" '! ls "$tmp" | grep -q $'"'"'\xef\xbf\xbd'"'"

exit $fail
