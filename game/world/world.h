// The world: encoded text sections, the grid of locations, movement.
#pragma once

#include <string_view>

#include "game/core/game_state.h"

namespace qxb {

// Reads the section `label` of the encoded text file `file`.
void readSection(std::string_view file, std::string_view label, SectionLines& lines, std::uint8_t& lineCount);

// A framed full-screen page with the section `label` of `file`.
void showSection(std::string_view file, std::string_view label);

// The label of a grid cell; empty for a cell without one.
ShortString gridLabel(const Position& position);

// Puts the state into the start of a new game.
void newGame(GameState& state);

// Moves one cell by a direction letter when `exits` offers it (a change of
// floor changes `locationFile` with it); otherwise says so and waits for a key.
void movePlayer(char letter, const ExitSet& exits, Position& position, ShortString& locationFile);

}  // namespace qxb
