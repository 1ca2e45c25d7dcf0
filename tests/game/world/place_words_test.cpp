// What a player reads in a place names only what the game has there. Read
// from the built location files and from what the entry events print, in the
// new game and in every state one step of the story away from it:
// - a thing the parser knows by name (a noun of the noun table, also in an
//   inflected form that differs from a table word only in its ending) is one
//   the game answers there: some verb with that noun gets an answer, other
//   than the "you have no such thing" refusal or the rebuke, that the verb
//   alone does not get, or changes the state;
// - a direction a text names (north, south, east, west, up, down; a hole or
//   a hatch in the floor is a way down) is an exit of the place or a door its
//   rules open, unless the same sentence says the way is shut.
//
// What this cannot see: whether a word the parser does not know at all
// ("branka" for the gate) means a thing it knows by another word; forms that
// change inside the word ("zámku" of "zámek"); and things named without a
// direction that a player would still try to use. Those are read by eye.
//
// Built for the Czech and the English edition, each reading its own texts
// with its own words for directions, ways and shut ways.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/virtual/virtual_console.h"
#include "game/core/game_state.h"
#include "game/input/input.h"
#include "game/input/tables.h"
#include "game/rules/rules.h"
#include "game/world/floors.h"
#include "game/world/scenery.h"
#include "game/world/world.h"
#include "textfiles/cptext.h"

namespace qxb {
namespace {

constexpr std::string_view builtFiles = englishEdition ? QXB_DIST_DIR "/en/" : QXB_DIST_DIR "/cs/";

// Words that only look like a table word: Czech inflected forms, and the
// English words of liking and answering that the noun table knows for the
// Beast's question.
constexpr auto notNouns = [] {
    if constexpr (englishEdition)
        return std::to_array<std::string_view>({"like", "love", "enjoy", "adore", "do", "not", "don't", "dont",
                                                "never", "hate", "loathe", "yes", "no", "time", "order", "change",
                                                "pop", "drink", "note", "line", "queue"});
    else
        return std::to_array<std::string_view>({"hlavni", "hlavnim", "prach"});
}();

// Sentences that say their way is shut, by the beginning of a folded word.
constexpr auto shutWords = [] {
    if constexpr (englishEdition)
        return std::to_array<std::string_view>({"bricked", "boarded", "nailed", "blocked", "barred", "slam",
                                                "sealed", "walled", "shut", "locked"});
    else
        return std::to_array<std::string_view>({"zazden", "zatluc", "zabedn", "zatarasil", "zapadl", "zabouchl",
                                                "nevylez", "nedostanes", "nepusti"});
}();

// Words of a way: with the floor or the cellar they lead down.
constexpr auto wayWords = [] {
    if constexpr (englishEdition)
        return std::to_array<std::string_view>({"door", "hole", "trapdoor", "hatch", "shaft", "stairs"});
    else
        return std::to_array<std::string_view>({"dvere", "dira", "diru", "poklop", "sachta", "sachty", "schody",
                                                "vchod"});
}();

// The doors whose rules let the player through instead of an exit letter.
const std::vector<std::pair<std::string_view, char>> ruleDoors = {
    {"Pred_hristem", 'z'}, {"Chodba_pocitace", 'z'}, {"Chodba_3", 'z'}, {"Chodba2_3", 'z'}, {"Jidelna_vchod", 's'},
};

const std::string_view noSuchThing = tr<"Kams dal oči? Nic takového nemáš!", "You have nothing of the sort!">;
const std::string_view rebukeStart = tr<"Hele, nedělej frajera", "Listen, stop showing off">;

// Every verb but those whose answer never depends on the noun (the
// inventory, the knock on the head, putting things down).
constexpr std::array<std::string_view, 13> verbsThatTakeANoun = {
    "prozkoumej", "pouzij", "seber", "zaplat", "odemkni", "kup", "vylom",
    "pij",        "cekej",  "predbihej", "jez", "presekni", "ano"};

struct Place {
    std::string_view label;
    Position position;
    std::string_view file;
};

std::vector<Place> allPlaces()
{
    std::vector<Place> places;
    for (const Floor& level : floors)
        for (std::size_t row = 0; row < gridRows; ++row)
            for (std::size_t column = 0; column < gridColumns; ++column) {
                const std::string_view label = level.grid[row][column];
                if (label.empty() || label == "Salina") continue;  // the tram kills on arrival
                places.push_back({label,
                                  {.row = static_cast<std::uint8_t>(row + 1),
                                   .column = static_cast<std::uint8_t>(column + 1),
                                   .floor = level.number},
                                  level.file});
            }
    return places;
}

// The words of a text as the command line makes them: folded, lower case.
std::vector<std::string> wordsOf(std::string_view text)
{
    std::vector<std::string> words;
    std::string word;
    const auto flush = [&] {
        if (word.empty()) return;
        ShortString folded(word);
        foldDiacritics(folded);
        lowerCase(folded);
        words.emplace_back(folded.view());
        word.clear();
    };
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalpha(byte) != 0 || byte >= 0x80)
            word.push_back(c);
        else
            flush();
    }
    flush();
    return words;
}

