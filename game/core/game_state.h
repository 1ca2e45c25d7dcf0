// Everything the game knows about one game in progress. The turn loop owns
// the one record and hands it by reference to every routine that reads or
// changes it.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>

#include "textfiles/fixed_text.h"

namespace qxb {

// row grows southwards, column eastwards; floor 0..3 inside, 10 outside.
// Kept together in this order: saves store it as one block of three bytes.
struct Position {
    std::uint8_t row = 0;
    std::uint8_t column = 0;
    std::uint8_t floor = 0;

    friend bool operator==(const Position&, const Position&) = default;
};

inline constexpr std::size_t worldCount = 19;
inline constexpr std::size_t carriedCount = 12;

// world[]: the story's places, persons and objects, one entry each. A new
// game sets every entry to 1; each only moves forward through its values,
// but for the walkman's playback, which falls to 0 when the walkman is lost.
namespace world {

enum Entry : std::size_t {
    moneyOnSquare,
    fantaInShop,
    gatePadlock,
    mealTicketOnFloor,
    diningQueue,
    mealOnPlate,
    axeOnFloor,
    languageTeacher,
    noticeBoard,
    classroomA,
    beastsQuestion,
    walkmanByCorpse,
    typewriterPaper,
    informaticsTeacher,
    biologyTeacher,
    physicsTeacher,
    franciumOnShelf,
    chemistryTeacher,
    walkmanPlayback,
};

struct Values {
    Entry entry;
    std::uint8_t lowest;
    std::uint8_t highest;
};

// Legend: entry, the lowest and the highest value it takes; where it is,
// and what its values mean.
inline constexpr std::array<Values, worldCount> values = {{
    // Ospap_plac: 1 the money lies there, 2 taken.
    {moneyOnSquare, 1, 2},
    // Union: 1 the bottle on the shelf; 2 taken but not paid, the assistant
    // aims his bazooka and leaving by an exit kills; 3 paid.
    {fantaInShop, 1, 3},
    // Pred_hristem: 1 the gate is locked, the way west barred; 2 the padlock
    // broken off, the way west to Hriste open.
    {gatePadlock, 1, 2},
    // Satna_divky: 1 the meal ticket lies on the floor, 2 taken.
    {mealTicketOnFloor, 1, 2},
    // Jidelna_vchod: 1 not waited in the queue yet, 2 waited.
    {diningQueue, 1, 2},
    // Jidelna: 1 the meal not examined; 2 examined, the key on the plate seen
    // (taking the key leaves it at 2).
    {mealOnPlate, 1, 2},
    // Pocitace: 1 the axe lies on the floor, 2 taken.
    {axeOnFloor, 1, 2},
    // Kabinet_cestinarky: 1 the language teacher alive and armed, every
    // command but the axe kills; 2 killed, her head on the floor; 3 head taken.
    {languageTeacher, 1, 3},
    // Vstupni_hala: 1 the notice board not read, 2 read.
    {noticeBoard, 1, 2},
    // Trida_A: 1 the class waits for the teacher's head; 2 head shown, the
    // chemistry-office key given.
    {classroomA, 1, 2},
    // Trida_B: 1 the Beast's question not answered, the door north held shut;
    // 2 answered yes.
    {beastsQuestion, 1, 2},
    // WC_divky: 1 the walkman lies by the corpse, 2 taken.
    {walkmanByCorpse, 1, 2},
    // Pisarna: 1 the paper in the typewriter not read, 2 read.
    {typewriterPaper, 1, 2},
    // Chodba1_1 and Sklad: 1 the informatics teacher climbs her rope, every
    // command but the right ones kills; 2 fallen into Sklad, dead, a grenade
    // in her hand; 3 grenade taken.
    {informaticsTeacher, 1, 3},
    // Biologie: 1 the biology teacher lectures, entering without the walkman
    // playing kills; 2 dead of a stroke, straw and the head's-office key;
    // 3 key taken.
    {biologyTeacher, 1, 3},
    // Kabinet_fyzika: 1 nobody knocked, entering kills; 2 knocked and let in;
    // 3 the physics teacher blown up, the generator lies there; 4 taken.
    {physicsTeacher, 1, 4},
    // Kabinet_chemie: 1 the francium on the shelf, 2 taken.
    {franciumOnShelf, 1, 2},
    // Chemie, seen from Kabinet_chemie: 1 the chemistry teacher alive,
    // entering Chemie kills, and so does Chodba2_3 with the francium;
    // 2 electrocuted.
    {chemistryTeacher, 1, 2},
    // The walkman: 1 never switched on; 2 to 5 playing, one step per move;
    // 0 destroyed or lost.
    {walkmanPlayback, 0, 5},
}};

constexpr bool valuesInEntryOrder()
{
    for (std::size_t i = 0; i < worldCount; ++i)
        if (values[i].entry != i) return false;
    return true;
}
static_assert(valuesInEntryOrder() && walkmanPlayback + 1 == worldCount);

}  // namespace world

// carried[]: 1 while the player carries the item, else 0.
namespace carried {

// Legend: item, the canonical noun the player names it by.
enum Item : std::size_t {
    money,                 // "penize"
    fanta,                 // "fanta"
    mealTicket,            // "stravenka"
    computerRoomKey,       // "klic"
    axe,                   // "sekera"
    languageTeachersHead,  // "hlava"
    walkman,               // "walkman"
    chemistryOfficeKey,    // "klic"
    grenade,               // "granat"
    headsOfficeKey,        // "klic"
    generator,             // "generator"
    francium,              // "francium"
};
static_assert(francium + 1 == carriedCount);

}  // namespace carried

// Direction letters and anything else line 0 of a description holds.
using ExitSet = std::bitset<256>;

using SectionLines = std::array<DisplayLine, sectionLines>;

// One bit for every cell of the five levels' grids (game/world/floors.h).
inline constexpr std::size_t gridCells = 5 * 8 * 7;
using PlaceSet = std::bitset<gridCells>;

struct GameState {
    // What a saved game holds.
    std::uint8_t score = 0;
    Position position;
    std::array<std::uint8_t, worldCount> world{};
    std::array<std::uint8_t, carriedCount> carried{};
    ShortString label;
    // The location file of the current floor ("lokace10.tex" and so on).
    ShortString locationFile;

