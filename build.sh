#!/usr/bin/env bash
# Sets up, builds, runs and tests Quarn on Debian 12.
#   ./build.sh run    install what is missing, build in Release and start the program
#   ./build.sh test   install what is missing, check that every C++ file is laid out as
#                     .clang-format says and includes no file of a layer above its own, build
#                     in Release, check the names of .clang-tidy's rule and run every test, then build
#                     and run them once more under AddressSanitizer and UBSan (build-asan)
#   ./build.sh cross  install what is missing, cross-build every layer below the windows with its
#                     tests for aarch64 Linux and Windows and run the tests under qemu and wine
#   ./build.sh windows  install what is missing, build Qt for 64-bit Windows once per machine (in
#                     a cache folder), build Quarn for Windows in build-windows, run every test
#                     under wine, make the installer and the portable zip and test the installer
#   ./build.sh fuzz [SECONDS]  build the fuzz targets with clang and libFuzzer (build-fuzz) and
#                     run each for SECONDS, 60 by default
#   ./build.sh exhaustive  check the number texts of all 2^32 32-bit float patterns on all cores
#   ./build.sh bench  install what is missing, build in Release, run the benchmarks and the start-up
#                     measurement, print one summary table and write it to docs/performance.md
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cd "$here"
jobs="${QUARN_JOBS:-$(nproc 2>/dev/null || echo 2)}"
# shellcheck source=scripts/display_and_wine.sh
source "$here/scripts/display_and_wine.sh"

# What building and running the program needs: the compiler and build tools, Qt, its Chinese
# texts, the Simplified-Chinese face the windows are set in, the header of fontconfig, which the
# program starts beside Qt, the X11 headers the About window speaks to the window manager
# through, and xdpyinfo to find a display.
run_packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-translations-l10n fonts-noto-cjk libfontconfig-dev
  libx11-dev x11-utils
)

# Everything the tests, benchmarks and fuzzers need besides: clang, its fuzzing runtime and
# clang-format, the test and benchmark libraries, a virtual X server with two window managers, the
# DAMAGE extension the start-up measurement watches, the checker of the menu entry, the
# checkers of the Debian package and of its AppStream metadata, a screen reader's side of the
# accessibility bus (the Python client, the bus and its registry, a private session bus), the
# screen reader Orca, and a real Chinese input method: the ibus daemon with its pinyin engine,
# gsettings to change the engine's mode and xdotool to press the keys (for Orca's tour too); and a
# Wayland session: Qt's Wayland platform, which the Debian package recommends, the compositor sway,
# its virtual keyboard wtype and its clipboard client wl-paste.
test_packages=(
  "${run_packages[@]}"
  clang clang-14 libclang-rt-14-dev clang-format-14 clang-tidy-14
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth libxcb-damage0-dev openbox icewm desktop-file-utils
  lintian appstream
  python3-pyatspi at-spi2-core dbus-daemon orca
  ibus ibus-libpinyin libglib2.0-bin xdotool
  qt6-wayland sway wtype wl-clipboard
)

# The tests and benchmarks join the build in build/ for every command but run, which leaves them
# out; the setting stays in the build folder's cache, so each command states it.
with_tests=(-DQUARN_BUILD_TESTS=ON -DQUARN_BUILD_BENCH=ON)

# What `./build.sh bench` needs besides: valgrind counts the instructions up to the first paint.
bench_packages=(valgrind)

# What `./build.sh cross` needs besides: cross compilers for aarch64 Linux and 64-bit Windows, and
# qemu and wine (on a virtual X display) to run their test programs here. GoogleTest is built from
# libgtest-dev's sources.
cross_packages=(
  cmake ninja-build libgtest-dev
  g++-aarch64-linux-gnu qemu-user
  g++-mingw-w64-x86-64 wine wine64 xvfb xauth
)

# What `./build.sh windows` needs besides: Debian's Qt source is cross-built with the host's Qt
# tools; the tests and the installer run under wine on a virtual X display; NSIS and zip make the
# installer and the portable folder; xdotool and xprop drive and read the installed program,
# icoutils reads its icon; the install test's Chinese wine prefix takes the zh_CN.UTF-8 locale,
# built from the sources in locales, and strace holds or ends its wine server to cut an install at
# a chosen step; openbox manages the windows of the window tests on Qt's Windows platform.
windows_packages=(
  cmake ninja-build libgtest-dev dpkg-dev qt6-base-dev qt6-translations-l10n fonts-noto-cjk
  g++-mingw-w64-x86-64 binutils wine wine64 fonts-wine xvfb xauth x11-utils xdotool nsis zip
  icoutils locales strace openbox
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

# Configures and builds one build folder, all of it or only TARGET:
#   configure_and_build DIR [CMAKE_OPTION...] [--target TARGET]
configure_and_build() {
  local dir="$1" options=() only=()
  shift
  while [ $# -gt 0 ]; do
    case "$1" in
      --target)
        only=(--target "$2")
        shift 2
        ;;
      *)
        options+=("$1")
        shift
        ;;
    esac
  done
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release "${options[@]}" >/dev/null
  cmake --build "$dir" -j "$jobs" "${only[@]}"
}

