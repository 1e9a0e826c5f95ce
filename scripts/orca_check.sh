#!/usr/bin/env bash
# End-to-end check with the real screen reader: in a session of its own
# (scripts/accessibility_session.sh) with a window manager, starts Debian's Orca with speech through
# speech-dispatcher, starts the program, presses keys with xdotool as a keyboard user would and
# reads what Orca would have spoken from its debug log (its "SPEECH OUTPUT:" lines). Usage:
# orca_check.sh [--russian] PATH/TO/periodic-table; with ORCA_CHECK_LOG=FILE set, Orca's whole
# debug log is kept there, and in Russian what the voice was given in FILE.voice.
# By default Orca's own words (roles, states) are in English and speech-dispatcher runs a minimal
# configuration with espeak-ng into libao's null output. With --russian the whole session runs in
# ru_RU.UTF-8 under Debian's default speech-dispatcher settings (its symbols, at Orca's default
# punctuation level), and what the voice receives, after those settings, is written to a file
# with espeak-ng's reading of it: the check asserts on both.
# With --english the program's settings file names English, as its menu writes it, and
# speech-dispatcher's default language is English: the check asserts that the window is heard in
# English and that the voice is given its texts as English (scripts/orca_english_walk.sh).
# Bounded in time: each step gives up after 20 seconds.
set -euo pipefail
russian=false
english=false
if [ "${1:-}" = "--russian" ]; then
    russian=true
    shift
elif [ "${1:-}" = "--english" ]; then
    english=true
    shift
fi
program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
mode=()
$russian && mode=(--russian)
$english && mode=(--english)
if [ -z "${SESSION_SCRATCH:-}" ]; then
    # Orca will not start beside another Orca of the same user (another check's, say): run as root,
    # the whole session runs as a user of its own, made for this run and removed after it.
    if [ "$(id -u)" -eq 0 ]; then
        user=orca-check-$$
        useradd --create-home --shell /bin/bash "$user"
        trap 'userdel --force --remove "$user" 2>/dev/null || true' EXIT
        # That user may not enter the folder the tree lies in (a private temporary folder, say): the
        # scripts and the program run from copies in its home.
        own=/home/$user
        cp -r "$here" "$own/scripts"
        cp "$program" "$own/periodic-table"
        chown -R "$user:" "$own/scripts" "$own/periodic-table"
        status=0
        runuser -u "$user" -- env ORCA_CHECK_LOG="${ORCA_CHECK_LOG:+$own/orca.log}" \
            bash "$own/scripts/accessibility_session.sh" bash "$own/scripts/orca_check.sh" "${mode[@]}" \
            "$own/periodic-table" || status=$?
        if [ -n "${ORCA_CHECK_LOG:-}" ]; then
            cp "$own/orca.log" "$ORCA_CHECK_LOG" 2>/dev/null || true
            cp "$own/orca.log.voice" "$ORCA_CHECK_LOG.voice" 2>/dev/null || true
        fi
        exit "$status"
    fi
    exec bash "$here/accessibility_session.sh" bash "$here/orca_check.sh" "${mode[@]}" "$program"
fi

