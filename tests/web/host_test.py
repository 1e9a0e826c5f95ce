#!/usr/bin/python3
"""The web edition's host folder served over HTTP, as a static host serves it, in headless
Chromium: its manifest makes it installable, its service worker keeps it, and once visited it
opens with the server gone.

    host_test.py FOLDER
"""

import functools
import http.server
import os
import sys
import threading
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from chromium import Browser  # noqa: E402

FOLDER = None
READY = "document.body && document.body.dataset.ready === '1'"


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *arguments):
        pass


class Server:
    """The folder on a loopback port the system picks, served from a thread of this process."""

    def __init__(self, folder):
        handler = functools.partial(QuietHandler, directory=folder)
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.url = f"http://127.0.0.1:{self.server.server_address[1]}/"
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()

    def stop(self):
        self.server.shutdown()
        self.server.server_close()
        self.thread.join()


class HostFolderTest(unittest.TestCase):
    def setUp(self):
        self.server = Server(FOLDER)
        self.browser = Browser()

    def tearDown(self):
        self.browser.close()
        if self.server:
            self.server.stop()
        self.assertEqual(self.browser.errors, [])

    def test_installs_and_opens_offline_after_one_visit(self):
        browser = self.browser
        browser.emulate(360, 740, 3, True, True)
        browser.open(self.server.url + "#26", READY)
        manifest = browser.call("Page.getAppManifest")
        self.assertEqual(manifest["errors"], [])
        self.assertIn('"display": "standalone"', manifest["data"])
        # The worker claims the page once it has kept the folder's files.
        browser.wait_for("navigator.serviceWorker.controller !== null")
        self.assertEqual(browser.call("Page.getInstallabilityErrors")["installabilityErrors"], [])
        self.assertEqual(browser.evaluate("document.title"), browser.evaluate("page.texts.title"))
        # The WebAssembly comes as a file of its own, streamed, not as base64 in the page.
        with open(os.path.join(FOLDER, "index.html"), encoding="utf-8") as f:
            self.assertNotIn('id="core-binary"', f.read())
        self.assertTrue(browser.evaluate(
            "performance.getEntriesByType('resource').some((r) => r.name.endsWith('/periodic-table.wasm'))"))

        self.server.stop()
        self.server = None
        browser.call("Page.reload")
        browser.wait_for(READY)
        shown = browser.evaluate("[document.getElementById('heading').textContent, "
                                 "navigator.serviceWorker.controller !== null]")
        self.assertIn("Железо", shown[0])
        self.assertTrue(shown[1])


if __name__ == "__main__":
    FOLDER = os.path.abspath(sys.argv[1])
    unittest.main(argv=sys.argv[:1], verbosity=2)
