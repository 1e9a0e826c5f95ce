#!/usr/bin/env bash
# Runs a command in a desktop session of its own, as a screen reader sees one: Xvfb, a D-Bus session
# bus, the AT-SPI bus and its registry, with Qt's accessibility on. Stops them all when the command
# ends and exits with its status; a part of the session that does not start is named with what it
# said. Usage: accessibility_session.sh COMMAND [ARGUMENT...]
set -euo pipefail

# The scratch folder, the processes started and the display, all cleared on exit.
source "$(dirname "$0")/x_session.sh"
export SESSION_SCRATCH=$scratch
# The program's settings of this session only: no choice an earlier run kept is read, none is left.
export XDG_CONFIG_HOME=$scratch/config
fail() {
    echo "accessibility_session: $1; it said:" >&2
    cat "$2" >&2 2>/dev/null || true
    exit 1
}

start_display 1280x1024

# A session bus of our own, whatever the caller's environment names.
unset DBUS_SESSION_BUS_ADDRESS DBUS_SESSION_BUS_PID
dbus-launch --sh-syntax >"$scratch/dbus.env" 2>"$scratch/dbus.log" || fail "dbus-launch failed" "$scratch/dbus.log"
eval "$(cat "$scratch/dbus.env")"
[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] && [ -n "${DBUS_SESSION_BUS_PID:-}" ] ||
    fail "dbus-launch named no bus" "$scratch/dbus.log"
# Stopped on exit with the rest: only the bus this script started, never the caller's.
pids+=("$DBUS_SESSION_BUS_PID")
export DBUS_SESSION_BUS_ADDRESS DBUS_SESSION_BUS_PID

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$scratch/atspi.log" 2>&1 &
pids+=($!)
# Ready once the launcher answers for the accessibility bus's address.
for _ in $(seq 100); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1 && break
    kill -0 "${pids[-1]}" 2>/dev/null || fail "the AT-SPI bus launcher ended" "$scratch/atspi.log"
    sleep 0.1
done
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 ||
    fail "the AT-SPI bus did not answer within 10 s" "$scratch/atspi.log"

export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
status=0
"$@" || status=$?
exit "$status"
