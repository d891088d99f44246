#!/bin/sh
# install_test.sh INSTALLER TRANSLATION_TEST QT_TEST_DLL
# Runs Quarn's installer as a Chinese user would, in a fresh wine prefix set to Chinese (zh-CN,
# code page 936, from the C library's zh_CN.UTF-8 locale, built for the test where the machine
# lacks it), and checks the text of every box it shows:
#   - on Windows 7 it refuses with its message, and a silent run fails;
#   - a silent install into a folder named in Chinese with a space: the folder, the Start-menu
#     entries, the entry in the list of installed programs under both names, the icon and the
#     version record of quarn.exe; the check of Qt's Chinese texts from the installed folder;
#   - the installed program on Qt's Windows platform: its window icon; through its menus the
#     About window, closed with each of its keys;
#   - with the program open, a silent run fails and changes nothing, and an interactive run asks
#     for it to be closed, again while it stays open; once it is closed (File > Exit, code 0) a
#     Retry goes on and the upgrade lands in the installed folder, after which the program
#     starts with its Chinese texts;
#   - a run cancelled on its last page before the install leaves the program installed, and it
#     starts;
#   - a silent uninstall leaves the prefix as before the install.
# Every wait is bounded. Runs on a virtual X display of its own. With QUARN_INSTALLER_PAGES set
# to a folder (and imagemagick installed), saves there a picture of the box that asks for Quarn to
# be closed and of each page of the upgrade.
set -eu
here="$(dirname "$(realpath "$0")")"
# shellcheck source=scripts/display_and_wine.sh
. "$here/../../scripts/display_and_wine.sh"
installer="$(realpath "$1")"
translation_test="$(realpath "$2")"
qt_test_dll="$(realpath "$3")"
icon="$here/../../icons/quarn.ico"
pages="${QUARN_INSTALLER_PAGES:+$(realpath "$QUARN_INSTALLER_PAGES")}"

