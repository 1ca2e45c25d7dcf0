// The location and story files as the build makes them, read through the
// game's own section reader: every cell has its section, the exit letters
// make a sound map of the school and its street, the guarded doors can only
// be passed by their rules, and every location fits on the screen together
// with the longest text its entry events and its commands can put there.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <deque>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/virtual/virtual_console.h"
#include "game/core/game_state.h"
#include "game/world/floors.h"
#include "game/world/world.h"
#include "textfiles/codec.h"
#include "textfiles/cptext.h"

namespace qxb {
namespace {

// Built for the Czech and the English edition: the same map in both.
constexpr std::string_view builtFiles = englishEdition ? QXB_DIST_DIR "/en/" : QXB_DIST_DIR "/cs/";
constexpr std::string_view directions = "sjvznd";
constexpr std::string_view deathMarker = "  halt ";

// One section as the reader gives it.
struct Section {
    std::vector<std::string> lines;  // lines 0 to lineCount
    bool found = false;

    bool deadly() const { return !lines.empty() && lines[0] == deathMarker; }
    // The letters of line 0 after its two spaces, without the closing space.
    std::string exits() const
    {
        if (lines.empty() || lines[0].size() < 3) return {};
        return lines[0].substr(2, lines[0].size() - 3);
    }
    bool hasExit(char letter) const { return exits().find(letter) != std::string::npos; }
    int descriptionLines() const { return static_cast<int>(lines.size()) - 1; }
};

std::string builtPath(std::string_view file)
{
    return std::string(builtFiles) + std::string(file);
}

// Reads `label` from the built `file` with the game's reader. A missing
// section ends the program inside the reader; that is reported as a failure.
Section loadSection(std::string_view file, std::string_view label)
{
    Section section;
    const std::string path = builtPath(file);
    SectionLines lines;
    std::uint8_t lineCount = 0;
    try {
        readSection(path, label, lines, lineCount);
    } catch (const vcon::ProgramEnded& end) {
        ADD_FAILURE() << "no section \"" << label << "\" in " << file << " (the reader ended with "
                      << end.exitCode << ")";
        return section;
    }
    section.found = true;
    for (std::size_t i = 0; i <= lineCount; ++i) section.lines.emplace_back(lines[i].view());
    return section;
}

// For each section of a built file, the number of display lines its author
// asked for: line 0 and one more for every "%line". Decoded here on its own,
// only to see whether the reader had to wrap or cut anything.
std::map<std::string, int> requestedLines(std::string_view file)
{
    std::ifstream in(builtPath(file), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> sourceLines(1);
    for (std::size_t at = 0; at + 1 < bytes.size(); at += 2) {
        const auto code = static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                                     static_cast<unsigned char>(bytes[at + 1]) << 8);
        if (code == lineEndCode)
            sourceLines.emplace_back();
        else
            sourceLines.back().push_back(static_cast<char>(decodeChar(code)));
    }
    std::map<std::string, int> requested;
    std::string label;
    for (const std::string& line : sourceLines) {
        std::istringstream words(line);
        std::string first;
        words >> first;
        if (!first.empty() && first[0] == '%' && first != "%line") {
            label = line.substr(1);
            if (!label.empty()) requested[label] = 1;
            continue;
        }
        if (label.empty()) continue;
        for (std::string word = first; !word.empty(); word.clear(), words >> word)
            if (word == "%line") ++requested[label];
    }
    return requested;
}

std::uint8_t floorAfter(std::uint8_t floor, char letter)
{
    if (letter == 'n') return static_cast<std::uint8_t>(floor + 1);
    if (letter == 'd') return static_cast<std::uint8_t>(floor - 1);
    return floor;
}

Position step(Position p, char letter)
{
    switch (letter) {
    case 's': --p.row; break;
    case 'j': ++p.row; break;
    case 'v': ++p.column; break;
    case 'z': --p.column; break;
    default: p.floor = floorAfter(p.floor, letter); break;
    }
    return p;
}

std::string fileOfFloor(std::uint8_t floor)
{
    return std::string(floorFile(floor));
}

// One labelled cell of the grid with its section.
struct Cell {
    Position position;
    std::string label;
    std::string file;
    Section section;
};

using CellKey = std::array<std::uint8_t, 3>;
CellKey keyOf(const Position& p) { return {p.floor, p.row, p.column}; }

class MapTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        vcon::reset();
        console::start(CodePage::cp852);
        cells = new std::map<CellKey, Cell>;
        for (const Floor& level : floors)
            for (std::uint8_t row = 1; row <= gridRows; ++row)
                for (std::uint8_t column = 1; column <= gridColumns; ++column) {
                    const Position p{.row = row, .column = column, .floor = level.number};
                    const ShortString label = gridLabel(p);
                    if (label.empty()) continue;
                    Cell cell{p, std::string(label.view()), std::string(level.file), {}};
                    cell.section = loadSection(level.file, cell.label);
                    (*cells)[keyOf(p)] = cell;
                }
    }
    static void TearDownTestSuite()
    {
        delete cells;
        cells = nullptr;
    }

