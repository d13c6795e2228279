#!/usr/bin/env bash
# The restarter from outside, on an X server of its own: a copy of the program beside a
# stand-in "Rondavik" that notes when it started and its arguments, and a probe window in the
# host's place.
#   - the host window closing after two seconds: the host starts soon after the close (the
#     restarter looks every 20 ms; the bound leaves room for a busy machine, well short of the
#     five-second limit), with the arguments one for one;
#   - the host window staying: one bell a little after 5000 ms, nothing started;
#   - a window of the host's class with another title, or the host's title with another class,
#     is ignored: the host starts at once;
#   - no arguments, or only blank ones: the error on standard error and in a box, nothing
#     started; exit 0 in every case.
set -uo pipefail
build="$1"
here="$(cd "$(dirname "$0")" && pwd)"
probe="$build/tests/restarter_probe_window"
tmp=$(mktemp -d)
source "$here/lib/own_xvfb.sh"
trap 'stop_own_xvfb; kill $(jobs -p) 2>/dev/null; rm -rf "$tmp"' EXIT
fail=0
check() { if ! eval "$2"; then echo "FAILED: $1"; fail=1; fi; }

command -v Xvfb >/dev/null || { echo "Xvfb is missing"; exit 1; }
start_own_xvfb || exit 1

title="Rondavik 4.0.1.120  © 2004-2008 Tindvik"
app="$tmp/app"
mkdir -p "$app"
cp "$build/bin/restarter" "$app/"
cat >"$app/Rondavik" <<'STANDIN'
#!/bin/bash
t=$EPOCHREALTIME
dir=$(dirname "$0")
{ echo "$t"; printf '%s\n' "$@"; } >"$dir/started.tmp" && mv "$dir/started.tmp" "$dir/started"
STANDIN
chmod +x "$app/Rondavik"

# Starts a probe window (args passed on) and waits until it is on the server.
probe_pid=
show_window() {
  rm -f "$tmp/closed" "$tmp/bells" "$tmp/ready"
  "$probe" "$@" --closed-file "$tmp/closed" --bell-file "$tmp/bells" >"$tmp/ready" &
  probe_pid=$!
  for _ in $(seq 1 100); do grep -q ready "$tmp/ready" 2>/dev/null && return 0; sleep 0.05; done
  echo "FAILED: the probe window did not appear"; fail=1
}
close_window() { [ -n "$probe_pid" ] && kill "$probe_pid" 2>/dev/null; wait "$probe_pid" 2>/dev/null; probe_pid=; }
# Waits up to two seconds for the stand-in host to have started.
wait_started() { for _ in $(seq 1 40); do [ -f "$app/started" ] && return 0; sleep 0.05; done; return 1; }
ms_between() { python3 -c "import sys; print(round((float(sys.argv[2]) - float(sys.argv[1])) * 1000))" "$1" "$2"; }

# 1. The host closes after two seconds; the host starts right after, arguments unchanged.
rm -f "$app/started"
show_window --class TfrmHoved --title "$title" --close-after 2000
t0=$EPOCHREALTIME
"$app/restarter" /portable -a "mit blank" 2>"$tmp/err"; rc=$?
check "restart after close: exit 0" '[ $rc -eq 0 ]'
check "restart after close: host started" 'wait_started'
if [ -f "$app/started" ] && [ -f "$tmp/closed" ]; then
  closed=$(cat "$tmp/closed"); started=$(head -n1 "$app/started")
  after_close=$(ms_between "$closed" "$started")
  after_start=$(ms_between "$t0" "$started")
  echo "host started ${after_start} ms after the restarter, ${after_close} ms after the close"
  check "restart after close: not before the close" '[ "$after_close" -ge 0 ]'
  check "restart after close: soon after the close" '[ "$after_close" -lt 1000 ]'
  # The window's two seconds run from its "ready"; the restarter starts a little after that.
  check "restart after close: about two seconds after the restarter" \
    '[ "$after_start" -ge 1700 ] && [ "$after_start" -lt 4000 ]'
  check "restart after close: arguments one for one" \
    '[ "$(tail -n +2 "$app/started")" = "$(printf "/portable\n-a\nmit blank")" ]'