// The canonical noun a word of the text names, or "" when it names none.
std::string nounOf(const std::string& word)
{
    if (std::find(notNouns.begin(), notNouns.end(), word) != notNouns.end()) return {};
    // The scenery's words are no nouns of the table: the scenery test reads
    // those from its own lists of what each place names.
    if (isSceneryWord(word)) return {};
    ShortString noun(word);
    normaliseNoun(noun);
    if (noun != unknownNoun) return noun == "no" ? std::string() : std::string(noun.view());
    if (englishEdition) return {};  // English endings make no forms the table lacks
    for (const Synonym& entry : nounSynonyms) {
        const std::string_view table = entry.word;
        if (table.size() < 4 || entry.canonical == "no" || word.size() > table.size() + 2) continue;
        if (word.compare(0, table.size() - 1, table, 0, table.size() - 1) == 0) return std::string(entry.canonical);
    }
    return {};
}

std::vector<std::string> sentencesOf(std::string_view text)
{
    std::vector<std::string> sentences(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        sentences.back().push_back(text[i]);
        if ((text[i] == '.' || text[i] == '!' || text[i] == '?' || text[i] == ':' || text[i] == ';') &&
            (i + 1 == text.size() || text[i + 1] == ' '))
            sentences.emplace_back();
    }
    return sentences;
}

bool startsWithAny(const std::string& word, auto const& starts)
{
    return std::any_of(starts.begin(), starts.end(), [&](std::string_view s) { return word.starts_with(s); });
}

// The direction letters an English sentence names: "up" and "down" only
// after a word of going ("leads up", "slide down"), as they mean so much
// else.
std::string englishDirectionsOf(const std::vector<std::string>& words)
{
    constexpr std::array<std::string_view, 6> going = {"lead", "leads", "go", "goes", "climb", "slide"};
    std::string letters;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& w = words[i];
        const bool afterGoing = i > 0 && std::find(going.begin(), going.end(), words[i - 1]) != going.end();
        if (w == "north") letters += 's';
        if (w == "south") letters += 'j';
        if (w == "west") letters += 'z';
        if (w == "east") letters += 'v';
        if (w == "upstairs" || (w == "up" && afterGoing)) letters += 'n';
        if (w == "downstairs" || (w == "down" && afterGoing)) letters += 'd';
    }
    return letters;
}

// The direction letters a sentence names. "východ" alone is the way out,
// not the east: the east is "na východ", "i východ" and so on.
std::string directionsOf(const std::vector<std::string>& words)
{
    if (englishEdition) return englishDirectionsOf(words);
    std::string letters;
    bool way = false;
    bool below = false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& w = words[i];
        const std::string before = i == 0 ? std::string() : words[i - 1];
        if (w.starts_with("sever")) letters += 's';
        if (w.starts_with("jih") || w.starts_with("jizn")) letters += 'j';
        if (w.starts_with("zapad")) letters += 'z';
        if (w.starts_with("vychod") && (before == "na" || before == "i" || before == "a")) letters += 'v';
        if (w == "nahoru" || w == "nahore") letters += 'n';
        if (w == "dolu" || w == "dole") letters += 'd';
        if (std::find(wayWords.begin(), wayWords.end(), w) != wayWords.end()) way = true;
        if (w.starts_with("podlah") || w.starts_with("podlaz") || w.starts_with("sklep")) below = true;
    }
    if (way && below) letters += 'd';
    return letters;
}

// With the original's parser: what the original's rules answer; the
// newcomer's answers would count every verb alone as answered.
GameState stateAt(const Place& place)
{
    GameState state;
    state.classicParser = true;
    state.world.fill(1);
    state.label = place.label;
    state.position = place.position;
    state.locationFile = place.file;
    return state;
}

// The new game at the place, and every state one entry away from it (the
// walkman's count alone goes up to 5); each with nothing carried and with
// everything carried, and with the place's exits.
std::vector<GameState> statesAt(const Place& place, const ExitSet& exits)
{
    std::vector<GameState> states;
    for (std::size_t entry = 0; entry <= worldCount; ++entry)
        for (std::uint8_t value : {0, 1, 2, 3, 4, 5}) {
            if ((entry == worldCount) != (value == 1)) continue;
            if (value == 5 && entry != 18) continue;
            for (std::uint8_t carried : {0, 1}) {
                GameState state = stateAt(place);
                if (entry < worldCount) state.world[entry] = value;
                state.carried.fill(carried);
                state.exits = exits;
                states.push_back(state);
            }
        }
    return states;
}

