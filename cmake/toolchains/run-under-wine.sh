#!/bin/sh
# run-under-wine.sh [--dlls DIR]... PROGRAM [ARGS...]
# run-under-wine.sh --one-server COMMAND [ARGS...]
# Runs a Windows program under wine (its 64-bit loader), quietly, in a wine prefix of its own. The
# prefix is created once, under a lock, so that programs started in parallel do not each try to
# create it. Each --dlls folder is searched for the program's DLLs; the C++ runtime's folder is
# searched too whenever one is given.
#
# The second form runs a command of this machine (ctest, say) while one wine server stays up for
# the prefix, and stops that server, with whatever it still runs, afterwards. Otherwise each
# program's server goes away a moment after the program ends, and a program that starts just then
# cannot reach it ("a wine server seems to be running, but I cannot connect to it"). Any server
# still up for the prefix is stopped first: give that form a prefix no one else uses.
#
# wine hands no QT_* variable to the programs it starts, but passes each WINEQT_* one on as QT_*:
# the Qt variables of a test go through renamed. Qt's messages go to stderr, not to the debugger
# log they take when there is no console. On the offscreen platform Qt for Windows reads fonts only
# from QT_QPA_FONTDIR: Noto Sans CJK, which holds the Latin letters as well as the Chinese ones.
set -eu
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEPREFIX="${QUARN_WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/quarn-wine}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-winemenubuilder.exe=d;mscoree,mshtml=}"

windows_path() {
  printf 'Z:%s' "$1" | tr / '\\'
}

dll_path=""
while [ "${1:-}" = "--dlls" ]; do
  dll_path="${dll_path:+$dll_path;}$(windows_path "$2")"
  shift 2
done
if [ -n "$dll_path" ]; then
  runtime="$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")"
  pthread="$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libwinpthread-1.dll)")"
  WINEPATH="$dll_path;$(windows_path "$runtime");$(windows_path "$pthread")"
  export WINEPATH
fi

for name in $(env | sed -n 's/^\(QT_[A-Za-z0-9_]*\)=.*/\1/p'); do
  eval "export WINE$name=\"\${$name}\""
done
export WINEQT_FORCE_STDERR_LOGGING=1
if [ "${QT_QPA_PLATFORM:-}" = offscreen ] && [ -z "${QT_QPA_FONTDIR:-}" ]; then
  WINEQT_QPA_FONTDIR="$(windows_path /usr/share/fonts/opentype/noto)"
  export WINEQT_QPA_FONTDIR
fi

if [ ! -f "$WINEPREFIX/system.reg" ]; then
  mkdir -p "$(dirname "$WINEPREFIX")"
  flock "$WINEPREFIX.lock" sh -c \
    '[ -f "$WINEPREFIX/system.reg" ] || { wine wineboot --init && wineserver -w; } >/dev/null 2>&1'
fi
if [ "${1:-}" = "--one-server" ]; then
  shift
  wineserver --kill 2>/dev/null || true
  wineserver --wait
  wineserver --persistent
  # wine's own background processes start with the first program and outlive it while the server
  # stays: started here, they hold no output pipe of a test open.
  wine wineboot </dev/null >/dev/null 2>&1
  status=0
  "$@" || status=$?
  wineserver --kill
  exit "$status"
fi
exec wine "$@"
