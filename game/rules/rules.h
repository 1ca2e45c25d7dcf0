// The game rules: what a location adds in its current state and what each
// command does where.
#pragma once

#include "game/core/game_state.h"

namespace qxb {

// Adds the texts of the location's current state below its description;
// may award points or write the death marker into line 0.
void locationEvents(GameState& state);

// Runs the area rules of the current location, then the common commands.
// True when the player asked to see the place again.
bool handleAction(GameState& state, ShortString verb, ShortString noun);

// The four lines for a command outside the vocabulary, and a key wait.
void rebukeUnrecognised();

}  // namespace qxb
