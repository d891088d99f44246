#!/bin/sh
# install_test.sh INSTALLER TRANSLATION_TEST QT_TEST_DLL [SCENARIO...]
# Runs Quarn's installer as users would, in wine prefixes set to Chinese (zh-CN, code page 936,
# from the C library's zh_CN.UTF-8 locale, built for the test where the machine lacks it) or to
# English, and checks the text of every box it shows. Each scenario starts from a fresh copy of
# one of two prepared prefixes, a bare one (Windows 10, the user's folder C:\工程 软件 made) or
# the same with Quarn installed silently into C:\工程 软件\雨篷计算, in a folder and on a virtual
# X display of its own, so that each runs, fails and can be changed alone, and they run side by
# side (QUARN_JOBS at a time, every core by default). Without SCENARIO, all of them run; the
# names are those of the scenario_* functions below, a cut's with its step and file
# (cut_upgrade:set-aside:quarn.exe). A failed scenario's output is printed; with
# QUARN_KEEP_WORK set, its folder and prefix stay. With QUARN_INSTALLER_PAGES set to a folder
# (and imagemagick installed), the scenarios save there pictures of the boxes and pages they see.
#
# A folder the installer cannot write into is one where a file stands in its place: the write is
# refused for every user, root included, as Windows refuses it in a folder without write rights.
# A disk without room is a limit on the size of every file the installer writes (prlimit), which
# ends each write beyond it as a full disk does, for root too. A cut (a power cut, the task
# manager) is the wine server of the prefix ended at a chosen step of the installer: the server
# does every rename, hard link, deletion and opening of a file for the prefix's programs, and runs
# under strace for that (cut_run in install_test_helpers.sh), which ends it there, every program
# of the prefix with it.
set -eu
here="$(dirname "$(realpath "$0")")"
# shellcheck source=scripts/display_and_wine.sh
. "$here/../../scripts/display_and_wine.sh"
# shellcheck source=packaging/windows/install_test_helpers.sh
. "$here/install_test_helpers.sh"
installer="$(realpath "$1")"
translation_test="$(realpath "$2")"
qt_test_dll="$(realpath "$3")"
shift 3
icon="$here/../../icons/quarn.ico"
pages="${QUARN_INSTALLER_PAGES:+$(realpath "$QUARN_INSTALLER_PAGES")}"
keep_work="${QUARN_KEEP_WORK:-}"
scenario=prepare

# The files a cut is placed at, each as it moves into place: the first and the last an upgrade
# moves, the program and the Qt and C++ runtime it cannot start without.
cut_files='LICENSE.txt Qt6Core.dll Qt6Gui.dll libstdc++-6.dll platforms/qwindows.dll quarn.exe Uninstall.exe'

# On Windows 7 the installer refuses with its message, and a silent run fails.
scenario_refuses_windows_7() {
  begin_scenario refuses_windows_7 bare chinese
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
}

# A silent first install onto a disk without room for Qt's DLLs, or for the installer's own
# plugin in the temporary folder, ends with code 3 and leaves the prefix as it was: no file, no
# installed-programs entry, no Start-menu entry.
scenario_full_disk() {
  begin_scenario full_disk bare chinese
  prefix_state >"$work/before"
  for bytes in 1048576 16384 1024; do
    install_silently_on_full_disk "$bytes" "$folder_windows"
    [ "$status" -eq 3 ] ||
      fail "the silent install onto a disk of $bytes-byte files ended with code $status, not 3"
    prefix_unchanged "the failed install onto a disk of $bytes-byte files"
  done
}

# A silent install into a folder named in Chinese with a space: the folder, the Start-menu
# entries, the entry in the list of installed programs under both names, the icon and the version
# record of quarn.exe; the check of Qt's Chinese texts from the installed folder; the installed
# program on Qt's Windows platform: its window icon; through its menus the About window, closed
# with each of its keys.
scenario_install() {
  begin_scenario install bare chinese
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
  program_whole "after the install"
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
  check_qt_texts "after the install"
  start_quarn "after the install"
  # The icon wine hands the desktop holds the drawing's door (maroon) and its handle (yellow), as
  # opaque ARGB pixels.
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
  exit_quarn "after the About window"
}

window_icon() {
  window_icon_id="$(shown_window Quarn)" && xprop -id "$window_icon_id" -notype 32c _NET_WM_ICON
}

