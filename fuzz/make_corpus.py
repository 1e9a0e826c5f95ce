#!/usr/bin/env python3
"""Writes the seed inputs of the fuzz targets into fuzz/corpus/<target>/ from the built-in lists and the
edge cases of the tests. Seeds stay small (at most about 1,500 bytes): the targets run a hundred times
faster on one section than on a whole list. Inputs libFuzzer finds and we keep are added by hand next to
these; rerunning this script rewrites only the files it names.

    fuzz/make_corpus.py
"""

import pathlib
import re

ROOT = pathlib.Path(__file__).resolve().parent.parent
LISTS = ROOT / "src" / "data" / "lists"
CORPUS = ROOT / "fuzz" / "corpus"
MAX_SEED = 1500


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


def line_seeds():
    for list_name in ("captions", "names"):
        lines = (LISTS / f"{list_name}.txt").read_text("utf-8").splitlines()
        for k, piece in enumerate(chunks(lines, 1000)):
            write("decode_lines", f"{list_name}-{k:02}", piece)
    edge = [b"", b"a\n\n \n", b"a\nb", b"\xf0\x9f\x98\x80\n", b"1\x00z\n", b"\xffz\n", b"\xd0\n2\n",
            b"\xc0\xaf\n", b"\xed\xa0\x80\n", b"\xef\xbb\xbfBOM\r\n", b"\xf4\x90\x80\x80\n", b"\xe2\x82"]
    for k, data in enumerate(edge):
        write("decode_lines", f"edge-{k:02}", data)


if __name__ == "__main__":
    number_seeds()
    section_seeds()
    isotope_seeds()
    line_seeds()
