#!/usr/bin/env python3
"""Looks for the wrong forms that docs/corrections.md lists as mended in everything the export tool
writes as text: the four built-in lists, the sheet of every element with its isotope lines, the data
for spreadsheets and the texts of every property's table (its legend) in SVG. Any old form found
is reported with the output it stands in; so is a sheet or list line with a comma not followed by a
blank where names are joined.

Usage: mended_texts_check.py PATH/TO/periodic-table-export
"""

import os
import re
import subprocess
import sys
import tempfile

ELEMENT_COUNT = 118
PROPERTY_COUNT = 20

# The Latin names replaced, some of them English names too ("Cobalt"): looked for as a Latin name.
OLD_LATIN_NAMES = [
    "Bor", "Fluor", "Phosphoros", "Chloros", "Chromos", "Mangan", "Cobalt", "Nickel", "Arsen",
    "Selen", "Bromos", "Zirkonium", "Molybdos", "Tellus", "Iod", "Lanthan", "Cer", "Praseodym",
    "Neodym", "Tantal", "Wolfram", "Platin", "Astat", "Bismutum", "Tennessine",
]

# Whole words or phrases that a correction replaced; each is searched as it stands.
OLD_FORMS = [
    "Flourine",
    # data
    "Kr 4d6 5s1", "4d6 5s1", "76.638", "4.4 г/л",
    # legends and titles
    "около 15", "более 40 В", "менее чем", "> 800", "Напряжение ионизации", "Потенциал ионизации",
    "Основная валентность", "Физическое состояние", "теплоемкость",
    # isotope lines and sheet words
    "Стабильные изотопы", "(активно)", "стабильные или долгоживущие", "основная группа",
    "Основные группы", "Актиниды", "Легкий металл", "Легкие металлы", "легкие металлы",
    "древних времен", "твердое", "основной",
]


def run(tool, *arguments):
    done = subprocess.run([tool, *arguments], capture_output=True, check=False, timeout=60)
    if done.returncode != 0:
        sys.exit(f"{' '.join(arguments)}: status {done.returncode}, {done.stderr!r}")
    return done.stdout.decode("utf-8")


def svg_texts(path):
    with open(path, encoding="utf-8") as svg:
        return "\n".join(re.findall(r">([^<>]+)</text>", svg.read()))


def main():
    tool = sys.argv[1]
    outputs = {f"list {name}": run(tool, "list", name) for name in ("captions", "names", "data", "isotopes")}
    for n in range(1, ELEMENT_COUNT + 1):
        outputs[f"element {n}"] = run(tool, "element", str(n))
    outputs["data csv"] = run(tool, "data", "--format", "csv", "--output", "-")
    with tempfile.TemporaryDirectory() as scratch:
        for p in range(PROPERTY_COUNT):
            path = os.path.join(scratch, f"table-{p}.svg")
            run(tool, "table", "--property", str(p), "--output", path)
            outputs[f"table {p}"] = svg_texts(path)

    failures = []
    for where, text in outputs.items():
        for form in OLD_FORMS:
            if re.search(rf"(?<!\w){re.escape(form)}(?!\w)", text):
                failures.append(f"{where}: the old form {form!r}")
        for name in OLD_LATIN_NAMES:
            if f"Латинское название\t{name}\n" in text or (where == "list names" and f"\n{name}\n" in text):
                failures.append(f"{where}: the old Latin name {name!r}")
        if where.startswith("element") and re.search(r",(?=\S)", text.split("\n")[6]):
            failures.append(f"{where}: a comma without a blank after it among the discoverers")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
