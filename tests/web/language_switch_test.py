#!/usr/bin/python3
"""The page's language switch in headless Chromium, whose own language is English: the page is
Russian until the reader chooses English, then every control, the sheet, the tools' panels, the
document's language and title follow, and the choice outlives a reload; a damaged stored value
gives Russian; the keyboard reaches the switch; a phone's taps pick the right element in both
languages, with every text in reach.

    language_switch_test.py PAGE [TEST ...]
"""

import os
import re
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from chromium import READY, PageTestCase  # noqa: E402
from page_test import LAYOUT, SMALL_TARGETS  # noqa: E402

PAGE = None
CYRILLIC = re.compile("[\u0400-\u04ff]")

# What the page shows of itself, language by language: the document's language and title, the
# switch's value, the controls' captions, iron's sheet labels and the tools' headings.
SHOWN = """(() => {
    const text = (selector) => document.querySelector(selector).textContent.trim();
    return {
        lang: document.documentElement.lang, title: document.title,
        chosen: document.getElementById('language').value,
        controls: ['#view-title', '#contrast-label', '#language-label', '#properties legend', '#print', '#copy',
                   '#search-label', '#chart-caption', '#tab-command-panel'].map(text),
        properties: Array.from(document.querySelectorAll('#properties label'), (l) => l.textContent.trim()),
        grid: document.getElementById('grid').getAttribute('aria-label'),
        sheet: Array.from(document.querySelectorAll('#sheet .label'), (l) => l.textContent),
        tools: ['#molar-mass-title', '#molar-mass-label', '#molar-mass-copy', '#reference-title',
                '#short-table-panel button', '#structure-title'].map(text),
        stored: [localStorage.getItem('ptable.language'), localStorage.getItem('periodic-table.contrast')],
    }; })()"""


