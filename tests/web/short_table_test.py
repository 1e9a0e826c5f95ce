#!/usr/bin/python3
"""The web page's short form of the table in headless Chromium, against the desktop's export tool:
the same cell colours as `table --layout short`, a click and the keys in its own grid, what a
screen reader is given, and a phone's width.

    short_table_test.py PAGE EXPORT_TOOL
"""

import base64
import collections
import os
import subprocess
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools"))

from chromium import READY, PageTestCase  # noqa: E402
from regression_hashes import decode_png  # noqa: E402

PAGE = EXPORT_TOOL = None
PANEL = "document.getElementById('short-table-panel')"


def export(*arguments):
    environment = dict(os.environ, LC_ALL="C.UTF-8", QT_QPA_PLATFORM="offscreen")
    return subprocess.run([EXPORT_TOOL, *arguments], check=True, capture_output=True, env=environment).stdout


def cell_colours(picture, cells):
    """The colour that fills most of each element's cell, its outline aside."""
    width, _, pixels = picture
    colours = {}
    for cell in cells:
        counts = collections.Counter()
        for y in range(cell["top"] + 2, cell["top"] + cell["height"] - 1):
            for x in range(cell["left"] + 2, cell["left"] + cell["width"] - 1):
                at = 4 * (y * width + x)
                counts[tuple(pixels[at:at + 3])] += 1
        colours[cell["number"]] = counts.most_common(1)[0][0]
    return colours


class ShortTablePanelTest(PageTestCase):
    def show(self):
        self.browser.evaluate(f"{PANEL}.querySelector('button').click()")
        self.assertEqual(self.browser.evaluate(f"{PANEL}.querySelector('.short-table-box').hidden"), False)

    def picture(self):
        url = self.browser.evaluate(f"{PANEL}.querySelector('canvas').toDataURL('image/png')")
        return decode_png(base64.b64decode(url.split(",", 1)[1]))

    def test_the_button_shows_the_short_form_coloured_as_the_desktop_draws_it(self):
        button = self.browser.evaluate(f"[{PANEL}.querySelector('button').textContent, "
                                       f"{PANEL}.querySelector('button').getAttribute('aria-pressed')]")
        self.assertEqual(button, ["Короткая форма таблицы", "false"])
        self.show()
        cases = [
            ("", ["--property", "0"]),
            ("pick(13); tick(1)", ["--property", "13", "--hide", "1"]),
            ("pick(17); type('temperature', 1000)", ["--property", "17", "--temperature", "1000"]),
        ]
        actions = """
            const pick = (i) => document.querySelectorAll('#properties input')[i].click();
            const tick = (i) => document.querySelectorAll('#filters input')[i].click();
            const type = (id, value) => {
                const input = document.getElementById(id);
                input.value = value;
                input.dispatchEvent(new Event('input', { bubbles: true }));
            };
        """
        cells = self.browser.evaluate("Module.shortGridCells()")
        self.assertEqual(sorted(c["number"] for c in cells), list(range(1, 119)))
        for steps, arguments in cases:
            with self.subTest(arguments=arguments):
                self.browser.evaluate(f"(() => {{ {actions} {steps}; }})()")
                desktop = decode_png(export("table", *arguments, "--layout", "short", "--output", "-"))
                page = self.picture()
                self.assertEqual(page[:2], desktop[:2])
                expected = cell_colours(desktop, cells)
                self.assertEqual(cell_colours(page, cells), expected)
                self.assertGreater(len(set(expected.values())), 1)

    def test_a_click_and_the_keys_select_and_a_screen_reader_hears_where_an_element_stands(self):
        self.show()
        iron = self.browser.evaluate(f"""(() => {{
            const r = {PANEL}.querySelector('[data-number="26"]').getBoundingClientRect();
            return [r.left + r.width / 2, r.top + r.height / 2]; }})()""")
        self.browser.click(*iron)
        heading = self.browser.evaluate("document.getElementById('heading').textContent")
        self.assertEqual(heading, export("element", "26").decode().split("\n")[0])
        spoken = self.browser.evaluate("""(() => { const e = document.activeElement;
            return [e.dataset.number, e.getAttribute('aria-label'), e.getAttribute('aria-selected'),
                    e.parentElement.querySelector('[role=rowheader]').textContent]; })()""")
        self.assertEqual(spoken, ["26", "26 Железо, феррум, восьмая группа, побочная подгруппа, 4 период", "true",
                                  "4 период, 4 ряд"])
        for key, expected in [("ArrowDown", "44"), ("ArrowRight", "45"), ("End", "46"), ("Home", "37"),
                              ("ArrowUp", "19")]:
            self.browser.key(key)
            self.assertEqual(self.browser.evaluate("document.activeElement.dataset.number"), expected, key)
        for character in "Cu":
            self.browser.key(character, text=character)
        self.assertEqual(self.browser.evaluate("document.activeElement.dataset.number"), "29")
        self.browser.key("Enter")
        self.assertEqual(self.browser.evaluate("document.getElementById('heading').textContent"),
                         export("element", "29").decode().split("\n")[0])
        headers = self.browser.evaluate(
            f"Array.from({PANEL}.querySelectorAll('[role=columnheader]'), (h) => h.textContent)")
        self.assertEqual(len(headers), 18)
        self.assertEqual(headers[15], "восьмая группа, побочная подгруппа")
        self.browser.key("Escape")
        self.assertEqual(self.browser.evaluate(f"{PANEL}.querySelector('.short-table-box').hidden"), True)

    def test_on_a_phone_the_short_form_scrolls_within_the_screen(self):
        self.browser.call("Emulation.setDeviceMetricsOverride", width=390, height=844, deviceScaleFactor=3,
                          mobile=True)
        self.browser.call("Emulation.setTouchEmulationEnabled", enabled=True)
        self.browser.open("file://" + PAGE, READY)
        self.show()
        box = self.browser.evaluate(f"""(() => {{
            const b = {PANEL}.querySelector('.short-table-box');
            const r = b.getBoundingClientRect();
            return [r.right <= innerWidth + 0.5, b.scrollWidth > b.clientWidth,
                    {PANEL}.querySelector('canvas').width]; }})()""")
        self.assertEqual(box, [True, True, 966 * 3])


if __name__ == "__main__":
    PAGE, EXPORT_TOOL = os.path.abspath(sys.argv[1]), sys.argv[2]
    PageTestCase.page = PAGE
    unittest.main(argv=sys.argv[:1], verbosity=2)
