#!/usr/bin/python3
"""Writes the table's first frame into the one-file page: the page opened in headless Chromium
draws its table in its starting state, its canvas's drawing calls are recorded, and the page gets
them as a JSON block in place of its mark, which the page's first script replays while the core's
WebAssembly still compiles. With each font go the texts drawn in it and how this browser measured
them all in one line, so that a browser that lays them out otherwise draws the table live instead.

    first_frame.py PAGE OUTPUT

The block: "width" and "height" of the table in CSS pixels; "fills", "fonts" (each {"font",
"texts", "width"}) and "texts" with their "advances", which the calls name by their place;
"calls", one flat list of numbers: 0 f (fillStyle = fills[f]), 1 f (font = fonts[f].font),
2 x y w h (fillRect), 3 t x y (texts[t] with the top of its box at (x, y)), 4 t x y (the box of
texts[t] filled). A text's box is as high as its font's ascent and descent, and its glyphs stand
on the ascent: both as the browser gives them where the page is shown, which may differ with the
screen's density, as the core's own paint takes them.
"""

import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "web"))
from chromium import READY, Browser  # noqa: E402

MARK = "<!-- the table's first frame -->"

# Wraps the table's context in a recorder while the page paints its table once more, as it does
# at its start, and gives the table's size, the density and the calls: [name, arguments] for a
# call, ["=name", value] for a setting.
RECORD = """(() => {
  const calls = [];
  const recorded = (context) => new Proxy(context, {
    get(target, name) {
      const value = target[name];
      if (typeof value !== "function") return value;
      return (...args) => {
        if (name !== "measureText") calls.push([name, args]);
        return value.apply(target, args);
      };
    },
    set(target, name, value) {
      // The page's own notes of what it last set on the context are no drawing.
      if (name !== "lastFont" && name !== "lastFill") calls.push(["=" + name, value]);
      target[name] = value;
      return true;
    },
  });
  const prepare = prepareSurface;
  prepareSurface = (canvas, surface, width, height, scale) => {
    prepare(canvas, surface, width, height, scale);
    Module.surfaces[surface] = recorded(Module.surfaces[surface]);
  };
  try { paintTable(tableDensity()); } finally { prepareSurface = prepare; }
  const canvas = byId("table");
  return JSON.stringify({width: canvas.width, height: canvas.height, density: tableDensity(),
                         cssWidth: page.texts.tableWidth, cssHeight: page.texts.tableHeight, calls});
})()"""

# How the browser lays out one line in a font: its advance and the font's ascent and descent.
MEASURE = """((font, text) => {
  const context = document.createElement("canvas").getContext("2d");
  context.font = font;
  const laid = context.measureText(text);
  return [laid.width, laid.fontBoundingBoxAscent, laid.fontBoundingBoxDescent];
})"""


def record_table(browser, page):
    """The page's table as drawn at its start: its sizes and its canvas's drawing calls."""
    browser.open("file://" + page, READY)
    return json.loads(browser.evaluate(RECORD))


def first_frame(browser, page):
    """The first frame's block for the page, from its drawing calls."""
    drawn = record_table(browser, page)
    if browser.evaluate("document.documentElement.lang") != "ru":
        sys.exit(f"{page} does not start in Russian, whose frame the page replays")
    measure = lambda font, text: browser.evaluate(f"{MEASURE}({json.dumps(font)}, {json.dumps(text)})")
    fills, fonts, texts, advances, ops = [], [], [], [], []
    font_texts, metrics = {}, {}
    font = None

    def place(items, item):
        if item not in items:
            items.append(item)
        return items.index(item)

    for name, value in drawn["calls"]:
        if name == "=fillStyle":
            ops.append([0, place(fills, value)])
        elif name == "=font":
            font = value
            ops.append([1, place(fonts, value)])
            font_texts.setdefault(font, [])
            # The ascent and descent as the page rounds them for the text's box.
            metrics.setdefault(font, [round(v) for v in measure(font, "")[1:]])
        elif name == "fillRect":
            ops.append([2, *value])
        elif name == "fillText" and font is not None:
            text, x, y = value
            ascent, descent = metrics[font]
            if text not in texts:
                texts.append(text)
                advances.append(round(measure(font, text)[0]))
                font_texts[font].append(text)
            t = texts.index(text)
            # The text's box filled before it (behind a change of fill to the glyphs' black).
            box = [2, x, y - ascent, advances[t], ascent + descent]
            before = ops[-2] if ops[-1][0] == 0 else ops[-1]
            if before == box:
                before[:] = [4, t, x, y - ascent]
            ops.append([3, t, x, y - ascent])
        else:
            sys.exit(f"the table's first frame draws {name}, which the page's replay does not know")
    measured = []
    for each in fonts:
        line = "".join(font_texts[each])
        measured.append({"font": each, "texts": line, "width": measure(each, line)[0]})
    return {"width": drawn["cssWidth"], "height": drawn["cssHeight"], "fills": fills, "fonts": measured,
            "texts": texts, "advances": advances, "calls": [n for op in ops for n in op]}


def main():
    page, output = (os.path.abspath(p) for p in sys.argv[1:])
    with open(page, encoding="utf-8") as f:
        html = f.read()
    if html.count(MARK) != 1:
        sys.exit(f"{page} needs one {MARK}")
    browser = Browser()
    try:
        frame = first_frame(browser, page)
        if browser.errors:
            sys.exit(f"{page} logged errors: {browser.errors}")
    finally:
        browser.close()
    # "<" written as an escape, so that no text can close the block.
    data = json.dumps(frame, ensure_ascii=False, separators=(",", ":")).replace("<", "\\u003c")
    block = f'<script type="application/json" id="first-frame">{data}</script>'
    with open(output, "w", encoding="utf-8") as f:
        f.write(html.replace(MARK, block))


if __name__ == "__main__":
    main()