scratch=$SESSION_SCRATCH
export HOME=$scratch/home XDG_CONFIG_HOME=$scratch/home/.config XDG_RUNTIME_DIR=$scratch/run
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher/modules" "$XDG_RUNTIME_DIR" "$scratch/orca" "$scratch/python"
chmod 700 "$XDG_RUNTIME_DIR"
# Sound goes nowhere: through pulse or alsa with no sound device speech-dispatcher hangs.
echo "default_driver=null" >"$HOME/.libao"
voice_text=$scratch/voice.txt voice_ipa=$scratch/voice.ipa
# Debian's speech-dispatcher settings in the default language $1, with a voice module that runs
# the command $2 on each text it is given; the module gives the text in place of the first $DATA
# only.
record_voice() {
    cp /etc/speech-dispatcher/speechd.conf "$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
    cat >>"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<CONF
AudioOutputMethod "libao"
AddModule "voice-record" "sd_generic" "voice-record.conf"
DefaultModule voice-record
DefaultLanguage "$1"
CONF
    cat >"$XDG_CONFIG_HOME/speech-dispatcher/modules/voice-record.conf" <<CONF
GenericExecuteSynth "printf '%s\\\\n' \\'\$DATA\\' | $2"
GenericCmdDependency "espeak-ng"
GenericDefaultCharset "utf-8"
GenericLanguage "ru" "ru" "utf-8"
GenericLanguage "en" "en" "utf-8"
AddVoice "ru" "MALE1" "ru"
AddVoice "en" "MALE1" "en"
CONF
}
if $russian; then
    # A voice that writes down what it is given and how espeak-ng reads it.
    record_voice ru "tee -a $voice_text | espeak-ng -v \$VOICE -q --ipa --stdin >>$voice_ipa"
    session_locale=ru_RU.UTF-8
elif $english; then
    # A voice that writes down each text after the language it was given in.
    record_voice en "sed 's/^/\$LANGUAGE: /' >>$voice_text"
    # The language the user chose in the window, kept where the program reads it.
    mkdir -p "$XDG_CONFIG_HOME/io.github.ptable"
    printf '[General]\nlanguage=en\n' >"$XDG_CONFIG_HOME/io.github.ptable/periodic_table.ini"
    session_locale=C.UTF-8
else
    cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'CONF'
AudioOutputMethod "libao"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
LanguageDefault "ru"
CONF
    # Orca's own words (roles, states) in English whatever the user's locale, as the checks expect.
    session_locale=C.UTF-8
fi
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
    if [ -n "${ORCA_CHECK_LOG:-}" ]; then
        cp "$log" "$ORCA_CHECK_LOG"
        [ -f "$voice_text" ] && cp "$voice_text" "$ORCA_CHECK_LOG.voice"
    fi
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
# Orca will not start while another Orca of the same user runs (another session's check, say):
# wait for it to end, and start again when another has started first, within bounds.
others_deadline=$((SECONDS + 180))
start_orca() {
    while pgrep -u "$(id -u)" -x orca >/dev/null; do
        if [ $SECONDS -ge $others_deadline ]; then
            echo "another Orca of this user still runs; Orca would not start" >&2
            exit 1
        fi
        sleep 1
    done
    ORCA_DEBUG_LOG=$log PYTHONPATH=$scratch/python LANG=$session_locale LC_ALL=$session_locale \
        orca -u "$scratch/orca" --debug-file="$log" >"$scratch/orca.out" 2>&1 &
    orca_pid=$!
    pids+=($orca_pid)
}
start_orca
# Until Orca speaks, for 20 seconds from each start; it ends at once when another started first.
start_deadline=$((SECONDS + 20))
until grep -aq "SPEECH OUTPUT:" "$log" 2>/dev/null || [ $SECONDS -ge $start_deadline ]; do
    if ! kill -0 "$orca_pid" 2>/dev/null; then
        grep -q "already running" "$scratch/orca.out" && [ $SECONDS -lt $others_deadline ] || break
        start_orca
        start_deadline=$((SECONDS + 20))
    fi
    sleep 0.2
done

