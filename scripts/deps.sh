#!/usr/bin/env bash
# Shared set-up for scripts/play and scripts/test: installs the Debian packages the
# project needs (only when some are missing) and configures the build folder.
set -euo pipefail

SKYRUN_PACKAGES=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev
  fonts-dejavu-core fonts-dejavu-extra fonts-droid-fallback fontconfig libfontconfig-dev
  libbox2d-dev libopenal-dev libsqlite3-dev nlohmann-json3-dev libglm-dev
  libgtest-dev libgmock-dev libbenchmark-dev sox tzdata
  dpkg-dev file desktop-file-utils appstream
)

skyrun_install_missing() {
  local missing=()
  for pkg in "${SKYRUN_PACKAGES[@]}"; do
    dpkg -s "$pkg" >/dev/null 2>&1 || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing packages: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

skyrun_configure() {
  local build_dir="$1" build_type="$2"
  shift 2
  if [ ! -f "$build_dir/CMakeCache.txt" ]; then
    cmake -S "$SKYRUN_ROOT" -B "$build_dir" -DCMAKE_BUILD_TYPE="$build_type" "$@"
  fi
}

# SKYRUN_JOBS caps the build and test jobs on a shared machine.
skyrun_jobs() {
  echo "${SKYRUN_JOBS:-$(nproc 2>/dev/null || echo 2)}"
}

SKYRUN_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export SKYRUN_ROOT
