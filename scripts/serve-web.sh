#!/usr/bin/env bash
# Serves the web build (scripts/build-web.sh) on http://127.0.0.1:PORT/ (8080 unless given).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
port="${1:-8080}"
site="${VELBRIN_WEB_BUILD:-$root/build-web/game}/site"
if [ ! -f "$site/index.html" ]; then
  echo "serve-web: no web build in $site; run scripts/build-web.sh first" >&2
  exit 1
fi
echo "serve-web: open http://127.0.0.1:$port/ (Ctrl-C stops)"
exec python3 "$root/web/serve.py" --port "$port" --directory "$site"
