#!/usr/bin/env bash
# Builds the libraries of the web build (zlib, libpng, FreeType, SDL2, SDL2_ttf, SDL2_mixer,
# SDL2_image, Box2D, SQLite, nlohmann-json) for WebAssembly from Debian's source packages, into
# a prefix under build-web/deps (or $VELBRIN_WEB_DEPS). A library whose source version is already
# built is kept, so a second run only checks. Emscripten's own ports would download from the
# internet, which these machines cannot reach.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
deps="${VELBRIN_WEB_DEPS:-$root/build-web/deps}"
jobs="${VELBRIN_WEB_JOBS:-4}"
prefix="$deps/prefix"
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi

# Tools: the compiler, its JavaScript parser, dpkg-source for `apt-get source`, and tclsh, which
# SQLite's build needs to generate its single-file source.
tools=(emscripten node-acorn dpkg-dev tcl)
missing=()
for p in "${tools[@]}"; do
  [ "$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null)" = "install ok installed" ] || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "build-web-deps: installing ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# `apt-get source` needs deb-src entries; they are added once, for the suites apt already uses.
# The answers are read whole before they are searched: `grep -q` stops reading at the first match,
# and under pipefail the writer's broken pipe would count as a miss.
knows_sources() {
  local answer
  answer="$(apt-cache showsrc zlib 2>/dev/null || true)"
  [[ "$answer" == *$'\nVersion: '* || "$answer" == 'Version: '* ]]
}
ensure_deb_src() {
  knows_sources && return
  if ! ls /etc/apt/sources.list.d/velbrin-deb-src.* >/dev/null 2>&1; then
    echo "build-web-deps: adding deb-src entries for the configured suites"
    local f
    for f in /etc/apt/sources.list.d/*.sources; do
      [ -e "$f" ] || continue
      case "$f" in *velbrin-deb-src*) continue ;; esac
      sed -E 's/^Types:.*$/Types: deb-src/' "$f"
      echo
    done | $sudo tee /etc/apt/sources.list.d/velbrin-deb-src.sources >/dev/null
    if [ -f /etc/apt/sources.list ]; then
      sed -nE 's/^deb[[:space:]]/deb-src /p' /etc/apt/sources.list | $sudo tee /etc/apt/sources.list.d/velbrin-deb-src.list >/dev/null
    fi
  fi
  # Entries set earlier whose lists apt has not fetched yet (or has since dropped).
  $sudo apt-get update -qq
}

# Fetches a source package into $deps/src and prints its unpacked folder. A version whose files a
# mirror no longer holds is skipped for the next older one.
fetch_source() {
  local pkg="$1" home="$deps/src/$1" dir version fresh
  for version in $(apt-cache showsrc "$pkg" | sed -n 's/^Version: //p' | sort -u | sort -r -V); do
    dir="$(ls -d "$home"/*/ 2>/dev/null | head -n1 || true)"
    if [ -n "$dir" ] && [ -f "$dir/.velbrin-version" ] && [ "$(cat "$dir/.velbrin-version")" = "$version" ]; then
      echo "${dir%/}"
      return
    fi
    # Fetched beside the cached copy, which is replaced only once the new one has arrived.
    fresh="$deps/src/.fetch-$pkg"
    rm -rf "$fresh"
    mkdir -p "$fresh"
    if (cd "$fresh" && apt-get source -qq "$pkg=$version" >/dev/null 2>&1); then
      rm -rf "$home"
      mv "$fresh" "$home"
      dir="$(ls -d "$home"/*/ | head -n1)"
      echo "$version" >"$dir/.velbrin-version"
      echo "${dir%/}"
      return
    fi
    rm -rf "$fresh"
    echo "build-web-deps: $pkg $version could not be fetched, trying an older version" >&2
  done
  echo "build-web-deps: no source of $pkg could be fetched" >&2
  return 1
}

# built NAME SRC: true when NAME was already built from this source version.
built() { [ -f "$deps/stamps/$1" ] && [ "$(cat "$deps/stamps/$1")" = "$(cat "$2/.velbrin-version")" ]; }
stamp() { mkdir -p "$deps/stamps"; cat "$2/.velbrin-version" >"$deps/stamps/$1"; }

