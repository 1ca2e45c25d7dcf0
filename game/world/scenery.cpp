// The scenery of every place, in the edition's language: the rows of each
// floor stand in a header of their own, and the look-ups scan them all.
#include "game/world/scenery.h"

#include <array>

#include "game/world/scenery_ground.h"
#include "game/world/scenery_street.h"
#include "game/world/scenery_upper.h"

namespace qxb {

namespace {

// Joins the scenery rows of three floors into one compile-time table and answers look-ups by
// scanning it from the top. Place labels and words go through the same whole-word matcher, so one
// row can serve several places and several names. A look-up by place gives the first row that
// matches both, which makes table order decide when two rows overlap: street, then ground, then
// upper. Nothing is written after compilation, so the functions need no set-up and may be called
// in any order.
constexpr std::size_t rowCount = std::size(scenery::street) + std::size(scenery::ground) + std::size(scenery::upper);

// The lambda runs at compile time, so the joined table costs no start-up work. A further floor
// needs both its size in rowCount and its own loop here. A loop without the size would index past
// the end, which the compiler rejects in a constant expression. A size without the loop would
// compile and leave blank rows at the end.
constexpr std::array<SceneryThing, rowCount> things = [] {
    // Value-initialised, so a slot that no loop fills holds empty views rather than indeterminate
    // ones.
    std::array<SceneryThing, rowCount> all{};
    std::size_t at = 0;
    // The order of the three loops is the search order of sceneryAt, so swapping them can change
    // which row answers when floors share a place and a word.
    for (const SceneryThing& thing : scenery::street) all[at++] = thing;
    for (const SceneryThing& thing : scenery::ground) all[at++] = thing;
    for (const SceneryThing& thing : scenery::upper) all[at++] = thing;
    return all;
}();

}  // namespace

// Compares whole words only, byte for byte, so "Jidelna" is not found in a list holding just
// "Jidelna_vchod", and case or accents must already agree. A word that itself contains a space
// can't match, because each piece compared ends at a space. An empty list gives false.
bool amongWords(std::string_view list, std::string_view word)
{
    // The view shrinks from the front on each pass and nothing is copied. For "stul stolu stole"
    // and the word "stolu", the first pass compares "stul" and drops five characters, and the
    // second compares "stolu" and returns true.
    while (!list.empty()) {
        const std::size_t end = list.find(' ');
        // For the last word find gives npos, and substr(0, npos) is then the whole rest of the
        // list, so the last word needs no case of its own.
        if (list.substr(0, end) == word) return true;
        // Must come before the prefix is removed: npos + 1 wraps round to 0, so nothing would be
        // dropped and the loop would never end.
        if (end == std::string_view::npos) break;
        // The extra 1 skips the space itself. After a trailing space the view becomes empty and
        // the loop ends, but a doubled space leaves an empty piece that an empty word would match.
        list.remove_prefix(end + 1);
    }
    return false;
}

// Both tests must hold for the same row, since a word such as "stul" names different things in
// different places. The pointer leads into the joined table, not into the floor's own array, and
// stays valid for the whole run; the caller must not free it.
const SceneryThing* sceneryAt(std::string_view place, std::string_view word)
{
    // Keeps an empty word from matching a row whose list has a leading or doubled space.
    if (word.empty()) return nullptr;
    for (const SceneryThing& thing : things)
        if (amongWords(thing.place, place) && amongWords(thing.words, word)) return &thing;
    return nullptr;
}

// Ignores where the player is, so a true result doesn't mean that sceneryAt finds the word in the
// current place. For example, "mrtvola" is known here although the porter's lodge, "Vratnice", has
// no ground-floor row for it.
bool isSceneryWord(std::string_view word)
{
    if (word.empty()) return false;
    for (const SceneryThing& thing : things)
        if (amongWords(thing.words, word)) return true;
    return false;
}

// The span views the static table itself, so it stays valid after the call, and its rows come in
// the same order as the look-ups search them.
std::span<const SceneryThing> allScenery()
{
    return things;
}

}  // namespace qxb
