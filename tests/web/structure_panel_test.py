#!/usr/bin/python3
"""The web edition's panel of the atom's structure in headless Chromium, against the desktop's
export tool: the same lines for the selected element, read to a screen reader with numbers for the
superscripts, the same picture's size, every level's boxes on request, and a phone's width.

    structure_panel_test.py PAGE EXPORT_TOOL
"""

import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools"))

from chromium import READY, PageTestCase  # noqa: E402
from regression_hashes import decode_png  # noqa: E402

PAGE = EXPORT_TOOL = None


def export(*arguments):
    environment = dict(os.environ, LC_ALL="C.UTF-8", QT_QPA_PLATFORM="offscreen")
    return subprocess.run([EXPORT_TOOL, *arguments], check=True, capture_output=True, env=environment).stdout


def exported_size(n, levels):
    with tempfile.TemporaryDirectory() as scratch:
        png = os.path.join(scratch, "s.png")
        export("structure", str(n), "--output", png, "--levels", levels)
        with open(png, "rb") as f:
            width, height, _ = decode_png(f.read())
    return [width, height]


class StructurePanelTest(PageTestCase):
    def click_element(self, n):
        box = self.browser.evaluate(f"""(() => {{
            const cell = document.querySelector('[data-number="{n}"]');
            cell.scrollIntoView({{block: 'center', inline: 'center'}});
            const r = cell.getBoundingClientRect();
            return [r.left + r.width / 2, r.top + r.height / 2]; }})()""")
        self.browser.click(*box)

    def panel(self):
        return self.browser.evaluate("""(() => {
            const c = document.getElementById('structure-picture');
            const items = (id) => Array.from(document.querySelectorAll(id + ' li'));
            return {
                hidden: document.getElementById('structure-panel').hidden,
                title: document.getElementById('structure-title').textContent,
                lines: items('#structure-lines').map((li) => li.textContent),
                spoken: items('#structure-lines').map((li) => li.getAttribute('aria-label')),
                subshells: items('#structure-subshells').map((li) => li.textContent),
                size: [parseInt(c.style.width), parseInt(c.style.height)],
            }; })()""")

    def test_iron_shows_the_desktops_lines_and_picture(self):
        self.assertTrue(self.panel()["hidden"], "no element is chosen yet")
        self.click_element(26)
        shown = self.panel()
        self.assertFalse(shown["hidden"])
        printed = export("structure", "26").decode().rstrip("\n").split("\n")
        self.assertEqual(shown["title"], "Строение атома: " + printed[0].strip())
        self.assertEqual(shown["lines"], printed[1:])
        self.assertEqual(shown["spoken"][2], "Электронная формула: 1s 2, 2s 2, 2p 6, 3s 2, 3p 6, 3d 6, 4s 2")
        self.assertIn("3d: шесть электронов, четыре неспаренных", shown["subshells"])
        self.assertEqual(shown["size"], exported_size(26, "outer"))
        # The picture is drawn: the nucleus's fill and the boxes' ink.
        colours = self.browser.evaluate("""(() => {
            const c = document.getElementById('structure-picture');
            const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
            const seen = new Set();
            for (let i = 0; i < d.length; i += 4) seen.add(d[i] << 16 | d[i + 1] << 8 | d[i + 2]);
            return seen.size; })()""")
        self.assertGreater(colours, 3)

        # Every level's boxes, by the keyboard; the next selection keeps the choice.
        self.browser.evaluate("document.getElementById('structure-all-levels').focus()")
        self.browser.call("Input.dispatchKeyEvent", type="keyDown", key=" ", code="Space", text=" ")
        self.browser.call("Input.dispatchKeyEvent", type="keyUp", key=" ", code="Space")
        self.browser.wait_for("document.getElementById('structure-all-levels').checked")
        self.assertEqual(self.panel()["size"], exported_size(26, "all"))
        self.click_element(8)
        self.assertEqual(self.panel()["lines"], export("structure", "8").decode().rstrip("\n").split("\n")[1:])
        self.assertEqual(self.panel()["size"], exported_size(8, "all"))

    def test_a_phones_width_spills_nothing_sideways(self):
        self.browser.call("Emulation.setDeviceMetricsOverride", width=390, height=844, deviceScaleFactor=2,
                          mobile=True)
        self.browser.call("Emulation.setTouchEmulationEnabled", enabled=True)
        self.browser.open("file://" + PAGE, READY)
        self.click_element(92)
        spill = self.browser.evaluate("""(() => {
            const p = document.getElementById('structure-panel').getBoundingClientRect();
            return [p.right, document.documentElement.clientWidth]; })()""")
        self.assertLessEqual(spill[0], spill[1])


if __name__ == "__main__":
    PAGE, EXPORT_TOOL = os.path.abspath(sys.argv[1]), sys.argv[2]
    PageTestCase.page = PAGE
    unittest.main(argv=sys.argv[:1], verbosity=2)