# What Orca has spoken since the last mark.
from=0
spoken() { grep -a "SPEECH OUTPUT:" "$log" 2>/dev/null | tail -n +$((from + 1)) || true; }
# Waits until Orca has spoken a line holding the text; fails after 20 seconds.
expect_spoken() {
    local text=$1 deadline=$((SECONDS + 20))
    until spoken | grep -aqF -- "$text"; do
        if ! kill -0 "$orca_pid" 2>/dev/null; then
            echo "Orca ended before it said: $text. It printed:" >&2
            cat "$scratch/orca.out" >&2
            return 1
        fi
        if [ $SECONDS -ge $deadline ]; then
            echo "Orca did not say: $text. It said:" >&2
            spoken >&2
            return 1
        fi
        sleep 0.2
    done
    echo "said: $text"
}
# Fails when Orca has spoken a line holding the text (a regular expression) since the mark.
expect_unsaid() {
    if spoken | grep -aqE -- "$1"; then
        echo "Orca said what it must not ($1):" >&2
        spoken >&2
        return 1
    fi
}
# Fails unless exactly one line since the mark holds the text.
expect_said_once() {
    local count
    count=$(spoken | grep -acF -- "$1" || true)
    if [ "$count" != 1 ]; then
        echo "Orca said $1 $count times:" >&2
        spoken >&2
        return 1
    fi
}
# What the voice has been given since speech began, after speech-dispatcher's settings.
voice_said() { cat "$voice_text" 2>/dev/null || true; }
# Waits until the voice has been given a line holding the text and, when given, beginning with the
# second argument; fails after 20 seconds.
expect_voice() {
    local deadline=$((SECONDS + 20))
    until voice_said | grep -aF -- "$1" | grep -aq "^${2:-}"; do
        if [ $SECONDS -ge $deadline ]; then
            echo "The voice was not given: $1. It was given:" >&2
            voice_said | tail -n 20 >&2
            return 1
        fi
        sleep 0.2
    done
    echo "voice: $1"
}
# Sets the mark: the next expectations are about what Orca says after it.
mark() { from=$(grep -ac "SPEECH OUTPUT:" "$log" || true); }
key() { xdotool key --delay 150 "$@"; }

expect_spoken "" # Orca is up and speaking
LANG=$session_locale LC_ALL=$session_locale "$program" >"$scratch/program.log" 2>&1 &
pids+=($!)
if $russian; then
    source "$here/orca_russian_walk.sh"
    exit 0
fi
if $english; then
    source "$here/orca_english_walk.sh"
    exit 0
fi
# The table has the focus when the window opens.
expect_spoken "1 Водород, аш"

mark
key Down Down Down Right Right Right Right Right Right Right
expect_spoken "26 Железо, феррум"
expect_spoken "Свойство оксида"

# Orca passes over a focus that has moved on before it has spoken, and leaves unsaid a focus that
# comes back to the element it spoke last: each step waits for its speech.
mark
key Home
expect_spoken "19 Калий"
mark
key 2 6
expect_spoken "26 Железо, феррум"

mark
key Return
expect_spoken "Выбран, 26 Железо, феррум. Латинское название, Ferrum"

mark
key Tab
expect_spoken "Природные изотопы"
expect_spoken "Изотоп 56"

# The year is read in full once as the focus reaches it, selected; typing a year says it in full
# once the typing rests (Orca echoes each digit), and a step says the new year.
mark
key Tab Tab Tab
expect_spoken "Год"
expect_spoken "1700 selected"
sleep 1 # room for a second reading, which must not come
expect_said_once "1700"
expect_unsaid "'170[^0-9]"
for digit in 1 8 0 0; do
    mark
    key "$digit"
    expect_spoken "SPEECH OUTPUT: '$digit "
done
mark
expect_spoken "notification 1800"
mark
key Up
expect_spoken "1801"

# The property selector: each property is read with its legend's classes, the frame's title once
# as the focus enters it and not on the steps between its items.
mark
key Tab
expect_spoken "Свойства"
expect_spoken "Свойство оксида"
mark
key Down
expect_spoken "Большие и малые группы"
expect_unsaid "Свойства"

