#!/usr/bin/env bash
# End-to-end check of the screen-reader access: in a session of its own (Xvfb, a D-Bus session bus
# and the AT-SPI bus: scripts/accessibility_session.sh), starts the program and lets Debian's
# pyatspi read its tree as a screen reader does (scripts/accessibility_check.py), or runs another
# pyatspi script on it with the program's process id and the arguments given
# (scripts/accessibility_hammer.py).
# Usage: accessibility_check.sh PATH/TO/periodic-table [SCRIPT.py [ARGUMENTS...]]
# Bounded in time: gives up after two minutes.
set -euo pipefail
program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${SESSION_SCRATCH:-}" ]; then
    exec bash "$here/accessibility_session.sh" bash "$here/accessibility_check.sh" "$program" "${@:2}"
fi
script=${2:-$here/accessibility_check.py}
shift $(($# < 2 ? $# : 2))

"$program" >"$SESSION_SCRATCH/program.log" 2>&1 &
program_pid=$!
trap 'kill "$program_pid" 2>/dev/null || true' EXIT

status=0
timeout 120 /usr/bin/python3 "$script" "$program_pid" "$@" || status=$?
if [ "$status" -ne 0 ]; then
    echo "$(basename "$script") failed ($status); the program said:" >&2
    cat "$SESSION_SCRATCH/program.log" >&2
fi
exit "$status"
