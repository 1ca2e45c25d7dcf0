// The PC's 8x16 text-mode font, one for each code page: 16 rows a glyph,
// the top row first, bit 7 the leftmost of its eight pixels. The glyphs
// are generated (font_glyphs.cpp, by tools/vgafont).
#pragma once

#include <array>
#include <cstdint>

#include "textfiles/codepages.h"

namespace qxb::console::vga {

using Glyph = std::array<std::uint8_t, 16>;

extern const std::array<Glyph, 256> cp852Glyphs;
extern const std::array<Glyph, 256> cp437Glyphs;

inline const std::array<Glyph, 256>& glyphs(CodePage page)
{
    return page == CodePage::cp852 ? cp852Glyphs : cp437Glyphs;
}

}  // namespace qxb::console::vga