# Back in the check list: each item is read as a check box with its tick. Unticking the halogens
# says so; ticking history mode says so and what the table now shows, and so does a new year then.
mark
key shift+Tab shift+Tab
expect_spoken "Представление"
# Leaving the year drops its selection untold.
expect_unsaid "unselected"
mark
key Down
expect_spoken "Металлы check box checked"
mark
key Down Down
expect_spoken "Галогены check box checked"
mark
key space
expect_spoken "SPEECH OUTPUT: 'not checked"
mark
key End
expect_spoken "История check box not checked"
mark
key space
expect_spoken "SPEECH OUTPUT: 'checked"
expect_spoken "История, показаны элементы, открытые не позже 1801 года, скрыто"
mark
key Tab
expect_spoken "1801 selected"
mark
key Up
expect_spoken "1802. История, показаны элементы, открытые не позже 1802 года, скрыто"
expect_unsaid "unselected"

# Chlorine in the table is read as hidden by the filters.
mark
key shift+Tab shift+Tab shift+Tab shift+Tab 1 7
expect_spoken "17 Хлор"
expect_spoken "Скрыт фильтрами"

# The molar mass tool: Ctrl+M opens it with the focus in its labelled formula field; the result, or
# what is wrong and where, is said once the typing pauses; the result is read as a table.
mark
key ctrl+m
expect_spoken "Формула"
mark
xdotool type --delay 150 "H2SO4"
expect_spoken "notification M(H2SO4) = 98.07 г/моль"
mark
xdotool type --delay 150 "Xx"
expect_spoken "notification Неизвестный элемент «Xx» в позиции 6"
mark
key BackSpace BackSpace
expect_spoken "notification M(H2SO4) = 98.07 г/моль"
mark
key Tab
expect_spoken "Точные атомные массы"
mark
key Tab Tab
expect_spoken "Состав"
expect_spoken "table with 3 rows 5 columns"
# Orca reads the whole row as the focus moves in it: H, its count, Ar, mass and ω.
mark
key Right
expect_spoken "SPEECH OUTPUT: '2.016."
# Closing the tool gives the focus back to the table, on chlorine.
mark
key alt+F4
expect_spoken "17 Хлор"

# The short form: Ctrl+T opens its window with the focus on the selected element, iron; each cell
# says where the element stands, the arrows and typing walk its own grid, and Ctrl+T closes it.
mark
key ctrl+t
expect_spoken "Короткая форма таблицы"
expect_spoken "26 Железо, феррум, восьмая группа, побочная подгруппа, 4 период"
mark
key Down
expect_spoken "44 Рутений, восьмая группа, побочная подгруппа, 5 период"
mark
key 1 1
expect_spoken "11 Натрий, первая группа, главная подгруппа, 3 период"
mark
key ctrl+t
expect_spoken "17 Хлор"
# The solubility table's window (Ctrl+R): each cell is read with its compound and solubility,
# with the anion's column header as the focus reaches another column; a new row is read whole,
# each cell's compound naming the row's cation.
mark
key ctrl+r
expect_spoken "Растворимость кислот, оснований и солей в воде"
expect_spoken "table with 22 rows 13 columns"
mark
key Down Down Down Down Down Down Down Down Down Down Down Down Down Down Down Down Down
expect_spoken "AgCH₃COO: малорастворим"
mark
key Right Right
expect_spoken "Cl⁻, хлорид"
expect_spoken "AgCl: нерастворим"
# Closing it gives the focus back to the table, on chlorine.
mark
key alt+F4
expect_spoken "17 Хлор"

# Ctrl+E opens the selected iron's atom in a window of its own, read line by line, the formula's
# superscripts as numbers.
mark
key ctrl+e
expect_spoken "Строение атома: Железо"
expect_spoken "List with 10 items"
mark
key Down
expect_spoken "Электроны по уровням: 2, 8, 14, 2"
mark
key Down
expect_spoken "Электронная формула: 1s 2, 2s 2, 2p 6, 3s 2, 3p 6, 3d 6, 4s 2"
mark
key Home
expect_spoken "Заряд ядра: плюс 26"
mark
key End Up
expect_spoken "3d: шесть электронов, четыре неспаренных"
echo "Orca check passed"
