#!/usr/bin/env bash
# Writes tests/proofs/runs/<scene>-<easy|normal|hard>.input for every level (or the levels given as
# build indices): velbrin's proof search plays each level on each difficulty until it wins, then
# the run is replayed from a fresh data folder to check it. Run it after changing a level or a
# game rule; JOBS sets how many searches run at once.
#   scripts/make-proofs.sh            all forty levels
#   scripts/make-proofs.sh 19 20      map 2, levels 1 and 2
#   scripts/make-proofs.sh 40:hard    map 4, level 2 on hard only
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VELBRIN_BUILD_DIR:-$root/build}
velbrin=$build/app/velbrin
jobs=${JOBS:-3}
[ -x "$velbrin" ] || { echo "make-proofs: build first ($velbrin is missing)" >&2; exit 1; }
mkdir -p "$root/tests/proofs/runs"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

levels=${*:-$(seq 9 48)}
for level in $levels; do
  case $level in
    *:easy | *:normal | *:hard) echo "${level%%:*} ${level#*:}" ;;
    *:*) echo "make-proofs: '$level': the difficulty is easy, normal or hard" >&2; exit 1 ;;
    *) for difficulty in easy normal hard; do echo "$level $difficulty"; done ;;
  esac
done > "$work/jobs"

prove_one() {
  index=$1 difficulty=$2
  n=$((index - 9))
  scene="Map$((n / 10 + 1))_Level$((n % 10 + 1))"
  out="$ROOT/tests/proofs/runs/$scene-$difficulty.input"
  data="$WORK/$scene-$difficulty"
  if ! "$VELBRIN" --headless --level "$index" --difficulty "$difficulty" --data-dir "$data.search" \
      --prove "$out.new" >/dev/null 2>"$data.log"; then
    echo "FAILED  $scene $difficulty (no winning input found)"
    rm -f "$out.new"
    return 0
  fi
  report=$("$VELBRIN" --headless --report --level "$index" --difficulty "$difficulty" --data-dir "$data.replay" \
      --input "$out.new" 2>/dev/null | tail -n 1)
  if [[ $report == *'"outcome":"won"'* && $report == *'"errors":0'* ]]; then
    mv "$out.new" "$out"
    echo "ok      $scene $difficulty $(grep -o '"game_time":[0-9.]*' <<< "$report")"
  else
    echo "FAILED  $scene $difficulty (the replay did not win cleanly: $report)"
    rm -f "$out.new"
  fi
}
export ROOT="$root" WORK="$work" VELBRIN="$velbrin"
export -f prove_one
xargs -P "$jobs" -L 1 bash -c 'prove_one "$0" "$1"' < "$work/jobs" | tee "$work/results"
failed=$(grep -c '^FAILED' "$work/results" || true)
echo "make-proofs: $(grep -c '^ok' "$work/results" || true) proofs written, $failed failed"
[ "$failed" -eq 0 ]
