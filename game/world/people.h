// The people of the places: who stands where, the words that name them, and
// what each says when the player talks to them. Like the scenery, talking
// changes nothing in the state.
#pragma once

#include <string_view>

#include "game/core/game_state.h"

namespace qxb {

// The person of the player's place that `word` (folded, lower-case) names,
// in the story's current state: the line in the person's voice, or an
// empty view when nobody of that name is there to talk to.
std::string_view personLine(const GameState& state, std::string_view word);

// Whether `word` names a person anywhere (a pronoun for one included).
bool isPersonWord(std::string_view word);

}  // namespace qxb