# With the program open, a silent run fails and changes nothing, and an interactive run asks for
# it to be closed, again while it stays open; once it is closed (File > Exit, code 0) a Retry goes
# on, the upgrade lands in the installed folder and its finish page starts the program, with its
# Chinese texts.
scenario_upgrade_while_running() {
  begin_scenario upgrade_while_running installed chinese
  start_quarn "before the upgrade"
  folder_state >"$work/installed"
  status=0
  bounded wine "$installer" /S || status=$?
  [ "$status" -eq 2 ] || fail "the silent installer ended with code $status, not 2, while the program ran"
  folder_state | cmp -s - "$work/installed" ||
    fail "the silent installer changed the installed folder while the program ran"
  start_setup
  expect_box 1 "$text_running"
  [ -z "$pages" ] || take_picture "$(find_window "$setup_title")" quarn-running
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
  program_whole "after the upgrade"
  # The finish page's 运行雨篷计算, checked, starts the program.
  wait_until 60 window_shown Quarn || fail "the finish page did not start the program"
  exit_quarn "started by the finish page"
  check_qt_texts "after the upgrade"
}

# A run cancelled on its last page before the install leaves the program installed, and it starts.
scenario_cancel() {
  begin_scenario cancel installed chinese
  folder_state >"$work/installed"
  start_setup
  walk_pages welcome licence folder
  sleep 2
  press_setup Escape
  expect_box 1 "$text_quit_setup"
  retry_window_step 10 window_step key Return || fail "the quit box could not be answered"
  wait_for_setup
  folder_state | cmp -s - "$work/installed" ||
    fail "the cancelled installer changed the installed folder"
  [ "$(registry_value DisplayVersion)" = 1.00 ] || fail "the cancelled installer removed Quarn"
  quarn_starts "after the cancelled install"
}

# An upgrade that cannot move its files into one of the program's folders (after Qt's DLLs and
# before quarn.exe), silently (code 3) and interactively (its box), puts back the files it had
# replaced and leaves the installed program registered, whole and starting.
scenario_unwritable_folder() {
  begin_scenario unwritable_folder installed chinese
  mark_installed_version
  unwritable_name='licenses/runtime'
  rm -r "${folder:?}/$unwritable_name"
  : >"$folder/$unwritable_name"
  folder_names >"$work/names"
  install_silently
  [ "$status" -eq 3 ] || fail "the silent upgrade that could not write ended with code $status, not 3"
  upgrade_undone "the silent upgrade that could not write"
  start_setup
  walk_to_install
  expect_box 1 "$text_write_failed" start
  press "$setup_box_title" Return
  walk_wizard
  wait_for_setup
  [ "$status" -eq 3 ] || fail "the upgrade that could not write ended with code $status, not 3"
  upgrade_undone "the upgrade that could not write"
  quarn_starts "after the upgrade that could not write"
}

# The installed version's first file is marked, so that a check can tell it from the new one.
mark_installed_version() {
  echo "$file_mark" >>"$marked_file"
}

# An upgrade onto a full disk stops in its copy (the install tool's box, code 3) without touching
# an installed file; one ended while that box is open, as by a power cut in the middle of the
# copy, leaves the program registered and as it was, and the next silent run, without /D,
# finishes the upgrade in its folder.
scenario_full_disk_upgrade() {
  begin_scenario full_disk_upgrade installed chinese
  mark_installed_version
  folder_names >"$work/names"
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
  quarn_starts "after the upgrade onto a full disk"
  folder_state >"$work/installed"
  start_setup_on_full_disk
  walk_to_install
  expect_box 1 "$text_disk_full" start
  # Every program of the prefix ends at once, the installer in the middle of its copy.
  bounded wineserver -k || fail "the wine server did not end the prefix's programs"
  wait "$setup_pid" || true
  setup_pid=""
  [ -d "$staged_folder" ] || fail "the installer was not ended in the middle of its copy"
  folder_state | grep -v '^~upgrade-' | cmp -s - "$work/installed" ||
    fail "the upgrade ended in the middle of its copy changed the installed files"
  program_registered "the upgrade ended in the middle of its copy"
  install_silently
  [ "$status" -eq 0 ] || fail "the finishing run ended with code $status"
  [ ! -e "$default_folder" ] || fail "the finishing run went into $default_folder"
  [ "$(tail -n 1 "$marked_file")" != "$file_mark" ] || fail "the finishing run left the old files"
  program_kept "the finished upgrade"
  program_whole "the finished upgrade"
}