work="$(mktemp -d)"
use_wine_prefix "$work/prefix"
xvfb_pid=""
quarn_pid=""
setup_pid=""
finish() {
  [ -n "$quarn_pid" ] && kill "$quarn_pid" 2>/dev/null
  [ -n "$setup_pid" ] && kill "$setup_pid" 2>/dev/null
  wineserver -k 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap finish EXIT
start_virtual_display "$work" || exit 1

fail() {
  echo "install test: $*" >&2
  exit 1
}

# Window titles are matched, and wine's traces read, as UTF-8; wine takes the prefix's language
# and code page from the locale.
if ! locale -a 2>/dev/null | grep -qix 'zh_CN\.utf-\?8'; then
  mkdir "$work/locale"
  localedef -i zh_CN -f UTF-8 "$work/locale/zh_CN.UTF-8" ||
    fail "cannot build the zh_CN.UTF-8 locale (Debian package locales)"
  export LOCPATH="$work/locale"
fi
export LC_ALL=zh_CN.UTF-8

# The installer's texts, as the user must read them. The window title is a pattern (xdotool's):
# a page may add to it.
setup_title='雨篷计算 \(Quarn\) 安装.*'
text_needs_windows_10='雨篷计算 (Quarn) 需要 Windows 10 或更高版本。'
text_running='雨篷计算 (Quarn) 正在运行。请先关闭它，然后点击“重试”；点击“取消”则不做任何更改。'
text_quit_setup='确定要退出 雨篷计算 (Quarn) 安装程序吗？'
# A folder named in Chinese with a space, as Windows and as wine's Unix path.
folder_windows='C:\工程 软件\雨篷计算'
folder="$WINEPREFIX/drive_c/工程 软件/雨篷计算"
default_folder="$WINEPREFIX/drive_c/Program Files/Quarn"
shortcuts="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Quarn"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quarn'

# The shown window whose title is exactly the given one.
shown_window() {
  xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 | grep .
}

# The same, asked again for up to 10 s: a search fails when a window that wine creates and
# destroys at once is gone before xdotool reads it.
find_window() {
  wait_until 10 shown_window "$1"
}

# Whether the window of that title is shown, its number left out.
window_shown() {
  shown_window "$1" >/dev/null
}

# No such window, seen twice: a failed search alone must not count as the window being gone.
no_shown_window() {
  ! window_shown "$1" && sleep 0.2 && ! window_shown "$1"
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

# The Windows version wine reports to the programs it starts from now on.
windows_version() {
  bounded wine reg add 'HKCU\Software\Wine' /v Version /d "$1" /f >/dev/null 2>&1
  bounded wineserver -w
}

# start_setup: starts the installer in the background with wine tracing the text of each
# message box it shows into $work/boxes.log.
start_setup() {
  WINEDEBUG=-all,trace+msgbox bounded wine "$installer" >"$work/boxes.log" 2>&1 &
  setup_pid=$!
}

# The number of message boxes shown so far with the given text. Wine's trace writes each
# character beyond ASCII as a backslash and four hexadecimal digits.
boxes_with_text() {
  traced="$(printf '%s' "$1" | perl -CS -pe 's/([^\x00-\x7f])/sprintf("\\%04x", ord($1))/ge')"
  grep -cF "MSGBOX_OnInit L\"$traced\"" "$work/boxes.log" || true
}

# box_shown COUNT TEXT: true once COUNT boxes with TEXT have been shown.
box_shown() {
  [ "$(boxes_with_text "$2")" -ge "$1" ]
}

# expect_box COUNT TEXT: waits until the COUNTth box with TEXT is shown.
expect_box() {
  wait_until 30 box_shown "$@" || {
    cat "$work/boxes.log" >&2
    fail "no box saying '$2' (the boxes shown are traced above)"
  }
}

# Waits up to 60 s for the installer to end and sets status to its exit code.
wait_for_setup() {
  wait_until 60 process_ended "$setup_pid" || fail "the installer did not end"
  status=0
  wait "$setup_pid" || status=$?
  setup_pid=""
}

# The installer's window: the wizard's pages or one of its boxes, whichever has the keyboard.
press_setup() {
  press "$setup_title" "$@"
}

# Every file and folder of the installed program with its size and the time it was last
# written (the inode's change time: the installer keeps the files' own modification times).
folder_state() {
  find "$folder" -printf '%P %s %C@\n' | sort
}

# A value of the program's entry in the list of installed programs; reg writes in the prefix's
# code page, 936.
registry_value() {
  bounded wine reg query "$uninstall_key" /v "$1" 2>/dev/null | iconv -f GBK -t UTF-8 | tr -d '\r' |
    sed -n "s/^ *$1 *REG_SZ *//p"
}

# The version record's strings are UTF-16: each key is followed by its value.
version_value() {
  wrestool -x --raw --type=16 "$folder/quarn.exe" | iconv -c -f UTF-16LE -t UTF-8 |
    tr -s '\000' '\n' | grep -a -A 1 "$1\$" | sed -n 2p
}

# The check of Qt's Chinese texts, run from the installed folder: quarn.exe must find them there.
check_qt_texts() {
  cp "$translation_test" "$qt_test_dll" "$folder/"
  bounded wine "$folder/$(basename "$translation_test")" >"$work/translation.log" 2>&1 || {
    cat "$work/translation.log"
    fail "Qt's Chinese texts are not found from the installed folder ($1)"
  }
  rm "$folder/$(basename "$translation_test")" "$folder/$(basename "$qt_test_dll")"
}

# Starts the installed program and waits for its main window. Bounded too, so that a program
# that does not end on 退出 fails with status 124.
start_quarn() {
  bounded wine "$folder_windows\\quarn.exe" >"$work/quarn.log" 2>&1 &
  quarn_pid=$!
  wait_until 60 window_shown Quarn || fail "the main window titled Quarn did not appear ($1)"
}

# exit_quarn CONTEXT [click]: File (文件(&f)) > Exit (退出(&x)), then OK in the confirmation; the
# program must end with 0. File opens with Alt+F, or with a click when another program's box
# holds the keyboard (wine hands it back on a click only).
exit_quarn() {
  if [ "${2:-}" = click ]; then
    xdotool mousemove --window "$(find_window Quarn)" 15 10 click 1
    sleep 0.5
    xdotool key x
  else
    press Quarn alt+f x
  fi
  wait_until 10 window_shown 确认 || fail "文件 > 退出 did not ask for confirmation"
  press 确认 Return
  status=0
  wait "$quarn_pid" || status=$?
  quarn_pid=""
  [ "$status" -eq 0 ] || {
    cat "$work/quarn.log"
    fail "the program ended with status $status ($1)"
  }
}

make_wine_prefix
[ "$(bounded wine reg query 'HKCU\Control Panel\International' /v LocaleName 2>/dev/null |
  grep -o 'zh-CN')" = zh-CN ] || fail "the wine prefix is not Chinese (zh-CN)"

echo "on Windows 7: the installer refuses"
windows_version win7
start_setup
expect_box 1 "$text_needs_windows_10"
press_setup Return
wait_for_setup
[ "$status" -ne 0 ] || fail "the installer refused Windows 7 with exit code 0"
status=0
bounded wine "$installer" /S || status=$?
[ "$status" -ne 0 ] || fail "the silent installer ended with code 0 on Windows 7"
[ ! -e "$default_folder" ] || fail "the installer refused Windows 7 but installed"
windows_version win10
# The user's own folder of engineering programs, which the uninstaller is to leave.
mkdir "$(dirname "$folder")"
prefix_state >"$work/before"

echo "installing $(basename "$installer") silently into $folder_windows"
# The installer takes the folder from the rest of its command line after /D=, unquoted, as cmd
# passes it on (wine would quote it for the space).
(cd "$(dirname "$installer")" &&
  bounded wine cmd /c "$(basename "$installer") /S /D=$folder_windows") ||
  fail "the installer ended with status $?"
bounded wineserver -w
for file in quarn.exe qt.conf LICENSE.txt Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll \
  libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll platforms/qwindows.dll \
  styles/qwindowsvistastyle.dll translations/qtbase_zh_CN.qm licenses/qt/LGPL-3.0-only.txt \
  Uninstall.exe; do
  [ -f "$folder/$file" ] || fail "not installed: $file"
done
[ -f "$shortcuts/雨篷计算.lnk" ] || fail "no Start-menu entry 雨篷计算"
[ -f "$shortcuts/卸载雨篷计算.lnk" ] || fail "no Start-menu entry 卸载雨篷计算"
for name_value in "DisplayName=雨篷计算 (Quarn) 1.00" DisplayVersion=1.00 \
  "DisplayIcon=$folder_windows\\quarn.exe"; do
  [ "$(registry_value "${name_value%%=*}")" = "${name_value#*=}" ] ||
    fail "the list of installed programs does not hold ${name_value%%=*} ${name_value#*=}"
done
for key_value in ProductName=quarn InternalName=quarn2 FileVersion=1.00 ProductVersion=1.00 \
  FileDescription=雨篷计算 "CompanyName=Quarn contributors"; do
  [ "$(version_value "${key_value%%=*}")" = "${key_value#*=}" ] ||
    fail "the installed quarn.exe has no version record entry $key_value"
done
# The program's icon is its only icon resource, with every size of icons/quarn.ico (wrestool
# pads the end of the file it rebuilds).
wrestool -x --type=14 "$folder/quarn.exe" >"$work/quarn.ico"
[ "$(wrestool -l --type=14 "$folder/quarn.exe" | wc -l)" -eq 1 ] &&
  cmp -s -n "$(wc -c <"$icon")" "$work/quarn.ico" "$icon" ||
  fail "quarn.exe does not carry the icon of icons/quarn.ico"

echo "checking Qt's Chinese texts from the installed folder"
check_qt_texts "after the install"

echo "starting the installed program"
start_quarn "after the install"
# The icon wine hands the desktop holds the drawing's door (maroon) and its handle (yellow), as
# opaque ARGB pixels.
xprop -id "$(find_window Quarn)" -notype 32c _NET_WM_ICON | tr -s ', ' '\n' >"$work/icon"
for pixel in 4286578688 4294967040; do
  grep -qx "$pixel" "$work/icon" || fail "the main window does not carry Quarn's icon"
done
# Help (帮助(&h)) opens on its first item, About. Space presses the button that holds the focus,
# which must be 确定; Enter and Esc close the window from anywhere in it.
for key in space Return Escape; do
  press Quarn alt+h Return
  wait_until 10 window_shown '关于 ' || fail "帮助 > 关于 did not open the About window"
  wait_until 10 no_shown_window Quarn || fail "the main window stayed shown beside the About window"
  about="$(find_window '关于 ')" || fail "the About window went away"
  xprop -id "$about" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR ||
    fail "the About window has a taskbar button"
  press '关于 ' "$key"
  wait_until 10 no_shown_window '关于 ' || fail "$key did not close the About window"
  wait_until 10 window_shown Quarn || fail "the main window did not come back after $key"
done

echo "installing again while the program runs"
folder_state >"$work/installed"
status=0
bounded wine "$installer" /S || status=$?
[ "$status" -ne 0 ] || fail "the silent installer ended with code 0 while the program ran"
folder_state | cmp -s - "$work/installed" ||
  fail "the silent installer changed the installed folder while the program ran"
start_setup
expect_box 1 "$text_running"
[ -z "$pages" ] || { mkdir -p "$pages" && import -window "$(find_window "$setup_title")" "$pages/0.png"; }
press_setup Return
expect_box 2 "$text_running"
exit_quarn "closed for the upgrade" click
press_setup Return
# The wizard's pages, each taken with its default button: welcome, licence (I agree), folder,
# Start-menu folder (install), then the finish page once the files are in.
# A picture of each is saved when asked for, numbered from 1 after the box (0).
page=0
while kill -0 "$setup_pid" 2>/dev/null; do
  page=$((page + 1))
  [ "$page" -le 15 ] || fail "the upgrade's wizard did not end"
  sleep 2
  window="$(shown_window "$setup_title")" || continue
  # The finish page may close while its picture is taken.
  [ -z "$pages" ] || import -window "$window" "$pages/$page.png" 2>/dev/null || true
  xdotool windowfocus --sync "$window" key Return
done
wait_for_setup
[ "$status" -eq 0 ] || fail "the upgrade ended with code $status"
[ "$(boxes_with_text "$text_running")" -eq 2 ] || fail "the upgrade asked to close a closed program"
[ ! -e "$default_folder" ] || fail "the upgrade went into $default_folder, not the installed folder"
folder_state | cmp -s - "$work/installed" &&
  fail "the upgrade left the installed folder as it was"
[ -f "$shortcuts/卸载雨篷计算.lnk" ] && [ -f "$shortcuts/雨篷计算.lnk" ] ||
  fail "the upgrade left no Start-menu entries"
check_qt_texts "after the upgrade"
start_quarn "after the upgrade"
exit_quarn "after the upgrade"

echo "installing again and cancelling on the Start-menu page"
folder_state >"$work/installed"
start_setup
for page in welcome licence folder; do
  sleep 2
  press_setup Return
done
sleep 2
press_setup Escape
expect_box 1 "$text_quit_setup"
xdotool key Return
wait_for_setup
folder_state | cmp -s - "$work/installed" ||
  fail "the cancelled installer changed the installed folder"
[ "$(registry_value DisplayVersion)" = 1.00 ] || fail "the cancelled installer removed Quarn"
start_quarn "after the cancelled install"
exit_quarn "after the cancelled install"

echo "uninstalling silently"
bounded wine "$folder/Uninstall.exe" /S || fail "the uninstaller ended with status $?"
bounded wineserver -w
prefix_state >"$work/after"
if ! diff "$work/before" "$work/after" >"$work/left"; then
  cat "$work/left"
  fail "the uninstaller left these behind (> lines)"
fi
echo "refused Windows 7; installed, started, upgraded in place, cancelled harmlessly and uninstalled without a trace"
