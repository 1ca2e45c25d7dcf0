// The answers the original never gave: to the lines its rules left without
// a word, rebuked, or told "you have nothing of the sort". None of them
// changes the story's state; all are skipped under --classic.
#pragma once

#include "game/rules/areas.h"

namespace qxb::newcomer {

// "Take everything": the thing that lies here to be taken, as its noun, or
// empty when nothing does.
std::string_view itemLyingHere(const GameState& state);

// The place's one-turn deadline (the playground, the Czech teacher's office
// while she lives, the railing while the computer teacher climbs), where the English edition lets the player look before
// he acts.
bool deadlineHere(const GameState& state);

// The newcomer's answer to a command the area and common rules left
// unanswered, when it has one: scenery, waiting, taking what is not here,
// talking, attacking bare-handed, doors, diagonals, going and climbing with
// no direction, a carried thing offered to the scenery. True when it answered.
bool answerCommand(GameState& state, const Command& command);

// The one line naming the word the vocabulary did not know.
void nameUnknownWord(const GameState& state);

// A known command that changed nothing says so.
void nothingHappens();

}  // namespace qxb::newcomer
