#!/usr/bin/env python3
"""The reference screen of test_vga_reference.sh and its comparison.

  vga_reference.py screen SCREEN.bin SCREEN.txt
      writes the text memory (80x25 cells, character then attribute) and the
      same screen in qxb_vgaframe's input form (cursor hidden)
  vga_reference.py compare SCREEN.bin DOSBOX.rgb RENDERER.rgba
      compares DOSBox's picture (720x400 RGB) with the renderer's frame
      (720x400 RGBA) by colour number, cell by cell; prints what differs and
      exits 1 when anything does

The screen: every code on two colour pairs (rows 1-8, 64 codes a row), one
line-graphics and one shaded glyph on each of the 128 colour pairs (rows
9-12), every code B0-DF as a 3x3 block (rows 13-18), and frames of double,
single and mixed lines with their tees and crosses (rows 19-25).
"""
import sys

COLUMNS, ROWS, CELL_W, CELL_H = 80, 25, 9, 16
WIDTH, HEIGHT = COLUMNS * CELL_W, ROWS * CELL_H
PALETTE = [0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
           0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF]

FRAMES = [  # (left column, top row, attribute, the rows of the frame)
    (0, 18, 0x1F, ["\xC9\xCD\xCD\xCD\xCB\xCD\xCD\xCD\xBB", "\xBA   \xBA   \xBA", "\xCC\xCD\xCD\xCD\xCE\xCD\xCD\xCD\xB9",
                   "\xBA   \xBA   \xBA", "\xC8\xCD\xCD\xCD\xCA\xCD\xCD\xCD\xBC"]),
    (11, 18, 0x0E, ["\xDA\xC4\xC4\xC4\xC2\xC4\xC4\xC4\xBF", "\xB3   \xB3   \xB3", "\xC3\xC4\xC4\xC4\xC5\xC4\xC4\xC4\xB4",
                    "\xB3   \xB3   \xB3", "\xC0\xC4\xC4\xC4\xC1\xC4\xC4\xC4\xD9"]),
    (22, 18, 0x4F, ["\xD5\xCD\xCD\xCD\xD1\xCD\xCD\xCD\xB8", "\xB3   \xB3   \xB3", "\xC6\xCD\xCD\xCD\xD8\xCD\xCD\xCD\xB5",
                    "\xB3   \xB3   \xB3", "\xD4\xCD\xCD\xCD\xCF\xCD\xCD\xCD\xBE"]),
    (33, 18, 0x2F, ["\xD6\xC4\xC4\xC4\xD2\xC4\xC4\xC4\xB7", "\xBA   \xBA   \xBA", "\xC7\xC4\xC4\xC4\xD7\xC4\xC4\xC4\xB6",
                    "\xBA   \xBA   \xBA", "\xD3\xC4\xC4\xC4\xD0\xC4\xC4\xC4\xBD"]),
    (44, 18, 0x70, ["\xDB\xDF\xDF\xDC\xDD\xDE\xB0\xB1\xB2", "\xDB\xDC\xDC\xDF\xDE\xDD\xB2\xB1\xB0"]),
]


def screen():
    cells = [[(0x20, 0x07)] * COLUMNS for _ in range(ROWS)]
    for code in range(256):
        cells[code // 64][code % 64] = (code, 0x1E)
        cells[4 + code // 64][code % 64] = (code, 0x70)
    for attribute in range(128):
        cells[8 + attribute // 64][attribute % 64] = (0xCE, attribute)
        cells[10 + attribute // 64][attribute % 64] = (0xB1, attribute)
    for i, code in enumerate(range(0xB0, 0xE0)):
        top, left = 12 + 3 * (i // 24), 3 * (i % 24)
        for r in range(3):
            for c in range(3):
                cells[top + r][left + c] = (code, 0x0F if i < 24 else 0x4E)
    for left, top, attribute, rows in FRAMES:
        for r, text in enumerate(rows):
            for c, ch in enumerate(text):
                cells[top + r][left + c] = (ord(ch), attribute)
    return bytes(b for row in cells for cell in row for b in cell)


def colour_number(rgb, exact):
    if exact:
        return PALETTE.index(rgb) if rgb in PALETTE else None
    # DOSBox's 16-bit pixels: AA comes out as AD, 55 as 52.
    best = min(range(16), key=lambda n: sum((((PALETTE[n] >> s) & 255) - ((rgb >> s) & 255)) ** 2 for s in (0, 8, 16)))
    close = all(abs(((PALETTE[best] >> s) & 255) - ((rgb >> s) & 255)) <= 8 for s in (0, 8, 16))
    return best if close else None


def numbers(data, channels, exact):
    if len(data) != WIDTH * HEIGHT * channels:
        sys.exit(f"vga_reference: a picture of {len(data)} bytes is not {WIDTH}x{HEIGHT}")
    cache = {}
    out = []
    for i in range(0, len(data), channels):
        rgb = data[i] << 16 | data[i + 1] << 8 | data[i + 2]
        if rgb not in cache:
            cache[rgb] = colour_number(rgb, exact)
            if cache[rgb] is None:
                sys.exit(f"vga_reference: pixel {i // channels} has the colour {rgb:06X}, none of the VGA's")
        out.append(cache[rgb])
    return out


def compare(memory, dosbox, renderer):
    reference = numbers(dosbox, 3, exact=False)
    ours = numbers(renderer, 4, exact=True)
    glyphs, ninth = set(), set()
    for row in range(ROWS):
        for column in range(COLUMNS):
            code = memory[2 * (row * COLUMNS + column)]
            for y in range(CELL_H):
                at = (row * CELL_H + y) * WIDTH + column * CELL_W
                if reference[at:at + 8] != ours[at:at + 8]:
                    glyphs.add(code)
                if reference[at + 8] != ours[at + 8]:
                    ninth.add(code)
    print(f"codes whose glyph differs from DOSBox's: {len(glyphs)} of 256"
          + (": " + " ".join(f"{c:02X}" for c in sorted(glyphs)) if glyphs else ""))
    print(f"codes whose ninth column differs: {len(ninth)}"
          + (": " + " ".join(f"{c:02X}" for c in sorted(ninth)) if ninth else ""))
    return 1 if glyphs or ninth else 0


def main():
    if len(sys.argv) == 4 and sys.argv[1] == "screen":
        memory = screen()
        with open(sys.argv[2], "wb") as f:
            f.write(memory)
        with open(sys.argv[3], "w") as f:
            f.write(f"1 1 0 1 1\n{memory.hex().upper()}\n")
        return 0
    if len(sys.argv) == 5 and sys.argv[1] == "compare":
        files = []
        for path in sys.argv[2:]:
            with open(path, "rb") as f:
                files.append(f.read())
        return compare(*files)
    sys.exit(__doc__)


if __name__ == "__main__":
    sys.exit(main())
