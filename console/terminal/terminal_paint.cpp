// The VGA colours as SGR sequences, and the repaint that carries them.
#include "console/terminal/terminal_paint.h"

#include <cstdio>
#include <cstring>

#include "console/console.h"
#include "console/vga/vga.h"
#include "textfiles/codepages.h"

namespace qxb::console::terminal {
namespace {

// The levels of the 256-colour table's 6x6x6 cube (entries 16..231); the
// grey ramp 232..255 runs 8, 18, .. 238.
constexpr int cubeLevel[6] = {0, 95, 135, 175, 215, 255};

std::uint32_t entryColour(int entry)
{
    if (entry >= 232) {
        const auto g = static_cast<std::uint32_t>(8 + 10 * (entry - 232));
        return g << 16 | g << 8 | g;
    }
    const int i = entry - 16;
    return static_cast<std::uint32_t>(cubeLevel[i / 36]) << 16 | static_cast<std::uint32_t>(cubeLevel[i / 6 % 6]) << 8 |
           static_cast<std::uint32_t>(cubeLevel[i % 6]);
}

int channel(std::uint32_t rgb, int shift) { return static_cast<int>((rgb >> shift) & 0xFF); }

bool equalsIgnoringCase(const char* a, const char* b)
{
    for (; *a != '\0' && *b != '\0'; ++a, ++b) {
        const char x = *a >= 'A' && *a <= 'Z' ? static_cast<char>(*a - 'A' + 'a') : *a;
        if (x != *b) return false;
    }
    return *a == *b;
}

void appendNumber(std::string& out, int n)
{
    char text[12];
    const int length = std::snprintf(text, sizeof text, "%d", n);
    out.append(text, static_cast<std::size_t>(length));
}

// ";38;5;n" or ";38;2;r;g;b" (48 for the background).
void appendColour(std::string& out, ColourOutput output, int introducer, int colour)
{
    out += ';';
    appendNumber(out, introducer);
    const std::uint32_t rgb = vga::colourRgb(colour);
    if (output == ColourOutput::direct) {
        out += ";2";
        for (int shift : {16, 8, 0}) {
            out += ';';
            appendNumber(out, channel(rgb, shift));
        }
    } else {
        out += ";5;";
        appendNumber(out, nearestCubeEntry(rgb));
    }
}

// The SGR that turns the terminal's pen into the cell's colours; only what
// changed, unless the pen is not known.
void setPen(const Cell& cell, ColourOutput output, PaintState& state, std::string& out)
{
    const bool known = state.penValid;
    if (known && state.pen.foreground == cell.foreground && state.pen.background == cell.background &&
        state.pen.blink == cell.blink)
        return;
    std::string sgr = "\033[";
    if (!known) sgr += '0';
    if (!known || state.pen.foreground != cell.foreground) appendColour(sgr, output, 38, cell.foreground);
    if (!known || state.pen.background != cell.background) appendColour(sgr, output, 48, cell.background);
    if (!known ? cell.blink : state.pen.blink != cell.blink) sgr += cell.blink ? ";5" : ";25";
    if (known) sgr.erase(2, 1);  // the ';' before the first parameter
    sgr += 'm';
    out += sgr;
    state.pen = cell;
    state.penValid = true;
}

void moveCursor(int column, int row, PaintState& state, std::string& out)
{
    if (state.cursorColumn == column && state.cursorRow == row) return;
    out += "\033[";
    appendNumber(out, row);
    out += ';';
    appendNumber(out, column);
    out += 'H';
    state.cursorColumn = column;
    state.cursorRow = row;
}

}  // namespace

ColourOutput chooseColourOutput(const ColourFacts& facts)
{
    const char* choice = facts.choice != nullptr ? facts.choice : "";
    if (equalsIgnoringCase(choice, "terminal")) return ColourOutput::palette;
    if (equalsIgnoringCase(choice, "256")) return ColourOutput::cube256;
    if (equalsIgnoringCase(choice, "rgb") || equalsIgnoringCase(choice, "truecolor")) return ColourOutput::direct;
    if (facts.colours < 8) return ColourOutput::palette;  // a terminal without colours says so
    const char* colorterm = facts.colorterm != nullptr ? facts.colorterm : "";
    if (facts.rgb || facts.colours >= 0x1000000 || equalsIgnoringCase(colorterm, "truecolor") ||
        equalsIgnoringCase(colorterm, "24bit"))
        return ColourOutput::direct;
    if (facts.colours >= 256) return ColourOutput::cube256;
    return ColourOutput::palette;
}

int nearestCubeEntry(std::uint32_t rgb)
{
    int best = 16;
    long bestDistance = -1;
    for (int entry = 16; entry < 256; ++entry) {
        const std::uint32_t e = entryColour(entry);
        long distance = 0;
        for (int shift : {16, 8, 0}) {
            const long d = channel(rgb, shift) - channel(e, shift);
            distance += d * d;
        }
        if (bestDistance < 0 || distance < bestDistance) {
            best = entry;
            bestDistance = distance;
        }
    }
    return best;
}

namespace {

bool isBlank(const Cell& cell) { return (cell.ch == ' ' || cell.ch == 0) && !cell.blink; }

std::size_t at(int column, int row)
{
    return static_cast<std::size_t>((row - 1) * ScreenModel::columns + (column - 1));
}

// Whether cells column..80 of `row` are blanks of one background, so that
// erasing to the end of the line draws them, and enough of them changed to
// make that the shorter way.
bool blankTail(const ScreenModel& model, const PaintState& state, int column, int row)
{
    const std::uint8_t background = model.cell(column, row).background;
    int changed = 0;
    for (int c = column; c <= ScreenModel::columns; ++c) {
        const Cell& cell = model.cell(c, row);
        if (!isBlank(cell) || cell.background != background) return false;
        if (!state.shownValid || !(state.shown[at(c, row)] == cell)) ++changed;
    }
    return changed >= 4;
}

// Writes the cells from the cursor up to `column` of the cursor's row again
// when that is shorter than moving the cursor (ESC [ row ; column H): they
// are unchanged, so only when the pen already has their colours.
bool bridgeGap(const ScreenModel& model, const std::array<wchar_t, 256>& glyph, int column, int row,
               PaintState& state, std::string& out)
{
    if (state.cursorRow != row || state.cursorColumn < 1 || state.cursorColumn >= column || !state.penValid)
        return false;
    const std::size_t moveLength = 4 + std::to_string(row).size() + std::to_string(column).size();
    std::string cells;
    for (int c = state.cursorColumn; c < column; ++c) {
        const Cell& cell = model.cell(c, row);
        if (cell.foreground != state.pen.foreground || cell.background != state.pen.background ||
            cell.blink != state.pen.blink)
            return false;
        appendUtf8(cells, static_cast<char32_t>(glyph[cell.ch]));
        if (cells.size() >= moveLength) return false;
    }
    out += cells;
    state.cursorColumn = column;
    return true;
}

}  // namespace

void paint(const ScreenModel& model, const std::array<wchar_t, 256>& glyph, ColourOutput output, PaintState& state,
           std::string& out, bool eraseFills)
{
    for (int row = 1; row <= ScreenModel::rows; ++row)
        for (int column = 1; column <= ScreenModel::columns; ++column) {
            const Cell& cell = model.cell(column, row);
            if (state.shownValid && state.shown[at(column, row)] == cell) continue;
            if (!bridgeGap(model, glyph, column, row, state, out)) moveCursor(column, row, state, out);
            setPen(cell, output, state, out);
            if (eraseFills && blankTail(model, state, column, row)) {
                // The rest of the row in the pen's background; the cursor stays.
                out += "\033[K";
                for (int c = column; c <= ScreenModel::columns; ++c) state.shown[at(c, row)] = model.cell(c, row);
                break;
            }
            appendUtf8(out, static_cast<char32_t>(glyph[cell.ch]));
            state.shown[at(column, row)] = cell;
            // Past the last column the cursor waits to wrap: where it is
            // then is the terminal's business.
            if (column < ScreenModel::columns) {
                ++state.cursorColumn;
            } else {
                state.cursorColumn = 0;
                state.cursorRow = 0;
            }
        }
    state.shownValid = true;
    const int visible = model.cursorVisible() ? 1 : 0;
    if (visible != state.cursorShown) {
        out += visible != 0 ? "\033[?25h" : "\033[?25l";
        state.cursorShown = visible;
    }
    moveCursor(model.cursorColumn(), model.cursorRow(), state, out);
}

}  // namespace qxb::console::terminal
