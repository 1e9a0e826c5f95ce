#!/usr/bin/env bash
# Runs a command in a desktop session of its own, as a screen reader sees one: Xvfb, a D-Bus session
# bus, the AT-SPI bus and its registry, with Qt's accessibility on. Stops them all when the command
# ends and exits with its status. Usage: accessibility_session.sh COMMAND [ARGUMENT...]
set -euo pipefail

scratch=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    [ -n "${DBUS_SESSION_BUS_PID:-}" ] && kill "$DBUS_SESSION_BUS_PID" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT
export SESSION_SCRATCH=$scratch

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

export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
status=0
"$@" || status=$?
exit "$status"
