#!/usr/bin/env python3
"""Writes the seed inputs of the fuzz targets into fuzz/corpus/<target>/: for the list readers, from the
built-in lists and the edge cases of the tests; for the display, every property with the window's ticks,
the spin ranges' bounds and the 32-bit extremes, points on and off the table; for the export arguments,
the export tool's commands with good and hostile arguments. Seeds stay small (at most about 1,500 bytes):
the targets run a hundred times faster on one section than on a whole list. Inputs libFuzzer finds and
we keep are added by hand next to these; rerunning this script rewrites only the files it names.

    fuzz/make_corpus.py
"""

import pathlib
import re
import struct

ROOT = pathlib.Path(__file__).resolve().parent.parent
LISTS = ROOT / "src" / "data" / "lists"
CORPUS = ROOT / "fuzz" / "corpus"
MAX_SEED = 1500
INT_MIN, INT_MAX = -(2**31), 2**31 - 1


def property_count():
    """The enumerators of Property, in src/properties/Property.h: the properties the program has."""
    header = (ROOT / "src" / "properties" / "Property.h").read_text(encoding="utf-8")
    body = re.search(r"enum class Property\b[^{]*\{(.*?)\};", header, re.S).group(1)
    return len(re.findall(r"^\s*[A-Z]\w*,", body, re.M))


PROPERTY_COUNT = property_count()


def write(target, name, data):
    folder = CORPUS / target
    folder.mkdir(parents=True, exist_ok=True)
    (folder / name).write_bytes(data if isinstance(data, bytes) else data.encode("utf-8"))


def chunks(lines, limit):
    """Consecutive lines joined into pieces of at most limit bytes, each line ended by a line feed."""
    piece = b""
    for line in lines:
        encoded = line.encode("utf-8") + b"\n"
        if piece and len(piece) + len(encoded) > limit:
            yield piece
            piece = b""
        piece += encoded
    if piece:
        yield piece


def number_seeds():
    # One line of each shape the data list writes numbers in (each run of digits as one 9), then the
    # tests' edge cases.
    shapes = {}
    for line in (LISTS / "data.txt").read_text("utf-8").splitlines():
        if re.fullmatch(r"[0-9 .,eE+\-/]*", line):
            shapes.setdefault(re.sub("[0-9]+", "9", line), line)
    for k, line in enumerate(sorted(shapes.values())):
        write("number_parsers", f"data-{k:03}", line)
    edge = [
        "2147483647", "-2147483648", "2147483648", "-2147483649", "2147483650", "12345678901",
        "$FFFFFFFF", "$123456789", "0x", "00x1", "-$10", " +0x7FFFFFFF", "x1f", "$1G", "+-1", "- 1",
        "12 ", " ", "", "-", "1,5", "1.5e", "1.5e+", "2e-1x", "-.", ".", "e5", "-e5", "0x1",
        "1e999", "-1e999", "1e-999", "0.001e-998", "1e99999999999999999999", "4.9e-324", "2.4e-324",
        "2.2250738585072011e-308", "1.7976931348623157e308", "1.7976931348623159e308",
        "1.00000000000000011102230246251565404236316680908203125",
        "9141777631706690743x", "91417776317066907.43x", "9" * 400, "0" * 400 + "42",
        "0." + "0" * 400 + "1e401", "1" + "0" * 400 + "e-400", "9" * 400 + "." + "9" * 400 + "x",
    ]
    for k, text in enumerate(edge):
        write("number_parsers", f"edge-{k:03}", text)
    # A byte from 0x80 on stands for a unit beyond ASCII: "1" then the units 0x0130..0x0139 ("0"+0x100).
    write("number_parsers", "wide-units", b"1\x80\x81 7\x89\x8a\x8e\x8f")


def section_seeds():
    lines = (LISTS / "data.txt").read_text("utf-8").splitlines()
    starts = [i for i, line in enumerate(lines) if line.startswith("[")] + [len(lines)]
    for k, (start, end) in enumerate(zip(starts, starts[1:])):
        # A section with the next header, so the cursor reads past its end; over-long ones are cut.
        pieces = list(chunks(lines[start:end + 1], MAX_SEED))
        name = re.sub("[^A-Za-z0-9]", "", lines[start]) or "unnamed"
        write("data_sections", f"section-{k:02}-{name}", pieces[0])
    write("data_sections", "case-folding", "Древность\n[ДРЕВНОСТЬ]\n1\n[ЁЖ]\n[ÄÞ×]\n2\n[äþ÷]\n")
    write("data_sections", "short-section", "[Atommasse]\n1.008\n4.003\n[SHeat]\n14304\n[WLeit]\n0.18\n[#]")
    write("data_sections", "empty-header", "[]\n\n\n[#]\n")


