#!/usr/bin/env bash
# Checks that the window fits a small screen: under Xvfb of the given size with the openbox window
# manager and, when PANEL is above 0, a dock along the bottom edge that reserves PANEL pixels,
# starts the program and reads the window's frame with xprop and xwininfo as the X server holds it.
# The frame must lie inside the screen's free area; with FULL=yes the window must also keep its
# full size. Starts and stops everything itself.
# Usage: window_fit_check.sh PATH/TO/periodic-table PATH/TO/panel_strut WIDTHxHEIGHT PANEL [FULL]
set -euo pipefail
program=$(realpath "$1")
panel=$(realpath "$2")
size=$3
panel_height=$4
full=${5:-no}

source "$(dirname "$0")/x_session.sh"
start_display "$size"

# The window manager first, then the panel, which the manager must see to reserve its strut.
HOME=$scratch openbox --sm-disable >"$scratch/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done
if [ "$panel_height" -gt 0 ]; then
    "$panel" "$panel_height" &
    pids+=($!)
fi

# The free area the manager gives: x, y, width, height of the first desktop.
workarea() { xprop -root _NET_WORKAREA | sed 's/.*= //' | cut -d, -f1-4 | tr -d ' ' | tr , ' '; }
screen_height=${size#*x}
for _ in $(seq 50); do
    read -r _ _ _ area_height < <(workarea) || true
    [ "${area_height:-0}" -eq $((screen_height - panel_height)) ] && break
    sleep 0.1
done

"$program" >"$scratch/program.log" 2>&1 &
program_pid=$!
pids+=("$program_pid")

# The program's window, once the manager has framed it.
window=""
# A sanitizer build on a loaded machine can take many seconds to map its window.
for _ in $(seq 300); do
    for w in $(xprop -root _NET_CLIENT_LIST 2>/dev/null | sed 's/.*# //' | tr -d ','); do
        if xprop -id "$w" _NET_WM_PID 2>/dev/null | grep -q "= $program_pid\$" &&
            xprop -id "$w" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '='; then
            window=$w
        fi
    done
    [ -n "$window" ] && break
    sleep 0.1
done
if [ -z "$window" ]; then
    echo "the program's window did not appear; it said:" >&2
    cat "$scratch/program.log" >&2
    echo "the display's server said:" >&2
    cat "$scratch/xvfb.log" >&2
    exit 1
fi

# The client's place, read until it stays the same for a second: the program fits itself again
# once it knows the frame.
geometry() {
    xwininfo -id "$window" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
        /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}'
}
last="" stable=0
for _ in $(seq 100); do
    now=$(geometry)
    if [ "$now" = "$last" ]; then stable=$((stable + 1)); else stable=0; last=$now; fi
    [ "$stable" -ge 10 ] && break
    sleep 0.1
done
read -r x y width height <<<"$last"
read -r left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //' | tr -d ' ' | tr , ' ')
read -r area_x area_y area_width area_height < <(workarea)

frame_left=$((x - left)) frame_top=$((y - top))
frame_right=$((x + width + right)) frame_bottom=$((y + height + bottom))
echo "screen $size, free area ${area_width}x${area_height}+${area_x}+${area_y};" \
    "client ${width}x${height}+${x}+${y}; frame from ($frame_left, $frame_top) to ($frame_right, $frame_bottom)"

status=0
if [ "$frame_left" -lt "$area_x" ] || [ "$frame_top" -lt "$area_y" ] ||
    [ "$frame_right" -gt $((area_x + area_width)) ] || [ "$frame_bottom" -gt $((area_y + area_height)) ]; then
    echo "the window's frame does not lie inside the free area" >&2
    status=1
fi
if [ "$full" = yes ] && [ "${width}x${height}" != 1114x771 ]; then
    echo "the window is ${width}x${height}, not its full 1114x771" >&2
    status=1
fi
# Centred: the free area's margins left and right, and above and below, differ by a pixel at most.
horizontal=$(((frame_left - area_x) - (area_x + area_width - frame_right)))
vertical=$(((frame_top - area_y) - (area_y + area_height - frame_bottom)))
if [ "${horizontal#-}" -gt 1 ] || [ "${vertical#-}" -gt 1 ]; then
    echo "the window is not centred in the free area" >&2
    status=1
fi
exit "$status"
