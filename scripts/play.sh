#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game. Arguments go to the game (see --help).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
exec "$root/build/app/velbrin" "$@"
