#!/usr/bin/python3
"""Time from navigation to the first complete table of the web edition, against two floor pages.

    bench/web/first_paint.py build-web/periodic-table.html [RUNS] [EARLIER_PAGE]

Both floors are pages of the page's size, their bytes an inert text block. The rectangles floor
only draws one white canvas of the table's size and as many coloured rectangles on it as the
table's paint fills. The canvas floor is a plain script that draws the very canvas the page
draws: the table's drawing calls, recorded from the page itself at the same density and replayed
in order with their fonts and colours (the texts' positions written in, so it measures none). All
three are opened from disk, with the cache off, in one headless Chromium, in turn; each marks
"table-complete" in the first animation frame after its drawing, and the Performance API gives
that mark's time from the start of navigation. An earlier build of the page, when given, is
opened in the same turns, before or after the page by turns, so that the two share the
machine's load. The page marks "table-complete" in the first animation frame after its first
frame (which the build recorded) or, where it draws none, after the core's own paint; its further
marks show where its time goes: "first-frame" (the recorded frame drawn), "script-start" (its
HTML read, its main script begun), "runtime-ready" (its WebAssembly decoded, compiled and
started), "controls-built", "table-painted", "table-live" (the next frame: the table as the core
drew it).
"""

import json
import os
import statistics
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "web"))
sys.path.insert(0, os.path.join(HERE, "..", "..", "src", "web"))
from chromium import Browser  # noqa: E402
from first_frame import record_table  # noqa: E402

READY = "document.body && document.body.dataset.ready === '1'"
MARKS = ["first-frame", "script-start", "runtime-ready", "controls-built", "table-painted", "table-live",
         "table-complete"]

FLOOR = """<!doctype html><html><head><meta charset="utf-8"></head><body>
<canvas id="table" width="889" height="410"></canvas>
<script>
const context = document.getElementById("table").getContext("2d");
context.fillStyle = "white";
context.fillRect(0, 0, 889, 410);
// As many coloured rectangles as the table's paint fills, each in a colour of its own.
for (let i = 0; i < 128; ++i) {
  context.fillStyle = "rgb(" + (i * 37 % 256) + "," + (i * 91 % 256) + "," + (i * 53 % 256) + ")";
  context.fillRect(10 + (i % 18) * 48, 10 + Math.floor(i / 18) * 44, 40, 40);
}
requestAnimationFrame(() => { performance.mark("table-complete"); document.body.dataset.ready = "1"; });
</script>
<script type="text/plain">{padding}</script></body></html>
"""


CANVAS_FLOOR = """<!doctype html><html><head><meta charset="utf-8"></head><body>
<canvas id="table" width="{width}" height="{height}" style="width: {css_width}px; height: {css_height}px"></canvas>
<script>
const context = document.getElementById("table").getContext("2d");
context.setTransform({density}, 0, 0, {density}, 0, 0);
context.fillStyle = "white";
context.fillRect(0, 0, {css_width}, {css_height});
// The page's drawing calls in order: [name, arguments] for a call, ["=name", value] for a setting.
for (const [name, value] of {calls}) {
  if (name[0] === "=") context[name.slice(1)] = value;
  else context[name](...value);
}
requestAnimationFrame(() => { performance.mark("table-complete"); document.body.dataset.ready = "1"; });
</script>
<script type="text/plain">{padding}</script></body></html>
"""

def padded(text, size):
    empty = len(text.replace("{padding}", "").encode())
    # Base64-like text, as the page's WebAssembly is, so that the floor reads as many bytes.
    alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"
    return text.replace("{padding}", "".join(alphabet[(i * 7919) % 64] for i in range(max(size - empty, 0))))


def floor_page(size, folder):
    path = os.path.join(folder, "floor.html")
    with open(path, "w") as f:
        f.write(padded(FLOOR, size))
    return path


def canvas_floor_page(browser, page, size, folder):
    drawn = record_table(browser, page)
    text = CANVAS_FLOOR
    for key, value in (("{width}", drawn["width"]), ("{height}", drawn["height"]),
                       ("{css_width}", drawn["cssWidth"]), ("{css_height}", drawn["cssHeight"]),
                       ("{density}", drawn["density"]), ("{calls}", json.dumps(drawn["calls"], ensure_ascii=False))):
        text = text.replace(key, str(value))
    path = os.path.join(folder, "canvas-floor.html")
    with open(path, "w", encoding="utf-8") as f:
        f.write(padded(text, size))
    return path, len(drawn["calls"])


def marks(browser, path):
    browser.open("file://" + path, READY)
    return browser.evaluate(
        "Object.fromEntries(performance.getEntriesByType('mark').map((m) => [m.name, m.startTime]))")


def report(label, pages, floors, canvas_floors):
    page_median = statistics.median(m["table-complete"] for m in pages)
    for name in MARKS:
        # An earlier build may not make every mark.
        times = [m[name] for m in pages if name in m]
        if times:
            print(f"{label}: {name} {statistics.median(times):.1f} ms")
    for name, runs_of_floor in (("rectangles floor", floors), ("canvas floor", canvas_floors)):
        floor_median = statistics.median(m["table-complete"] for m in runs_of_floor)
        # Each run's page against the floor opened just after it, which shared its load.
        each = sorted(p["table-complete"] / f["table-complete"] for p, f in zip(pages, runs_of_floor))
        print(f"{label} against the {name} ({floor_median:.1f} ms): {page_median / floor_median:.2f}x "
              f"(runs {each[0]:.2f}-{each[-1]:.2f}x, {sum(r < 2 for r in each)} of {len(each)} under 2x)")


def main():
    page = os.path.abspath(sys.argv[1])
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 21
    earlier = os.path.abspath(sys.argv[3]) if len(sys.argv) > 3 else None
    with tempfile.TemporaryDirectory() as folder:
        browser = Browser()
        try:
            browser.call("Network.setCacheDisabled", cacheDisabled=True)
            floor = floor_page(os.path.getsize(page), folder)
            canvas_floor, call_count = canvas_floor_page(browser, page, os.path.getsize(page), folder)
            sizes = [os.path.getsize(p) for p in (page, floor, canvas_floor)]
            pages, earlier_pages, floors, canvas_floors = [], [], [], []
            for run in range(runs):
                # The two builds take turns at going first, so that neither gains from its place.
                if earlier and run % 2:
                    earlier_pages.append(marks(browser, earlier))
                pages.append(marks(browser, page))
                if earlier and not run % 2:
                    earlier_pages.append(marks(browser, earlier))
                floors.append(marks(browser, floor))
                canvas_floors.append(marks(browser, canvas_floor))
        finally:
            browser.close()
    print(f"{runs} runs each; page {sizes[0]} bytes, rectangles floor {sizes[1]}, "
          f"canvas floor {sizes[2]} ({call_count} drawing calls)")
    report("page", pages, floors, canvas_floors)
    for name, runs_of_floor in (("rectangles floor", floors), ("canvas floor", canvas_floors)):
        print(f"{name}: table-complete {statistics.median(m['table-complete'] for m in runs_of_floor):.1f} ms")
    if earlier:
        print(f"earlier page {os.path.getsize(earlier)} bytes")
        report("earlier page", earlier_pages, floors, canvas_floors)


if __name__ == "__main__":
    main()
