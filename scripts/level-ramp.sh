#!/usr/bin/env bash
# The difficulty ramp of the forty levels, measured from their proof runs: every normal and easy
# proof of tests/proofs/runs is replayed from a fresh data folder with --report, and the hero's end
# health and the game time of each are printed, one level a line. With --check the figures are
# held to the bounds of docs/levels.md ("The ramp") and the script fails on any that is broken.
#   scripts/level-ramp.sh            the table
#   scripts/level-ramp.sh --check    the table, then the bounds
# VELBRIN_BUILD_DIR names the build (default build/); JOBS how many replays run at once.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VELBRIN_BUILD_DIR:-$root/build}
velbrin=${VELBRIN:-$build/app/velbrin}
jobs=${JOBS:-4}
check=false
case ${1:-} in
  --check) check=true ;;
  "") ;;
  *) echo "level-ramp: unknown option '$1' (--check or nothing)" >&2; exit 2 ;;
esac
[ -x "$velbrin" ] || { echo "level-ramp: build first ($velbrin is missing)" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for index in $(seq 9 48); do
  for difficulty in normal easy; do echo "$index $difficulty"; done
done > "$work/jobs"

replay_one() {
  index=$1 difficulty=$2
  n=$((index - 9))
  scene="Map$((n / 10 + 1))_Level$((n % 10 + 1))"
  proof="$ROOT/tests/proofs/runs/$scene-$difficulty.input"
  if [ ! -f "$proof" ]; then
    echo "$index $difficulty missing 0 0"
    return 0
  fi
  report=$("$VELBRIN" --headless --report --level "$index" --difficulty "$difficulty" \
      --data-dir "$WORK/$scene-$difficulty" --input "$proof" 2>/dev/null | tail -n 1)
  outcome=$(sed -n 's/.*"outcome":"\([a-z]*\)".*/\1/p' <<< "$report")
  health=$(sed -n 's/.*"health":\(-\?[0-9]*\).*/\1/p' <<< "$report")
  time=$(sed -n 's/.*"game_time":\([0-9]*\)\(\.[0-9]*\)\?,.*/\1/p' <<< "$report")
  echo "$index $difficulty ${outcome:-none} ${health:-0} ${time:-0}"
}
export ROOT="$root" WORK="$work" VELBRIN="$velbrin"
export -f replay_one
xargs -P "$jobs" -L 1 bash -c 'replay_one "$0" "$1"' < "$work/jobs" | sort -n > "$work/figures"

# One line a level: index, scene, normal outcome, health, seconds, easy outcome, health, seconds.
awk '
  { key = $1; if ($2 == "normal") { no[key] = $3; nh[key] = $4; nt[key] = $5 }
                else              { eo[key] = $3; eh[key] = $4; et[key] = $5 } }
  END {
    for (i = 9; i <= 48; i++) {
      n = i - 9
      printf "%d Map%d_Level%d %s %d %d %s %d %d\n", i, int(n / 10) + 1, n % 10 + 1,
             no[i], nh[i], nt[i], eo[i], eh[i], et[i]
    }
  }' "$work/figures" > "$work/table"

printf '%-13s %13s %13s\n' "level" "normal" "easy"
awk '{ printf "%-13s %6d hp %3ds %6d hp %3ds%s\n", $2, $4, $5, $7, $8,
       ($3 != "won" || $6 != "won") ? "  (not won)" : "" }' "$work/table"
awk '
  { m = int(($1 - 9) / 10) + 1; if (($1 - 9) % 10 == 9) next
    s[m] += $4; t[m] += $5; e[m] += $7; c[m]++ }
  END { for (m = 1; m <= 4; m++)
          printf "map %d (levels 1-9): normal %.0f hp %.0fs on average, easy %.0f hp\n",
                 m, s[m] / c[m], t[m] / c[m], e[m] / c[m] }' "$work/table"

$check || exit 0

# The bounds of docs/levels.md ("The ramp"): those the levels meet fail the check when broken, the
# targets not met yet are named. Level 10 of each map is a boss fight, measured with the rest but
# outside these bounds.
awk -v root="$root" '
  function fail(msg) { print "level-ramp: " msg; bad++ }
  # A bound the levels do not meet yet: named, not failed (docs/levels.md lists them).
  function miss(msg) { print "level-ramp: target not met: " msg; missed++ }
  {
    i = $1; m = int((i - 9) / 10) + 1; l = (i - 9) % 10 + 1
    if ($3 != "won") fail($2 " normal proof does not win")
    if ($6 != "won") fail($2 " easy proof does not win")
    if (l == 10) next
    if ($4 < 25) miss($2 " normal proof ends at " $4 " health (the floor is 25)")
    if ($7 < 50) miss($2 " easy proof ends at " $7 " health (the floor is 50)")
    # Easy is easier: 10 health or more above normal, or both runs next to unhurt.
    if (!($7 >= $4 + 10 || ($7 >= 90 && $7 >= $4)))
      miss($2 " easy ends at " $7 " health, not clearly above normal (" $4 ")")
    loss[m, l] = 100 - $4; sum[m] += 100 - $4
    # A level whose normal proof takes longer than 40 s has a checkpoint flag.
    file = root "/content/levels/" $2 ".level"; flags = 0
    while ((getline line < file) > 0) if (line ~ /= prefab:Checkpoint/) flags = 1
    close(file)
    if ($5 > 40 && !flags) fail($2 " takes " $5 " s on normal and has no checkpoint flag")
  }
  END {
    for (m = 1; m <= 4; m++) {
      rest = 0; hardest = 1
      for (l = 2; l <= 9; l++) {
        step = loss[m, l] - loss[m, l - 1]
        if (step > 30) miss("map " m " level " l " loses " step " health more than level " l - 1 " (steps of at most 30)")
        if (l >= 3 && step <= -10) rest = 1
        if (loss[m, l] >= loss[m, hardest]) hardest = l
      }
      if (!rest) miss("map " m " has no rest: no level from 3 on loses 10 health less than the one before")
      if (hardest < 6) fail("map " m "'"'"'s hardest level is level " hardest " (it is one of levels 6 to 9)")
      first = loss[m, 1] + loss[m, 2] + loss[m, 3]; last = loss[m, 7] + loss[m, 8] + loss[m, 9]
      if (last <= first) miss("map " m " does not climb: levels 7-9 lose " last " health, levels 1-3 " first)
    }
    for (m = 1; m <= 3; m++)
      if (sum[4] <= sum[m]) fail("map 4 is not the hardest: its levels 1-9 lose " sum[4] " health, map " m "'"'"'s " sum[m])
    if (missed) print "level-ramp: " missed " target(s) not met yet"
    if (bad) { print "level-ramp: " bad " bound(s) broken"; exit 1 }
    print "level-ramp: every bound holds"
  }' "$work/table"
