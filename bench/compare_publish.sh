#!/usr/bin/env bash
# compare_publish.sh [BUILD]: a year of one crew's shifts and holidays (about 250 events) to a
# local Radicale, in one run: curl PUTting the same event files one by one (a process and a
# connection each; without curl's "Expect: 100-continue", which Radicale never answers and which
# would cost curl a second a file), `rvcal publish` the first time into an empty calendar, and
# `rvcal publish` again with nothing changed. Wall-clock seconds; goals: the first publish within 1.5 x curl's
# time, the repeat under 10 % of it. Release build by default (build/).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
rvcal="$build/bin/rvcal"
tmp=$(mktemp -d)
. "$root/tests/scripts/lib/radicale.sh"
trap 'radicale_stop; rm -rf "$tmp"' EXIT
export XDG_DATA_HOME="$tmp/data"
range=(--crew D --from 2027-01-01 --to 2027-12-31 --holidays)

radicale_start "$tmp/server" >/dev/null
auth=(--user skift --password-file "$tmp/server/password")

# The event files: the calendar rvcal ics writes, cut into one object per event as rvcal
# publish sends them (no METHOD, the time zone in each).
"$rvcal" ics "${range[@]}" -o "$tmp/year.ics"
mkdir "$tmp/events"
/usr/bin/python3 - "$tmp/year.ics" "$tmp/events" <<'PY'
import sys
text = open(sys.argv[1], newline="").read()
head, rest = text.split("BEGIN:VEVENT\r\n", 1)
head = head.replace("METHOD:PUBLISH\r\n", "")
for i, body in enumerate(("BEGIN:VEVENT\r\n" + rest).split("BEGIN:VEVENT\r\n")[1:]):
    body = body.replace("END:VCALENDAR\r\n", "")
    uid = body.split("UID:", 1)[1].split("@", 1)[0]
    with open(f"{sys.argv[2]}/{uid}.ics", "w", newline="") as f:
        f.write(head + "BEGIN:VEVENT\r\n" + body + "END:VCALENDAR\r\n")
PY
count=$(ls "$tmp/events" | wc -l)

seconds() { python3 -c 'import time; print(time.monotonic())'; }
elapsed() { python3 -c "print(f'{$2 - $1:.2f}')"; }

curl -s -f -o /dev/null -u skift:hemmelig -X MKCALENDAR "$RADICALE_URL/skift/curl/"
start=$(seconds)
for f in "$tmp/events"/*.ics; do
  curl -s -f -o /dev/null -u skift:hemmelig -T "$f" -H 'Content-Type: text/calendar' \
    -H 'If-None-Match: *' -H 'Expect:' "$RADICALE_URL/skift/curl/$(basename "$f")"
done
end=$(seconds)
curl_time=$(elapsed "$start" "$end")

start=$(seconds)
first_out=$("$rvcal" publish --url "$RADICALE_URL/" "${auth[@]}" --create rvcal "${range[@]}" | tail -1)
end=$(seconds)
first_time=$(elapsed "$start" "$end")

start=$(seconds)
repeat_out=$("$rvcal" publish --url "$RADICALE_URL/skift/rvcal/" "${auth[@]}" "${range[@]}")
end=$(seconds)
repeat_time=$(elapsed "$start" "$end")

echo "events:                       $count"
echo "curl, one PUT a process:      ${curl_time} s"
echo "rvcal publish, first:         ${first_time} s  ($first_out)"
echo "rvcal publish, repeat:        ${repeat_time} s  ($repeat_out)"
python3 -c "
c, f, r = $curl_time, $first_time, $repeat_time
print(f'first / curl:  {f / c:.2f}  (goal <= 1.5)')
print(f'repeat / curl: {r / c:.3f} (goal < 0.10)')"
