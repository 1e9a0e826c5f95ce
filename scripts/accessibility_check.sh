#!/usr/bin/env bash
# End-to-end check of the screen-reader access: under Xvfb with its own D-Bus session bus and the
# AT-SPI bus, starts the program and lets Debian's pyatspi read its tree as a screen reader does
# (scripts/accessibility_check.py), or runs another pyatspi script on it with the program's process
# id and the arguments given (scripts/accessibility_hammer.py).
# Usage: accessibility_check.sh PATH/TO/periodic-table [SCRIPT.py [ARGUMENTS...]]
# Bounded in time: gives up after two minutes.
set -euo pipefail
program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
script=${2:-$here/accessibility_check.py}
shift $(($# < 2 ? $# : 2))

scratch=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    [ -n "${DBUS_SESSION_BUS_PID:-}" ] && kill "$DBUS_SESSION_BUS_PID" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

# A display of our own: Xvfb takes a free number and writes it once it accepts connections.
exec {displayfd}< <(exec Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp 2>"$scratch/xvfb.log")
pids+=($!)
read -r -t 10 display <&"$displayfd"
export DISPLAY=":$display"

eval "$(dbus-launch --sh-syntax)"
export DBUS_SESSION_BUS_ADDRESS DBUS_SESSION_BUS_PID
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$scratch/atspi.log" 2>&1 &
pids+=($!)
sleep 1

unset QT_QPA_PLATFORM
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
"$program" >"$scratch/program.log" 2>&1 &
program_pid=$!
pids+=("$program_pid")

status=0
timeout 120 /usr/bin/python3 "$script" "$program_pid" "$@" || status=$?
if [ "$status" -ne 0 ]; then
    echo "$(basename "$script") failed ($status); the program said:" >&2
    cat "$scratch/program.log" >&2
fi
exit "$status"
