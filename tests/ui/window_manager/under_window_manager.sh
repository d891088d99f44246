#!/bin/sh
# under_window_manager.sh MANAGER TEST [ARGS...]
# Runs TEST on a virtual X display of its own under the window manager MANAGER (openbox or icewm),
# as on an ordinary desktop. Exits 77 (skipped) when Xvfb or the manager is not installed. Every
# wait is bounded, so a manager that never comes up fails the test instead of hanging it.
set -u
manager="$1"
shift

for program in Xvfb xprop "$manager"; do
  if ! command -v "$program" >/dev/null 2>&1; then
    echo "$program is not installed; test skipped"
    exit 77
  fi
done

work="$(mktemp -d)"
xvfb_pid=""
manager_pid=""
finish() {
  [ -n "$manager_pid" ] && kill "$manager_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap finish EXIT

# Waits up to SECONDS for COMMAND to succeed, checking every tenth of a second.
wait_for() {
  seconds="$1"
  shift
  tries=0
  until "$@"; do
    tries=$((tries + 1))
    [ "$tries" -gt $((seconds * 10)) ] && return 1
    sleep 0.1
  done
}

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
if ! wait_for 20 test -s "$work/display"; then
  echo "Xvfb did not start:"
  cat "$work/xvfb.log"
  exit 1
fi
DISPLAY=":$(head -n 1 "$work/display")"
export DISPLAY

# The managers keep their settings under HOME; a private one keeps the user's out of the test.
HOME="$work" XDG_CONFIG_HOME="$work/config" "$manager" >"$work/manager.log" 2>&1 &
manager_pid=$!

# A freedesktop manager announces itself on the root window once it manages windows.
manager_ready() {
  kill -0 "$manager_pid" 2>/dev/null || return 2
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}
if ! wait_for 30 manager_ready; then
  echo "$manager did not start:"
  cat "$work/manager.log"
  exit 1
fi

# On a real X server Qt loads desktop libraries that, in a sanitizer build, keep memory until
# exit, which is not ours (the same list as the smoke test's).
suppressions="$(dirname "$0")/../smoke/system_leaks.supp"
LSAN_OPTIONS="suppressions=$suppressions${LSAN_OPTIONS:+:$LSAN_OPTIONS}" \
  QUARN_WINDOW_MANAGER="$manager" QT_QPA_PLATFORM=xcb "$@"
