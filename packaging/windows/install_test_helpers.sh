# shellcheck shell=sh
# Sourced by install_test.sh: the steps its scenarios are made of. Each scenario runs in a folder
# of its own ($work) with its own wine prefix, copied from a prepared one, and its own virtual X
# display, so that scenarios run side by side and none sees another's windows or files. Every
# wait is bounded, and every step that acts on a window tries again while the window changes or
# goes (scripts/display_and_wine.sh).

# The installer's texts, as the user must read them, in Chinese and in English. The window title
# is a pattern (xdotool's): a page may add to it. Set by use_language.
use_language() {
  if [ "$1" = chinese ]; then
    scenario_locale=zh_CN.UTF-8
    setup_title='雨篷计算 \(Quarn\) 安装.*'
    setup_box_title='雨篷计算 \(Quarn\) 安装'
    uninstall_title='雨篷计算 \(Quarn\) 卸载.*'
    uninstall_box_title='雨篷计算 \(Quarn\) 卸载'
    text_needs_windows_10='雨篷计算 (Quarn) 需要 Windows 10 或更高版本。'
    text_running='雨篷计算 (Quarn) 正在运行。请先关闭它，然后点击“重试”；点击“取消”则不做任何更改。'
    text_setup_running='另一个 雨篷计算 (Quarn) 安装或卸载程序正在运行。请等它结束后再重新运行本程序。未做任何更改。'
    text_quit_setup='确定要退出 雨篷计算 (Quarn) 安装程序吗？'
    # The start of the box when a file could not be written: the install tool's own when the
    # disk is full, and Quarn's when a file could not be moved into place.
    text_disk_full='抽取: 无法写入文件 '
    text_write_failed='无法写入“'
    text_folder_file='无法建立“'
    program_link=雨篷计算
    uninstall_link=卸载雨篷计算
  else
    scenario_locale=C.UTF-8
    setup_title='Quarn Setup.*'
    setup_box_title='Quarn Setup'
    uninstall_title='Quarn Uninstall.*'
    uninstall_box_title='Quarn Uninstall'
    text_setup_running='Another Setup or Uninstall of Quarn is running. Let it finish, then start this one again. Nothing has been changed.'
    program_link=Quarn
    uninstall_link='Uninstall Quarn'
  fi
  export LC_ALL="$scenario_locale"
}

fail() {
  echo "install test ($scenario): $*" >&2
  exit 1
}

# The places of the program in the prefix WINEPREFIX names: a folder named in Chinese with a
# space, as Windows and as wine's Unix path, where the scenarios install it, the default folder,
# the Start-menu folder and the registry keys.
set_places() {
  folder_windows='C:\工程 软件\雨篷计算'
  folder="$WINEPREFIX/drive_c/工程 软件/雨篷计算"
  default_folder="$WINEPREFIX/drive_c/Program Files/Quarn"
  shortcuts="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Quarn"
  uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quarn'
  folder_key='HKLM\Software\Quarn contributors\Quarn'
  # Where an upgrade writes its files before it moves them into place, and keeps those it
  # replaces meanwhile.
  staged_folder="$folder/~upgrade-new"
  set_aside_folder="$folder/~upgrade-old"
  # The first file an upgrade moves into place, which the one installed before it is marked in.
  marked_file="$folder/LICENSE.txt"
  file_mark="the version installed before the upgrade"
}

# begin_scenario NAME PREPARED LANGUAGE: the scenario's own folder, a fresh copy of the prepared
# prefix PREPARED, a display of its own and the language (chinese or english) wine takes from the
# locale. Everything is taken away when the scenario ends.
begin_scenario() {
  scenario="$1"
  work="$test_root/$(printf '%s' "$1" | tr ':/' '__')"
  rm -rf "$work"
  mkdir -p "$work"
  copy_prefix "$test_root/$2" "$work/prefix"
  xvfb_pid=""
  quarn_pid=""
  setup_pid=""
  trap end_scenario EXIT
  # Started before the prefix is named, so that the display is none of its processes.
  start_virtual_display "$work" || exit 1
  use_wine_prefix "$work/prefix"
  use_language "$3"
  set_places
}

# copy_prefix FROM TO: a copy of the wine prefix FROM, whose system folder, nine tenths of it and
# never written by the programs the test runs, is shared as hard links.
copy_prefix() {
  mkdir "$2"
  (cd "$1" && tar --exclude=./drive_c/windows/system32 -cf - .) | (cd "$2" && tar -xf -)
  cp -al "$1/drive_c/windows/system32" "$2/drive_c/windows/system32"
}

