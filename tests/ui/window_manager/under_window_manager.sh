#!/bin/sh
# under_window_manager.sh MANAGER TEST [ARGS...]
# Runs TEST on a virtual X display of its own under the window manager MANAGER (openbox or icewm),
# as on an ordinary desktop. Exits 77 (skipped) when Xvfb or the manager is not installed. Every
# wait is bounded, so a manager that never comes up fails the test instead of hanging it.
set -u
manager="$1"
shift

# shellcheck source=scripts/display_and_wine.sh
. "$(dirname "$0")/../../../scripts/display_and_wine.sh"
skip_unless_installed Xvfb xprop "$manager"

work="$(mktemp -d)"
xvfb_pid=""
manager_pid=""
finish() {
  [ -n "$manager_pid" ] && kill "$manager_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap finish EXIT

start_virtual_display "$work" || exit 1

start_window_manager "$work" "$manager" || exit 1

# On a real X server Qt loads desktop libraries that, in a sanitizer build, keep memory until
# exit, which is not ours (the same list as the smoke test's).
suppressions="$(dirname "$0")/../smoke/system_leaks.supp"
LSAN_OPTIONS="suppressions=$suppressions${LSAN_OPTIONS:+:$LSAN_OPTIONS}" \
  QUARN_WINDOW_MANAGER="$manager" QT_QPA_PLATFORM=xcb "$@"
