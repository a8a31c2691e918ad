#!/usr/bin/env bash
# Builds the libraries of the web version from Debian's source packages with Emscripten, into
# a cache outside the work tree keyed by the packages' versions, so later builds reuse them.
# Sourced by scripts/web; skyrun_web_libs prints the install prefix.
set -euo pipefail

SKYRUN_WEB_CACHE="${SKYRUN_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/skyrun-web}"
# Source package names, in build order (each may need the ones before it).
SKYRUN_WEB_SOURCES=(zlib libpng1.6 freetype libsdl2 libsdl2-image libsdl2-ttf box2d sqlite3)

# apt with its own deb-src list and state under the cache: the machine's lists stay as they are.
skyrun_web_apt() { skyrun_web_apt_tool apt-get -q "$@"; }
skyrun_web_apt_cache() { skyrun_web_apt_tool apt-cache "$@"; }
skyrun_web_apt_tool() {
  local tool="$1" apt_dir="$SKYRUN_WEB_CACHE/apt"
  shift
  "$tool" -o Dir::Etc::SourceList="$apt_dir/sources.list" -o Dir::Etc::SourceParts=/dev/null \
    -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache="$apt_dir/cache" \
    -o Debug::NoLocking=1 "$@"
}

skyrun_web_apt_setup() {
  local apt_dir="$SKYRUN_WEB_CACHE/apt"
  local codename
  codename="$(. /etc/os-release && echo "$VERSION_CODENAME")"
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
  local list="deb-src http://deb.debian.org/debian $codename main"
  if [ ! -f "$apt_dir/sources.list" ] || [ "$(cat "$apt_dir/sources.list")" != "$list" ]; then
    echo "$list" >"$apt_dir/sources.list"
    rm -f "$apt_dir/lists/"*Sources*
  fi
  # Refreshed once a day: the versions key the cache.
  if [ -z "$(find "$apt_dir/lists" -name '*Sources*' -mtime -1 2>/dev/null)" ]; then
    skyrun_web_apt update >&2
  fi
}

# "name=version" of each source package, as apt would fetch it.
skyrun_web_versions() {
  local pkg version
  for pkg in "${SKYRUN_WEB_SOURCES[@]}"; do
    version="$(skyrun_web_apt_cache showsrc "$pkg" 2>/dev/null | awk '/^Version:/ {print $2}' | sort -V | tail -1)"
    [ -n "$version" ] || { echo "scripts/web: no Debian source package $pkg" >&2; return 1; }
    echo "$pkg=$version"
  done
}

