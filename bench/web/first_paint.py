#!/usr/bin/python3
"""Time from navigation to the first complete table of the web edition, against a floor page.

    bench/web/first_paint.py build-web/periodic-table.html [RUNS]

The floor is a page of the same size that only draws one white canvas of the table's size and as
many coloured rectangles on it as the table's paint fills: its bytes are an inert text block. Both are opened from disk, with the cache off, in one headless
Chromium, alternately; each marks "table-complete" in the first animation frame after its
drawing, and the Performance API gives that mark's time from the start of navigation. The page's
further marks show where its time goes: "script-start" (its HTML read, its script begun),
"runtime-ready" (its WebAssembly decoded, compiled and started), "controls-built", "table-painted".
"""

import os
import statistics
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "web"))
from chromium import Browser  # noqa: E402

READY = "document.body && document.body.dataset.ready === '1'"
MARKS = ["script-start", "runtime-ready", "controls-built", "table-painted", "table-complete"]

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


def floor_page(size, folder):
    empty = len(FLOOR.replace("{padding}", "").encode())
    # Base64-like text, as the page's WebAssembly is, so that the floor reads as many bytes.
    alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"
    padding = "".join(alphabet[(i * 7919) % 64] for i in range(max(size - empty, 0)))
    path = os.path.join(folder, "floor.html")
    with open(path, "w") as f:
        f.write(FLOOR.replace("{padding}", padding))
    return path


def marks(browser, path):
    browser.open("file://" + path, READY)
    return browser.evaluate(
        "Object.fromEntries(performance.getEntriesByType('mark').map((m) => [m.name, m.startTime]))")


def main():
    page = os.path.abspath(sys.argv[1])
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 21
    with tempfile.TemporaryDirectory() as folder:
        floor = floor_page(os.path.getsize(page), folder)
        floor_size = os.path.getsize(floor)
        browser = Browser()
        try:
            browser.call("Network.setCacheDisabled", cacheDisabled=True)
            pages, floors = [], []
            for _ in range(runs):
                pages.append(marks(browser, page))
                floors.append(marks(browser, floor))
        finally:
            browser.close()
    print(f"{runs} runs each, page {os.path.getsize(page)} bytes, floor {floor_size} bytes")
    floor_median = statistics.median(m["table-complete"] for m in floors)
    print(f"floor: table-complete {floor_median:.1f} ms")
    for name in MARKS:
        median = statistics.median(m[name] for m in pages)
        print(f"page: {name} {median:.1f} ms")
    page_median = statistics.median(m["table-complete"] for m in pages)
    print(f"ratio: {page_median / floor_median:.2f}x the floor")


if __name__ == "__main__":
    main()
