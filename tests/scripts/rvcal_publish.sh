#!/usr/bin/env bash
# rvcal publish against Debian's Radicale, started here on 127.0.0.1 over HTTP and over HTTPS
# with a CA made here. What the server holds is read back with python3-caldav and compared with
# the file `rvcal ics` writes: every event and its times (across both summer-time changes), no
# write on a repeat, a foreign event and one of ours outside the range left alone, a hand-deleted
# event put back, the update after a change, the delete after a removal, and each failure.
set -uo pipefail
rvcal="$1/bin/rvcal"
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/lib/radicale.sh"
tmp=$(mktemp -d)
other_pid=""
trap 'radicale_stop; [ -n "$other_pid" ] && kill "$other_pid" 2>/dev/null; rm -rf "$tmp"' EXIT
export XDG_DATA_HOME="$tmp/data"
folder="$XDG_DATA_HOME/Tindvik/Rondavik"
mkdir -p "$folder"
fail=0
check() { if ! eval "$1"; then echo "FAILED: $2"; fail=1; fi; }
state() { /usr/bin/python3 "$here/lib/calendar_state.py" "$@"; }

range=(--crew D --from 2026-03-01 --to 2026-11-30)
# The events rvcal ics writes for the same crew and range: the expected content of the calendar.
expected_uids() {
  "$rvcal" ics "$@" | tr -d '\r' | sed -n 's/^UID://p' | sort
}
"$rvcal" ics "${range[@]}" -o "$tmp/expected.ics" || { echo "FAILED: ics"; exit 1; }
total=$(grep -c '^BEGIN:VEVENT' "$tmp/expected.ics")

# Failures that need no server: bad arguments, nothing listening, a password file others read.
"$rvcal" publish "${range[@]}" >/dev/null 2>&1; rc=$?
check '[ $rc -eq 2 ]' "no --url: rc=$rc"
"$rvcal" publish --url http://127.0.0.1:1/ --list --create X >/dev/null 2>&1; rc=$?
check '[ $rc -eq 2 ]' "--list with --create: rc=$rc"
"$rvcal" publish --url http://127.0.0.1:1/ --alarm soon "${range[@]}" >/dev/null 2>&1; rc=$?
check '[ $rc -eq 2 ]' "--alarm soon: rc=$rc"
err=$("$rvcal" publish --url "http://127.0.0.1:$(free_port)/" "${range[@]}" 2>&1); rc=$?
check '[ $rc -eq 1 ] && [[ "$err" == *"Ingen forbindelse med serveren"* ]]' "nothing listening: rc=$rc $err"

radicale_start "$tmp/http" || exit 1
url="$RADICALE_URL"
auth=(--user skift --password-file "$tmp/http/password")
printf 'hemmelig\n' > "$tmp/open-password"; chmod 644 "$tmp/open-password"
err=$("$rvcal" publish --url "$url/" --user skift --password-file "$tmp/open-password" "${range[@]}" 2>&1); rc=$?
check '[ $rc -eq 1 ] && [[ "$err" == *"kan leses av andre"* ]]' "password file others read: rc=$rc $err"
printf 'feil\n' > "$tmp/wrong"; chmod 600 "$tmp/wrong"
err=$("$rvcal" publish --url "$url/" --user skift --password-file "$tmp/wrong" "${range[@]}" 2>&1); rc=$?
check '[ $rc -eq 1 ] && [[ "$err" == *"Feil brukernavn eller passord"* ]]' "wrong password: rc=$rc $err"

# The first publish makes the calendar and sends every event.
out=$("$rvcal" publish --url "$url/" "${auth[@]}" --create "Min skiftplan" "${range[@]}" 2>&1); rc=$?
cal="$url/skift/min-skiftplan/"
check '[ $rc -eq 0 ] && [ "$out" = "$cal"$'"'"'\n'"'"'"$total nye, 0 endret, 0 slettet" ]' "create and publish: rc=$rc $out"
out=$("$rvcal" publish --url "$url/" "${auth[@]}" --list 2>&1)
check '[ "$out" = "$cal"$'"'"'\t'"'"'"Min skiftplan" ]' "--list: $out"
err=$("$rvcal" publish --url "$url/" "${auth[@]}" --create "Min skiftplan" "${range[@]}" 2>&1); rc=$?
check '[ $rc -eq 1 ] && [[ "$err" == *"finnes allerede"* ]]' "create twice: rc=$rc $err"

