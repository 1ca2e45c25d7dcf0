// A picture of the 80x25 text screen as an SVG document: every cell a
// rectangle in its background colour with its character in its text colour,
// in the 16 colours of the VGA text palette, blinking cells blinking.
#pragma once

#include <string>
#include <string_view>

#include "console/screen_model.h"
#include "textfiles/codepages.h"

namespace qxb::screenshots {

// Gives the cell at column 1..80, row 1..25.
using CellAt = const console::Cell& (*)(int column, int row);

struct SvgCursor {
    bool shown = false;
    int column = 1;
    int row = 1;
};

// The cells a picture shows: a rectangle from its top left cell (column and
// row counted from 1), by default the whole screen.
struct CellRegion {
    int firstColumn = 1;
    int firstRow = 1;
    int columns = console::ScreenModel::columns;
    int rows = console::ScreenModel::rows;
};

// The screen, or the region of it, as one SVG document; `title` becomes its
// <title>, the bytes of the cells are shown through `page`, a shown cursor
// inside the region as a blinking underline.
std::string screenSvg(CellAt cellAt, CodePage page, std::string_view title, SvgCursor cursor = {},
                      CellRegion region = {});

// Text made safe for XML character data and attribute values.
std::string xmlEscape(std::string_view utf8);

// One character of a code page as UTF-8.
std::string glyphUtf8(unsigned char byte, CodePage page);

}  // namespace qxb::screenshots
