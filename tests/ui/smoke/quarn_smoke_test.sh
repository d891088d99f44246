#!/bin/sh
# quarn_smoke_test.sh QUARN CLOSER
# Starts the real program on a virtual X display of its own, waits for its main window titled
# "Quarn" to be mapped and to carry the program's icon, closes it as the close box does and
# expects the program to end with status 0. Exits 77 (skipped) when Xvfb is not installed.
set -u
quarn="$1"
closer="$2"

# shellcheck source=scripts/display_and_wine.sh
. "$(dirname "$0")/../../../scripts/display_and_wine.sh"
skip_unless_installed Xvfb

work="$(mktemp -d)"
xvfb_pid=""
quarn_pid=""
finish() {
  [ -n "$quarn_pid" ] && kill "$quarn_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap finish EXIT

start_virtual_display "$work" || exit 1

# The tests run on Qt's offscreen platform; the program itself must meet a real X server. In a
# sanitizer build the desktop libraries it then loads keep memory until exit, which is not ours.
suppressions="$(dirname "$0")/system_leaks.supp"
LSAN_OPTIONS="suppressions=$suppressions${LSAN_OPTIONS:+:$LSAN_OPTIONS}" \
  QT_QPA_PLATFORM=xcb "$quarn" >"$work/quarn.log" 2>&1 &
quarn_pid=$!

# The sizes the main window's _NET_WM_ICON holds, in order ("16x16 24x24 "); nothing while the
# window or its icon is not there. Each picture is its width, its height and then its pixels.
icon_sizes() {
  window="$(xwininfo -root -tree | awk '/ "Quarn": / { print $1; exit }')"
  [ -n "$window" ] || return 0
  xprop -id "$window" -notype 32c _NET_WM_ICON | awk -F '[ ,=]+' '
    $1 == "_NET_WM_ICON" { for (i = 2; i < NF; i += 2 + $i * $(i + 1)) printf "%dx%d ", $i, $(i + 1) }'
}
# Every size of the drawing, the smallest first: a window manager that shows one size takes the
# first. The program sets its icon once the window has painted.
expected_icon="16x16 24x24 32x32 48x48 256x256 "
has_icon() {
  [ "$(icon_sizes)" = "$expected_icon" ]
}
if ! wait_until 30 holds_or_ended "$quarn_pid" has_icon || ! has_icon; then
  echo "the main window's icon holds the sizes '$(icon_sizes)' instead of '$expected_icon'"
  cat "$work/quarn.log"
  exit 1
fi

if ! "$closer" Quarn 30 "$quarn_pid"; then
  echo "the main window did not appear; program output:"
  cat "$work/quarn.log"
  exit 1
fi

if ! wait_until 10 process_ended "$quarn_pid"; then
  echo "the program did not end within 10 s of closing its main window"
  exit 1
fi
wait "$quarn_pid"
status=$?
quarn_pid=""
if [ "$status" -ne 0 ]; then
  echo "the program ended with status $status; its output:"
  cat "$work/quarn.log"
  exit 1
fi
echo "main window shown with its icon and closed; the program ended with status 0"
