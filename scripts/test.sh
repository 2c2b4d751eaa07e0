#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the plain build first, then the same
# suite under AddressSanitizer and UndefinedBehaviorSanitizer, built with clang together with the
# fuzz targets, whose short runs are part of it. --quick skips the sanitizer run.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
quick=0
[ "${1:-}" = "--quick" ] && quick=1
jobs="$(nproc)"

"$root/scripts/install-deps.sh"

echo "== build and test =="
VELBRIN_BUILD_DIR="$root/build" "$root/scripts/build.sh"
ctest --test-dir "$root/build" --output-on-failure -j"$jobs"

if [ "$quick" -eq 0 ]; then
  # clang, so that the libFuzzer targets build too and each gets a short run in ctest.
  echo "== build and test with sanitizers, and a short run of every fuzz target =="
  if grep -qs '^CMAKE_CXX_COMPILER:.*g++' "$root/build-asan/CMakeCache.txt"; then rm -rf "$root/build-asan"; fi
  CC=clang CXX=clang++ VELBRIN_BUILD_DIR="$root/build-asan" "$root/scripts/build.sh" -DVELBRIN_SANITIZE=ON \
    -DVELBRIN_FUZZ=ON -DVELBRIN_BENCH=OFF
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir "$root/build-asan" --output-on-failure -j"$jobs"
fi
