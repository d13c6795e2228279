#!/usr/bin/env bash
# librvwiz.so exports C functions only: no mangled C++ name among its defined dynamic symbols.
set -euo pipefail
lib="$1/lib/librvwiz.so"
[ -f "$lib" ] || { echo "missing $lib"; exit 1; }
symbols=$(nm -D --defined-only "$lib" | awk '{print $3}' | grep -v '^$' || true)
cxx=$(printf '%s\n' "$symbols" | grep '^_Z' || true)
if [ -n "$cxx" ]; then
  echo "C++ symbols exported by $lib:"
  printf '%s\n' "$cxx" | head -20
  exit 1
fi
echo "exports: $(printf '%s ' $symbols)"
