#!/usr/bin/env bash
# Installs the build into a temporary prefix and packs it as CPack does, then plays the installed
# and the packaged game from another folder with nothing but HOME and PATH set.
# Usage: install_test.sh BUILD_DIR
set -uo pipefail
build="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
expect() { # expect TEXT FILE WHAT
  grep -qF -- "$1" "$2" || { fail "$3: '$1' not in $(basename "$2")"; sed 's/^/  | /' "$2" | head -20; }
}

mkdir -p "$tmp/elsewhere" "$tmp/home"
cmake --install "$build" --prefix "$tmp/prefix" >"$tmp/install.log" || { cat "$tmp/install.log"; exit 1; }
prefix="$tmp/prefix"

# A player's run: from a folder that is neither the prefix nor the source tree.
play() { # play NAME EXECUTABLE ARGS...
  local name="$1" exe="$2"
  shift 2
  (cd "$tmp/elsewhere" && env -i PATH=/usr/bin:/bin HOME="$tmp/home" "$exe" --headless --report "$@") \
    >"$tmp/$name.out" 2>"$tmp/$name.err" || fail "$name: exit status $?"
  expect '"errors":0' "$tmp/$name.out" "$name"
}

play level "$prefix/bin/velbrin" --level 9 --frames 30 --screenshot "$tmp/level.png" --verbose
expect '"scene":"Map1_Level1"' "$tmp/level.out" level
[ -s "$tmp/level.png" ] || fail "level: no screenshot drawn from the installed sprites"
expect "sprite atlas read from the pack $prefix/share/velbrin/sprites/atlas.pack" "$tmp/level.err" "level"
"$prefix/bin/velbrin" --version >"$tmp/version" || fail "--version failed"
expect "velbrin $(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["version"])' \
  "$prefix/share/velbrin/config/build.json")" "$tmp/version" "--version"
play splash "$prefix/bin/velbrin" --frames 30
expect '"scene":"splash"' "$tmp/splash.out" splash
[ -f "$tmp/home/.local/share/velbrin/settings.db" ] || fail "player data is not in ~/.local/share/velbrin"

# XDG_DATA_HOME wins over HOME; without either the game says so and writes nothing.
(cd "$tmp/elsewhere" && env -i XDG_DATA_HOME="$tmp/xdg" HOME="$tmp/home" "$prefix/bin/velbrin" --headless --frames 2) \
  || fail "a run with XDG_DATA_HOME failed"
[ -f "$tmp/xdg/velbrin/settings.db" ] || fail "player data is not in \$XDG_DATA_HOME/velbrin"
(cd "$tmp/elsewhere" && env -i "$prefix/bin/velbrin" --headless --frames 2) 2>"$tmp/nohome.err" \
  && fail "a run without HOME or XDG_DATA_HOME succeeded"
expect "--data-dir" "$tmp/nohome.err" "no home"
[ -z "$(ls -A "$tmp/elsewhere")" ] || fail "the working folder was written to: $(ls -A "$tmp/elsewhere")"

# A copied executable finds no content, says where it looked, and runs given the folder.
mkdir -p "$tmp/lonely"
cp "$prefix/bin/velbrin" "$tmp/lonely/velbrin"
(cd "$tmp/elsewhere" && env -i HOME="$tmp/home" XDG_DATA_DIRS="$tmp/none" "$tmp/lonely/velbrin" --headless --frames 2) \
  2>"$tmp/lonely.err" && fail "a copied executable ran without content"
expect "looked in $tmp/share/velbrin, $tmp/none/velbrin" "$tmp/lonely.err" "lonely"
(cd "$tmp/elsewhere" && env -i HOME="$tmp/home" VELBRIN_CONTENT="$prefix/share/velbrin" "$tmp/lonely/velbrin" \
  --headless --frames 2) || fail "VELBRIN_CONTENT was not followed"
(cd "$tmp/elsewhere" && env -i HOME="$tmp/home" XDG_DATA_DIRS="$tmp/none:$prefix/share" "$tmp/lonely/velbrin" \
  --headless --frames 2) || fail "the content in \$XDG_DATA_DIRS was not found"
(cd "$tmp/elsewhere" && env -i HOME="$tmp/home" VELBRIN_CONTENT="$prefix/share/velbrin" "$tmp/lonely/velbrin" \
  --content "$tmp/none" --headless --frames 2) 2>"$tmp/flag.err" && fail "a wrong --content was passed over"
expect "no game content in $tmp/none (given by --content)" "$tmp/flag.err" "--content"

# The launcher entry, the software-centre entry and the icon, checked where the tools exist.
desktop="$prefix/share/applications/com.velbrin.game.desktop"
for line in Exec=velbrin Icon=velbrin Type=Application; do
  grep -qx "$line" "$desktop" || fail "desktop entry: no line $line"
done
for size in 16 24 32 48 64 128 256 512; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/velbrin.png"
  python3 - "$icon" "$size" <<'PY' || fail "icon $size x $size"
import struct, sys
data = open(sys.argv[1], "rb").read()
w, h = struct.unpack(">II", data[16:24])
sys.exit(0 if data[:8] == b"\x89PNG\r\n\x1a\n" and w == h == int(sys.argv[2]) else 1)
PY
done
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$desktop" || fail "desktop-file-validate"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/com.velbrin.game.metainfo.xml" >"$tmp/as.log" ||
    { fail "appstreamcli validate"; cat "$tmp/as.log"; }
fi

# The packages: what they list, and the .deb's tree played as installed.
generators="TGZ"
command -v dpkg-deb >/dev/null && command -v dpkg-shlibdeps >/dev/null && generators="DEB;TGZ"
cpack --config "$build/CPackConfig.cmake" -G "$generators" -B "$tmp/packages" >"$tmp/cpack.log" 2>&1 ||
  { fail "cpack"; cat "$tmp/cpack.log"; }
listed() { # listed LISTING
  for f in bin/velbrin share/velbrin/build.json share/velbrin/levels/Map1_Level1.level \
    share/applications/com.velbrin.game.desktop share/icons/hicolor/48x48/apps/velbrin.png \
    share/velbrin/sprites/atlas.pack share/metainfo/com.velbrin.game.metainfo.xml share/doc/velbrin/LICENSE \
    share/man/man6/velbrin.6.gz; do
    grep -q "/$f\$" "$1" || fail "$(basename "$1"): $f is not in the package"
  done
  grep -q "scenes/sample.json" "$1" && fail "$(basename "$1"): the sample scene is packaged"
}
tar tzf "$tmp"/packages/velbrin-*.tar.gz >"$tmp/tgz.list" || fail "no tar.gz"
listed "$tmp/tgz.list"
if [ "$generators" = "DEB;TGZ" ]; then
  deb=$(ls "$tmp"/packages/velbrin_*.deb)
  dpkg-deb -c "$deb" | awk '{print $NF}' >"$tmp/deb.list"
  listed "$tmp/deb.list"
  dpkg-deb -f "$deb" Depends >"$tmp/depends"
  expect "libsdl2-2.0-0" "$tmp/depends" "deb dependencies"
  expect "fonts-dejavu-core" "$tmp/depends" "deb dependencies"
  dpkg-deb -x "$deb" "$tmp/root"
  play deb-level "$tmp/root/usr/bin/velbrin" --level 9 --frames 10
  expect '"scene":"Map1_Level1"' "$tmp/deb-level.out" deb-level
fi

[ "$failures" -eq 0 ] && echo "install: all checks passed"
exit $((failures > 0))