class LanguageSwitchTest(PageTestCase):
    def setUp(self):
        self.browser.call("Emulation.setTouchEmulationEnabled", enabled=False)
        super().setUp()
        self.browser.evaluate("localStorage.clear()")
        self.reload()
        # An element chosen, so that its sheet and the structure's panel are shown.
        self.browser.evaluate("document.querySelector('[data-number=\"26\"]').click()")

    def tearDown(self):
        self.browser.evaluate("localStorage.clear()")
        super().tearDown()

    def reload(self):
        self.browser.open("file://" + PAGE, READY)

    def shown(self):
        return self.browser.evaluate(SHOWN)

    def choose(self, code):
        """The switch set as a reader sets it: its value changed, and the change told."""
        self.browser.evaluate(f"""(() => {{ const s = document.getElementById('language');
            s.value = '{code}'; s.dispatchEvent(new Event('change', {{ bubbles: true }})); }})()""")

    def test_russian_whatever_the_browsers_language_and_nothing_is_written(self):
        self.assertEqual(self.browser.evaluate("navigator.language"), "en-US")
        shown = self.shown()
        self.assertEqual([shown["lang"], shown["title"], shown["chosen"]],
                         ["ru", "Периодическая система химических элементов", "ru"])
        self.assertEqual(shown["controls"][0], "Представление")
        self.assertIn("Электронная конфигурация", " ".join(shown["sheet"]))
        # Opening the page and choosing an element keeps nothing.
        self.assertEqual(shown["stored"], [None, None])
        # Each language offered under its own name, marked as written in it.
        self.assertEqual(self.browser.evaluate(
            "Array.from(document.getElementById('language').options, (o) => [o.value, o.lang, o.text])"),
            [["ru", "ru", "Русский"], ["en", "en", "English"]])

    def test_english_everywhere_after_the_switch_and_after_a_reload(self):
        russian = self.shown()
        self.choose("en")
        english = self.shown()
        self.assertEqual([english["lang"], english["title"], english["chosen"]],
                         ["en", "Periodic Table of the Chemical Elements", "en"])
        self.assertEqual(english["grid"], "Periodic Table of the Chemical Elements")
        self.assertEqual(english["controls"][:4], ["View", "High-contrast colours", "Language", "Properties"])
        self.assertEqual(english["controls"][6], "Search")
        # (The structure's heading holds the element's name, which the data list gives.)
        for name, texts in [("controls", english["controls"]), ("tools", english["tools"][:5])]:
            with self.subTest(texts=name):
                self.assertEqual([t for t in texts if CYRILLIC.search(t)], [])
        self.assertEqual(len(english["properties"]), len(russian["properties"]))
        self.assertEqual([p for p in english["properties"] if CYRILLIC.search(p)], [])
        # Iron's sheet as the core writes it in English; the structure's heading with it.
        self.assertIn("Relative atomic mass", " ".join(english["sheet"]))
        # One line fewer: in English the heading gives the English name, which Russian adds as a line.
        self.assertEqual(len(english["sheet"]), len(russian["sheet"]) - 1)
        self.assertEqual([line for line in english["sheet"] if CYRILLIC.search(line)], [])
        self.assertTrue(english["tools"][5].startswith("Atomic structure: "), english["tools"][5])
        self.assertEqual(english["tools"][0], "Molar mass")
        self.assertEqual(english["stored"], ["en", None])
        # The page's other texts: the molar mass panel's worked result and mistakes, the
        # solubility table's legend, the short form's headers and the printed footer's date.
        self.browser.evaluate("""(() => { const f = document.getElementById('molar-mass-formula');
            f.value = 'H2O'; f.dispatchEvent(new Event('input')); })()""")
        self.assertFalse(CYRILLIC.search(self.browser.evaluate(
            "document.getElementById('molar-mass-line').textContent")))
        self.assertNotEqual(self.browser.evaluate("document.querySelector('#short-table-panel [role=rowheader]').textContent"),
                            "")
        self.browser.call("Emulation.setEmulatedMedia", media="print")
        self.browser.wait_for("document.getElementById('table').width >= 4 * 889")
        self.browser.call("Emulation.setEmulatedMedia", media="")
        self.assertRegex(self.browser.evaluate("document.getElementById('footer-date').textContent"),
                         r"^(Mon|Tues|Wednes|Thurs|Fri|Satur|Sun)day, ")

        self.reload()
        self.assertEqual(self.shown()["controls"], english["controls"])
        self.assertEqual(self.shown()["lang"], "en")
        # And back: Russian as it was, kept as well.
        self.choose("ru")
        self.browser.evaluate("document.querySelector('[data-number=\"26\"]').click()")
        self.assertEqual({k: v for k, v in self.shown().items() if k != "stored"},
                         {k: v for k, v in russian.items() if k != "stored"})
        self.reload()
        self.assertEqual(self.shown()["stored"], ["ru", None])
        self.assertEqual(self.shown()["lang"], "ru")

    def test_a_damaged_or_unknown_stored_value_gives_the_defaults_and_stays_as_it_was(self):
        for language, contrast in [("de", "yes"), ("EN", "2"), ("", ""), ("en ", "true"), ("{\"ru\"", "1 ")]:
            with self.subTest(language=language, contrast=contrast):
                self.browser.evaluate(f"localStorage.setItem('ptable.language', {language!r});"
                                      f"localStorage.setItem('periodic-table.contrast', {contrast!r})")
                self.reload()
                shown = self.shown()
                self.assertEqual([shown["lang"], shown["chosen"], shown["controls"][0]], ["ru", "ru", "Представление"])
                self.assertFalse(self.browser.evaluate("document.getElementById('contrast').checked"))
                self.assertEqual(shown["stored"], [language, contrast])

    def test_keyboard_reaches_the_switch_which_is_named(self):
        self.browser.evaluate("document.getElementById('contrast').focus()")
        self.browser.key("Tab")
        self.assertEqual(self.browser.evaluate("document.activeElement.id"), "language")
        self.browser.call("Accessibility.enable")
        nodes = self.browser.call("Accessibility.getFullAXTree")["nodes"]
        names = [n.get("name", {}).get("value") for n in nodes if n.get("role", {}).get("value") == "combobox"]
        self.assertIn("Язык", names)
        # Its keys choose, as a list box's do: the page follows at once.
        self.browser.key("ArrowDown")
        self.browser.wait_for("document.documentElement.lang === 'en'")
        self.assertEqual(self.browser.evaluate("document.activeElement.id"), "language")
        self.assertEqual(self.shown()["controls"][2], "Language")

    def test_a_phones_taps_pick_the_right_element_in_both_languages_with_every_text_in_reach(self):
        self.browser.emulate(360, 740, 3, True, True)
        for code in ("ru", "en"):
            with self.subTest(language=code):
                self.reload()
                self.choose(code)
                centres = self.browser.evaluate("""(() => {
                    const box = document.getElementById('table').getBoundingClientRect();
                    const sx = box.width / page.texts.tableWidth, sy = box.height / page.texts.tableHeight;
                    return Module.gridCells().map((c) => [c.number, box.left + (c.left + c.width / 2) * sx,
                                                          box.top + (c.top + c.height / 2) * sy]); })()""")
                wrong = []
                for n, x, y in centres:
                    self.browser.tap(x, y)
                    selected = self.browser.evaluate("""(() => {
                        const cell = document.querySelectorAll('[role=gridcell][aria-selected=true]');
                        return cell.length === 1 && document.getElementById('heading').textContent ?
                            Number(cell[0].dataset.number) : 0; })()""")
                    if selected != n:
                        wrong.append((n, selected))
                self.assertEqual(wrong, [])
                self.assertEqual(self.browser.evaluate(LAYOUT)["stray"], [])
                for tab in self.browser.evaluate("Array.from(document.querySelectorAll('[role=tab]'), (t) => t.id)"):
                    self.browser.evaluate(f"document.getElementById('{tab}').click()")
                    self.assertEqual(self.browser.evaluate(SMALL_TARGETS), [], tab)
                    # No caption cut off inside its control.
                    self.assertEqual(self.browser.evaluate("""Array.from(document.querySelectorAll(
                        '#controls label, #controls button, #controls select'), (e) =>
                        e.checkVisibility() && e.scrollWidth > e.clientWidth + 1 ? e.id || e.textContent : null)
                        .filter((e) => e)"""), [], tab)


if __name__ == "__main__":
    PAGE = os.path.abspath(sys.argv[1])
    PageTestCase.page = PAGE
    unittest.main(argv=sys.argv[:1] + sys.argv[2:], verbosity=2)