    static const Cell* cellAt(const Position& p)
    {
        const auto found = cells->find(keyOf(p));
        return found == cells->end() ? nullptr : &found->second;
    }
    // The cell of a label that stands on one cell only.
    static const Cell& cellOf(std::string_view label)
    {
        for (const auto& [key, cell] : *cells)
            if (cell.label == label) return cell;
        ADD_FAILURE() << "no cell carries the label " << label;
        static const Cell none{};
        return none;
    }

    // The cells reached from `start` by exit letters alone, plus the given
    // passages of the rules; a deadly cell is reached but leads nowhere.
    static std::set<CellKey> reachable(const Cell& start,
                                       const std::multimap<std::string, std::string>& passages = {})
    {
        std::set<CellKey> seen{keyOf(start.position)};
        std::deque<const Cell*> queue{&start};
        auto visit = [&](const Cell* next) {
            if (next != nullptr && seen.insert(keyOf(next->position)).second) queue.push_back(next);
        };
        while (!queue.empty()) {
            const Cell* cell = queue.front();
            queue.pop_front();
            if (cell->section.deadly()) continue;
            for (char letter : cell->section.exits()) visit(cellAt(step(cell->position, letter)));
            const auto [from, to] = passages.equal_range(cell->label);
            for (auto it = from; it != to; ++it) visit(&cellOf(it->second));
        }
        return seen;
    }

    static std::map<CellKey, Cell>* cells;
};
std::map<CellKey, Cell>* MapTest::cells = nullptr;

// The rooms whose doors the rules guard: no exit letter may lead into them.
const std::set<std::string> guardedRooms = {"Hriste",          "Jidelna",   "Pocitace",
                                            "Vchod_reditelna", "Reditelna", "Kabinet_chemie"};

// The passages that rules make instead of exits: the broken gate, the fanta
// for the PE teacher, the queue, the key in the meal that takes the player
// out of the dining hall, and the three locked doors.
const std::multimap<std::string, std::string> rulePassages = {
    {"Pred_hristem", "Hriste"},        {"Hriste", "Chodba_hriste"},      {"Jidelna_vchod", "Jidelna"},
    {"Jidelna", "Chodba_krizovatka"},  {"Chodba_pocitace", "Pocitace"},  {"Chodba_3", "Vchod_reditelna"},
    {"Chodba2_3", "Kabinet_chemie"},
};

TEST_F(MapTest, GridHasItsSeventyEightCellsAndEverySectionIsThere)
{
    ASSERT_EQ(cells->size(), 78u) << "the grid lookup gives too few labelled cells";
    std::set<std::string> labels;
    for (const auto& [key, cell] : *cells) {
        labels.insert(cell.label);
        EXPECT_TRUE(cell.section.found) << cell.label;
    }
    EXPECT_EQ(labels.size(), 76u);
    // Cross-checks of a few cells against the plan of the building.
    EXPECT_EQ(cellAt({.row = 4, .column = 2, .floor = 1})->label, "Kabinet_cestinarky");
    EXPECT_EQ(cellAt({.row = 5, .column = 3, .floor = 0})->label, "Lana");
    EXPECT_EQ(cellAt({.row = 7, .column = 7, .floor = 2})->label, "Chodba1_7");
    EXPECT_EQ(cellAt({.row = 2, .column = 1, .floor = streetFloor})->label, "Salina");
    EXPECT_TRUE(loadSection("lokace10.tex", "Beh").found);
}

