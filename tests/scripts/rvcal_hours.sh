#!/usr/bin/env bash
# rvcal hours on a data folder under XDG_DATA_HOME: the own crew by default, its changes counted,
# another crew's plain rotation, the three formats, and the working times of section Arbeidstid
# of Data.rvd as the hours and the calendar file read them.
#
# Crew A is off on Saturday 27 March 2027; its plain March has 17 shifts, 160 hours, 55 at night,
# 48 at weekends and 10 on public holidays.
set -uo pipefail
rvcal="$1/bin/rvcal"
fail=0
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export XDG_DATA_HOME="$tmp/data" NO_COLOR=1
folder="$XDG_DATA_HOME/Tindvik/Rondavik"
source "$(dirname "$0")/lib/expect.sh"
check() { if ! eval "$1"; then echo "FAILED: $2"; fail=1; fi; }

# Without an own crew only --crew tells whose hours; bad arguments are usage errors.
err=$("$rvcal" hours 2027 2>&1 >/dev/null); rc=$?
check '[ $rc -eq 1 ] && [[ "$err" == *"MinSkift"* ]]' "hours without an own crew: rc=$rc $err"
expect_rc 2 hours
expect_rc 2 hours 10000 --crew A
expect_rc 2 hours 2027 --crew F
expect_rc 2 hours 2027 --crew A --format xml
expect_rc 2 hours 2027 2028 --crew A

mkdir -p "$folder"
printf '[Oppstart]\r\nMinSkift=A\r\n[Arbeidstid]\r\nFerie=30\r\n' > "$folder/Data.rvd"
expect_out "" change set 2027-03-27 ekstravakt --shift fm --start 07:00 --end 15:20
expect_out "" change set 2027-07-05 2027-07-25 ferie

# CSV: the header, twelve months and the total; 8 h 20 min is 8.33.
csv=$("$rvcal" hours 2027 --format csv); rc=$?
check '[ $rc -eq 0 ]' "hours --format csv: rc=$rc"
check '[ "$(sed -n 1p <<<"$csv")" = "month,shifts,hours,night_hours,weekend_hours,holiday_hours,overtime_hours,ferie,syk,kurs,avspasering,permisjon,fri" ]' \
  "csv header: $(sed -n 1p <<<"$csv")"
check '[ "$(cut -d, -f1 <<<"$csv" | tr "\n" " ")" = "month 2027-01 2027-02 2027-03 2027-04 2027-05 2027-06 2027-07 2027-08 2027-09 2027-10 2027-11 2027-12 total " ]' \
  "csv rows: $(cut -d, -f1 <<<"$csv" | tr "\n" " ")"
check 'grep -qx "2027-03,18,168.33,55,56.33,10,8.33,0,0,0,0,0,0" <<<"$csv"' \
  "March with the extra shift: $(grep 2027-03 <<<"$csv")"
check '[ "$(grep ^2027-07 <<<"$csv" | cut -d, -f8)" = 15 ]' "July's vacation: $(grep ^2027-07 <<<"$csv")"

# Another crew: the plain rotation, no vacation.
check '[ "$("$rvcal" hours 2027 --crew D --format csv | grep ^total | cut -d, -f8)" = 0 ]' \
  "crew D has no vacation"

# JSON: the CSV's columns as keys and the same values, and the vacation of the allowance.
"$rvcal" hours 2027 --format json > "$tmp/hours.json"
printf '%s\n' "$csv" > "$tmp/hours.csv"
cat > "$tmp/compare.py" <<'PY'
import csv, json, sys
data = json.load(open(sys.argv[1]))
rows = list(csv.DictReader(open(sys.argv[2])))
assert data["year"] == 2027 and data["crew"] == "A", data
assert data["vacation"] == {"allowance": 30, "used": 15, "left": 15}, data["vacation"]
objects = data["months"] + [dict(month="total", **data["total"])]
assert len(objects) == len(rows) == 13
for obj, row in zip(objects, rows):
    assert list(obj) == list(row), (list(obj), list(row))
    for key, text in row.items():
        assert obj[key] == (text if key == "month" else float(text)), (key, obj, row)
PY
check 'python3 "$tmp/compare.py" "$tmp/hours.json" "$tmp/hours.csv"' "json matches the csv"

# Table: Norwegian, decimal comma, the vacation line.
table=$("$rvcal" hours 2027); rc=$?
check '[ $rc -eq 0 ] && [[ "$table" == *"Timer og fravær 2027, A-Skift"* ]]' "table title: $table"
check 'grep -q "^Måned  *Vakter  *Timer  *Natt  *Helg  *Helligdag  *Ekstra  *Ferie" <<<"$table"' \
  "table header: $table"
check 'grep -q "^Mars  *18  *168,33  *55  *56,33  *10  *8,33 " <<<"$table"' "table March: $table"
check 'grep -qx "Ferie: 15 av 30 dager brukt, 15 igjen" <<<"$table"' "table vacation: $table"

# The working times of Arbeidstid: a later night shift is later in the calendar file and
# counts in the hours; a value that cannot be read is a warning and keeps its default.
printf '[Oppstart]\r\nMinSkift=A\r\n[Arbeidstid]\r\nNatt=23:00-07:00\r\nDag12=xx\r\n' > "$folder/Data.rvd"
ics=$("$rvcal" ics --crew B --from 2004-01-01 --to 2004-01-01 2>"$tmp/err"); rc=$?
check '[ $rc -eq 0 ] && [[ "$ics" == *"DTSTART;TZID=Europe/Oslo:20040101T230000"* ]]' "ics night: $ics"
check 'grep -q "rvcal ics: warning: Data.rvd \[Arbeidstid\] Dag12=xx kan ikke leses; bruker 06:00-18:00" "$tmp/err"' \
  "ics warning: $(cat "$tmp/err")"
expect_out "$(printf 'rvcal shifts: warning: Data.rvd [Arbeidstid] Dag12=xx kan ikke leses; bruker 06:00-18:00\n2004-01-01 3 Na')" \
  shifts B 2004-01-01
exit $fail
