# The start of a dialog's script test, as a host shows the dialog on a desktop of its own.
# Source it with $build set. It makes $tmp (removed at the end, with the dialog and the X server
# stopped), defines `check WHAT CONDITION` (which sets fail=1 when the condition fails), starts
# an X server of the script's own for Qt's xcb platform, and gives the user a data folder of
# its own, $XDG_DATA_HOME (not yet made).
tmp=$(mktemp -d)
source "$(dirname "${BASH_SOURCE[0]}")/own_xvfb.sh"
source "$(dirname "${BASH_SOURCE[0]}")/dialog.sh"
trap 'stop_own_xvfb; [ -n "${dialog_pid:-}" ] && kill "$dialog_pid" 2>/dev/null; rm -rf "$tmp"' EXIT
fail=0
check() { if ! eval "$2"; then echo "FAILED: $1"; fail=1; fi; }

start_own_xvfb || exit 1
unset QT_QPA_PLATFORM
# Qt's xcb platform hands strndup() a keymap string that ASan's strict string checks report.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}strict_string_checks=0"
export XDG_DATA_HOME="$tmp/data"