cmake_lib() {
  local name="$1" src="$2"
  shift 2
  local build="$deps/build/$name"
  rm -rf "$build"
  emcmake cmake -S "$src" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" \
    >"$deps/logs/$name.configure.log" 2>&1 || { tail -n 30 "$deps/logs/$name.configure.log"; return 1; }
  cmake --build "$build" -j"$jobs" >"$deps/logs/$name.build.log" 2>&1 || { tail -n 30 "$deps/logs/$name.build.log"; return 1; }
  cmake --install "$build" >"$deps/logs/$name.install.log" 2>&1 || { tail -n 30 "$deps/logs/$name.install.log"; return 1; }
}

step() {
  local name="$1" pkg="$2" fn="$3" src
  src="$(fetch_source "$pkg")"
  if built "$name" "$src"; then
    echo "build-web-deps: $name $(cat "$src/.velbrin-version") is built"
    return
  fi
  echo "build-web-deps: building $name $(cat "$src/.velbrin-version")"
  "$fn" "$src"
  stamp "$name" "$src"
}

# Debian's zlib source drops the Windows files its CMake script lists, so its own configure is used.
build_zlib() {
  local build="$deps/build/zlib"
  rm -rf "$build"
  mkdir -p "$build"
  (cd "$build" && emconfigure "$1/configure" --static --prefix="$prefix" >"$deps/logs/zlib.configure.log" 2>&1 &&
    emmake make -j"$jobs" install >"$deps/logs/zlib.build.log" 2>&1) || { tail -n 30 "$deps/logs/zlib.build.log"; return 1; }
}

build_libpng() {
  cmake_lib libpng "$1" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
    -DPNG_TOOLS=OFF -DZLIB_ROOT="$prefix"
}

build_freetype() {
  cmake_lib freetype "$1" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON \
    -DFT_DISABLE_PNG=ON -DFT_REQUIRE_ZLIB=ON
}

# No threads: a threaded wasm build needs cross-origin isolation headers from every server.
build_sdl2() {
  cmake_lib sdl2 "$1" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF
}

build_sdl2_ttf() {
  cmake_lib sdl2_ttf "$1" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
}

# The game hands the mixer raw synthesised samples, so no codec beyond WAV is built.
build_sdl2_mixer() {
  cmake_lib sdl2_mixer "$1" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF \
    -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF \
    -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON
}

build_sdl2_image() {
  cmake_lib sdl2_image "$1" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF \
    -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNG_SAVE=ON -DSDL2IMAGE_DEPS_SHARED=OFF \
    -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF
}

build_box2d() {
  cmake_lib box2d "$1" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
}

build_nlohmann_json() { cmake_lib nlohmann_json "$1" -DJSON_BuildTests=OFF -DJSON_Install=ON; }

# SQLite's source tree generates its single-file form with host tools; that file is then compiled
# for wasm without threads or extension loading, neither of which a browser offers.
build_sqlite() {
  local src="$1" gen="$deps/build/sqlite-gen" obj="$deps/build/sqlite"
  rm -rf "$gen" "$obj"
  mkdir -p "$gen" "$obj" "$prefix/include" "$prefix/lib"
  (cd "$gen" && "$src/configure" --disable-tcl >"$deps/logs/sqlite.configure.log" 2>&1 &&
    make sqlite3.c >"$deps/logs/sqlite.build.log" 2>&1) || { tail -n 30 "$deps/logs/sqlite.build.log"; return 1; }
  emcc -O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DQS=0 \
    -c "$gen/sqlite3.c" -o "$obj/sqlite3.o"
  emar rcs "$prefix/lib/libsqlite3.a" "$obj/sqlite3.o"
  cp "$gen/sqlite3.h" "$gen/sqlite3ext.h" "$prefix/include/"
}

ensure_deb_src
mkdir -p "$deps/logs" "$prefix"
step zlib zlib build_zlib
step libpng libpng1.6 build_libpng
step freetype freetype build_freetype
step sdl2 libsdl2 build_sdl2
step sdl2_ttf libsdl2-ttf build_sdl2_ttf
step sdl2_mixer libsdl2-mixer build_sdl2_mixer
step sdl2_image libsdl2-image build_sdl2_image
step box2d box2d build_box2d
step nlohmann_json nlohmann-json3 build_nlohmann_json
step sqlite sqlite3 build_sqlite
echo "build-web-deps: libraries ready in $prefix"
