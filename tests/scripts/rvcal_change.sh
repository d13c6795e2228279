#!/usr/bin/env bash
# rvcal change set / clear / list on Endringer.rvd of a data folder under XDG_DATA_HOME, and the
# effective schedule of the own crew (Oppstart/MinSkift) in rvcal shifts, month and ics.
#
# Crew A in March 2027: em on the 15th and 16th, off from the 17th to the 21st; crew C works fm
# on the 17th. In July A works fm on the 5th to 8th and is off from the 9th.
set -uo pipefail
rvcal="$1/bin/rvcal"
fail=0
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export XDG_DATA_HOME="$tmp/data" NO_COLOR=1
folder="$XDG_DATA_HOME/Tindvik/Rondavik"
changes="$folder/Endringer.rvd"
source "$(dirname "$0")/lib/expect.sh"
check() { if ! eval "$1"; then echo "FAILED: $2"; fail=1; fi; }

# A first run: nothing to list or clear, and nothing is made for it.
expect_out "" change list
expect_out "" change clear 2027-01-01 2027-12-31
check '[ ! -e "$folder" ]' "the data folder was made by list or clear"

# Without an own crew a change is stored, with a note that no crew shows it yet.
err=$("$rvcal" change set 2027-07-05 2027-07-25 ferie 2>&1 >/dev/null); rc=$?
check '[ $rc -eq 0 ]' "set without an own crew: rc=$rc"
check '[[ "$err" == *"eget skift er ikke valgt"* ]]' "note without an own crew: $err"
check '[ "$(cat "$changes")" = "$(printf "Rondavik-endringer 1\n2027-07-05..2027-07-25 ferie")" ]' \
  "the new file: $(cat "$changes")"
expect_out "2027-07-06 1 Fm" shifts A 2027-07-06
err=$("$rvcal" ics --personal --from 2027-07-01 --to 2027-07-31 2>&1 >/dev/null); rc=$?
check '[ $rc -eq 1 ] && [[ "$err" == *"MinSkift"* ]]' "ics --personal without an own crew: rc=$rc $err"

printf '[Oppstart]\r\nSkift=2\r\nMinSkift=a\r\n' > "$folder/Data.rvd"
expect_out "" change set 2027-03-15 EKSTRAVAKT --shift na --text "for Ola"
expect_out "" change set 2027-03-16 Byttet-Bort --crew d
expect_out "" change set 2027-03-17 byttet-til --crew C
expect_out "" change set 2027-03-18 ekstravakt --shift fm --start 07:00 --end 15:30 --text 'si "hei" \ Kari'
expect_out "$(cat <<'OUT'
2027-03-15 ekstravakt na 22:00-06:00 "for Ola"
2027-03-16 byttet-bort D-Skift
2027-03-17 byttet-til C-Skift fm 06:00-14:00
2027-03-18 ekstravakt fm 07:00-15:30 "si \"hei\" \\ Kari"
2027-07-05..2027-07-25 ferie
OUT
)" change list
expect_out "$(printf '2027-03-17 byttet-til C-Skift fm 06:00-14:00\n2027-03-18 ekstravakt fm 07:00-15:30 "si \\"hei\\" \\\\ Kari"')" \
  change list 2027-03-17 2027-03-18

# A new change splits a range, clearing keeps what lies outside.
expect_out "" change set 2027-07-10 syk
expect_out "" change clear 2027-07-20 2027-07-30
expect_out "$(printf '2027-07-05..2027-07-09 ferie\n2027-07-10 syk\n2027-07-11..2027-07-19 ferie')" \
  change list 2027-07-01 2027-07-31

# The own crew's days: the effective kind and shifts, then the change; the days around them
# print as the rotation does.
expect_out "$(cat <<'OUT'
2027-03-14 1 Fm1
2027-03-15 2 Em+Na ekstravakt na 22:00-06:00 "for Ola"
2027-03-16 0 Fri byttet-bort D-Skift
2027-03-17 1 Fm byttet-til C-Skift fm 06:00-14:00
2027-03-18 1 Fm ekstravakt fm 07:00-15:30 "si \"hei\" \\ Kari"
2027-03-19 0 Fri
OUT
)" shifts A 2027-03-14 2027-03-19
expect_out "$(printf '2027-07-08 0 Fri ferie\n2027-07-09 0 Fri ferie\n2027-07-10 0 Fri syk')" \
  shifts a 2027-07-08 2027-07-10
plain=$("$rvcal" shifts A 2027-03-14 2027-03-19 --plain)
check '[ "$(echo "$plain" | sed -n 2p)" = "2027-03-15 2 Em" ]' "--plain: $plain"
expect_out "$("$rvcal" shifts C 2027-03-01 2027-07-31 --plain)" shifts C 2027-03-01 2027-07-31

