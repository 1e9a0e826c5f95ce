"""A headless Chromium driven through its DevTools protocol (Debian's chromium, python3-websocket).

Browser starts the browser with a profile of its own on a loopback port it picks itself, opens one
page and stops it all again; what the page logs as an error is kept in `errors`. PageTestCase is
the tests' fixture for the page opened from disk.
"""

import json
import os
import shutil
import subprocess
import tempfile
import time
import unittest
import urllib.request

import websocket

CHROMIUM = "/usr/bin/chromium"


class Browser:
    def __init__(self, width=1280, height=900):
        self.profile = tempfile.mkdtemp(prefix="page-test-")
        self.process = subprocess.Popen(
            [CHROMIUM, "--headless=new", "--no-sandbox", "--disable-gpu", "--no-first-run",
             "--remote-debugging-address=127.0.0.1", "--remote-debugging-port=0",
             f"--user-data-dir={self.profile}", "--force-device-scale-factor=1", "--lang=en-US",
             "--hide-scrollbars", f"--window-size={width},{height}", "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.errors = []
        self.requests = []
        self.next_id = 0
        try:
            self.socket = websocket.create_connection(self._page_socket(), timeout=60)
            for domain in ("Page", "Runtime", "Log", "Network"):
                self.call(f"{domain}.enable")
        except Exception:
            self.close()
            raise

    def _page_socket(self):
        port_file = os.path.join(self.profile, "DevToolsActivePort")
        deadline = time.monotonic() + 30
        while not os.path.exists(port_file) or os.path.getsize(port_file) == 0:
            if time.monotonic() > deadline or self.process.poll() is not None:
                raise RuntimeError("Chromium did not open its DevTools port")
            time.sleep(0.05)
        with open(port_file) as f:
            port = int(f.readline())
        with urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list") as answer:
            targets = json.load(answer)
        return next(t["webSocketDebuggerUrl"] for t in targets if t["type"] == "page")

    def _event(self, message):
        method, params = message.get("method"), message.get("params", {})
        if method == "Runtime.exceptionThrown":
            self.errors.append(params["exceptionDetails"].get("exception", {}).get("description", "exception"))
        elif method == "Runtime.consoleAPICalled" and params["type"] in ("error", "assert"):
            self.errors.append(" ".join(str(a.get("value", a.get("description"))) for a in params["args"]))
        elif method == "Log.entryAdded" and params["entry"]["level"] == "error":
            self.errors.append(params["entry"]["text"])
        elif method == "Network.requestWillBeSent":
            self.requests.append(params["request"]["url"])

    def call(self, method, **params):
        self.next_id += 1
        self.socket.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get("id") == self.next_id:
                if "error" in message:
                    raise RuntimeError(f"{method}: {message['error']}")
                return message["result"]
            self._event(message)

    def evaluate(self, expression):
        """The value of a JavaScript expression (awaited when it is a promise), as JSON gives it."""
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True, awaitPromise=True)
        if "exceptionDetails" in result:
            raise RuntimeError(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def wait_for(self, expression, seconds=30):
        deadline = time.monotonic() + seconds
        while not self.evaluate(expression):
            if time.monotonic() > deadline:
                raise TimeoutError(expression)
            time.sleep(0.05)

    def open(self, url, ready):
        self.call("Page.navigate", url=url)
        self.wait_for(ready)

    def key(self, key, text=None, modifiers=0):
        """A key pressed and let go; `modifiers` as DevTools counts them (2 for Ctrl)."""
        codes = {"ArrowLeft": 37, "ArrowUp": 38, "ArrowRight": 39, "ArrowDown": 40, "Home": 36, "End": 35,
                 "Enter": 13, "Escape": 27}
        common = {"key": key, "modifiers": modifiers,
                  "windowsVirtualKeyCode": codes.get(key, ord(key.upper()) if len(key) == 1 else 0)}
        if text is not None:
            common["text"] = text
        self.call("Input.dispatchKeyEvent", type="keyDown" if text is None else "keyDown", **common)
        self.call("Input.dispatchKeyEvent", type="keyUp", **common)

    def click(self, x, y):
        for kind in ("mousePressed", "mouseReleased"):
            self.call("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left", clickCount=1)

    def tap(self, x, y):
        """A finger's tap at a point of the viewport, as a touch screen sends it."""
        self.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": x, "y": y}])
        self.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def emulate(self, width, height, scale=1, mobile=False, touch=False):
        """A device's screen: its size in CSS pixels, device pixels to the CSS pixel, whether it is
        a phone's or a tablet's (which honours the page's viewport) and whether it has a touch
        screen (whose pointer is coarse)."""
        self.call("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=scale,
                  mobile=mobile)
        self.call("Emulation.setTouchEmulationEnabled", enabled=touch, maxTouchPoints=5 if touch else 1)
        self.call("Emulation.setEmitTouchEventsForMouse", enabled=False)

    def close(self):
        if getattr(self, "socket", None):
            self.socket.close()
        self.process.terminate()
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        shutil.rmtree(self.profile, ignore_errors=True)


# The page sets this once its core has started and its first table is drawn.
READY = "document.body && document.body.dataset.ready === '1'"


class PageTestCase(unittest.TestCase):
    """The page opened from disk with the network off, in one browser for the test class: each test
    starts on the page as it loads at the browser's own size and ends with no error logged. The
    test program sets `page` to the page's path."""

    page = None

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
        self.browser.open("file://" + self.page, READY)

    def tearDown(self):
        self.assertEqual(self.browser.errors, [])
