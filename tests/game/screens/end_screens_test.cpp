// The death screen with its menu and farewell, and the victory screen.
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "scratch_directory.h"

#include "console/console.h"
#include "console/virtual/virtual_console.h"
#include "game/core/effects.h"
#include "game/core/game_state.h"
#include "game/saves/saves.h"
#include "game/screens/screens.h"
#include "game/shell/shell.h"
#include "game/world/world.h"

namespace qxb {
namespace {

namespace fs = std::filesystem;
namespace key = console::key;

// A player who got somewhere before dying.
GameState deadPlayer()
{
    // The six fields set here all differ from the values isNewGame expects, for example score 123
    // against 0 and world entries 2 against 1. A reset that forgets one of them therefore fails
    // the check.
    GameState state;
    state.position = {.row = 7, .column = 3, .floor = 1};
    state.label = "Chodba_trida_A";
    state.score = 123;
    state.world.fill(2);
    state.carried.fill(1);
    state.locationFile = "lokace1.tex";
    return state;
}

// Stands for "the state was reset": it compares whole values, so one world or carried entry left
// over from the dead player makes it false.
bool isNewGame(const GameState& s)
{
    // Nineteen ones are listed. Aggregate initialisation fills an array's unlisted entries with 0,
    // which is also how the empty braces after carried come to mean all zeros.
    return s.label == "Zastavka" && s.score == 0 && s.position == Position{.row = 4, .column = 1, .floor = 10} &&
           s.locationFile == "lokace10.tex" && s.world == std::array<std::uint8_t, worldCount>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
                                                                                           1, 1, 1, 1, 1, 1, 1, 1, 1} &&
           s.carried == std::array<std::uint8_t, carriedCount>{};
}

// How a run of an end screen ended.
struct Outcome {
    // run() fills in exactly one of these three. A test that asserts one of them thereby rules out
    // the other two endings.
    bool returned = false;
    bool waitingForKey = false;  // the script ran out: the screen is as the player sees it
    std::optional<int> exitCode;
};

// Turns the ways an end screen can stop into a value. Bodies capture their state by reference, so
// changes made before an exception are still there to check afterwards. An exception of another
// type passes through and fails the test.
template <typename Body>
Outcome run(Body&& body)
{
    Outcome r;
    try {
        body();
        // Reached only when the body came back normally, since both other endings are thrown past
        // it.
        r.returned = true;
    } catch (const vcon::KeysExhausted&) {
        r.waitingForKey = true;
    } catch (const vcon::ProgramEnded& ended) {
        r.exitCode = ended.exitCode;
    }
    return r;
}

// The row the selection bar stands on: its cells are yellow on blue.
int barRow()
{
    // Stays 0 when no row carries a full bar. As the menu rows are 18 to 20, 0 can't be mistaken
    // for a row.
    int found = 0;
    for (int row = 18; row <= 20; ++row) {
        // All 24 cells from column 28 to 51 must have the bar's colours. One odd cell sends the
        // row to the check for ordinary rows below.
        bool bar = true;
        for (int column = 28; column <= 51; ++column) {
            const console::Cell& c = vcon::cell(column, row);
            bar = bar && c.foreground == 14 && c.background == 1;
        }
        if (bar) {
            EXPECT_EQ(found, 0) << "two bars";
            found = row;
        } else {
            // A row without the bar must be fully back in the menu's colours, 11 on 3, so a
            // fragment left by a moved bar is reported. Blank cells pass in any colours.
            for (int column = 28; column <= 51; ++column) {
                const console::Cell& c = vcon::cell(column, row);
                EXPECT_TRUE(c.ch == ' ' || (c.foreground == 11 && c.background == 3)) << column << "," << row;
            }
        }
    }
    return found;
}

// The bytes shown from a position, as many as `expected` has.
std::string bytesAt(int column, int row, std::string_view expected)
{
    // The length comes from the expected text, so its leading and trailing spaces are part of the
    // comparison.
    return vcon::regionBytes(column, row, static_cast<int>(expected.size()));
}

// Looks at text only. Colours don't count, which is why the restart test checks the background
// separately.
bool screenBlank()
{
    for (int row = 1; row <= console::screenRows; ++row)
        if (!vcon::rowText(row).empty()) return false;
    return true;
}

// Each test runs in a fresh directory of its own on a fresh console.
class EndScreensTest : public ::testing::Test {
protected:
    // The console is reset before it is started. Tests that play several scenarios repeat this
    // pair themselves, because SetUp runs once per test and not once per scenario.
    void SetUp() override
    {
        vcon::reset();
        console::start(CodePage::cp852);
    }
    test::ScratchDirectory scratch_;
};

TEST_F(EndScreensTest, DeathScreenShowsTheScoreAtDeathAndResetsBeforeTheChoice)
{
    GameState state = deadPlayer();
    // No key is scripted, so the first read ends the run with the menu still standing and can be
    // inspected below.
    const Outcome r = run([&] { deathScreen(state); });
    ASSERT_TRUE(r.waitingForKey);
    EXPECT_EQ(vcon::regionText(29, 7, 23), "*   YOU  HAVE  DIED   *");
    // The width counts screen cells, not bytes: the accented letter fills one of the 19 cells but
    // takes two bytes in a UTF-8 literal.
    EXPECT_EQ(vcon::regionText(31, 9, 19), "-   Chcípl  jsi   -");
    // One space before the number, none after it but the text's own.
    EXPECT_EQ(bytesAt(21, 12, " Your score is 123 points of 255 possible "), " Your score is 123 points of 255 possible ");
    EXPECT_EQ(vcon::regionText(15, 16, 34), "What do you want (čtó ty chóčeš):");
    EXPECT_EQ(vcon::regionText(30, 18, 17), "'Q' - quit to DOS");
    EXPECT_EQ(vcon::regionText(30, 19, 18), "'R' - restart game");
    EXPECT_EQ(vcon::regionText(30, 20, 20), "'L' - load save game");
    EXPECT_EQ(vcon::cell(29, 7).foreground, 14);
    EXPECT_EQ(vcon::cell(22, 12).foreground, 5);
    EXPECT_EQ(vcon::cell(15, 16).foreground, 11);
    EXPECT_EQ(vcon::cell(1, 1).background, 3);
    EXPECT_EQ(vcon::cell(7, 2).ch, 201);  // the frame's corner
    // In code page 852, 201 and 188 are the upper left and lower right corners of a double line,
    // so the frame spans columns 7 to 73 and rows 2 to 24.
    EXPECT_EQ(vcon::cell(73, 24).ch, 188);
    EXPECT_EQ(barRow(), 20);
    EXPECT_FALSE(vcon::cursorVisible());
    // The screen shows 123 while the state already holds score 0, so the score is taken before the
    // reset and the reset comes before any choice.
    EXPECT_TRUE(isNewGame(state));
}

TEST_F(EndScreensTest, ArrowsMoveTheBarAndWrap)
{
    struct Case {
        std::vector<unsigned char> arrows;
        int row;
    };
    // The bar starts on row 20. Three ups go 20, 19, 18 and wrap to 20; down then up crosses the
    // wrap both ways, 20, 18, 20. Left, right and home leave it in place.
    const Case cases[] = {
        {{}, 20},
        {{key::up}, 19},
        {{key::up, key::up}, 18},
        {{key::up, key::up, key::up}, 20},
        {{key::down}, 18},
        {{key::down, key::down}, 19},
        {{key::down, key::up}, 20},
        {{key::left, key::right, key::home}, 20},
    };
    for (const Case& c : cases) {
        // Each case needs its own console, since the bar position is read from the cells and must
        // not come from the case before.
        vcon::reset();
        console::start(CodePage::cp852);
        for (unsigned char code : c.arrows) vcon::typeExtended(code);
        GameState state = deadPlayer();
        ASSERT_TRUE(run([&] { deathScreen(state); }).waitingForKey);
        EXPECT_EQ(barRow(), c.row) << c.arrows.size() << " arrows";
    }
}

TEST_F(EndScreensTest, ExtendedKeysNeverChoose)
{
    // Page Down's second code is Q's, Insert's R's; 76 is L's, 13 Enter's.
    for (unsigned char code : {key::pageDown, key::insert, static_cast<unsigned char>('L'), key::enter,
                               static_cast<unsigned char>('q')})
        vcon::typeExtended(code);
    GameState state = deadPlayer();
    const Outcome r = run([&] { deathScreen(state); });
    ASSERT_TRUE(r.waitingForKey);
    // Shows that all five keys were read and passed over. Without it, a screen that stopped early
    // could look the same.
    EXPECT_EQ(vcon::keysLeft(), 0u);
    EXPECT_EQ(vcon::regionText(30, 20, 20), "'L' - load save game");
    EXPECT_EQ(barRow(), 20);
}

TEST_F(EndScreensTest, EnterChoosesTheBarsRow)
{
    // On the start row Enter opens the load dialog.
    vcon::typeKey(key::enter);
    // The script holds only Enter, so the run stops at the load dialog's first read and its title
    // is still on screen.
    GameState state = deadPlayer();
    ASSERT_TRUE(run([&] { deathScreen(state); }).waitingForKey);
    EXPECT_EQ(vcon::regionText(34, 4, 11), "* L O A D *");

    // One row up it restarts.
    vcon::reset();
    console::start(CodePage::cp852);
    vcon::typeExtended(key::up);
    vcon::typeKey(key::enter);
    state = deadPlayer();
    EXPECT_TRUE(run([&] { deathScreen(state); }).returned);
    EXPECT_TRUE(isNewGame(state));

    // Two rows up it quits.
    vcon::reset();
    console::start(CodePage::cp852);
    vcon::typeExtended(key::up);
    vcon::typeExtended(key::up);
    vcon::typeKey(key::enter);
    // Quitting shows the farewell, which waits for a key. Without this one the run would end as
    // waitingForKey and give no exit code.
    vcon::typeKey(' ');
    state = deadPlayer();
    // An empty optional never equals 0, so this also fails when the program didn't end at all.
    EXPECT_EQ(run([&] { deathScreen(state); }).exitCode, 0);
}

TEST_F(EndScreensTest, RestartInEitherCase)
{
    for (std::string_view keys : {"r", "R", "x7 r"}) {  // other plain keys only redraw the bar
        vcon::reset();
        console::start(CodePage::cp852);
        vcon::typeKeys(keys);
        GameState state = deadPlayer();
        const Outcome r = run([&] { deathScreen(state); });
        ASSERT_TRUE(r.returned) << keys;
        EXPECT_TRUE(isNewGame(state)) << keys;
        EXPECT_TRUE(screenBlank()) << keys;
        // The menu's background is 3, so 0 here shows that the screen was really cleared to black
        // and not merely overwritten with spaces.
        EXPECT_EQ(vcon::cell(1, 1).background, 0);
        EXPECT_TRUE(vcon::cursorVisible());
    }
}

TEST_F(EndScreensTest, CancelledLoadRestarts)
{
    for (std::string_view choice : {"l", "L"}) {
        vcon::reset();
        console::start(CodePage::cp852);
        vcon::typeKeys(choice);
        vcon::typeLine("");  // no name: the dialog cancels
        vcon::typeKey(' ');
        GameState state = deadPlayer();
        ASSERT_TRUE(run([&] { deathScreen(state); }).returned) << choice;
        // The state was reset before the menu appeared, so a load that is called off leaves a new
        // game and not the dead player.
        EXPECT_TRUE(isNewGame(state)) << choice;
        EXPECT_TRUE(screenBlank());
    }
}

TEST_F(EndScreensTest, LoadChoiceRestoresASave)
{
    GameState saved = deadPlayer();
    // The name and the closing key must be queued before saveGame is called. It runs outside
    // run(), so an exhausted script would throw straight out of the test.
    vcon::typeLine("hra");
    vcon::typeKey(' ');
    saveGame(saved, saved.label);

    vcon::reset();
    console::start(CodePage::cp852);
    vcon::typeKey('l');
    vcon::typeLine("hra");
    vcon::typeKey(' ');
    GameState state;
    // Neither 0 nor 123, so the score checked below can't be a leftover: a restart would give 0
    // and only the save gives 123.
    state.score = 9;
    ASSERT_TRUE(run([&] { deathScreen(state); }).returned);
    EXPECT_EQ(state.label, "Chodba_trida_A");
    EXPECT_EQ(state.score, 123);
    EXPECT_EQ(state.position, saved.position);
    EXPECT_EQ(state.locationFile, "lokace1.tex");
}

TEST_F(EndScreensTest, QuitShowsTheFarewellAndEndsWithZero)
{
    // With nothing typed after the choice, the run stops at the farewell's key wait and its box
    // can be examined.
    vcon::typeKey('q');
    GameState state = deadPlayer();
    ASSERT_TRUE(run([&] { deathScreen(state); }).waitingForKey);
    EXPECT_EQ(vcon::regionBytes(21, 7, 40), std::string(40, ' '));
    EXPECT_EQ(vcon::regionBytes(21, 8, 40), "    G O O D   B Y E,   B A S T A R D    ");
    EXPECT_EQ(vcon::regionBytes(21, 10, 40), "          Hasta la vista, baby          ");
    for (int row = 7; row <= 11; ++row) {
        // The box is 40 cells wide from column 21, so 60 is its last column, and column 61,
        // checked below, shows the screen's background 3 again.
        EXPECT_EQ(vcon::cell(21, row).background, 4) << row;
        EXPECT_EQ(vcon::cell(60, row).background, 4) << row;
    }
    EXPECT_EQ(vcon::cell(61, 8).background, 3);
    // Four spaces lead the text from column 21, so column 25 holds its first letter. In the same
    // way ten spaces put the line on row 10 at column 31.
    EXPECT_EQ(vcon::cell(25, 8).foreground, 3);
    EXPECT_EQ(vcon::cell(31, 10).foreground, 2);
    EXPECT_EQ(vcon::regionText(10, 15, 61), "You leave the Gymnasium under the tyrany of a stupid tarvosk?");
    EXPECT_EQ(vcon::regionText(25, 16, 31), "So you don't want to be a hero?");
    EXPECT_EQ(vcon::regionText(31, 17, 19), "You go out so soon?");
    EXPECT_EQ(vcon::regionText(34, 18, 13), "You're a rat!");
    EXPECT_EQ(vcon::cell(10, 15).foreground, 12);
    EXPECT_EQ(vcon::cell(34, 18).foreground, 4);
    EXPECT_EQ(vcon::cell(7, 2).ch, 201);

    vcon::reset();
    console::start(CodePage::cp852);
    // The space answers the farewell's wait, so this run goes on to the end of the program and the
    // closing lines.
    vcon::typeKeys("Q ");
    state = deadPlayer();
    const Outcome r = run([&] { deathScreen(state); });
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(vcon::rowText(1), "  Thank you for playing Operation Tarvosk II.");
    EXPECT_EQ(vcon::rowText(2), "  Welcome to DOS and come back later.");
    EXPECT_EQ(console::cursorRow(), 3);
    EXPECT_EQ(vcon::keysLeft(), 0u);
}

// The victory screen plays its three pages from the story file, then the
// congratulation; the test waits at its last key.
class VictoryScreenTest : public EndScreensTest {
protected:
    // The base part must come first, as it resets the console and would discard keys typed before
    // it. A failed ASSERT here keeps the test body from running.
    void SetUp() override
    {
        EndScreensTest::SetUp();
        const fs::path story = fs::path(QXB_DIST_DIR) / "cs" / "story.tex";
        ASSERT_TRUE(fs::exists(story)) << story;
        // The only data file here: a page read from any other file would end
        // the program with a run-time error.
        fs::copy_file(story, "story.tex");
        vcon::typeKeys("abc");  // one key after each page
        // Three keys carry the run past the three pages. The next wait, after the congratulation,
        // finds the script empty and leaves the finished screen and the tone log for the tests.
        ASSERT_TRUE(run([] { victoryScreen(77); }).waitingForKey);
    }
};

TEST_F(VictoryScreenTest, TextsStandAtTheirPlaces)
{
    EXPECT_EQ(bytesAt(21, 5, "***  C O N G R A T U L A T I O N  ***"), "***  C O N G R A T U L A T I O N  ***");
    EXPECT_TRUE(vcon::cell(21, 5).blink);
    EXPECT_EQ(vcon::cell(21, 5).foreground, 6);
    // The banner is 37 cells wide, columns 21 to 57, so 55 is the first of its closing stars.
    // Column 24 is the gap after the opening ones and doesn't blink.
    EXPECT_TRUE(vcon::cell(55, 5).blink);
    EXPECT_FALSE(vcon::cell(24, 5).blink);
    EXPECT_EQ(vcon::cell(26, 5).foreground, 5);
    EXPECT_EQ(bytesAt(20, 10, "* You have won Operation Tarvosk  II *"), "* You have won Operation Tarvosk  II *");
    EXPECT_EQ(bytesAt(20, 11, "  -   from  Ornavex Corporation   -  "), "  -   from  Ornavex Corporation   -  ");
    EXPECT_EQ(vcon::cell(22, 10).foreground, 12);
    // Two spaces stand before the two-digit 77, where the death screen has one before 123.
    EXPECT_EQ(bytesAt(18, 14, " Your score is  77 points of 255 possible "), " Your score is  77 points of 255 possible ");
    EXPECT_EQ(vcon::cell(19, 14).foreground, 2);
    EXPECT_EQ(bytesAt(31, 22, "Good bye, bastard"), "Good bye, bastard");
    EXPECT_EQ(vcon::cell(31, 22).foreground, 3);
    EXPECT_EQ(vcon::cell(1, 1).background, 1);
    EXPECT_EQ(vcon::cell(7, 2).ch, 201);
    EXPECT_EQ(vcon::cell(73, 24).ch, 188);
    // The banner wiped out the posts and the underscores; the face is gone.
    for (int row : {6, 7, 8, 9, 12, 13, 15, 16, 17, 18, 19, 20, 21, 23, 25}) {  // rows without text or frame
        EXPECT_EQ(vcon::cell(38, row).ch, ' ') << row;
        EXPECT_EQ(vcon::cell(71, row).ch, ' ') << row;
        EXPECT_EQ(vcon::cell(21, row).ch, ' ') << row;
    }
    EXPECT_EQ(vcon::regionBytes(58, 5, 15), std::string(15, ' '));  // up to the frame
    EXPECT_FALSE(vcon::cursorVisible());
}

TEST_F(VictoryScreenTest, BannerAndFaceSoundAsTheyMove)
{
    std::vector<std::pair<unsigned, std::uint64_t>> expected;
    // 22 tones falling from 860 to 230 hertz. The count ends at 5, the row where the banner
    // finally stands.
    for (int n = 26; n >= 5; --n) expected.emplace_back(30 * n + 80, 200);
    // 18 equal tones; the count ends at 21, the banner's first column.
    for (int n = 38; n >= 21; --n) expected.emplace_back(250, 125);
    // 22 tones rising from 280 to 1120 hertz, which makes 62 expected tones in all.
    for (int i = 5; i <= 26; ++i) expected.emplace_back(40 * i + 80, 200);
    const std::vector<vcon::Tone> log = vcon::toneLog();
    // Must be fatal: the sizes are unsigned, so with a shorter log the subtraction below would
    // wrap to a huge index.
    ASSERT_GE(log.size(), expected.size());
    // The expected tones are matched against the end of the log, so whatever sounded earlier, such
    // as the frame, needn't be listed.
    const std::size_t first = log.size() - expected.size();
    for (std::size_t k = 0; k < expected.size(); ++k) {
        EXPECT_EQ(log[first + k].hertz, expected[k].first) << k;
        EXPECT_EQ(log[first + k].length, expected[k].second) << k;
    }
    // Half a second of silence between the frame and the rising banner.
    EXPECT_EQ(log[first].start - (log[first - 1].start + log[first - 1].length), 500u);
}

}  // namespace
}  // namespace qxb
