#!/usr/bin/env python3
"""Writes the built-in list of oxidation states, src/data/lists/oxidation.txt, from the periodic
table data of pymatgen (MIT licence; Debian's package python3-pymatgen 2022.11.7+dfsg1, file
pymatgen/core/periodic_table.json).

The source lists no state for the heavier noble gases, whose fluorides and oxides are known: their
states are taken from N. N. Greenwood and A. Earnshaw, Chemistry of the Elements, 2nd edition
(1997), chapter 18 (KrF2; XeF2, XeF4, XeF6 and XeO4; RnF2).

One line for each element 1 to 118 in order: its characteristic oxidation states ("Common
oxidation states"), ";", then the other known ones ("Oxidation states" less the characteristic
ones), each list ascending, signed and separated by commas: "+2,+3;-2,-1,+1,+4,+5,+6". An element
for which the source gives no state has an empty line: unknown.

    tools/oxidation_states.py > src/data/lists/oxidation.txt   # write the list
    tools/oxidation_states.py --check src/data/lists/oxidation.txt   # the list is what it writes
"""

import json
import sys

SOURCE = "/usr/lib/python3/dist-packages/pymatgen/core/periodic_table.json"

# Greenwood and Earnshaw, chapter 18: characteristic states, other states.
NOBLE_GAS_STATES = {36: ([2], []), 54: ([2, 4, 6], [8]), 86: ([2], [])}


def signed(states):
    return ",".join(f"{state:+d}" for state in sorted(states))


def lines(table):
    by_number = {entry["Atomic no"]: entry for entry in table.values()}
    out = []
    for number in range(1, 119):
        entry = by_number.get(number, {})
        characteristic = set(entry.get("Common oxidation states") or [])
        every = set(entry.get("Oxidation states") or []) | characteristic
        if not every and number in NOBLE_GAS_STATES:
            characteristic = set(NOBLE_GAS_STATES[number][0])
            every = characteristic | set(NOBLE_GAS_STATES[number][1])
        others = every - characteristic
        out.append(f"{signed(characteristic)};{signed(others)}" if every else "")
    return out


def main(arguments):
    with open(SOURCE, encoding="utf-8") as source:
        text = "".join(line + "\n" for line in lines(json.load(source)))
    if arguments[:1] == ["--check"] and len(arguments) == 2:
        with open(arguments[1], encoding="utf-8") as written:
            if written.read() != text:
                print(f"{arguments[1]} differs from what {SOURCE} gives: run {sys.argv[0]}", file=sys.stderr)
                return 1
        return 0
    if arguments:
        print(__doc__, file=sys.stderr)
        return 2
    sys.stdout.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
