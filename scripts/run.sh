#!/usr/bin/env bash
# The main job: installs what is missing, builds Release into build/ and starts the shift
# calendar Rondavik on the desktop (arguments are passed on, e.g. /portable). With no display
# it says so and prints this month's shift calendar in the terminal instead (crew A, or
# RONDAVIK_CREW=B .. E).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" release
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$root/build/bin/Rondavik" "$@"
fi
echo "No display (neither DISPLAY nor WAYLAND_DISPLAY is set): this month's shift calendar in the terminal instead." >&2
"$root/build/bin/rvcal" month "$(date +%Y-%m)" --crew "${RONDAVIK_CREW:-A}"
