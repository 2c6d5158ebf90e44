#!/bin/sh
# Runs a test program on a virtual X screen of 1024 x 600 under a real window manager
# (openbox), so that the tests that read what the window manager makes of a window can run:
#   with-window-manager.sh program [arguments...]
# Fails, never skips, when the X server or the window manager cannot be started.
set -u
for tool in Xvfb openbox xprop xwininfo; do
  command -v "$tool" >/dev/null 2>&1 || { echo "with-window-manager: $tool is missing (tools/ensure-deps installs it)" >&2; exit 1; }
done
dir=$(mktemp -d)
trap 'kill "$wm" "$x" 2>/dev/null; rm -rf "$dir"' EXIT
Xvfb -displayfd 3 -screen 0 1024x600x24 -nolisten tcp 3>"$dir/display" >"$dir/x.log" 2>&1 &
x=$!
i=0
while [ ! -s "$dir/display" ] && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
[ -s "$dir/display" ] || { echo "with-window-manager: the X server did not start" >&2; cat "$dir/x.log" >&2; exit 1; }
DISPLAY=:$(cat "$dir/display")
export DISPLAY
HOME="$dir" openbox --sm-disable >"$dir/wm.log" 2>&1 &
wm=$!
# The window manager has taken the screen once it names itself on the root window.
i=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" || [ $i -ge 100 ]; do sleep 0.1; i=$((i + 1)); done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" || { echo "with-window-manager: openbox did not start" >&2; cat "$dir/wm.log" >&2; exit 1; }
QT_QPA_PLATFORM=xcb TX_TEST_REAL_WM=openbox "$@"
