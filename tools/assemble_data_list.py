#!/usr/bin/env python3
"""Assembles the built-in data list src/data/lists/data.txt from its section fragments.

Each section is authored as a fragment file NNNN.txt in one folder, NNNN being the index (from 0) of the
section's header line in the finished list, zero-padded to four digits. A fragment holds exactly the
section's lines after its header, UTF-8 without BOM, every line ended by "\\n". The assembler writes each
header followed by its fragment, in list order, and ends the list with "[#]".

The fragments' bytes are copied as they are: blank lines and single blanks are data (element 117's
density line is one blank), so nothing is stripped. The script refuses to write when a fragment is
missing or has the wrong number of lines, and checks that every header lands on its index.

The fragments are not kept in the repository: the list itself is the source. To change a section,
split the list into fragments, edit them and assemble them again:

    tools/assemble_data_list.py --split /tmp/sections
    tools/assemble_data_list.py /tmp/sections

Usage: tools/assemble_data_list.py FRAGMENT_FOLDER [-o OUTPUT]
       tools/assemble_data_list.py --split FRAGMENT_FOLDER [-o LIST]
"""

import argparse
import sys
from pathlib import Path

# (header, number of lines after it), in list order.
SECTIONS = [
    ("[Atommasse]", 118), ("[EKonfig]", 118), ("[Enegativ]", 118), ("[Schalen]", 118),
    ("[Zeit]", 118), ("[Dichte]", 118), ("[STEmp]", 118), ("[SiTemp]", 118),
    ("[IRadius]", 118), ("[IVolt]", 118), ("[Erde]", 118), ("[ARadius]", 118),
    ("[Enthalpie]", 118), ("[Wert]", 122), ("[IVolt2]", 118), ("[IVolt3]", 118),
    ("[ES]", 121), ("[Flamme]", 111), ("[KoRadius]", 118), ("[EAffin]", 109),
    ("[Farbe]", 118), ("[EN2]", 116), ("[franz]", 118), ("[span]", 118),
    ("[engl]", 118), ("[Agg]", 118), ("[SHeat]", 117), ("[WLeit]", 118),
    ("[Bener]", 118), ("[Vener]", 118), ("[Neg]", 119), ("[Agg2]", 118),
    ("[]", 109), ("[OZ]", 109),
]
END_HEADER = "[#]"
TOTAL_LINES = 4018


def read_fragment(path: Path, header: str, count: int) -> list[str]:
    """The fragment's lines without their "\\n"; raises ValueError on any fault of form."""
    data = path.read_bytes()
    if data.startswith(b"\xef\xbb\xbf"):
        raise ValueError(f"{path.name} ({header}): starts with a byte order mark")
    if b"\r" in data:
        raise ValueError(f"{path.name} ({header}): contains a carriage return")
    if count and not data.endswith(b"\n"):
        raise ValueError(f"{path.name} ({header}): last line is not ended by a line feed")
    text = data.decode("utf-8")  # raises on ill-formed UTF-8
    lines = text.split("\n")[:-1] if text else []
    if len(lines) != count:
        raise ValueError(f"{path.name} ({header}): {len(lines)} lines, expected {count}")
    for i, line in enumerate(lines, 1):
        if line.startswith("["):
            raise ValueError(f"{path.name} ({header}): line {i} begins with '[' like a header")
    return lines


def assemble(folder: Path) -> list[str]:
    out: list[str] = []
    problems = []
    for header, count in SECTIONS:
        path = folder / f"{len(out):04d}.txt"
        out.append(header)
        try:
            out.extend(read_fragment(path, header, count))
        except (OSError, ValueError) as error:
            problems.append(str(error))
            out.extend([""] * count)  # keeps later indexes right so every fault is reported at once
    out.append(END_HEADER)
    if problems:
        raise ValueError("\n".join(problems))
    return out


def check(lines: list[str]) -> None:
    if len(lines) != TOTAL_LINES:
        raise ValueError(f"{len(lines)} lines, expected {TOTAL_LINES}")
    index = 0
    for header, count in SECTIONS:
        if lines[index] != header:
            raise ValueError(f"line {index} is {lines[index]!r}, expected {header}")
        index += count + 1
    headers = [i for i, line in enumerate(lines) if line.startswith("[")]
    if len(headers) != len(SECTIONS) + 1 or lines[-1] != END_HEADER:
        raise ValueError("unexpected header lines")


def split(list_path: Path, folder: Path) -> int:
    """Writes one fragment per section of the list; the reverse of assemble."""
    lines = list_path.read_bytes().decode("utf-8").split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    check(lines)
    folder.mkdir(parents=True, exist_ok=True)
    index = 0
    for _, count in SECTIONS:
        body = lines[index + 1:index + 1 + count]
        (folder / f"{index:04d}.txt").write_bytes("".join(line + "\n" for line in body).encode("utf-8"))
        index += count + 1
    return len(SECTIONS)


def main() -> int:
    root = Path(__file__).resolve().parent.parent
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("fragments", type=Path, help="folder holding NNNN.txt fragments")
    parser.add_argument("-o", "--output", type=Path, default=root / "src/data/lists/data.txt",
                        help="the list to write (or, with --split, to read)")
    parser.add_argument("--split", action="store_true", help="write the list's fragments into the folder")
    args = parser.parse_args()
    if args.split:
        try:
            count = split(args.output, args.fragments)
        except (OSError, ValueError) as error:
            print(f"assemble_data_list: {error}", file=sys.stderr)
            return 1
        print(f"wrote {count} fragments to {args.fragments}")
        return 0
    try:
        lines = assemble(args.fragments)
        check(lines)
    except ValueError as error:
        print(f"assemble_data_list: {error}", file=sys.stderr)
        return 1
    args.output.write_bytes("".join(line + "\n" for line in lines).encode("utf-8"))
    print(f"wrote {args.output} ({len(lines)} lines)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
