#!/usr/bin/python3
"""The web edition in headless Chromium, opened from disk with the network off, against the
desktop's export tool: the same cell colours and the same sheet; every cell pressed by mouse, touch
and assistive technology at five widths and after a pinch; each screen's layout and its targets;
the grid's keys and the search field; the contrast palette; saving, copying and printing; the
address; the dark scheme; the accessibility tree and the spin edits.

    page_test.py PAGE EXPORT_TOOL [TEST ...]
"""

import base64
import collections
import datetime
import json
import os
import re
import subprocess
import sys
import tempfile
import time
import unittest
from xml.etree import ElementTree

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools"))

from chromium import READY, PageTestCase  # noqa: E402
from regression_hashes import decode_png  # noqa: E402

PAGE = EXPORT_TOOL = None


# Where the page's parts lie and which elements stick out past the page's width without a scrolling
# box to reach them by.
LAYOUT = """(() => {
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
    const box = (id) => { const r = document.getElementById(id).getBoundingClientRect();
                          return [r.left, r.top, r.right, r.bottom]; };
    return { stray, pageWidth: document.documentElement.scrollWidth, table: box('table'),
             controls: box('controls'), temperature: box('temperature') }; })()"""

# The controls on the screen smaller than a finger: 44 px high, boxes 24 px.
SMALL_TARGETS = """Array.from(document.querySelectorAll('label, button, input'), (e) => {
    const r = e.getBoundingClientRect();
    if (!r.width || !e.checkVisibility() || e.closest('.visually-hidden')) return null;
    const box = e.type === 'checkbox' || e.type === 'radio';
    return r.height >= (box ? 24 : 44) && r.width >= 24 ? null : [e.id || e.textContent || e.type, r.width, r.height];
}).filter((small) => small)"""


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


