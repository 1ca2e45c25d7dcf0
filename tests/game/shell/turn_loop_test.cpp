// The start-up check of the files and the turn loop, played with scripted
// keys on a small street level of its own.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>

#include "console/console.h"
#include "console/virtual/virtual_console.h"
#include "game/core/effects.h"
#include "game/core/game_state.h"
#include "game/screens/screens.h"
#include "game/shell/shell.h"
#include "game/world/world.h"
#include "world_fixture.h"

namespace qxb {
namespace {

using test::ScratchDirectory;

// A key press of the script: a typed line (then Enter), or one plain key.
struct Key {
    std::string line;
    bool enter = true;
};
Key press(char c) { return {std::string(1, c), false}; }
Key extended(unsigned char code) { return {std::string{'\0', static_cast<char>(code)}, false}; }

class TurnLoopTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::writeFile("lokace10.tex", test::encodeSource(test::fixtureSource("walk_lokace10.txt")));
    }

    // Plays from a new game until the script runs out of keys.
    void play(std::initializer_list<Key> keys)
    {
        vcon::reset();
        console::start(CodePage::cp852);
        for (const Key& key : keys) {
            if (key.enter)
                vcon::typeLine(key.line);
            else
                vcon::typeKeys(key.line);
        }
        state = GameState{};
        EXPECT_THROW(playGame(state), vcon::KeysExhausted);
    }

    bool screenShows(std::string_view text) { return vcon::screenText().find(text) != std::string::npos; }

    // The prompt "> " at the start of some row below the header.
    bool promptShown()
    {
        for (int row = 2; row <= console::screenRows; ++row)
            if (vcon::rowText(row).rfind("  >", 0) == 0) return true;
        return false;
    }

    ScratchDirectory scratch;
    GameState state;
};

TEST_F(TurnLoopTest, TheFirstScreenShowsTheHeaderAndTheStartLocation)
{
    play({});
    EXPECT_EQ(vcon::regionText(3, 1, 40), "Operation Tarvosk II - Pelvard Droskel");
    EXPECT_EQ(vcon::regionText(59, 1, 22), "Points: 0 of 255");
    EXPECT_EQ(vcon::cell(3, 1).foreground, 7);
    EXPECT_EQ(vcon::cell(59, 1).foreground, 7);
    // Line 0 with the exits is never shown; the description starts on row 3.
    EXPECT_EQ(vcon::rowText(2), "");
    EXPECT_EQ(vcon::rowText(3), "  Zkušební zastávka.");
    EXPECT_EQ(vcon::rowText(4), "  Druhý řádek zastávky.");
    EXPECT_EQ(vcon::cell(3, 3).foreground, 15);
    EXPECT_TRUE(promptShown());
    EXPECT_EQ(state.label, "Zastavka");
    EXPECT_EQ(state.shownLabel, "Zastavka");
    EXPECT_EQ(state.lineCount, 2);
}

TEST_F(TurnLoopTest, DirectionLettersWalkFromCellToCell)
{
    struct Case {
        std::initializer_list<Key> keys;
        const char* label;
        const char* description;
    };
    const Case cases[] = {
        {{{"v"}}, "Chodnik_Union", "  Zkušební chodník u Unionu."},
        {{{"V"}}, "Chodnik_Union", "  Zkušební chodník u Unionu."},
        {{{"v"}, {"s"}}, "Chodnik_Ospap", "  Zkušební chodník u Ospapu."},
        {{{"v"}, {"s"}, {"v"}}, "Ospap_plac", "  Zkušební plácek."},
        {{{"v"}, {"s"}, {"v"}, {"z"}, {"j"}, {"z"}}, "Zastavka", "  Zkušební zastávka."},
        // Only the first word counts as the verb.
        {{{"v jdu dal"}}, "Chodnik_Union", "  Zkušební chodník u Unionu."},
    };
    for (const Case& c : cases) {
        play(c.keys);
        EXPECT_EQ(state.label, c.label);
        EXPECT_EQ(state.shownLabel, c.label);
        EXPECT_EQ(gridLabel(state.position), c.label);
        EXPECT_EQ(state.locationFile, "lokace10.tex");
        EXPECT_EQ(vcon::rowText(3), c.description) << c.label;
        EXPECT_EQ(vcon::regionText(3, 1, 40), "Operation Tarvosk II - Pelvard Droskel");
    }
}

