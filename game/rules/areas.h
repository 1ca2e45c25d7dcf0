// What the area rules of each location file share: the working copies of
// the command, the way an answer is given, and the three area branches that
// handleAction chooses between by locationFile.
#pragma once

#include <initializer_list>
#include <string_view>

#include "game/core/game_state.h"

namespace qxb {

// handleAction's working copies of the canonical verb and noun. A rule that
// has fully answered a command sets the verb (or both) to the neutral word,
// so the common commands that follow leave it alone.
struct Command {
    ShortString verb;
    ShortString noun;
};

inline constexpr std::string_view neutralWord = "no";

// Writes the lines at the cursor, each followed by a line end, then waits
// for one key.
void answer(std::initializer_list<std::string_view> lines);

// The same, then the death screen.
void answerAndDie(GameState& state, std::initializer_list<std::string_view> lines);

// The area branches: rules of "lokace10.tex", of "lokace1.tex", and of
// "lokace0.tex", "lokace2.tex" and "lokace3.tex" together.
void streetRules(GameState& state, Command& command);
void groundRules(GameState& state, Command& command);
void upperRules(GameState& state, Command& command);

}  // namespace qxb
