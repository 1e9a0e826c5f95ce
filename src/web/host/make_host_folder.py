#!/usr/bin/env python3
"""Makes the host folder of the web edition: the one-file page as index.html, linked to its web
manifest, with its WebAssembly taken out into periodic-table.wasm, which the page then streams
and compiles as it arrives; the service worker that keeps both offline, and the program's icon in
the sizes an installed app asks for.

    make_host_folder.py PAGE HOST_SOURCES ICON_SVG RSVG_CONVERT TITLE FOLDER
"""

import base64
import gzip
import hashlib
import os
import re
import shutil
import subprocess
import sys

MARK = "<!-- host folder: manifest -->"
LINKS = ('<link rel="manifest" href="manifest.webmanifest">\n'
         '<link rel="icon" href="icon.svg" type="image/svg+xml">\n'
         '<link rel="apple-touch-icon" href="icon-192.png">')
# The one-file page's block that holds the WebAssembly (src/web/assemble_page.py).
CORE_BLOCK = re.compile(r'<script type="application/wasm\+gzip;base64" id="core-binary">([A-Za-z0-9+/=]*)</script>')


def main():
    page, sources, icon, rsvg, title, folder = sys.argv[1:]
    os.makedirs(folder, exist_ok=True)
    with open(page, encoding="utf-8") as f:
        html = f.read()
    if MARK not in html:
        sys.exit(f"{page} has no place for the manifest's link")
    html = html.replace(MARK, LINKS)
    blocks = CORE_BLOCK.findall(html)
    if len(blocks) != 1:
        sys.exit(f"{page} holds {len(blocks)} blocks of WebAssembly, not one")
    core = gzip.decompress(base64.b64decode(blocks[0]))
    html = CORE_BLOCK.sub("", html)
    with open(os.path.join(folder, "index.html"), "w", encoding="utf-8") as f:
        f.write(html)
    with open(os.path.join(folder, "periodic-table.wasm"), "wb") as f:
        f.write(core)
    digest = hashlib.sha256(html.encode() + core).hexdigest()[:16]
    for name, fields in (("manifest.webmanifest", {"PROGRAM_TITLE": title}),
                         ("service-worker.js", {"PAGE_HASH": digest})):
        with open(os.path.join(sources, name), encoding="utf-8") as f:
            text = f.read()
        for key, value in fields.items():
            text = text.replace(f"@{key}@", value)
        with open(os.path.join(folder, name), "w", encoding="utf-8") as f:
            f.write(text)
    shutil.copyfile(icon, os.path.join(folder, "icon.svg"))
    for size in (192, 512):
        subprocess.run([rsvg, f"--width={size}", f"--height={size}",
                        f"--output={os.path.join(folder, f'icon-{size}.png')}", icon], check=True)


if __name__ == "__main__":
    main()
