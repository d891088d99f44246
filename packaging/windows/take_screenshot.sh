#!/bin/sh
# take_screenshot.sh PROGRAM_FOLDER FILE.png
# Starts quarn.exe from the program's folder (as the portable zip holds it) under wine, in a wine
# desktop window that draws Windows' own window frames, presses 计算 (Alt+G) and saves the window
# as shown, frame included, for the picture in docs/:
#   ./build.sh windows
#   packaging/windows/take_screenshot.sh build-windows/_CPack_Packages/win64/ZIP/quarn-*-win64 \
#     docs/screenshot-windows.png
# The wine prefix is a fresh one with wine's own fonts (Tahoma, and Marlett for the frame's
# buttons) and with the Chinese fonts of a Chinese Windows mapped to Noto Sans CJK SC, so that
# the picture comes close to what users see. Needs imagemagick (import, convert).
set -eu
# shellcheck source=scripts/display_and_wine.sh
. "$(dirname "$(realpath "$0")")/../../scripts/display_and_wine.sh"
program="$(realpath "$1")/quarn.exe"
picture="$2"

export LC_ALL=C.UTF-8
work="$(mktemp -d)"
use_wine_prefix "$work/prefix"
xvfb_pid=""
trap 'wineserver -k 2>/dev/null || true; [ -z "$xvfb_pid" ] || kill "$xvfb_pid"; rm -rf "$work"' EXIT
start_virtual_display "$work" || exit 1

make_wine_prefix
cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
for face in "Microsoft YaHei UI" "Microsoft YaHei" SimSun NSimSun 宋体; do
  wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$face" /d "Noto Sans CJK SC" /f \
    >/dev/null 2>&1
done
wineserver -w

wine explorer /desktop=quarn,800x600 "$program" >/dev/null 2>&1 &
desktop_window() {
  xdotool search --name '^quarn - Wine desktop$' 2>/dev/null | head -n 1 | grep .
}
fail() {
  echo "$*" >&2
  exit 1
}
desktop="$(wait_until 60 desktop_window)" || fail "the wine desktop did not appear"
sleep 5
retry_window_step 30 window_step windowfocus --sync "$desktop" ||
  fail "the wine desktop did not take the keyboard"
retry_window_step 10 window_step key alt+g || fail "计算 (Alt+G) could not be pressed"
sleep 2
# The desktop's background all round is cut away, leaving the window with its frame.
retry_window_step 30 import -window "$desktop" "$work/desktop.png" ||
  fail "the wine desktop could not be taken"
convert "$work/desktop.png" -trim +repage "$picture"
echo "wrote $picture"
