#!/usr/bin/env bash
# fuzz.sh [SECONDS] [TARGET...]: builds the fuzz targets with clang and libFuzzer into
# build-fuzz/ and fuzzes each (default: all) for SECONDS (default 60), one job at a time,
# starting from its corpus in tests/fuzz/corpus/ with its dictionary where there is one. New
# inputs go to build-fuzz/corpus/TARGET, crashing ones to build-fuzz/findings/TARGET. Fails on
# any crash, leak, sanitizer report, input slower than 2 s or use of more than 1 GB.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(notes ini font picture_bmp picture_jpeg picture_png bildpak archive version_info changes intent)

command -v clang++ >/dev/null || { echo "fuzz.sh: clang++ is missing (scripts/install-deps.sh)" >&2; exit 2; }
dir="$root/build-fuzz"
launcher=()
command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS="-O1 -g" \
      -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DRVWIZ_FUZZ=ON -DRVWIZ_BENCH=OFF \
      "${launcher[@]}" >/dev/null
cmake --build "$dir" -j "$(nproc)" --target "${targets[@]/#/fuzz_}"

export QT_QPA_PLATFORM=offscreen
# intercept_tls_get_addr=0 as in tests/CMakeLists.txt: the leak check at exit can die on
# bounds guessed wrongly for dynamic TLS.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:allocator_may_return_null=1:intercept_tls_get_addr=0"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
status=0
for t in "${targets[@]}"; do
  corpus="$dir/corpus/$t"
  findings="$dir/findings/$t"
  mkdir -p "$corpus" "$findings"
  options=(-max_total_time="$seconds" -timeout=2 -rss_limit_mb=1024 -malloc_limit_mb=1024
           -jobs=1 -workers=1 -print_final_stats=1 -artifact_prefix="$findings/")
  [ -f "$root/tests/fuzz/dict/$t.dict" ] && options+=(-dict="$root/tests/fuzz/dict/$t.dict")
  echo "== fuzz_$t for ${seconds} s"
  if ! (cd "$dir" && "$dir/fuzz/fuzz_$t" "${options[@]}" "$corpus" "$root/tests/fuzz/corpus/$t" \
        > "$dir/findings/$t.log" 2>&1); then
    echo "FAILED: fuzz_$t; see $dir/findings/$t.log and the inputs in $findings" >&2
    tail -40 "$dir/findings/$t.log" >&2
    status=1
  else
    grep -E "stat::number_of_executed_(runs|units)|stat::slowest_unit_time_sec|stat::peak_rss_mb" "$dir/findings/$t.log" || true
  fi
done
exit $status
