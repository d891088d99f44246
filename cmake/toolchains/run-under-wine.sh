#!/bin/sh
# Runs a Windows test program under wine (its 64-bit loader), quietly, in a wine prefix of its
# own. The prefix is created once, under a lock, so that tests started in parallel do not each try
# to create it.
set -eu
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEPREFIX="${QUARN_WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/quarn-wine}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  mkdir -p "$(dirname "$WINEPREFIX")"
  flock "$WINEPREFIX.lock" sh -c \
    '[ -f "$WINEPREFIX/system.reg" ] || { wine wineboot --init && wineserver -w; } >/dev/null 2>&1'
fi
exec wine "$@"
