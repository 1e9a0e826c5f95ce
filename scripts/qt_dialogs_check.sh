#!/usr/bin/env bash
# The dialogs Qt draws for the program (the save dialog, the "replace?" question, the print dialog)
# are in Russian whatever the system's locale: under each of the locales given (C, English and German
# by default), in a session of its own with a window manager (scripts/accessibility_session.sh,
# openbox), starts the program and reads their buttons over AT-SPI (scripts/qt_dialogs_check.py).
# The run changes no choice of the user's, and so leaves no settings file of the program's.
# With --english the settings file names English, as the window's menu writes it: then the same
# dialogs are in English, under the Russian locale too; Russian chosen in the menu then makes the
# window anew in Russian and is the one change written to the file.
# Usage: qt_dialogs_check.sh [--english] PATH/TO/periodic-table [LOCALE...]
set -euo pipefail
language=ru
if [ "${1:-}" = --english ]; then
    language=en
    shift
fi
program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${SESSION_SCRATCH:-}" ]; then
    options=()
    [ "$language" = ru ] || options=(--english)
    exec bash "$here/accessibility_session.sh" bash "$here/qt_dialogs_check.sh" "${options[@]}" "$program" "${@:2}"
fi
locales=("${@:2}")
if [ ${#locales[@]} -eq 0 ]; then
    if [ "$language" = ru ]; then locales=(C en_US.UTF-8 de_DE.UTF-8); else locales=(ru_RU.UTF-8 C); fi
fi
# The name the save dialog offers for the table, in the window's language.
if [ "$language" = ru ]; then offered=таблица.png; else offered=table.png; fi

openbox >"$SESSION_SCRATCH/openbox.log" 2>&1 &
manager_pid=$!
program_pid=""
trap 'kill $program_pid $manager_pid 2>/dev/null || true' EXIT
# The manager is ready once it has named itself on the root window; a window mapped before would
# stay unframed and never become active.
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    kill -0 "$manager_pid" 2>/dev/null || { cat "$SESSION_SCRATCH/openbox.log" >&2; exit 1; }
    sleep 0.1
done

for locale in "${locales[@]}"; do
    # A home of its own, where the save dialog opens and a picture of the table's name waits.
    home=$SESSION_SCRATCH/home-$locale
    mkdir -p "$home"
    : >"$home/$offered"
    settings=$home/.config/io.github.ptable/periodic_table.ini
    if [ "$language" != ru ]; then
        mkdir -p "$(dirname "$settings")"
        printf '[General]\nlanguage=%s\n' "$language" >"$settings"
        # What the file holds once Russian has been chosen in the menu.
        printf '[General]\nlanguage=ru\n' >"$SESSION_SCRATCH/settings-$locale"
    fi
    HOME=$home XDG_CONFIG_HOME=$home/.config LANG=$locale LC_ALL=$locale LANGUAGE= \
        "$program" >"$SESSION_SCRATCH/program-$locale.log" 2>&1 &
    program_pid=$!
    status=0
    echo "locale $locale:"
    timeout 90 /usr/bin/python3 "$here/qt_dialogs_check.py" "$program_pid" "$language" || status=$?
    kill "$program_pid" 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
    program_pid=""
    if [ "$status" -ne 0 ]; then
        echo "qt_dialogs_check.py failed under $locale ($status); the program said:" >&2
        cat "$SESSION_SCRATCH/program-$locale.log" >&2
        exit "$status"
    fi
    # No choice was changed but the language: the program kept nothing else (Qt's file dialog keeps
    # its own history in QtProject.conf beside it).
    if [ "$language" != ru ]; then
        if ! cmp -s "$settings" "$SESSION_SCRATCH/settings-$locale" ||
            [ "$(find "$home/.config/io.github.ptable" -type f | wc -l)" -ne 1 ]; then
            echo "the settings do not hold the language chosen, and it alone:" >&2
            cat "$settings" >&2
            find "$home/.config" >&2
            exit 1
        fi
    elif [ -e "$home/.config/io.github.ptable" ]; then
        echo "a run that changed no choice wrote settings:" >&2
        find "$home/.config" >&2
        exit 1
    fi
done
