#!/usr/bin/env bash
# An X display that accepts the connection and never answers (a listening socket that nobody
# serves) may not hold our programs for ever: past a few seconds the restarter, the host, the
# dialog exports and the logon refresh act as with no display. Each runs under `timeout` only
# as a guard against the hang this tests; the four run side by side.
set -uo pipefail
build="$(cd "$1" && pwd)"
source "$(dirname "$0")/lib/wait_for.sh"
tmp=$(mktemp -d)
listener=""
trap '[ -n "$listener" ] && kill "$listener" 2>/dev/null; rm -rf "$tmp"' EXIT
fail=0
check() { if ! eval "$2"; then echo "FAILED: $1"; fail=1; fi; }

# A display number whose TCP port (6000 + N) is free, and a socket there that never answers.
python3 - "$tmp/display" <<'PY' &
import socket, sys, time
for n in range(150, 250):
    s = socket.socket()
    try:
        s.bind(("127.0.0.1", 6000 + n))
    except OSError:
        s.close()
        continue
    s.listen(64)
    open(sys.argv[1] + ".tmp", "w").write(str(n))
    import os; os.rename(sys.argv[1] + ".tmp", sys.argv[1])
    time.sleep(600)
    break
PY
listener=$!
while [ ! -s "$tmp/display" ]; do
  kill -0 "$listener" 2>/dev/null || { echo "FAILED: no free port for a display"; exit 1; }
  sleep 0.05
done
export DISPLAY="127.0.0.1:$(cat "$tmp/display")"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM XDG_CURRENT_DESKTOP
export XDG_DATA_HOME="$tmp/data" XDG_CONFIG_HOME="$tmp/config"
folder="$XDG_DATA_HOME/Tindvik/Rondavik"
mkdir -p "$folder"

# The restarter beside a stand-in host: with no display to look for the host window on, it
# starts the host.
app="$tmp/app"
mkdir -p "$app"
cp "$build/bin/restarter" "$app/"
printf '#!/bin/sh\necho started > "$(dirname "$0")/started"\n' > "$app/Rondavik"
chmod +x "$app/Rondavik"
convert -size 64x48 xc:'#204080' "$tmp/foto.jpg"
printf '[WallWizLast]\nWallpaper=%s\n' "$tmp/foto.jpg" > "$folder/Wallpaper.rvd"

timeout 60 "$app/restarter" /portable >/dev/null 2>&1 & restarter=$!
timeout 60 "$build/bin/Rondavik" >/dev/null 2>"$tmp/host.err" & host=$!
timeout 60 "$build/bin/rvwiz-run" "$build/lib/librvwiz.so" ShowAbout >/dev/null 2>"$tmp/about.err" & about=$!
timeout 60 "$build/bin/rvwiz-run" "$build/lib/librvwiz.so" WallpaperApplySilently >/dev/null 2>&1 & refresh=$!
wait $restarter; rc=$?
check "the restarter ends (rc $rc)" '[ $rc -eq 0 ]'
# The host it started runs on its own: give it time to say so.
timeout 20 bash -c 'until [ -f "$1" ]; do sleep 0.05; done' _ "$app/started"
check "the restarter starts the host" '[ -f "$app/started" ]'
wait $host; rc=$?
check "the host ends with a reason (rc $rc)" '[ $rc -eq 1 ] && grep -q "does not answer" "$tmp/host.err"'
wait $about; rc=$?
check "ShowAbout returns (rc $rc): $(cat "$tmp/about.err")" '[ $rc -eq 0 ] && grep -q "ShowAbout" "$tmp/about.err"'
wait $refresh; rc=$?
check "the refresh returns (rc $rc)" '[ $rc -eq 0 ]'
check "the refresh composed off-screen" '[ "$(head -c 2 "$folder/NyBakgrunn.jpg" 2>/dev/null)" = BM ]'

# A host that unloads the library after a dialog gave up on the display: the thread still waiting
# in the connection returns into the library once the display goes away, so the library must
# still be there. It reports whether it stayed loaded and lives on until its input ends.
mkfifo "$tmp/hold"
timeout 60 "$build/bin/rvwiz-run" --dialog --unload "$build/lib/librvwiz.so" ShowAbout \
  <"$tmp/hold" >"$tmp/unload.out" 2>/dev/null & unloader=$!
exec 9>"$tmp/hold"
until grep -qx 'loaded\|unloaded' "$tmp/unload.out" 2>/dev/null; do
  kill -0 "$unloader" 2>/dev/null || break
  sleep 0.05
done
check "the library stays loaded after the host unloads it" 'grep -qx loaded "$tmp/unload.out"'
# The waiting thread now gets its refusal and returns into the library, then ends: the
# program's threads become fewer.
program=$(pgrep -P "$unloader" | head -n 1)
threads() { awk '/^Threads:/ {print $2}' "/proc/$program/status" 2>/dev/null || echo 0; }
before=$(threads)
kill "$listener" 2>/dev/null; wait "$listener" 2>/dev/null; listener=""
wait_for 20 '[ "$(threads)" -lt "$before" ]'
exec 9>&-
wait $unloader; rc=$?
check "the program lives on after the waiting thread returned (rc $rc)" '[ $rc -eq 0 ]'

exit $fail
