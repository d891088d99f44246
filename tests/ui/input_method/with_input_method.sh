#!/bin/sh
# with_input_method.sh TEST [ARGS...]
# Runs TEST on Qt's X11 platform with a real input method: on a virtual X display of its own, with
# an ibus daemon on a session bus of its own, Qt's ibus plug-in, and the pinyin engine
# ibus-libpinyin with its default settings. HOME and the settings, cache and data folders are a
# temporary folder's, so nothing of the user's (or of another run's) takes part. Exits 77
# (skipped) when a program is not installed. Every wait is bounded, so a daemon that never comes
# up fails the test instead of hanging it.
set -u

here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=scripts/display_and_wine.sh
. "$here/../../../scripts/display_and_wine.sh"

# Whether the daemon answers and offers the pinyin engine.
offers_pinyin() {
  ibus list-engine 2>/dev/null | grep -q '^ *libpinyin '
}

# The second half, on the session bus dbus-run-session has started for it.
if [ "${1:-}" = --on-session-bus ]; then
  shift
  ibus_pid=""
  trap '[ -z "$ibus_pid" ] || kill "$ibus_pid" 2>/dev/null' EXIT
  # No panel, emoji window or dconf: the engine reads its settings through GSettings' key file
  # in XDG_CONFIG_HOME, which the test changes with gsettings.
  ibus-daemon --panel=disable --emoji-extension=disable --config=/usr/libexec/ibus-memconf \
    >"$HOME/ibus.log" 2>&1 &
  ibus_pid=$!
  wait_for_start ibus-daemon "$ibus_pid" "$HOME/ibus.log" 30 offers_pinyin || exit 1
  IBUS_ADDRESS="$(ibus address)"
  export IBUS_ADDRESS
  # On a real X server Qt loads desktop libraries that, in a sanitizer build, keep memory until
  # exit, which is not ours (the same list as the smoke test's).
  # Qt's ibus plug-in asks the daemon about each key and, by default, goes on without waiting for
  # the answer; on a busy machine a key the engine lets pass can then reach the field after a
  # later one. Waiting for each answer keeps the keys in the order they were typed.
  LSAN_OPTIONS="suppressions=$here/../smoke/system_leaks.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}" \
    QT_QPA_PLATFORM=xcb QT_IM_MODULE=ibus IBUS_ENABLE_SYNC_MODE=1 "$@"
  exit $?
fi

skip_unless_installed Xvfb xdotool dbus-run-session ibus-daemon ibus gsettings \
  /usr/libexec/ibus-memconf /usr/libexec/ibus-engine-libpinyin

work="$(mktemp -d)"
xvfb_pid=""
finish() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap finish EXIT

start_virtual_display "$work" || exit 1

mkdir -m 700 "$work/runtime"
HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache" \
  XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/runtime" GSETTINGS_BACKEND=keyfile \
  NO_AT_BRIDGE=1 timeout 150 dbus-run-session -- sh "$here/with_input_method.sh" --on-session-bus "$@"
