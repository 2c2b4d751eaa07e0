#!/usr/bin/env bash
# Serves the web build (scripts/build-web.sh) on http://127.0.0.1:PORT/ (8080 unless given).
# --listen ADDRESS serves on another address of this machine instead, such as 0.0.0.0 for every
# network it is on, so a phone on the same network can open the page.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
listen=127.0.0.1
port=8080
while [ $# -gt 0 ]; do
  case "$1" in
    --listen)
      [ $# -ge 2 ] || { echo "serve-web: --listen needs an address" >&2; exit 2; }
      listen="$2"
      shift 2
      ;;
    -h | --help)
      echo "usage: scripts/serve-web.sh [--listen ADDRESS] [PORT]"
      exit 0
      ;;
    *)
      port="$1"
      shift
      ;;
  esac
done
site="${VELBRIN_WEB_BUILD:-$root/build-web/game}/site"
if [ ! -f "$site/index.html" ]; then
  echo "serve-web: no web build in $site; run scripts/build-web.sh first" >&2
  exit 1
fi
if [ "$listen" = 127.0.0.1 ] || [ "$listen" = localhost ]; then
  echo "serve-web: open http://127.0.0.1:$port/ (Ctrl-C stops)"
else
  # Any address of this machine's own on the networks it serves.
  addresses="$listen"
  if [ "$listen" = 0.0.0.0 ]; then addresses="$(hostname -I 2>/dev/null || echo "THIS-MACHINE")"; fi
  for a in $addresses; do
    case "$a" in *:*) continue ;; esac  # IPv6 addresses are left out of the hint
    echo "serve-web: open http://$a:$port/ on a device of this network"
  done
  echo "serve-web: (Ctrl-C stops)"
fi
exec python3 "$root/web/serve.py" --listen "$listen" --port "$port" --directory "$site"
