# Shows a dialog export of librvwiz.so as a host without a window would (rvwiz-run --dialog),
# on the X server that DISPLAY names. Source it; needs $build and $tmp.
#   dialog_start EXPORT [START-TICK]   starts it in the background; its output goes to
#                                      $tmp/dialog.out, its errors to $tmp/dialog.err
#   dialog_window TITLE                prints the id of the visible window named exactly TITLE
#                                      (waits up to 30 s; empty when none came)
#   dialog_wait                        waits up to 30 s for the call to return; its exit code,
#                                      and a line saying why when that is not 0
#   dialog_result                      the modal result the export returned ("" when none)
dialog_start() {
  "$build/bin/rvwiz-run" --dialog "$build/lib/librvwiz.so" "$@" >"$tmp/dialog.out" 2>"$tmp/dialog.err" &
  dialog_pid=$!
}
dialog_window() {
  local pattern
  pattern="^$(printf '%s' "$1" | sed 's/[][\.*^$+?(){}|]/\\&/g')\$"
  timeout 30 xdotool search --sync --onlyvisible --name "$pattern" 2>/dev/null | head -n1
}
dialog_wait() {
  if ! timeout 30 tail --pid="$dialog_pid" -f /dev/null; then
    echo "rvwiz-run still running after 30 s"
    return 1
  fi
  local rc=0
  wait "$dialog_pid" || rc=$?
  [ "$rc" -eq 0 ] || echo "rvwiz-run ended with status $rc"
  return "$rc"
}
dialog_result() {
  sed -n 's/^result=//p' "$tmp/dialog.out"
}
