#!/usr/bin/env python3
"""The export tool's outputs in English, the tool run for real.

    export_english_check.py TOOL SOURCE_DIR            each command in English holds its texts
    export_english_check.py TOOL SOURCE_DIR --cyrillic  no text output in English holds a Cyrillic letter

The first mode runs every command with --language en and looks in what it writes (standard output,
standard error, the texts of an SVG, the text of a PDF) for the catalogue's English text of each
message the output shows, taken from src/text/EnglishTexts.h, so that a reworded translation needs
no change here; the same run without --language must hold the Russian text of src/text/RussianTexts.h,
and with --language ru write the very same bytes. The second mode writes every text output in
English and lists each Cyrillic text it finds with the outputs it stands in.
"""

import csv
import html
import io
import json
import os
import re
import subprocess
import sys
import tempfile

ELEMENT_COUNT = 118

ROW = re.compile(r'\{Message::(\w+),\s*((?:u"(?:[^"\\]|\\.)*"\s*)+)\}')
LITERAL = re.compile(r'u"((?:[^"\\]|\\.)*)"')
PLACE = re.compile(r"\{\d(?:[#?][^}]*)?\}")
# A text holding a Cyrillic letter, up to the end of its field: a line, a TAB, a comma, a quote.
CYRILLIC = re.compile(r'[^\s,;"\[\]{}]*[\u0400-\u04FF][^\n\t,;"\[\]{}]*')


def catalogue(source, language):
    """Message name -> template, from one language's table."""
    with open(os.path.join(source, "src", "text", f"{language}Texts.h"), encoding="utf-8") as table:
        text = table.read()
    return {name: "".join(part.replace('\\"', '"').replace("\\\\", "\\") for part in LITERAL.findall(body))
            for name, body in ROW.findall(text)}


def fixed_pieces(template):
    """What an output of the template must hold whatever fills its places: the text between them."""
    return [piece.strip() for piece in PLACE.split(template) if len(piece.strip()) >= 2]


def run(tool, arguments, expect_failure=False):
    done = subprocess.run([tool, *arguments], capture_output=True, stdin=subprocess.DEVNULL, timeout=120)
    if (done.returncode != 0) != expect_failure:
        raise RuntimeError(f"{' '.join(arguments)}: status {done.returncode}: {done.stderr.decode()}")
    return done.stdout.decode("utf-8"), done.stderr.decode("utf-8")


SVG_TEXT = re.compile(r'<text\b[^>]*?\bx="([-\d.]+)" y="([-\d.]+)"[^>]*?font-size="([\d.]+)"[^>]*>([^<>]*)</text>')


def svg_texts(path):
    """The SVG's title and texts, one a line. Qt writes a text in runs of one script each ("при -40 °",
    "C"): a run that starts on the same baseline before the previous one could have ended continues it."""
    with open(path, encoding="utf-8") as svg:
        document = svg.read()
    runs = [(float(x), float(y), float(size), html.unescape(text))
            for x, y, size, text in SVG_TEXT.findall(document)]
    lines = [html.unescape(title) for title in re.findall(r"<title>([^<]*)</title>", document)]
    end, baseline = None, None
    for x, y, size, text in runs:
        if lines and y == baseline and x <= end:
            lines[-1] += text
        else:
            lines.append(text)
        end, baseline = x + len(text) * size * 0.75 + 1, y
    return "\n".join(lines)


def pdf_text(path):
    """The PDF's title, then its text."""
    def read(command):
        return subprocess.run(command, capture_output=True, check=True, timeout=60).stdout.decode("utf-8")
    title = [line for line in read(["pdfinfo", "-enc", "UTF-8", path]).splitlines() if line.startswith("Title:")]
    return "\n".join(title + [read(["pdftotext", "-enc", "UTF-8", path, "-"])])


class Outputs:
    """Runs the tool with a scratch folder for its files; gives the texts of what a run writes."""

    def __init__(self, tool, scratch):
        self.tool, self.scratch, self.count = tool, scratch, 0

    def texts(self, arguments, kind, language):
        """The text of the output `kind` ("out", "err", "svg", "pdf"); FILE in the arguments
        stands for the file the run writes; `language` None gives no --language."""
        self.count += 1
        path = os.path.join(self.scratch, f"{self.count}.{kind}")
        given = [path if a == "FILE" else a for a in arguments]
        if language:
            given += ["--language", language]
        out, err = run(self.tool, given, expect_failure=kind == "err")
        if kind == "out":
            return out
        if kind == "err":
            return err
        return svg_texts(path) if kind == "svg" else pdf_text(path)