TEST_F(MapTest, EveryExitIsADirectionLetterLeadingToALabelledCell)
{
    for (const auto& [key, cell] : *cells) {
        if (cell.section.deadly()) continue;
        const std::string exits = cell.section.exits();
        for (char letter : exits) {
            ASSERT_NE(directions.find(letter), std::string_view::npos)
                << cell.label << ": line 0 \"" << cell.section.lines[0] << "\" holds '" << letter << "'";
            const Position target = step(cell.position, letter);
            const Cell* next = cellAt(target);
            EXPECT_NE(next, nullptr) << cell.label << " --" << letter << "--> a cell without a label";
            if (next == nullptr) continue;
            EXPECT_EQ(next->file, fileOfFloor(target.floor));
            EXPECT_EQ(next->position.floor == streetFloor, cell.position.floor == streetFloor)
                << cell.label << " --" << letter << "--> " << next->label;
        }
        if (cell.position.floor == streetFloor) {
            EXPECT_FALSE(cell.section.hasExit('n')) << cell.label;
            EXPECT_FALSE(cell.section.hasExit('d')) << cell.label;
        }
    }
}

TEST_F(MapTest, GuardedDoorsAreNoExits)
{
    const std::vector<std::pair<std::string, char>> doors = {
        {"Pred_hristem", 'z'}, {"Chodba_pocitace", 'z'}, {"Chodba_3", 'z'},
        {"Chodba2_3", 'z'},    {"Jidelna_vchod", 's'},
    };
    for (const auto& [label, letter] : doors)
        EXPECT_FALSE(cellOf(label).section.hasExit(letter)) << label << " offers '" << letter << "'";
}

TEST_F(MapTest, NoWayByExitsLeadsIntoAGuardedRoom)
{
    for (const auto& [key, cell] : *cells) {
        if (guardedRooms.count(cell.label) != 0) continue;
        for (const CellKey& reached : reachable(cell)) {
            const Cell& room = cells->at(reached);
            EXPECT_EQ(guardedRooms.count(room.label), 0u)
                << "from " << cell.label << " the exits lead into " << room.label;
        }
    }
}

TEST_F(MapTest, EveryCellCanBeReachedFromTheTramStop)
{
    const std::set<CellKey> reached = reachable(cellOf("Zastavka"), rulePassages);
    for (const auto& [key, cell] : *cells)
        EXPECT_EQ(reached.count(key), 1u) << cell.label << " cannot be reached";
    // By exits alone the street stays the street.
    for (const CellKey& key : reachable(cellOf("Zastavka")))
        EXPECT_EQ(key[0], streetFloor) << cells->at(key).label;
}

TEST_F(MapTest, ExitsWorkBothWaysExceptOutOfTheGuardedRooms)
{
    // Where the way in is a rule, the way back out is an exit of its own.
    const std::set<std::pair<std::string, char>> oneWay = {
        {"Hriste", 'v'}, {"Pocitace", 'v'}, {"Vchod_reditelna", 'v'}, {"Kabinet_chemie", 'v'},
    };
    const std::map<char, char> reverse = {{'s', 'j'}, {'j', 's'}, {'v', 'z'}, {'z', 'v'}, {'n', 'd'}, {'d', 'n'}};
    for (const auto& [key, cell] : *cells) {
        if (cell.section.deadly()) continue;
        for (char letter : cell.section.exits()) {
            const Cell* next = cellAt(step(cell.position, letter));
            if (next == nullptr || next->section.deadly()) continue;
            const bool back = next->section.hasExit(reverse.at(letter));
            EXPECT_EQ(back, oneWay.count({cell.label, letter}) == 0)
                << cell.label << " --" << letter << "--> " << next->label;
        }
    }
}

