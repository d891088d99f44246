#!/bin/sh
# install_test.sh INSTALLER TRANSLATION_TEST QT_TEST_DLL
# Runs Quarn's installer as a Chinese user would, in a fresh wine prefix set to Chinese (zh-CN,
# code page 936, from the C library's zh_CN.UTF-8 locale, built for the test where the machine
# lacks it), and checks the text of every box it shows:
#   - on Windows 7 it refuses with its message, and a silent run fails;
#   - a silent install onto a disk without room fails with code 3 and leaves the prefix as it was:
#     no file, no installed-programs entry, no Start-menu entry;
#   - a silent install into a folder named in Chinese with a space: the folder, the Start-menu
#     entries, the entry in the list of installed programs under both names, the icon and the
#     version record of quarn.exe; the check of Qt's Chinese texts from the installed folder;
#   - the installed program on Qt's Windows platform: its window icon; through its menus the
#     About window, closed with each of its keys;
#   - with the program open, a silent run fails and changes nothing, and an interactive run asks
#     for it to be closed, again while it stays open; once it is closed (File > Exit, code 0) a
#     Retry goes on, the upgrade lands in the installed folder and its finish page starts the
#     program, with its Chinese texts;
#   - a run cancelled on its last page before the install leaves the program installed, and it
#     starts;
#   - an upgrade that cannot move its files into one of the program's folders, silently (code 3)
#     and interactively (its box), puts back the files it had replaced and leaves the installed
#     program registered, whole and starting; one onto a full disk stops in its copy without
#     touching an installed file; one ended while that box is open, as by a power cut in the
#     middle of the copy, leaves the program registered and as it was, and the next silent run
#     finishes the upgrade there;
#   - Quarn started while the uninstaller's first page is open: the uninstaller asks for it to be
#     closed before it removes anything, and its Cancel leaves everything; the entry's quiet
#     uninstall command, with Quarn open, ends with code 2 and removes nothing;
#   - the quiet uninstall command ends with code 0 and leaves the prefix as before the install.
# A folder the installer cannot write into is one where a file stands in its place: the write is
# refused for every user, root included, as Windows refuses it in a folder without write rights.
# A disk without room is a limit on the size of every file the installer writes (1 MiB, below
# that of Qt's DLLs), which ends each write beyond it as a full disk does, for root too.
# Every wait is bounded, and every step that acts on a window tries again while the window
# changes or goes (scripts/display_and_wine.sh). Runs on a virtual X display of its own. With
# QUARN_INSTALLER_PAGES set to a folder (and imagemagick installed), saves there a picture of the
# box that asks for Quarn to be closed and of each page of the upgrade.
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
# The start of the installer's box when a file could not be written: the box of the install tool
# itself when the disk is full, and Quarn's own when a file could not be moved into place (the
# trace writes the backslashes of the folder's name doubled).
text_disk_full='抽取: 无法写入文件 '
text_write_failed='无法写入“'
# The installer's and the uninstaller's boxes have their window's title without the page's.
setup_box_title='雨篷计算 \(Quarn\) 安装'
uninstall_title='雨篷计算 \(Quarn\) 卸载.*'
uninstall_box_title='雨篷计算 \(Quarn\) 卸载'
# A folder named in Chinese with a space, as Windows and as wine's Unix path.
folder_windows='C:\工程 软件\雨篷计算'
folder="$WINEPREFIX/drive_c/工程 软件/雨篷计算"
default_folder="$WINEPREFIX/drive_c/Program Files/Quarn"
shortcuts="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Quarn"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quarn'
folder_key='HKLM\Software\Quarn contributors\Quarn'
# A folder of the program that an upgrade moves its files into halfway, after Qt's DLLs and
# before quarn.exe, and that the program does without.
unwritable_name='licenses/runtime'
unwritable_folder="$folder/$unwritable_name"
# Where an upgrade writes its files before it moves them into place.
staged_folder="$folder/~upgrade-new"
# The first file an upgrade moves into place, which the one installed before it is marked in.
marked_file="$folder/LICENSE.txt"

