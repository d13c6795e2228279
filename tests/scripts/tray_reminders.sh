#!/usr/bin/env bash
# rondavik-tray --once on a session bus of its own (dbus-run-session) with a notification
# service that the test owns (notify-recorder, which writes each Notify call to a file): the
# reminders sent for a range of moments, their texts, once only, and the run without a service.
#
# Own crew A in March 2027: em on the 15th, na1 on the 5th, off on the 17th to 21st, fm on the
# 22nd to 25th, off on the 26th, na on the 29th to 31st.
set -uo pipefail
build="$1"
if [ -z "${RVWIZ_OWN_BUS:-}" ]; then
  RVWIZ_OWN_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
tray="$build/bin/rondavik-tray"
rvcal="$build/bin/rvcal"
recorder="$build/tests/notify-recorder"
fail=0
tmp=$(mktemp -d)
recorder_pid=""
trap '[ -n "$recorder_pid" ] && kill "$recorder_pid" 2>/dev/null; rm -rf "$tmp"' EXIT
export XDG_DATA_HOME="$tmp/data"
folder="$XDG_DATA_HOME/Tindvik/Rondavik"
mkdir -p "$folder"
printf '[Oppstart]\r\nMinSkift=A\r\n' > "$folder/Data.rvd"
"$rvcal" change set 2027-03-30 ferie
"$rvcal" change set 2027-03-26 ekstravakt --shift em --start 16:00 --end 23:00 --text "for Ola"
calls="$tmp/calls"
check() { if ! eval "$1"; then echo "FAILED: $2"; fail=1; fi; }

# at MOMENT WANT [ARGS]: rondavik-tray --once --at MOMENT exits 0 and prints exactly WANT.
at() {
  local moment="$1" want="$2"; shift 2
  local got; got=$("$tray" --once --at "$moment" "$@" 2>&1); local rc=$?
  if [ $rc -ne 0 ] || [ "$got" != "$want" ]; then
    echo "FAILED: --at $moment $* -> rc=$rc"; echo "want: $want"; echo "got:  $got"; fail=1
  fi
}

# No notification service on the bus: said on standard error, nothing recorded, exit 1.
err=$("$tray" --once --at 2027-03-15T12:00 2>&1 >/dev/null); rc=$?
check '[ $rc -eq 1 ]' "without a service: rc=$rc"
check '[[ "$err" == *"org.freedesktop.Notifications"* ]]' "without a service: $err"
check '[ ! -s "$folder/Varslet.rvd" ]' "without a service something was recorded"
# Nothing due needs no service.
at 2027-03-18T12:00 ""

"$recorder" "$calls" > "$tmp/ready" &
recorder_pid=$!
for _ in $(seq 200); do grep -q ready "$tmp/ready" 2>/dev/null && break; sleep 0.05; done
check 'grep -q ready "$tmp/ready"' "the notification service did not start"

# Now the one that could not be sent goes out (it was not recorded).
at 2027-03-15T12:00 "Ettermiddag i dag kl. 14:00–22:00"
# The evening before a morning shift, two hours before a night and a 12-hour night.
at 2027-03-21T20:00 "Formiddag i morgen kl. 06:00–14:00"
at 2027-03-29T20:10 "Natt i kveld kl. 22:00–06:00"
at 2027-03-05T16:00 "Natt (12 t) i kveld kl. 18:00–06:00"
# Once only: again at the same or a later moment of its half hour.
at 2027-03-29T20:10 ""
at 2027-03-29T20:30 ""
# Days off and a vacation night remind of nothing.
at 2027-03-17T20:00 ""
at 2027-03-18T12:00 ""
at 2027-03-30T20:00 ""
# The extra shift on a day off at its own time, not at the working times' afternoon.
at 2027-03-26T12:00 ""
at 2027-03-26T14:00 "Ettermiddag i dag kl. 16:00–23:00"
# Up to 30 minutes late is sent; later is dropped.
at 2027-03-22T20:31 ""
at 2027-03-23T20:30 "Formiddag i morgen kl. 06:00–14:00"
# Another crew: the plain rotation (crew C works fm1 on the 5th).
at 2027-03-04T20:00 "Dag (12 t) i morgen kl. 06:00–18:00" --crew C

# Two programs at one moment send it once between them.
"$tray" --once --at 2027-03-24T20:00 > "$tmp/one" 2>&1 &
one=$!
"$tray" --once --at 2027-03-24T20:00 > "$tmp/two" 2>&1 &
two=$!
wait "$one" "$two"
check '[ "$(cat "$tmp/one" "$tmp/two")" = "Formiddag i morgen kl. 06:00–14:00" ]' \
  "two programs: $(cat "$tmp/one" "$tmp/two")"

# What the service received: app, icon, summary, body (long date, crew, change text), action.
tab=$'\t'
want=$(cat <<OUT
Rondavik${tab}rondavik${tab}Ettermiddag i dag kl. 14:00–22:00${tab}mandag 15. mars 2027\nA-skift${tab}open|Åpne Rondavik
Rondavik${tab}rondavik${tab}Formiddag i morgen kl. 06:00–14:00${tab}mandag 22. mars 2027\nA-skift${tab}open|Åpne Rondavik
Rondavik${tab}rondavik${tab}Natt i kveld kl. 22:00–06:00${tab}mandag 29. mars 2027\nA-skift${tab}open|Åpne Rondavik
Rondavik${tab}rondavik${tab}Natt (12 t) i kveld kl. 18:00–06:00${tab}fredag 5. mars 2027\nA-skift${tab}open|Åpne Rondavik
Rondavik${tab}rondavik${tab}Ettermiddag i dag kl. 16:00–23:00${tab}fredag 26. mars 2027\nA-skift\nfor Ola${tab}open|Åpne Rondavik
Rondavik${tab}rondavik${tab}Formiddag i morgen kl. 06:00–14:00${tab}onsdag 24. mars 2027\nA-skift${tab}open|Åpne Rondavik
Rondavik${tab}rondavik${tab}Dag (12 t) i morgen kl. 06:00–18:00${tab}fredag 5. mars 2027\nC-skift${tab}open|Åpne Rondavik
Rondavik${tab}rondavik${tab}Formiddag i morgen kl. 06:00–14:00${tab}torsdag 25. mars 2027\nA-skift${tab}open|Åpne Rondavik
OUT
)
check '[ "$(cat "$calls")" = "$want" ]' "the notifications:
$(cat "$calls")"

# Bad command lines.
for args in "--at 2027-03-15T12:00" "--once --at 2027-02-30T12:00" "--once --at 2027-03-15" \
            "--once --crew F" "--bogus"; do
  # shellcheck disable=SC2086
  "$tray" $args >/dev/null 2>&1; rc=$?
  check '[ $rc -eq 2 ]' "rondavik-tray $args: rc=$rc"
done

exit $fail
