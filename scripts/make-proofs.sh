#!/usr/bin/env bash
# Writes tests/proofs/runs/<scene>-<easy|normal|hard>.input for every level (or the levels given as
# build indices): velbrin's proof search plays each level on each difficulty until it wins, then
# the run is replayed from a fresh data folder to check it. Run it after changing a level or a
# game rule; JOBS sets how many searches run at once. A level's proofs on its other difficulties are
# tried too, and the winning run that keeps the most health is the one kept (easy's weaker
# monsters may let normal's run through unhurt where easy's own search took hits, and a search
# that does worse than the stored run leaves it in place): the ramp of
# docs/levels.md is measured from these runs, so a proof is the most careful run found.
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
    *) for difficulty in normal hard easy; do echo "$level $difficulty"; done ;;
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
  report=$(replay "$index" "$difficulty" "$out.new" "$data.replay")
  if ! clean_win "$report"; then
    echo "FAILED  $scene $difficulty (the replay did not win cleanly: $report)"
    rm -f "$out.new"
    return 0
  fi
  # The level's stored proofs (this difficulty's and the others'), replayed on this difficulty: the
  # healthiest win is kept.
  best="$out.new" best_health=$(health_of "$report") best_report=$report
  for other in easy normal hard; do
    candidate="$ROOT/tests/proofs/runs/$scene-$other.input"
    [ -f "$candidate" ] || continue
    cp "$candidate" "$data.$other.input"
    r=$(replay "$index" "$difficulty" "$data.$other.input" "$data.replay-$other")
    if clean_win "$r" && [ "$(health_of "$r")" -gt "$best_health" ]; then
      best="$data.$other.input" best_health=$(health_of "$r") best_report=$r
    fi
  done
  mv "$best" "$out"
  rm -f "$out.new"
  echo "ok      $scene $difficulty $(grep -o '"game_time":[0-9.]*' <<< "$best_report") health $best_health"
}
replay() {
  "$VELBRIN" --headless --report --level "$1" --difficulty "$2" --data-dir "$4" --input "$3" 2>/dev/null | tail -n 1
}
clean_win() { [[ $1 == *'"outcome":"won"'* && $1 == *'"errors":0'* ]]; }
health_of() { sed -n 's/.*"health":\(-\?[0-9]*\).*/\1/p' <<< "$1"; }
export ROOT="$root" WORK="$work" VELBRIN="$velbrin"
export -f prove_one replay clean_win health_of
xargs -P "$jobs" -L 1 bash -c 'prove_one "$0" "$1"' < "$work/jobs" | tee "$work/results"
failed=$(grep -c '^FAILED' "$work/results" || true)
echo "make-proofs: $(grep -c '^ok' "$work/results" || true) proofs written, $failed failed"
[ "$failed" -eq 0 ]
