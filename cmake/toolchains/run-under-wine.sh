#!/bin/sh
# run-under-wine.sh [--dlls DIR]... PROGRAM [ARGS...]
# run-under-wine.sh --one-server [--window-manager MANAGER] COMMAND [ARGS...]
# Runs a Windows program under wine (its 64-bit loader), quietly, in a wine prefix of its own
# (QUARN_WINEPREFIX, or one in the user's cache folder), which the first program to run creates.
# Each --dlls folder is searched for the program's DLLs; the C++ runtime's folder is searched too
# whenever one is given.
#
# The second form runs a command of this machine (ctest, say) while one wine server stays up for
# the prefix, and stops that server, with whatever it still runs, afterwards. Otherwise each
# program's server goes away a moment after the program ends, and a program that starts just then
# cannot reach it ("a wine server seems to be running, but I cannot connect to it"). Any server
# still up for the prefix is stopped first: give that form a prefix no one else uses. With
# --window-manager, MANAGER (openbox, say) runs on the X display for as long as the command, as on a
# desktop: without one, wine hands the focus back to a window only now and then after another
# window of the program (a message box) closes.
#
# wine hands no QT_* variable to the programs it starts, but passes each WINEQT_* one on as QT_*:
# the Qt variables of a test go through renamed. Qt's messages go to stderr, not to the debugger
# log they take when there is no console. On the offscreen platform Qt for Windows reads fonts only
# from QT_QPA_FONTDIR: Noto Sans CJK, which holds the Latin letters as well as the Chinese ones.
set -eu
# shellcheck source=scripts/display_and_wine.sh
. "$(dirname "$0")/../../scripts/display_and_wine.sh"
use_wine_prefix "${QUARN_WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/quarn-wine}"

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

make_wine_prefix
if [ "${1:-}" = "--one-server" ]; then
  shift
  manager_pid=""
  if [ "${1:-}" = "--window-manager" ]; then
    manager_home="$(mktemp -d)"
    start_window_manager "$manager_home" "$2" || {
      kill "$manager_pid" 2>/dev/null
      rm -rf "$manager_home"
      exit 1
    }
    shift 2
  fi
  wineserver --kill 2>/dev/null || true
  wineserver --wait
  wineserver --persistent
  # wine's own background processes start with the first program and outlive it while the server
  # stays: started here, they hold no output pipe of a test open. The desktop's process would
  # start with the first window and live for as long as any program has one, so one test's output
  # would stay open, and ctest wait for it, until the last window of any other test closed; it
  # comes up while wineboot runs.
  wine explorer.exe /desktop </dev/null >/dev/null 2>&1 &
  wine wineboot </dev/null >/dev/null 2>&1
  status=0
  "$@" || status=$?
  wineserver --kill
  if [ -n "$manager_pid" ]; then
    kill "$manager_pid" 2>/dev/null || true
    rm -rf "$manager_home"
  fi
  exit "$status"
fi
# Listing a test program's tests changes nothing, and wine now and then fails to start a program
# at all. ctest lists each test program just before it runs its tests, and a listing lost so
# would lose every test of the program; it is asked once more, and only a listing that ends well
# is printed, so that no test is listed twice.
case " $* " in
  *" --gtest_list_tests "*)
    if listing="$(wine "$@")"; then
      printf '%s\n' "$listing"
      exit 0
    fi
    ;;
esac
exec wine "$@"
