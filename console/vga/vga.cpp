// The text mode's pixels: each cell's glyph in its two colours, the ninth
// column by the line-graphics rule, blinking characters and the cursor by
// the frame counter.
#include "console/vga/vga.h"

#include "console/vga/font.h"

namespace qxb::console::vga {
namespace {

// Rounds down to whole frames: 114 ms gives 7980 / 1000 = 7, and 115 ms gives 8050 / 1000 = 8.
// millisecondOf rounds up, so the two agree on the millisecond at which a frame begins.
std::uint64_t frameAt(std::uint64_t milliseconds) { return milliseconds * refreshHz / 1000; }

// The VGA's frame counter `frame` frames after the screen began: it begins
// at 8, the cursor's bit set and the text's clear, where both are shown.
std::uint64_t counterAt(std::uint64_t frame) { return frame + cursorBlinkFrames; }

// The first millisecond at which the frame counter reaches `frame`.
std::uint64_t millisecondOf(std::uint64_t frame) { return (frame * 1000 + refreshHz - 1) / refreshHz; }

bool hasPixels(const Glyph& glyph)
{
    for (std::uint8_t row : glyph)
        if (row != 0) return true;
    return false;
}

}  // namespace

BlinkPhase phaseAt(std::uint64_t milliseconds)
{
    // One counter drives both, so text and cursor keep step. At 0 ms it is 8: 8 / 16 = 0 is even
    // and 8 / 8 = 1 is odd, both shown. At 115 ms it is 16, giving 1 and 2, both hidden.
    const std::uint64_t counter = counterAt(frameAt(milliseconds));
    return {counter / textBlinkFrames % 2 == 0, counter / cursorBlinkFrames % 2 == 1};
}

Blinking whatBlinks(const ScreenModel& model, CodePage page)
{
    Blinking blinking;
    blinking.cursor = model.cursorVisible();
    const auto& font = glyphs(page);
    for (int row = 1; row <= ScreenModel::rows && !blinking.text; ++row)
        for (int column = 1; column <= ScreenModel::columns; ++column) {
            const Cell& cell = model.cell(column, row);
            // A cell counts only if hiding its text would change a pixel. One is enough: the break
            // and the outer loop's condition end the search.
            if (cell.blink && cell.foreground != cell.background && hasPixels(font[cell.ch])) {
                blinking.text = true;
                break;
            }
        }
    return blinking;
}

std::optional<std::uint64_t> nextPhaseTurn(std::uint64_t milliseconds, Blinking blinking)
{
    if (!blinking.text && !blinking.cursor) return std::nullopt;
    // Text turns at multiples of 16, which are multiples of 8 too, so the cursor's step catches
    // the turns of both.
    const std::uint64_t step = blinking.cursor ? cursorBlinkFrames : textBlinkFrames;
    const std::uint64_t counter = counterAt(frameAt(milliseconds));
    // The next multiple of the step above the counter, less the starting 8. At 0 ms with step 8
    // that is (8 / 8 + 1) * 8 - 8 = frame 8, or 115 ms.
    return millisecondOf((counter / step + 1) * step - counterAt(0));
}

void renderCell(const Cell& cell, CodePage page, bool textShown, bool cursor, int column, int row, Target target)
{
    if (column < 1 || column > ScreenModel::columns || row < 1 || row > ScreenModel::rows ||
        target.pixels == nullptr || target.scale < 1)
        return;
    const Glyph& glyph = glyphs(page)[cell.ch];
    // The background keeps three bits, so 12 is drawn as 4.
    const std::uint32_t background = colourRgb(cell.background & 7);
    // Hidden text is painted in the background colour, so the cell is still filled and the old
    // glyph goes.
    const std::uint32_t foreground = cell.blink && !textShown ? background : colourRgb(cell.foreground);
    // Taken apart from the foreground, so the cursor stays visible over text that is blinked out.
    const std::uint32_t cursorColour = colourRgb(cell.foreground);
    const bool ninth = repeatsEighthColumn(cell.ch);
    const auto scale = static_cast<std::size_t>(target.scale);
    const std::size_t left = static_cast<std::size_t>((column - 1) * cellWidth) * scale;
    const std::size_t top = static_cast<std::size_t>((row - 1) * cellHeight) * scale;
    for (int line = 0; line < cellHeight; ++line) {
        const bool underline = cursor && line >= cursorFirstLine && line <= cursorLastLine;
        const unsigned bits = underline ? 0xFFu : glyph[static_cast<std::size_t>(line)];
        const std::uint32_t ink = underline ? cursorColour : foreground;
        std::array<std::uint32_t, cellWidth> pixels{};
        for (int x = 0; x < glyphWidth; ++x) pixels[static_cast<std::size_t>(x)] = (bits & (0x80u >> x)) != 0 ? ink : background;
        // The underline's bits are 0xFF, so over 0xC4 the cursor is nine pixels wide and over 'A'
        // eight.
        pixels[glyphWidth] = ninth && (bits & 1u) != 0 ? ink : background;
        for (std::size_t y = 0; y < scale; ++y) {
            std::uint32_t* out = target.pixels + (top + static_cast<std::size_t>(line) * scale + y) * target.pitch + left;
            for (std::uint32_t pixel : pixels)
                for (std::size_t x = 0; x < scale; ++x) *out++ = pixel;
        }
    }
}

void renderCell(const Cell& cell, CodePage page, bool textShown, bool cursor, int column, int row,
                std::span<std::uint32_t> frame)
{
    if (frame.size() < framePixels) return;
    renderCell(cell, page, textShown, cursor, column, row, Target{frame.data(), frameWidth, 1});
}

CursorBox cursorBox(const Cell& cell, int column, int row)
{
    // Column 3, row 2 gives x = 18 and y = 16 + 13 = 29, two lines high. The position is not
    // checked here.
    return {(column - 1) * cellWidth, (row - 1) * cellHeight + cursorFirstLine,
            glyphWidth + (repeatsEighthColumn(cell.ch) ? 1 : 0), cursorLastLine - cursorFirstLine + 1,
            colourRgb(cell.foreground)};
}

void renderFrame(const ScreenModel& model, CodePage page, BlinkPhase phase, std::span<std::uint32_t> frame)
{
    if (frame.size() < framePixels) return;
    const bool cursorDrawn = model.cursorVisible() && phase.cursorShown;
    for (int row = 1; row <= ScreenModel::rows; ++row)
        for (int column = 1; column <= ScreenModel::columns; ++column) {
            const bool cursor = cursorDrawn && column == model.cursorColumn() && row == model.cursorRow();
            renderCell(model.cell(column, row), page, phase.textShown, cursor, column, row, frame);
        }
}

}  // namespace qxb::console::vga
