#!/usr/bin/env bash
# check-format.sh: fails, naming the files, when a C++ file of src/, tests/, tools/ or bench/
# differs from what clang-format makes of it with the repository's .clang-format.
# Fix with: clang-format -i FILE...
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
command -v clang-format >/dev/null || { echo "check-format: clang-format is not installed" >&2; exit 1; }
mapfile -t files < <(find src tests tools bench -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
[ ${#files[@]} -gt 0 ] || { echo "check-format: no sources found under $root" >&2; exit 1; }
# One run over every file; each place that would change is reported as "FILE:LINE:COL: error".
out=$(clang-format --dry-run --Werror --style=file "${files[@]}" 2>&1) && exit 0
echo "check-format: not formatted with .clang-format (run clang-format -i on them):" >&2
names=$(grep -oE '^[^: ]+\.(cpp|h):[0-9]+:[0-9]+: error' <<<"$out" | cut -d: -f1 | sort -u || true)
if [ -n "$names" ]; then sed 's/^/  /' <<<"$names" >&2; else echo "$out" >&2; fi
exit 1
