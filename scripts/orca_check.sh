#!/usr/bin/env bash
# End-to-end check with the real screen reader: in a session of its own
# (scripts/accessibility_session.sh) with a window manager, starts Debian's Orca with speech through
# speech-dispatcher and espeak-ng into libao's null output, starts the program, presses keys with
# xdotool as a keyboard user would and reads what Orca would have spoken from its debug log (its
# "SPEECH OUTPUT:" lines). Usage: orca_check.sh PATH/TO/periodic-table; with ORCA_CHECK_LOG=FILE
# set, Orca's whole debug log is kept there.
# Bounded in time: each step gives up after 20 seconds.
set -euo pipefail
program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${SESSION_SCRATCH:-}" ]; then
    exec bash "$here/accessibility_session.sh" bash "$here/orca_check.sh" "$program"
fi

scratch=$SESSION_SCRATCH
export HOME=$scratch/home XDG_CONFIG_HOME=$scratch/home/.config XDG_RUNTIME_DIR=$scratch/run
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_RUNTIME_DIR" "$scratch/orca" "$scratch/python"
chmod 700 "$XDG_RUNTIME_DIR"
# Sound goes nowhere: through pulse or alsa with no sound device speech-dispatcher hangs.
echo "default_driver=null" >"$HOME/.libao"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'CONF'
AudioOutputMethod "libao"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
LanguageDefault "ru"
CONF
# Orca writes its debug log block-buffered; opened line-buffered, each line can be read at once.
log=$scratch/orca.log
cat >"$scratch/python/sitecustomize.py" <<'PY'
import builtins, os
_open, _log = builtins.open, os.environ.get("ORCA_DEBUG_LOG")
def _line_buffered(file, mode="r", *args, **kwargs):
    if file == _log and "w" in mode and not args and "buffering" not in kwargs:
        kwargs["buffering"] = 1
    return _open(file, mode, *args, **kwargs)
builtins.open = _line_buffered
PY

pids=()
cleanup() {
    [ -n "${ORCA_CHECK_LOG:-}" ] && cp "$log" "$ORCA_CHECK_LOG"
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    # speech-dispatcher, started by Orca, leaves its process id here.
    for file in "$XDG_RUNTIME_DIR"/speech-dispatcher/pid/*.pid; do
        [ -f "$file" ] && kill "$(cat "$file")" 2>/dev/null || true
    done
}
trap cleanup EXIT

/usr/libexec/at-spi2-registryd >"$scratch/registryd.log" 2>&1 &
pids+=($!)
openbox >"$scratch/openbox.log" 2>&1 &
pids+=($!)
ORCA_DEBUG_LOG=$log PYTHONPATH=$scratch/python orca -u "$scratch/orca" --debug-file="$log" >"$scratch/orca.out" 2>&1 &
pids+=($!)

# What Orca has spoken since the last mark.
from=0
spoken() { grep -a "SPEECH OUTPUT:" "$log" 2>/dev/null | tail -n +$((from + 1)) || true; }
# Waits until Orca has spoken a line holding the text; fails after 20 seconds.
expect_spoken() {
    local text=$1 deadline=$((SECONDS + 20))
    until spoken | grep -aqF -- "$text"; do
        if [ $SECONDS -ge $deadline ]; then
            echo "Orca did not say: $text. It said:" >&2
            spoken >&2
            return 1
        fi
        sleep 0.2
    done
    echo "said: $text"
}
# Sets the mark: the next expectations are about what Orca says after it.
mark() { from=$(grep -ac "SPEECH OUTPUT:" "$log" || true); }
key() { xdotool key --delay 150 "$@"; }

expect_spoken "" # Orca is up and speaking
"$program" >"$scratch/program.log" 2>&1 &
pids+=($!)
# The table has the focus when the window opens.
expect_spoken "1 Водород H"

mark
key Down Down Down Right Right Right Right Right Right Right
expect_spoken "26 Железо Fe"
expect_spoken "Свойство оксида"

# Orca passes over a focus that has moved on before it has spoken, and leaves unsaid a focus that
# comes back to the element it spoke last: each step waits for its speech.
mark
key Home
expect_spoken "19 Калий K"
mark
key 2 6
expect_spoken "26 Железо Fe"

mark
key Return
expect_spoken "Выбран: 26 Железо : Fe. Латинское название: Ferrum"

mark
key Tab
expect_spoken "Стабильные изотопы"
expect_spoken "Изотоп 56"

mark
key Tab Tab Tab
expect_spoken "Год"
expect_spoken "1700"
mark
key Up
expect_spoken "1701"

# The property selector: each property is read with its legend's classes.
mark
key Tab
expect_spoken "Свойство оксида"
mark
key Down
expect_spoken "Большие и малые группы"

# Back in the check list, unticking the halogens; then chlorine in the table is read as hidden.
mark
key shift+Tab shift+Tab
expect_spoken "Показывать"
mark
key Down Down Down space
expect_spoken "Галогены"
mark
key shift+Tab shift+Tab shift+Tab 1 7
expect_spoken "17 Хлор Cl"
expect_spoken "Скрыт фильтрами"
echo "Orca check passed"
