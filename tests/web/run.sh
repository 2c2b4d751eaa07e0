#!/usr/bin/env bash
# Runs the browser suite against the web build: installs Debian's Chromium and the npm driver
# (puppeteer-core, which downloads no browser) when they are missing. Without a web build it
# reports itself skipped (exit 77, which ctest counts as a skip).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
site="${VELBRIN_WEB_SITE:-$here/../../build-web/game/site}"
if [ ! -f "$site/index.html" ]; then
  echo "web_browser: no web build in $site (scripts/build-web.sh makes it): skipped"
  exit 77
fi
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
if ! command -v chromium >/dev/null 2>&1; then
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends chromium
fi
if [ ! -d "$here/node_modules/puppeteer-core" ]; then
  (cd "$here" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund >/dev/null)
fi
cd "$here"
exec node --test browser.test.mjs