# Quarn started while the uninstaller's first page is open: the uninstaller asks for it to be
# closed before it removes anything, and its Cancel leaves everything; the entry's quiet uninstall
# command, with Quarn open, ends with code 2 and removes nothing.
scenario_uninstall_while_running() {
  begin_scenario uninstall_while_running installed chinese
  folder_names >"$work/names"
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
  uninstall_quietly
  [ "$status" -eq 2 ] || fail "the quiet uninstall with the program open ended with code $status, not 2"
  program_kept "the quiet uninstall with the program open"
  exit_quarn "after the uninstaller had stopped"
}

# The quiet uninstall command ends with code 0 and leaves the prefix as before the install.
scenario_uninstall() {
  begin_scenario uninstall installed chinese
  uninstall_quietly
  [ "$status" -eq 0 ] || {
    cat "$work/uninstall.log"
    fail "the quiet uninstall ended with status $status"
  }
  wait_for_wine
  cp "$test_root/bare.state" "$work/before"
  prefix_unchanged "the uninstaller"
}

# Two installers started on a machine without Quarn: the second, started while the first shows
# its first page, says that another one runs and ends with code 2; the first then installs the
# whole program, and its finish page starts it.
scenario_two_installers() {
  begin_scenario two_installers bare chinese
  start_setup
  first_pid="$setup_pid"
  wait_until 60 window_shown "$setup_title" || fail "the first installer's page did not appear"
  prefix_state >"$work/before"
  # The box has the title of the first installer's welcome page.
  remember_windows "$setup_box_title"
  start_traced second bounded wine "$installer"
  expect_box 1 "$text_setup_running" "" second
  wait_until 10 new_window "$setup_box_title" >/dev/null || fail "the second installer's box is not shown"
  [ -z "$pages" ] || { sleep 1 && take_picture "$(new_window "$setup_box_title")" setup-running-chinese; }
  press_new_window "$setup_box_title" Return
  wait_for_setup
  [ "$status" -eq 2 ] || fail "the second installer ended with code $status, not 2"
  prefix_unchanged "the second installer"
  setup_pid="$first_pid"
  walk_wizard
  wait_for_setup
  [ "$status" -eq 0 ] || fail "the first installer ended with code $status"
  folder="$default_folder"
  program_whole "after the first installer"
  wait_until 60 window_shown Quarn || fail "the finish page did not start the program"
  exit_quarn "started by the finish page"
}

# On an English Windows: the installed program's Start-menu entries name Quarn; an installer
# started while the uninstaller's page is open says, in English, that another one runs, and ends
# with code 2, changing nothing.
scenario_installer_beside_uninstaller() {
  begin_scenario installer_beside_uninstaller bare english
  folder="$default_folder"
  folder_windows='C:\Program Files\Quarn'
  install_silently
  [ "$status" -eq 0 ] || fail "the English install ended with code $status"
  program_whole "after the English install"
  [ "$(ls "$shortcuts")" = "$(printf '%s\n' Quarn.lnk 'Uninstall Quarn.lnk')" ] ||
    fail "the English Start-menu entries are $(ls "$shortcuts" | tr '\n' ' '), not Quarn and Uninstall Quarn"
  prefix_state >"$work/before"
  uninstall_batch interactive
  start_setup cmd /c 'C:\uninstall.bat'
  uninstaller_pid="$setup_pid"
  wait_until 60 window_shown "$uninstall_title" || fail "the uninstaller's page did not appear"
  start_traced second bounded wine "$installer"
  expect_box 1 "$text_setup_running" "" second
  [ -z "$pages" ] || { sleep 1 && take_picture "$(find_window "$setup_box_title")" setup-running-english; }
  press "$setup_box_title" Return
  wait_for_setup
  [ "$status" -eq 2 ] || fail "the installer beside the uninstaller ended with code $status, not 2"
  setup_pid="$uninstaller_pid"
  press "$uninstall_title" Escape
  expect_box 1 'Are you sure you want to quit Quarn Uninstall?'
  retry_window_step 10 window_step key Return || fail "the quit box could not be answered"
  wait_for_setup
  rm "$WINEPREFIX/drive_c/uninstall.bat"
  prefix_unchanged "the installer beside the uninstaller"
}

