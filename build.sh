#!/usr/bin/env bash
# Sets up, builds, runs and tests Quarn on Debian 12.
#   ./build.sh run    install what is missing, build in Release and start the program
#   ./build.sh test   install what is missing, build in Release and run every test
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cd "$here"
jobs="$(nproc 2>/dev/null || echo 2)"

# Everything the program and its tests need.
base_packages=(
  build-essential cmake ninja-build pkg-config clang clang-14 libclang-rt-14-dev
  qt6-base-dev qt6-translations-l10n fonts-noto-cjk
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth x11-utils desktop-file-utils
)

# Installs the missing ones among the given packages. apt-get update runs only when something is
# missing; without root it prints the one command to run and stops.
ensure_packages() {
  local missing=()
  local p
  for p in "$@"; do
    dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages. Install them with:"
    echo "  sudo apt-get install -y ${missing[*]}"
    exit 1
  fi
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Configures and builds one build folder: configure_and_build DIR [cmake options...]
configure_and_build() {
  local dir="$1"
  shift
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
}

cmd_run() {
  ensure_packages "${base_packages[@]}"
  configure_and_build build
  if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found. To run Quarn without one: xvfb-run -a ./build/app/quarn"
    exit 1
  fi
  exec ./build/app/quarn
}

cmd_test() {
  ensure_packages "${base_packages[@]}"
  configure_and_build build
  (cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs")
}

case "${1:-}" in
  run) cmd_run ;;
  test) cmd_test ;;
  *)
    echo "usage: ./build.sh run|test" >&2
    exit 2
    ;;
esac
