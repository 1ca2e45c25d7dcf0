// Everything the game knows about one game in progress. The turn loop owns
// the one record and hands it by reference to every routine that reads or
// changes it.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>

#include "textfiles/fixed_text.h"

namespace qxb {

// row grows southwards, column eastwards; floor 0..3 inside, 10 outside.
// Kept together in this order: saves store it as one block of three bytes.
struct Position {
    std::uint8_t row = 0;
    std::uint8_t column = 0;
    std::uint8_t floor = 0;

    friend bool operator==(const Position&, const Position&) = default;
};

inline constexpr std::size_t worldCount = 19;
inline constexpr std::size_t carriedCount = 12;

// Direction letters and anything else line 0 of a description holds.
using ExitSet = std::bitset<256>;

using SectionLines = std::array<DisplayLine, sectionLines>;

struct GameState {
    // What a saved game holds.
    std::uint8_t score = 0;
    Position position;
    std::array<std::uint8_t, worldCount> world{};
    std::array<std::uint8_t, carriedCount> carried{};
    ShortString label;
    // The location file of the current floor ("lokace10.tex" and so on).
    ShortString locationFile;

    // Rebuilt by the turn loop, never saved.
    ExitSet exits;
    SectionLines lines;
    std::uint8_t lineCount = 0;
    ShortString shownLabel;
    ShortString verb;
    ShortString noun;
    ShortString inputLine;
};

}  // namespace qxb