# Two silent installers into one new folder, started 0.3 s apart: one installs the whole program
# (code 0), the other ends with code 2.
scenario_two_silent_installers() {
  begin_scenario two_silent_installers bare chinese
  (install_silently "$folder_windows" && echo "$status" >"$work/first.status") &
  first_pid=$!
  sleep 0.3
  install_silently "$folder_windows"
  wait "$first_pid" || fail "the first silent installer could not be waited for"
  [ "$(printf '%s\n' "$(cat "$work/first.status")" "$status" | sort | tr '\n' ' ')" = "0 2 " ] ||
    fail "the two silent installers ended with codes $(cat "$work/first.status") and $status, not 0 and 2"
  program_whole "after two silent installers"
  program_registered "after two silent installers"
}

# An upgrade into another folder leaves no file of Quarn in the old one, where the folder the user
# made in it stays with the user's file.
scenario_upgrade_into_other_folder() {
  begin_scenario upgrade_into_other_folder installed chinese
  mkdir "$folder/我的算例"
  echo 1 >"$folder/我的算例/算例1.txt"
  install_silently 'C:\Other Place\Quarn'
  [ "$status" -eq 0 ] || fail "the upgrade into another folder ended with code $status"
  [ "$(find "$folder" -mindepth 1 -printf '%P\n' | sort | tr '\n' ' ')" = "我的算例 我的算例/算例1.txt " ] || {
    find "$folder" >&2
    fail "the upgrade into another folder left these in the old one"
  }
  folder="$WINEPREFIX/drive_c/Other Place/Quarn"
  folder_windows='C:\Other Place\Quarn'
  program_whole "after the upgrade into another folder"
  program_registered "after the upgrade into another folder"
  quarn_starts "after the upgrade into another folder"
}

# An upgrade removes the files the installed version had and the new one lacks, in whatever order
# the installed list names them, a folder that stays not empty among them, and folders left empty.
scenario_upgrade_drops_files() {
  begin_scenario upgrade_drops_files installed chinese
  folder_names >"$work/names"
  mkdir "$folder/old"
  for dropped in 'licenses\dropped.txt' 'old\dropped.txt' 'dropped.dll'; do
    echo dropped >"$folder/$(printf '%s' "$dropped" | tr '\\' /)"
    printf '%s\r\n' "$dropped" >>"$folder/installed-files.txt"
  done
  install_silently
  [ "$status" -eq 0 ] || fail "the upgrade ended with code $status"
  program_kept "after the upgrade that drops files"
}

# A first install whose Start-menu folder cannot be made (a file stands in its place) ends with
# code 3 and takes away everything it wrote: files, entries, shortcuts.
scenario_failed_start_menu() {
  begin_scenario failed_start_menu bare chinese
  : >"$shortcuts"
  prefix_state >"$work/before"
  install_silently "$folder_windows"
  [ "$status" -eq 3 ] || fail "the install without a Start-menu folder ended with code $status, not 3"
  prefix_unchanged "the install without a Start-menu folder"
}

# A folder that cannot be made (inside a file, a file itself, on no drive, with a character
# Windows refuses): silently each ends with code 3 and installs nothing anywhere, the installed
# program untouched; the folder page says why and stays.
scenario_impossible_folders() {
  begin_scenario impossible_folders installed chinese
  : >"$WINEPREFIX/drive_c/afile"
  prefix_state >"$work/before"
  folder_state >"$work/installed"
  for impossible in 'C:\afile\Quarn' 'C:\afile' 'Q:\x' 'C:\a*b'; do
    install_silently "$impossible"
    [ "$status" -eq 3 ] || fail "the silent install into $impossible ended with code $status, not 3"
    prefix_unchanged "the silent install into $impossible"
    folder_state | cmp -s - "$work/installed" ||
      fail "the silent install into $impossible changed the installed folder"
  done
  start_setup
  walk_pages welcome licence
  sleep 2
  press_setup ctrl+a
  type_text "$setup_title" 'C:\afile\Quarn'
  press_setup Return
  expect_box 1 "$text_folder_file" start
  [ -z "$pages" ] || take_picture "$(find_window "$setup_box_title")" impossible-folder
  press "$setup_box_title" Return
  # Still the folder page: Esc asks whether to quit.
  sleep 1
  press_setup Escape
  expect_box 1 "$text_quit_setup"
  retry_window_step 10 window_step key Return || fail "the quit box could not be answered"
  wait_for_setup
  prefix_unchanged "the installer that was refused its folder"
}

