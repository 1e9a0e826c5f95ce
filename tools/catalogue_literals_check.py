#!/usr/bin/env python3
"""Checks that the sources whose texts live in the catalogue (src/text) hold no text of their own: no
string literal there has a Cyrillic letter, the mark of a text written in place today. Comments
do not count. A folder or file joins the list once its texts are moved into the catalogue.

Usage: catalogue_literals_check.py SOURCE_ROOT   Exit status 0 when none is found; else each is
listed with its file and line."""
import pathlib
import re
import sys

# The sources whose every user-visible text comes from the catalogue.
MOVED = [
    "src/formula",
    "src/atom",
    "src/reference",
    "src/data",
    "src/properties",
    "src/view",
    "src/details",
    "src/app/export/MassCommand.cpp",
    "src/app/export/SolubilityCommand.cpp",
    "src/app/export/SeriesCommand.cpp",
    "src/app/export/StructureCommand.cpp",
    # The window and the Qt layer, each folder's own files.
    "src/app",
    "src/app/files",
    "src/platform",
    "src/platform/accessibility",
    "src/platform/accessibility/qt64",
    # The web page: its bindings and page.html, whose script takes every text from the core.
    "src/web",
]

# Files of the moved folders whose Cyrillic literals are the Russian language itself, not texts a
# translation replaces: how a Russian voice is made to read (number words, units declined by count,
# orbital letters; the symbols' school readings) and the letters that look alike or fold to lower case.
LANGUAGE_DATA = {
    "src/data/SpokenForm.cpp",
    "src/data/SymbolReadings.h",
    "src/data/SpeechText.cpp",
    "src/data/TextHelpers.h",
}

# Literals with Cyrillic letters that are no text: a file's (relative to SOURCE_ROOT) literals a user
# never reads.
NOT_TEXTS = {
    # the letters a font must draw to be usable, tried on the font and never shown
    ("src/platform/UsableFont.cpp", '"7FeЖ"'),
}

CYRILLIC = re.compile("[\u0400-\u04ff]")
# A string or character literal, with any prefix (u, u8, L, R is not used here); or a comment.
TOKEN = re.compile(r'//[^\n]*|/\*.*?\*/|(?:u8|u|U|L)?"(?:\\.|[^"\\\n])*"|(?:u8|u|U|L)?\'(?:\\.|[^\'\\\n])*\'', re.S)


def literals(text):
    for match in TOKEN.finditer(text):
        token = match.group(0)
        if not token.startswith(("//", "/*")):
            yield text.count("\n", 0, match.start()) + 1, token


def main():
    root = pathlib.Path(sys.argv[1])
    found = ["%s: exempt as language data but missing" % entry for entry in sorted(LANGUAGE_DATA)
             if not (root / entry).exists()]
    for entry in MOVED:
        path = root / entry
        if not path.exists():
            found.append("%s: listed but missing" % entry)
            continue
        files = sorted(path.glob("*.[ch]*")) if path.is_dir() else [path]
        for file in files:
            if file.relative_to(root).as_posix() in LANGUAGE_DATA:
                continue
            for line, token in literals(file.read_text(encoding="utf-8")):
                if CYRILLIC.search(token) and (file.relative_to(root).as_posix(), token) not in NOT_TEXTS:
                    found.append("%s:%d: %s" % (file.relative_to(root), line, token))
    if found:
        print("texts written in place instead of the catalogue (src/text):", *found, sep="\n  ")
        return 1
    print("no text outside the catalogue in %d sources" % len(MOVED))
    return 0


sys.exit(main())
