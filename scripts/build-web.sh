#!/usr/bin/env bash
# Builds the web version into build-web/game/site (or $VELBRIN_WEB_BUILD/site): the libraries
# first (cached after the first run), then the game with Emscripten. Extra arguments go to CMake.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${VELBRIN_WEB_BUILD:-$root/build-web/game}"
jobs="${VELBRIN_WEB_JOBS:-4}"
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"

"$root/scripts/install-deps.sh"  # the fonts and nlohmann-json headers the package takes from the system
VELBRIN_WEB_JOBS="$jobs" "$root/scripts/build-web-deps.sh"
prefix="${VELBRIN_WEB_DEPS:-$root/build-web/deps}/prefix"

emcmake cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVELBRIN_TESTS=OFF -DVELBRIN_BENCH=OFF \
  -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" "$@" >/dev/null
cmake --build "$build" -j"$jobs" --target velbrin
echo "build-web: the game is in $build/site (serve it with scripts/serve-web.sh)"
