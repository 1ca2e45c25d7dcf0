// The top of the game: start-up, the turn loop and the opening screens.
#pragma once

#include <cstdint>
#include <string_view>

#include "game/core/game_state.h"

namespace qxb {

// The whole program: file check, opening screens, the game, exit code 0.
// `programName` is the name the program was started under (argv[0]);
// `classicParser` plays with the original's parser alone (--classic).
[[noreturn]] void gameMain(std::string_view programName, bool classicParser = false);

// Returns only when the program's own file and its six data files are in
// the current directory; otherwise names the first missing one and ends.
void checkDataFiles(std::string_view programName);

// True when `name` is a regular file that can be opened for reading.
bool fileExists(std::string_view name);

// Creates the game state, plays the game and returns after the victory.
void playGame(bool classicParser = false);
// The same on a state the caller owns (the tests look into it).
void playGame(GameState& state);

// What a listener is told of a place seen before, in the program's code
// page: a short name line, the first clause of the description in
// `state.lines` without the words that only say the player is there
// ("V chodbě u třídy A."); empty for a place without ways (its words say
// why) or where that is no shorter than the description, which is then
// told whole.
ShortString briefForm(const GameState& state);

void titleScreen();
bool introScreen();
void storyPages();

}  // namespace qxb