state "$cal" skift hemmelig > "$tmp/first.json" || { echo "FAILED: reading the calendar"; exit 1; }
/usr/bin/python3 - "$tmp/expected.ics" "$tmp/first.json" <<'PY' || fail=1
import datetime, json, sys
from icalendar import Calendar
want = {str(e["UID"]): e for e in Calendar.from_ical(open(sys.argv[1], "rb").read()).walk("VEVENT")}
held = json.load(open(sys.argv[2]))
ok = True
def check(cond, msg):
    global ok
    if not cond:
        print("FAILED:", msg); ok = False
check(set(held) == set(want), f"the calendar holds the events of the file: {len(held)} vs {len(want)}")
utc = lambda t: t.astimezone(datetime.timezone.utc).isoformat()
for uid, e in want.items():
    h = held.get(uid)
    if h:
        check((h["start"], h["end"], h["summary"]) == (utc(e["DTSTART"].dt), utc(e["DTEND"].dt), str(e["SUMMARY"])),
              f"{uid}: {h} vs {e['DTSTART'].dt} {e['DTEND'].dt}")
# The nights over the summer-time changes last 11 and 13 hours.
for uid, hours in (("20260328-D-na@rondavik.tindvik.no", 11), ("20261024-D-na@rondavik.tindvik.no", 13)):
    h = held.get(uid)
    check(h is not None, f"{uid} published")
    if h:
        length = datetime.datetime.fromisoformat(h["end"]) - datetime.datetime.fromisoformat(h["start"])
        check(length == datetime.timedelta(hours=hours), f"{uid} lasts {length}")
check(held.get("20260328-D-na@rondavik.tindvik.no", {}).get("start") == "2026-03-28T17:00:00+00:00",
      "the night of 28 March starts 18:00 CET")
check(held.get("20261024-D-na@rondavik.tindvik.no", {}).get("start") == "2026-10-24T16:00:00+00:00",
      "the night of 24 October starts 18:00 CEST")
sys.exit(0 if ok else 1)
PY

# Nothing changed: nothing is written.
out=$("$rvcal" publish --url "$cal" "${auth[@]}" "${range[@]}" 2>&1)
check '[ "$out" = "0 nye, 0 endret, 0 slettet" ]' "repeat: $out"
state "$cal" skift hemmelig > "$tmp/repeat.json"
check 'cmp -s "$tmp/first.json" "$tmp/repeat.json"' "a repeat changed ETags on the server"

# Another program's event, and one of ours before the range, stay as they are.
state --put-foreign "$cal" skift hemmelig || { echo "FAILED: storing a foreign event"; fail=1; }
old=20250106-D-fm@rondavik.tindvik.no
printf 'BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//t//t//EN\r\nBEGIN:VEVENT\r\nUID:%s\r\nDTSTAMP:20250101T000000Z\r\nDTSTART:20250106T050000Z\r\nDTEND:20250106T130000Z\r\nSUMMARY:Gammel\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n' "$old" > "$tmp/old.ics"
curl -s -f -o /dev/null -u skift:hemmelig -T "$tmp/old.ics" -H 'Content-Type: text/calendar' "${cal}old.ics" ||
  { echo "FAILED: storing an old event"; fail=1; }
out=$("$rvcal" publish --url "$cal" "${auth[@]}" "${range[@]}" 2>&1)
check '[ "$out" = "0 nye, 0 endret, 0 slettet" ]' "foreign and old events: $out"

# An event deleted by hand is put back.
gone=20260328-D-na@rondavik.tindvik.no
state --delete-uid "$gone" "$cal" skift hemmelig || { echo "FAILED: deleting by hand"; fail=1; }
out=$("$rvcal" publish --url "$cal" "${auth[@]}" "${range[@]}" 2>&1)
check '[ "$out" = "1 nye, 0 endret, 0 slettet" ]' "hand-deleted: $out"

# An alarm changes every shift; a day given to holiday adds its all-day event and removes the
# shift; holidays asked for and then no more are added and then deleted.
out=$("$rvcal" publish --url "$cal" "${auth[@]}" "${range[@]}" --alarm 30 2>&1)
check '[ "$out" = "0 nye, $total endret, 0 slettet" ]' "alarm: $out"
printf '[Oppstart]\r\nMinSkift=D\r\n' > "$folder/Data.rvd"
"$rvcal" change set 2026-06-03 ferie >/dev/null || { echo "FAILED: change set"; fail=1; }
own=(--from 2026-03-01 --to 2026-11-30 --alarm 30)
out=$("$rvcal" publish --url "$cal" "${auth[@]}" "${own[@]}" 2>&1)
check '[ "$out" = "1 nye, 0 endret, 1 slettet" ]' "ferie instead of a shift: $out"
holidays=$(( $(expected_uids --personal --from 2026-03-01 --to 2026-11-30 --holidays | wc -l) -
             $(expected_uids --personal --from 2026-03-01 --to 2026-11-30 | wc -l) ))