# cut_upgrade STEP FILE: an upgrade cut before FILE is set aside (STEP before-set-aside: the files
# before it are in place) or once it is (set-aside: before it moves in). Every installed file is
# then in its place, and the Start-menu entries name files that are there; Quarn starts. A next
# run onto a full disk fails (code 3) and leaves that so; the one after finishes the upgrade.
scenario_cut_upgrade() {
  begin_scenario "cut_upgrade:$1:$2" installed chinese
  cut_file="$2"
  folder_names >"$work/names"
  when=after
  [ "$1" = set-aside ] || when=before
  # The file is set aside by the first rename or link of its own path.
  cut_run "$when" rename,link "$folder/$cut_file" -- wine cmd /c "$(windows_path "$installer") /S"
  [ "$cut" -eq 1 ] || fail "the upgrade was not cut $1 $2"
  program_whole "after the cut $1 $2"
  program_registered "after the cut $1 $2"
  quarn_starts "after the cut $1 $2"
  install_silently_on_full_disk 1048576
  [ "$status" -eq 3 ] || fail "the run onto a full disk after the cut ended with code $status, not 3"
  program_whole "after the cut $1 $2 and a failed run"
  install_silently
  [ "$status" -eq 0 ] || fail "the run after the cut $1 $2 ended with code $status"
  [ ! -e "$staged_folder" ] && [ ! -e "$set_aside_folder" ] ||
    fail "the run after the cut $1 $2 left its folders behind"
  program_kept "after the cut $1 $2 and the repairing run"
  program_whole "after the cut $1 $2 and the repairing run"
  quarn_starts "after the cut $1 $2 and the repairing run"
}

# The Windows path of a file of the machine, on wine's drive Z:.
windows_path() {
  printf 'Z:%s\n' "$1" | tr / '\\'
}

# An upgrade cut the moment the Start-menu entry of the program is emptied to be written anew (or
# the shortcut written in its place is): the entry there is whole and names quarn.exe; the next
# run leaves it so.
scenario_cut_shortcut() {
  begin_scenario cut_shortcut installed chinese
  link="$shortcuts/$program_link.lnk"
  link_dos="$WINEPREFIX/dosdevices/c:/${link#"$WINEPREFIX/drive_c/"}"
  written="$shortcuts/~shortcut.tmp"
  written_dos="$WINEPREFIX/dosdevices/c:/${written#"$WINEPREFIX/drive_c/"}"
  # The wine server opens a shortcut to be written, then empties it, then hands it over.
  cut_run after ftruncate "$link" "$link_dos" "$written" "$written_dos" -- \
    wine cmd /c "$(windows_path "$installer") /S"
  shortcuts_name_files "after the cut at the Start-menu entry"
  [ -s "$link" ] || fail "the cut at the Start-menu entry took it away"
  install_silently
  [ "$status" -eq 0 ] || fail "the run after the cut at the Start-menu entry ended with code $status"
  program_whole "after the cut at the Start-menu entry and the next run"
  [ ! -e "$written" ] || fail "the run after the cut at the Start-menu entry left ~shortcut.tmp"
}

# The quiet uninstall cut the moment quarn.exe is removed: no Start-menu entry names a removed
# file, and the entry, when there, names an uninstaller that is there; the quiet uninstall run
# again removes everything.
scenario_cut_uninstall() {
  begin_scenario cut_uninstall installed chinese
  program="$folder/quarn.exe"
  program_dos="$WINEPREFIX/dosdevices/c:/${program#"$WINEPREFIX/drive_c/"}"
  uninstall_batch
  cut_run after unlink,unlinkat "$program" "$program_dos" -- wine cmd /c 'C:\uninstall.bat'
  [ "$cut" -eq 1 ] || fail "the uninstall was not cut at quarn.exe"
  rm "$WINEPREFIX/drive_c/uninstall.bat"
  shortcuts_name_files "after the cut uninstall"
  uninstaller="$(registry_value UninstallString | tr -d '"')"
  [ -z "$uninstaller" ] || [ -f "$(unix_path "$uninstaller")" ] ||
    fail "after the cut uninstall the entry names $uninstaller, which is not there"
  uninstall_quietly
  [ "$status" -eq 0 ] || fail "the quiet uninstall after the cut ended with code $status"
  wait_for_wine
  cp "$test_root/bare.state" "$work/before"
  prefix_unchanged "the uninstall after the cut"
}