TEST_F(TurnLoopTest, ADirectionWithoutAnExitIsRefusedUntilTheNextKey)
{
    play({{"v"}, {"v"}});
    EXPECT_TRUE(screenShows("  Hele, přečti si pořádně popis lokace!"));
    EXPECT_TRUE(screenShows("  Tímhle směrem se jít nedá, ty pako!"));
    EXPECT_EQ(state.label, "Chodnik_Union");
    EXPECT_EQ(state.position, (Position{.row = 4, .column = 2, .floor = 10}));

    // The key clears it away: the same place is drawn again.
    play({{"v"}, {"v"}, press('x')});
    EXPECT_FALSE(screenShows("Hele"));
    EXPECT_EQ(vcon::rowText(3), "  Zkušební chodník u Unionu.");
    EXPECT_EQ(state.label, "Chodnik_Union");
}

TEST_F(TurnLoopTest, ExitsComeFromLineZero)
{
    struct Case {
        const char* line0;  // the source line after the header
        const char* exits;
    };
    const Case cases[] = {
        {"nvd", "nvd"},
        {"%line", ""},
        {"sj vz", "sj vz"},
        {"sjv", "sjv"},
    };
    for (const Case& c : cases) {
        test::writeFile("lokace10.tex", test::encodeSource(std::string("%Zastavka\n") + c.line0 + "\n%line popis\n%\n"));
        play({});
        ExitSet expected;
        for (const char* e = c.exits; *e != '\0'; ++e) expected.set(static_cast<unsigned char>(*e));
        EXPECT_EQ(state.exits, expected) << "line 0 from \"" << c.line0 << "\"";
    }
}

// Read system calls made by this process so far.
long readCalls()
{
    std::ifstream io("/proc/self/io");
    std::string key;
    long value = 0;
    while (io >> key >> value)
        if (key == "syscr:") return value;
    return -1;
}

TEST_F(TurnLoopTest, ACommandThatChangesNothingRedrawsFromMemory)
{
    const long before = readCalls();
    if (before < 0) GTEST_SKIP() << "no /proc/self/io";
    play({{""}});
    const long oneTurn = readCalls() - before;
    const long middle = readCalls();
    play({{""}, {""}, {""}, {""}, {""}, {""}, {""}, {""}});
    const long eightTurns = readCalls() - middle;
    EXPECT_GT(oneTurn, 0);
    EXPECT_EQ(eightTurns, oneTurn) << "the location file was read again for an unchanged label";
    EXPECT_EQ(vcon::rowText(3), "  Zkušební zastávka.");
}

TEST_F(TurnLoopTest, PointsShowAfterTheRedrawAndF9StartsAgain)
{
    // Taking the money on the square gives 5 points.
    play({{"v"}, {"s"}, {"v"}, {"vezmi penize"}, press('x')});
    EXPECT_EQ(state.score, 5);
    EXPECT_EQ(vcon::regionText(59, 1, 22), "Points: 5 of 255");
    EXPECT_EQ(vcon::rowText(3), "  Zkušební plácek.");

    play({{"v"}, {"s"}, {"v"}, {"vezmi penize"}, press('x'), extended(console::key::f9)});
    EXPECT_EQ(state.score, 0);
    EXPECT_EQ(state.label, "Zastavka");
    EXPECT_EQ(vcon::regionText(59, 1, 22), "Points: 0 of 255");
    EXPECT_EQ(vcon::rowText(3), "  Zkušební zastávka.");
}

TEST_F(TurnLoopTest, ADeadlyPlaceShowsNoPromptAndLeadsToTheDeathScreen)
{
    // The description of the deadly place, no prompt, the cursor hidden.
    play({{"s"}});
    EXPECT_EQ(vcon::rowText(3), "  Zkušební šalina tě přejela.");
    EXPECT_FALSE(promptShown());
    EXPECT_FALSE(vcon::cursorVisible());
    EXPECT_EQ(state.lines[0], "  halt ");

    // One key brings the death screen; restarting reads the start again.
    play({{"s"}, press('x')});
    EXPECT_TRUE(screenShows("YOU  HAVE  DIED"));
    EXPECT_EQ(state.shownLabel, "nothing");

    play({{"s"}, press('x'), press('r')});
    EXPECT_EQ(state.label, "Zastavka");
    EXPECT_EQ(state.shownLabel, "Zastavka");
    EXPECT_EQ(vcon::rowText(3), "  Zkušební zastávka.");
    EXPECT_TRUE(vcon::cursorVisible());
}

