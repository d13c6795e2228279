#!/usr/bin/env bash
# rvcal lunation and rvcal moon against an independent ephemeris, Debian's python3-ephem (so
# /usr/bin/python3): every phase of every lunation 1900-2100 within 2 minutes of it, and month
# by month 2000-2050 the same phases on the same days of Norwegian time (zoneinfo Europe/Oslo):
# none missing, none extra, none on another day.
set -uo pipefail
rvcal="$1/bin/rvcal"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# 2488 lunations from the one nearest 1 January 1900 reach past the end of 2100.
"$rvcal" lunation 1900-01-01 2488 >"$tmp/lunations" || { echo "FAILED: rvcal lunation"; exit 1; }
"$rvcal" moon 1 2000 612 >"$tmp/months" || { echo "FAILED: rvcal moon"; exit 1; }

/usr/bin/python3 - "$tmp/lunations" "$tmp/months" <<'PY'
import datetime as dt
import sys
from zoneinfo import ZoneInfo

import ephem

UTC = dt.timezone.utc
OSLO = ZoneInfo("Europe/Oslo")
NEXT = {0: ephem.next_new_moon, 2: ephem.next_first_quarter_moon,
        4: ephem.next_full_moon, 6: ephem.next_last_quarter_moon}
failures = []

ours = []
for line in open(sys.argv[1]):
    code, stamp = line.split()
    ours.append((int(code), dt.datetime.fromisoformat(stamp).replace(tzinfo=UTC)))

# The phases follow each other without a gap.
for (c1, t1), (c2, t2) in zip(ours, ours[1:]):
    if c2 != (c1 + 2) % 8 or not dt.timedelta(days=5.5) < t2 - t1 < dt.timedelta(days=9):
        failures.append(f"phase {c2} at {t2} does not follow {c1} at {t1}")

# Every phase 1900-2100 against the ephemeris' own search, started three days before ours.
ephemeris = []
worst = (0.0, None)
for code, ours_at in ours:
    if not 1900 <= ours_at.year <= 2100:
        continue
    start = ephem.Date(ours_at.replace(tzinfo=None) - dt.timedelta(days=3))
    theirs = NEXT[code](start).datetime().replace(tzinfo=UTC)
    minutes = abs((theirs - ours_at).total_seconds()) / 60
    if minutes > worst[0]:
        worst = (minutes, f"phase {code} of {ours_at:%Y-%m-%d %H:%M:%S} UT, ephemeris {theirs:%H:%M:%S}")
    ephemeris.append((code, theirs))
first_year, last_year = ephemeris[0][1].year, ephemeris[-1][1].year
print(f"{len(ephemeris)} phases {first_year}-{last_year}; largest difference "
      f"{worst[0]:.2f} min ({worst[1]})")
if worst[0] >= 2:
    failures.append(f"a phase {worst[0]:.2f} minutes off")
if first_year != 1900 or last_year != 2100 or ephemeris[0][1].month != 1 or ephemeris[-1][1].month != 12:
    failures.append(f"lunations cover {ephemeris[0][1]} .. {ephemeris[-1][1]}, not 1900-2100")

# The month lists 2000-2050 in Norwegian time.
expected = {}
for code, at in ephemeris:
    local = at.astimezone(OSLO)
    if 2000 <= local.year <= 2050:
        expected.setdefault((local.year, local.month), []).append((local.day, code))
got = {}
for line in open(sys.argv[2]):
    month, entry = line.split()
    day, code = entry.split("=")
    key = (int(month[:4]), int(month[5:]))
    got.setdefault(key, []).append((int(day), int(code)))
wrong = 0
for key in sorted(set(expected) | set(got)):
    want, have = expected.get(key, []), got.get(key, [])
    if want != have:
        wrong += 1
        if wrong <= 10:
            failures.append(f"{key[0]}-{key[1]:02d}: ephemeris {want}, rvcal moon {have}")
print(f"{len(expected)} months 2000-2050 in Oslo time; {wrong} differ")
if len(expected) != 612:
    failures.append(f"{len(expected)} months compared, not 612")

for f in failures:
    print("FAILED:", f)
sys.exit(1 if failures else 0)
PY