# Every scenario's name, a cut at each of $cut_files as each of two steps among them.
all_scenarios() {
  sed -n 's/^scenario_\([a-z_0-9]*\)() {$/\1/p' "$0" | grep -vx cut_upgrade
  for file in $cut_files; do
    printf 'cut_upgrade:before-set-aside:%s\ncut_upgrade:set-aside:%s\n' "$file" "$file"
  done
}

# run_scenario NAME: runs the scenario in a process of its own, its output in NAME.log; prints
# one line with its result, and its output when it failed.
run_scenario() {
  run_log="$test_root/$(printf '%s' "$1" | tr ':/' '__').log"
  run_start="$(date +%s)"
  run_function="${1%%:*}"
  run_arguments="$(printf '%s' "${1#"$run_function"}" | tr ':' ' ')"
  # shellcheck disable=SC2086 # the arguments are words without spaces
  if (set -- $run_arguments && "scenario_$run_function" "$@") >"$run_log" 2>&1; then
    echo "passed: $1 ($(($(date +%s) - run_start)) s)"
  else
    echo "FAILED: $1 ($(($(date +%s) - run_start)) s)"
    sed 's/^/  | /' "$run_log"
    return 1
  fi
}

# The prefixes the scenarios start from: a bare Chinese one on Windows 10 with the user's own
# folder of engineering programs (which the uninstaller is to leave), and that one with Quarn
# installed silently into C:\工程 软件\雨篷计算.
prepare_prefixes() {
  work="$test_root/prepare"
  mkdir -p "$work"
  use_language chinese
  start_virtual_display "$work" || exit 1
  use_wine_prefix "$test_root/bare"
  set_places
  make_wine_prefix
  [ "$(bounded wine reg query 'HKCU\Control Panel\International' /v LocaleName 2>/dev/null |
    grep -o 'zh-CN')" = zh-CN ] || fail "the wine prefix is not Chinese (zh-CN)"
  windows_version win10
  mkdir "$(dirname "$folder")"
  wait_for_wine
  prefix_state >"$test_root/bare.state"
  copy_prefix "$test_root/bare" "$test_root/installed"
  use_wine_prefix "$test_root/installed"
  set_places
  install_silently "$folder_windows"
  [ "$status" -eq 0 ] || fail "the install of the prepared prefix ended with code $status"
  wineserver -k 2>/dev/null || true
  kill "$xvfb_pid"
  xvfb_pid=""
}

if [ "${QUARN_INSTALL_TEST_ROOT:-}" ]; then
  # One scenario, started by the run below.
  test_root="$QUARN_INSTALL_TEST_ROOT"
  run_scenario "$1"
  exit
fi

test_root="$(mktemp -d)"
xvfb_pid=""
trap '[ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
  [ -n "$keep_work" ] || rm -rf "$test_root"' EXIT
[ -z "$pages" ] || mkdir -p "$pages"
# Window titles are matched, and wine's traces read, as UTF-8; wine takes the prefix's language
# and code page from the locale.
if ! locale -a 2>/dev/null | grep -qix 'zh_CN\.utf-\?8'; then
  mkdir "$test_root/locale"
  localedef -i zh_CN -f UTF-8 "$test_root/locale/zh_CN.UTF-8" ||
    fail "cannot build the zh_CN.UTF-8 locale (Debian package locales)"
  export LOCPATH="$test_root/locale"
fi
started="$(date +%s)"
prepare_prefixes
[ $# -gt 0 ] || set -- $(all_scenarios)
printf '%s\n' "$@" >"$test_root/scenarios"
echo "install test: $# scenarios, ${QUARN_JOBS:-$(nproc)} at a time"
status=0
QUARN_INSTALL_TEST_ROOT="$test_root" xargs -d '\n' -P "${QUARN_JOBS:-$(nproc)}" -n 1 \
  "$0" "$installer" "$translation_test" "$qt_test_dll" <"$test_root/scenarios" || status=$?
echo "install test: $(($(date +%s) - started)) s"
[ "$status" -eq 0 ] || fail "a scenario failed (its output is above)"
echo "every scenario of the installer passed"
