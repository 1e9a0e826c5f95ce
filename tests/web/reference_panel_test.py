#!/usr/bin/python3
"""The page's reference panel in headless Chromium against the desktop's export tool: the same
letters as `solubility`, the grid's keys and names, the periodic table's selection marking its
ion's row, and the series in the tool's order.

    reference_panel_test.py PAGE EXPORT_TOOL
"""

import os
import subprocess
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from chromium import PageTestCase  # noqa: E402

PAGE = EXPORT_TOOL = None


def export(*arguments):
    environment = dict(os.environ, LC_ALL="C.UTF-8", QT_QPA_PLATFORM="offscreen")
    result = subprocess.run([EXPORT_TOOL, *arguments], check=True, capture_output=True, env=environment)
    return result.stdout.decode().rstrip("\n").split("\n")


class ReferencePanelTest(PageTestCase):
    def test_grid_holds_the_tools_letters(self):
        shown = self.browser.evaluate("""Array.from(document.querySelectorAll('#solubility-grid tr'),
            (tr) => Array.from(tr.cells, (c) => c.textContent).join('\\t'))""")
        self.assertEqual(shown, export("solubility"))
        headers = self.browser.evaluate("""[
            document.querySelector('#solubility-grid tbody th').getAttribute('aria-label'),
            document.querySelector('#solubility-grid thead th').getAttribute('aria-label')]""")
        self.assertEqual(headers, ["H⁺, водород", "OH⁻, гидроксид"])

    def test_keys_walk_the_grid_and_name_each_cell(self):
        self.browser.evaluate("document.querySelector('#solubility-grid td[tabindex=\"0\"]').focus()")
        for _ in range(17):
            self.browser.key("ArrowDown")
        self.browser.key("ArrowRight")
        self.browser.key("ArrowRight")
        focused = """(() => { const c = document.activeElement;
            return [c.getAttribute('aria-label'), c.textContent,
                    document.getElementById('solubility-cell').textContent,
                    Array.from(document.querySelectorAll('#solubility-grid th.current'), (t) => t.textContent),
                    document.querySelectorAll('#solubility-grid td[tabindex="0"]').length]; })()"""
        self.assertEqual(self.browser.evaluate(focused),
                         ["AgCl: нерастворим", "Н", "AgCl: нерастворим; катион Ag⁺, серебро; анион Cl⁻, хлорид",
                          ["Cl⁻", "Ag⁺"], 1])
        self.browser.key("End")
        self.assertEqual(self.browser.evaluate("document.activeElement.getAttribute('aria-label')"),
                         "AgCH₃COO: малорастворим")
        self.browser.key("Home")
        self.browser.key("ArrowUp")
        self.assertEqual(self.browser.evaluate("document.activeElement.getAttribute('aria-label')"),
                         "Zn(OH)₂: нерастворим")
        # A click takes the focus there too.
        box = self.browser.evaluate("""(() => {
            const cell = document.querySelectorAll('#solubility-grid tbody tr')[6].cells[8];
            cell.scrollIntoView();
            const r = cell.getBoundingClientRect();
            return [r.left + r.width / 2, r.top + r.height / 2]; })()""")
        self.browser.click(*box)
        self.assertEqual(self.browser.evaluate("document.activeElement.getAttribute('aria-label')"),
                         "CaSO₄: малорастворим")

    def test_selecting_an_element_marks_its_ions_row_and_column(self):
        marked = """Array.from(document.querySelectorAll('#solubility-grid th[data-selected="1"]'),
            (t) => t.textContent)"""
        for n, expected in [(47, ["Ag⁺"]), (17, ["Cl⁻"]), (2, [])]:
            with self.subTest(element=n):
                self.browser.evaluate(f"""(() => {{ const c = document.querySelector('[data-number="{n}"]');
                    c.focus(); }})()""")
                self.browser.key("Enter")
                self.browser.wait_for(f"JSON.stringify({marked}) === '{str(expected).replace(chr(39), chr(34))}'")

    def test_series_follow_the_tools_order(self):
        for index, name in enumerate(("activity", "electronegativity")):
            with self.subTest(series=name):
                symbols = self.browser.evaluate(f"""Array.from(
                    document.querySelectorAll('#reference-series ol')[{index}].children,
                    (li) => li.textContent.split('\\n')[0])""")
                self.assertEqual(symbols, [line.split("\t")[0] for line in export("series", name)])
        zinc = self.browser.evaluate("""Array.from(document.querySelectorAll('#reference-series ol li'),
            (li) => li.getAttribute('aria-label')).indexOf('Zn: −0,7618 В')""")
        copper = self.browser.evaluate("""Array.from(document.querySelectorAll('#reference-series ol li'),
            (li) => li.getAttribute('aria-label')).indexOf('Cu: 0,3419 В')""")
        self.assertGreaterEqual(zinc, 0)
        self.assertLess(zinc, copper)


if __name__ == "__main__":
    PAGE, EXPORT_TOOL = os.path.abspath(sys.argv[1]), sys.argv[2]
    PageTestCase.page = PAGE
    unittest.main(argv=sys.argv[:1], verbosity=2)
