#!/bin/sh
# wayland_session_test.sh QUARN AGREEMENT
# The real program in a Wayland session: a compositor of the test's own (sway, headless, without
# Xwayland, so that nothing can fall back to X11), Qt left to choose its platform as on a Wayland
# desktop, the program file under another name than quarn, as a user's copy may be. Quarn must
# come up on Qt's Wayland platform with the app_id of its menu entry, quarn.desktop, for every
# window; a calculation typed through the compositor's virtual keyboard (wtype), with a grade
# picked in its open list, must give the calculation sheet of the agreement table (AGREEMENT)
# whole, as the compositor's clipboard (wl-paste) reads it; 文件 > 退出, confirmed, must end the
# program with status 0. Exits 77 (skipped) when the compositor or its clients are not installed.
set -u
quarn="$1"
agreement="$2"
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=scripts/display_and_wine.sh
. "$here/../../../scripts/display_and_wine.sh"
skip_unless_installed sway swaymsg wtype wl-paste python3

work="$(mktemp -d)"
sway_pid=""
keyboard_pid=""
quarn_pid=""
finish() {
  [ -n "$quarn_pid" ] && kill "$quarn_pid" 2>/dev/null
  [ -n "$keyboard_pid" ] && kill "$keyboard_pid" 2>/dev/null
  [ -n "$sway_pid" ] && kill "$sway_pid" 2>/dev/null
  rm -rf "$work"
}
trap finish EXIT
fail() {
  echo "$1"
  for log in sway quarn; do
    [ -s "$work/$log.log" ] && echo "$log output:" && cat "$work/$log.log"
  done
  exit 1
}

# The session's folder, as a login would make it; X11 and a platform the caller chose are gone.
runtime="$work/runtime"
mkdir -m 700 "$runtime"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM SWAYSOCK
export XDG_RUNTIME_DIR="$runtime" XDG_SESSION_TYPE=wayland

# sway refuses to run as root: as root it runs as another user of a user namespace of its own,
# in which the session's folder, root's outside, is that user's. Headless, with no input device
# and no graphics card: it draws into memory. Started in the background, where the command takes
# the place of the shell that runs it, so that sway_pid is sway's own.
not_as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    exec unshare --user --map-user=65534 --map-group=65534 "$@"
  fi
  exec "$@"
}
printf 'xwayland disable\n' >"$work/sway.conf"
HOME="$work" WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
  not_as_root sway -c "$work/sway.conf" >"$work/sway.log" 2>&1 &
sway_pid=$!

# The compositor names its display and its control socket itself, in the session's folder.
socket_of() {
  find "$runtime" -maxdepth 1 -type s -name "$1" | head -n 1
}
sway_answers() {
  SWAYSOCK="$(socket_of 'sway-ipc.*')" && [ -n "$SWAYSOCK" ] && [ -n "$(socket_of 'wayland-*')" ] &&
    SWAYSOCK="$SWAYSOCK" swaymsg -t get_version >/dev/null 2>&1
}
wait_for_start sway "$sway_pid" "$work/sway.log" 30 sway_answers || exit 1
SWAYSOCK="$(socket_of 'sway-ipc.*')"
WAYLAND_DISPLAY="$(basename "$(socket_of 'wayland-*')")"
export SWAYSOCK WAYLAND_DISPLAY

# A program gets a keyboard from the compositor only once the seat has one: were the keyboard each
# wtype brings and takes away again the seat's only one, Quarn would get it only after that
# wtype's first key had gone by. One virtual keyboard therefore stays for the whole session, as a
# real one would; it types nothing.
wtype -s 600000 &
keyboard_pid=$!
seat_has_keyboard() {
  swaymsg -t get_inputs 2>/dev/null | grep -q '"type": "keyboard"'
}
wait_until 10 seat_has_keyboard || fail "the seat has no keyboard"

# The windows the compositor shows, one a line: the client's protocol, its app_id, its title.
windows() {
  swaymsg -t get_tree 2>/dev/null | python3 -c '
import json, sys
def walk(node):
    if node.get("type") in ("con", "floating_con") and not node.get("nodes") and node.get("name"):
        print(node.get("shell"), node.get("app_id"), node.get("name"))
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child)
walk(json.load(sys.stdin))'
}
# Whether the window titled $1 is shown on Qt's Wayland platform (xdg_shell) as app quarn.
shown_as_quarn() {
  windows | grep -qx "xdg_shell quarn $1"
}

