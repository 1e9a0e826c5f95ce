#!/usr/bin/python3
"""The web edition in headless Chromium, opened from disk with the network off, against the
desktop's export tool: the same cell colours and the same sheet, the grid's keys, a phone's width
and printing.

    page_test.py PAGE EXPORT_TOOL
"""

import base64
import collections
import json
import os
import subprocess
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools"))

from chromium import Browser  # noqa: E402
from regression_hashes import decode_png  # noqa: E402

PAGE = EXPORT_TOOL = None
READY = "document.body && document.body.dataset.ready === '1'"


def cell_colours(picture, cells):
    """The colour that fills most of each element's drawn cell (its border and text aside)."""
    width, _, pixels = picture
    colours = {}
    for cell in cells:
        # The drawn cell lies one pixel left of the hit area; its inside, away from the border.
        counts = collections.Counter()
        for y in range(cell["top"] + 2, cell["top"] + cell["height"] - 2):
            for x in range(cell["left"] + 1, cell["left"] + cell["width"] - 3):
                at = 4 * (y * width + x)
                counts[tuple(pixels[at:at + 3])] += 1
        colours[cell["number"]] = counts.most_common(1)[0][0]
    return colours


def export(*arguments):
    environment = dict(os.environ, LC_ALL="C.UTF-8", QT_QPA_PLATFORM="offscreen")
    return subprocess.run([EXPORT_TOOL, *arguments], check=True, capture_output=True, env=environment).stdout


class PageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.browser = Browser()
        cls.browser.call("Network.emulateNetworkConditions", offline=True, latency=0, downloadThroughput=-1,
                         uploadThroughput=-1)

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()

    def setUp(self):
        self.browser.call("Emulation.clearDeviceMetricsOverride")
        self.browser.open("file://" + PAGE, READY)

    def tearDown(self):
        self.assertEqual(self.browser.errors, [])
        self.assertTrue(all(url.startswith(("file:", "data:")) for url in self.browser.requests),
                        self.browser.requests)

    def page_picture(self):
        url = self.browser.evaluate("document.getElementById('table').toDataURL('image/png')")
        return decode_png(base64.b64decode(url.split(",", 1)[1]))

    def test_cells_have_the_desktops_colours(self):
        # (what the page's user does, the export tool's arguments for the same state)
        cases = [
            ("", ["--property", "0"]),
            ("pick(5)", ["--property", "5"]),
            ("pick(13); tick(1); tick(2)", ["--property", "13", "--hide", "1,2"]),
            ("pick(3); tick(9); type('year', 1800)", ["--property", "3", "--history", "1800"]),
            ("pick(17); type('temperature', 1000)", ["--property", "17", "--temperature", "1000"]),
            ("pick(17); type('temperature', -150)", ["--property", "17", "--temperature", "-150"]),
            # Below absolute zero, as the window's edit: refused, the temperature stays.
            ("pick(17); type('temperature', -150); type('temperature', -300)",
             ["--property", "17", "--temperature", "-150"]),
            ("pick(10); tick(5); tick(7)", ["--property", "10", "--hide", "5,7"]),
            # What is not a whole number of 32 bits counts as the edit's minimum, as in the window.
            ("pick(17); type('temperature', '')", ["--property", "17", "--temperature", "-273"]),
            ("pick(3); tick(9); type('year', 99999999999)", ["--property", "3", "--history", "1500"]),
        ]
        actions = """
            const pick = (i) => document.querySelectorAll('#properties input')[i].click();
            const tick = (i) => document.querySelectorAll('#filters input')[i].click();
            const type = (id, value) => {
                const input = document.getElementById(id);
                input.value = value;
                input.dispatchEvent(new Event('input'));
            };
        """
        for steps, arguments in cases:
            with self.subTest(arguments=arguments):
                self.browser.open("file://" + PAGE, READY)
                self.browser.evaluate(f"(() => {{ {actions} {steps}; }})()")
                cells = self.browser.evaluate("Module.gridCells()")
                desktop = decode_png(export("table", *arguments, "--output", "-"))
                page = self.page_picture()
                self.assertEqual(page[:2], desktop[:2])
                expected = cell_colours(desktop, cells)
                self.assertEqual(cell_colours(page, cells), expected)
                self.assertGreater(len(set(expected.values())), 1)

    def test_clicking_iron_shows_the_desktops_sheet_and_chart(self):
        box = self.browser.evaluate("""(() => {
            const r = document.querySelector('[data-number="26"]').getBoundingClientRect();
            return [r.left + r.width / 2, r.top + r.height / 2]; })()""")
        self.browser.click(*box)
        shown = self.browser.evaluate("""[document.getElementById('heading').textContent,
            ...Array.from(document.querySelectorAll('#sheet li'), (li) => li.textContent)]""")
        printed = export("element", "26").decode().rstrip("\n").split("\n")
        self.assertEqual(shown, printed)

        alternative = self.browser.evaluate(
            "Array.from(document.querySelectorAll('#chart-alternative li'), (li) => li.textContent)")
        # The chart's heading line, then one line for each of iron's five isotopes, as the sheet's
        # are spoken: in words, "девяносто одна целая семьсот пятьдесят четыре тысячных процента".
        self.assertEqual(len(alternative), 6)
        spoken = self.browser.evaluate(
            "%s.map((line) => Module.spokenText(line))" % json.dumps([line.strip() for line in printed[-5:]]))
        self.assertEqual(alternative[1:], spoken)
        self.assertIn("Изотоп 56, девяносто одна целая семьсот пятьдесят четыре тысячных процента", alternative)
        chart_colours = self.browser.evaluate("""(() => {
            const c = document.getElementById('chart');
            const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
            const seen = new Set();
            for (let i = 0; i < d.length; i += 4) seen.add(d[i] << 16 | d[i + 1] << 8 | d[i + 2]);
            return seen.size; })()""")
        self.assertGreater(chart_colours, 4)

    def test_a_spread_of_elements_sheets_is_the_desktops(self):
        # Every number the sheets show is read from the lists and written again by the core's
        # double conversions, which the web edition compiles from the same code as the desktop.
        # Every sixth element, from hydrogen to livermorium, keeps the tool's runs few.
        numbers = list(range(1, 119, 6))
        sheets = self.browser.evaluate(f"""{numbers}.map((n) => {{
            const described = Module.describeElement(n);
            return [described.heading, ...described.lines]; }})""")
        for n, shown in zip(numbers, sheets):
            with self.subTest(element=n):
                self.assertEqual(shown, export("element", str(n)).decode().rstrip("\n").split("\n"))

    def test_grid_is_named_and_walked_by_the_keys(self):
        grid = self.browser.evaluate("""(() => {
            const cells = document.querySelectorAll('[role=grid] [role=row] [role=gridcell]');
            return { count: cells.length,
                     stops: Array.from(cells).filter((c) => c.tabIndex === 0).length,
                     iron: document.querySelector('[data-number="26"]').getAttribute('aria-label'),
                     description: document.querySelector('[data-number="26"]').getAttribute('aria-description'),
                     unlabelled: Array.from(document.querySelectorAll('input')).filter(
                         (i) => !i.labels.length && !i.getAttribute('aria-label')).length }; })()""")
        self.assertEqual(grid["count"], 118)
        self.assertEqual(grid["stops"], 1)
        self.assertEqual(grid["iron"], "26 Железо, феррум")
        headings = self.browser.evaluate("[Module.spokenRowHeading(3), Module.spokenColumnHeading(7), "
                                         "Module.spokenColumnHeading(18)]")
        self.assertEqual(headings, ["четвёртый период", "восьмая группа, побочная подгруппа", ""])
        self.assertTrue(grid["description"])
        self.assertEqual(grid["unlabelled"], 0)

        focused = "Number(document.activeElement.dataset.number)"
        self.browser.evaluate("document.querySelector('[role=gridcell][tabindex=\"0\"]').focus()")
        steps = [("ArrowRight", 2), ("ArrowDown", 10), ("ArrowLeft", 9), ("Home", 3), ("End", 10),
                 ("ArrowUp", 2), ("ArrowLeft", 1), ("ArrowLeft", 1), ("ArrowDown", 3)]
        for key, expected in steps:
            self.browser.key(key)
            self.assertEqual(self.browser.evaluate(focused), expected, key)
        for typed, expected in [("fe", 26), ("17", 17), ("зол", 79)]:
            for character in typed:
                self.browser.key(character, text=character)
            self.assertEqual(self.browser.evaluate(focused), expected, typed)
            self.browser.evaluate("new Promise((done) => setTimeout(done, 1100))")
        self.browser.key("Enter")
        self.assertIn("Золото", self.browser.evaluate("document.getElementById('heading').textContent"))
        self.assertEqual(self.browser.evaluate(
            "Array.from(document.querySelectorAll('[aria-selected=true]'), (c) => c.dataset.number)"), ["79"])
        self.assertEqual(self.browser.evaluate(
            "document.querySelectorAll('[role=gridcell][tabindex=\"0\"]').length"), 1)

    def test_a_phones_width_spills_nothing_out_of_reach(self):
        self.browser.call("Emulation.setDeviceMetricsOverride", width=360, height=740, deviceScaleFactor=2,
                          mobile=True)
        self.browser.open("file://" + PAGE, READY)
        # A phone's screen has two device pixels to the CSS pixel, and so has the picture.
        self.assertEqual(self.browser.evaluate("document.getElementById('table').width"), 2 * 889)
        stray = self.browser.evaluate("""(() => {
            const width = document.documentElement.clientWidth;
            const scrolls = (e) => ['auto', 'scroll'].includes(getComputedStyle(e).overflowX);
            const stray = [];
            for (const e of document.body.querySelectorAll('*')) {
                const r = e.getBoundingClientRect();
                if (r.width === 0 || r.right <= width + 0.5) continue;
                let a = e.parentElement;
                while (a && a !== document.body && !scrolls(a)) a = a.parentElement;
                if (!a || a === document.body) stray.push(e.id || e.tagName);
            }
            return { stray, page: document.documentElement.scrollWidth, width }; })()""")
        self.assertEqual(stray["stray"], [])
        self.assertLessEqual(stray["page"], stray["width"])
        below = self.browser.evaluate("""document.getElementById('controls').getBoundingClientRect().top >=
            document.getElementById('table-box').getBoundingClientRect().bottom""")
        self.assertTrue(below)

    def test_printing_gives_one_landscape_page_at_print_resolution(self):
        self.browser.call("Emulation.setEmulatedMedia", media="print")
        self.browser.wait_for("document.getElementById('table').width >= 4 * 889")
        hidden = self.browser.evaluate("getComputedStyle(document.getElementById('controls')).display")
        self.browser.call("Emulation.setEmulatedMedia", media="")
        self.assertEqual(hidden, "none")
        self.browser.wait_for("document.getElementById('table').width === 889")
        pdf = base64.b64decode(self.browser.call("Page.printToPDF", landscape=True)["data"])
        self.assertEqual(pdf.count(b"/Type /Page\n") + pdf.count(b"/Type /Page>>") + pdf.count(b"/Type /Page "), 1)


if __name__ == "__main__":
    PAGE, EXPORT_TOOL = os.path.abspath(sys.argv[1]), sys.argv[2]
    unittest.main(argv=sys.argv[:1], verbosity=2)
