// The PC's colours on a terminal. A terminal with 256 colours or direct
// colour gets the VGA colours themselves (console/vga's palette: SGR 38;5
// with the nearest entries of the 6x6x6 cube and the grey ramp, or SGR
// 38;2 with the exact values), written here as the bytes of a repaint; one
// with fewer colours, or a player who asks for it (QXB_PALETTE=terminal),
// gets the terminal's own 16 palette entries through curses. Knows nothing of curses: the tests feed it
// a screen model and read the bytes.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "console/screen_model.h"

namespace qxb::console::terminal {

enum class ColourOutput {
    palette,  // the terminal's own palette entries, through curses
    cube256,  // SGR 38;5;n / 48;5;n, the entries nearest the VGA colours
    direct,   // SGR 38;2;r;g;b / 48;2;r;g;b, the VGA colours exactly
};

// What the terminal says of itself and what the player asked for.
struct ColourFacts {
    int colours = 0;              // terminfo's colours (0: none)
    bool rgb = false;             // terminfo's RGB flag: direct colour
    const char* colorterm = nullptr;  // $COLORTERM
    const char* choice = nullptr;     // $QXB_PALETTE: terminal, 256 or rgb
};

ColourOutput chooseColourOutput(const ColourFacts& facts);

// The entry 16..255 of the 256-colour table nearest to 0xRRGGBB.
int nearestCubeEntry(std::uint32_t rgb);

// What the terminal shows, as far as the painter knows.
struct PaintState {
    std::array<Cell, static_cast<std::size_t>(ScreenModel::columns * ScreenModel::rows)> shown{};
    bool shownValid = false;  // false: every cell is painted
    bool penValid = false;    // false: the terminal's colours are not known
    Cell pen{};               // colours and blink of the last SGR sent
    int cursorColumn = 0;     // where the terminal's cursor is (0: not known)
    int cursorRow = 0;
    int cursorShown = -1;     // -1: not known
};

// Appends to `out` what brings the terminal from `state` to `model` in the
// colours of `output` (cube256 or direct); `glyph` is each byte's character.
// `eraseFills`: erasing to the end of a line fills it with the current
// background (terminfo's bce), so a blank end of a row goes as one erase.
void paint(const ScreenModel& model, const std::array<wchar_t, 256>& glyph, ColourOutput output,
           PaintState& state, std::string& out, bool eraseFills);

}  // namespace qxb::console::terminal