// The description of a place, and its exits as the turn loop takes them.
struct Description {
    std::string text;
    ExitSet exits;
};

Description describe(const Place& place)
{
    SectionLines lines;
    std::uint8_t lineCount = 0;
    readSection(std::string(builtFiles) + std::string(place.file), place.label, lines, lineCount);
    Description description;
    const std::string_view exits = lines[0].view();
    for (std::size_t i = 2; i + 1 < exits.size(); ++i) description.exits.set(static_cast<unsigned char>(exits[i]));
    for (std::size_t i = 1; i <= lineCount; ++i) description.text.append(lines[i].view()).push_back(' ');
    return description;
}

// What the entry events print in a state (the stroke's key is given), and
// the state they leave.
std::string eventText(GameState& state)
{
    vcon::reset();
    console::start(editionPage);
    vcon::typeKeys(" ");
    locationEvents(state);
    std::string text;
    for (int row = 1; row <= console::screenRows; ++row) text.append(vcon::rowBytes(row)).push_back(' ');
    return text;
}

// What one command does here in this state: nothing, or an answer (its
// screen), or a change of the state.
struct Response {
    bool answered = false;
    std::string screen;
    GameState after;

    bool sameAs(const Response& other) const
    {
        return answered == other.answered && screen == other.screen && after.world == other.after.world &&
               after.carried == other.after.carried && after.label == other.after.label &&
               after.position == other.after.position;
    }
};

Response respond(const GameState& at, std::string_view verb, std::string_view noun)
{
    vcon::reset();
    console::start(editionPage);
    Response response{false, {}, at};
    bool waited = false;
    try {
        handleAction(response.after, ShortString(verb), ShortString(noun));
    } catch (const vcon::KeysExhausted&) {
        waited = true;  // every answer ends with a key wait
    }
    response.screen = vcon::screenText();
    const bool refused = response.screen.find(vcon::utf8(noSuchThing)) != std::string::npos ||
                         response.screen.find(vcon::utf8(rebukeStart)) != std::string::npos;
    const GameState& after = response.after;
    const bool changed = after.world != at.world || after.carried != at.carried || after.label != at.label ||
                         after.position != at.position;
    response.answered = (waited && !refused) || changed;
    return response;
}

// Whether the noun gets an answer of its own here in this state: some verb
// with it is answered otherwise than the same verb alone. Where every verb
// alone is answered (a teacher who kills whatever the player does), the
// place answers everything it names.
class Answers {
public:
    explicit Answers(const GameState& at) : at_(at) {}

    bool of(std::string_view noun)
    {
        if (alone_.empty())
            for (std::string_view verb : verbsThatTakeANoun) alone_.push_back(respond(at_, verb, ""));
        bool everyVerbAnswered = true;
        for (std::size_t i = 0; i < verbsThatTakeANoun.size(); ++i) {
            everyVerbAnswered = everyVerbAnswered && alone_[i].answered;
            const Response withNoun = respond(at_, verbsThatTakeANoun[i], noun);
            if (withNoun.answered && !withNoun.sameAs(alone_[i])) return true;
        }
        return everyVerbAnswered;
    }

private:
    GameState at_;
    std::vector<Response> alone_;  // each verb alone, worked out once
};

bool ruleDoor(std::string_view label, char letter)
{
    return std::find(ruleDoors.begin(), ruleDoors.end(), std::pair{label, letter}) != ruleDoors.end();
}

// The nouns of sentences that name no open way, and the ways not open.
struct Reading {
    std::vector<std::string> nouns;
    std::vector<std::string> closedWays;
};

Reading read(std::string_view label, const ExitSet& exits, std::string_view text)
{
    Reading reading;
    for (const std::string& sentence : sentencesOf(text)) {
        const std::vector<std::string> words = wordsOf(sentence);
        const bool shut = std::any_of(words.begin(), words.end(), [](const std::string& w) {
            return startsWithAny(w, shutWords);
        });
        const std::string letters = directionsOf(words);
        bool openWay = false;
        for (char letter : letters) {
            if (exits.test(static_cast<unsigned char>(letter)) || ruleDoor(label, letter))
                openWay = true;
            else if (!shut)
                reading.closedWays.push_back(std::string(1, letter) + ": " + vcon::utf8(sentence));
        }
        // A thing in a sentence about an open way is the way (the rope in the
        // rope room), and a shut way is answered by its own sentence.
        if (openWay || shut) continue;
        for (const std::string& word : words)
            if (const std::string noun = nounOf(word); !noun.empty()) reading.nouns.push_back(noun + " (" + word + ")");
    }
    return reading;
}

std::string canonicalOf(const std::string& entry)
{
    return entry.substr(0, entry.find(' '));
}

