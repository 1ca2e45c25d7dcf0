// The PC's screen in VGA text mode, as pixels: the 80x25 screen model and a
// blink phase become one 720x400 frame of cells of 9x16 pixels, in the 16
// colours of the VGA palette, in the font of the program's code page. Every
// fact of how the PC shows its text screen is written here once: the
// palette, the cell, the ninth column, the blink rates, the cursor. The
// window edition draws these frames, and so do the page and the README's
// pictures. No window system, terminal or browser in here.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "console/screen_model.h"
#include "textfiles/codepages.h"

namespace qxb::console::vga {

inline constexpr int cellWidth = 9;
inline constexpr int cellHeight = 16;
inline constexpr int glyphWidth = 8;  // the ninth column is the VGA's own
inline constexpr int frameWidth = ScreenModel::columns * cellWidth;   // 720
inline constexpr int frameHeight = ScreenModel::rows * cellHeight;    // 400
inline constexpr std::size_t framePixels = static_cast<std::size_t>(frameWidth) * frameHeight;

// The line-graphics characters 0xC0..0xDF repeat their eighth column into
// the ninth, so frames and blocks join across cells; every other character
// has background there.
constexpr bool repeatsEighthColumn(unsigned char byte) { return byte >= 0xC0 && byte <= 0xDF; }

// The VGA text palette as 0xRRGGBB, by colour number: 0 black, 1 blue,
// 2 green, 3 cyan, 4 red, 5 magenta, 6 brown, 7 light grey, 8 dark grey,
// 9 light blue, 10 light green, 11 light cyan, 12 light red, 13 light
// magenta, 14 yellow, 15 white. Brown is the DAC's dark yellow with half
// its green, as the BIOS sets it.
inline constexpr std::array<std::uint32_t, 16> palette = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

constexpr std::uint32_t colourRgb(int colour) { return palette[static_cast<std::size_t>(colour & 15)]; }

// The blink. The VGA counts the frames of its text mode, refreshed 70 times
// a second; one bit of that counter blinks the cursor every 8 frames and the
// next one blinking characters every 16 (the cursor twice as fast as the
// text):
//   text:   16 frames / 70 Hz = 228.6 ms shown, 228.6 ms hidden: 2.19 Hz
//   cursor:  8 frames / 70 Hz = 114.3 ms shown, 114.3 ms hidden: 4.38 Hz
// The cursor shows while its bit is set and blinking text while the text's
// bit is clear, so the cursor goes out together with the blinking text and
// again as the text comes back. From the screen's start, 8 frames each:
// both shown, both hidden, the cursor alone, the text alone, and round
// again (the PC's order, as DOSBox's VGA shows it).
inline constexpr int refreshHz = 70;
inline constexpr int textBlinkFrames = 16;
inline constexpr int cursorBlinkFrames = 8;

struct BlinkPhase {
    bool textShown = true;    // blinking characters are drawn
    bool cursorShown = true;  // the cursor is drawn (when the model shows it)

    friend bool operator==(const BlinkPhase&, const BlinkPhase&) = default;
};

// The phase `milliseconds` after the screen began: the screen begins where
// both are shown and go out together 8 frames later.
BlinkPhase phaseAt(std::uint64_t milliseconds);

// What on the screen changes with the phase: a blinking cell whose glyph has
// pixels in a colour other than its background, the cursor when shown.
struct Blinking {
    bool text = false;
    bool cursor = false;
};
Blinking whatBlinks(const ScreenModel& model, CodePage page);

// The first millisecond after `milliseconds` at which the picture of a
// screen with `blinking` changes; nothing when nothing blinks.
std::optional<std::uint64_t> nextPhaseTurn(std::uint64_t milliseconds, Blinking blinking);

// The cursor: an underline over scan lines 13 and 14 of its cell (the
// BIOS's cursor of the 16-line text mode), in the cell's text colour. It
// takes the place of the glyph's pixels there, so the ninth column follows
// the same rule as the glyph's.
inline constexpr int cursorFirstLine = 13;
inline constexpr int cursorLastLine = 14;

// How long the cursor shows, and then hides, in milliseconds: for a
// realisation that blinks it apart from the frame, from the screen's start.
inline constexpr double cursorBlinkMs = 1000.0 * cursorBlinkFrames / refreshHz;

// The cursor's underline over the cell at column, row (1-based) holding
// `cell`, in frame pixels, and its colour (0xRRGGBB): what renderCell draws
// for it, for a realisation that shows the cursor apart from the frame.
struct CursorBox {
    int x = 0, y = 0, width = 0, height = 0;
    std::uint32_t rgb = 0;
};
CursorBox cursorBox(const Cell& cell, int column, int row);

// Draws the model into `frame` (framePixels pixels, 0x00RRGGBB, row by
// row from the top left). Bytes are shown in the font of `page`.
void renderFrame(const ScreenModel& model, CodePage page, BlinkPhase phase, std::span<std::uint32_t> frame);

// The same for one cell (column 1..80, row 1..25), and the cursor over it
// when `cursor`: what a realisation uses to draw only what changed.
void renderCell(const Cell& cell, CodePage page, bool textShown, bool cursor, int column, int row,
                std::span<std::uint32_t> frame);

// A picture the frame is drawn into in place, such as a window's own
// pixels: 0x00RRGGBB, `pitch` pixels from the start of one row to the next,
// the frame's top left at `pixels`, each of the frame's pixels a square of
// `scale` x `scale`. The caller sees that the picture holds the frame at
// that size.
struct Target {
    std::uint32_t* pixels = nullptr;
    std::size_t pitch = frameWidth;
    int scale = 1;
};

// One cell drawn into such a picture.
void renderCell(const Cell& cell, CodePage page, bool textShown, bool cursor, int column, int row, Target target);

}  // namespace qxb::console::vga
