#!/usr/bin/env bash
# rvcal easter, days, reddays, moon, lunation, week and month: exact output and the errors.
set -uo pipefail
rvcal="$1/bin/rvcal"
fail=0
source "$(dirname "$0")/lib/expect.sh"
lacks() { ! grep -q "$1" <<<"$2"; }
check() {  # check DESCRIPTION COMMAND...
  local what="$1"; shift
  if ! "$@"; then echo "FAILED: $what"; fail=1; fi
}

expect_out "2008 2008-03-23" easter 2008
expect_out "$(printf '2010 2010-04-04\n2011 2011-04-24\n2012 2012-04-08')" easter 2010 2012
expect_out "$(printf '2285 2285-03-22')" easter 2285

expect_out "$(printf '%s\n' '1 2008-01-01 Nyttårsdag' '2 2008-03-16 Palmesøndag' \
  '3 2008-03-20 Skjærtorsdag' '4 2008-03-21 Langfredag' '5 2008-03-23 Påskedag' \
  '6 2008-03-24 2. påskedag' '7 2008-05-01 Offentlig Høytidsdag' '8 2008-05-17 Grunnlovsdag' \
  '9 2008-05-01 Kristi himmelfartsdag' '10 2008-05-11 Pinsedag' '11 2008-05-12 2. pinsedag' \
  '12 2008-12-25 Juledag' '13 2008-12-26 2. juledag')" days holiday 2008
flags=$("$rvcal" days flag 2008)
check "15 flag days" [ "$(printf '%s\n' "$flags" | wc -l)" -eq 15 ]
check "flag day 8 is Whit Sunday" [ "$(printf '%s\n' "$flags" | sed -n 8p)" = "8 2008-05-11 Pinsedag" ]
marked=$("$rvcal" days marked 2008)
check "22 marked days" [ "$(printf '%s\n' "$marked" | wc -l)" -eq 22 ]
check "marked day 22 is Father's Day" [ "$(printf '%s\n' "$marked" | tail -n 1)" = "22 2008-11-09 Farsdag" ]

# 52 Sundays and nine holidays on other days.
red=$("$rvcal" reddays 2008)
check "61 red days in 2008" [ "$(printf '%s\n' "$red" | wc -l)" -eq 61 ]
check "red days start with New Year" [ "$(printf '%s\n' "$red" | head -n 3 | tr '\n' ' ')" = "2008-01-01 2008-01-06 2008-01-13 " ]
check "Maundy Thursday is red" grep -qx 2008-03-20 <<<"$red"
check "Saturday 17 May is red" grep -qx 2008-05-17 <<<"$red"
check "Christmas Eve is not red" lacks "^2008-12-24$" "$red"

expect_out "$(printf '8=0\n15=2\n22=4\n30=6')" moon 1 2008
expect_out "$(printf '2=4\n10=6\n17=0\n24=2')" moon 01 1980
expect_out "$(printf '2012-02 %s\n' 7=4 14=6 21=0; printf '2012-03 %s\n' 1=2 8=4 15=6 22=0 30=2)" moon 2 2012 2
expect_out "$(printf '8=2\n14=4\n21=6\n29=0')" moon 12 9999
check "moon lines end in a line feed only" [ "$("$rvcal" moon 1 2008 | od -c | grep -c '\\r')" -eq 0 ]
for bad in "13 2008" "0 2008" "1 0" "1 10000"; do
  # shellcheck disable=SC2086
  out=$("$rvcal" moon $bad 2>/dev/null); rc=$?
  # shellcheck disable=SC2086
  err=$("$rvcal" moon $bad 2>&1 >/dev/null)
  check "moon $bad fails with Feil: 800" [ "$rc" -eq 1 ] && [ "$err" = "Feil: 800" ] && [ -z "$out" ]
done
# A run of months stops at the first that fails, after printing the ones before it.
out=$("$rvcal" moon 12 9999 2 2>/dev/null); rc=$?
check "a run of months into the year 10000 fails" [ "$rc" -eq 1 ] && [ "$(printf '%s\n' "$out" | wc -l)" -eq 4 ]

expect_out "$(printf '0 2008-01-08T11:37:04\n2 2008-01-15T19:45:44\n4 2008-01-22T13:34:40\n6 2008-01-30T05:02:48')" \
  lunation 2008-01-01
# The nearest new moon also at the end of the calendar.
expect_out "$(printf '0 9999-11-30T02:07:16\n2 9999-12-08T03:14:45\n4 9999-12-14T20:55:43\n6 9999-12-21T15:00:28')" \
  lunation 9999-12-01
lunations=$("$rvcal" lunation 2008-01-01 2)
check "two lunations from 2008-01-01, the second from 7 February" \
  [ "$(printf '%s\n' "$lunations" | sed -n '1p;5p;8p' | tr '\n' ' ')" = "0 2008-01-08T11:37:04 0 2008-02-07T03:44:25 6 2008-02-29T02:18:12 " ]
expect_out "53" week 2010-01-01
expect_out "1" week 2008-12-29
expect_out "20" week 2008-05-17

# The month view, not on a terminal: no colour codes, the title, the ISO weeks and the shifts.
month=$("$rvcal" month 2008-05)
check "month exits 0" [ $? -eq 0 ]
check "no escape codes off a terminal" lacks $'\x1b' "$month"
check "month title" grep -q "Mai 2008 · A-Skift" <<<"$month"
check "week 18 with May 1 as a red flag day" grep -qE "^  18 │ +1\*⚑ +2 +3 +4\*$" <<<"$month"
check "shifts of crew A in week 21" grep -qE "^ +│ Fri +Fri +Em +Em +Na1 +Na1 +Na1$" <<<"$month"
check "special days listed" grep -qE "^ 17\. lør  Grunnlovsdag" <<<"$month"
check "crew C" grep -q "Mai 2008 · C-Skift" <<<"$("$rvcal" month 2008-05 --crew c)"
if command -v script >/dev/null; then
  tty_out=$(script -qc "$rvcal month 2008-05" /dev/null)
  check "colour on a terminal" grep -q $'\x1b\[' <<<"$tty_out"
  tty_plain=$(NO_COLOR=1 script -qc "$rvcal month 2008-05" /dev/null)
  check "NO_COLOR on a terminal" lacks $'\x1b' "$tty_plain"
fi

expect_rc 2 easter
expect_rc 2 easter 0
expect_rc 2 easter 10000
expect_rc 2 easter 2010 2009
expect_rc 2 easter 20x0
expect_rc 2 days
expect_rc 2 days flags 2008
expect_rc 2 days flag
expect_rc 2 days flag 0
expect_rc 2 reddays 10000
expect_rc 2 reddays
expect_rc 2 moon 1
expect_rc 2 moon x 2008
expect_rc 2 lunation 2008-02-30
expect_rc 2 lunation
expect_rc 2 lunation 2008-01-01 0
expect_rc 2 moon 1 2008 0
expect_rc 2 week 2008-1-1
expect_rc 2 month
expect_rc 2 month 2008-13
expect_rc 2 month 2008-05 --crew F
expect_rc 2 month 2008-05 --crew
expect_rc 2 month 2008-05 2008-06
err=$("$rvcal" week 2008-13-01 2>&1 >/dev/null)
case "$err" in *"usage: rvcal week DATE"*) ;; *) echo "FAILED: usage line on stderr: $err"; fail=1 ;; esac
exit $fail
