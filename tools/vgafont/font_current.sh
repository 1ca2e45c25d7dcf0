#!/bin/bash
# Writes the font source again from the console fonts and compares it with
# the one kept in the tree. Exit code 77 (skipped) when the fonts are absent.
# Usage: font_current.sh TOOL KEPT.cpp OUT.cpp FONT...
set -u
tool=$1 kept=$2 out=$3
shift 3
for font in "$@"; do
  if [[ ! -f $font ]]; then
    echo "skipped: $font is absent (Debian's console-data)"
    exit 77
  fi
done
"$tool" "$@" "$out" || { echo "qxb_vgafont failed"; exit 1; }
if ! cmp -s "$kept" "$out"; then
  echo "console/vga/font_glyphs.cpp is not what tools/vgafont makes; build the target qxb_update_font"
  diff "$kept" "$out" | head -20
  exit 1
fi