# Command -> the output looked at -> the messages whose text it shows ("=" and a text: what the
# English output holds as it stands).
CASES = [
    (["table", "--property", "0", "--output", "FILE"], "svg", ["OxideProperty"]),
    (["table", "--property", "17", "--temperature", "-40", "--output", "FILE"], "svg",
     ["PhysicalStateProperty", "PhysicalStateTitle"]),
    (["table", "--layout", "short", "--output", "FILE"], "svg",
     ["PeriodHeading", "RowHeading", "HigherOxides", "VolatileHydridesFirstLine", "LanthanoidsFootnote"]),
    (["element", "26"], "out",
     ["LatinNameLabel", "AtomicMassLabel", "ElectronConfigurationLabel", "DiscoveryLabel", "AncientDiscovery",
      "DensityInGramsPerCubicCentimetre", "MeltingPointName", "MixedElement",
      "RadioactiveIsotopeLine"]),
    (["element", "43"], "out", ["NoStableIsotopes", "SheetSecondaryGroup"]),
    # The help quotes the window's captions in the language asked for.
    (["table", "--help"], "out", ["HistoryFilter"]),
    (["handout", "--output", "FILE"], "pdf", ["OxideProperty", "ProgramTitle", "HandoutPageNumber"]),
    (["handout", "--exam", "--output", "FILE"], "pdf",
     ["PeriodicTableTitle", "SolubilityTitle", "ActivitySeriesTitle", "SolubleLegend"]),
    (["mass", "CuSO4·5H2O"], "out", ["MolarMassLine", "CompositionLine"]),
    (["mass", "TcO4-", "--format", "text"], "out", ["ChargeLine", "CompositionLineWithMassNumber"]),
    (["mass", "H2Xx"], "err", ["FormulaUnknownElement"]),
    (["mass", "H2O", "--picture", "FILE"], "svg", ["ElementColumn", "AtomCountColumn", "MassColumn"]),
    (["solubility"], "out", ["SlightlySolubleLetter"]),
    (["solubility", "--output", "FILE"], "svg", ["SolubilityTitle", "InsolubleLegend", "NoDataLegend"]),
    # English writes a decimal point where Russian writes a comma.
    (["series", "activity", "--output", "FILE"], "svg",
     ["ActivitySeriesTitle", "ActivitySeriesValue", "=\u22123.0401"]),
    (["series", "electronegativity", "--output", "FILE"], "svg",
     ["ElectronegativitySeriesTitle", "ElectronegativitySeriesValue"]),
    (["structure", "26"], "out",
     ["NuclearChargeLabel", "LevelsLabel", "ShortFormulaLabel", "ValenceLabel", "OxidationLabel",
      "OtherOxidationStates"]),
    (["data", "--format", "csv"], "out", ["MainGroupsFilter"]),
]


def check_outputs(tool, source):
    english, russian = catalogue(source, "English"), catalogue(source, "Russian")
    faults = []
    with tempfile.TemporaryDirectory() as scratch:
        outputs = Outputs(tool, scratch)
        for arguments, kind, messages in CASES:
            shown = " ".join(arguments)
            texts = {language: outputs.texts(arguments, kind, language) for language in ("en", None, "ru")}
            for message in messages:
                if message.startswith("="):  # a text of the English output itself, not a message's
                    if message[1:] not in texts["en"]:
                        faults.append(f"{shown} ({kind}, en): no '{message[1:]}'")
                    continue
                for language, table in (("en", english), (None, russian)):
                    for piece in fixed_pieces(table[message]):
                        if piece not in texts[language]:
                            faults.append(f"{shown} ({kind}, {language or 'default'}): no {message} '{piece}'")
            if texts["ru"] != texts[None]:
                faults.append(f"{shown} ({kind}): --language ru differs from the default")
            if texts["en"] == texts[None]:
                faults.append(f"{shown} ({kind}): --language en is the same as the default")
    return faults


