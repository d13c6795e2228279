#!/usr/bin/env bash
# A host that is no Qt program calls a dialog export where no window system can be reached: no
# DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM at all, or a DISPLAY naming an X server that does
# not exist. Qt would end the host's process there; the export must return 0 instead, say why on
# standard error, and leave the host running.
set -uo pipefail
build="$1"
tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT
fail=0
check() { if ! eval "$2"; then echo "FAILED: $1"; fail=1; fi; }

export XDG_DATA_HOME="$tmp/data" XDG_CONFIG_HOME="$tmp/config"
# Each case: a name, the reason expected on standard error, the environment changes for env(1).
cases=(
  "no display at all|no display to show a window on|-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM"
  "an X display that does not exist|the X display :987 cannot be opened|-u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:987"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r name reason changes <<<"$entry"
  read -ra environment <<<"$changes"
  for export in ShowAbout ShowPrintWiz ShowWallpaperWiz ShowExportImportWiz ShowNotesManager; do
    timeout 60 env "${environment[@]}" "$build/bin/rvwiz-run" --dialog "$build/lib/librvwiz.so" \
      "$export" >"$tmp/out" 2>"$tmp/err"
    rc=$?
    what="$export, $name"
    before=$fail; fail=0
    check "$what: the host ends normally (exit $rc)" '[ $rc -eq 0 ]'
    check "$what: the export returns 0" 'grep -qx "result=0" "$tmp/out"'
    check "$what: stderr says why" 'grep -q "^rvwiz: $export: $reason" "$tmp/err"'
    check "$what: Qt never tried a platform" '! grep -qi "platform plugin" "$tmp/err"'
    [ $fail -eq 0 ] || { echo "--- $what, stdout:"; cat "$tmp/out"; echo "--- stderr:"; cat "$tmp/err"; }
    [ $before -eq 0 ] || fail=1
  done
done

# (The logon refresh, which needs no display, is tried without one in wallpaper_refresh.sh.)
exit $fail
