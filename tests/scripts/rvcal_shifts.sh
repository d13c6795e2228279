#!/usr/bin/env bash
# rvcal shifts: exact output lines and the usage errors.
set -uo pipefail
rvcal="$1/bin/rvcal"
fail=0
source "$(dirname "$0")/lib/expect.sh"

expect_out "2004-01-02 1 Fm1" shifts A 2004-01-02
expect_out "2004-01-02 1 Fm1" shifts a 2004-01-02
expect_out "$(printf '2003-12-29 0 Fri\n2003-12-30 0 Fri\n2003-12-31 0 Fri\n2004-01-01 0 Fri\n2004-01-02 1 Fm1')" \
  shifts A 2003-12-29 2004-01-02
expect_out "$(printf '2004-01-01 2 Em\n2004-01-02 3 Na1')" shifts D 2004-01-01 2004-01-02

expect_rc 2 shifts
expect_rc 2 shifts F 2004-01-02
expect_rc 2 shifts A 2004-13-01
expect_rc 2 shifts A 2004-02-30
expect_rc 2 shifts A 2004-1-2
expect_rc 2 shifts A 2004-01-05 2004-01-02
expect_rc 2 shifts A 2004-01-02 2004-01-03 extra
expect_rc 2 nosuchcommand
expect_rc 0 --help
err=$("$rvcal" shifts X 2004-01-02 2>&1 >/dev/null)
case "$err" in *"usage: rvcal shifts CREW FROM [TO]"*) ;; *) echo "FAILED: usage line on stderr: $err"; fail=1 ;; esac
exit $fail
