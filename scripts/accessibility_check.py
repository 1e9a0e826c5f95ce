"""Reads the running program's accessibility tree as a screen reader does (AT-SPI through pyatspi):
finds the element "17 Хлор", invokes its press action and reads the heading back, the year's
range and the check list's check boxes.

Usage: accessibility_check.py PID   (the program's process id). Exit status 0 when all holds."""
import sys
import time

import pyatspi

from atspi_tree import find_application, walk

ELEMENT = "17 Хлор"
HEADING = "17 Хлор"
DEADLINE = time.monotonic() + 40


def find(app, predicate, what):
    while time.monotonic() < DEADLINE:
        for node in walk(app):
            if predicate(node):
                return node
        time.sleep(0.5)
    raise SystemExit("not found: " + what)


def main():
    app = find_application(int(sys.argv[1]), DEADLINE)
    element = find(app, lambda n: n.name == ELEMENT, ELEMENT)
    print("found:", element.name, "|", element.description, "|", element.getRoleName())
    table = element.parent
    print("table:", table.name, table.getRoleName(), "children", table.childCount)
    action = element.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "press" not in [n.lower() for n in names]:
        raise SystemExit("no press action: %r" % names)
    action.doAction([n.lower() for n in names].index("press"))
    heading = find(app, lambda n: n.getRoleName() == "label" and HEADING in (n.name or ""), "heading " + HEADING)
    print("heading:", repr(heading.name))
    chart = find(app, lambda n: n.name == "Природные изотопы", "chart")
    print("chart:", chart.description)
    if "Изотоп 35" not in chart.description:
        raise SystemExit("chart description lacks the isotopes: %r" % chart.description)
    years = find(app, lambda n: n.name == "Год" and n.getRoleName() == "spin button", "year spin box")
    value = years.queryValue()
    print("year:", value.currentValue, value.minimumValue, value.maximumValue)
    if (value.minimumValue, value.maximumValue) != (1500, 2010):
        raise SystemExit("year range %r" % ((value.minimumValue, value.maximumValue),))
    # The check list's items are check boxes with their ticks: the nine filters ticked, history not.
    # (Qt 6.4's bridge does not pass their "checkable" state on; a check box is one by its role.)
    check_list = find(app, lambda n: n.name == "Представление" and n.getRoleName() == "list", "check list")
    items = [check_list.getChildAtIndex(i) for i in range(check_list.childCount)]
    ticks = [(item.name, item.getRoleName(), item.getState().contains(pyatspi.STATE_CHECKED)) for item in items]
    print("check list:", ticks)
    expected = [(name, "check box", name != "История") for name, _, _ in ticks]
    if len(ticks) != 10 or ticks != expected or ticks[1][0] != "Металлы":
        raise SystemExit("check list items %r" % ticks)
    print("accessibility check passed")


main()
