#!/usr/bin/env python3
"""Prints one SHA-256 per output of the export tool: every property's table, a spread of filter,
history and temperature settings, the same in the contrast palette, every element's sheet and
isotope chart in both palettes, every built-in list, the data for spreadsheets in CSV and JSON, and
the short form of the table, every element's atom structure, its lines and its pictures, and last
a representative output of every command in English (--language en).

Pictures are hashed by their decoded pixels (size, then RGBA rows), so a change of PNG compression
does not count as a change of output. Run it before and after a refactoring and compare:

    tools/regression_hashes.py build/periodic-table-export > before.txt
    ... change the code, rebuild ...
    tools/regression_hashes.py build/periodic-table-export | diff before.txt -
"""

import hashlib
import os
import struct
import subprocess
import sys
import tempfile
import zlib


def decode_png(data):
    """The PNG's width, height and 8-bit RGBA pixels, for the colour types the tool writes."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG file")
    pos, idat, header = 8, [], None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat.append(body)
        elif kind == b"IEND":
            break
    width, height, depth, colour_type, _, _, interlace = header
    channels = {0: 1, 2: 3, 4: 2, 6: 4}.get(colour_type)
    if depth != 8 or channels is None or interlace != 0:
        raise ValueError(f"unsupported PNG: depth {depth}, colour type {colour_type}")
    raw = zlib.decompress(b"".join(idat))
    stride = width * channels
    rows, previous, at = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[at], bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                predictor = left if pa <= pb and pa <= pc else (up if pb <= pc else corner)
                line[i] = (line[i] + predictor) & 0xFF
        rows.append(bytes(line))
        previous = line
    rgba = bytearray()
    for row in rows:
        for x in range(width):
            px = row[x * channels:(x + 1) * channels]
            if channels == 1:
                rgba += bytes((px[0], px[0], px[0], 255))
            elif channels == 2:
                rgba += bytes((px[0], px[0], px[0], px[1]))
            elif channels == 3:
                rgba += px + b"\xff"
            else:
                rgba += px
    return width, height, bytes(rgba)


def picture_hash(path):
    with open(path, "rb") as f:
        width, height, pixels = decode_png(f.read())
    return hashlib.sha256(struct.pack(">II", width, height) + pixels).hexdigest()


def run(tool, arguments):
    result = subprocess.run([tool] + arguments, capture_output=True, stdin=subprocess.DEVNULL)
    if result.returncode != 0:
        raise RuntimeError(f"{' '.join(arguments)}: exit {result.returncode}: {result.stderr.decode()}")
    return result.stdout


def table_cases():
    for t in (-273, -200, -40, 0, 20, 100, 357, 1000):
        yield f"state-at-{t}", ["--property", "17", "--temperature", str(t)]
    for hide in ("0", "1", "2", "3", "4", "5", "6", "7", "8", "0,7", "1,6", "0,1,2,3,4", "5,6,7,8",
                 "0,1,2,3,4,5,6,7,8"):
        yield f"hide-{hide}", ["--property", "5", "--hide", hide]
    for year in (1500, 1699, 1700, 1800, 1900, 1950, 2008, 2010, 3000):
        yield f"history-{year}", ["--property", "4", "--history", str(year)]
    yield "history-1800-hide-2", ["--property", "0", "--history", "1800", "--hide", "2"]
    yield "history-1900-state-0", ["--property", "17", "--history", "1900", "--temperature", "0"]
    yield "none-hide-0,7", ["--property", "19", "--hide", "0,7"]


def contrast_cases():
    """The contrast palette's tables where its marks and text colours meet hidden cells, frames and
    the temperature (every property's table comes from every_property)."""
    chosen = {"state-at--273", "state-at-1000", "hide-0,7", "history-1800", "history-1800-hide-2",
              "none-hide-0,7"}
    for name, arguments in table_cases():
        if name in chosen:
            yield f"contrast-{name}", arguments + ["--palette", "contrast"]


def short_form_cases():
    """The short form's tables where hidden cells, history mode and the temperature meet its cells
    (every property's short table in both palettes comes from every_property)."""
    chosen = {"state-at--273", "hide-0,7", "history-1800", "history-1800-hide-2"}
    for name, arguments in table_cases():
        if name in chosen:
            yield f"short-{name}", arguments + ["--layout", "short"]
    yield "short-contrast-hide-0,7", ["--property", "5", "--hide", "0,7", "--layout", "short", "--palette",
                                      "contrast"]


def every_property(tool, scratch, prefix, arguments, label="table"):
    """Every property's table in one run: the tool writes one file per property it has."""
    every = os.path.join(scratch, label.replace(" ", "-") + "-" + prefix)
    os.mkdir(every)
    run(tool, ["table", "--property", "all"] + arguments + ["--output", os.path.join(every, "table-%d.png")])
    written = sorted(int(name[len("table-"):-len(".png")]) for name in os.listdir(every))
    if written != list(range(len(written))):
        raise RuntimeError(f"--property all wrote properties {written}")
    for p in written:
        print(f"{label} {prefix}-{p} {picture_hash(os.path.join(every, f'table-{p}.png'))}")


def structures(tool, scratch):
    """Every element's structure: its lines, and its picture of the outer levels and of all."""
    for levels in ("outer", "all"):
        folder = os.path.join(scratch, f"structure-{levels}")
        os.mkdir(folder)
        text = run(tool, ["structure", "all", "--levels", levels, "--output", os.path.join(folder, "s%d.png")])
        sheets = text.decode().split("\n")[:-1]
        for n in range(1, 119):
            if levels == "outer":
                sheet = "\n".join(sheets[7 * (n - 1):7 * n]) + "\n"
                print(f"structure {n} lines {hashlib.sha256(sheet.encode()).hexdigest()}")
            print(f"structure {n} picture-{levels} {picture_hash(os.path.join(folder, f's{n}.png'))}")


def english(tool, scratch):
    """A representative output of every command with --language en: every property's table, every
    element's sheet, the lists, the data, the molar mass, the reference set and the structures."""
    picture = os.path.join(scratch, "english.png")

    def text(name, arguments):
        print(f"english {name} {hashlib.sha256(run(tool, arguments + ['--language', 'en'])).hexdigest()}")

    def drawn(name, arguments):
        run(tool, arguments + ["--language", "en"])
        print(f"english {name} {picture_hash(picture)}")
        os.remove(picture)

    every_property(tool, scratch, "property", ["--language", "en"], "english table")
    drawn("table short-property-0", ["table", "--layout", "short", "--output", picture])
    drawn("table state-at-20", ["table", "--property", "17", "--output", picture])
    drawn("table history-1800-hide-2", ["table", "--property", "0", "--history", "1800", "--hide", "2",
                                        "--output", picture])
    for n in range(1, 119):
        text(f"element {n} sheet", ["element", str(n)])
    for name in ("captions", "names"):
        text(f"list {name}", ["list", name])
    for data_format in ("csv", "json"):
        text(f"data {data_format}", ["data", "--format", data_format])
    for formula in ("CuSO4·5H2O", "TcO4-"):
        for mass_format in ("text", "csv", "json"):
            text(f"mass {formula} {mass_format}", ["mass", formula, "--format", mass_format])
        drawn(f"mass {formula} picture", ["mass", formula, "--picture", picture])
    for text_format in ("text", "csv", "json"):
        text(f"solubility {text_format}", ["solubility", "--format", text_format])
        for series in ("activity", "electronegativity"):
            text(f"series {series} {text_format}", ["series", series, "--format", text_format])
    drawn("solubility picture", ["solubility", "--output", picture])
    for series in ("activity", "electronegativity"):
        drawn(f"series {series} picture", ["series", series, "--output", picture])
    text("structure all lines", ["structure", "all"])
    drawn("structure 26 picture-all", ["structure", "26", "--levels", "all", "--output", picture])


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: regression_hashes.py PATH/TO/periodic-table-export")
    tool = os.path.abspath(sys.argv[1])
    os.environ["QT_QPA_PLATFORM"] = "offscreen"
    # The sheet writes abundances with the locale's decimal separator: fix one.
    os.environ["LC_ALL"] = "C.UTF-8"
    with tempfile.TemporaryDirectory() as scratch:
        every_property(tool, scratch, "property", [])
        every_property(tool, scratch, "contrast-property", ["--palette", "contrast"])
        picture = os.path.join(scratch, "picture.png")
        for name, arguments in [*table_cases(), *contrast_cases()]:
            run(tool, ["table"] + arguments + ["--output", picture])
            print(f"table {name} {picture_hash(picture)}")
            os.remove(picture)
        for n in range(1, 119):
            text = run(tool, ["element", str(n), "--chart", picture])
            print(f"element {n} sheet {hashlib.sha256(text).hexdigest()}")
            print(f"element {n} chart {picture_hash(picture)}")
            os.remove(picture)
            run(tool, ["element", str(n), "--chart", picture, "--palette", "contrast"])
            print(f"element {n} contrast-chart {picture_hash(picture)}")
            os.remove(picture)
        for name in ("captions", "names", "data", "isotopes", "oxidation"):
            print(f"list {name} {hashlib.sha256(run(tool, ['list', name])).hexdigest()}")
        for data_format in ("csv", "json"):
            data = run(tool, ["data", "--format", data_format])
            print(f"data {data_format} {hashlib.sha256(data).hexdigest()}")
        # The molar mass: a hydrate, nested brackets, an ion and an element without a standard weight.
        for formula in ("CuSO4·5H2O", "K4[Fe(CN)6]", "SO4^2-", "TcO4-"):
            for rounding in ("exact", "school"):
                for mass_format in ("text", "csv", "json"):
                    text = run(tool, ["mass", formula, "--rounding", rounding, "--format", mass_format])
                    print(f"mass {formula} {rounding} {mass_format} {hashlib.sha256(text).hexdigest()}")
            run(tool, ["mass", formula, "--picture", picture])
            print(f"mass {formula} picture {picture_hash(picture)}")
        # The short form's lines come last, so that every line before them stays as it was.
        every_property(tool, scratch, "short-property", ["--layout", "short"])
        every_property(tool, scratch, "short-contrast-property", ["--layout", "short", "--palette", "contrast"])
        for name, arguments in short_form_cases():
            run(tool, ["table"] + arguments + ["--output", picture])
            print(f"table {name} {picture_hash(picture)}")
        for text_format in ("text", "csv", "json"):
            text = run(tool, ["solubility", "--format", text_format])
            print(f"solubility {text_format} {hashlib.sha256(text).hexdigest()}")
            for series in ("activity", "electronegativity"):
                text = run(tool, ["series", series, "--format", text_format])
                print(f"series {series} {text_format} {hashlib.sha256(text).hexdigest()}")
        for palette in ("default", "contrast"):
            run(tool, ["solubility", "--output", picture, "--palette", palette])
            print(f"solubility picture-{palette} {picture_hash(picture)}")
            os.remove(picture)
        for series in ("activity", "electronegativity"):
            run(tool, ["series", series, "--output", picture])
            print(f"series {series} picture {picture_hash(picture)}")
            os.remove(picture)
        structures(tool, scratch)
        # The English outputs come after every Russian line, which stay as they were.
        english(tool, scratch)


if __name__ == "__main__":
    main()