    // Rebuilt by the turn loop, never saved.
    ExitSet exits;
    SectionLines lines;
    std::uint8_t lineCount = 0;
    ShortString shownLabel;
    ShortString verb;
    ShortString noun;
    ShortString inputLine;

    // What a listener is told of the places; never saved. The places seen
    // in this game, by their cell: one seen before is told briefly. A new
    // game and a loaded one have seen none.
    PlaceSet placesSeen;
    // The next drawing of the place tells it whole once more (a look).
    bool describeWhole = false;
    // The player's choice for the session ("podrobne"): every place told
    // whole. A new game keeps it.
    bool wholePlaces = false;

    // What the newcomer's reading of the line found besides the verb and
    // the noun; both stay empty under the original's parser.
    // lookAround: the line asks to see the place again ("look", "rozhlédni
    // se"). unknownWord: the word the vocabulary did not know, as typed,
    // which the rebuke names; unknownIsVerb says which of the two it was.
    bool lookAround = false;
    ShortString unknownWord;
    bool unknownIsVerb = false;

    // DEPARTS: the original's parser alone (--classic): only the first and
    // the last word of a line count, as the original read them. Chosen at
    // the start, kept through new games and loads, never saved.
    bool classicParser = false;
};

// Whether two states hold the same story: the score, the position, the
// world, what is carried, the place and its file; the turn's own fields
// do not count.
inline bool sameStory(const GameState& a, const GameState& b)
{
    return a.score == b.score && a.position == b.position && a.world == b.world && a.carried == b.carried &&
           a.label == b.label && a.locationFile == b.locationFile;
}

}  // namespace qxb
