#!/usr/bin/env bash
# rvcal notes: stats, count and delete on the notes file of the data folder under XDG_DATA_HOME.
set -uo pipefail
rvcal="$1/bin/rvcal"
fail=0
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export XDG_DATA_HOME="$tmp/data"
folder="$XDG_DATA_HOME/Tindvik/Rondavik"
notes="$folder/Rondavik.rvn"

# The file's encoding: Base64 with "-" for "=", then ROT13.
enc() { printf '%s' "$1" | base64 -w0 | tr '=' '-' | tr 'A-Za-z' 'N-ZA-Mn-za-m'; }
# Packed file time: year-1980, month, day, hour, minute, seconds/2.
stamp() { echo $(( (($1 - 1980) << 25) | ($2 << 21) | ($3 << 16) | ($4 << 11) | ($5 << 5) )); }
note() {  # id year month day hour minute
  printf '  <note %s="%s"><%s>%s</%s></note>\r\n' "$(enc id)" "$(enc "$1")" "$(enc dato)" \
    "$(enc "$(stamp "$2" "$3" "$4" "$5" "$6")")" "$(enc dato)"
}
write_notes() {
  mkdir -p "$folder"
  {
    printf '<?xml version="1.0"?>\r\n<rondavik %s="%s" %s="%s">\r\n' "$(enc lastid)" "$(enc 4)" \
      "$(enc modified)" "$(enc "$(stamp 2008 1 5 18 30)")"
    note 1 2008 3 1 0 0
    note 2 2008 3 14 0 0
    note 3 2008 3 14 9 30
    note 4 2008 4 2 12 0
    printf '</rondavik>\r\n'
  } > "$notes"
}

source "$(dirname "$0")/lib/expect.sh"

# No notes file: an empty document, and no file is created.
expect_out "$(printf '0\n1899-12-30T00:00:00')" notes stats
expect_out 0 notes count 2008-01-01 2008-12-31
expect_out 0 notes delete 2008-01-01 2008-12-31
[ -e "$folder" ] && { echo "FAILED: the data folder was created"; fail=1; }

write_notes
expect_out "$(printf '4\n2008-01-05T18:30:00')" notes stats
expect_out 2 notes count 2008-03-01 2008-03-14   # 00:00 of the last day, not 09:30
expect_out 3 notes count 2008-03-01 2008-03-15
expect_out 0 notes count 2008-03-15 2008-03-01
expect_out 2 notes delete 2008-03-01 2008-03-14
expect_out 0 notes count 2008-03-01 2008-03-14
stats=$("$rvcal" notes stats)
[ "$(echo "$stats" | head -1)" = 2 ] || { echo "FAILED: stats after delete: $stats"; fail=1; }
modified=$(echo "$stats" | tail -1)
case "$modified" in
  2008-01-05T18:30:00) echo "FAILED: modified not stamped"; fail=1 ;;
  [0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]T[0-9][0-9]:[0-9][0-9]:[0-9][0-9]) ;;
  *) echo "FAILED: modified line: $modified"; fail=1 ;;
esac
grep -q '^<?xml version="1.0"?>' "$notes" || { echo "FAILED: declaration lost"; fail=1; }

# A file that is not XML: the parser's message, exit 1, the file as it was.
printf '<rondavik><note></rondavik>' > "$notes"
err=$("$rvcal" notes delete 2008-01-01 2008-12-31 2>&1 >/dev/null); rc=$?
[ $rc -eq 1 ] || { echo "FAILED: not XML -> rc=$rc"; fail=1; }
case "$err" in "rvcal notes: Start-end tags mismatch at line 1"*) ;; *) echo "FAILED: message: $err"; fail=1 ;; esac
[ "$(cat "$notes")" = '<rondavik><note></rondavik>' ] || { echo "FAILED: broken file changed"; fail=1; }

expect_rc 2 notes
expect_rc 2 notes frob
expect_rc 2 notes stats extra
expect_rc 2 notes count 2008-03-01
expect_rc 2 notes count 2008-03-01 2008-02-30
expect_rc 2 notes delete 2008-3-1 2008-03-14
exit $fail
