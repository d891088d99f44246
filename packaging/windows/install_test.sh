#!/bin/sh
# install_test.sh INSTALLER TRANSLATION_TEST QT_TEST_DLL
# Installs Quarn with its installer, silently, into a fresh wine prefix and checks the folder, the
# Start-menu entry, the entry in the list of installed programs and the version record. Runs the
# check of Qt's Chinese texts from the installed folder, which must find them there. Starts the
# installed program on Qt's Windows platform and, through its menus, opens the About window and
# closes it with each of its keys, then ends the program, which must exit with code 0. Uninstalls
# silently and expects the prefix to be as before the install. Runs on a virtual X display of its
# own.
set -eu
if [ -z "${QUARN_INSTALL_TEST_DISPLAY:-}" ]; then
  exec env QUARN_INSTALL_TEST_DISPLAY=1 xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
installer="$(realpath "$1")"
translation_test="$(realpath "$2")"
qt_test_dll="$(realpath "$3")"

# Window titles are matched as UTF-8. The menu builder is off: it would write desktop menu entries
# for the Start-menu shortcuts outside the prefix.
export LC_ALL=C.UTF-8
export WINEDEBUG=-all
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree,mshtml="
work="$(mktemp -d)"
export WINEPREFIX="$work/prefix"
quarn_pid=""
finish() {
  [ -n "$quarn_pid" ] && kill "$quarn_pid" 2>/dev/null
  wineserver -k 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT

fail() {
  echo "install test: $*" >&2
  exit 1
}

# bounded COMMAND...: runs a step of wine's that should end by itself, for five minutes at most, so
# that a program that never ends fails the test instead of holding it up.
bounded() {
  timeout 300 "$@"
}

# wait_until SECONDS COMMAND...: runs COMMAND every 0.2 s until it succeeds; fails after SECONDS.
wait_until() {
  tries=$(($1 * 5))
  shift
  while ! "$@" >/dev/null 2>&1; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || return 1
    sleep 0.2
  done
}

# The shown window whose title is exactly the given one.
shown_window() {
  xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 | grep .
}

# The same, asked again for up to 10 s: a search fails when a window that wine creates and
# destroys at once is gone before xdotool reads it.
find_window() {
  tries=50
  until shown_window "$1"; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || return 1
    sleep 0.2
  done
}

# No such window, seen twice: a failed search alone must not count as the window being gone.
no_shown_window() {
  ! shown_window "$1" && sleep 0.2 && ! shown_window "$1"
}

# press TITLE KEY...: gives the window of that title the keyboard and types the keys.
press() {
  window="$(find_window "$1")" || fail "no window titled '$1' to type into"
  shift
  xdotool windowfocus --sync "$window"
  for key in "$@"; do
    xdotool key "$key"
    sleep 0.3
  done
}

# Every file and folder of the prefix's C: drive and every registry line naming Quarn. The
# temporary folders are left out: the uninstaller runs from a copy there, which Windows removes.
prefix_state() {
  (cd "$WINEPREFIX/drive_c" && find . -path './users/*/Temp/*' -prune -o -print | sort)
  grep -ih quarn "$WINEPREFIX/system.reg" "$WINEPREFIX/user.reg" || true
}

bounded wine wineboot --init >/dev/null 2>&1
bounded wineserver -w
prefix_state >"$work/before"

echo "installing $(basename "$installer") silently"
bounded wine "$installer" /S || fail "the installer ended with status $?"
bounded wineserver -w
folder="$WINEPREFIX/drive_c/Program Files/Quarn"
shortcuts="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Quarn"
for file in quarn.exe qt.conf LICENSE.txt Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll \
  libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll platforms/qwindows.dll \
  styles/qwindowsvistastyle.dll translations/qtbase_zh_CN.qm licenses/qt/LGPL-3.0-only.txt \
  Uninstall.exe; do
  [ -f "$folder/$file" ] || fail "not installed: $file"
done
[ -f "$shortcuts/雨篷计算.lnk" ] || fail "no Start-menu entry 雨篷计算"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quarn'
bounded wine reg query "$uninstall_key" /v DisplayVersion 2>/dev/null | grep -q 'REG_SZ[[:space:]]*1\.00' ||
  fail "the list of installed programs does not hold Quarn 1.00"
# The version record's strings are UTF-16: each value follows its key.
version_value() {
  strings -el "$folder/quarn.exe" | grep -A 1 -x "$1" | sed -n 2p
}
for key_value in ProductName=quarn InternalName=quarn2 FileVersion=1.00 ProductVersion=1.00; do
  [ "$(version_value "${key_value%%=*}")" = "${key_value#*=}" ] ||
    fail "the installed quarn.exe has no version record entry $key_value"
done

echo "checking Qt's Chinese texts from the installed folder"
cp "$translation_test" "$qt_test_dll" "$folder/"
bounded wine "$folder/$(basename "$translation_test")" >"$work/translation.log" 2>&1 || {
  cat "$work/translation.log"
  fail "Qt's Chinese texts are not found from the installed folder"
}
rm "$folder/$(basename "$translation_test")" "$folder/$(basename "$qt_test_dll")"

echo "starting the installed program"
# Bounded too, so that a program that does not end on 退出 fails with status 124.
bounded wine "C:\\Program Files\\Quarn\\quarn.exe" >"$work/quarn.log" 2>&1 &
quarn_pid=$!
wait_until 60 shown_window Quarn || fail "the main window titled Quarn did not appear"
# Help (帮助(&h)) opens on its first item, About. Space presses the button that holds the focus,
# which must be 确定; Enter and Esc close the window from anywhere in it.
for key in space Return Escape; do
  press Quarn alt+h Return
  wait_until 10 shown_window '关于 ' || fail "帮助 > 关于 did not open the About window"
  wait_until 10 no_shown_window Quarn || fail "the main window stayed shown beside the About window"
  about="$(find_window '关于 ')" || fail "the About window went away"
  xprop -id "$about" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR ||
    fail "the About window has a taskbar button"
  press '关于 ' "$key"
  wait_until 10 no_shown_window '关于 ' || fail "$key did not close the About window"
  wait_until 10 shown_window Quarn || fail "the main window did not come back after $key"
done
# File (文件(&f)) > Exit (退出(&x)), then OK in the confirmation.
press Quarn alt+f x
wait_until 10 shown_window 确认 || fail "文件 > 退出 did not ask for confirmation"
press 确认 Return
status=0
wait "$quarn_pid" || status=$?
quarn_pid=""
[ "$status" -eq 0 ] || {
  cat "$work/quarn.log"
  fail "the program ended with status $status"
}

echo "uninstalling silently"
bounded wine "$folder/Uninstall.exe" /S || fail "the uninstaller ended with status $?"
bounded wineserver -w
prefix_state >"$work/after"
if ! diff "$work/before" "$work/after" >"$work/left"; then
  cat "$work/left"
  fail "the uninstaller left these behind (> lines)"
fi
echo "installed, started, closed with status 0 and uninstalled without a trace"