class PlaceWords : public ::testing::Test {
protected:
    void SetUp() override
    {
        vcon::reset();
        console::start(editionPage);
    }
};

TEST_F(PlaceWords, EveryThingADescriptionNamesIsAnsweredThereAndEveryWayItNamesIsOpen)
{
    for (const Place& place : allPlaces()) {
        const Description description = describe(place);
        const std::vector<GameState> states = statesAt(place, description.exits);
        const Reading reading = read(place.label, description.exits, description.text);
        for (const std::string& way : reading.closedWays) ADD_FAILURE() << place.label << " names a way " << way;
        for (const std::string& noun : reading.nouns) {
            const bool any = std::any_of(states.begin(), states.end(),
                                         [&](const GameState& s) { return Answers(s).of(canonicalOf(noun)); });
            EXPECT_TRUE(any) << place.label << ": the description names " << noun << ", which nothing answers there";
        }
    }
}

// An event's text is read once, however many states show it; a thing it
// names must be answered in one of them, before the event or after it (the
// biology lesson changes what it tells of).
TEST_F(PlaceWords, EveryThingAnEventNamesIsAnsweredInAStateThatShowsIt)
{
    for (const Place& place : allPlaces()) {
        const Description description = describe(place);
        std::map<std::string, std::vector<std::pair<GameState, GameState>>> shown;  // text: before, after
        for (const GameState& before : statesAt(place, description.exits)) {
            GameState after = before;
            const std::string text = eventText(after);
            if (text.find_first_not_of(' ') != std::string::npos) shown[text].emplace_back(before, after);
        }
        for (const auto& [text, states] : shown) {
            const Reading reading = read(place.label, description.exits, text);
            for (const std::string& way : reading.closedWays)
                ADD_FAILURE() << place.label << ": an event names a way " << way;
            for (const std::string& noun : reading.nouns) {
                const bool any = std::any_of(states.begin(), states.end(), [&](const auto& beforeAndAfter) {
                    return Answers(beforeAndAfter.first).of(canonicalOf(noun)) ||
                           Answers(beforeAndAfter.second).of(canonicalOf(noun));
                });
                EXPECT_TRUE(any) << place.label << ": an event names " << noun << ", which nothing answers then";
            }
        }
    }
}

// The reading itself, on texts made for it: the faults it is there to catch.
TEST_F(PlaceWords, ReadingFindsTheFaultsOfMadeUpTexts)
{
    ExitSet southAndEast;
    southAndEast.set('j');
    southAndEast.set('v');
    struct Case {
        std::string_view text;
        std::vector<std::string> nouns;
        std::size_t closedWays;
    };
    // The Czech cases are Czech texts, which the English build takes only
    // as translated pairs; their English halves ("-") are never read there.
    const std::vector<Case> czechCases = {
        // an inflected table word outside a sentence about a way
        {tr<"Pod nástěnkou je šmouha.", "-">, {"nastenka (nastenkou)"}, 0},
        // words that only look like table words
        {tr<"Hlavní chodba, samý prach.", "-">, {}, 0},
        // a hole in the floor is a way down, and this place has none
        {tr<"V podlaze zeje díra.", "-">, {}, 1},
        {tr<"Na severu jsou dveře.", "-">, {"zamek (dvere)"}, 1},
        {tr<"Chodba vede na západ i východ.", "-">, {}, 1},
        // an open way's sentence names the way, not a thing to use
        {tr<"Na jihu visí lano.", "-">, {}, 0},
        // a shut way says so itself
        {tr<"Na severu jsou dveře, zazděné.", "-">, {}, 0},
        // the way out is not the east
        {tr<"Východ je na jihu.", "-">, {}, 0},
    };
    const std::vector<Case> englishCases = {
        // a table word outside a sentence about a way
        {"A smudge lies under the notice board.", {"nastenka (notice)", "nastenka (board)"}, 0},
        // the words of liking are no things
        {"You like it, do you not?", {}, 0},
        {"North is a door.", {}, 1},
        {"The corridor leads west and east.", {}, 1},
        // "up" and "down" are ways only after a word of going
        {"Stairs lead up.", {}, 1},
        {"She looks up from her book.", {"knihy (book)"}, 0},
        // an open way's sentence names the way, not a thing to use
        {"A rope hangs to the south.", {}, 0},
        // a shut way says so itself
        {"North is a door, bricked up.", {}, 0},
    };
    const std::vector<Case>& cases = englishEdition ? englishCases : czechCases;
    for (const Case& c : cases) {
        const Reading reading = read("Made_up", southAndEast, c.text);
        EXPECT_EQ(reading.nouns, c.nouns) << vcon::utf8(c.text);
        EXPECT_EQ(reading.closedWays.size(), c.closedWays) << vcon::utf8(c.text);
    }
}

}  // namespace
}  // namespace qxb
