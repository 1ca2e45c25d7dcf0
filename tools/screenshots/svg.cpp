// The screen as SVG: backgrounds first, as one rectangle per run of equal
// colour in a row, then the characters, a group per run of equal colour
// holding one <text> per character at the left edge of its own cell, so the
// picture keeps the grid whatever monospace font the viewer has.
#include "tools/screenshots/svg.h"

#include <algorithm>
#include <array>

#include "console/vga/vga.h"

namespace qxb::screenshots {

namespace {

using console::Cell;
using console::ScreenModel;

// The VGA text palette as SVG colours, by colour number.
struct SvgPalette {
    std::array<std::array<char, 8>, 16> text{};
    constexpr SvgPalette()
    {
        constexpr char hex[] = "0123456789ABCDEF";
        for (std::size_t c = 0; c < 16; ++c) {
            text[c][0] = '#';
            for (int digit = 0; digit < 6; ++digit)
                text[c][static_cast<std::size_t>(1 + digit)] = hex[(console::vga::palette[c] >> (20 - 4 * digit)) & 15];
        }
    }
    std::string_view operator[](std::size_t colour) const { return {text[colour].data(), 7}; }
};
constexpr SvgPalette palette;

// A cell of 10x20 pixels and a 17-pixel font: the frame characters of a
// common monospace font then meet their neighbours above and below.
constexpr int cellWidth = 10;
constexpr int cellHeight = 20;
constexpr int fontSize = 17;
constexpr int baseline = 15;  // from the top of the cell
constexpr int cursorHeight = 2;
// Whole periods of the blinking (shown, then hidden for half of it), in
// milliseconds, from the VGA's frame counts.
std::string blinkPeriod(int framesPerPhase)
{
    return std::to_string(2 * framesPerPhase * 1000 / console::vga::refreshHz) + "ms";
}

bool blank(unsigned char byte, CodePage page)
{
    const char32_t u = (page == CodePage::cp852 ? cp852ToUnicode : cp437ToUnicode)[byte];
    return u == U' ' || u == 0x00A0;
}

std::string number(int n) { return std::to_string(n); }

// One row's characters of one kind (blinking or steady): a group per run
// of equal colour, one <text> per character, each at its own cell. Viewers
// that lay out a run of text by the font's own advance would let a frame
// drift off the grid; a text of one character cannot.
void appendTextRuns(std::string& out, CellAt cellAt, CodePage page, const CellRegion& region, int row,
                    bool blinking)
{
    const std::string y = number((row - region.firstRow) * cellHeight + baseline);
    const int lastColumn = region.firstColumn + region.columns - 1;
    int column = region.firstColumn;
    while (column <= lastColumn) {
        const Cell& first = cellAt(column, row);
        if (first.blink != blinking || blank(first.ch, page)) {
            ++column;
            continue;
        }
        out += "<g fill=\"";
        out += palette[first.foreground & 0x0F];
        out += "\">";
        while (column <= lastColumn) {
            const Cell& c = cellAt(column, row);
            if (blank(c.ch, page)) {  // a blank has no colour of its own to show
                ++column;
                continue;
            }
            if (c.blink != blinking || c.foreground != first.foreground) break;
            out += "<text x=\"" + number((column - region.firstColumn) * cellWidth) + "\" y=\"" + y + "\">" +
                   xmlEscape(glyphUtf8(c.ch, page)) + "</text>";
            ++column;
        }
        out += "</g>\n";
    }
}

}  // namespace

std::string xmlEscape(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (char c : utf8) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

std::string glyphUtf8(unsigned char byte, CodePage page)
{
    std::string out;
    appendUtf8(out, (page == CodePage::cp852 ? cp852ToUnicode : cp437ToUnicode)[byte]);
    return out;
}

std::string screenSvg(CellAt cellAt, CodePage page, std::string_view title, SvgCursor cursor, CellRegion region)
{
    region.firstColumn = std::clamp(region.firstColumn, 1, ScreenModel::columns);
    region.firstRow = std::clamp(region.firstRow, 1, ScreenModel::rows);
    region.columns = std::clamp(region.columns, 1, ScreenModel::columns - region.firstColumn + 1);
    region.rows = std::clamp(region.rows, 1, ScreenModel::rows - region.firstRow + 1);
    const int lastColumn = region.firstColumn + region.columns - 1;
    const int lastRow = region.firstRow + region.rows - 1;
    const int width = region.columns * cellWidth;
    const int height = region.rows * cellHeight;
    std::string out;
    out += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + number(width) + "\" height=\"" + number(height) +
           "\" viewBox=\"0 0 " + number(width) + ' ' + number(height) + "\">\n";
    out += "<title>" + xmlEscape(title) + "</title>\n";

    // The backgrounds: black under everything, the other colours in runs.
    out += "<g shape-rendering=\"crispEdges\">\n";
    out += "<rect width=\"" + number(width) + "\" height=\"" + number(height) + "\" fill=\"" +
           std::string(palette[0]) + "\"/>\n";
    for (int row = region.firstRow; row <= lastRow; ++row) {
        int column = region.firstColumn;
        while (column <= lastColumn) {
            const int colour = cellAt(column, row).background & 0x07;
            const int start = column;
            while (column <= lastColumn && (cellAt(column, row).background & 0x07) == colour) ++column;
            if (colour == 0) continue;
            out += "<rect x=\"" + number((start - region.firstColumn) * cellWidth) + "\" y=\"" +
                   number((row - region.firstRow) * cellHeight) + "\" width=\"" +
                   number((column - start) * cellWidth) + "\" height=\"" + number(cellHeight) + "\" fill=\"" +
                   std::string(palette[static_cast<std::size_t>(colour)]) + "\"/>\n";
        }
    }
    out += "</g>\n";

    // The characters: steady ones, then the blinking ones in a group that
    // blinks as a whole.
    out += "<g font-family=\"'DejaVu Sans Mono', Consolas, 'Liberation Mono', 'Courier New', monospace\" "
           "font-size=\"" + number(fontSize) + "\">\n";
    for (int row = region.firstRow; row <= lastRow; ++row) appendTextRuns(out, cellAt, page, region, row, false);
    std::string blinking;
    for (int row = region.firstRow; row <= lastRow; ++row) appendTextRuns(blinking, cellAt, page, region, row, true);
    if (!blinking.empty()) {
        out += "<g>\n<animate attributeName=\"visibility\" values=\"visible;hidden\" calcMode=\"discrete\" dur=\"";
        out += blinkPeriod(console::vga::textBlinkFrames) + "\" repeatCount=\"indefinite\"/>\n" + blinking + "</g>\n";
    }
    out += "</g>\n";

    // The cursor: an underline in the text colour of its cell.
    if (cursor.shown && cursor.column >= region.firstColumn && cursor.column <= lastColumn &&
        cursor.row >= region.firstRow && cursor.row <= lastRow) {
        const Cell& under = cellAt(cursor.column, cursor.row);
        out += "<rect x=\"" + number((cursor.column - region.firstColumn) * cellWidth) + "\" y=\"" +
               number((cursor.row - region.firstRow + 1) * cellHeight - cursorHeight - 1) + "\" width=\"" +
               number(cellWidth) + "\" height=\"" + number(cursorHeight) + "\" fill=\"" +
               std::string(palette[under.foreground & 0x0F]) + "\">\n";
        out += "<animate attributeName=\"visibility\" values=\"visible;hidden\" calcMode=\"discrete\" dur=\"" +
               blinkPeriod(console::vga::cursorBlinkFrames) + "\" repeatCount=\"indefinite\"/>\n</rect>\n";
    }
    out += "</svg>\n";
    return out;
}

}  // namespace qxb::screenshots
