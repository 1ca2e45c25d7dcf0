// Command input: the line editor, the normalisation of the command line and
// the vocabulary.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "game/core/game_state.h"

namespace qxb {

// The one-line editor at the prompt, with the game's function keys.
void editLine(int startColumn, int row, int maxLength, ShortString& line, GameState& state);

// Shows "> ", runs the editor and leaves the folded, lower-cased line in
// state.inputLine.
void readCommand(GameState& state);

void foldDiacritics(ShortString& text);
void lowerCase(ShortString& text);
void splitCommand(const ShortString& line, ShortString& firstWord, ShortString& lastWord);

// Reads state.inputLine into state.verb and state.noun, canonical, and
// into what else the newcomer's reading finds (lookAround, unknownWord);
// under state.classicParser exactly splitCommand and the two normalisers.
void understandCommand(GameState& state);

// Whether the whole line is one of `lines` (the turn loop's own commands).
bool lineIsOneOf(const ShortString& line, std::span<const std::string_view> lines);

void normaliseVerb(ShortString& word);
void normaliseNoun(ShortString& word);

// Whether the edition's noun table knows the word; whether the word is one
// of the English edition's directions.
bool knownNoun(std::string_view word);
bool englishDirection(std::string_view word);

}  // namespace qxb
