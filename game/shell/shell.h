// The game shell: start-up, the turn loop, the screen effects, the opening
// screens, the end screens and the help.
#pragma once

#include <cstdint>
#include <string_view>

#include "game/shell/game_state.h"

namespace qxb {

// The whole program: file check, opening screens, the game, exit code 0.
// `programName` is the name the program was started under (argv[0]).
[[noreturn]] void gameMain(std::string_view programName);

// Returns only when the program's own file and its six data files are in
// the current directory; otherwise names the first missing one and ends.
void checkDataFiles(std::string_view programName);

// True when `name` can be opened for reading and writing as it stands.
bool fileExists(std::string_view name);

// Creates the game state, plays the game and returns after the victory.
void playGame();
// The same on a state the caller owns (the tests look into it).
void playGame(GameState& state);

// The frame that grows from the centre with a rising tone.
void expandFrame(int centreColumn, int centreRow, int horizontalLimit, int stepLimit);
// Adds points (modulo 256) and plays the jingle.
void awardPoints(std::uint8_t points, std::uint8_t& score);
// Waits for one key press and drops it (both codes of an extended key).
void waitKey();

void titleScreen();
bool introScreen();
void storyPages();

void deathScreen(GameState& state);
// Clears the screen, says goodbye in two lines and ends with exit code 0:
// F10 at the prompt and the quit choice of the death screen.
[[noreturn]] void quitToDos();
void victoryScreen(std::uint8_t score);

void helpScreen();

}  // namespace qxb
