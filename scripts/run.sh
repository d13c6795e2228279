#!/usr/bin/env bash
# The main job: installs what is missing, builds the Release library and programs, and shows
# this month's shift calendar for a crew (default A; pass another letter as the first argument).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" release
crew="${1:-A}"
"$root/build/bin/rvcal" month "$(date +%Y-%m)" --crew "$crew"
