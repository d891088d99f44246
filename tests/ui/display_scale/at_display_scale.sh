#!/bin/sh
# at_display_scale.sh DOTS_PER_INCH COMMAND [ARGUMENT...]
# Runs COMMAND (the wine runner with a Windows program, say) while Windows' display scaling in the
# wine prefix WINEPREFIX is DOTS_PER_INCH (96 at 100 %, 168 at 175 %), and then puts the scaling
# back as it was. A Windows program reads the scaling when it starts: those running already keep
# theirs, and any started meanwhile takes it too, which is why the tests that run this hold the
# desktop for themselves (see CMakeLists.txt).
set -eu
# shellcheck source=scripts/display_and_wine.sh
. "$(dirname "$0")/../../../scripts/display_and_wine.sh"
dots_per_inch="$1"
shift

key='HKCU\Control Panel\Desktop'
previous="$(bounded wine reg query "$key" /v LogPixels 2>/dev/null |
  sed -n 's/.*REG_DWORD[[:space:]]*0x\([0-9a-fA-F]*\).*/\1/p')"
put_back() {
  if [ -n "$previous" ]; then
    bounded wine reg add "$key" /v LogPixels /t REG_DWORD /d "$((0x$previous))" /f >/dev/null 2>&1
  else
    bounded wine reg delete "$key" /v LogPixels /f >/dev/null 2>&1
  fi
}
trap put_back EXIT
bounded wine reg add "$key" /v LogPixels /t REG_DWORD /d "$dots_per_inch" /f >/dev/null
bounded "$@"
