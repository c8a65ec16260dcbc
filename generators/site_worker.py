#!/usr/bin/env python3
"""Writes the page's service worker from its template: the site's files and
a cache name from a hash of their contents, so each build has its own cache.

    site_worker.py TEMPLATE SITE_DIR OUTPUT FILE...
"""
import hashlib
import json
import sys
from pathlib import Path


def main():
    template, site, output, *files = sys.argv[1:]
    if not files:
        sys.exit("site_worker.py: no file to cache")
    digest = hashlib.sha256()
    for name in sorted(files):
        digest.update(name.encode() + b"\0")
        digest.update((Path(site) / name).read_bytes())
    text = Path(template).read_text(encoding="utf-8")
    text = text.replace("@VESK_BUILD_HASH@", digest.hexdigest()[:16])
    text = text.replace("@VESK_SITE_FILES@", ", ".join(json.dumps(name) for name in ["./"] + files))
    Path(output).write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