// The check of the program's own file and the six data files.
class DataFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        vcon::reset();
        console::start(CodePage::cp852);
        for (const char* name : {"qxb", "story.tex", "lokace10.tex", "lokace0.tex", "lokace1.tex", "lokace2.tex",
                                 "lokace3.tex"})
            test::writeFile(name, "x");
    }

    // The name in the message, or "" when the check passed.
    std::string missingName(std::string_view programName)
    {
        vcon::reset();
        console::start(CodePage::cp852);
        vcon::typeKey('x');
        const int exitCode = test::exitCodeOf([&] { checkDataFiles(programName); });
        if (exitCode == -1) return "";
        EXPECT_EQ(exitCode, 2) << "a missing file is a failure";
        EXPECT_EQ(vcon::keysLeft(), 0u) << "the message waits for a key";
        EXPECT_EQ(vcon::rowText(1), "");
        const std::string row = vcon::rowText(2);
        const std::string start = "  V této kopii Operation Tarvosk II chybí file '";
        EXPECT_EQ(row.substr(0, start.size()), start);
        EXPECT_EQ(row.back(), '\'');
        return row.substr(start.size(), row.size() - start.size() - 1);
    }

    ScratchDirectory scratch;
};

TEST_F(DataFilesTest, TheFirstMissingFileIsNamed)
{
    EXPECT_EQ(missingName("qxb"), "");
    EXPECT_EQ(missingName("/some/other/place/qxb"), "");  // its own file is looked for here

    ::unlink("lokace3.tex");
    ::unlink("lokace2.tex");
    EXPECT_EQ(missingName("qxb"), "lokace2.tex");

    ::unlink("story.tex");
    ::unlink("qxb");
    EXPECT_EQ(missingName("./qxb"), "qxb");
    test::writeFile("qxb", "x");
    EXPECT_EQ(missingName("./qxb"), "story.tex");
}

TEST_F(DataFilesTest, NamesMatchWithoutRegardToCase)
{
    ::unlink("lokace10.tex");
    ::unlink("qxb");
    test::writeFile("LOKACE10.TEX", "x");
    test::writeFile("QXB.EXE", "x");
    EXPECT_EQ(missingName("C:\\ORNAVEX\\QXB\\qxb.exe"), "");
}

TEST(FileExistsTest, PresentFilesOnly)
{
    ScratchDirectory scratch;
    test::writeFile("Hra1.sav", "obsah");
    ::mkdir("adresar", 0755);
    EXPECT_TRUE(fileExists("Hra1.sav"));
    EXPECT_TRUE(fileExists("HRA1.SAV"));
    EXPECT_FALSE(fileExists("hra2.sav"));
    EXPECT_FALSE(fileExists(""));
    EXPECT_FALSE(fileExists("adresar"));
    EXPECT_FALSE(fileExists("nikde/hra1.sav"));
    EXPECT_EQ(test::readWholeFile("Hra1.sav"), "obsah");
    EXPECT_FALSE(fileExists("hra2.sav")) << "the test must not create the file";
    EXPECT_FALSE(std::filesystem::exists("hra2.sav"));

    // A file the player may only read is there: a shared install must start.
    ::chmod("Hra1.sav", 0444);
    EXPECT_TRUE(fileExists("Hra1.sav"));
    // One he may not read is not (root reads everything).
    if (::geteuid() != 0) {
        ::chmod("Hra1.sav", 0);
        EXPECT_FALSE(fileExists("Hra1.sav"));
    }

    // The running program's own file is there while it runs.
    char self[4096];
    const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
    ASSERT_GT(length, 0);
    EXPECT_TRUE(fileExists(std::string_view(self, static_cast<std::size_t>(length))));
}

}  // namespace
}  // namespace qxb
