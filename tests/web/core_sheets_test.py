#!/usr/bin/python3
"""Every element's heading and sheet from the core as WebAssembly under node, against the desktop's
export tool: every number the sheets show is read from the lists and written again by the core's
double conversions, which both builds compile from the same code.

    core_sheets_test.py NODE CORE_SHEETS_JS EXPORT_TOOL
"""

import os
import subprocess
import sys


def main():
    node, program, export_tool = sys.argv[1:4]
    printed = subprocess.run([node, program], check=True, capture_output=True).stdout.decode()
    sheets = printed.split("\f\n")[:-1]
    environment = dict(os.environ, LC_ALL="C.UTF-8", QT_QPA_PLATFORM="offscreen")
    failures = 0
    for n, sheet in enumerate(sheets, start=1):
        desktop = subprocess.run([export_tool, "element", str(n)], check=True, capture_output=True,
                                 env=environment).stdout.decode()
        if sheet != desktop:
            failures += 1
            print(f"element {n}: the sheets differ\n--- node\n{sheet}--- desktop\n{desktop}")
    if len(sheets) != 118:
        sys.exit(f"{len(sheets)} sheets printed, not 118")
    if failures:
        sys.exit(f"{failures} of 118 sheets differ")
    print("118 sheets equal the desktop's")


if __name__ == "__main__":
    main()
