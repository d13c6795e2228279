#!/usr/bin/env bash
# build.sh release|asan: configures and builds into build/ (Release) or build-asan/ (tests
# with AddressSanitizer and UndefinedBehaviorSanitizer). -Werror when CI is set.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
kind="${1:-release}"
werror=OFF
[ -n "${CI:-}" ] && werror=ON
jobs="$(nproc)"
# A compiler cache, where one is installed, makes rebuilds of unchanged sources cheap.
launcher=()
command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
case "$kind" in
  release)
    dir="$root/build"
    # The main job installs no test tools: no tests here, and the benchmarks only when Google
    # Benchmark is there (install-deps.sh --tests).
    bench=OFF
    dpkg-query -W -f='${Status}' libbenchmark-dev 2>/dev/null | grep -q "install ok installed" && bench=ON
    cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DRVWIZ_WERROR=$werror \
          -DRVWIZ_TESTS=OFF -DRVWIZ_BENCH=$bench "${launcher[@]}" >/dev/null
    ;;
  asan)
    dir="$root/build-asan"
    cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS="-O1 -g" \
          -DRVWIZ_SANITIZE=ON -DRVWIZ_WERROR=$werror "${launcher[@]}" >/dev/null
    ;;
  *) echo "usage: build.sh release|asan" >&2; exit 2 ;;
esac
cmake --build "$dir" -j "$jobs"
