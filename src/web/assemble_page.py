#!/usr/bin/env python3
"""Makes the web edition's one-file page: the page's HTML with the core's script in place of
{{{ SCRIPT }}}, as a block that the page runs after its own script (runPageScripts), and the
core's WebAssembly, compressed with gzip, as base64 in an inert block at the place marked for it,
just after the table's first frame, where the script after it unpacks and compiles it while the
browser reads the rest. Compressed, the block is some 60 % shorter, and the browser reads it the
sooner.

    assemble_page.py PAGE_HTML CORE_JS CORE_WASM OUTPUT
"""

import base64
import gzip
import sys

WASM_MARK = "<!-- the core's WebAssembly -->"
SCRIPT_MARK = "{{{ SCRIPT }}}"


def main():
    shell, script, wasm, output = sys.argv[1:]
    with open(shell, encoding="utf-8") as f:
        html = f.read()
    with open(script, encoding="utf-8") as f:
        code = f.read()
    with open(wasm, "rb") as f:
        # No time stamp in the header, so that the same core gives the same page.
        binary = base64.b64encode(gzip.compress(f.read(), compresslevel=9, mtime=0)).decode("ascii")
    if html.count(WASM_MARK) != 1 or html.count(SCRIPT_MARK) != 1:
        sys.exit(f"{shell} needs one {WASM_MARK} and one {SCRIPT_MARK}")
    if "</script" in code.lower():
        sys.exit(f"{script} holds a closing script tag and cannot be written inline")
    block = f'<script type="application/wasm+gzip;base64" id="core-binary">{binary}</script>'
    html = html.replace(WASM_MARK, block).replace(SCRIPT_MARK, f'<script type="text/plain" class="page-script">\n{code}</script>')
    with open(output, "w", encoding="utf-8") as f:
        f.write(html)


if __name__ == "__main__":
    main()
