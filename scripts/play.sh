#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game. Arguments go to the game (see --help);
# without any, it opens map 1, level 1, which plays whether or not the connectivity probe answers;
# --level 0 starts at the splash screen, whose start-up screen waits for that answer (README,
# "Network use").
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
if [ $# -eq 0 ]; then set -- --level 9; fi
exec "$root/build/app/velbrin" "$@"