# The shown window whose title is exactly the given one, in its case too: xdotool's search
# ignores case, and an open menu of the program is a window titled quarn beside Quarn.
shown_window() {
  for shown_window_id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
    if xdotool getwindowname "$shown_window_id" 2>/dev/null | grep -qxE -- "$1"; then
      echo "$shown_window_id"
      return 0
    fi
  done
  return 1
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

# focus_window TITLE: gives the keyboard to the shown window of that title, found afresh.
focus_window() {
  focus_window_id="$(shown_window "$1")" && window_step windowfocus --sync "$focus_window_id"
}

# press TITLE KEY...: gives the window of that title the keyboard and types the keys.
press() {
  press_title="$1"
  shift
  retry_window_step 30 focus_window "$press_title" ||
    fail "no window titled '$press_title' took the keyboard"
  for key in "$@"; do
    retry_window_step 10 window_step key "$key" || fail "the key $key could not be typed"
    sleep 0.3
  done
}

# Every file and folder of the prefix's C: drive and every registry line naming Quarn. The
# temporary folders are left out: the uninstaller runs from a copy there, which Windows removes.
prefix_state() {
  (cd "$WINEPREFIX/drive_c" && find . -path './users/*/Temp/*' -prune -o -print | sort)
  grep -ih quarn "$WINEPREFIX/system.reg" "$WINEPREFIX/user.reg" || true
}

# Waits until every program of the prefix has ended and the wine server has written the registry.
wait_for_wine() {
  bounded wineserver -w || fail "the wine server did not end"
}

# The Windows version wine reports to the programs it starts from now on.
windows_version() {
  wait_until 30 bounded wine reg add 'HKCU\Software\Wine' /v Version /d "$1" /f >/dev/null 2>&1 ||
    fail "wine did not take the Windows version $1"
  wait_for_wine
}

# start_traced COMMAND...: starts COMMAND, which runs a program under wine, in the background
# with wine tracing the text of each message box it shows into $work/boxes.log.
start_traced() {
  WINEDEBUG=-all,trace+msgbox "$@" >"$work/boxes.log" 2>&1 &
  setup_pid=$!
}

# start_setup [PROGRAM ARGUMENT...]: starts the installer (or PROGRAM), traced.
start_setup() {
  [ $# -gt 0 ] || set -- "$installer"
  start_traced bounded wine "$@"
}

# on_full_disk COMMAND...: runs COMMAND, bounded, as on a disk without room: every file it
# writes is limited to 1 MiB, below the size of Qt's DLLs, and SIGXFSZ, which would end it at the
# first write beyond, is ignored, so that the write fails instead. The wine server, which writes
# the registry, must run already (start_unlimited_wine_server), without the limit.
on_full_disk() {
  (trap '' XFSZ && exec timeout 300 prlimit --fsize=1048576 "$@")
}

# Starts the prefix's wine server once every program has ended, for on_full_disk's programs.
start_unlimited_wine_server() {
  wait_for_wine
  bounded wineserver -p5 || fail "the wine server did not start"
}

# The installer started as start_setup starts it, on a disk without room.
start_setup_on_full_disk() {
  start_unlimited_wine_server
  start_traced on_full_disk wine "$installer"
}

# boxes_with_text TEXT [start]: the number of message boxes shown so far with the given text,
# or with a text that starts with it. Wine's trace writes each character beyond ASCII as a
# backslash and four hexadecimal digits, and cuts a long text short.
boxes_with_text() {
  traced="$(printf '%s' "$1" | perl -CS -pe 's/([^\x00-\x7f])/sprintf("\\%04x", ord($1))/ge')"
  [ "${2:-}" = start ] || traced="$traced\""
  grep -cF "MSGBOX_OnInit L\"$traced" "$work/boxes.log" || true
}

# box_shown COUNT TEXT [start]: true once COUNT boxes with TEXT have been shown.
box_shown() {
  [ "$(boxes_with_text "$2" "${3:-}")" -ge "$1" ]
}

# expect_box COUNT TEXT [start]: waits until the COUNTth box with TEXT (or starting with it) is
# shown.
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

# take_picture WINDOW NUMBER: saves the window as NUMBER.png in $pages. Bounded: import waits for
# ever on a window that closes while it is read.
take_picture() {
  timeout 10 import -window "$1" "$pages/$2.png"
}

# Takes each of the installer's pages with its default button until it ends: welcome, licence
# (I agree), folder, Start-menu folder (install), then the finish page once the files are in. A
# picture of each is saved when asked for, numbered from 1 after the box (0).
walk_wizard() {
  page=0
  while ! process_ended "$setup_pid"; do
    page=$((page + 1))
    [ "$page" -le 15 ] || fail "the wizard did not end"
    sleep 2
    window="$(shown_window "$setup_title")" || continue
    # The finish page may close while its picture is taken.
    [ -z "$pages" ] || take_picture "$window" "$page" 2>/dev/null || true
    # A page that goes while it is pressed is taken again, or found gone, on the next round.
    window_step windowfocus --sync "$window" key Return 2>/dev/null || true
  done
}

# Takes the first four pages (welcome, licence, folder, Start-menu folder) with their default
# button; the last of them starts the install.
walk_to_install() {
  for page in welcome licence folder start-menu; do
    sleep 2
    press_setup Return
  done
}

# Runs the installer silently (/S, and /D=FOLDER when given) as cmd passes a command line on
# and sets status to its exit code. The installer takes the folder from the rest of its command
# line after /D=, unquoted (wine would quote it for the space).
install_silently() {
  status=0
  (cd "$(dirname "$installer")" &&
    bounded wine cmd /c "$(basename "$installer") /S${1:+ /D=$1}") || status=$?
  wait_for_wine
}

# uninstall_batch [interactive]: writes C:\uninstall.bat, which runs the entry's quiet uninstall
# command as written, as Windows runs it; or the same without /S, the uninstaller's pages shown
# as when the user picks the entry (a copy in the temporary folder that works on the installed
# folder), the copy's message boxes then traced too since it is cmd's child.
uninstall_batch() {
  registry_value QuietUninstallString >"$work/quiet.txt"
  [ -s "$work/quiet.txt" ] || fail "the list of installed programs holds no quiet uninstall command"
  if [ "${1:-}" = interactive ]; then
    sed -i 's| /S _?=| _?=|' "$work/quiet.txt"
  fi
  { printf '@'; cat "$work/quiet.txt"; } | iconv -f UTF-8 -t GBK | sed 's/$/\r/' \
    >"$WINEPREFIX/drive_c/uninstall.bat"
}

# Runs the entry's quiet uninstall command and sets status to its exit code. The command waits
# for the uninstaller; a program left open goes on running.
uninstall_quietly() {
  uninstall_batch
  status=0
  bounded wine cmd /c 'C:\uninstall.bat' >"$work/uninstall.log" 2>&1 || status=$?
  rm "$WINEPREFIX/drive_c/uninstall.bat"
}

# click_in_window TITLE X Y: clicks at X, Y in the window of that title, found afresh.
click_in_window() {
  click_in_window_id="$(shown_window "$1")" &&
    window_step mousemove --window "$click_in_window_id" "$2" "$3" click 1
}

# Raises the window of that title, found afresh, and clicks inside it away from its controls:
# wine gives a window the keyboard on a click once another program's window has been shown over
# it.
click_window() {
  click_window_id="$(shown_window "$1")" && window_step windowraise "$click_window_id" &&
    click_in_window "$1" 300 200
}

# The names of every file and folder of the installed program, but for what fills the folder
# in whose place a file stands.
folder_names() {
  find "$folder" -printf '%P\n' | awk -v obstacle="$unwritable_name/" 'index($0, obstacle) != 1' |
    sort
}

# program_registered CONTEXT: the program is registered as before CONTEXT: the installed-programs
# entry, the key that remembers its folder and both Start-menu entries.
program_registered() {
  [ "$(registry_value DisplayVersion)" = 1.00 ] || fail "no installed-programs entry left ($1)"
  bounded wine reg query "$folder_key" /ve 2>/dev/null | iconv -f GBK -t UTF-8 | tr -d '\r' |
    grep -qF "$folder_windows" || fail "the installed folder is no longer remembered ($1)"
  [ -f "$shortcuts/卸载雨篷计算.lnk" ] && [ -f "$shortcuts/雨篷计算.lnk" ] ||
    fail "no Start-menu entries left ($1)"
}

# program_kept CONTEXT: the program is registered as before CONTEXT, and every file and folder it
# had is there, the names in $work/names.
program_kept() {
  program_registered "$1"
  folder_names | cmp -s - "$work/names" || {
    folder_names | diff "$work/names" - >&2
    fail "the installed folder lost or gained these files ($1)"
  }
}

# Every file and folder in the installed program's folder with its size and the time it was
# last written (the inode's change time: the installer keeps the files' own modification times).
folder_state() {
  find "$folder" -mindepth 1 -printf '%P %s %C@\n' | sort
}

# upgrade_undone CONTEXT: the failed upgrade of CONTEXT left the program registered and whole,
# the version installed before it in place (its first file still marked), and nothing of its
# own.
upgrade_undone() {
  program_kept "$1"
  [ "$(tail -n 1 "$marked_file")" = "$file_mark" ] ||
    fail "the installed version's files were not put back ($1)"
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
# holds the keyboard (wine hands it back on a click only). 退出's x is typed once the menu is
# shown (a window titled quarn).
exit_quarn() {
  if [ "${2:-}" = click ]; then
    retry_window_step 60 choose_exit_by_click ||
      fail "文件 > 退出, clicked, did not ask for confirmation"
  else
    press Quarn alt+f
    wait_until 10 window_shown quarn || fail "Alt+F did not open 文件"
    retry_window_step 10 window_step key x || fail "the key x could not be typed"
    wait_until 10 window_shown 确认 || fail "文件 > 退出 did not ask for confirmation"
  fi
  press 确认 Return
  # A program the finish page started is not the test's child: it must close its window.
  if [ -z "$quarn_pid" ]; then
    wait_until 10 no_shown_window Quarn || fail "the program did not end ($1)"
    return 0
  fi
  status=0
  wait "$quarn_pid" || status=$?
  quarn_pid=""
  [ "$status" -eq 0 ] || {
    cat "$work/quarn.log"
    fail "the program ended with status $status ($1)"
  }
}

# A click on the menu 文件 of the main window.
click_file_menu() {
  click_in_window Quarn 15 10
}

# Opens 文件 with a click and types 退出's x; true once the confirmation is shown. Wine hands the
# keyboard from the other program's box to Quarn a while after the click, on a busy machine well
# after the menu is shown, and an x typed before goes to the box, which ignores it. The menu is
# then closed with another click on 文件, and the next try opens it afresh.
choose_exit_by_click() {
  click_file_menu || return 1
  if wait_until 10 window_shown quarn && window_step key x &&
    wait_until 5 window_shown 确认; then
    return 0
  fi
  ! window_shown quarn || click_file_menu
  return 1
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

echo "installing silently onto a disk without room"
start_unlimited_wine_server
status=0
(cd "$(dirname "$installer")" &&
  on_full_disk wine cmd /c "$(basename "$installer") /S /D=$folder_windows") || status=$?
wait_for_wine
[ "$status" -eq 3 ] || fail "the silent install onto a full disk ended with code $status, not 3"
prefix_state | diff "$work/before" - >&2 ||
  fail "the failed install left these behind (> lines): files, entries or shortcuts"

echo "installing $(basename "$installer") silently into $folder_windows"
install_silently "$folder_windows"
[ "$status" -eq 0 ] || fail "the installer ended with status $status"
for file in quarn.exe qt.conf LICENSE.txt Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll \
  libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll platforms/qwindows.dll \
  styles/qwindowsvistastyle.dll translations/qtbase_zh_CN.qm licenses/qt/LGPL-3.0-only.txt \
  Uninstall.exe installed-files.txt; do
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
window_icon() {
  window_icon_id="$(shown_window Quarn)" && xprop -id "$window_icon_id" -notype 32c _NET_WM_ICON
}
retry_window_step 30 window_icon | tr -s ', ' '\n' >"$work/icon"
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
[ -z "$pages" ] || { mkdir -p "$pages" && take_picture "$(find_window "$setup_title")" 0; }
press_setup Return
expect_box 2 "$text_running"
exit_quarn "closed for the upgrade" click
press_setup Return
walk_wizard
wait_for_setup
[ "$status" -eq 0 ] || fail "the upgrade ended with code $status"
[ "$(boxes_with_text "$text_running")" -eq 2 ] || fail "the upgrade asked to close a closed program"
[ ! -e "$default_folder" ] || fail "the upgrade went into $default_folder, not the installed folder"
folder_state | cmp -s - "$work/installed" &&
  fail "the upgrade left the installed folder as it was"
[ -f "$shortcuts/卸载雨篷计算.lnk" ] && [ -f "$shortcuts/雨篷计算.lnk" ] ||
  fail "the upgrade left no Start-menu entries"
# The finish page's 运行雨篷计算, checked, starts the program.
wait_until 60 window_shown Quarn || fail "the finish page did not start the program"
exit_quarn "started by the finish page"
check_qt_texts "after the upgrade"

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
retry_window_step 10 window_step key Return || fail "the quit box could not be answered"
wait_for_setup
folder_state | cmp -s - "$work/installed" ||
  fail "the cancelled installer changed the installed folder"
[ "$(registry_value DisplayVersion)" = 1.00 ] || fail "the cancelled installer removed Quarn"
start_quarn "after the cancelled install"
exit_quarn "after the cancelled install"

# The installed version's first file is marked, and a file stands in the place of one of its
# folders.
file_mark="the version installed before the upgrade"
echo "$file_mark" >>"$marked_file"
rm -r "$unwritable_folder"
: >"$unwritable_folder"
folder_names >"$work/names"

echo "upgrading silently when a folder cannot be written"
install_silently
[ "$status" -eq 3 ] || fail "the silent upgrade that could not write ended with code $status, not 3"
upgrade_undone "the silent upgrade that could not write"

echo "upgrading when a folder cannot be written"
start_setup
walk_to_install
expect_box 1 "$text_write_failed" start
press "$setup_box_title" Return
walk_wizard
wait_for_setup
[ "$status" -eq 3 ] || fail "the upgrade that could not write ended with code $status, not 3"
upgrade_undone "the upgrade that could not write"
start_quarn "after the upgrade that could not write"
exit_quarn "after the upgrade that could not write"

echo "upgrading onto a full disk"
folder_state >"$work/installed"
start_setup_on_full_disk
walk_to_install
expect_box 1 "$text_disk_full" start
press "$setup_box_title" Return
walk_wizard
wait_for_setup
[ "$status" -eq 3 ] || fail "the upgrade onto a full disk ended with code $status, not 3"
folder_state | cmp -s - "$work/installed" || fail "the upgrade onto a full disk changed the folder"
upgrade_undone "the upgrade onto a full disk"
start_quarn "after the upgrade onto a full disk"
exit_quarn "after the upgrade onto a full disk"

echo "ending an upgrade in the middle of its copy, and finishing it"
start_setup_on_full_disk
walk_to_install
expect_box 1 "$text_disk_full" start
# Every program of the prefix ends at once, the installer in the middle of its copy.
bounded wineserver -k || fail "the wine server did not end the prefix's programs"
wait "$setup_pid" || true
setup_pid=""
[ -d "$staged_folder" ] || fail "the installer was not ended in the middle of its copy"
folder_state | grep -v '^~upgrade-new' | cmp -s - "$work/installed" ||
  fail "the upgrade ended in the middle of its copy changed the installed files"
program_registered "the upgrade ended in the middle of its copy"
rm "$unwritable_folder"
install_silently
[ "$status" -eq 0 ] || fail "the finishing run ended with code $status"
[ ! -e "$default_folder" ] || fail "the finishing run went into $default_folder"
[ -f "$unwritable_folder/gcc.txt" ] || fail "the finishing run did not write the folder it could not"
[ "$(tail -n 1 "$marked_file")" != "$file_mark" ] || fail "the finishing run left the old files"
folder_names | cmp -s - "$work/names" || fail "the finishing run left other files than installed"
program_kept "the finished upgrade"

echo "starting the program while the uninstaller's first page is open"
uninstall_batch interactive
start_setup cmd /c 'C:\uninstall.bat'
wait_until 60 window_shown "$uninstall_title" || fail "the uninstaller's page did not appear"
start_quarn "while the uninstaller's page is open"
retry_window_step 30 click_window "$uninstall_title" || fail "the uninstaller's page could not be clicked"
# 卸载, the page's default button.
press "$uninstall_title" Return
expect_box 1 "$text_running"
press "$uninstall_box_title" Escape
wait_until 30 no_shown_window "$uninstall_box_title" || fail "取消 did not close the box"
# The page that says the uninstaller stopped, closed with its default button.
sleep 1
press "$uninstall_title" Return
wait_for_setup
rm "$WINEPREFIX/drive_c/uninstall.bat"
[ "$status" -eq 2 ] || fail "the uninstaller stopped while the program ran ended with code $status"
program_kept "the uninstaller stopped while the program ran"

echo "uninstalling quietly while the program runs"
uninstall_quietly
[ "$status" -eq 2 ] || fail "the quiet uninstall with the program open ended with code $status, not 2"
program_kept "the quiet uninstall with the program open"
exit_quarn "after the uninstaller had stopped"

echo "uninstalling quietly"
uninstall_quietly
[ "$status" -eq 0 ] || {
  cat "$work/uninstall.log"
  fail "the quiet uninstall ended with status $status"
}
wait_for_wine
prefix_state >"$work/after"
if ! diff "$work/before" "$work/after" >"$work/left"; then
  cat "$work/left"
  fail "the uninstaller left these behind (> lines)"
fi
echo "refused Windows 7 and a full disk; installed, started, upgraded in place, cancelled" \
  "harmlessly, failed and was repaired without losing the program, would not uninstall while" \
  "it ran, and uninstalled without a trace"
