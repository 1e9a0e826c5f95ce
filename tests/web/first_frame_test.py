#!/usr/bin/python3
"""The table's first frame, which the page draws from the build's recording before its core has
started, in headless Chromium with the core held back: the very picture the core then draws, at
several densities and widths; presses on it done once the core starts; and no frame ahead of the
core where the page starts otherwise.

    first_frame_test.py PAGE
"""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from chromium import READY, Browser  # noqa: E402

PAGE = None

# The core's start held back until the test lets it go (releaseCore()).
HOLD = """const held = new Promise((done) => { window.releaseCore = done; });
const instantiate = WebAssembly.instantiate;
WebAssembly.instantiate = (...args) => held.then(() => instantiate.apply(WebAssembly, args));"""
LOADED = "location.protocol === 'file:' && document.readyState === 'complete'"
DRAWN = "performance.getEntriesByName('table-complete').length > 0"
STARTED = "performance.getEntriesByName('runtime-ready').length > 0"
PIXELS = "(() => { const c = document.getElementById('table'); return [c.width, c.height, c.toDataURL()]; })()"
# A cell's centre in the viewport now, from its place in the picture in fractions of its size.
CELL_CENTRE = """((x, y) => { const r = document.getElementById('table').getBoundingClientRect();
                             return [r.left + x * r.width, r.top + y * r.height]; })"""


class FirstFrameTest(unittest.TestCase):
    def setUp(self):
        self.browser = Browser()
        self.browser.call("Network.emulateNetworkConditions", offline=True, latency=0, downloadThroughput=-1,
                          uploadThroughput=-1)
        self.browser.call("Page.addScriptToEvaluateOnNewDocument", source=HOLD)

    def tearDown(self):
        try:
            self.assertEqual(self.browser.errors, [])
        finally:
            self.browser.close()

    def open_held(self, address=""):
        # From a blank page, so that an address on the page is a new document, not a jump in it.
        self.browser.open("about:blank", "location.protocol === 'about:'")
        self.browser.open("file://" + PAGE + address, LOADED)

    def release(self):
        self.browser.evaluate("releaseCore()")
        self.browser.wait_for(READY)

    def test_the_first_frame_is_the_cores_picture(self):
        # (CSS width of the screen, device pixels to the CSS pixel): the window's layout, a
        # laptop's scaled screens, a phone's.
        for width, scale in ((1280, 1), (1280, 1.25), (1280, 2), (390, 3)):
            with self.subTest(width=width, scale=scale):
                self.browser.emulate(width, 900, scale)
                self.open_held()
                self.browser.wait_for(DRAWN)
                self.assertFalse(self.browser.evaluate(STARTED))
                first = self.browser.evaluate(PIXELS)
                self.release()
                self.assertEqual(first[:2], [int(889 * scale + 0.5), int(410 * scale + 0.5)])
                self.assertTrue(first == self.browser.evaluate(PIXELS), "the core drew another picture")

    def test_presses_before_the_core_starts_are_done_in_order(self):
        self.browser.emulate(1280, 900)
        self.browser.open("file://" + PAGE, LOADED)
        self.release()
        # Iron's and gold's cells in fractions of the picture.
        cells = self.browser.evaluate("""Object.fromEntries(Module.gridCells().filter((c) => [26, 79].includes(c.number))
            .map((c) => [c.number, [(c.left + c.width / 2) / page.texts.tableWidth,
                                    (c.top + c.height / 2) / page.texts.tableHeight]]))""")
        self.open_held()
        self.browser.wait_for(DRAWN)
        for n in ("79", "26"):
            self.browser.click(*self.browser.evaluate(f"{CELL_CENTRE}({cells[n][0]}, {cells[n][1]})"))
        self.assertFalse(self.browser.evaluate(STARTED))
        self.release()
        self.assertEqual(self.browser.evaluate("[page.selected, location.hash, document.activeElement.dataset.number]"),
                         [26, "#26", "26"])
        self.assertIn("Железо", self.browser.evaluate("document.getElementById('heading').textContent"))
        # Once the core has started, a press is the core's own, and kept no longer.
        self.browser.click(*self.browser.evaluate(f"{CELL_CENTRE}({cells['79'][0]}, {cells['79'][1]})"))
        self.assertEqual(self.browser.evaluate("[page.selected, earlyPresses]"), [79, None])

    def test_a_page_starting_otherwise_draws_no_frame_before_its_core(self):
        # (address, what the page keeps in local storage, what the browser measures otherwise)
        cases = [
            ("#26", {}, ""),
            ("#property=5", {}, ""),
            ("", {"ptable.language": "en"}, ""),
            ("", {"periodic-table.contrast": "1"}, ""),
            # A browser whose fonts lay the frame's texts out otherwise than the build's.
            ("", {}, """const measure = CanvasRenderingContext2D.prototype.measureText;
                        CanvasRenderingContext2D.prototype.measureText = function (text) {
                            const laid = measure.call(this, text);
                            return { width: laid.width + 1, fontBoundingBoxAscent: laid.fontBoundingBoxAscent,
                                     fontBoundingBoxDescent: laid.fontBoundingBoxDescent };
                        };"""),
        ]
        for address, stored, altered in cases:
            with self.subTest(address=address, stored=stored, altered=bool(altered)):
                added = self.browser.call("Page.addScriptToEvaluateOnNewDocument", source=altered)
                self.browser.open("file://" + PAGE, LOADED)
                self.browser.evaluate(f"localStorage.clear(); Object.entries({stored}).forEach(([k, v]) => localStorage.setItem(k, v))")
                self.open_held(address)
                self.assertFalse(self.browser.evaluate(DRAWN))
                # The canvas as the page's HTML makes it, untouched.
                self.assertEqual(self.browser.evaluate(PIXELS)[:2], [300, 150])
                self.release()
                marks = self.browser.evaluate("Object.fromEntries(performance.getEntriesByType('mark').map((m) => [m.name, m.startTime]))")
                self.assertGreater(marks["table-complete"], marks["table-painted"])
                self.browser.call("Page.removeScriptToEvaluateOnNewDocument", identifier=added["identifier"])
                self.browser.evaluate("localStorage.clear()")


if __name__ == "__main__":
    PAGE = os.path.abspath(sys.argv[1])
    unittest.main(argv=sys.argv[:1] + sys.argv[2:], verbosity=2)
