"""What the AT-SPI checks share: the program's application on the accessibility bus, waited for
until a deadline, and a walk of its tree as deep as the program's widgets go."""
import time

import pyatspi

# Deeper than the window's deepest widget (a cell in a list in a tab in a frame) stands.
DEPTH = 14


def find_application(pid, deadline):
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == pid:
                return app
        time.sleep(0.3)
    raise SystemExit("no application with process id %d on the accessibility bus" % pid)


def walk(node, depth=0):
    yield node
    if depth >= DEPTH:
        return
    for child in node:
        if child is not None:
            yield from walk(child, depth + 1)
