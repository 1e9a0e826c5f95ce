#!/usr/bin/env python3
"""Reads the export tool's data for spreadsheets back with Python's own parsers, the csv module
(RFC 4180) and the json module (strict: no NaN or Infinity), and checks that the two formats agree
field by field: 118 rows, the same keys in the same order, an empty CSV field where JSON has null,
a number where JSON has a number, a text with commas kept whole, non-ASCII names intact.

Usage: export_data_formats.py PATH/TO/periodic-table-export
"""

import csv
import io
import json
import subprocess
import sys

ELEMENT_COUNT = 118


def run(tool, *arguments):
    done = subprocess.run([tool, *arguments], capture_output=True, check=False, timeout=60)
    if done.returncode != 0 or done.stderr:
        sys.exit(f"{' '.join(arguments)}: status {done.returncode}, {done.stderr!r}")
    return done.stdout


def refuse_constant(name):
    raise ValueError(f"not JSON: {name}")


def check(condition, message, failures):
    if not condition:
        failures.append(message)


def main():
    tool = sys.argv[1]
    csv_bytes = run(tool, "data", "--format", "csv")
    json_bytes = run(tool, "data", "--format", "json")
    names = run(tool, "list", "names").decode("utf-8").split("\n")
    failures = []

    # Every record ends with CR LF; a line feed alone occurs nowhere, not even inside a field.
    check(csv_bytes.endswith(b"\r\n"), "the CSV does not end with CR LF", failures)
    check(csv_bytes.count(b"\n") == csv_bytes.count(b"\r\n"), "the CSV has a bare line feed", failures)

    records = list(csv.reader(io.StringIO(csv_bytes.decode("utf-8"), newline=""), strict=True))
    objects = json.loads(json_bytes.decode("utf-8"), parse_constant=refuse_constant)
    header, rows = records[0], records[1:]
    check(len(set(header)) == len(header), "the CSV header repeats a key", failures)
    check(len(rows) == ELEMENT_COUNT, f"{len(rows)} CSV rows", failures)
    check(isinstance(objects, list) and len(objects) == ELEMENT_COUNT, "the JSON is not 118 objects", failures)

    texts_with_commas = 0
    for n, (row, element) in enumerate(zip(rows, objects), start=1):
        check(len(row) == len(header), f"element {n}: {len(row)} CSV fields for {len(header)} keys", failures)
        check(list(element) == header, f"element {n}: the JSON keys differ from the CSV header", failures)
        for key, field in zip(header, row):
            value = element.get(key)
            where = f"element {n}, {key}"
            if value is None:
                check(field == "", f"{where}: JSON null but CSV {field!r}", failures)
            elif isinstance(value, bool):
                failures.append(f"{where}: a JSON boolean")
            elif isinstance(value, (int, float)):
                check(field != "" and float(field) == value, f"{where}: CSV {field!r}, JSON {value!r}", failures)
            else:
                check(value != "", f"{where}: an empty JSON text, which CSV cannot tell from null", failures)
                check(field == value, f"{where}: CSV {field!r}, JSON {value!r}", failures)
                texts_with_commas += key == "discoverers" and "," in value
        check(element["number"] == n, f"row {n} holds element {element['number']}", failures)
        # The names as the built-in list writes them: Russian (Cyrillic) and Latin.
        check(element["name_russian"] == names[n - 1], f"element {n}: Russian name {element['name_russian']!r}",
              failures)
        check(element["name_latin"] == names[n - 1 + ELEMENT_COUNT], f"element {n}: Latin name", failures)
        check(any(ord(c) > 0x7F for c in element["name_russian"]), f"element {n}: Russian name is ASCII",
              failures)
    check(texts_with_commas > 0, "no discoverers' text with a comma was read whole", failures)

    for failure in failures[:40]:
        print(failure)
    if failures:
        sys.exit(f"{len(failures)} disagreements")
    print(f"{len(rows)} rows of {len(header)} fields agree; {texts_with_commas} discoverers' texts hold commas")


if __name__ == "__main__":
    main()
