#!/usr/bin/env bash
# rvcal print --printer on a real CUPS queue: a scheduler of the test's own with a cups-pdf
# queue (lib/cups_pdf.sh). Sheets are printed to the queue by name, to an unknown name (the
# default queue takes it) and in two copies; each job must complete and its PDF must turn up in
# cups-pdf's output folder.
#
# cups-pdf's backend runs as root, so the test needs root; otherwise it reports 77 (skipped).
set -uo pipefail
build="$1"
rvcal="$build/bin/rvcal"
queue=rvwiz-pdf

if [ "$(id -u)" -ne 0 ]; then
  echo "SKIPPED: the cups-pdf backend needs root"; exit 77
fi
tmp=$(mktemp -d)
here=$(dirname "$0")
. "$here/lib/cups_pdf.sh"
trap 'cups_pdf_stop; rm -rf "$tmp"' EXIT
fail=0

cups_pdf_start "$queue" || exit 1

export XDG_DATA_HOME="$tmp/data"
mkdir -p "$XDG_DATA_HOME/Tindvik/Rondavik"

# cups-pdf prints on portrait A4 paper and turns a landscape sheet onto it, as a printer does.
a4='595 x 842 pts (A4)'

# Prints one sheet and waits for its job and its PDF; sets $pdf.
print_sheet() {  # name -- rvcal arguments
  local name="$1"; shift 2
  cups_pdf_mark
  if ! "$rvcal" print "$@" 2> "$tmp/err"; then
    echo "FAILED: $name: rvcal print $*: $(cat "$tmp/err")"; fail=1; pdf=""; return 1
  fi
  cups_pdf_wait "$name" || { fail=1; return 1; }
}

check_pdf() {  # name pages size
  [ -n "$pdf" ] || return
  cups_pdf_check "$@" || fail=1
}

print_sheet by-name -- --type month --months 6 --start 2008-11 --crew C --legend --printer "$queue"
check_pdf by-name 1 "$a4"
print_sheet unknown-name -- --type year --year 2009 --legend --printer "Kontorskriver"
check_pdf unknown-name 1 "$a4"
print_sheet copies -- --type month --months 1 --start 2009-03 --copies 2 --printer "$queue"
check_pdf copies 2 "$a4"

grep -q '^PrintM=2$' "$XDG_DATA_HOME/Tindvik/Rondavik/Data.rvd" &&
  grep -q '^PrintY=1$' "$XDG_DATA_HOME/Tindvik/Rondavik/Data.rvd" ||
  { echo "FAILED: counters: $(tr '\n' ' ' < "$XDG_DATA_HOME/Tindvik/Rondavik/Data.rvd")"; fail=1; }

exit $fail
