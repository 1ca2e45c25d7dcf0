// locationEvents: what each location adds in each state, where it writes,
// the deaths on arrival, and the biology lesson that ends with the walkman.
#include <gtest/gtest.h>

#include <functional>

#include "game/rules/narration.h"
#include "rules_area_support.h"
#include "textfiles/cptext.h"

namespace qxb {
namespace {

using namespace areatest;

// Where the turn loop leaves the cursor: under a short description.
constexpr int descriptionEnd = 8;

// Reads screen rows from `first` down to row 25 and stops at the first empty one. A blank row
// therefore ends the result even if text follows further down, and an empty vector means that row
// `first` itself is blank.
std::vector<std::string> rowsFrom(int first)
{
    std::vector<std::string> rows;
    for (int row = first; row <= 25; ++row) {
        std::string text = vcon::rowText(row);
        if (text.empty()) break;
        rows.push_back(std::move(text));
    }
    return rows;
}

// One location in one state. The setup runs on a fresh game already standing at `label`, so a case
// names only what differs from the start. The first row is 3 for the two cases whose text is
// written over the description, and 8 for the rest.
struct Case {
    std::string_view label;
    std::function<void(GameState&)> setup;
    std::size_t lines;  // 0: nothing is shown
    bool death = false;
    int firstRow = descriptionEnd;
};

// Runs the events with the cursor under the description and no key to spare.
std::vector<std::string> eventsOf(GameState& state, int firstRow)
{
    // The cursor goes to row 8 whatever `firstRow` says, because the turn loop would leave it
    // there. An event that writes from row 3 has to move the cursor itself, and `firstRow` only
    // tells the test where to look.
    freshConsole();
    console::gotoXY(1, descriptionEnd);
    // A recognisable value for the caller to look at afterwards: it is still there after an
    // ordinary event, while a death replaces it with `deathMarker`.
    state.lines[0] = "  sjv ";
    locationEvents(state);
    return rowsFrom(firstRow);
}

// Each case builds its own game, so the order of the table does not matter. What a case proves is
// that arriving only shows text: the world, the carried things and the score must come out as they
// went in, even when the player dies.
TEST(LocationEvents, EachLabelAndStateShowsItsLines)
{
    const auto none = [](GameState&) {};
    // The inner lambda captures by value because it outlives the call that makes it; references to
    // `i` and `v` would dangle by the time the case runs.
    const auto set = [](std::size_t i, std::uint8_t v) { return [=](GameState& s) { s.world[i] = v; }; };
    const Case cases[] = {
        {"Ospap_plac", none, 2},
        {"Ospap_plac", set(world::moneyOnSquare, 2), 0},
        {"Union", none, 4, false, 3},
        {"Union", set(world::fantaInShop, 2), 0},
        {"Pred_hristem", none, 4},
        {"Pred_hristem", set(world::gatePadlock, 2), 0},
        {"Satna_divky", none, 2},
        {"Satna_divky", set(world::mealTicketOnFloor, 2), 0},
        {"Pocitace", none, 1},
        {"Pocitace", set(world::axeOnFloor, 2), 0},
        {"Kabinet_cestinarky", none, 7, false, 3},
        {"Kabinet_cestinarky", set(world::languageTeacher, 2), 2},
        {"Kabinet_cestinarky", set(world::languageTeacher, 3), 0},
        {"Trida_A", none, 3},
        {"Trida_A", set(world::classroomA, 2), 0},
        {"Trida_B", none, 5},
        {"Trida_B", set(world::beastsQuestion, 2), 0},
        {"WC_divky", none, 1},
        {"WC_divky", set(world::walkmanByCorpse, 2), 0},
        {"Sklad", none, 0},
        {"Sklad", set(world::informaticsTeacher, 2), 2},
        {"Sklad", set(world::informaticsTeacher, 3), 1},
        {"Chodba1_1", none, 4},
        {"Chodba1_1", set(world::informaticsTeacher, 2), 0},
        {"Chodba1_2", none, 2},
        {"Chodba1_2", set(world::walkmanPlayback, 3), 0},  // the walkman drowns the droning out
        {"Chodba1_2", set(world::biologyTeacher, 2), 0},
        {"Biologie", none, 3 + 5, true},
        {"Biologie", set(world::biologyTeacher, 2), 1},
        {"Biologie", set(world::biologyTeacher, 3), 1},
        {"Kabinet_fyzika", none, 4, true},
        {"Kabinet_fyzika", set(world::physicsTeacher, 2), 3},
        {"Kabinet_fyzika", set(world::physicsTeacher, 3), 2},
        {"Kabinet_fyzika", set(world::physicsTeacher, 4), 1},
        {"Kabinet_fyzika", set(world::physicsTeacher, 5), 0},
        {"Chodba2_3", none, 0},
        {"Chodba2_3", [](GameState& s) { s.world[world::franciumOnShelf] = 2; s.carried[carried::francium] = 1; }, 3, true},
        {"Chodba2_3", [](GameState& s) { s.world[world::franciumOnShelf] = 2; s.carried[carried::francium] = 1; s.world[world::chemistryTeacher] = 2; }, 0},
        {"Kabinet_chemie", none, 3},
        {"Kabinet_chemie", set(world::chemistryTeacher, 2), 2},
        {"Kabinet_chemie", [](GameState& s) { s.world[world::chemistryTeacher] = 2; s.world[world::franciumOnShelf] = 2; }, 1},
        {"Kabinet_chemie", set(world::franciumOnShelf, 2), 2},
        {"Chemie", none, 1, true},
        {"Chemie", set(world::chemistryTeacher, 2), 1},
        {"Zastavka", none, 0},
        {"Chodba_3", none, 0},
    };
    for (const Case& c : cases) {
        GameState state = gameAt({c.label, {}});
        c.setup(state);
        SCOPED_TRACE(std::string(c.label));
        // The copy has to be taken after the setup and before the events, or the comparisons below
        // would report the setup's own changes.
        const GameState before = state;
        const std::vector<std::string> rows = eventsOf(state, c.firstRow);
        expectAnswerLayout(rows, c.lines);
        // Death is recognised by the marker alone; the number of lines cannot tell it, as the
        // chemistry room shows one line both when its teacher kills and when she is dead.
        EXPECT_EQ(state.lines[0], c.death ? deathMarker : std::string_view("  sjv "));
        EXPECT_EQ(state.world, before.world);
        EXPECT_EQ(state.carried, before.carried);
        EXPECT_EQ(state.score, before.score);
        // An event that jumps to row 3 must also leave the cursor right under its last line: four
        // lines in the shop end with the cursor on row 7, seven in the language teacher's office
        // on row 10.
        if (c.firstRow != descriptionEnd) {
            EXPECT_EQ(console::cursorRow(), c.firstRow + static_cast<int>(c.lines));
        }
    }
}

// Rows 3 to 6 are filled with 79 x's to stand for a long description, then the event writes over
// them. A line that is printed without clearing the rest of its row leaves x's at its right end.
TEST(LocationEvents, TheTextsWrittenOverTheDescriptionLeaveNothingOfIt)
{
    for (std::string_view label : {"Union", "Kabinet_cestinarky"}) {
        GameState state = gameAt({label, {}});
        freshConsole();
        for (int row = 3; row <= 6; ++row) {
            console::gotoXY(1, row);
            console::write(std::string(79, 'x'));
        }
        console::gotoXY(1, descriptionEnd);
        state.lines[0] = "  s ";
        locationEvents(state);
        // The search starts at offset 60, so only the right end of the row is examined. A row
        // shorter than that gives npos too, which is the wanted result.
        for (int row = 3; row <= 6; ++row)
            EXPECT_EQ(vcon::rowText(row).find('x', 60), std::string::npos) << label << " row " << row;
    }
}

// Both calls use the same state, while `eventsOf` starts each with a fresh console. Equal rows
// therefore mean that the event does not mark the money as already shown.
TEST(LocationEvents, TheMoneyIsPointedOutOnEveryTurn)
{
    GameState state = gameAt({"Ospap_plac", {}});
    const std::vector<std::string> first = eventsOf(state, descriptionEnd);
    EXPECT_EQ(eventsOf(state, descriptionEnd), first);
    EXPECT_EQ(first.size(), 2u);
}

// The biology room entered with the walkman playing: the lesson, the stroke
// and the battery's end, a key, eleven rows gone from row 4, 15 points,
// then the straw on row 4.
TEST(LocationEvents, TheBiologyTeacherDiesOfTheWalkman)
{
    GameState state = gameAt({"Biologie", {5, 2, 2}});
    // The lesson needs the walkman both carried and playing. Playback 4 is a battery partly
    // drained by moves; the next test starts from 2, a walkman just switched on, and gets the
    // lesson as well.
    state.carried[carried::walkman] = 1;
    state.world[world::walkmanByCorpse] = 2;
    state.world[world::walkmanPlayback] = 4;
    freshConsole();
    console::gotoXY(1, 3);
    // Markers above and below the lesson show the extent of the deletion: row 3 must stay in
    // place, and row 24 must move up to row 13.
    console::write("  first description line");
    console::gotoXY(1, 24);
    console::write("  below the lesson");
    console::gotoXY(1, 4);
    // Exactly one key is supplied. A second wait would throw `KeysExhausted`, and a missing wait
    // would leave the key behind for the check below.
    vcon::typeKeys(" ", keyTime);
    locationEvents(state);

    EXPECT_EQ(vcon::keysLeft(), 0u);
    EXPECT_EQ(state.carried[carried::walkman], 0);
    EXPECT_EQ(state.world[world::walkmanPlayback], 0);
    EXPECT_EQ(state.world[world::biologyTeacher], 2);
    EXPECT_EQ(state.score, 15);
    EXPECT_TRUE(jingleAfterKey());
    EXPECT_EQ(state.lines[0], std::string_view{});
    EXPECT_EQ(vcon::rowText(3), "  first description line");
    EXPECT_EQ(vcon::rowText(4),
              vcon::utf8("  Z biologa zbyla jen kupka slámy. U jednoho stébla leží klíč od ředitelny."_cp));
    EXPECT_EQ(vcon::rowText(24 - 11), "  below the lesson");  // moved up by the eleven deleted rows
    // The straw is written on row 4, where the lesson began, so the next text goes on row 5.
    EXPECT_EQ(console::cursorRow(), 5);

    // The next turn shows only the straw, and no more points.
    const std::vector<std::string> later = eventsOf(state, descriptionEnd);
    EXPECT_EQ(later, std::vector<std::string>{vcon::utf8(
                         "  Z biologa zbyla jen kupka slámy. U jednoho stébla leží klíč od ředitelny."_cp)});
    EXPECT_EQ(state.score, 15);
}

// No key is typed, so the exception freezes the screen as the player sees it while the game waits.
// Ten lines from row 5 fill rows 5 to 14, which puts the two lines of the battery's end on rows 13
// and 14.
TEST(LocationEvents, TheLessonsLastLinesAreTheBatterysEnd)
{
    GameState state = gameAt({"Biologie", {5, 2, 2}});
    state.carried[carried::walkman] = 1;
    state.world[world::walkmanByCorpse] = 2;
    state.world[world::walkmanPlayback] = 2;
    freshConsole();
    console::gotoXY(1, 5);
    EXPECT_THROW(locationEvents(state), vcon::KeysExhausted);  // stops at its key wait
    expectAnswerLayout(rowsFrom(5), 10);
    // The leak text is one string with a line break in it, and the screen shows it as two rows, so
    // it is split here before comparing.
    const std::size_t lineBreak = walkmanLeakText.find('\n');
    EXPECT_EQ(vcon::rowText(13), vcon::utf8(walkmanLeakText.substr(0, lineBreak)));
    EXPECT_EQ(vcon::rowText(14), vcon::utf8(walkmanLeakText.substr(lineBreak + 1)));
    EXPECT_EQ(state.score, 0);  // points only after the key
}

}  // namespace
}  // namespace qxb
