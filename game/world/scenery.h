// Scenery: the things a place's description, its entry events or its
// answers name that no rule acts on. Looking at one answers in the game's
// voice; any other verb on it gets a short refusal that names it. Scenery
// changes nothing in the state.
#pragma once

#include <string_view>

namespace qxb {

struct SceneryThing {
    std::string_view place;    // the location label, e.g. "Zastavka"
    std::string_view words;    // the words that name it, folded and lower-case, parted by spaces
    std::string_view look;     // the answer to looking at it, lines parted by "\n"
    std::string_view refusal;  // the answer to any other verb on it
};

// The thing of the place `place` that `word` (folded, lower-case) names, or
// nullptr.
const SceneryThing* sceneryAt(std::string_view place, std::string_view word);

// Whether the scenery of any place knows the word (folded, lower-case).
bool isSceneryWord(std::string_view word);

// Whether `word` is one of `words`, parted by spaces (the tables' way of
// naming a thing by all its words).
bool namedBy(std::string_view words, std::string_view word);

}  // namespace qxb
