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
expect_out "$(printf '17=0\n24=2')" moon 01 1980
check "moon lines end in a line feed only" [ "$("$rvcal" moon 1 2008 | od -c | grep -c '\\r')" -eq 0 ]
for bad in "13 2008" "0 2008" "1 0" "12 9999"; do
  # shellcheck disable=SC2086
  out=$("$rvcal" moon $bad 2>/dev/null); rc=$?
  # shellcheck disable=SC2086
  err=$("$rvcal" moon $bad 2>&1 >/dev/null)
  check "moon $bad fails with Feil: 800" [ "$rc" -eq 1 ] && [ "$err" = "Feil: 800" ] && [ -z "$out" ]
done

expect_out "$(printf '0 2008-01-08T11:37:25\n2 2008-01-15T17:11:06\n4 2008-01-22T13:35:12\n6 2008-01-30T06:17:40')" \
  lunation 2008-01-01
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
expect_rc 2 week 2008-1-1
expect_rc 2 month
expect_rc 2 month 2008-13
expect_rc 2 month 2008-05 --crew F
expect_rc 2 month 2008-05 --crew
expect_rc 2 month 2008-05 2008-06
err=$("$rvcal" week 2008-13-01 2>&1 >/dev/null)
case "$err" in *"usage: rvcal week DATE"*) ;; *) echo "FAILED: usage line on stderr: $err"; fail=1 ;; esac
exit $fail