class PageTest(PageTestCase):
    def setUp(self):
        self.browser.call("Emulation.setTouchEmulationEnabled", enabled=False)
        self.browser.call("Emulation.setEmulatedMedia", media="", features=[])
        super().setUp()

    # The page asks for nothing beyond itself.
    def tearDown(self):
        super().tearDown()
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

    def test_each_text_is_measured_once_for_its_font(self):
        self.browser.open("file://" + PAGE, READY)
        first = self.page_picture()
        # The texts measured while the steps run, counted on every canvas.
        measured = """(steps) => {
            let count = 0;
            const measure = CanvasRenderingContext2D.prototype.measureText;
            CanvasRenderingContext2D.prototype.measureText = function (text) {
                ++count;
                return measure.call(this, text);
            };
            try { steps(); } finally { CanvasRenderingContext2D.prototype.measureText = measure; }
            return count;
        }"""
        self.assertEqual(self.browser.evaluate(f"({measured})(() => repaint())"), 0)
        self.assertEqual(self.page_picture(), first)
        # Another property's legend has texts of its own, measured as they first come.
        self.assertGreater(self.browser.evaluate(
            f"({measured})(() => document.querySelectorAll('#properties input')[5].click())"), 0)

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

    def cell_centres(self):
        """Every element's cell centre in the viewport, where the picture on the screen draws it."""
        return self.browser.evaluate("""(() => {
            const box = document.getElementById('table').getBoundingClientRect();
            const sx = box.width / page.texts.tableWidth, sy = box.height / page.texts.tableHeight;
            return Module.gridCells().map((c) => [c.number, box.left + (c.left + c.width / 2) * sx,
                                                  box.top + (c.top + c.height / 2) * sy]); })()""")

    def selected(self):
        return self.browser.evaluate("""(() => {
            const cell = document.querySelectorAll('[role=gridcell][aria-selected=true]');
            return cell.length === 1 && document.getElementById('heading').textContent ?
                Number(cell[0].dataset.number) : 0; })()""")

    def test_every_cell_is_pressed_right_at_every_width(self):
        # (width, height, device pixels to the CSS pixel, phone or tablet, touch screen)
        screens = [(360, 740, 3, True, True), (768, 1024, 2, True, True), (853, 600, 1.5, False, False),
                   (1024, 768, 1, False, True), (1366, 768, 1, False, False)]
        for width, height, scale, mobile, touch in screens:
            self.browser.emulate(width, height, scale, mobile, touch)
            self.browser.open("file://" + PAGE, READY)
            presses = [("mouse", self.browser.click)] + ([("touch", self.browser.tap)] if touch else [])
            for kind, press in presses:
                with self.subTest(width=width, press=kind):
                    wrong = []
                    for n, x, y in self.cell_centres():
                        self.assertTrue(0 <= x < width and 0 <= y < height, (n, x, y))
                        press(x, y)
                        if self.selected() != n:
                            wrong.append((n, self.selected()))
                    self.assertEqual(wrong, [])
            # What assistive technology and voice control do: a click on the cell, with no point.
            with self.subTest(width=width, press="assistive"):
                activated = self.browser.evaluate("""Array.from(document.querySelectorAll('[role=gridcell]'), (c) => {
                    c.click();
                    const chosen = document.querySelectorAll('[role=gridcell][aria-selected=true]');
                    return chosen.length === 1 && chosen[0] === c && document.activeElement === c; })""")
                self.assertEqual(activated.count(True), 118)

    def test_pinching_zooms_the_phones_table_and_taps_still_hit(self):
        self.browser.emulate(360, 740, 3, True, True)
        self.browser.open("file://" + PAGE, READY)
        box = self.browser.evaluate("(() => { const r = document.getElementById('table').getBoundingClientRect();"
                                    " return [r.left, r.right, r.top, r.bottom]; })()")
        # The whole table, legend included, on the first screen.
        self.assertGreaterEqual(box[0], 0)
        self.assertLessEqual(box[1], 360)
        self.assertLessEqual(box[3], 740)
        self.browser.call("Input.synthesizePinchGesture", x=180, y=100, scaleFactor=2.5)
        self.browser.wait_for("visualViewport.scale > 2")
        # The picture is drawn anew for the zoom, as sharp as four device pixels to its own allow.
        self.browser.wait_for("document.getElementById('table').width === 4 * 889")
        # Every cell in the zoomed part, now nearly as large as a finger: DevTools takes a touch's
        # point from the zoomed viewport's corner, in CSS pixels.
        cells = self.browser.evaluate("""(() => {
            const v = visualViewport;
            return Array.from(document.querySelectorAll('[role=gridcell]'), (c) => {
                const r = c.getBoundingClientRect();
                return [Number(c.dataset.number), r.width * v.scale, r.left + r.width / 2 - v.offsetLeft,
                        r.top + r.height / 2 - v.offsetTop];
            }).filter(([, , x, y]) => x > 0 && y > 0 && x * v.scale < innerWidth && y * v.scale < innerHeight); })()""")
        self.assertGreater(len(cells), 10)
        self.assertGreater(min(width for _, width, _, _ in cells), 36)
        for n, _, x, y in cells:
            self.browser.tap(x, y)
            self.assertEqual(self.selected(), n)

    def test_a_spread_of_elements_sheets_is_the_desktops(self):
        # Every number the sheets show is read from the lists and written again by the core's
        # double conversions, which the web edition compiles from the same code as the desktop.
        # Every sixth element, from hydrogen to livermorium, keeps the tool's runs few.
        numbers = list(range(1, 119, 6))
        sheets = self.browser.evaluate(f"""{numbers}.map((n) => {{
            const described = Module.describeElement(n, false);
            return [described.heading, ...described.lines.map(tabbedText)]; }})""")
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
        # (key, with Ctrl, the element then focused): Ctrl+End goes to the highest number, as in the window.
        steps = [("ArrowRight", 0, 2), ("ArrowDown", 0, 10), ("ArrowLeft", 0, 9), ("Home", 0, 3), ("End", 0, 10),
                 ("ArrowUp", 0, 2), ("ArrowLeft", 0, 1), ("ArrowLeft", 0, 1), ("ArrowDown", 0, 3),
                 ("End", 2, 118), ("Home", 2, 1)]
        for key, modifiers, expected in steps:
            self.browser.key(key, modifiers=modifiers)
            self.assertEqual(self.browser.evaluate(focused), expected, key)
        # What is typed shows, and Escape ends the search.
        self.browser.key("з", text="з")
        shown = "document.getElementById('search-found').textContent"
        self.assertEqual(self.browser.evaluate(shown), "Поиск: з")
        self.browser.key("Escape")
        self.assertEqual(self.browser.evaluate(shown), "")
        for typed, expected in [("fe", 26), ("17", 17), ("зол", 79), ("aurum", 79)]:
            for character in typed:
                self.browser.key(character, text=character)
            self.assertEqual(self.browser.evaluate(focused), expected, typed)
            self.browser.evaluate("new Promise((done) => setTimeout(done, 1100))")
        self.browser.key("Enter")
        self.assertIn("Золото", self.browser.evaluate("document.getElementById('heading').textContent"))
        self.assertEqual(self.browser.evaluate(
            "Array.from(document.querySelectorAll('[role=gridcell][aria-selected=true]'), (c) => c.dataset.number)"), ["79"])
        self.assertEqual(self.browser.evaluate(
            "document.querySelectorAll('[role=gridcell][tabindex=\"0\"]').length"), 1)

    def test_each_screen_has_a_layout_that_keeps_everything_in_reach(self):
        # (name, width, height, device pixels to the CSS pixel, phone or tablet, touch screen)
        screens = [("phone", 360, 740, 3, True, True), ("tablet", 768, 1024, 2, True, True),
                   ("half laptop", 683, 768, 1, False, False), ("wide", 1366, 768, 1, False, False)]
        for name, width, height, scale, mobile, touch in screens:
            with self.subTest(screen=name):
                self.browser.emulate(width, height, scale, mobile, touch)
                self.browser.open("file://" + PAGE, READY)
                # The picture has as many device pixels to its own as the screen.
                self.assertEqual(self.browser.evaluate("document.getElementById('table').width"), scale * 889)
                layout = self.browser.evaluate(LAYOUT)
                self.assertEqual(layout["stray"], [])
                self.assertLessEqual(layout["pageWidth"], width)
                left, top, right, bottom = layout["table"]
                self.assertTrue(left >= 0 and right <= width and top >= 0 and bottom <= height, layout["table"])
                if touch:
                    for tab in self.browser.evaluate("Array.from(document.querySelectorAll('[role=tab]'), (t) => t.id)"):
                        self.browser.evaluate(f"document.getElementById('{tab}').click()")
                        self.assertEqual(self.browser.evaluate(SMALL_TARGETS), [], tab)
                    self.assertEqual(self.browser.evaluate(SMALL_TARGETS), [])
                if name == "wide":
                    # The window's arrangement: the controls at the right of the table.
                    self.assertGreaterEqual(layout["controls"][0], right)
                if name == "phone":
                    # Choosing a property leaves the table where it was, the temperature on the screen.
                    self.browser.evaluate("document.getElementById('tab-property-panel').click()")
                    self.browser.evaluate("document.querySelectorAll('#properties input')[17].click()")
                    after = self.browser.evaluate(LAYOUT)
                    self.assertEqual(after["table"], layout["table"])
                    self.assertLessEqual(after["temperature"][3], height)
                    self.assertGreaterEqual(after["temperature"][1], after["table"][3])

    def test_a_phone_shows_the_tapped_elements_sheet_beside_the_table(self):
        self.browser.emulate(360, 740, 3, True, True)
        self.browser.open("file://" + PAGE, READY)
        on_screen = """(() => { const seen = (id) => { const r = document.getElementById(id).getBoundingClientRect();
            return r.top >= 0 && r.bottom <= innerHeight; };
            const first = document.querySelector('#sheet li').getBoundingClientRect();
            return [seen('table'), seen('heading'), first.top >= 0 && first.bottom <= innerHeight]; })()"""
        iron = next((x, y) for n, x, y in self.cell_centres() if n == 26)
        self.browser.tap(*iron)
        self.assertEqual(self.selected(), 26)
        self.assertEqual(self.browser.evaluate(on_screen), [True, True, True])
        self.browser.evaluate("(() => { const s = document.getElementById('search'); s.focus(); })()")
        self.browser.call("Input.insertText", text="зол")
        self.assertEqual(self.selected(), 79)
        self.assertEqual(self.browser.evaluate(on_screen), [True, True, True])

    def test_search_field_finds_as_typing_in_the_table_does(self):
        self.browser.emulate(360, 740, 3, True, True)
        self.browser.open("file://" + PAGE, READY)
        # Russian, Latin and English names, a symbol, a number, and a Latin "e" in a Russian word.
        for typed, expected in [("зол", 79), ("gold", 79), ("aurum", 79), ("Fe", 26), ("26", 26), ("жeл", 26),
                                ("qqq", 0)]:
            with self.subTest(typed=typed):
                self.browser.evaluate("(() => { const s = document.getElementById('search'); s.value = '';"
                                      " s.focus(); })()")
                for character in typed:
                    self.browser.call("Input.insertText", text=character)
                shown = self.browser.evaluate("document.getElementById('search-found').textContent")
                if expected:
                    self.assertEqual(self.selected(), expected)
                    self.assertEqual(shown, "Поиск: " + typed)
                else:
                    self.assertEqual(shown, "Поиск: qqq (нет)")

    def test_contrast_palette_is_switched_remembered_and_asked_for(self):
        contrast = cell_colours(decode_png(export("table", "--palette", "contrast", "--output", "-")),
                                self.browser.evaluate("Module.gridCells()"))
        shown = lambda: cell_colours(self.page_picture(), self.browser.evaluate("Module.gridCells()"))  # noqa: E731
        default = shown()
        self.assertNotEqual(default, contrast)
        self.browser.evaluate("document.getElementById('contrast').click()")
        self.assertEqual(shown(), contrast)
        self.browser.open("file://" + PAGE, READY)
        self.assertEqual(shown(), contrast)
        # Ctrl+K, as in the window, switches back; the choice is kept too.
        self.browser.key("k", modifiers=2)
        self.assertEqual(shown(), default)
        self.browser.open("file://" + PAGE, READY)
        self.assertEqual(shown(), default)
        # With no choice kept, a system that asks for contrast or forces its colours gets the palette.
        for feature, value in [("prefers-contrast", "more"), ("forced-colors", "active")]:
            with self.subTest(feature=feature):
                self.browser.evaluate("localStorage.clear()")
                self.browser.call("Emulation.setEmulatedMedia", media="", features=[{"name": feature, "value": value}])
                self.browser.open("file://" + PAGE, READY)
                self.assertEqual(shown(), contrast)
                self.assertTrue(self.browser.evaluate("document.getElementById('contrast').checked"))
        self.browser.evaluate("localStorage.clear()")

    def test_saving_writes_the_picture_and_the_sheet(self):
        with tempfile.TemporaryDirectory() as folder:
            self.browser.call("Browser.setDownloadBehavior", behavior="allow", downloadPath=folder)
            self.browser.evaluate("document.querySelector('[data-number=\"26\"]').click()")
            for button in ("save-png", "save-svg", "save-sheet"):
                self.browser.evaluate(f"document.getElementById('{button}').click()")
            paths = [os.path.join(folder, name) for name in ("таблица.png", "таблица.svg", "Fe.txt")]
            deadline = time.monotonic() + 30
            while not all(os.path.exists(p) for p in paths) and time.monotonic() < deadline:
                time.sleep(0.05)
            cells = self.browser.evaluate("Module.gridCells()")
            desktop = decode_png(export("table", "--output", "-"))
            with open(paths[0], "rb") as f:
                saved = decode_png(f.read())
            self.assertEqual(saved[:2], desktop[:2])
            self.assertEqual(cell_colours(saved, cells), cell_colours(desktop, cells))
            svg = ElementTree.parse(paths[1]).getroot()
            self.assertEqual((svg.get("width"), svg.get("height")), ("889", "410"))
            texts = [t.text for t in svg.iter("{http://www.w3.org/2000/svg}text")]
            self.assertIn("Fe", texts)
            self.assertGreater(len(list(svg.iter("{http://www.w3.org/2000/svg}rect"))), 118)
            with open(paths[2], encoding="utf-8") as f:
                sheet = f.read()
            self.assertEqual(sheet, self.browser.evaluate("page.described.copyText"))
            self.assertRegex(sheet, "^26 +Железо : Fe\n")
            self.assertIn("\nПлотность: 7.874 г/см³\n", sheet)
            self.assertNotIn("\t", sheet)
        self.browser.call("Browser.setDownloadBehavior", behavior="default")

    def test_copy_gives_the_picture_and_the_sheet_each_line_once(self):
        self.browser.call("Browser.grantPermissions", permissions=["clipboardReadWrite", "clipboardSanitizedWrite"])
        self.browser.click(*self.browser.evaluate("""(() => {
            const r = document.querySelector('[data-number="26"]').getBoundingClientRect();
            return [r.left + r.width / 2, r.top + r.height / 2]; })()"""))
        self.browser.key("c", modifiers=2)
        self.browser.wait_for("navigator.clipboard.read().then((items) => items.length > 0 &&"
                              " items[0].types.includes('image/png'))")
        copied = self.browser.evaluate("""navigator.clipboard.read().then(async (items) => {
            const item = items[0];
            const picture = await createImageBitmap(await item.getType('image/png'));
            return { types: item.types, text: await (await item.getType('text/plain')).text(),
                     size: [picture.width, picture.height] }; })""")
        self.assertEqual(sorted(copied["types"]), ["image/png", "text/plain"])
        self.assertEqual(copied["size"], [889, 410])
        sheet = self.browser.evaluate("page.described.copyText")
        self.assertEqual(copied["text"], sheet)
        # Selecting the whole detail area copies its lines once, as "label: value".
        self.browser.evaluate("""(() => { const range = document.createRange();
            range.selectNodeContents(document.getElementById('details'));
            getSelection().removeAllRanges(); getSelection().addRange(range); document.execCommand('copy'); })()""")
        self.assertEqual(self.browser.evaluate("navigator.clipboard.readText()"), sheet)

    def test_addresses_open_the_state_and_follow_it(self):
        cells = self.browser.evaluate("Module.gridCells()")
        # (address, what it shows, the export tool's arguments for the same table)
        cases = [("#26", 26, ["--property", "0"]), ("#property=5", 0, ["--property", "5"]),
                 ("#history=1800", 0, ["--property", "0", "--history", "1800"]),
                 ("#property=17&temperature=-150&79", 79, ["--property", "17", "--temperature", "-150"]),
                 # What the page does not know is left out.
                 ("#property=99&abc&500", 0, ["--property", "0"]), ("#%E0%A4%A", 0, ["--property", "0"])]
        for address, element, arguments in cases:
            with self.subTest(address=address):
                self.browser.open("about:blank", "true")
                self.browser.open("file://" + PAGE + address, READY)
                self.assertEqual(self.selected(), element)
                # The grid's cells, made after the first frame, hold their one tab stop on that element.
                stops = self.browser.evaluate(
                    "Array.from(document.querySelectorAll('[role=gridcell][tabindex=\"0\"]'), (c) => Number(c.dataset.number))")
                self.assertEqual(stops, [element or 1])
                desktop = decode_png(export("table", *arguments, "--output", "-"))
                self.assertEqual(cell_colours(self.page_picture(), cells), cell_colours(desktop, cells))
        self.browser.open("file://" + PAGE + "#history=1800", READY)
        self.browser.evaluate("document.querySelector('[data-number=\"26\"]').click()")
        self.assertEqual(self.browser.evaluate("location.hash"), "#history=1800&26")
        self.browser.evaluate("document.querySelectorAll('#properties input')[3].click()")
        self.assertEqual(self.browser.evaluate("location.hash"), "#property=3&26")
        self.browser.evaluate("location.hash = '#8'")
        self.browser.wait_for("page.selected === 8")
        self.assertEqual(self.browser.evaluate("Number(document.querySelectorAll('#properties input')[0].checked)"), 1)

    def test_html_names_the_page_before_its_script_runs(self):
        with open(PAGE, encoding="utf-8") as f:
            html = f.read()
        self.assertIn("<title>Периодическая система химических элементов</title>", html)
        self.assertRegex(html, "<noscript>.*JavaScript.*</noscript>")

    def test_dark_scheme_leaves_the_tables_colours(self):
        cells = self.browser.evaluate("Module.gridCells()")
        light = cell_colours(self.page_picture(), cells)
        self.browser.call("Emulation.setEmulatedMedia", media="",
                          features=[{"name": "prefers-color-scheme", "value": "dark"}])
        self.browser.open("file://" + PAGE, READY)
        background = self.browser.evaluate("getComputedStyle(document.body).backgroundColor")
        self.assertEqual(background, "rgb(32, 33, 36)")
        self.assertEqual(cell_colours(self.page_picture(), cells), light)

    def test_accessibility_tree_names_describes_and_tells(self):
        self.browser.evaluate("document.querySelector('[data-number=\"26\"]').click()")
        self.browser.call("Accessibility.enable")
        nodes = self.browser.call("Accessibility.getFullAXTree")["nodes"]

        def value(node, key):
            return node.get(key, {}).get("value")

        def flag(node, name):
            return next((p["value"]["value"] for p in node.get("properties", []) if p["name"] == name), None)

        # The table's cells, named by number; the tools' panels have grids of their own.
        cells = [n for n in nodes if value(n, "role") == "gridcell" and re.match(r"\d+ ", value(n, "name") or "")
                 and "группа" not in value(n, "name")]
        self.assertEqual(len(cells), 118)
        iron = next(n for n in cells if value(n, "name") == "26 Железо, феррум")
        self.assertTrue(value(iron, "description"))
        self.assertEqual([value(n, "name") for n in cells if flag(n, "selected")], ["26 Железо, феррум"])
        # The property choices: the tools' panels have radio buttons of their own.
        captions = self.browser.evaluate("page.texts.propertyCaptions")
        radios = [n for n in nodes if value(n, "role") == "radio" and value(n, "name") in captions]
        classes = self.browser.evaluate("page.texts.propertyClasses")
        self.assertEqual([value(n, "description") or "" for n in radios], classes)
        self.assertGreater(sum(1 for c in classes if "," in c), 15)
        # The sheet is named by its heading as it is spoken.
        lists = [(value(n, "name") or "").strip() for n in nodes if value(n, "role") == "list"]
        self.assertIn("26 Железо, феррум", lists)

        # History mode's summary in a live region as it goes on, its year changes and it goes off.
        told = "document.getElementById('history-summary').textContent"
        self.assertEqual(self.browser.evaluate("document.getElementById('history-summary').ariaLive"), "polite")
        self.browser.evaluate("document.querySelectorAll('#filters input')[9].click()")
        self.assertTrue(self.browser.evaluate(told).startswith("История, показаны элементы, открытые не позже 1700 года"))
        self.browser.evaluate("(() => { const y = document.getElementById('year'); y.value = '1800';"
                              " y.dispatchEvent(new Event('input')); })()")
        self.assertIn("1800", self.browser.evaluate(told))
        self.browser.evaluate("document.querySelectorAll('#filters input')[9].click()")
        self.assertTrue(self.browser.evaluate(told).startswith("История выключена"))

        # The check list is one group with one tab stop that the arrow keys walk.
        self.browser.evaluate("document.querySelector('#filters input').focus()")
        self.browser.key("ArrowDown")
        self.browser.key("ArrowDown")
        self.browser.key("ArrowUp")
        walked = self.browser.evaluate("""(() => { const boxes = Array.from(document.querySelectorAll('#filters input'));
            return [boxes.indexOf(document.activeElement), boxes.filter((b) => b.tabIndex === 0).length]; })()""")
        self.assertEqual(walked, [1, 1])

    def test_number_fields_take_what_the_windows_spin_edits_take(self):
        year = "document.getElementById('year').value"
        self.browser.evaluate("(() => { const y = document.getElementById('year'); y.focus(); y.select(); })()")
        # Letters, other scripts' digits and an exponent are refused as they are typed.
        for character in "1e3٣":
            self.browser.call("Input.insertText", text=character)
        self.assertEqual(self.browser.evaluate(year), "13")
        self.browser.key("ArrowUp")
        self.assertEqual(self.browser.evaluate(year), "1500")
        self.browser.key("ArrowDown")
        self.assertEqual(self.browser.evaluate(year), "1500")
        self.browser.evaluate("document.querySelectorAll('#properties input')[17].click()")
        self.browser.evaluate("(() => { const t = document.getElementById('temperature'); t.focus(); t.select(); })()")
        # Held within -273 to 1000 as it is typed, as the window's temperature edit.
        for character in "-2731":
            self.browser.call("Input.insertText", text=character)
        self.assertEqual(self.browser.evaluate("document.getElementById('temperature').value"), "-273")

    def test_printing_gives_the_table_and_the_elements_page_at_print_resolution(self):
        self.browser.call("Emulation.setEmulatedMedia", media="print")
        self.browser.wait_for("document.getElementById('table').width >= 4 * 889")
        hidden = self.browser.evaluate("getComputedStyle(document.getElementById('controls')).display")
        self.browser.call("Emulation.setEmulatedMedia", media="")
        self.assertEqual(hidden, "none")
        self.browser.wait_for("document.getElementById('table').width === 889")
        self.assertEqual(self.printed_pages(), 1)
        footer = self.browser.evaluate("[document.getElementById('footer-property').textContent,"
                                       " document.getElementById('footer-date').textContent]")
        self.assertEqual(footer[0], "Свойство оксида")
        self.assertIn(str(datetime.date.today().year), footer[1])
        # With an element selected, its heading, chart and sheet on a second page.
        self.browser.evaluate("document.querySelector('[data-number=\"26\"]').click()")
        self.assertEqual(self.printed_pages(), 2)
        self.assertEqual(self.browser.evaluate("document.querySelectorAll('#printed-sheet li').length"),
                         self.browser.evaluate("document.querySelectorAll('#sheet li').length"))

    def printed_pages(self):
        pdf = base64.b64decode(self.browser.call("Page.printToPDF", landscape=True)["data"])
        return pdf.count(b"/Type /Page\n") + pdf.count(b"/Type /Page>>") + pdf.count(b"/Type /Page ")


if __name__ == "__main__":
    PAGE, EXPORT_TOOL = os.path.abspath(sys.argv[1]), sys.argv[2]
    PageTestCase.page = PAGE
    unittest.main(argv=sys.argv[:1] + sys.argv[3:], verbosity=2)
