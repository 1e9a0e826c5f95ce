#!/usr/bin/env python3
"""Holds the page to its budget: at most 1.5 MB as it is, at most 600 kB compressed with gzip -9."""

import gzip
import sys

LIMIT = 1_500_000
COMPRESSED_LIMIT = 600_000

with open(sys.argv[1], "rb") as f:
    data = f.read()
compressed = len(gzip.compress(data, compresslevel=9))
print(f"{sys.argv[1]}: {len(data)} bytes, {compressed} bytes with gzip -9")
if len(data) > LIMIT or compressed > COMPRESSED_LIMIT:
    sys.exit(f"over the budget of {LIMIT} bytes and {COMPRESSED_LIMIT} compressed")
