// Scenery: the things a place's description, its entry events or its
// answers name that no rule acts on. Looking at one answers in the game's
// voice; any other verb on it gets a short refusal that names it. Scenery
// changes nothing in the state.
#pragma once

#include <span>
#include <string_view>

namespace qxb {

struct SceneryThing {
    std::string_view place;    // the location labels where it stands, parted by spaces, e.g. "Zastavka"
    std::string_view words;    // the words that name it, folded and lower-case, parted by spaces
    std::string_view look;     // the answer to looking at it, lines parted by "\n"
    std::string_view refusal;  // the answer to any other verb on it
};

// The thing of the place `place` that `word` (folded, lower-case) names, or
// nullptr.
const SceneryThing* sceneryAt(std::string_view place, std::string_view word);

// Whether the scenery of any place knows the word (folded, lower-case).
bool isSceneryWord(std::string_view word);

// Whether `word` is one of the space-parted words of `list`; the tables of
// things name their places and words so.
bool amongWords(std::string_view list, std::string_view word);

// Every row of the scenery, for the checks of its texts and words.
std::span<const SceneryThing> allScenery();

}  // namespace qxb