TEST_F(MapTest, StairsAndTheRopeJoinTheFloors)
{
    const std::vector<std::pair<std::string, std::string>> shafts = {
        {"Chodba_schody", "nd"}, {"Satny_6", "n"}, {"Chodba1_7", "nd"}, {"Chodba2_7", "d"},
        {"Lana", "n"},           {"Chodba_2", "d"},
    };
    for (const auto& [label, letters] : shafts)
        for (char letter : letters) EXPECT_TRUE(cellOf(label).section.hasExit(letter)) << label << ' ' << letter;
    EXPECT_EQ(cellAt(step(cellOf("Lana").position, 'n'))->label, "Chodba_2");
    EXPECT_EQ(cellAt(step(cellOf("Satny_6").position, 'n'))->label, "Chodba_schody");
    EXPECT_EQ(cellAt(step(cellOf("Chodba_schody").position, 'n'))->label, "Chodba1_7");
    EXPECT_EQ(cellAt(step(cellOf("Chodba1_7").position, 'n'))->label, "Chodba2_7");
}

TEST_F(MapTest, OnlyTheTramAndTheLapsKillOnArrival)
{
    for (const auto& [key, cell] : *cells)
        EXPECT_EQ(cell.section.deadly(), cell.label == "Salina") << cell.label;
    EXPECT_TRUE(loadSection("lokace10.tex", "Beh").deadly());
}

TEST_F(MapTest, ExitsTheRulesRelyOn)
{
    EXPECT_TRUE(cellOf("Trida_B").section.hasExit('s'));
    EXPECT_TRUE(cellOf("Kabinet_fyzika").section.hasExit('j'));
    EXPECT_EQ(cellOf("Union").section.exits(), "s");
    EXPECT_EQ(cellOf("Kabinet_cestinarky").section.exits(), "s");
    ASSERT_TRUE(cellOf("Vchod_reditelna").section.hasExit('s'));
    EXPECT_EQ(cellAt(step(cellOf("Vchod_reditelna").position, 's'))->label, "Reditelna");
    // The only way into the dining hall spends the only meal ticket, so an
    // exit out of it would let a player leave without the key and never win.
    // Its one way out is taking the key.
    EXPECT_EQ(cellOf("Jidelna").section.exits(), "");
}

TEST_F(MapTest, EveryDisplayLineIsTheAuthorsOwnAndStoryPagesFitTheirFrame)
{
    for (const Floor& level : floors) {
        const std::map<std::string, int> requested = requestedLines(level.file);
        for (const auto& [key, cell] : *cells)
            if (cell.file == level.file) {
                EXPECT_EQ(static_cast<int>(cell.section.lines.size()), requested.at(cell.label))
                    << cell.label << ": the reader wrapped or cut a line";
            }
    }
    const std::map<std::string, int> story = requestedLines("story.tex");
    for (std::string_view page : {"Story_0", "Story_1", "Story_2", "Story_3", "Story_4", "Story_5", "Victory_1",
                                  "Victory_2", "Victory_3"}) {
        const Section section = loadSection("story.tex", page);
        ASSERT_TRUE(section.found) << page;
        EXPECT_LE(story.at(std::string(page)), 16) << page;
        EXPECT_EQ(static_cast<int>(section.lines.size()), story.at(std::string(page))) << page;
    }
}

// What can stand on the screen of one location at once, in one state of it:
// the lines its entry events print (over the description when they start at
// row 3) and the longest answer one command can get there.
struct Screen {
    int events;
    int answer;
    bool overDescription = false;
};

// The longest answers of the common commands, by area. On the street the
// player carries at most the money and the fanta: the inventory takes 3
// lines, the rebuke 4. In the building at most six things at once (the
// computer-room key, the axe, the chemistry key, the walkman kept switched
// off, the generator and the francium), so the inventory takes 7 lines;
// a refused move with the walkman's battery leaking takes 4.
constexpr int streetCommon = 4;
constexpr int buildingCommon = 7;
constexpr int rebuke = 4;

