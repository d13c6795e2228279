#!/usr/bin/env bash
# The main job: installs what is missing, builds the Release library and programs, and shows
# this month's shifts for a crew (default A; pass another letter as the first argument).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" release
crew="${1:-A}"
first="$(date +%Y-%m-01)"
last="$(date -d "$first +1 month -1 day" +%Y-%m-%d)"
"$root/build/bin/rvcal" shifts "$crew" "$first" "$last"