def isotope_seeds():
    lines = (LISTS / "isotopes.txt").read_text("utf-8").splitlines()
    for k, piece in enumerate(chunks(lines, MAX_SEED // 2)):
        write("isotope_list", f"isotopes-{k:02}", piece)
    write("isotope_list", "ends-on-symbol", "Sn-112\n0.97\nSn-*114\n")
    write("isotope_list", "sixteen-records", "".join(f"Sn-{100 + k}\n6.25\n" for k in range(16)))
    write("isotope_list", "abundance-as-symbol", "H-1\nH-2\nH-3\n1e-10\n")
    write("isotope_list", "odd-values", "U-*\n1e999\nU--5\n-100\nU-x\n\nU-238\n99.5\n-\n0\n")
    write("isotope_list", "full-circle", "Be-9\n99.9\nF-19\n100\n")
    # Abundances on both sides of where the text turns to exponent form.
    write("isotope_list", "exponent-form", "O-1\n0.00005\nO-2\n0.0001\nO-3\n999999999999999.9\nO-4\n1e15\n")


def reference_seeds():
    for name in ("solubility", "activity", "electronegativity"):
        write("reference_lists", name, (LISTS / f"{name}.txt").read_bytes())
    write("reference_lists", "letter-short", "Cl\t1\t17\tхлорид\n\nAg\t1\t47\tсеребро\n")
    write("reference_lists", "charge-out-of-range", "Cl\t9\t17\tхлорид\n\nAg\t1\t47\tсеребро\tН\n")
    write("reference_lists", "no-blank-line", "Cl\t1\t17\tхлорид\nAg\t1\t47\tсеребро\tН\n")
    write("reference_lists", "charges-three-and-two", "SO₄\t2\t16\tсульфат\n\nAl\t3\t13\tалюминий\tР\n")
    write("reference_lists", "odd-values", "Li\tLi⁺/Li\t-\nK\t.5\nNa\t1e5\nF\t-0\nO\t" + "9" * 400 + "\n")


def line_seeds():
    for list_name in ("captions", "names"):
        lines = (LISTS / f"{list_name}.txt").read_text("utf-8").splitlines()
        for k, piece in enumerate(chunks(lines, 1000)):
            write("decode_lines", f"{list_name}-{k:02}", piece)
    edge = [b"", b"a\n\n \n", b"a\nb", b"\xf0\x9f\x98\x80\n", b"1\x00z\n", b"\xffz\n", b"\xd0\n2\n",
            b"\xc0\xaf\n", b"\xed\xa0\x80\n", b"\xef\xbb\xbfBOM\r\n", b"\xf4\x90\x80\x80\n", b"\xe2\x82"]
    for k, data in enumerate(edge):
        write("decode_lines", f"edge-{k:02}", data)


def formula_seeds():
    # The molar mass tests' formulas and bad formulas; a byte from 0x80 on stands for a unit beyond ASCII
    # (0x80 "·", 0x82 "₂", 0x84 "²", 0x87 "⁻", 0x8A Cyrillic "Н", 0x8C a no-break space).
    formulas = [
        b"H2O", b"H2SO4", b"Ca(OH)2", b"(NH4)2SO4", b"K4[Fe(CN)6]", b"CuSO4\x805H2O", b"Na2CO3*10H2O",
        b"Fe2(SO4)3", b"C6H12O6", b"SO4^2-", b"SO4\x84\x87", b"H\x82O", b"NH4+", b"Fe3+", b"TcO4-",
        b" Cu SO4 . 5 H2O ", b"Co", b"CO", b"2H2O", b"HCl", b"Ts",
        b"H2Xx", b"", b"   ", b"Ca(OH2", b"CaOH)2", b"K4[Fe(CN)6)", b"(CuSO4\x805H2O)", b"H()", b"H0",
        b"H1000O", b"((H999)999)2", b"h2o", b"\x8a2O", b"CuSO4\x80", b"\x80H2O", b"5", b"H(2O)", b"H+2O",
        b"SO4^0-", b"Fe10+", b"SO4\x84", b"+", b"H2O%", b"H2\x8eO", b"C" * 200, b"C" * 201,
        b"(" * 100 + b"H" + b")2" * 100,
    ]
    for k, formula in enumerate(formulas):
        write("formula", f"formula-{k:02}", formula)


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
        "contrast-ionization-3": display(15, all_kinds, 2, 1700, 20, 90, 90),
        "contrast-wide-history": display(4, all_kinds | 0x200, 3, 1800, 20, 700, 250),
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
        "data-csv": ("data", "--format", "csv", "--output", "d.csv"),
        "data-json-stdout": ("data", "--format=json", "--output", "-"),
        "data-existing": ("data", "--format", "json", "--output", "existing.png"),
        "data-no-format": ("data", "--output", "d.csv"),
        "data-unknown-format": ("data", "--format", "xlsx"),
        "help": ("--help",),
        "unknown-command": ("draw",),
        "empty-argument": ("",),
        "element-english": ("element", "26", "--language", "en"),
        "mass-english-error": ("mass", "H2Xx", "--language=en"),
        "table-unknown-language": ("table", "--language", "de", "--output", "t.png"),
    }
    for name, words in seeds.items():
        write("export_arguments", name, arguments(*words))
    write("export_arguments", "no-arguments", b"")



def atom_seeds():
    """A byte for the element, then lines read both as oxidation states and as an occupancy: every line of
    the oxidation list and every element's occupancy, and the edge cases of the tests."""
    states = (LISTS / "oxidation.txt").read_text(encoding="utf-8")
    data = (LISTS / "data.txt").read_text(encoding="utf-8").split("\n")
    shells = data[data.index("[Schalen]") + 1:data.index("[Schalen]") + 119]
    for k, piece in enumerate(chunks(states.split("\n")[:-1], MAX_SEED // 4)):
        write("atom_structure", f"oxidation-{k:02}", bytes([26]) + piece)
    for n in (1, 8, 24, 26, 29, 46, 57, 58, 64, 92, 117, 118):
        write("atom_structure", f"occupancy-{n}", bytes([n - 1]) + (shells[n - 1] + "\n").encode("utf-8"))
    write("atom_structure", "bad-lines", bytes([25]) + "".join(
        line + "\n" for line in ("", "+2", "+2,;", "2;", "+2;+", "+x;", "+123;", ";,+1", "+2;+3,",
                                  "22626:26602", "2262", "?????????????????????", "\u0000")).encode("utf-8"))


if __name__ == "__main__":
    number_seeds()
    section_seeds()
    isotope_seeds()
    reference_seeds()
    atom_seeds()
    line_seeds()
    display_seeds()
    export_seeds()
    formula_seeds()