// Locations with entry events or answers longer than the common ones; any
// other location has no events and the common answers of its area. The
// numbers are lines: an area answer that accepts any noun may be followed by
// the rebuke; a death on arrival leaves no prompt and no answer.
const std::map<std::string, std::vector<Screen>> screens = {
    // Money on the ground (2); taking it answers 2.
    {"Ospap_plac", {{2, streetCommon}}},
    // The shop at row 3 (4); later paying with an unknown noun: 3 + rebuke.
    {"Union", {{4, streetCommon, true}, {0, 3 + rebuke}}},
    // The padlocked gate (4); "odemkni" or "z" with an unknown noun: 1 + rebuke.
    {"Pred_hristem", {{4, 1 + rebuke}, {0, streetCommon}}},
    // Giving the fanta to the PE teacher: 7.
    {"Hriste", {{0, 7}}},
    // The meal ticket (2).
    {"Satna_divky", {{2, buildingCommon}}},
    // Jumping the queue (7) with an unknown noun, and the rebuke.
    {"Jidelna_vchod", {{0, 7 + rebuke}}},
    // The axe on the floor (1).
    {"Pocitace", {{1, buildingCommon}}},
    // The teacher with her rocket at row 3 (7) and the axe (10); her head (2).
    {"Kabinet_cestinarky", {{7, 10, true}, {2, buildingCommon}}},
    // The francium: 9 lines before the victory.
    {"Reditelna", {{0, 9}}},
    // The class cramming (3); delivering the head: 8.
    {"Trida_A", {{3, 8}}},
    // The notice board read the first time: 5 + 3.
    {"Vstupni_hala", {{0, 8}}},
    // The loudspeaker (5); "s" with an unknown noun 1 + rebuke, the answer 5.
    {"Trida_B", {{5, buildingCommon}}},
    // The walkman by the corpse (1).
    {"WC_divky", {{1, buildingCommon}}},
    // The body with the grenade (2), later the remains (1).
    {"Sklad", {{2, buildingCommon}, {1, buildingCommon}}},
    // The climbing teacher (4); cutting the rope or dying: 4. After her fall
    // the common answers.
    {"Chodba1_1", {{4, 4}, {0, buildingCommon}}},
    // The droning voice (2).
    {"Chodba1_2", {{2, buildingCommon}}},
    // Asleep (3 + 5) and dead; with the walkman everything from row 4 goes
    // and only the straw (1) stays.
    {"Biologie", {{8, 0}, {1, buildingCommon}}},
    // Unannounced: the flamethrower (4); let in (3); the generator (2); remains (1).
    {"Kabinet_fyzika", {{4, 0}, {3, buildingCommon}, {2, buildingCommon}, {1, buildingCommon}}},
    // Caught with the francium (3).
    {"Chodba2_3", {{3, 0}, {0, buildingCommon}}},
    // The teacher at the pipe or the dead horse (2), and the francium (1).
    {"Kabinet_chemie", {{3, buildingCommon}}},
    // Trampled (1), or the dead animal (1).
    {"Chemie", {{1, 0}, {1, buildingCommon}}},
};

// The description starts on row 3 and the events follow it; the prompt
// stands two rows lower and the answer two rows below the prompt, so 19
// lines would just reach row 24 without scrolling. Two rows stay spare.
constexpr int screenBudget = 17;

TEST_F(MapTest, EveryLocationFitsTheScreenWithItsLongestAnswer)
{
    for (const auto& [label, states] : screens) cellOf(label);  // every row names a real location
    for (const auto& [key, cell] : *cells) {
        if (cell.section.deadly()) continue;
        const int description = cell.section.descriptionLines();
        const int common = cell.position.floor == streetFloor ? streetCommon : buildingCommon;
        const auto found = screens.find(cell.label);
        const std::vector<Screen> states = found != screens.end() ? found->second : std::vector<Screen>{{0, common}};
        for (const Screen& s : states) {
            const int shown = s.overDescription ? std::max(description, s.events) : description + s.events;
            EXPECT_LE(shown + s.answer, screenBudget) << cell.label << " with " << s.events << " event lines";
            if (s.overDescription) {
                EXPECT_LE(description, s.events) << cell.label << ": the event at row 3 must cover it";
            }
        }
    }
    EXPECT_EQ(cellOf("Biologie").section.descriptionLines(), 1);
    const Section laps = loadSection("lokace10.tex", "Beh");
    EXPECT_LE(laps.descriptionLines(), screenBudget);
    EXPECT_LE(cellOf("Salina").section.descriptionLines(), screenBudget);
}

}  // namespace
}  // namespace qxb