# True when Qt will find a screen to open its window on: a Wayland session or an X server that
# answers (a stale DISPLAY makes Qt abort just as a missing one does).
has_display() {
  [ -n "${WAYLAND_DISPLAY:-}" ] && return 0
  [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1
}

# Only the program is built, and only once a display is there to show it on.
cmd_run() {
  ensure_packages "${run_packages[@]}"
  if ! has_display; then
    echo "No display found. To run Quarn without one: xvfb-run -a ./build.sh run (package xvfb)" >&2
    exit 1
  fi
  configure_and_build build -DQUARN_BUILD_TESTS=OFF -DQUARN_BUILD_BENCH=OFF --target quarn
  exec ./build/app/quarn
}

# Every C++ file of the tree (build folders left out) laid out as .clang-format says: any that is
# not stops the run before anything is built, each file and line of them listed. Another version of
# clang-format lays some lines out differently, so only Debian 12's, 14, is taken.
check_format() {
  local version files
  version="$(clang-format-14 --version 2>/dev/null || true)"
  if [[ "$version" != *"clang-format version 14."* ]]; then
    echo "The format check needs clang-format 14 (Debian 12's clang-format-14); found:" \
      "${version:-no clang-format-14}" >&2
    exit 1
  fi
  mapfile -t files < <(find . \( -path './build*' -o -path ./.git -o -path ./.cache \) -prune \
    -o -type f \( -name '*.cpp' -o -name '*.h' \) -print | sort)
  clang-format-14 --dry-run --Werror "${files[@]}"
}

# The naming rule of .clang-tidy on the product's own sources and the headers they include, and
# that of tests/ui/.clang-tidy on the window tests that DIR builds (those of Windows alone have no
# compile command there), with the compile commands of the configured build folder DIR: only that
# one check, one clang-tidy per file on every core. A name against the rule stops the run with its
# file and line.
check_naming() {
  local dir="$1"
  {
    find text engine calculation_sheet controls commands ui app -name '*.cpp' -print0
    grep -o '"file": "[^"]*/tests/ui/[^"]*\.cpp"' "$dir/compile_commands.json" | cut -d'"' -f4 |
      grep -v '_autogen/' | tr '\n' '\0' || true
  } | sort -zu |
    xargs -0 -n 1 -P "$jobs" clang-tidy-14 -p "$dir" --quiet 2> >(grep -v 'warnings\? generated' >&2)
}

cmd_test() {
  ensure_packages "${test_packages[@]}"
  check_format
  # No file includes one of a layer above its own (the order is in scripts/layer_order.txt).
  python3 scripts/check_include_direction.py
  report_performance_page
  configure_and_build build "${with_tests[@]}"
  check_naming build
  (cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs")
  # Once more with AddressSanitizer and UndefinedBehaviorSanitizer: any memory error or undefined
  # behaviour stops the test that meets it, and so fails the run.
  configure_and_build build-asan -DQUARN_SANITIZE=ON
  (cd build-asan && QT_QPA_PLATFORM=offscreen UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --output-on-failure -j "$jobs")
}

# Builds every layer below the windows (number texts, engine, calculation sheet, control model,
# commands) and their tests for aarch64 Linux and for Windows, and runs the tests under qemu and
# wine: the results must read the same as on x86-64 Linux.
cmd_cross() {
  ensure_packages "${cross_packages[@]}"
  local target
  for target in aarch64:aarch64-linux-gnu mingw:x86_64-w64-mingw32; do
    local dir="build-${target%%:*}"
    configure_and_build "$dir" -DQUARN_BUILD_UI=OFF \
      -DCMAKE_TOOLCHAIN_FILE="$here/cmake/toolchains/${target#*:}.cmake"
  done
  (cd build-aarch64 && ctest --output-on-failure -j "$jobs")
  ctest_under_wine build-mingw
}

# Runs ctest in a build folder of Windows programs: on a virtual X display (wine needs one even for
# programs on Qt's offscreen platform), in a wine prefix of the folder's own, with one wine server
# for all the tests (see cmake/toolchains/run-under-wine.sh). With --desktop, openbox manages the
# display's windows, as on a desktop, for the window tests on Qt's Windows platform. Further
# arguments go to ctest.
ctest_under_wine() {
  local desktop=()
  if [ "$1" = --desktop ]; then
    desktop=(--window-manager openbox)
    shift
  fi
  local dir="$1" display
  shift
  display="$(mktemp -d)"
  (
    xvfb_pid=""
    trap '[ -z "$xvfb_pid" ] || kill "$xvfb_pid"; rm -rf "$display"' EXIT
    start_virtual_display "$display" || exit 1
    cd "$dir"
    QUARN_WINEPREFIX="$here/$dir/wine" "$here/cmake/toolchains/run-under-wine.sh" --one-server \
      "${desktop[@]}" ctest --output-on-failure -j "$jobs" "$@"
  )
}

# Quarn for 64-bit Windows on a Qt built here, its whole test suite under wine, and what users
# download: quarn-<version>-win64.exe (installer) and quarn-<version>-win64.zip (portable folder),
# both in build-windows/. The installer is then installed, started and uninstalled under wine.
cmd_windows() {
  ensure_packages "${windows_packages[@]}"
  # shellcheck source=packaging/windows/qt_for_windows.sh
  source "$here/packaging/windows/qt_for_windows.sh"
  local qt
  qt="$(ensure_qt_windows "$jobs")"
  configure_and_build build-windows -DQUARN_BUILD_BENCH=OFF \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$here/cmake/toolchains/x86_64-w64-mingw32-gcc.cmake" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$here/cmake/toolchains/run-under-wine.sh;--dlls;$qt/bin"
  # A window test that fails here runs once more: wine itself now and then fails to start a
  # program or a death test's child, while a fault of Quarn's fails again (and the same tests have
  # one chance only on Linux, as the engine's tests have under wine).
  ctest_under_wine --desktop build-windows --repeat until-pass:2
  (cd build-windows && cpack)
  packaging/windows/install_test.sh build-windows/quarn-*-win64.exe \
    build-windows/tests/ui/smoke/qt_translation_test.exe "$qt/bin/Qt6Test.dll"
}

# Runs one fuzz target for the given seconds from its seed corpus and prints executions, corpus
# size and crashes. New inputs go to build-fuzz/fuzz/found/NAME, crashing ones to
# build-fuzz/fuzz/crashes/NAME (emptied first); the whole output is in build-fuzz/fuzz/NAME.log.
run_fuzzer() {
  local name="$1" seconds="$2"
  local found="build-fuzz/fuzz/found/$name" crashes="build-fuzz/fuzz/crashes/$name"
  local log="build-fuzz/fuzz/$name.log"
  rm -rf "$crashes"
  mkdir -p "$found" "$crashes"
  "build-fuzz/fuzz/${name}_fuzzer" "$found" "fuzz/corpus/$name" -dict="fuzz/$name.dict" \
    -max_total_time="$seconds" -timeout=10 -print_final_stats=1 -artifact_prefix="$crashes/" \
    >"$log" 2>&1 || true
  local executions size crashed
  executions="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")"
  size="$(grep -o 'corp: [0-9]*' "$log" | tail -n 1 | grep -o '[0-9]*' || true)"
  crashed="$(find "$crashes" -type f | wc -l)"
  printf '%-12s %12s executions   corpus %6s   crashes %s\n' \
    "$name" "${executions:-?}" "${size:-?}" "$crashed"
  if [ "$crashed" -ne 0 ]; then
    find "$crashes" -type f
    grep -A 12 -E '^(broken:|==[0-9]+==ERROR|.*runtime error)' "$log" | head -n 40 || true
    return 1
  fi
}

# Fuzzes every target that has a seed corpus in fuzz/corpus/, one after the other.
cmd_fuzz() {
  local seconds="${1:-60}"
  ensure_packages "${test_packages[@]}"
  configure_and_build build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DQUARN_FUZZ=ON \
    -DQUARN_BUILD_UI=OFF -DQUARN_BUILD_TESTS=OFF -DQUARN_BUILD_BENCH=OFF
  local corpus failed=0
  for corpus in fuzz/corpus/*/; do
    run_fuzzer "$(basename "$corpus")" "$seconds" || failed=1
  done
  return "$failed"
}

# FormatSingle against the C library's %.6e for every 32-bit float pattern, on every core.
cmd_exhaustive() {
  ensure_packages "${test_packages[@]}"
  configure_and_build build "${with_tests[@]}"
  ./build/tests/text/float_format_check --all
}

# What the figures of docs/performance.md depend on: the program's sources, its build settings and
# pictures, and the benchmarks themselves. Neither the tests nor the docs nor the packaging.
measured_paths=(CMakeLists.txt cmake text engine calculation_sheet controls commands ui app icons bench)

# One hash of the committed contents of measured_paths at a commit: the same for two commits that
# differ elsewhere only, so it outlives a rebase that does not touch them.
measured_code_hash() {
  local tree
  tree="$(git ls-tree -r "$1" -- "${measured_paths[@]}" 2>/dev/null)" || return 0
  git hash-object --stdin <<<"$tree" | cut -c1-12
}

# docs/performance.md: the table of one bench run, with when and on what it was measured. The page
# names the commit the figures belong to, HEAD's, so that anyone can check it out and measure
# again, and the hash of its measured code, by which ./build.sh test tells whether that code
# changed since; with changes to the measured code not committed the figures belong to no commit,
# and the page says so.
write_performance_page() {
  local summary="$1" processor commit hash measured
  processor="$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1)"
  commit="$(git rev-parse --short=12 HEAD 2>/dev/null || true)"
  hash="$(measured_code_hash HEAD)"
  measured="Measured on commit \`$commit\`, measured code \`$hash\`."
  if [ -z "$commit" ] || [ -z "$hash" ]; then
    measured="Measured outside a git history, on no commit."
  elif [ -n "$(git status --porcelain --untracked-files=no -- "${measured_paths[@]}")" ]; then
    measured="Measured on commit \`$commit\` with changes to the measured code that were not committed."
  fi
  {
    echo "# Performance: the latest run"
    echo
    echo "Written by \`./build.sh bench\` on $(date -u +%Y-%m-%d) (UTC),"
    echo "on ${processor:-an unknown processor} with $(nproc) cores online."
    echo "$measured"
    echo "\`./build.sh test\` says whether the measured code has changed since."
    echo "What each figure measures is said in [benchmarks.md](benchmarks.md)."
    echo "Medians; ratios are Quarn / reference. On a shared machine the times move by about ±10 %"
    echo "from run to run, the instruction counts by a few tenths of a per cent."
    echo
    cat "$summary"
  } >docs/performance.md
}

# Says whether the code that docs/performance.md measured has changed since, by the hash the page
# names (or, on a page without one, the hash of its commit where the history holds it). The page
# is the record of one run and never fails the tests, whatever happened to the history since: a
# rebase renames the commit measured, a shallow clone lacks it.
report_performance_page() {
  local line commit hash
  line="$(grep -m 1 '^Measured on commit' docs/performance.md || true)"
  commit="$(sed -n 's/^Measured on commit `\([0-9a-f]*\)`.*/\1/p' <<<"$line")"
  hash="$(sed -n 's/.*, measured code `\([0-9a-f]*\)`\.$/\1/p' <<<"$line")"
  if [ -z "$commit" ] || [[ "$line" == *"not committed"* ]]; then
    echo "docs/performance.md: its figures belong to no commit;" \
      "./build.sh bench on a commit writes figures of that commit"
    return 0
  fi
  if [ -z "$hash" ] && git rev-parse --verify -q "$commit^{commit}" >/dev/null 2>&1; then
    hash="$(measured_code_hash "$commit")"
  fi
  if [ -z "$hash" ] || ! git rev-parse --verify -q HEAD >/dev/null 2>&1; then
    echo "docs/performance.md: measured on commit $commit; whether its code changed since is" \
      "not known here"
  elif [ "$hash" = "$(measured_code_hash HEAD)" ]; then
    echo "docs/performance.md: measured on commit $commit; the measured code has not changed since"
  else
    echo "docs/performance.md: measured on commit $commit; the measured code has changed since," \
      "./build.sh bench measures it again"
  fi
}

# The engine and the window's commands (Google Benchmark), then start-up beside a bare Qt window
# and the same window built from a Designer .ui (with instruction counts under callgrind);
# each program appends its rows to one table, printed at the end and written to
# docs/performance.md.
cmd_bench() {
  ensure_packages "${test_packages[@]}" "${bench_packages[@]}"
  configure_and_build build "${with_tests[@]}"
  local summary
  summary="$(mktemp)"
  ./build/bench/engine_bench --summary="$summary"
  ./build/bench/window_bench --summary="$summary"
  ./build/bench/startup --summary="$summary"
  write_performance_page "$summary"
  echo
  echo "Summary: medians; ratios are Quarn / reference (also in docs/performance.md)"
  cat "$summary"
  rm -f "$summary"
}

case "${1:-}" in
  run) cmd_run ;;
  test) cmd_test ;;
  cross) cmd_cross ;;
  windows) cmd_windows ;;
  fuzz) cmd_fuzz "${2:-60}" ;;
  exhaustive) cmd_exhaustive ;;
  bench) cmd_bench ;;
  *)
    echo "usage: ./build.sh run|test|cross|windows|fuzz [SECONDS]|exhaustive|bench" >&2
    exit 2
    ;;
esac
