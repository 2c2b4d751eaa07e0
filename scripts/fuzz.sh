#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer and UndefinedBehaviorSanitizer in
# build-fuzz/ (or $VELBRIN_FUZZ_BUILD_DIR) and runs each for the given time, a few at a time.
#   scripts/fuzz.sh [SECONDS per target, default 600] [PARALLEL runs, default 4] [TARGET...]
# Each target keeps its growing corpus in build-fuzz/corpus/<target>/ and writes any crashing
# input there as crash-*, leak-* or timeout-*; its log is build-fuzz/logs/<target>.log.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${VELBRIN_FUZZ_BUILD_DIR:-$root/build-fuzz}"
seconds="${1:-600}"
parallel="${2:-4}"
shift $(( $# > 2 ? 2 : $# ))

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELBRIN_FUZZ=ON \
  -DVELBRIN_SANITIZE=ON -DVELBRIN_TESTS=OFF -DVELBRIN_BENCH=OFF >/dev/null
mapfile -t entries < "$build/fuzz/targets.txt"
names=()
for e in "${entries[@]}"; do [ -n "$e" ] && names+=("${e%%|*}"); done
[ $# -gt 0 ] && names=("${@/%/_fuzz}")
cmake --build "$build" -j"${VELBRIN_JOBS:-3}" --target "${names[@]}"

mkdir -p "$build/logs"
export VELBRIN_CONTENT="$root/content"
export ASAN_OPTIONS="detect_leaks=1:${ASAN_OPTIONS:-}"
run() {
  local name="$1" dirs="$2"
  local corpus="$build/corpus/$name"
  mkdir -p "$corpus"
  IFS=',' read -r -a seeds <<< "$dirs"
  "$build/fuzz/$name" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$corpus/" "$corpus" "${seeds[@]}" > "$build/logs/$name.log" 2>&1
}
status=0
pids=()
for e in "${entries[@]}"; do
  name="${e%%|*}"
  [[ " ${names[*]} " == *" $name "* ]] || continue
  while [ "$(jobs -rp | wc -l)" -ge "$parallel" ]; do wait -n || status=1; done
  echo "fuzz: $name for ${seconds}s"
  run "$name" "${e#*|}" &
done
while [ "$(jobs -rp | wc -l)" -gt 0 ]; do wait -n || status=1; done

for name in "${names[@]}"; do
  log="$build/logs/$name.log"
  printf '%-24s %s\n' "$name" "$(grep -E '^stat::number_of_executed_units|^Done' "$log" | tr '\n' ' ')"
done
if [ "$status" -ne 0 ]; then
  echo "fuzz: a target found a fault; see the logs and crash-* files above" >&2
fi
exit "$status"
