# shellcheck shell=sh
# Sourced by every script that needs a virtual X display, a window manager on it or wine: the
# tests of the windows on X11, build.sh, the wine runner of the Windows builds and the Windows
# packaging scripts. POSIX sh, since the wine runner is one; every wait here is bounded, so that
# what never comes up fails the script instead of hanging it. Each variable a function here keeps
# for itself is named after the function, so that it cannot change one of the caller's.

# The one screen size of every virtual display, the tests' and the pictures' alike.
virtual_screen=1280x1024x24

# skip_unless_installed PROGRAM...: ends the test as skipped (status 77, which ctest counts as a
# skip) when one of the programs is not installed, naming it.
skip_unless_installed() {
  for skip_unless_installed_program in "$@"; do
    if ! command -v "$skip_unless_installed_program" >/dev/null 2>&1; then
      echo "$skip_unless_installed_program is not installed; test skipped"
      exit 77
    fi
  done
}

# wait_until SECONDS COMMAND...: runs COMMAND every 0.1 s until it succeeds, and returns 1 once
# SECONDS have passed without. COMMAND's output goes where the caller's does.
wait_until() {
  wait_until_tries=$(($1 * 10))
  shift
  until "$@"; do
    wait_until_tries=$((wait_until_tries - 1))
    [ "$wait_until_tries" -gt 0 ] || return 1
    sleep 0.1
  done
}

# window_step ARGS...: one xdotool step on a window (a search, the keyboard focus, keys, a
# click), ten seconds at most: a --sync that waits for a window which has gone would otherwise
# wait for ever.
window_step() {
  timeout 10 xdotool "$@"
}

# retry_window_step SECONDS COMMAND...: runs COMMAND, a step that acts on a window (window_step,
# or a function that finds its window afresh and acts on it), until it succeeds, every 0.3 s for
# up to SECONDS. A window that changes, is replaced or closes while it is acted on (a wizard's
# page, a message box of wine's, a busy machine that draws late) makes the step fail with an X
# error such as BadMatch or BadWindow, which says nothing of the program that owns the window;
# only a step that fails for the whole of SECONDS returns 1, printing its last error output, for
# the caller to fail with its own message. COMMAND's output goes where the caller's does.
retry_window_step() {
  retry_window_step_end=$(($(date +%s) + $1))
  shift
  retry_window_step_error="$(mktemp)"
  until "$@" 2>"$retry_window_step_error"; do
    if [ "$(date +%s)" -ge "$retry_window_step_end" ]; then
      cat "$retry_window_step_error" >&2
      rm -f "$retry_window_step_error"
      return 1
    fi
    sleep 0.3
  done
  rm -f "$retry_window_step_error"
}

# bounded COMMAND...: runs a step that should end by itself (most of wine's), for five minutes at
# most, so that one that never ends fails with status 124 instead of holding the script up.
bounded() {
  timeout 300 "$@"
}

# Whether the process PID has ended.
process_ended() {
  ! kill -0 "$1" 2>/dev/null
}

# holds_or_ended PID COMMAND...: whether COMMAND holds, or the process PID has ended, after which
# waiting for COMMAND is in vain.
holds_or_ended() {
  holds_or_ended_pid="$1"
  shift
  "$@" || process_ended "$holds_or_ended_pid"
}

# wait_for_start NAME PID LOG SECONDS CONDITION...: waits until CONDITION holds. Gives up after
# SECONDS, or as soon as the process PID (NAME) dies, printing NAME's output from LOG, and returns 1.
wait_for_start() {
  wait_for_start_name="$1" wait_for_start_pid="$2" wait_for_start_log="$3"
  wait_for_start_seconds="$4"
  shift 4
  if wait_until "$wait_for_start_seconds" holds_or_ended "$wait_for_start_pid" "$@" && "$@"; then
    return 0
  fi
  echo "$wait_for_start_name did not start:"
  cat "$wait_for_start_log"
  return 1
}

# start_virtual_display WORK starts Xvfb, sets xvfb_pid, waits until it accepts clients and exports
# DISPLAY. Xvfb picks a free display number itself and writes it into WORK/display once it accepts
# clients, so parallel tests never race for a display. Gives up after ten seconds, printing Xvfb's
# output from WORK/xvfb.log, and returns 1. The caller stops Xvfb (kill "$xvfb_pid") when done.
# The server never resets: an X server resets whenever its last client leaves, and refuses the
# clients that come meanwhile, so a check that polls the display (xprop, say) while a slow window
# manager or program is still starting would now and then make that one fail to open the display.
start_virtual_display() {
  Xvfb -displayfd 3 -screen 0 "$virtual_screen" -nolisten tcp -noreset 3>"$1/display" \
    2>"$1/xvfb.log" &
  xvfb_pid=$!
  wait_for_start Xvfb "$xvfb_pid" "$1/xvfb.log" 10 test -s "$1/display" || return 1
  DISPLAY=":$(head -n 1 "$1/display")"
  export DISPLAY
}

# Whether a window manager manages the windows of DISPLAY: a freedesktop manager then announces
# itself on the root window.
window_manager_runs() {
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# start_window_manager WORK MANAGER starts the window manager MANAGER (openbox or icewm) on DISPLAY,
# sets manager_pid and waits until it manages windows. The managers keep their settings under
# HOME; a private one in WORK keeps the user's out. Gives up after thirty seconds, or as soon as
# the manager dies, printing its output, and returns 1.
start_window_manager() {
  HOME="$1" XDG_CONFIG_HOME="$1/config" "$2" >"$1/manager.log" 2>&1 &
  manager_pid=$!
  wait_for_start "$2" "$manager_pid" "$1/manager.log" 30 window_manager_runs
}

# use_wine_prefix PREFIX: the wine settings every program here runs under, and the prefix they
# run in. Quiet, unless the caller asks for wine's traces in WINEDEBUG. The menu builder is off:
# it would write desktop menu entries for a program's Start-menu shortcuts outside the prefix; no
# .NET or HTML engine goes into a new prefix, so that creating one asks for no download.
use_wine_prefix() {
  WINEDEBUG="${WINEDEBUG:--all}"
  WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree,mshtml="
  WINEPREFIX="$1"
  export WINEDEBUG WINEDLLOVERRIDES WINEPREFIX
}

# Creates the prefix WINEPREFIX names, unless it is there, and waits until wine has written all of
# it. Under a lock beside it, so that programs started in parallel create it once.
make_wine_prefix() {
  [ -f "$WINEPREFIX/system.reg" ] && return 0
  mkdir -p "$(dirname "$WINEPREFIX")"
  flock "$WINEPREFIX.lock" sh -c '[ -f "$WINEPREFIX/system.reg" ] ||
    { timeout 300 wine wineboot --init && timeout 300 wineserver -w; } >/dev/null 2>&1'
}
