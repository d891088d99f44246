#!/bin/sh
# screen_reader_test.sh QUARN PYTHON READER [WINDOW_MANAGER]
# Starts the real program on a virtual X display of its own, with a session bus and an
# accessibility bus of its own (the bus launcher and the registry start on demand, as on a
# desktop), and reads it through that bus as a screen reader does: READER, a Python script of this
# folder run by PYTHON (screen_reader_walk.py reads both windows' controls; orca_tour.py starts
# Orca and drives the windows by keys, which needs a window manager to give the program the
# keyboard: WINDOW_MANAGER, openbox, say). Exits 77 (skipped) when Xvfb, dbus-run-session, the
# window manager or the screen-reader client library is missing.
set -u
quarn="$1"
python="$2"
reader="$3"
manager="${4:-}"
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=scripts/display_and_wine.sh
. "$here/../../../scripts/display_and_wine.sh"

# The second stage runs inside the private session bus that the first one starts.
if [ "${QUARN_SCREEN_READER_BUS:-}" != private ]; then
  skip_unless_installed Xvfb dbus-run-session $manager
  if ! "$python" -c 'import pyatspi' 2>/dev/null; then
    echo "pyatspi is not installed (Debian package python3-pyatspi); test skipped"
    exit 77
  fi
  # dbus-run-session ends the session bus, and with it the accessibility bus, when the second
  # stage ends; every step of that stage is bounded. The accessibility bus listens in the runtime
  # folder (at-spi/bus there, or in ~/.cache without one), the same socket for every session of
  # the user: a folder of the test's own keeps the bus of a test running beside it apart.
  runtime="$(mktemp -d)"
  XDG_RUNTIME_DIR="$runtime" QUARN_SCREEN_READER_BUS=private dbus-run-session -- sh "$0" "$@"
  status=$?
  rm -rf "$runtime"
  exit "$status"
fi

work="$(mktemp -d)"
xvfb_pid=""
manager_pid=""
quarn_pid=""
finish() {
  [ -n "$quarn_pid" ] && kill "$quarn_pid" 2>/dev/null
  [ -n "$manager_pid" ] && kill "$manager_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap finish EXIT

start_virtual_display "$work" || exit 1
if [ -n "$manager" ]; then
  start_window_manager "$work" "$manager" || exit 1
fi

# Qt offers its windows to screen readers only once a desktop says one runs; here none says so.
# In a sanitizer build the desktop libraries the program loads keep memory until exit.
LSAN_OPTIONS="suppressions=$here/../smoke/system_leaks.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}" \
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$quarn" >"$work/quarn.log" 2>&1 &
quarn_pid=$!

# The reader waits a minute at most for each window and half a minute for each step; four
# minutes in all leave room for the reading.
timeout 240 "$python" -B "$here/$reader"
status=$?
if [ "$status" -ne 0 ]; then
  echo "program output:"
  cat "$work/quarn.log"
fi
exit "$status"
