#!/usr/bin/env python3
"""Cuts a font down to the glyphs of the two code pages and writes it as WOFF2.

Usage: subset_font.py CODEPAGES_H FONT OUT

The code points are read from the byte -> Unicode tables in CODEPAGES_H, so
the page's font always has every glyph the game can show, and no other.
"""
import re
import sys

from fontTools import subset


def main():
    header, font, out = sys.argv[1:4]
    text = open(header, encoding="utf-8").read()
    points = {int(h, 16) for h in re.findall(r"0x([0-9A-Fa-f]{4})\b", text)}
    # The tables hold the code points; anything below the space is no glyph.
    points = sorted(p for p in points if p >= 0x20)
    if len(points) < 256:
        sys.exit(f"subset_font: only {len(points)} code points found in {header}")
    options = subset.Options()
    options.flavor = "woff2"
    options.layout_features = []
    options.hinting = False
    options.name_IDs = [0, 1, 2, 3, 4, 5, 6]
    loaded = subset.load_font(font, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=points)
    subsetter.subset(loaded)
    subset.save_font(loaded, out, options)


if __name__ == "__main__":
    main()