# The month: the changed cells carry the badge, the changes follow the special days, and the
# badge legend closes; other crews, --plain and a month without changes print as before.
month=$("$rvcal" month 2027-03 --crew A); plainmonth=$("$rvcal" month 2027-03 --crew A --plain)
check '[[ "$month" == *"│ Em E  Fri B Fm T  Fm E  Fri   Fri   Fri"* ]]' "changed cells in: $month"
check '[[ "$month" == *"2027-03-15 ekstravakt na 22:00-06:00 \"for Ola\""* ]]' "change list in the month"
check '[[ "$month" == *" E ekstravakt  B byttet bort  T byttet til  F ferie  S syk  K kurs  A avspasering  P permisjon  O fri"* ]]' "badge legend: $month"
differing=$(diff <(echo "$month" | grep "│") <(echo "$plainmonth" | grep "│") | grep -c '^<')
check '[ "$differing" = 1 ]' "$differing grid lines differ from --plain, not only the changed week's shifts"
check '[ "$("$rvcal" month 2027-03 --crew B)" = "$("$rvcal" month 2027-03 --crew B --plain)" ]' "crew B"
check '[ "$("$rvcal" month 2027-05 --crew A)" = "$("$rvcal" month 2027-05 --crew A --plain)" ]' "May"

# The pictures: the own crew's month grid and year planner show the changes, --plain and other
# crews the rotation alone. In the grid (700x500, March 2027 from Monday) the 15th, an extra
# night, has its badge at the top right of its cell, x 0..98, y 181..259.
for view in "month 2027-03" "year 2027"; do
  for crew in A B; do
    QT_QPA_PLATFORM=offscreen "$rvcal" render $view --crew $crew -o "$tmp/own.png" &&
      QT_QPA_PLATFORM=offscreen "$rvcal" render $view --crew $crew --plain -o "$tmp/plain.png" ||
      { echo "FAILED: render $view --crew $crew"; fail=1; }
    if [ $crew = A ]; then
      check '! cmp -s "$tmp/own.png" "$tmp/plain.png"' "render $view: no change drawn"
    else
      check 'cmp -s "$tmp/own.png" "$tmp/plain.png"' "render $view --crew B differs from --plain"
    fi
  done
done
QT_QPA_PLATFORM=offscreen "$rvcal" render month 2027-03 --crew A -o "$tmp/own.png"
source "$(dirname "$0")/lib/pictures.sh"
expect_probe "700 500 21,101,192 255,255,255" "$tmp/own.png" 81,191 30,195

# The calendar file of the own crew, read by an independent parser (Debian's python3-icalendar).
"$rvcal" ics --personal --from 2027-03-01 --to 2027-07-31 --days-off -o "$tmp/own.ics" ||
  { echo "FAILED: ics --personal"; fail=1; }
"$rvcal" ics --crew A --plain --from 2027-03-01 --to 2027-07-31 --days-off -o "$tmp/plain.ics" ||
  { echo "FAILED: ics --plain"; fail=1; }
check '[ "$(grep -v DTSTAMP "$tmp/own.ics")" = "$("$rvcal" ics --crew a --from 2027-03-01 --to 2027-07-31 --days-off | grep -v DTSTAMP)" ]' \
  "--personal differs from --crew A"
/usr/bin/python3 - "$tmp" <<'PY' || fail=1
import sys, datetime
from icalendar import Calendar
tmp = sys.argv[1]
ok = True
def check(cond, msg):
    global ok
    if not cond:
        print("FAILED:", msg); ok = False
def events(name):
    return list(Calendar.from_ical(open(f"{tmp}/{name}.ics", "rb").read()).walk("VEVENT"))
def day_of(e):
    dt = e["DTSTART"].dt
    return dt.date() if isinstance(dt, datetime.datetime) else dt
own, plain = events("own"), events("plain")
uids = [str(e["UID"]) for e in own]
check(len(uids) == len(set(uids)), "UIDs are unique")
def on(evs, y, m, d):
    return [e for e in evs if day_of(e) == datetime.date(y, m, d)]
def hours(e):
    return (e["DTSTART"].dt.strftime("%H:%M"), e["DTEND"].dt.strftime("%d %H:%M"))

# An extra night beside the own afternoon: two events, distinct UIDs.
ev = sorted(on(own, 2027, 3, 15), key=lambda e: e["DTSTART"].dt)
check([str(e["SUMMARY"]) for e in ev] == ["Ettermiddag (A-Skift)", "Natt (Ekstravakt)"], f"15th {[str(e['SUMMARY']) for e in ev]}")
if len(ev) == 2:
    check(hours(ev[1]) == ("22:00", "16 06:00"), f"extra night hours {hours(ev[1])}")
    check(str(ev[1].get("DESCRIPTION")) == "for Ola", "extra night's text")
    check(str(ev[0]["UID"]) == "20270315-A-em@rondavik.tindvik.no", "the rotation's UID is kept")
# Given away: no event at all, though the rotation has one.
check(on(own, 2027, 3, 16) == [] and len(on(plain, 2027, 3, 16)) == 1, "the 16th given away")
ev = on(own, 2027, 3, 17)
check(len(ev) == 1 and str(ev[0]["SUMMARY"]) == "Formiddag (Byttet til)" and hours(ev[0]) == ("06:00", "17 14:00")
      and str(ev[0].get("DESCRIPTION")) == "Byttet til: C-Skift", "the 17th taken from C")
