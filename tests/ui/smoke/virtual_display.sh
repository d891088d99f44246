# shellcheck shell=sh
# Sourced by the scripts that need a real X server, and a window manager on it.

# wait_for_start NAME PID LOG SECONDS CONDITION...: waits until CONDITION holds. Gives up after
# SECONDS, or as soon as the process PID (NAME) dies, printing NAME's output from LOG, and returns 1.
wait_for_start() {
  tries=0
  name="$1" pid="$2" log="$3" seconds="$4"
  shift 4
  until "$@"; do
    tries=$((tries + 1))
    if [ "$tries" -gt $((seconds * 10)) ] || ! kill -0 "$pid" 2>/dev/null; then
      echo "$name did not start:"
      cat "$log"
      return 1
    fi
    sleep 0.1
  done
}

# start_virtual_display WORK starts Xvfb, sets xvfb_pid, waits until it accepts clients and exports
# DISPLAY. Xvfb picks a free display number itself and writes it into WORK/display once it accepts
# clients, so parallel tests never race for a display. Gives up after ten seconds, printing Xvfb's
# output from WORK/xvfb.log, and returns 1.
start_virtual_display() {
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$1/display" 2>"$1/xvfb.log" &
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
