#!/usr/bin/env bash
# The print wizard on a real CUPS queue: a scheduler of the test's own with a cups-pdf queue
# (lib/cups_pdf.sh) that has a description. The wizard test PrintWizardCups (in test_print)
# finds the queue and its description in the printer list, chooses it and prints; the job must
# complete and its PDF must be a one-page A4 sheet.
#
# cups-pdf's backend runs as root, so the test needs root; otherwise it reports 77 (skipped).
set -uo pipefail
build="$1"
queue=rvwiz-wizard-pdf
description="Testskriver som lager PDF"

if [ "$(id -u)" -ne 0 ]; then
  echo "SKIPPED: the cups-pdf backend needs root"; exit 77
fi
tmp=$(mktemp -d)
here=$(dirname "$0")
. "$here/lib/cups_pdf.sh"
trap 'cups_pdf_stop; rm -rf "$tmp"' EXIT
fail=0

cups_pdf_start "$queue" "$description" || exit 1

cups_pdf_mark
if ! RVWIZ_TEST_CUPS_SERVER="$CUPS_SERVER" RVWIZ_TEST_CUPS_QUEUE="$queue" \
     RVWIZ_TEST_CUPS_DESCRIPTION="$description" QT_QPA_PLATFORM=offscreen \
     "$build/tests/test_print" --gtest_filter="PrintWizardCups.*" \
     > "$tmp/test.log" 2>&1; then
  echo "FAILED: the wizard's run:"; cat "$tmp/test.log"; exit 1
fi
grep -q '\[  SKIPPED \]' "$tmp/test.log" && { echo "FAILED: the wizard's run was skipped"; cat "$tmp/test.log"; exit 1; }
cups_pdf_wait wizard && cups_pdf_check wizard 1 '595 x 842 pts (A4)' || fail=1
exit $fail