# Unpacks one source package into $SKYRUN_WEB_CACHE/src and prints its folder.
skyrun_web_fetch() {
  local pkg="$1" src="$SKYRUN_WEB_CACHE/src/$(echo "$1" | tr =: -_)"
  if [ ! -d "$src/tree" ]; then
    rm -rf "$src" && mkdir -p "$src"
    (cd "$src" && skyrun_web_apt source --download-only "$pkg" >&2)
    (cd "$src" && dpkg-source --no-check -x ./*.dsc tree >&2)
  fi
  echo "$src/tree"
}

skyrun_web_cmake_lib() {
  local tree="$1" prefix="$2"
  shift 2
  emcmake cmake -S "$tree" -B "$tree/build-web" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" >&2
  cmake --build "$tree/build-web" -j "$(skyrun_jobs)" >&2
  cmake --install "$tree/build-web" >&2
}

# zlib's Debian tarball lacks a file its CMake wants, so its sources are compiled directly.
skyrun_web_build_zlib() {
  local tree="$1" prefix="$2" objects=() file
  mkdir -p "$tree/build-web" "$prefix/lib" "$prefix/include"
  for file in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast \
              inflate inftrees trees uncompr zutil; do
    emcc -O2 -DHAVE_UNISTD_H -DHAVE_STDARG_H -c "$tree/$file.c" -o "$tree/build-web/$file.o"
    objects+=("$tree/build-web/$file.o")
  done
  emar rcs "$prefix/lib/libz.a" "${objects[@]}"
  cp "$tree/zlib.h" "$tree/zconf.h" "$prefix/include/"
}

skyrun_web_build_libpng1.6() {
  skyrun_web_cmake_lib "$1" "$2" -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
    -DPNG_HARDWARE_OPTIMIZATIONS=OFF -DZLIB_LIBRARY="$2/lib/libz.a" -DZLIB_INCLUDE_DIR="$2/include"
}

# With the zlib above: without one, freetype compiles in its own copy, which clashes with it.
skyrun_web_build_freetype() {
  skyrun_web_cmake_lib "$1" "$2" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_PNG=ON -DFT_REQUIRE_ZLIB=ON \
    -DZLIB_LIBRARY="$2/lib/libz.a" -DZLIB_INCLUDE_DIR="$2/include"
}

# Emscripten's main loop runs on the page's one thread, so SDL2 builds without threads.
skyrun_web_build_libsdl2() {
  skyrun_web_cmake_lib "$1" "$2" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_THREADS=OFF \
    -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON
}

skyrun_web_build_libsdl2-image() {
  skyrun_web_cmake_lib "$1" "$2" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
    -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON \
    -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_AVIF=OFF \
    -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_SVG=ON \
    -DZLIB_LIBRARY="$2/lib/libz.a" -DZLIB_INCLUDE_DIR="$2/include"
}

skyrun_web_build_libsdl2-ttf() {
  skyrun_web_cmake_lib "$1" "$2" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF \
    -DSDL2TTF_HARFBUZZ=OFF
}

skyrun_web_build_box2d() {
  skyrun_web_cmake_lib "$1" "$2" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF \
    -DBOX2D_BUILD_DOCS=OFF
}

# SQLite's Debian source is the whole tree: the amalgamation is made with the host's compiler
# and tclsh first, then compiled alone. The page has one thread, no loadable extensions and no
# shared memory for a write-ahead log: commits go through a rollback journal, which also leaves
# the file whole between transactions for the copy to IndexedDB.
skyrun_web_build_sqlite3() {
  local tree="$1" prefix="$2" host="$1/build-host"
  mkdir -p "$host" "$prefix/lib" "$prefix/include"
  (cd "$host" && ../configure --disable-tcl >&2 && make sqlite3.c sqlite3.h >&2)
  emcc -O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_OMIT_WAL -c "$host/sqlite3.c" \
    -o "$host/sqlite3.o"
  emar rcs "$prefix/lib/libsqlite3.a" "$host/sqlite3.o"
  cp "$host/sqlite3.h" "$prefix/include/"
}

# Builds every library missing from the cache; prints the prefix they are installed in. Each
# library is keyed by its package version and its recipe, so a change rebuilds only that one.
skyrun_web_libs() {
  export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
  skyrun_web_apt_setup
  local versions prefix pkg name tree key
  versions="$(skyrun_web_versions)"
  prefix="$SKYRUN_WEB_CACHE/libs-emscripten-$(emcc --version | head -1 | sed 's/.*) \([0-9.]*\).*/\1/')"
  mkdir -p "$prefix"
  for pkg in $versions; do
    name="${pkg%%=*}"
    key="$( (echo "$pkg"; declare -f skyrun_web_cmake_lib "skyrun_web_build_$name") | sha256sum | cut -c1-16)"
    [ "$(cat "$prefix/.built-$name" 2>/dev/null)" = "$key" ] && continue
    echo "Building $pkg for the web" >&2
    tree="$(skyrun_web_fetch "$pkg")"
    rm -rf "$tree/build-web" "$tree/build-host"
    "skyrun_web_build_$name" "$tree" "$prefix"
    echo "$key" >"$prefix/.built-$name"
  done
  echo "$prefix"
}
