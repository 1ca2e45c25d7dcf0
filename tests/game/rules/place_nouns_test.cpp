// Every thing a place's texts name is answered there. The lists of what
// each place names are fixtures, one per language (place_nouns_cs.txt,
// place_nouns_en.txt); each noun is typed as a player types it, through the
// reading of the command line into the rules:
// - looking at it gets an answer that is neither the rebuke for a word
//   outside the vocabulary, nor "you have nothing of the sort", nor silence;
// - taking a thing of the place's scenery gets that thing's own refusal.
// Each place is played in a state where the player can stand there and look
// about (a teacher who kills on arrival already dead). Places whose rules
// answer every command (the playground, the Beast's pool) are only looked up
// in the scenery, as no command there ever reaches it.
//
// The test prints the share of the nouns answered to looking, the figure of
// the players' guide; built against a tree without the scenery, it prints
// the share before it.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/virtual/virtual_console.h"
#include "game/core/game_state.h"
#include "game/core/words.h"
#include "game/input/input.h"
#include "game/rules/rules.h"
#include "game/world/floors.h"
#include "game/world/scenery.h"
#include "game/world/world.h"
#include "textfiles/cptext.h"

namespace qxb {
namespace {

constexpr std::string_view fixture =
    englishEdition ? QXB_FIXTURE_DIR "/place_nouns_en.txt" : QXB_FIXTURE_DIR "/place_nouns_cs.txt";
constexpr std::string_view lookVerb = englishEdition ? "examine" : "prozkoumej";
constexpr std::string_view takeVerb = englishEdition ? "take" : "vezmi";

const std::string_view rebukeStart = tr<"Hele, nedělej frajera", "Listen, stop showing off">;
const std::string_view noSuchThing = tr<"Nic takového nemáš!", "You haven't got anything of the sort!">;

struct PlaceNouns {
    std::string label;
    bool rulesAnswerAll = false;
    std::vector<std::string> nouns;
};

std::vector<PlaceNouns> readFixture()
{
    std::ifstream in{std::string(fixture)};
    EXPECT_TRUE(in) << "cannot read " << fixture;
    std::vector<PlaceNouns> places;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        const std::size_t colon = line.find(':');
        EXPECT_NE(colon, std::string::npos) << line;
        if (colon == std::string::npos) continue;
        PlaceNouns place;
        place.label = line.substr(0, colon);
        if (place.label.ends_with('!')) {
            place.rulesAnswerAll = true;
            place.label.pop_back();
        }
        std::istringstream words(line.substr(colon + 1));
        for (std::string word; words >> word;) place.nouns.push_back(word);
        places.push_back(place);
    }
    return places;
}

// The new game at the place, with what would have killed on arrival or on
// any command there already dealt with.
bool stateAt(std::string_view label, GameState& state)
{
    state = GameState{};
    state.world.fill(1);
    for (const Floor& level : floors)
        for (std::size_t row = 0; row < gridRows; ++row)
            for (std::size_t column = 0; column < gridColumns; ++column)
                if (level.grid[row][column] == label) {
                    state.label = label;
                    state.position = {.row = static_cast<std::uint8_t>(row + 1),
                                      .column = static_cast<std::uint8_t>(column + 1),
                                      .floor = level.number};
                    state.locationFile = level.file;
                }
    if (label == "Kabinet_cestinarky") state.world[world::languageTeacher] = 2;
    if (label == "Chodba1_1" || label == "Sklad") state.world[world::informaticsTeacher] = 2;
    if (label == "Biologie") state.world[world::biologyTeacher] = 2;
    if (label == "Kabinet_fyzika") state.world[world::physicsTeacher] = 2;
    if (label == "Chemie") state.world[world::chemistryTeacher] = 2;
    return !state.label.empty();
}

// What one typed line gets here: the screen, and whether an answer waited
// for its key.
struct Said {
    bool answered = false;
    std::string screen;
};

Said say(GameState state, const std::string& typed)
{
    state.inputLine.assign(typed);
    understandCommand(state);
    vcon::reset();
    console::start(editionPage);
    Said said;
    try {
        handleAction(state, state.verb, state.noun);
    } catch (const vcon::KeysExhausted&) {
        said.answered = true;  // every answer ends with a key wait
    }
    said.screen = vcon::screenText();
    if (said.screen.find(vcon::utf8(rebukeStart)) != std::string::npos ||
        said.screen.find(vcon::utf8(noSuchThing)) != std::string::npos)
        said.answered = false;
    return said;
}

// The noun as the line's reading leaves it: a word of the scenery stays
// itself, any other goes through the vocabulary.
std::string canonical(const std::string& word)
{
    if (isSceneryWord(word)) return word;
    ShortString noun(word);
    normaliseNoun(noun);
    return std::string(noun.view());
}

TEST(PlaceNouns, EveryThingThePlaceTextsNameIsAnsweredThere)
{
    const std::vector<PlaceNouns> places = readFixture();
    ASSERT_GT(places.size(), 70u) << "the fixture lists too few places";
    std::size_t named = 0;
    std::size_t answered = 0;
    for (const PlaceNouns& place : places) {
        GameState state;
        ASSERT_TRUE(stateAt(place.label, state)) << place.label << " is no place of the map";
        for (const std::string& word : place.nouns) {
            if (place.rulesAnswerAll) {
                const std::string noun = canonical(word);
                EXPECT_TRUE(noun != unknownNoun && (!isSceneryWord(word) || sceneryAt(place.label, word) != nullptr))
                    << place.label << ": nothing knows \"" << word << "\" there";
                continue;
            }
            ++named;
            const Said look = say(state, std::string(lookVerb) + " " + word);
            if (look.answered) ++answered;
            EXPECT_TRUE(look.answered) << place.label << ": looking at \"" << word << "\" gets\n" << look.screen;
            const SceneryThing* thing = sceneryAt(place.label, canonical(word));
            if (thing == nullptr) continue;
            const std::string_view refusal = thing->refusal.substr(0, thing->refusal.find('\n'));
            const Said take = say(state, std::string(takeVerb) + " " + word);
            EXPECT_NE(take.screen.find(vcon::utf8(refusal)), std::string::npos)
                << place.label << ": taking \"" << word << "\" gets\n" << take.screen;
        }
    }
    std::cout << std::fixed << std::setprecision(1) << "Nouns the place texts name, answered to looking: " << answered << " of " << named << " ("
              << (named == 0 ? 0.0 : 100.0 * static_cast<double>(answered) / static_cast<double>(named)) << " %)\n";
}

// The answers around the scenery and the things in view: what the state
// shows, and what stays as it was (the commands that answered before, the
// rules of a place, the rebuke for a word the place does not know).
TEST(PlaceNouns, ThingsInViewFollowTheStateAndWhatAnsweredBeforeStaysAsItWas)
{
    struct Case {
        std::string_view place;
        void (*setUp)(GameState&);
        std::string_view typed;
        std::string_view says;  // the start of a line of the answer
    };
    const auto asNew = [](GameState&) {};
    const Case cases[] = {
        // in view while it lies there, and no longer once it is taken
        {"Ospap_plac", asNew, tr<"prozkoumej penize", "examine money">,
         tr<"Peníze leží přímo na zemi", "The money is lying right there">},
        {"Ospap_plac", [](GameState& s) { s.world[world::moneyOnSquare] = 2; }, tr<"prozkoumej penize", "examine money">,
         noSuchThing},
        // a door says whether the key is carried
        {"Chodba_pocitace", asNew, tr<"prozkoumej dvere", "examine door">,
         tr<"Dveře počítačové učebny na západě jsou pobité", "The computer room's door to the west is steel">},
        {"Chodba_pocitace", [](GameState& s) { s.carried[carried::computerRoomKey] = 1; },
         tr<"prozkoumej dvere", "examine door">, tr<"ale klíč od nich máš", "but you have its key">},
        {"Trida_B", asNew, tr<"prozkoumej dvere", "examine the door">,
         tr<"Dveře do chodby se zabouchly", "The door to the corridor has slammed shut">},
        // only looking changes: drinking the fanta on the rack is refused as before
        {"Union", asNew, tr<"pij fantu", "drink fanta">,
         tr<"Já mám ve svých záznamech, že fantu", "My records say you haven't got any Fanta">},
        // a verb that answers any noun keeps its answer on scenery
        {"Zastavka", asNew, tr<"zaklep na sloupek", "knock on post">,
         tr<"Zaklepal sis na hlavu", "You knock on your own head">},
        {"Union_plac", asNew, tr<"poloz lavicku", "drop bench">, tr<"Zešílels?", "Are you mad?">},
        // an unknown verb is rebuked as before; the scenery of another place
        // is a known thing that is not here
        {"Union_plac", asNew, tr<"kopni lavicku", "kiss bench">, rebukeStart},
        {"Union", asNew, tr<"prozkoumej sloupek", "examine post">, noSuchThing},
        // the rules answer first: the timetable, and a teacher who kills
        {"Zastavka", asNew, tr<"prozkoumej jizdni rad", "examine timetable">,
         tr<"Snad nevěříš jízdnímu řádu?", "You don't believe the timetable">},
        // where any command kills, looking kills in Czech; the English
        // edition lets a newcomer look first
        {"Kabinet_cestinarky", asNew, tr<"prozkoumej portrety", "examine portraits">,
         tr<"Než ses stačil pohnout", "Portraits of the great writers">},
        // the scenery's refusal names the thing
        {"Union_plac", asNew, tr<"vezmi bezdomovce", "kick the tramp">,
         tr<"Nech bezdomovce být", "Leave the tramp be">},
        // a carried thing offered to the scenery gets its refusal
        {"Union_plac", [](GameState& s) { s.carried[carried::money] = 1; }, tr<"dej penize bezdomovci", "give money to tramp">,
         tr<"Nech bezdomovce být", "Leave the tramp be">},
        // climbing over the scenery is refused; going with no direction
        // names the ways to say one
        {"Ulice_hriste", asNew, tr<"prelez plot", "climb over the fence">,
         tr<"Přes plot se nedostaneš", "You won't climb the fence">},
        {"Union_plac", asNew, tr<"vejdi do samoobsluhy", "enter the supermarket">,
         tr<"Kudy? Napiš směr", "Which way? Say the direction">},
        // waking a person is talking to him
        {"Union_plac", asNew, tr<"vzbud bezdomovce", "wake the tramp">,
         tr<"Bezdomovec otevřel jedno oko", "The tramp opens one eye">},
        // the supermarket's doors are ripped off
        {"Union_plac", asNew, tr<"otevri dvere", "open the door">,
         tr<"Dveře samoobsluhy jsou dávno vyvrácené", "The supermarket's doors were ripped off">},
    };
    for (const Case& c : cases) {
        GameState state;
        ASSERT_TRUE(stateAt(c.place, state)) << c.place;
        if (c.place == "Kabinet_cestinarky") state.world[world::languageTeacher] = 1;
        c.setUp(state);
        const Said said = say(state, std::string(c.typed));
        EXPECT_NE(said.screen.find(vcon::utf8(c.says)), std::string::npos)
            << c.place << ", \"" << c.typed << "\" gets\n" << said.screen;
    }
}

}  // namespace
}  // namespace qxb
