#!/usr/bin/env python3
"""Writes the seed inputs of the display and export-arguments fuzz targets into fuzz/corpus/<target>/:
every property with the window's ticks, the spin ranges' bounds and the 32-bit extremes, points on and
off the table; and the export tool's commands with good and hostile arguments. Inputs kept from a
campaign are added by hand beside these; rerunning this script rewrites only the files it names.

    fuzz/make_app_corpus.py
"""

import pathlib
import struct

CORPUS = pathlib.Path(__file__).resolve().parent / "corpus"
PROPERTY_COUNT = 20
INT_MIN, INT_MAX = -(2**31), 2**31 - 1


def write(target, name, data):
    folder = CORPUS / target
    folder.mkdir(parents=True, exist_ok=True)
    (folder / name).write_bytes(data)


def display(prop, ticks, wide, year, temperature, x, y):
    return struct.pack("<BHB4i", prop, ticks, wide, year, temperature, x, y)


def display_seeds():
    all_kinds = 0x1FF
    for p in range(PROPERTY_COUNT):
        write("display", f"property-{p:02}", display(p, all_kinds, 0, 1700, 20, 90, 50))
    edges = {
        "history-1500": display(4, all_kinds | 0x200, 0, 1500, 20, 500, 200),
        "history-2008": display(4, all_kinds | 0x200, 1, 2008, 20, 953, 50),
        "history-int-min": display(4, all_kinds | 0x200, 0, INT_MIN, 20, 0, 0),
        "history-int-max": display(4, all_kinds | 0x200, 0, INT_MAX, 20, 888, 409),
        "state-minus-273": display(17, all_kinds, 0, 1700, -273, 70, 30),
        "state-1000": display(17, all_kinds, 0, 1700, 1000, 110, 69),
        "state-int-min": display(17, all_kinds, 0, 1700, INT_MIN, -1, -1),
        "state-int-max": display(17, all_kinds, 1, 1700, INT_MAX, 889, 410),
        "nothing-ticked": display(0, 0, 0, 1700, 20, 300, 300),
        "point-int-min": display(2, 0x0F5, 0, 1700, 20, INT_MIN, INT_MIN),
        "point-int-max": display(2, 0x0F5, 1, 1700, 20, INT_MAX, INT_MAX),
        "wide-cells": display(19, 0x3FF, 1, 1800, 20, 1004, 69),
        "empty": b"",
    }
    for name, data in edges.items():
        write("display", name, data)


def arguments(*words):
    return b"\0".join(w.encode("utf-8") if isinstance(w, str) else w for w in words)


def export_seeds():
    seeds = {
        "table": ("table", "--property", "2", "--hide", "1,6", "--output", "t.png"),
        "table-history": ("table", "--history", "1800", "--temperature", "-5000", "--output", "h.png"),
        "table-stdout": ("table", "--property", "17", "--output", "-"),
        "table-existing": ("table", "--output", "existing.png"),
        "table-folder": ("table", "--output", "folder"),
        "table-missing-folder": ("table", "--output", "missing/t.png"),
        "table-no-output": ("table", "--property", "3"),
        "table-repeated": ("table", "--property", "1", "--property", "2", "--output", "t.png"),
        "table-equals": ("table", "--property=19", "--hide=0,8", "--output=t.png"),
        "table-huge": ("table", "--property", "99999999999999999999", "--output", "t.png"),
        "table-hex": ("table", "--temperature", "0x10", "--output", "t.png"),
        "table-spaces": ("table", "--history", " 1800", "--output", "with space.png"),
        "table-line-feed": ("table", "--property", "5\n", "--output", "t.png"),
        "table-arabic-digits": ("table", "--property", "\u0665", "--output", "t.png"),
        "table-cyrillic": ("table", "--output", "таблица.png"),
        "table-not-utf8": ("table", "--output", b"\xff\xfe.png"),
        "table-qt-option": ("table", "-platform", "xcb", "--output", "t.png"),
        "table-help-all": ("table", "--help-all"),
        "element": ("element", "26"),
        "element-chart": ("element", "1", "--chart", "c.png"),
        "element-chart-existing-bad": ("element", "0", "--chart", "existing.png"),
        "element-chart-stdout": ("element", "1", "--chart", "-"),
        "element-two-lines": ("element", "x\ny"),
        "element-escape": ("element", "\x1b[31m\u2028\x7f"),
        "element-help": ("element", "--help"),
        "element-two": ("element", "1", "2"),
        "list-data": ("list", "data"),
        "list-captions": ("list", "captions"),
        "list-unknown": ("list", "--", "-x"),
        "help": ("--help",),
        "unknown-command": ("draw",),
        "empty-argument": ("",),
    }
    for name, words in seeds.items():
        write("export_arguments", name, arguments(*words))
    write("export_arguments", "no-arguments", b"")


display_seeds()
export_seeds()
