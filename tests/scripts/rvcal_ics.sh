#!/usr/bin/env bash
# rvcal ics: the file parses with an independent reader (Debian's python3-icalendar, so /usr/bin/python3), has one event per
# working shift, and its times are right on both sides of the summer-time changes.
set -uo pipefail
rvcal="$1/bin/rvcal"
tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT
fail=0

"$rvcal" ics --crew C --from 2026-01-01 --to 2026-12-31 -o "$tmp/c.ics" || { echo "FAILED: ics run"; exit 1; }
"$rvcal" shifts C 2026-01-01 2026-12-31 > "$tmp/shifts.txt"
# Crew D works the nights over both summer-time changes of 2026 (28-29 March, 24-25 October).
"$rvcal" ics --crew D --from 2026-03-20 --to 2026-10-31 -o "$tmp/d.ics" || { echo "FAILED: ics D"; exit 1; }
"$rvcal" ics --crew a --from 2026-03-27 --to 2026-04-06 --days-off --holidays > "$tmp/a.ics" ||
  { echo "FAILED: ics to stdout"; exit 1; }

/usr/bin/python3 - "$tmp" <<'PY' || fail=1
import sys, datetime
from icalendar import Calendar

tmp = sys.argv[1]
ok = True
def check(cond, msg):
    global ok
    if not cond:
        print("FAILED:", msg); ok = False

raw = open(f"{tmp}/c.ics", "rb").read()
check(raw.endswith(b"\r\n") and b"\n" not in raw.replace(b"\r\n", b""), "CRLF line ends only")
check(all(len(l) <= 75 for l in raw.split(b"\r\n")), "lines folded at 75 octets")
cal = Calendar.from_ical(raw)
events = [c for c in cal.walk("VEVENT")]
working = [l for l in open(f"{tmp}/shifts.txt") if l.split()[1] != "0"]
check(len(events) == len(working), f"{len(events)} events for {len(working)} working days")
uids = [str(e["UID"]) for e in events]
check(len(set(uids)) == len(uids), "UIDs are unique")
check(str(cal["PRODID"]).startswith("-//Tindvik//Rondavik"), "PRODID")
check(len(list(cal.walk("VTIMEZONE"))) == 1, "one VTIMEZONE")

# Each event against the rotation: start date, hours, summary.
by_date = {l.split()[0]: l.split() for l in working}
for e in events:
    start = e["DTSTART"].dt
    end = e["DTEND"].dt
    day = start.date().isoformat()
    kind = by_date[day][1]
    weekend = start.weekday() >= 4
    want = {("1", False): (6, 14, "Formiddag"), ("2", False): (14, 22, "Ettermiddag"),
            ("3", False): (22, 6, "Natt"), ("1", True): (6, 18, "Dag 12 t"),
            ("3", True): (18, 6, "Natt 12 t")}[(kind, weekend)]
    check(start.hour == want[0] and end.hour == want[1], f"{day} hours {start} {end}")
    check(str(e["SUMMARY"]) == f"{want[2]} (C-Skift)", f"{day} summary {e['SUMMARY']}")
    check(str(e["DTSTART"].params.get("TZID")) == "Europe/Oslo", f"{day} TZID")

# Summer time: the nights over the changes last 11 and 13 hours, and their ends carry the new
# offset.
d_events = list(Calendar.from_ical(open(f"{tmp}/d.ics", "rb").read()).walk("VEVENT"))
def night_from(day):
    found = [e for e in d_events if e["DTSTART"].dt.date() == day and e["DTSTART"].dt.hour == 18]
    check(len(found) == 1, f"one night shift starting {day}")
    return found[0] if found else None
def offset(dt):
    return dt.utcoffset().total_seconds() / 3600
spring = night_from(datetime.date(2026, 3, 28))
if spring:
    s0, s1 = spring["DTSTART"].dt, spring["DTEND"].dt
    check(offset(s0) == 1 and offset(s1) == 2, f"spring offsets {s0} {s1}")
    check(s1 - s0 == datetime.timedelta(hours=11), f"spring night lasts {s1 - s0}")
autumn = night_from(datetime.date(2026, 10, 24))
if autumn:
    a0, a1 = autumn["DTSTART"].dt, autumn["DTEND"].dt
    check(offset(a0) == 2 and offset(a1) == 1, f"autumn offsets {a0} {a1}")
    check(a1 - a0 == datetime.timedelta(hours=13), f"autumn night lasts {a1 - a0}")
january = [e for e in events if e["DTSTART"].dt.month == 1]
july = [e for e in events if e["DTSTART"].dt.month == 7]
check(january and all(offset(e["DTSTART"].dt) == 1 for e in january), "January is CET")
check(july and all(offset(e["DTSTART"].dt) == 2 for e in july), "July is CEST")

a = Calendar.from_ical(open(f"{tmp}/a.ics", "rb").read())
summaries = [str(e["SUMMARY"]) for e in a.walk("VEVENT")]
check(any(s.startswith("Fri (A-Skift)") for s in summaries), "days off present")
check(any("Langfredag" in s for s in summaries), f"Good Friday present: {summaries}")
check(any("påskedag" in s.lower() for s in summaries), "Easter present")
allday = [e for e in a.walk("VEVENT") if isinstance(e["DTSTART"].dt, datetime.date) and not isinstance(e["DTSTART"].dt, datetime.datetime)]
check(all((e["DTEND"].dt - e["DTSTART"].dt).days == 1 for e in allday), "all-day events last one day")
sys.exit(0 if ok else 1)
PY

expect_rc() {
  local want="$1"; shift
  "$rvcal" "$@" >/dev/null 2>"$tmp/err"; local rc=$?
  if [ $rc -ne "$want" ]; then echo "FAILED: rvcal $* -> rc=$rc, want $want"; fail=1; fi
  if [ "$want" = 2 ] && ! grep -q "usage: rvcal ics" "$tmp/err"; then echo "FAILED: no usage for $*"; fail=1; fi
}
expect_rc 2 ics --crew F --from 2026-01-01 --to 2026-01-02
expect_rc 2 ics --crew A --from 2026-02-30 --to 2026-03-01
expect_rc 2 ics --crew A --from 2026-03-01 --to 2026-02-01
expect_rc 2 ics --crew A --from 2026-01-01 --to 2036-01-02
expect_rc 0 ics --crew A --from 2026-01-01 --to 2036-01-01
# Near the calendar's last year the limit is the range's length, not a date past 9999.
expect_rc 0 ics --crew A --from 9999-12-01 --to 9999-12-31
expect_rc 0 ics --crew A --from 9990-01-01 --to 9999-12-31
expect_rc 2 ics --crew A --from 9989-12-30 --to 9999-12-31
expect_rc 0 ics --crew A --from 2024-02-29 --to 2034-02-28
expect_rc 2 ics --crew A --from 2024-02-29 --to 2034-03-01
expect_rc 2 ics --crew A --from 2026-01-01
expect_rc 2 ics --crew A --from 2026-01-01 --to 2026-01-02 --bogus
exit $fail
