#!/usr/bin/env python3
"""Writes the site's service worker: the template web/sw.js with the list
of the site's files and the hash of their contents.

Usage: make_sw.py TEMPLATE OUT FILE...   (the FILEs as the site names them)
"""
import hashlib
import json
import os
import sys


def main():
    template, out, files = sys.argv[1], sys.argv[2], sys.argv[3:]
    site = os.path.dirname(out)
    digest = hashlib.sha256()
    names = sorted(os.path.basename(f) for f in files)
    for name in names:
        with open(os.path.join(site, name), "rb") as f:
            digest.update(name.encode() + b"\0" + hashlib.sha256(f.read()).digest())
    listed = ["./"] + [n for n in names if n != "index.html"]
    text = open(template, encoding="utf-8").read()
    text = text.replace("@VERSION@", digest.hexdigest()[:16]).replace("[/* @FILES@ */]", json.dumps(listed))
    with open(out, "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    main()
