// Saved games: one 547-byte record per file, extension "sav".
#pragma once

#include <string_view>

#include "game/core/game_state.h"

namespace qxb {

void saveGame(GameState& state, ShortString label);
void loadGame(GameState& state, ShortString& label);

// Why a file could not be opened, in the game's words, for the system's
// error number `error`.
ShortString fileTroubleText(int error);

// Removes what saves killed half-way left in the game folder.
void removeStaleTemporaries();

// "hra" gives "hra.sav", "HRA.TXT" gives "HRA.sav", "a.b.c" gives "a.sav".
ShortString completeSaveName(std::string_view typed);

}  // namespace qxb
