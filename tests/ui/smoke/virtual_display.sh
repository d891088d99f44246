# Sourced by the test scripts that need a real X server.
# start_virtual_display WORK starts Xvfb, sets xvfb_pid, waits until it accepts clients and exports
# DISPLAY. Xvfb picks a free display number itself and writes it into WORK/display once it accepts
# clients, so parallel tests never race for a display. Gives up after ten seconds, printing Xvfb's
# output from WORK/xvfb.log, and returns 1.
start_virtual_display() {
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$1/display" 2>"$1/xvfb.log" &
  xvfb_pid=$!
  tries=0
  while [ ! -s "$1/display" ]; do
    tries=$((tries + 1))
    if [ "$tries" -gt 100 ] || ! kill -0 "$xvfb_pid" 2>/dev/null; then
      echo "Xvfb did not start:"
      cat "$1/xvfb.log"
      return 1
    fi
    sleep 0.1
  done
  DISPLAY=":$(head -n 1 "$1/display")"
  export DISPLAY
}
