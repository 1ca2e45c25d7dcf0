// Things in view: what the rules know by name and what lies here in the
// current state (the money on the square, the fanta on the rack) or is fixed
// here (a door, the ropes). Looking at one says it is here.
#pragma once

#include <string_view>

#include "game/core/game_state.h"

namespace qxb {

// Answers looking at the thing that the canonical `noun` names at the
// current place, when it is in view there now; false when nothing answers.
bool answerInView(const GameState& state, std::string_view noun);

// Whether the thing is in view at the current place now.
bool inView(const GameState& state, std::string_view noun);

}  // namespace qxb