fi
check "restart after close: nothing on standard error" '[ ! -s "$tmp/err" ]'
close_window

# 2. The host stays: one bell a little after the limit, nothing started.
rm -f "$app/started"
show_window --class TfrmHoved --title "$title"
t0=$EPOCHREALTIME
# Followed with strace -f, which returns only when every process the restarter started has
# ended: afterwards a host it started would have left its mark. (The leak checker does not
# work under a tracer.)
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" strace -f -qq -e trace=none -o /dev/null "$app/restarter" /portable; rc=$?
t1=$EPOCHREALTIME
waited=$(ms_between "$t0" "$t1")
echo "gave up after ${waited} ms"
check "give up: exit 0" '[ $rc -eq 0 ]'
check "give up: a little after 5000 ms" '[ "$waited" -gt 5000 ] && [ "$waited" -lt 7000 ]'
for _ in $(seq 1 20); do [ -s "$tmp/bells" ] && break; sleep 0.05; done
check "give up: one bell" '[ "$(cat "$tmp/bells" 2>/dev/null)" = "bell" ]'
check "give up: host not started" '[ ! -f "$app/started" ]'
close_window

# 3. Windows that only look like the host are ignored: the host starts at once.
while IFS='|' read -r what cls wtitle; do
  rm -f "$app/started"
  show_window --class "$cls" --title "$wtitle"
  t0=$EPOCHREALTIME
  "$app/restarter" -a; rc=$?
  t1=$EPOCHREALTIME
  check "$what: exit 0" '[ $rc -eq 0 ]'
  check "$what: started at once" 'wait_started && [ "$(ms_between "$t0" "$t1")" -lt 1000 ]'
  close_window
done <<EOF_CASES
host class, product and version only|TfrmHoved|Rondavik 4.0.1.120
host title, another class|TfrmAnnen|$title
EOF_CASES

# 4. A Latin-1 WM_NAME is the host's title too: the restarter waits for it.
rm -f "$app/started"
show_window --class TfrmHoved --title "$title" --latin1 --close-after 800
"$app/restarter" -a
check "Latin-1 title: started" 'wait_started'
if [ -f "$app/started" ] && [ -f "$tmp/closed" ]; then
  check "Latin-1 title: started after the close" \
    '[ "$(ms_between "$(cat "$tmp/closed")" "$(head -n1 "$app/started")")" -ge 0 ]'
fi
close_window

# 5. No arguments or only blank ones: the error, nothing started.
want="Denne modulen tilhører Rondavik og kan ikke kjøres selvstendig."
for args in "" "'' '  '"; do
  rm -f "$app/started"
  eval "set -- $args"
  "$app/restarter" "$@" 2>"$tmp/err" &
  pid=$!
  box=$(timeout 10 xdotool search --sync --name '^Error$' | head -n1)
  check "refusal [$args]: the error box appears" '[ -n "$box" ]'
  [ -n "$box" ] && xdotool key --window "$box" Return
  timeout 10 tail --pid=$pid -f /dev/null; wait $pid; rc=$?
  check "refusal [$args]: exit 0 after OK" '[ $rc -eq 0 ]'
  check "refusal [$args]: the text on standard error" '[ "$(cat "$tmp/err")" = "$want" ]'
  check "refusal [$args]: nothing started" '[ ! -f "$app/started" ]'
done
env -u DISPLAY "$app/restarter" 2>"$tmp/err"; rc=$?
check "refusal without a display: exit 0 at once" '[ $rc -eq 0 ]'
check "refusal without a display: the text on standard error" '[ "$(cat "$tmp/err")" = "$want" ]'
exit $fail
