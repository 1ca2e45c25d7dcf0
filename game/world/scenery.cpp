// The scenery of every place, in the edition's language.
#include "game/world/scenery.h"

#include "textfiles/cptext.h"

namespace qxb {

namespace {

// Legend: place, words, looking at it, any other verb on it.
constexpr SceneryThing things[] = {
    {"Zastavka", tr<"sloupek", "post">,
     tr<"  Rezavý sloupek, na kterém visí jízdní řád. Opírali se o něj už tvoji\n"
        "  praprarodiče, když čekali na šalinu, která nikdy nepřijela.",
        "  A rusty post with the timetable hanging on it. Your great-grandparents\n"
        "  leant on it too, waiting for a tram that never came.">,
     tr<"  Nech ten sloupek na pokoji, nic ti neudělal.", "  Leave the post alone, it never did anything to you.">},
};

}  // namespace

bool namedBy(std::string_view words, std::string_view word)
{
    while (!words.empty()) {
        const std::size_t end = words.find(' ');
        if (words.substr(0, end) == word) return true;
        if (end == std::string_view::npos) break;
        words.remove_prefix(end + 1);
    }
    return false;
}

const SceneryThing* sceneryAt(std::string_view place, std::string_view word)
{
    for (const SceneryThing& thing : things)
        if (thing.place == place && namedBy(thing.words, word)) return &thing;
    return nullptr;
}

bool isSceneryWord(std::string_view word)
{
    for (const SceneryThing& thing : things)
        if (namedBy(thing.words, word)) return true;
    return false;
}

}  // namespace qxb