ev = on(own, 2027, 3, 18)
check(len(ev) == 1 and hours(ev[0]) == ("07:00", "18 15:30"), "own times of the 18th")
# Time off: one all-day event a day, named by its kind, in place of the shift or the day off.
for d in range(5, 20):
    ev = on(own, 2027, 7, d)
    want = "Syk" if d == 10 else "Ferie"
    check(len(ev) == 1 and str(ev[0]["SUMMARY"]) == want and not isinstance(ev[0]["DTSTART"].dt, datetime.datetime),
          f"July {d}: {[str(e['SUMMARY']) for e in ev]}")
# Every other day is the plain rotation's, UID for UID.
changed = {datetime.date(2027, 3, d) for d in (15, 16, 17, 18)} | {datetime.date(2027, 7, d) for d in range(5, 20)}
rest = lambda evs: sorted(str(e["UID"]) for e in evs if day_of(e) not in changed)
check(rest(own) == rest(plain), "unchanged days as the rotation")
check(not any("endring" in str(e["UID"]) for e in plain), "--plain has no changes")
sys.exit(0 if ok else 1)
PY

# Bad arguments: exit 2 with the usage, the file as it was.
before=$(cat "$changes"); stamp=$(stat -c %Y.%i "$changes")
expect_usage() {
  "$rvcal" "$@" >/dev/null 2>"$tmp/err"; local rc=$?
  check '[ $rc -eq 2 ] && grep -q "usage: rvcal change set" "$tmp/err"' "rvcal $* -> rc=$rc $(cat "$tmp/err")"
}
expect_usage change
expect_usage change frob
expect_usage change set
expect_usage change set 2027-02-30 ferie
expect_usage change set 2027-03-01 2027-3-2 ferie
expect_usage change set 2027-03-05 2027-03-01 ferie
expect_usage change set 2027-03-01 fferie
expect_usage change set 2027-03-01
expect_usage change set 2027-03-01 ekstravakt
expect_usage change set 2027-03-01 ekstravakt --shift xx
expect_usage change set 2027-03-01 ekstravakt --shift na --start 22:00
expect_usage change set 2027-03-01 ekstravakt --shift na --start 22:00 --end 25:00
expect_usage change set 2027-03-01 ferie --shift na
expect_usage change set 2027-03-01 ferie --crew B
expect_usage change set 2027-03-01 ferie --bogus
expect_usage change set 2027-03-01 ferie --text "$(printf 'to\nlinjer')"
expect_usage change set 2027-03-01 ferie --text "$(printf 'x%.0s' $(seq 201))"
expect_usage change set 2027-03-15 ekstravakt --shift em            # A works em that day
expect_usage change set 2027-03-17 byttet-bort                      # A is off
expect_usage change set 2027-03-16 byttet-til --crew A
expect_usage change set 2027-03-19 byttet-til --crew C              # C is off
expect_usage change clear
expect_usage change clear 2027-03-05 2027-03-01
expect_usage change clear 2027-03-01 2027-03-02 2027-03-03
expect_usage change list 2027-03-01
expect_usage change list 2027-03-05 2027-03-01
check '[ "$(cat "$changes")" = "$before" ] && [ "$(stat -c %Y.%i "$changes")" = "$stamp" ]' \
  "a refused command changed the file"

# A damaged file: every change command and every view of the own crew stops with the line and
# reason, exit 1, and the file stays as it was; other crews and --plain still work.
damaged=$(printf 'Rondavik-endringer 1\n2027-03-15 ferie\n2027-03-16 fferie\n')
printf '%s\n' "$damaged" > "$changes"; stamp=$(stat -c %Y.%i "$changes")
for args in "change list" "change set 2027-04-01 syk" "change clear 2027-03-15" \
            "shifts A 2027-03-15" "month 2027-03" "ics --personal --from 2027-03-01 --to 2027-03-31"; do
  err=$("$rvcal" $args 2>&1 >/dev/null); rc=$?
  check '[ $rc -eq 1 ] && [ "$err" = "rvcal ${args%% *}: $changes, linje 3: ukjent endring «fferie»" ]' \
    "damaged file, rvcal $args -> rc=$rc: $err"
done
check '[ "$(cat "$changes")" = "$damaged" ] && [ "$(stat -c %Y.%i "$changes")" = "$stamp" ]' \
  "the damaged file was changed"
expect_rc 0 shifts B 2027-03-15
expect_rc 0 shifts A 2027-03-15 --plain
printf 'Rondavik-endringer 9\n' > "$changes"
err=$("$rvcal" change list 2>&1); rc=$?
check '[ $rc -eq 1 ] && [[ "$err" == *"linje 1: filen har formatversjon 9"* ]]' "newer format: $err"
exit $fail