# Every process of the scenario's prefix, the wine server's among them, ends; then its display.
end_scenario() {
  [ -z "$quarn_pid" ] || kill "$quarn_pid" 2>/dev/null || true
  [ -z "$setup_pid" ] || kill "$setup_pid" 2>/dev/null || true
  wineserver -k 2>/dev/null || true
  kill_prefix_processes
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
  [ -n "${keep_work:-}" ] || rm -rf "$work" || true
}

# The processes that run in the scenario's prefix: found by the prefix in their environment, so
# that those a killed wine server leaves behind are found too.
prefix_processes() {
  grep -lsxzF "WINEPREFIX=$WINEPREFIX" /proc/[0-9]*/environ 2>/dev/null | cut -d / -f 3
}

kill_prefix_processes() {
  for prefix_process in $(prefix_processes); do
    [ "$prefix_process" = "$$" ] || kill -9 "$prefix_process" 2>/dev/null || true
  done
}

# shown_window TITLE [KNOWN]: the shown window whose title is exactly the given one, in its case
# too (xdotool's search ignores case, and an open menu of the program is a window titled quarn
# beside Quarn), and whose number is not a line of the file KNOWN.
shown_window() {
  for shown_window_id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
    [ -z "${2:-}" ] || ! grep -qx "$shown_window_id" "$2" || continue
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

# remember_windows TITLE: notes the shown windows of that title, for new_window.
remember_windows() {
  xdotool search --onlyvisible --name "^$1" >"$work/known_windows" 2>/dev/null || true
}

# new_window TITLE: the shown window of exactly that title that remember_windows did not note:
# another program's box with the title of a page already shown.
new_window() {
  shown_window "$1" "$work/known_windows"
}

# press_new_window TITLE KEY: gives new_window's window the keyboard and types the key.
press_new_window() {
  retry_window_step 30 focus_new_window "$1" || fail "no new window titled '$1' took the keyboard"
  retry_window_step 10 window_step key "$2" || fail "the key $2 could not be typed"
}

focus_new_window() {
  focus_new_window_id="$(new_window "$1")" && window_step windowfocus --sync "$focus_new_window_id"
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

# type_text TITLE TEXT: gives the window of that title the keyboard and types TEXT into the
# field that holds the focus.
type_text() {
  retry_window_step 30 focus_window "$1" || fail "no window titled '$1' took the keyboard"
  retry_window_step 10 window_step type --delay 50 "$2" || fail "'$2' could not be typed"
}

# Every file and folder of the prefix's C: drive and every registry line naming Quarn. The
# temporary folders are left out: the uninstaller runs from a copy there, which Windows removes.
prefix_state() {
  (cd "$WINEPREFIX/drive_c" && find . -path './users/*/Temp/*' -prune -o -print | sort)
  grep -ih quarn "$WINEPREFIX/system.reg" "$WINEPREFIX/user.reg" || true
}

# prefix_unchanged CONTEXT: the prefix is as it was when $work/before was written.
prefix_unchanged() {
  prefix_state | diff "$work/before" - >&2 || fail "$1 left these behind (> lines) or took them away (< lines)"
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

# start_traced LOG COMMAND...: starts COMMAND, which runs a program under wine, in the background
# with wine tracing the text of each message box it shows into $work/LOG.log; sets setup_pid.
start_traced() {
  start_traced_log="$work/$1.log"
  shift
  WINEDEBUG=-all,trace+msgbox "$@" >"$start_traced_log" 2>&1 &
  setup_pid=$!
}

# start_setup [PROGRAM ARGUMENT...]: starts the installer (or PROGRAM), traced into boxes.log.
start_setup() {
  [ $# -gt 0 ] || set -- "$installer"
  start_traced boxes bounded wine "$@"
}

# on_full_disk BYTES COMMAND...: runs COMMAND, bounded, as on a disk without room: every file it
# writes is limited to BYTES, and SIGXFSZ, which would end it at the first write beyond, is
# ignored, so that the write fails instead. The wine server, which writes the registry, must run
# already (start_unlimited_wine_server), without the limit.
on_full_disk() {
  on_full_disk_bytes="$1"
  shift
  (trap '' XFSZ && exec timeout 300 prlimit --fsize="$on_full_disk_bytes" "$@")
}

# Starts the prefix's wine server once every program has ended, for on_full_disk's programs.
start_unlimited_wine_server() {
  wait_for_wine
  bounded wineserver -p5 || fail "the wine server did not start"
}

# The installer started as start_setup starts it, on a disk without room for Qt's DLLs (1 MiB).
start_setup_on_full_disk() {
  start_unlimited_wine_server
  start_traced boxes on_full_disk 1048576 wine "$installer"
}

# boxes_with_text TEXT [start] [LOG]: the number of message boxes shown so far with the given
# text, or with a text that starts with it, in $work/LOG.log (boxes.log). Wine's trace writes each
# character beyond ASCII as a backslash and four hexadecimal digits, and cuts a long text short.
boxes_with_text() {
  traced="$(printf '%s' "$1" | perl -CS -pe 's/([^\x00-\x7f])/sprintf("\\%04x", ord($1))/ge')"
  [ "${2:-}" = start ] || traced="$traced\""
  grep -cF "MSGBOX_OnInit L\"$traced" "$work/${3:-boxes}.log" || true
}

# box_shown COUNT TEXT [start] [LOG]: true once COUNT boxes with TEXT have been shown.
box_shown() {
  [ "$(boxes_with_text "$2" "${3:-}" "${4:-}")" -ge "$1" ]
}

# expect_box COUNT TEXT [start] [LOG]: waits until the COUNTth box with TEXT (or starting with it)
# is shown.
expect_box() {
  wait_until 30 box_shown "$@" || {
    cat "$work/${4:-boxes}.log" >&2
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

# take_picture WINDOW NAME: saves the window as NAME.png in $pages. Bounded: import waits for
# ever on a window that closes while it is read.
take_picture() {
  timeout 10 import -window "$1" "$pages/$2.png"
}

# Takes each of the installer's pages with its default button until it ends: welcome, licence
# (I agree), folder, Start-menu folder (install), then the finish page once the files are in. A
# picture of each is saved when asked for, numbered from 1.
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

# walk_pages PAGE...: takes the named pages (welcome, licence, folder, start-menu) with their
# default button; the Start-menu page's starts the install.
walk_pages() {
  for page in "$@"; do
    sleep 2
    press_setup Return
  done
}

# Takes the first four pages with their default button; the last of them starts the install.
walk_to_install() {
  walk_pages welcome licence folder start-menu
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

# The same on a disk where each file may hold BYTES at most.
install_silently_on_full_disk() {
  start_unlimited_wine_server
  status=0
  (cd "$(dirname "$installer")" &&
    on_full_disk "$1" wine cmd /c "$(basename "$installer") /S${2:+ /D=$2}") || status=$?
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
# in whose place a file stands ($unwritable_name, when set).
folder_names() {
  find "$folder" -printf '%P\n' |
    awk -v obstacle="${unwritable_name:-/}/" 'index($0, obstacle) != 1' | sort
}

# program_registered CONTEXT: the program is registered as before CONTEXT: the installed-programs
# entry, the key that remembers its folder and both Start-menu entries.
program_registered() {
  [ "$(registry_value DisplayVersion)" = 1.00 ] || fail "no installed-programs entry left ($1)"
  bounded wine reg query "$folder_key" /ve 2>/dev/null | iconv -f GBK -t UTF-8 | tr -d '\r' |
    grep -qF "$folder_windows" || fail "the installed folder is no longer remembered ($1)"
  [ -f "$shortcuts/$uninstall_link.lnk" ] && [ -f "$shortcuts/$program_link.lnk" ] ||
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

# program_whole CONTEXT: every file the installed list names is in its place, not empty, and each
# Start-menu entry there is a whole shortcut to a file that is there (its path, read from the
# shortcut, in the prefix's code page).
program_whole() {
  [ -s "$folder/installed-files.txt" ] || fail "the installed folder has no list of its files ($1)"
  program_whole_missing="$(tr -d '\r' <"$folder/installed-files.txt" | tr '\\' / |
    while read -r listed; do [ -s "$folder/$listed" ] || echo "$listed"; done)"
  [ -z "$program_whole_missing" ] ||
    fail "not in their places: $(echo "$program_whole_missing" | tr '\n' ' ')($1)"
  [ -s "$folder/Uninstall.exe" ] || fail "Uninstall.exe is not in its place ($1)"
  shortcuts_name_files "$1"
}

# shortcuts_name_files CONTEXT: each of the program's Start-menu entries that is there is a whole
# shortcut, and names a file that is there.
shortcuts_name_files() {
  for link in "$shortcuts/$program_link.lnk" "$shortcuts/$uninstall_link.lnk"; do
    [ -e "$link" ] || continue
    [ -s "$link" ] || fail "the Start-menu entry $(basename "$link") is empty ($1)"
    link_target="$(strings -e S -n 8 "$link" | iconv -c -f GBK -t UTF-8 | grep -m 1 '^[A-Z]:\\')" ||
      fail "the Start-menu entry $(basename "$link") names no file ($1)"
    [ -f "$(unix_path "$link_target")" ] ||
      fail "the Start-menu entry $(basename "$link") names $link_target, which is not there ($1)"
  done
}

# The Unix path of a path on the prefix's C: drive.
unix_path() {
  printf '%s\n' "$WINEPREFIX/drive_c/${1#?:\\}" | tr '\\' /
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
  wait_for_start quarn.exe "$quarn_pid" "$work/quarn.log" 60 window_shown Quarn ||
    fail "the main window titled Quarn did not appear ($1)"
}

# quarn_starts CONTEXT: the installed program starts, and ends when its window is closed.
quarn_starts() {
  start_quarn "$1"
  exit_quarn "$1"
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

# Whether the wine server strace started (its child) serves the prefix: it has made its socket
# in the folder it works in, named after the prefix's device and inode, which it holds the lock
# of. (A socket there may be one a server that ended left behind.)
traced_server_ready() {
  traced_server_ready_pid="$(pgrep -P "$cut_strace_pid")" || return 1
  traced_server_ready_dir="$(readlink "/proc/$traced_server_ready_pid/cwd")" || return 1
  case "$traced_server_ready_dir" in
    */server-*) [ -S "$traced_server_ready_dir/socket" ] ;;
    *) return 1 ;;
  esac
}

# cut_run WHEN SYSCALLS PATH... -- COMMAND...: runs COMMAND (an installer or uninstaller under
# wine) with the prefix's wine server, which does every rename, hard link, deletion and opening of
# a file for the prefix's programs, under strace, and ends the server, and with it every program
# of the prefix as a power cut does, at the first of SYSCALLS (rename, link, unlink, openat) whose
# first path is one of the Unix paths PATH: as it starts (WHEN before), or once it is done (WHEN
# after: strace then holds the server there until it is ended). Without such a step the command
# runs to its end. Sets cut to 1 when the cut came, else to 0.
cut_run() {
  cut_when="$1" cut_syscalls="$2"
  shift 2
  cut_paths=""
  while [ "$1" != -- ]; do
    cut_paths="$cut_paths -P $(printf '%s' "$1" | sed "s/'/'\\\\''/g; s/^/'/; s/\$/'/")"
    shift
  done
  shift
  if [ "$cut_when" = before ]; then
    cut_injection=signal=KILL:when=1
  else
    cut_injection=delay_exit=600000000:when=1
  fi
  wait_for_wine
  : >"$work/strace.log"
  eval "exec strace -f -qq -o \"\$work/strace.log\" $cut_paths -e trace=$cut_syscalls \
    -e inject=$cut_syscalls:$cut_injection wineserver -f -p0" 2>"$work/server.log" &
  cut_strace_pid=$!
  wait_until 10 traced_server_ready || {
    cat "$work/server.log"
    fail "the wine server under strace did not start"
  }
  (bounded "$@") >"$work/cut.log" 2>&1 &
  cut_command_pid=$!
  cut=0
  if [ "$cut_when" = before ]; then
    wait_until 120 process_ended "$cut_strace_pid" ||
      fail "the wine server went on after the command"
    cut_status=0
    wait "$cut_strace_pid" || cut_status=$?
    [ "$cut_status" -eq 0 ] || cut=1
  else
    wait_until 120 cut_step_done || fail "the command neither ended nor reached the step"
    grep -q '(DELAYED)' "$work/strace.log" || cat "$work/server.log" "$work/cut.log"
    if grep -q '(DELAYED)' "$work/strace.log"; then
      cut=1
      # The server, strace's child, first: strace ended first would let it go on. strace itself
      # sleeps out its delay.
      kill -9 "$(pgrep -P "$cut_strace_pid")" 2>/dev/null || true
      kill -9 "$cut_strace_pid" 2>/dev/null || true
    fi
    wait "$cut_strace_pid" || true
  fi
  wait_until 10 process_ended "$cut_command_pid" || true
  kill_prefix_processes
  wait "$cut_command_pid" 2>/dev/null || true
}

# Whether the command of cut_run has ended, or strace holds the server after the step.
cut_step_done() {
  process_ended "$cut_command_pid" || grep -q '(DELAYED)' "$work/strace.log"
}
