# Starts an X server of the test's own (Xvfb, 1280x800x24 or the screen given as the first
# argument, no TCP) and points DISPLAY at it,
# so windows that other tests show on the shared server cannot disturb this one, nor this one
# them. The server's number comes from Xvfb itself (-displayfd), so parallel tests never race
# for one. Source it; the server ends with the shell. Needs $tmp (a scratch folder).
start_own_xvfb() {
  local fifo="$tmp/.xvfb-display"
  Xvfb -displayfd 3 -screen 0 "${1:-1280x800x24}" -nolisten tcp 3>"$fifo" 2>"$tmp/.xvfb.log" &
  own_xvfb_pid=$!
  local i
  for i in $(seq 1 100); do
    [ -s "$fifo" ] && break
    sleep 0.05
  done
  [ -s "$fifo" ] || { echo "Xvfb did not start:"; cat "$tmp/.xvfb.log"; return 1; }
  export DISPLAY=":$(head -n1 "$fifo")"
  unset XAUTHORITY
}
stop_own_xvfb() {
  [ -n "${own_xvfb_pid:-}" ] && kill "$own_xvfb_pid" 2>/dev/null && wait "$own_xvfb_pid" 2>/dev/null
  own_xvfb_pid=
}
