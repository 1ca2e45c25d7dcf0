// The full screens outside the turn loop's own: dying, winning, the help.
#pragma once

#include <cstdint>

#include "game/core/game_state.h"

namespace qxb {

void deathScreen(GameState& state);
// Clears the screen, says goodbye in two lines and ends with exit code 0:
// F10 at the prompt and the quit choice of the death screen.
[[noreturn]] void quitToDos();
void victoryScreen(std::uint8_t score);

void helpScreen();

}  // namespace qxb
