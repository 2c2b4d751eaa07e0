#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the plain build first, then the same
# suite under AddressSanitizer and UndefinedBehaviorSanitizer, then a short run of every fuzz
# target (built with clang). Every build treats warnings as errors. --quick skips the sanitizer and
# fuzz runs.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
quick=0
[ "${1:-}" = "--quick" ] && quick=1
jobs="$(nproc)"

"$root/scripts/install-deps.sh"

echo "== format =="
"$root/scripts/check-format.sh"

echo "== build and test =="
VELBRIN_BUILD_DIR="$root/build" "$root/scripts/build.sh" -DVELBRIN_WERROR=ON
ctest --test-dir "$root/build" --output-on-failure -j"$jobs"

if [ "$quick" -eq 0 ]; then
  echo "== build and test with sanitizers =="
  VELBRIN_BUILD_DIR="$root/build-asan" "$root/scripts/build.sh" -DVELBRIN_SANITIZE=ON -DVELBRIN_BENCH=OFF -DVELBRIN_WERROR=ON
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir "$root/build-asan" --output-on-failure -j"$jobs"

  # libFuzzer is part of clang: its own build, and a few seconds of every target.
  echo "== fuzz targets (clang, sanitizers): a short run of each =="
  CC=clang CXX=clang++ VELBRIN_BUILD_DIR="$root/build-fuzz" "$root/scripts/build.sh" -DVELBRIN_FUZZ=ON \
    -DVELBRIN_TESTS=OFF -DVELBRIN_BENCH=OFF -DVELBRIN_WERROR=ON
  ASAN_OPTIONS=detect_leaks=1 ctest --test-dir "$root/build-fuzz" --output-on-failure -j"$jobs"
fi
