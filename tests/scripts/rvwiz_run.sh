#!/usr/bin/env bash
# rvwiz-run loads a library, calls an export with the runner signature, and exits 2 with a
# message when the library or the export is missing.
set -uo pipefail
build="$1"
run="$build/bin/rvwiz-run"
probe="$build/tests/librvwiz_runner_probe.so"
tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT
fail=0
check() { if ! eval "$2"; then echo "FAILED: $1"; fail=1; fi; }

RVWIZ_PROBE_OUT="$tmp/out" "$run" "$probe" ProbeEntry "hello world"; rc=$?
check "probe call exits 0" '[ $rc -eq 0 ]'
check "probe saw the runner arguments" \
  'grep -qx "window=0 instance=set text=hello world show=1" "$tmp/out"'

"$run" "$tmp/nothing.so" ProbeEntry 2>"$tmp/err"; rc=$?
check "missing library exits 2" '[ $rc -eq 2 ]'
check "missing library is named" 'grep -q "cannot load $tmp/nothing.so" "$tmp/err"'

"$run" "$probe" NoSuchExport 2>"$tmp/err"; rc=$?
check "missing export exits 2" '[ $rc -eq 2 ]'
check "missing export is named" 'grep -q "no export NoSuchExport" "$tmp/err"'

"$run" 2>"$tmp/err"; rc=$?
check "no arguments exits 2" '[ $rc -eq 2 ]'

"$run" "$build/lib/librvwiz.so" NoSuchExport 2>/dev/null; rc=$?
check "the real library loads and reports a missing export" '[ $rc -eq 2 ]'

# --dialog: an owner of 0, the modal result printed; the import flag printed as the export set it.
out=$("$run" --dialog "$probe" ProbeDialog); rc=$?
check "dialog call exits 0" '[ $rc -eq 0 ]'
check "dialog result printed" '[ "$out" = "result=7" ]'
out=$("$run" --dialog "$probe" ShowExportImportWiz); rc=$?
check "import dialog prints its flag" '[ $rc -eq 0 ] && [ "$out" = "$(printf "result=2\nimportDone=1")" ]'
"$run" --dialog "$probe" NoSuchExport 2>"$tmp/err"; rc=$?
check "dialog: missing export exits 2" '[ $rc -eq 2 ] && grep -q "no export NoSuchExport" "$tmp/err"'
"$run" --dialog "$probe" 2>/dev/null; rc=$?
check "dialog: too few arguments exits 2" '[ $rc -eq 2 ]'
exit $fail
