// What a newcomer types and the kind of answer each line gets, through the
// turn loop on the built data files: one table of typed lines per edition
// (the Czech one read by the Czech and the universal edition), and one of
// the canonical words the phrasings become. The original's parser
// (--classic) reads the same lines as the original did.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "console/backend.h"
#include "console/console.h"
#include "console/virtual/virtual_console.h"
#include "game/core/game_state.h"
#include "game/input/input.h"
#include "game/shell/shell.h"
#include "story_route.h"
#include "textfiles/cptext.h"

namespace qxb {
namespace {

using namespace story;

constexpr const char* dataFolder = QXB_DIST_DIR "/" QXB_EDITION_NAME;
const char* routeFile = englishEdition ? "story_route_en.txt" : "story_route.txt";

// The kinds of answer a typed line gets.
enum class Kind {
    says,      // an answer holding the text (a description, a refusal naming
               // the thing, a named unknown word, nothing happens), no change
    move,      // the player stands at the label given as the text, silently
    scores,    // after its one key, the points given and the label as text
    undo,      // the line, its one key, then the undo: as before the line
    look,      // the place is told again to a reader
    dies,      // after the answer's key, the death screen of a new game
    stays,     // after the answer's key, still alive at the label given as
               // the text, the story unchanged
};

struct Case {
    std::string_view before;  // the route's steps before the first that types this, or "" for none
    std::string_view typed;   // UTF-8
    Kind kind;
    std::string_view text;    // in the edition's code page
    int points = 0;
};

// The route's steps before its first step typing `command`; "" for none.
std::vector<Step> stepsBefore(std::string_view command)
{
    std::vector<Step> steps;
    if (command.empty()) return steps;
    for (const Step& step : loadRoute(routeFile)) {
        if (step.command == command) return steps;
        steps.push_back(step);
    }
    ADD_FAILURE() << "no step " << command;
    return steps;
}

struct Played {
    GameState state;
    std::string screen;
    bool toldWhole = false;  // the place's last drawing asks a reader to tell it whole
};

// Types the steps, then the lines with their keys, and plays until the keys
// run out.
Played play(const std::vector<Step>& steps, std::initializer_list<std::pair<std::string_view, int>> lines,
            bool classic = false)
{
    EXPECT_EQ(::chdir(dataFolder), 0);
    vcon::reset();
    console::start(editionPage);
    for (const Step& step : steps) {
        vcon::typeLine(typed(step.command));
        for (int i = 0; i < step.keys; ++i) vcon::typeKeys(" ");
    }
    for (const auto& [line, keys] : lines) {
        vcon::typeLine(typed(line));
        for (int i = 0; i < keys; ++i) vcon::typeKeys(" ");
    }
    Played played;
    played.state.classicParser = classic;
    try {
        playGame(played.state);
    } catch (const vcon::KeysExhausted&) {
    }
    played.screen = vcon::screenText();
    played.toldWhole = console::screenModel().placeAgain();
    return played;
}

void check(const Case& c, bool classic = false)
{
    SCOPED_TRACE(std::string(c.typed) + (c.before.empty() ? "" : " after the steps before " + std::string(c.before)));
    const std::vector<Step> steps = stepsBefore(c.before);
    const Played baseline = play(steps, {});
    const std::string text = vcon::utf8(c.text);
    switch (c.kind) {
    case Kind::says: {
        const Played p = play(steps, {{c.typed, 0}}, classic);
        EXPECT_NE(p.screen.find(text), std::string::npos) << p.screen;
        EXPECT_TRUE(sameStory(p.state, baseline.state)) << "the answer changed the story";
        break;
    }
    case Kind::move: {
        const Played p = play(steps, {{c.typed, 0}}, classic);
        EXPECT_EQ(p.state.label.view(), c.text);
        break;
    }
    case Kind::scores: {
        const Played p = play(steps, {{c.typed, 1}}, classic);
        EXPECT_EQ(p.state.score, baseline.state.score + c.points) << p.screen;
        EXPECT_EQ(p.state.label.view(), c.text) << p.screen;
        break;
    }
    case Kind::undo: {
        const Played p = play(steps, {{c.typed, 1}, {englishEdition ? "undo" : "zpět", 1}}, classic);
        EXPECT_NE(baseline.state.score + c.points, baseline.state.score) << "the line itself must score";
        EXPECT_TRUE(sameStory(p.state, baseline.state)) << p.screen;
        break;
    }
    case Kind::stays: {
        const Played p = play(steps, {{c.typed, 1}}, classic);
        EXPECT_EQ(p.state.label.view(), c.text) << p.screen;
        EXPECT_TRUE(sameStory(p.state, baseline.state)) << p.screen;
        break;
    }
    case Kind::dies: {
        const Played p = play(steps, {{c.typed, 1}}, classic);
        EXPECT_EQ(p.state.label, "Zastavka") << p.screen;
        EXPECT_EQ(p.state.score, 0);
        break;
    }
    case Kind::look: {
        const Played p = play(steps, {{c.typed, 0}}, classic);
        // The place is drawn again and a reader (the plain console, the
        // page's) tells it whole, where without the look it would not.
        EXPECT_TRUE(p.toldWhole) << "the place is not told again:\n" << p.screen;
        EXPECT_TRUE(sameStory(p.state, baseline.state));
        break;
    }
    }
}

#ifndef QXB_LANGUAGE_en
// The Czech edition's newcomer, also in the universal edition.
const Case cases[] = {
    {"", "prozkoumej sloupek", Kind::says, "Rezavý sloupek"_cp},
    {"", "vezmi sloupek", Kind::says, "Nech ten sloupek na pokoji"_cp},
    {"", "frgl peníze", Kind::says, "Sloveso \"frgl\" jsem v životě neslyšel."_cp},
    {"", "seber ghh", Kind::says, "Slovo \"ghh\" neznám"_cp},
    {"", "vezmi fantu", Kind::says, "Fanta tu nikde není."_cp},
    {"", "čekej", Kind::says, "Čas plyne a nic se neděje."_cp},
    {"", "kup fantu", Kind::says, "Nic se nestalo."_cp},
    {"", "dej fantu", Kind::says, "Nic takového u sebe nemáš."_cp},
    {"", "mluv s ghh", Kind::says, "Nikdo ti neodpověděl."_cp},
    {"", "zabij sloupek", Kind::says, "Nech ten sloupek na pokoji"_cp},
    {"", "otevři dveře", Kind::says, "Tady není nic, co by šlo otevřít."_cp},
    {"", "jdi", Kind::says, "Kudy? Napiš směr"_cp},
    {"", "jdi na východ", Kind::move, "Chodnik_Union"},
    {"", "běž na sever", Kind::dies, ""},
    {"", "přelez koleje", Kind::says, "Na koleje nesahej."_cp},
    {"", "body", Kind::says, "Na kontě máš 0 z 255 možných bodů."_cp},
    {"", "zpět", Kind::says, "Zpátky už to nejde."_cp},
    {"", "g", Kind::says, "Není co opakovat"_cp},
    {"seber fanta", "mluv s prodavačem", Kind::says, "Nakupuj, nebo vypadni."_cp},
    {"seber fanta", "zeptej se bezdomovce na peníze", Kind::says, "Nikdo takový tu není."_cp},
    {"", "v", Kind::move, "Chodnik_Union"},
    {"Vezmi PENIZE", "seber všechno", Kind::scores, "Ospap_plac", 5},
    {"Vezmi PENIZE", "seber peníze", Kind::undo, "", 5},
    {"", "rozhlédni se", Kind::look, ""},
    {"", "podívej se", Kind::look, ""},
    {"", "look", Kind::look, ""},
    {"", "prozkoumej sebe", Kind::says, "líný, hloupý a ošklivý"_cp},
    // the natural phrasings that the original rebuked, or killed for
    {"dej fantu", "dej fantu tělocvikáři", Kind::scores, "Chodba_hriste", 20},
    {"pouzij sekeru", "zabij češtinářku", Kind::scores, "Kabinet_cestinarky", 25},
    {"pouzij sekeru", "zaútoč na ni", Kind::scores, "Kabinet_cestinarky", 25},
    {"presekni lano", "přesekni lano sekerou", Kind::scores, "Chodba1_1", 15},
    {"pouzij walkman", "zapni walkman", Kind::scores, "Chodba1_3", 5},
    {"pouzij generator", "zapni generátor", Kind::scores, "Kabinet_chemie", 15},
    {"hod francium", "hoď francium do bazénu", Kind::scores, "Victory", 30},
    // what the original acted on stays: a death where it killed
    {"pouzij sekeru", "podívej se", Kind::dies, ""},
    {"presekni lano", "rozhlédni se", Kind::dies, ""},
    {"dej fantu", "podívej se", Kind::move, "Beh"},
};

#else
// The English edition's newcomer.
const Case cases[] = {
    {"", "x post", Kind::says, "A rusty post"_cp},
    {"", "x tramp", Kind::says, "There's nobody like that here."_cp},
    {"", "take the post", Kind::says, "Leave the post alone"_cp},
    {"", "tkae money", Kind::says, "I don't know the verb 'tkae'."_cp},
    {"", "take wibble", Kind::says, "I don't know the word 'wibble'."_cp},
    {"", "take the fanta", Kind::says, "There's no Fanta here."_cp},
    {"", "wait", Kind::says, "Time passes."_cp},
    {"", "z", Kind::says, "Time passes."_cp},
    {"", "buy fanta", Kind::says, "Nothing happens."_cp},
    {"", "put the money in the post", Kind::says, "You haven't got that on you."_cp},
    {"", "say hello", Kind::says, "Nobody answers you."_cp},
    {"", "ne", Kind::says, "You can't go that way."_cp},
    {"", "sw", Kind::says, "You can't go that way."_cp},
    {"", "kill the post", Kind::says, "Leave the post alone"_cp},
    {"", "score", Kind::says, "Your score so far: 0 out of a possible 255."_cp},
    {"", "undo", Kind::says, "You can't go back any further"_cp},
    {"", "again", Kind::says, "There's nothing to repeat"_cp},
    {"take the fanta", "talk to the assistant", Kind::says, "Shop or sod off."_cp},
    {"take the fanta", "ask the tramp about money", Kind::says, "There's nobody like that here."_cp},
    {"take the fanta", "open the door", Kind::says, "The supermarket's doors were ripped off"_cp},
    {"", "open the door", Kind::says, "There's nothing here to open."_cp},
    {"", "go", Kind::says, "Which way? Say the direction"_cp},
    {"", "climb the post", Kind::says, "Leave the post alone"_cp},
    {"", "enter the supermarket", Kind::says, "Which way? Say the direction"_cp},
    {"", "e", Kind::move, "Chodnik_Union"},
    {"", "go east", Kind::move, "Chodnik_Union"},
    {"Take the MONEY", "get all", Kind::scores, "Ospap_plac", 5},
    {"Take the MONEY", "take everything", Kind::scores, "Ospap_plac", 5},
    {"Take the MONEY", "take the money", Kind::undo, "", 5},
    {"", "l", Kind::look, ""},
    {"", "look", Kind::look, ""},
    {"", "look around", Kind::look, ""},
    {"", "x", Kind::look, ""},
    {"", "search", Kind::look, ""},
    {"", "x me", Kind::says, "lazy, stupid"_cp},
    {"", "kill myself", Kind::says, "Leave yourself alone."_cp},
    // the one-turn deadlines: looking does not count, the natural phrasings do
    {"give the fanta to the teacher", "look", Kind::look, ""},
    {"give the fanta to the teacher", "x teacher", Kind::stays, "Hriste"},
    {"give the fanta to the teacher", "give fanta to the PE teacher", Kind::scores, "Chodba_hriste", 20},
    {"kill her with the axe", "look", Kind::look, ""},
    {"kill her with the axe", "examine her", Kind::stays, "Kabinet_cestinarky"},
    {"kill her with the axe", "x axe", Kind::says, "A finely honed battle-axe"_cp},
    {"kill her with the axe", "x her book", Kind::says, "holds her book in one hand"_cp},
    {"take head", "x corpse", Kind::says, "Better not stare at the Czech teacher"_cp},
    {"kill her with the axe", "kill her", Kind::scores, "Kabinet_cestinarky", 25},
    {"kill her with the axe", "attack the Czech teacher", Kind::scores, "Kabinet_cestinarky", 25},
    {"kill her with the axe", "chop off her head", Kind::scores, "Kabinet_cestinarky", 25},
    {"kill her with the axe", "hit her with the axe", Kind::scores, "Kabinet_cestinarky", 25},
    {"cut the rope with the axe", "chop the rope", Kind::scores, "Chodba1_1", 15},
    {"use the generator on the pipe", "x chemistry teacher", Kind::says, "half horse, half teacher"_cp},
    {"use the generator on the pipe", "x the lab", Kind::says, "The chemistry lab, next door."_cp},
    {"throw the francium into the pool", "put the francium in the pool", Kind::scores, "Victory", 30},
    {"throw the francium into the pool", "attack the Beast with the francium", Kind::scores, "Victory", 30},
    {"cut the rope with the axe", "look", Kind::look, ""},
    {"cut the rope with the axe", "x teacher", Kind::stays, "Chodba1_1"},
    {"cut the rope with the axe", "x rope", Kind::says, "Something sharp"_cp},
    {"cut the rope with the axe", "x grenade", Kind::says, "It isn't a present."_cp},
    // the deadline still kills the wrong command
    {"kill her with the axe", "talk to her", Kind::dies, ""},
    {"cut the rope with the axe", "wait", Kind::dies, ""},
};
#endif

class NewcomerCommands : public ::testing::Test {};

TEST_F(NewcomerCommands, EachTypedLineGetsItsKindOfAnswer)
{
    for (const Case& c : cases) check(c);
}

// With --classic the newcomer's lines get what the original gave them.
TEST_F(NewcomerCommands, TheClassicParserReadsThemAsTheOriginalDid)
{
#ifdef QXB_LANGUAGE_en
    check({"", "x post", Kind::says, "So: Sorry wolle error."_cp}, true);
    check({"", "wait", Kind::move, "Zastavka"}, true);
    const Played p = play({}, {{"x post", 0}}, true);
    EXPECT_EQ(p.screen.find("I don't know"), std::string::npos) << p.screen;
#else
    {
        check({"", "prozkoumej sloupek", Kind::says, "Takže: Sorry wolle error."_cp}, true);
        check({"", "podívej se", Kind::says, "Kams dal oči? Nic takového nemáš!"_cp}, true);
        check({"", "zpět", Kind::says, "Takže: Sorry wolle error."_cp}, true);
        check({"dej fantu", "dej fantu tělocvikáři", Kind::move, "Beh"}, true);
        check({"pouzij sekeru", "zabij češtinářku", Kind::dies, ""}, true);
        const Played p = play({}, {{"frgl", 0}}, true);
        EXPECT_EQ(p.screen.find("Sloveso"), std::string::npos) << p.screen;
    }
#endif
}

// The canonical words a line becomes in a state (the axe held or not).
struct Reading {
    std::string_view typed;
    bool axeHeld;
    std::string_view verb;
    std::string_view noun;
};

#ifndef QXB_LANGUAGE_en
const Reading readings[] = {
    {"dej fantu tělocvikáři", false, "pouzij", "fanta"},
    {"dej tělocvikáři fantu", false, "pouzij", "fanta"},
    {"vezmi fantu z regálu", false, "seber", "fanta"},
    {"zabij češtinářku", true, "pouzij", "sekera"},
    {"zabij češtinářku", false, "zabij", "cestinarku"},
    {"sekni ji", true, "pouzij", "sekera"},
    {"zabij ji granátem", true, "pouzij", "granat"},
    {"přesekni lano sekerou", true, "presekni", "lano"},
    {"presekni hlavu", true, "presekni", "hlava"},  // known words: the original's reading
    {"hoď francium do bazénu", false, "pouzij", "francium"},
    {"zapni walkman", false, "pouzij", "walkman"},
    {"otevři dveře", false, "odemkni", "zamek"},
    {"mluv s bezdomovcem", false, "mluv", "bezdomovcem"},
    {"zeptej se prodavače na fantu", false, "mluv", "prodavace"},
    {"učím se rád", false, "unknow_operation", "rad"},
    {"seber klic", false, "seber", "klic"},
    {"frgl", false, "unknow_operation", ""},
};

#else
const Reading readings[] = {
    {"kill her", true, "pouzij", "sekera"},
    {"kill her", false, "zabij", "her"},
    {"attack the czech teacher", true, "pouzij", "sekera"},
    {"chop off her head", true, "pouzij", "sekera"},
    {"cut the rope with the axe", true, "presekni", "lano"},
    {"kill her with the axe", false, "pouzij", "sekera"},
    {"hit the beast with the francium", true, "pouzij", "francium"},
    {"put the francium in the pool", false, "pouzij", "francium"},
    {"put down the axe", true, "poloz", "sekera"},
    {"throw the grenade at him", false, "pouzij", "granat"},
    {"talk to the tramp", false, "mluv", "tramp"},
    {"ask the assistant about the fanta", false, "mluv", "assistant"},
    {"get all", false, "seber", "vse"},
    {"x post", false, "prozkoumej", "post"},
    {"ne", false, "sikmo", ""},
    {"go north", false, "s", ""},
};
#endif

TEST_F(NewcomerCommands, PhrasingsBecomeTheCommandThePlayerMeant)
{
    for (const Reading& r : readings) {
        SCOPED_TRACE(std::string(r.typed) + (r.axeHeld ? ", the axe held" : ""));
        GameState state;
        state.carried[carried::axe] = r.axeHeld ? 1 : 0;
        state.inputLine.assign(typed(r.typed));
        foldDiacritics(state.inputLine);
        lowerCase(state.inputLine);
        understandCommand(state);
        EXPECT_EQ(state.verb.view(), r.verb);
        EXPECT_EQ(state.noun.view(), r.noun);
    }
}

}  // namespace
}  // namespace qxb
