#!/usr/bin/python3
"""The page's molar mass panel in headless Chromium, against the desktop's export tool: the same
result for a formula typed, in both roundings, the same message for a bad one with its characters
marked, a table that assistive technology reads with its headers, and a phone's width.

    molar_mass_panel_test.py PAGE EXPORT_TOOL
"""

import json
import os
import re
import subprocess
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from chromium import READY, PageTestCase  # noqa: E402

PAGE = EXPORT_TOOL = None
ELEMENT_LINE = re.compile(r"^(\w+): (\d+) × (\S+) = (\S+) г/моль, ω = (\S+) %")


def export(*arguments, check=True):
    environment = dict(os.environ, LC_ALL="C.UTF-8", QT_QPA_PLATFORM="offscreen")
    return subprocess.run([EXPORT_TOOL, "mass", *arguments], check=check, capture_output=True, env=environment)


class MolarMassPanelTest(PageTestCase):
    def type_formula(self, formula):
        self.browser.evaluate("(() => { const f = document.getElementById('molar-mass-formula'); "
                              "f.value = ''; f.focus(); })()")
        self.browser.call("Input.insertText", text=formula)

    def shown(self):
        return self.browser.evaluate("""(() => ({
            line: document.getElementById('molar-mass-line').textContent,
            mark: document.querySelector('#molar-mass-line mark')?.textContent ?? null,
            rows: Array.from(document.querySelectorAll('#molar-mass-table tbody tr'),
                             (r) => Array.from(r.cells, (c) => c.textContent)),
        }))()""")

    def test_a_typed_formula_gives_the_export_tools_result(self):
        for formula in ("CuSO4·5H2O", "K4[Fe(CN)6]", "SO₄²⁻", "TcO4-"):
            for i, rounding in enumerate(("exact", "school")):
                with self.subTest(formula=formula, rounding=rounding):
                    self.type_formula(formula)
                    self.browser.evaluate(
                        f"document.querySelectorAll('#molar-mass-rounding input')[{i}].click()")
                    lines = export(formula, "--rounding", rounding).stdout.decode().splitlines()
                    shown = self.shown()
                    self.assertEqual(shown["line"], lines[0])
                    expected = [list(ELEMENT_LINE.match(line).groups()) for line in lines[1:]
                                if ELEMENT_LINE.match(line)]
                    self.assertEqual(shown["rows"], expected)
        self.type_formula("CuSO4·5H2O")
        self.browser.evaluate("document.querySelectorAll('#molar-mass-rounding input')[0].click()")
        self.assertEqual(self.shown()["line"], "M(CuSO4·5H2O) = 249.68 г/моль")

    def test_a_bad_formula_shows_the_message_and_marks_the_place(self):
        for formula, marked in (("H2Xx", "Xx"), ("Ca(OH2", "("), ("H1000", "1000")):
            with self.subTest(formula=formula):
                self.type_formula(formula)
                message = export(formula, check=False)
                self.assertEqual(message.returncode, 2)
                text = message.stderr.decode().strip().removeprefix("periodic-table-export: ")
                shown = self.shown()
                self.assertTrue(shown["line"].startswith(text + ": "), shown["line"])
                self.assertEqual(shown["mark"], marked)
                self.assertEqual(shown["rows"], [])
                self.assertEqual(self.browser.evaluate(
                    "document.getElementById('molar-mass-formula').getAttribute('aria-invalid')"), "true")

    def test_the_result_is_a_named_table_with_headers(self):
        self.type_formula("H2SO4")
        tree = self.browser.call("Accessibility.getFullAXTree")["nodes"]

        def named(role):
            return [n.get("name", {}).get("value") for n in tree
                    if n.get("role", {}).get("value") == role and not n.get("ignored")]
        self.assertIn("Формула", named("textbox"))
        self.assertIn("Состав", named("table"))
        self.assertTrue({"Элемент", "Ar", "ω, %"} <= set(named("columnheader")))
        self.assertIn("H", named("rowheader"))
        # The result line is a live status, which a screen reader says as it changes.
        self.assertEqual(self.browser.evaluate('document.getElementById("molar-mass-line").getAttribute("role")'),
                         "status")

    def test_a_phone_with_touch_keeps_the_panel_within_its_width(self):
        self.browser.call("Emulation.setDeviceMetricsOverride", width=360, height=740, deviceScaleFactor=2,
                          mobile=True)
        self.browser.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        self.browser.open("file://" + PAGE, READY)
        self.type_formula("CuSO4·5H2O")
        box = self.browser.evaluate("""(() => { const r = document.getElementById('molar-mass-panel')
            .getBoundingClientRect(); return {left: r.left, right: r.right, width: innerWidth}; })()""")
        self.assertGreaterEqual(box["left"], 0)
        self.assertLessEqual(box["right"], box["width"])
        # A tap on the school rounding switches it, as a click does.
        # In the middle of the screen: an upright phone keeps the table at its top and the controls at
        # its bottom.
        self.browser.evaluate(
            "document.querySelectorAll('#molar-mass-rounding input')[1].scrollIntoView({block: 'center'})")
        rect = json.loads(self.browser.evaluate("""JSON.stringify(document.querySelectorAll(
            '#molar-mass-rounding input')[1].getBoundingClientRect())"""))
        x, y = rect["x"] + rect["width"] / 2, rect["y"] + rect["height"] / 2
        for kind in ("touchStart", "touchEnd"):
            self.browser.call("Input.dispatchTouchEvent", type=kind,
                              touchPoints=[] if kind == "touchEnd" else [{"x": x, "y": y}])
        self.browser.wait_for("document.getElementById('molar-mass-line').textContent.includes('= 250 ')")
        self.browser.call("Emulation.setTouchEmulationEnabled", enabled=False)


if __name__ == "__main__":
    PAGE, EXPORT_TOOL = os.path.abspath(sys.argv[1]), sys.argv[2]
    PageTestCase.page = PAGE
    unittest.main(argv=sys.argv[:1], verbosity=2)
