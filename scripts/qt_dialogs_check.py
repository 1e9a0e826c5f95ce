"""Reads the buttons of the dialogs Qt draws for the running program over AT-SPI, as a screen reader
does: the save dialog's, the "replace?" question's and the print dialog's, each opened with its
shortcut (xdotool), and checks that they are in the window's language, Russian or English.

Usage: qt_dialogs_check.py PID [ru|en]   (the program's process id and the language its settings
name, Russian without; a file of the name the save dialog offers, "таблица.png" or "table.png", waits
in the folder the dialog opens in, so that saving there asks whether to replace it).
Exit status 0 when all holds."""
import subprocess
import sys
import time

import pyatspi

from atspi_tree import find_application, walk

DEADLINE = time.monotonic() + 60

# The dialogs' titles, which the program gives, and their buttons, which Qt's translation writes.
TEXTS = {
    "ru": {"save title": "Сохранить таблицу", "save": "Сохранить", "cancel": "Отмена", "yes": "Да",
           "no": "Нет", "print title": "Печать", "print": "Печать", "language": "Russian",
           "window": "Периодическая система химических элементов"},
    "en": {"save title": "Save the table", "save": "Save", "cancel": "Cancel", "yes": "Yes", "no": "No",
           "print title": "Print", "print": "Print", "language": "English"},
}


def showing_window(app, title, seconds):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        for window in app:
            if window is not None and window.name == title and window.getState().contains(pyatspi.STATE_SHOWING):
                return window
        time.sleep(0.2)
    return None


def find_window(app, title):
    window = showing_window(app, title, DEADLINE - time.monotonic())
    if window is None:
        raise SystemExit("no window %r; the program shows %r" % (title, [w.name for w in app if w is not None]))
    return window


def buttons(window):
    return {node.name for node in walk(window) if node.getRoleName() == "push button" and node.name}


def press(window, name):
    for node in walk(window):
        if node.getRoleName() == "push button" and node.name == name:
            action = node.queryAction()
            action.doAction(0)
            return
    raise SystemExit("no button %r in %r" % (name, window.name))


def gone(app, title):
    while time.monotonic() < DEADLINE:
        if not any(w is not None and w.name == title and w.getState().contains(pyatspi.STATE_SHOWING) for w in app):
            return
        time.sleep(0.2)
    raise SystemExit("the window %r did not close" % title)


def expect(window, wanted):
    shown = buttons(window)
    print("%s: %s" % (window.name, sorted(shown)))
    missing = set(wanted) - shown
    if missing:
        raise SystemExit("%r lacks the buttons %r; it shows %r" % (window.name, sorted(missing), sorted(shown)))


def active_window():
    named = subprocess.run(["xdotool", "getactivewindow", "getwindowname"], capture_output=True, text=True)
    return named.stdout.strip()


def wait_active(title):
    """The keys go to the program's window once the window manager has made it the active one."""
    while active_window() != title:
        if time.monotonic() > DEADLINE:
            raise SystemExit("the program's window %r did not become active (%r is)" % (title, active_window()))
        time.sleep(0.2)


def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "100", *keys], check=True)


def main():
    texts = TEXTS[sys.argv[2] if len(sys.argv) > 2 else "ru"]
    app = find_application(int(sys.argv[1]), DEADLINE)
    title = next(w.name for w in app if w is not None)
    wait_active(title)
    key("ctrl+s")
    save = find_window(app, texts["save title"])
    expect(save, [texts["save"], texts["cancel"]])
    press(save, texts["save"])
    # The picture's name is taken as the dialog offers it: that file exists, and the question comes.
    for _ in range(100):
        question = [w for w in app if w is not None and w.getRoleName() in ("alert", "dialog") and
                    w.name != save.name and w.getState().contains(pyatspi.STATE_SHOWING)]
        if question:
            break
        time.sleep(0.2)
    else:
        raise SystemExit("the question whether to replace the file did not come")
    expect(question[0], [texts["yes"], texts["no"]])
    press(question[0], texts["no"])
    gone(app, save.name)
    wait_active(title)

    # Qt may take the first key after the question closed for the question's window: the shortcut
    # is pressed again while no dialog shows (once the dialog is up, it takes no Ctrl+P).
    printing = None
    while printing is None and time.monotonic() < DEADLINE:
        key("ctrl+p")
        printing = showing_window(app, texts["print title"], 3)
    if printing is None:
        raise SystemExit("the print dialog did not open")
    expect(printing, [texts["print"], texts["cancel"]])
    press(printing, texts["cancel"])
    gone(app, texts["print title"])
    print("Qt's dialogs are in %s" % texts["language"])
    if texts is TEXTS["en"]:
        back_to_russian(app, title)


def back_to_russian(app, title):
    """Chooses Russian in the English window's menu from the keyboard: the window is made anew in
    Russian, and the program lives on under the accessibility bus."""
    wait_active(title)
    # From the table Shift+Tab reaches the command button; its menu opens with its first item
    # current under a screen reader, and the language's submenu is the seventh.
    key("shift+Tab")
    time.sleep(0.5)
    key("space")
    time.sleep(1)
    key("Down", "Down", "Down", "Down", "Down", "Down", "Right")
    time.sleep(0.5)
    key("Return")
    russian = find_window(app, TEXTS["ru"]["window"])
    expect(russian, ["Печать и сохранение"])
    # Qt's own texts followed at once.
    wait_active(russian.name)
    key("ctrl+s")
    save = find_window(app, TEXTS["ru"]["save title"])
    expect(save, [TEXTS["ru"]["save"], TEXTS["ru"]["cancel"]])
    press(save, TEXTS["ru"]["cancel"])
    gone(app, save.name)
    print("the window was made anew in Russian, Qt's dialogs too")


main()
