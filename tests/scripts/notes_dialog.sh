#!/usr/bin/env bash
# ShowNotesManager from outside, as a host calls it: under an X server of its own and with a
# data folder of its own holding known notes, the export shows "Vedlikehold"; with the default
# choice (older than 2 months) Alt+S asks, Enter says yes, Enter closes the count, and Alt+L
# ("&Lukk") returns 1. Exactly the notes older than two months are gone.
set -uo pipefail
build="$1"
source "$(dirname "$0")/lib/dialog_test.sh"
folder="$XDG_DATA_HOME/Tindvik/Rondavik"
mkdir -p "$folder"

# Notes as the host writes them (names and values Base64 with "-" padding, then ROT13; starts
# as packed file-time stamps), days before today: two well past two months, three within.
python3 - "$folder/Rondavik.rvn" <<'PY'
import base64, codecs, datetime, sys
def enc(text):
    return codecs.encode(base64.b64encode(text.encode()).decode().replace("=", "-"), "rot13")
def stamp(t):
    return str((t.year - 1980) << 25 | t.month << 21 | t.day << 16 | t.hour << 11 | t.minute << 5)
today = datetime.datetime.now().replace(hour=9, minute=30, second=0, microsecond=0)
starts = [today - datetime.timedelta(days=d) for d in (400, 100, 30, 1, -5)]
xml = '<?xml version="1.0" encoding="UTF-8"?>\r\n<rondavik %s="%s" %s="%s">' % (
    enc("lastid"), enc(str(len(starts))), enc("modified"), enc(stamp(today)))
for i, t in enumerate(starts, 1):
    xml += '\r\n  <note %s="%s"><%s>%s</%s><%s>%s</%s></note>' % (
        enc("id"), enc(str(i)), enc("dato"), enc(stamp(t)), enc("dato"),
        enc("emne"), enc("Merknad %d" % i), enc("emne"))
open(sys.argv[1], "w", newline="").write(xml + "\r\n</rondavik>\r\n")
PY
rvcal="$build/bin/rvcal"
check "five notes to start with" '[ "$("$rvcal" notes stats | head -n1)" = 5 ]'

# Waits for a window of that title other than the one given, focuses it and types the keys.
keys_to() {
  local title="$1" not="$2" keys="$3" win="" i
  for i in $(seq 1 300); do
    win=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | grep -vx "${not:-none}" | head -n1)
    [ -n "$win" ] && break
    sleep 0.1
  done
  [ -n "$win" ] || { echo "no window \"$title\""; return 1; }
  xdotool windowfocus --sync "$win" 2>/dev/null
  xdotool key --clearmodifiers $keys
  echo "$win"
}

dialog_start ShowNotesManager
main=$(dialog_window "Vedlikehold")
check "the dialog shows as \"Vedlikehold\"" '[ -n "$main" ]'
if [ -n "$main" ]; then
  keys_to "Vedlikehold" "" "alt+s" >/dev/null
  question=$(keys_to "Rondavik v4\.0\.1\.125" "" "Return")
  check "the question came" '[ -n "$question" ]'
  # The count message is a new window of the same title.
  for i in $(seq 1 100); do
    xdotool getwindowname "$question" >/dev/null 2>&1 || break
    xdotool search --onlyvisible --name "^Rondavik v4\.0\.1\.125\$" 2>/dev/null | grep -qx "$question" || break
    sleep 0.1
  done
  count=$(keys_to "Rondavik v4\.0\.1\.125" "$question" "Return")
  check "the count message came" '[ -n "$count" ]'
  # Closed, the count message gives the keys back to the dialog.
  for i in $(seq 1 100); do
    xdotool search --onlyvisible --name "^Rondavik v4\.0\.1\.125\$" 2>/dev/null | grep -qx "$count" || break
    sleep 0.1
  done
  keys_to "Vedlikehold" "" "alt+l" >/dev/null
fi
dialog_wait; rc=$?
check "the runner ends normally" '[ $rc -eq 0 ]'
check "\"&Lukk\" gives the modal result 1" '[ "$(dialog_result)" = 1 ]'
check "three notes are left" '[ "$("$rvcal" notes stats | head -n1)" = 3 ]'
check "the three newest are the ones left" \
  '[ "$("$rvcal" notes count "$(date -d "-31 days" +%Y-%m-%d)" "$(date -d "+6 days" +%Y-%m-%d)")" = 3 ]'
[ $fail -eq 0 ] || { echo "--- runner output:"; cat "$tmp/dialog.out" "$tmp/dialog.err"; }
exit $fail
