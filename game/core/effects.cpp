// The small effects used all over the game: the growing frame that opens a
// full-screen page and the jingle of points won.
#include "console/console.h"
#include "game/core/effects.h"
#include "textfiles/cptext.h"

namespace qxb {
// Both limits are exclusive and the first pass is drawn whatever they are. With a reach of 39 and
// a step limit of 12, the last frame drawn has w = 33 and h = 11: around row 13 that is rows 2 to
// 24.
void expandFrame(int centreColumn, int centreRow, int horizontalLimit, int stepLimit)
{
    constexpr unsigned baseTone = 200;    // Hz at the first step
    constexpr unsigned toneRise = 18;     // Hz per column of reach
    constexpr int columnsPerStep = 3;
    constexpr int rowsPerStep = 1;
    constexpr unsigned stepDelay = 60;    // ms

    int w = 0;  // horizontal reach
    int h = 0;  // vertical reach
    console::decoration(true);
    for (;;) {
        console::toneOn(baseTone + toneRise * static_cast<unsigned>(w));
        const int left = centreColumn - w;
        const int right = centreColumn + w;
        const int top = centreRow - h;
        const int bottom = centreRow + h;
        console::writeAt(left, top, cpChar<"╔">());
        console::writeAt(right, top, cpChar<"╗">());
        console::writeAt(left, bottom, cpChar<"╚">());
        console::writeAt(right, bottom, cpChar<"╝">());
        // In the first pass w and h are 0, so all four corners land on the centre cell; the blank
        // wipes them.
        console::writeAt(centreColumn, centreRow, ' ');
        for (int column = left + 1; column <= right - 1; ++column) {
            console::writeAt(column, top, cpChar<"═">());
            console::writeAt(column, bottom, cpChar<"═">());
        }
        for (int row = top + 1; row <= bottom - 1; ++row) {
            console::writeAt(left, row, cpChar<"║">());
            console::writeAt(right, row, cpChar<"║">());
        }
        w += columnsPerStep;
        h += rowsPerStep;
        console::delay(stepDelay);
        console::toneOff();
        // Tested after growing but before clearing, so the last frame stays on the screen for the
        // page to fill.
        if (!(h < stepLimit && w < horizontalLimit)) break;
        console::clearScreen();
    }
    console::decoration(false);
}

// The score changes before the jingle starts; 250 plus 10 gives 4.
void awardPoints(std::uint8_t points, std::uint8_t& score)
{
    // KEPT: the score is one byte and wraps modulo 256, as the original's did.
    score = static_cast<std::uint8_t>(score + points);
    console::toneOn(400);
    console::delay(100);
    console::toneOn(500);
    console::delay(150);
    console::toneOn(600);
    console::delay(180);
    // Each toneOn above replaces the note before it, so only the last one needs switching off.
    console::toneOff();
}

// True only when the whole word around `i`, bounded by spaces, is made of ornament signs: in "**
// A-B **" the stars count, the hyphen does not. A space or an index past the end gives false.
bool isOrnament(std::string_view heading, std::size_t i)
{
    const auto ornament = [](char c) { return c == '*' || c == '-' || c == '#'; };
    if (i >= heading.size() || !ornament(heading[i])) return false;
    std::size_t start = i;
    while (start > 0 && heading[start - 1] != ' ') --start;
    std::size_t end = i;
    while (end < heading.size() && heading[end] != ' ') ++end;
    for (std::size_t k = start; k < end; ++k)
        if (!ornament(heading[k])) return false;
    return true;
}

void writeHeading(std::string_view heading)
{
    for (std::size_t i = 0; i < heading.size(); ++i) {
        const bool ornament = isOrnament(heading, i);
        // Decoration is switched per character, so the heading's words are written outside it.
        if (ornament) console::decoration(true);
        console::writeChar(heading[i]);
        if (ornament) console::decoration(false);
    }
}

}  // namespace qxb