# The program under a name of a user's choosing. In a sanitizer build the desktop libraries it
# loads keep memory until exit, which is not ours (wayland_leaks.supp says which).
mkdir "$work/bin"
cp "$quarn" "$work/bin/雨篷计算"
cat "$here/../smoke/system_leaks.supp" "$here/wayland_leaks.supp" >"$work/leaks.supp"
LSAN_OPTIONS="suppressions=$work/leaks.supp:fast_unwind_on_malloc=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}" \
  "$work/bin/雨篷计算" >"$work/quarn.log" 2>&1 &
quarn_pid=$!
if ! wait_until 30 holds_or_ended "$quarn_pid" shown_as_quarn Quarn || ! shown_as_quarn Quarn; then
  fail "no window titled Quarn of app quarn on Qt's Wayland platform; the compositor shows:
$(windows)"
fi

# keys WTYPE_ARGUMENT...: typed through the compositor's virtual keyboard, ten seconds at most.
keys() {
  timeout 10 wtype "$@" || fail "wtype $* failed"
}
# What wtype types for N presses of Tab, which move the focus N stops on.
tabs() {
  tabs_left="$1"
  while [ "$tabs_left" -gt 0 ]; do
    printf '%s ' -k Tab
    tabs_left=$((tabs_left - 1))
  done
}
# What wtype types to replace the text of the field with the focus by TEXT: Home and Shift+End
# select what it held.
retype() {
  printf '%s ' -k Home -M shift -k End -m shift "$1"
}

# The heavy slab of the agreement table, in concrete C35, the last entry of its list: the focus
# starts in the dead load, and the slab inputs follow in the Tab order. F4 opens the grade list;
# End then moves to its last entry only in the open list (in the closed one it moves the caret),
# and Return picks it. From there, past the steel grade, the cover, 计算, the slab results and the
# captions, to the load at the tip; 计算 (Alt+G) calculates. Past the captions of the results to
# the calculation sheet, which Ctrl+A and Ctrl+C copy.
# shellcheck disable=SC2046 # each word of retype and tabs is one argument of wtype
keys $(retype 8) $(tabs 1) $(retype 4) $(tabs 1) $(retype 2) $(tabs 1) $(retype 180) $(tabs 1)
keys -k F4
keys -k End -k Return
# shellcheck disable=SC2046
keys $(tabs 14) $(retype 1) -M alt -k g -m alt
# shellcheck disable=SC2046
keys $(tabs 10) -M ctrl -k a -k c -m ctrl

# The record's escapes stand for CR and LF; the sheet ends without a line break.
expected="$work/expected_sheet.txt"
sed -n 's/^slab\.grades\.heavy\.C35-HPB235\.jss\t//p' "$agreement" |
  sed 's/\\r/\r/g; s/\\n/\n/g' | head -c -1 >"$expected"
[ -s "$expected" ] || fail "no sheet slab.grades.heavy.C35-HPB235 in $agreement"
copied="$work/copied_sheet.txt"
sheet_copied() {
  timeout 10 wl-paste --no-newline >"$copied" 2>/dev/null && cmp -s "$copied" "$expected"
}
if ! wait_until 10 sheet_copied; then
  fail "the clipboard holds, instead of the sheet of $agreement:
$(cat "$copied")"
fi

# 文件 (Alt+F) > 退出 (x), and 确定 (Return) in the confirmation, which is quarn's too.
keys -M alt -k f -m alt -k x
wait_until 10 holds_or_ended "$quarn_pid" shown_as_quarn 确认 ||
  fail "文件 > 退出 did not ask for confirmation in a window of app quarn; the compositor shows:
$(windows)"
keys -k Return
wait_until 10 process_ended "$quarn_pid" || fail "the program did not end within 10 s of 退出"
status=0
wait "$quarn_pid" || status=$?
quarn_pid=""
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "on Qt's Wayland platform as app quarn: the sheet typed through the compositor copied whole," \
  "a grade picked in its list, and 退出 ended the program with status 0"
