// The scenery table: its rows stand on places of the map, its words are
// words a player can type and that no other table takes first, its answers
// are laid out as every answer of the game, and the look-ups find a thing
// only where it stands.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "game/input/tables.h"
#include "game/world/floors.h"
#include "game/world/scenery.h"
#include "textfiles/cptext.h"

namespace qxb {
namespace {

std::vector<std::string> wordsOf(std::string_view list)
{
    std::vector<std::string> words;
    std::istringstream in{std::string(list)};
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

std::set<std::string> mapLabels()
{
    std::set<std::string> labels;
    for (const Floor& level : floors)
        for (const auto& row : level.grid)
            for (std::string_view label : row)
                if (!label.empty()) labels.emplace(label);
    return labels;
}

bool inTable(std::span<const Synonym> table, std::string_view word)
{
    for (const Synonym& entry : table)
        if (entry.word == word) return true;
    return false;
}

TEST(Scenery, EveryRowStandsOnThePlacesOfTheMapAndNamesItsThingByWordsOfItsOwn)
{
    const std::set<std::string> labels = mapLabels();
    std::set<std::string> placeAndWord;
    for (const SceneryThing& thing : allScenery()) {
        const std::vector<std::string> places = wordsOf(thing.place);
        EXPECT_FALSE(places.empty());
        for (const std::string& place : places) EXPECT_TRUE(labels.contains(place)) << place << " is no place";
        const std::vector<std::string> words = wordsOf(thing.words);
        EXPECT_FALSE(words.empty()) << thing.place;
        for (const std::string& word : words) {
            // as the command line leaves a typed word: folded, lower case
            for (char c : word)
                EXPECT_TRUE((c >= 'a' && c <= 'z') || c == '-' || c == '\'') << word << " at " << thing.place;
            // a word of the vocabulary goes to the rules, never here
            EXPECT_FALSE(inTable(nounSynonyms, word) || (englishEdition && inTable(englishNounSynonyms, word)))
                << word << " is a noun of the vocabulary";
            // a second row of the same word at the same place would never answer
            for (const std::string& place : places)
                EXPECT_TRUE(placeAndWord.insert(place + " " + word).second) << word << " twice at " << place;
        }
    }
}

TEST(Scenery, EveryAnswerIsLinesOfTwoSpacesAndAtMost77Characters)
{
    for (const SceneryThing& thing : allScenery())
        for (std::string_view text : {thing.look, thing.refusal}) {
            EXPECT_FALSE(text.empty()) << thing.words;
            for (std::size_t start = 0; start <= text.size();) {
                std::size_t end = text.find('\n', start);
                if (end == std::string_view::npos) end = text.size();
                const std::string_view line = text.substr(start, end - start);
                EXPECT_TRUE(line.starts_with("  ") && !line.starts_with("   ")) << thing.words << ": " << line;
                EXPECT_LE(line.size(), 77u) << thing.words << ": " << line;
                EXPECT_NE(line.back(), ' ') << thing.words << ": " << line;
                start = end + 1;
            }
        }
}

TEST(Scenery, ALookUpFindsAThingOnlyWhereItStands)
{
    const std::string_view post = tr<"sloupek", "post">;
    const std::string_view bench = tr<"lavicku", "bench">;
    ASSERT_NE(sceneryAt("Zastavka", post), nullptr);
    EXPECT_EQ(sceneryAt("Zastavka", post), sceneryAt("Zastavka", tr<"sloupku", "pole">));  // synonyms
    EXPECT_EQ(sceneryAt("Union_plac", post), nullptr);                                   // another place
    EXPECT_NE(sceneryAt("Union_plac", bench), nullptr);
    EXPECT_EQ(sceneryAt("Zastavka", bench), nullptr);
    EXPECT_EQ(sceneryAt("Zast", post), nullptr);  // labels match whole
    EXPECT_EQ(sceneryAt("Zastavka", ""), nullptr);
    // a row of several places stands on each of them
    const std::string_view fence = tr<"plot", "fence">;
    for (std::string_view place : {"Ulice_hriste", "Rozcesti", "Pred_hristem"})
        EXPECT_NE(sceneryAt(place, fence), nullptr) << place;
    EXPECT_TRUE(isSceneryWord(post));
    EXPECT_TRUE(isSceneryWord(bench));
    EXPECT_FALSE(isSceneryWord(tr<"sloupe", "pos">));  // words match whole
    EXPECT_FALSE(isSceneryWord(""));
    EXPECT_FALSE(isSceneryWord("fanta"));  // the vocabulary's
}

}  // namespace
}  // namespace qxb
