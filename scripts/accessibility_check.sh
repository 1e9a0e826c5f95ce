#!/usr/bin/env bash
# End-to-end check of the screen-reader access: in a session of its own (Xvfb, a D-Bus session bus
# and the AT-SPI bus: scripts/accessibility_session.sh), starts the program and lets Debian's
# pyatspi read its tree as a screen reader does (scripts/accessibility_check.py).
# Usage: accessibility_check.sh PATH/TO/periodic-table
# Bounded in time: gives up after about a minute.
set -euo pipefail
program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${SESSION_SCRATCH:-}" ]; then
    exec bash "$here/accessibility_session.sh" bash "$here/accessibility_check.sh" "$program"
fi

"$program" >"$SESSION_SCRATCH/program.log" 2>&1 &
program_pid=$!
trap 'kill "$program_pid" 2>/dev/null || true' EXIT

status=0
timeout 60 /usr/bin/python3 "$here/accessibility_check.py" "$program_pid" || status=$?
if [ "$status" -ne 0 ]; then
    echo "accessibility check failed ($status); the program said:" >&2
    cat "$SESSION_SCRATCH/program.log" >&2
fi
exit "$status"