def english_outputs(tool, scratch):
    """Every text output in English, by name. Two built-in lists are left out, written as they are
    built in whatever the language: the data list ("list data"), its Russian texts and English names
    side by side, and the name list ("list names"), the Russian and Latin names; the captions have a
    list of their own in each language."""
    outputs = Outputs(tool, scratch)
    texts = {}

    def add(name, arguments, kind="out"):
        texts[name] = outputs.texts(arguments, kind, "en")

    for layout in ("long", "short"):
        folder = os.path.join(scratch, layout)
        os.mkdir(folder)
        run(tool, ["table", "--property", "all", "--layout", layout, "--language", "en", "--temperature", "-40",
                   "--output", os.path.join(folder, "%d.svg")])
        for name in sorted(os.listdir(folder), key=lambda n: int(n[:-4])):
            texts[f"table {layout} --property {name[:-4]}"] = svg_texts(os.path.join(folder, name))
    add("table --history 1800", ["table", "--history", "1800", "--output", "FILE"], "svg")
    for n in range(1, ELEMENT_COUNT + 1):
        add(f"element {n}", ["element", str(n)])
    add("element 26 --chart", ["element", "26", "--chart", "FILE"], "svg")
    add("handout", ["handout", "--output", "FILE"], "pdf")
    add("handout --exam", ["handout", "--exam", "--output", "FILE"], "pdf")
    for name in ("captions", "isotopes", "oxidation"):
        add(f"list {name}", ["list", name])
    # The data's column of Russian names holds them in any language.
    rows = list(csv.DictReader(io.StringIO(outputs.texts(["data", "--format", "csv"], "out", "en"))))
    texts["data csv"] = "\n".join(",".join(v for k, v in row.items() if k != "name_russian") for row in rows)
    objects = json.loads(outputs.texts(["data", "--format", "json"], "out", "en"))
    texts["data json"] = json.dumps([{k: v for k, v in o.items() if k != "name_russian"} for o in objects],
                                    ensure_ascii=False)
    for formula in ("CuSO4·5H2O", "TcO4-"):
        for text_format in ("text", "csv", "json"):
            add(f"mass {formula} {text_format}", ["mass", formula, "--format", text_format])
        add(f"mass {formula} --picture", ["mass", formula, "--picture", "FILE"], "svg")
    add("mass H2Xx (error)", ["mass", "H2Xx"], "err")
    for text_format in ("text", "csv", "json"):
        add(f"solubility {text_format}", ["solubility", "--format", text_format])
        for series in ("activity", "electronegativity"):
            add(f"series {series} {text_format}", ["series", series, "--format", text_format])
    add("solubility --output", ["solubility", "--output", "FILE"], "svg")
    for series in ("activity", "electronegativity"):
        add(f"series {series} --output", ["series", series, "--output", "FILE"], "svg")
    add("structure all", ["structure", "all"])
    add("structure 26 --output", ["structure", "26", "--output", "FILE", "--levels", "all"], "svg")
    return texts


def family(name):
    """The output's kind, its number left out: "element N", "table short --property N"."""
    return re.sub(r"\b\d+\b", "N", name) if name.startswith(("element", "table")) else name


def check_cyrillic(tool):
    """The Cyrillic texts found, one line for each set of outputs they stand in, so that a list
    (the element names, a legend) shows as one line with every kind of output it reaches."""
    found = {}
    with tempfile.TemporaryDirectory() as scratch:
        for name, text in english_outputs(tool, scratch).items():
            for piece in CYRILLIC.findall(text):
                found.setdefault(piece.strip(), {})[family(name)] = None
    by_outputs = {}
    for piece, families in found.items():
        by_outputs.setdefault(tuple(families), []).append(piece)
    lines = []
    for where, pieces in sorted(by_outputs.items(), key=lambda item: -len(item[1])):
        pieces.sort()
        shown = " | ".join(pieces[:12]) + (f" | … {len(pieces) - 12} more" if len(pieces) > 12 else "")
        lines.append(f"{len(pieces)} Cyrillic text(s) in {', '.join(where)}: {shown}")
    return lines


def main():
    if len(sys.argv) not in (3, 4) or (len(sys.argv) == 4 and sys.argv[3] != "--cyrillic"):
        sys.exit("usage: export_english_check.py TOOL SOURCE_DIR [--cyrillic]")
    os.environ["QT_QPA_PLATFORM"] = "offscreen"
    os.environ["LC_ALL"] = "C.UTF-8"
    tool, source = os.path.abspath(sys.argv[1]), sys.argv[2]
    faults = check_cyrillic(tool) if len(sys.argv) == 4 else check_outputs(tool, source)
    for fault in faults:
        print(fault)
    if faults:
        sys.exit(f"{len(faults)} fault(s)")
    print("every output checked")


if __name__ == "__main__":
    main()
