// Saved games: one 547-byte record per file, extension "sav".
#pragma once

#include <span>
#include <string>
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

// For a save that comes from outside the game (the page's upload): the host
// file name that `typed` (a name in the edition's code page) is saved
// under, by the rules of the save dialog's names. False, with the reason in
// the code page, when the dialog would refuse the name.
bool saveFileName(std::string_view typed, std::string& hostName, ShortString& reason);

// Why the load dialog would refuse a file of these bytes (too short, or a
// record that is no place of this game), in the code page; empty when it
// loads.
ShortString recordTrouble(std::span<const unsigned char> bytes);

}  // namespace qxb