out=$("$rvcal" publish --url "$cal" "${auth[@]}" "${own[@]}" --holidays 2>&1)
check '[ "$out" = "$holidays nye, 0 endret, 0 slettet" ] && [ "$holidays" -gt 5 ]' "holidays: $out"
out=$("$rvcal" publish --url "$cal" "${auth[@]}" "${own[@]}" 2>&1)
check '[ "$out" = "0 nye, 0 endret, $holidays slettet" ]' "no more holidays: $out"
state "$cal" skift hemmelig > "$tmp/last.json"
/usr/bin/python3 - "$tmp/last.json" "$old" <<'PY' || fail=1
import json, sys
held = json.load(open(sys.argv[1]))
ok = True
for uid, want in ((sys.argv[2], "Gammel"), ("tannlege@example.org", "Tannlege"),
                  ("20260603-D-endring-ferie@rondavik.tindvik.no", "Ferie")):
    if held.get(uid, {}).get("summary") != want:
        print("FAILED:", uid, held.get(uid)); ok = False
if "20260328-D-na@rondavik.tindvik.no" not in held:
    print("FAILED: the hand-deleted night is back"); ok = False
if held["20260328-D-na@rondavik.tindvik.no"]["alarm"] != "-PT30M":
    print("FAILED: alarm", held["20260328-D-na@rondavik.tindvik.no"]); ok = False
if any(u.endswith("-dag@rondavik.tindvik.no") for u in held):
    print("FAILED: holidays left"); ok = False
sys.exit(0 if ok else 1)
PY

# No such calendar, another user's calendar, a server that is no CalDAV server.
err=$("$rvcal" publish --url "$url/skift/finnes-ikke/" "${auth[@]}" "${range[@]}" 2>&1); rc=$?
check '[ $rc -eq 1 ] && [[ "$err" == *"Fant ingen slik kalender"* ]]' "no calendar: rc=$rc $err"
err=$("$rvcal" publish --url "$url/annen/" "${auth[@]}" "${range[@]}" 2>&1); rc=$?
check '[ $rc -eq 1 ] && [[ "$err" == *"Ingen tilgang"* ]]' "another user's home: rc=$rc $err"
mkdir -p "$tmp/web" && echo hei > "$tmp/web/index.html"
web_port=$(free_port)
/usr/bin/python3 -m http.server --bind 127.0.0.1 --directory "$tmp/web" "$web_port" >/dev/null 2>&1 &
other_pid=$!
tries=0
until curl -s -o /dev/null "http://127.0.0.1:$web_port/" || [ $tries -ge 600 ]; do tries=$((tries + 1)); sleep 0.05; done
err=$("$rvcal" publish --url "http://127.0.0.1:$web_port/" "${range[@]}" 2>&1); rc=$?
check '[ $rc -eq 1 ] && [[ "$err" == *"ingen CalDAV"* ]]' "plain web server: rc=$rc $err"
radicale_stop

# HTTPS: a certificate of an unknown CA is refused; trusted with --ca-file, publishing works.
radicale_start "$tmp/tls" tls || exit 1
auth=(--user skift --password-file "$tmp/tls/password")
err=$("$rvcal" publish --url "$RADICALE_URL/" "${auth[@]}" --list 2>&1); rc=$?
check '[ $rc -eq 1 ] && [[ "$err" == *"TLS-sertifikat"* ]]' "untrusted certificate: rc=$rc $err"
out=$("$rvcal" publish --url "$RADICALE_URL/" "${auth[@]}" --ca-file "$tmp/tls/ca.pem" \
      --create Skift "${range[@]}" 2>&1); rc=$?
# D is the own crew now: its events have the day given to holiday.
total=$(expected_uids "${range[@]}" | wc -l)
check '[ $rc -eq 0 ] && [[ "$out" == *"$total nye, 0 endret, 0 slettet" ]]' "https with --ca-file: rc=$rc $out"
n=$(state "$RADICALE_URL/skift/skift/" skift hemmelig "$tmp/tls/ca.pem" | grep -c '"href"')
check '[ "$n" = "$total" ]' "https calendar holds $n events"

exit $fail
