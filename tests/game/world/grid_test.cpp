// The grid of labels, the new game, movement by direction letters, and the
// built location files checked against the grid.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "console/console.h"
#include "console/virtual/virtual_console.h"
#include "game/core/game_state.h"
#include "game/world/world.h"
#include "world_fixture.h"

namespace qxb {
namespace {

// The floors that have a location file. The number serves both as the floor coordinate and as part
// of the file name, so floor 10, the street, is read from lokace10.tex.
constexpr std::uint8_t floors[] = {0, 1, 2, 3, 10};

// Takes floor, column, row, while the fields are initialised as row, column, floor; keep the
// argument order in mind when adding cases. The casts keep only the low 8 bits, so callers must
// stay within 0 to 255.
Position at(int floor, int column, int row)
{
    return {.row = static_cast<std::uint8_t>(row), .column = static_cast<std::uint8_t>(column),
            .floor = static_cast<std::uint8_t>(floor)};
}

TEST(GridTest, LabelsOfCells)
{
    struct Case {
        int floor, column, row;
        const char* label;
    };
    // Floor 255 is among the empty cells because a byte-sized floor 0 becomes 255 when it is
    // decremented, so a step down from the lowest floor has to land on no label.
    const Case cases[] = {
        {1, 2, 4, "Kabinet_cestinarky"}, {0, 3, 4, "Sklad"},        {0, 3, 7, "Satny_2"},
        {10, 1, 2, "Salina"},            {10, 1, 3, "Salina"},      {10, 1, 5, "Salina"},
        {10, 1, 4, "Zastavka"},          {2, 4, 6, "WCD_1"},        {3, 4, 6, "WCD_2"},
        {10, 5, 2, "Rozcesti"},          {1, 7, 7, "Chodba_schody"}, {0, 7, 7, "Satny_6"},
        {3, 2, 7, "Chemie"},             {2, 7, 7, "Chodba1_7"},    {1, 4, 8, "Trida_B"},
        // Cells without a label, inside and outside the grid.
        {10, 1, 1, ""}, {10, 2, 5, ""}, {10, 6, 2, ""}, {0, 1, 4, ""}, {2, 1, 5, ""}, {1, 0, 3, ""},
        {1, 8, 7, ""},  {1, 3, 0, ""},  {1, 3, 9, ""},  {4, 3, 4, ""}, {9, 3, 4, ""}, {11, 1, 4, ""},
        {255, 1, 4, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(gridLabel(at(c.floor, c.column, c.row)).view(), c.label)
            << "floor " << c.floor << " column " << c.column << " row " << c.row;
}

// The two totals differ by 2 because "Salina" stands on three street cells, rows 2, 3 and 5 of
// column 1. The set counts it once: 78 - 2 = 76, which leaves every other label on a single cell.
TEST(GridTest, SeventyEightCellsCarrySeventySixLabels)
{
    int cells = 0;
    std::set<std::string> labels;
    // The counters are int because a byte counter would wrap from 255 to 0 and the loop would not
    // end. Columns and rows run from 0 to 20, well past the labelled area, so a label outside the
    // plan would upset the totals.
    for (int floor = 0; floor < 256; ++floor)
        for (int column = 0; column <= 20; ++column)
            for (int row = 0; row <= 20; ++row) {
                const ShortString label = gridLabel(at(floor, column, row));
                if (label.empty()) continue;
                ++cells;
                labels.insert(std::string(label.view()));
            }
    EXPECT_EQ(cells, 78);
    EXPECT_EQ(labels.size(), 76u);
}

TEST(GridTest, NewGameResetsThePersistentHalfOnly)
{
    GameState state;
    // Each field gets a value different from the one a new game gives it, so the checks below can
    // tell a field that was reset from one that was left alone.
    state.position = at(2, 5, 6);
    state.score = 200;
    state.label = "Ucebna_1";
    state.inputLine = "seber granat";
    state.carried.fill(1);
    state.world.fill(3);
    state.lines[0] = "  sj ";
    state.lineCount = 4;
    state.exits.set('s');
    state.shownLabel = "Ucebna_1";
    state.locationFile = "lokace2.tex";

    newGame(state);

    EXPECT_EQ(state.position, at(10, 1, 4));
    EXPECT_EQ(state.label, "Zastavka");
    EXPECT_EQ(state.locationFile, "lokace10.tex");
    EXPECT_EQ(state.score, 0);
    EXPECT_TRUE(state.inputLine.empty());
    for (auto c : state.carried) EXPECT_EQ(c, 0);
    // World entries start at 1, not at 0 like the carried things.
    for (auto w : state.world) EXPECT_EQ(w, 1);
    // From here on the values must be the ones set before the call: the lines, their count, the
    // exits, the shown label.
    EXPECT_EQ(state.lines[0], "  sj ");
    EXPECT_EQ(state.lineCount, 4);
    EXPECT_TRUE(state.exits.test('s'));
    EXPECT_EQ(state.shownLabel, "Ucebna_1");
}

// The cast keeps a character above 127 from becoming a negative index where char is signed.
ExitSet exitsOf(std::string_view letters)
{
    ExitSet exits;
    for (char c : letters) exits.set(static_cast<unsigned char>(c));
    return exits;
}

class MoveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        vcon::reset();
        console::start(CodePage::cp852);
    }
};

TEST_F(MoveTest, EachLetterChangesOneCoordinate)
{
    struct Case {
        char letter;
        Position from, to;
        const char* fileAfter;
    };
    // Rows grow to the south and columns to the east: 's' takes row 4 to 3, 'j' to 5, 'v' takes
    // column 3 to 4, 'z' to 2. In the last case the floor still becomes 4 although the file stays
    // lokace3.tex.
    const Case cases[] = {
        {'s', at(1, 3, 4), at(1, 3, 3), "lokace1.tex"}, {'j', at(1, 3, 4), at(1, 3, 5), "lokace1.tex"},
        {'v', at(1, 3, 4), at(1, 4, 4), "lokace1.tex"}, {'z', at(1, 3, 4), at(1, 2, 4), "lokace1.tex"},
        {'n', at(1, 7, 7), at(2, 7, 7), "lokace2.tex"}, {'d', at(1, 3, 7), at(0, 3, 7), "lokace0.tex"},
        {'n', at(2, 3, 6), at(3, 3, 6), "lokace3.tex"}, {'d', at(2, 3, 6), at(1, 3, 6), "lokace1.tex"},
        // A floor without a file keeps the file it had.
        {'n', at(3, 3, 6), at(4, 3, 6), "lokace3.tex"},
    };
    for (const Case& c : cases) {
        Position position = c.from;
        ShortString locationFile(c.from.floor == 10 ? "lokace10.tex" : "lokace" + std::to_string(c.from.floor) + ".tex");
        // All six letters are offered, so no move here may be refused; the search for "Hele", the
        // start of the refusal text, checks that.
        movePlayer(c.letter, exitsOf("sjvznd"), position, locationFile);
        EXPECT_EQ(position, c.to) << c.letter;
        EXPECT_EQ(locationFile, c.fileAfter) << c.letter;
        EXPECT_EQ(vcon::screenText().find("Hele"), std::string::npos) << c.letter;
    }
    // Moves within a floor never touch the file, even a street-level one.
    for (char letter : {'s', 'j', 'v', 'z'}) {
        Position position = at(10, 3, 3);
        ShortString locationFile = "lokace10.tex";
        movePlayer(letter, exitsOf("sjvz"), position, locationFile);
        EXPECT_EQ(locationFile, "lokace10.tex");
    }
}

TEST_F(MoveTest, ALetterNotInTheExitsIsRefused)
{
    ShortString locationFile = "lokace1.tex";
    Position position = at(1, 3, 4);
    // Fixes the row where the refusal starts, so that its two lines can be read from rows 10 and
    // 11.
    console::gotoXY(1, 10);
    vcon::typeExtended(console::key::f1);  // both codes of one key press
    vcon::typeKey('x');
    movePlayer('v', exitsOf("sj"), position, locationFile);
    EXPECT_EQ(position, at(1, 3, 4));
    EXPECT_EQ(locationFile, "lokace1.tex");
    EXPECT_EQ(vcon::rowText(10), "  Hele, přečti si pořádně popis lokace!");
    EXPECT_EQ(vcon::rowText(11), "  Tímhle směrem se jít nedá, ty pako!");
    // The refusal waits for one key press. It must take both codes of F1 and leave the 'x', hence
    // one key left.
    EXPECT_EQ(vcon::keysLeft(), 1u);

    // Other characters in the set move nowhere.
    vcon::typeKey('y');
    // The set holds a space and 'x' but no 's', so the position must stay. A key is queued for the
    // refusal to read.
    movePlayer('s', exitsOf(" x"), position, locationFile);
    EXPECT_EQ(position, at(1, 3, 4));
}

// The built location files against the grid: every labelled cell has its
// section, and every exit letter leads to a labelled cell of a floor that
// has a file.
class BuiltDataTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        vcon::reset();
        console::start(CodePage::cp852);
        // Saved before the directory changes, so TearDown can put it back; otherwise later tests
        // would run inside the data directory. The file names from fileOf are relative and depend
        // on this change.
        before_ = std::filesystem::current_path();
        std::filesystem::current_path(std::filesystem::path(QXB_DIST_DIR) / "cs");
    }
    void TearDown() override { std::filesystem::current_path(before_); }

    static std::string fileOf(std::uint8_t floor) { return "lokace" + std::to_string(floor) + ".tex"; }

    // Reads a section; a missing one fails the test with the label.
    bool readOrFail(std::string_view file, std::string_view label, SectionLines& lines, std::uint8_t& lineCount)
    {
        // Here -1 means that the reader returned normally; any other code is the one it ended the
        // program with.
        const int exitCode = test::exitCodeOf([&] { readSection(file, label, lines, lineCount); });
        EXPECT_EQ(exitCode, -1) << file << " has no section " << label << ": "
                                << vcon::runtimeErrorReport();
        return exitCode == -1;
    }

    void checkExits(const Position& from, std::string_view label, const DisplayLine& line0)
    {
        if (line0 == "  halt ") return;
        for (std::size_t i = 2; i + 1 < line0.size(); ++i) {
            const char letter = line0[i];
            if (letter == ' ') continue;
            ASSERT_NE(std::string_view("sjvznd").find(letter), std::string_view::npos)
                << label << ": exit '" << letter << "'";
            Position to = from;
            switch (letter) {
            case 's': --to.row; break;
            case 'j': ++to.row; break;
            case 'v': ++to.column; break;
            case 'z': --to.column; break;
            case 'n': ++to.floor; break;
            case 'd': --to.floor; break;
            }
            if (letter == 'n' || letter == 'd') {
                EXPECT_NE(from.floor, 10) << label << ": the street level offers '" << letter << "'";
            }
            EXPECT_FALSE(gridLabel(to).empty()) << label << ": exit '" << letter << "' leads off the grid";
        }
    }

private:
    std::filesystem::path before_;
};

TEST_F(BuiltDataTest, EveryCellHasItsSectionAndItsExitsLeadToCells)
{
    for (std::uint8_t floor : floors) {
        const std::string file = fileOf(floor);
        for (int column = 1; column <= 7; ++column)
            for (int row = 1; row <= 8; ++row) {
                const Position position = at(floor, column, row);
                const ShortString label = gridLabel(position);
                if (label.empty()) continue;
                SectionLines lines;
                std::uint8_t lineCount = 0;
                // The failure is already recorded, so the loop moves on and one run reports every
                // missing section.
                if (!readOrFail(file, label, lines, lineCount)) continue;
                EXPECT_GT(lineCount, 0) << label.view() << " has no description";
                checkExits(position, label, lines[0]);
            }
    }

    // "Beh" is shown at the playground's position.
    SectionLines lines;
    std::uint8_t lineCount = 0;
    // No grid cell carries this label, so the loop above cannot reach the section; its position is
    // given by hand.
    if (readOrFail("lokace10.tex", "Beh", lines, lineCount)) checkExits(at(10, 4, 1), "Beh", lines[0]);
}

// Checks only that each page can be read, not its text. The result can be ignored because
// readOrFail records the failure itself.
TEST_F(BuiltDataTest, TheStoryFileHoldsItsPages)
{
    for (const char* label : {"Story_0", "Story_1", "Story_2", "Story_3", "Story_4", "Story_5", "Victory_1",
                              "Victory_2", "Victory_3"}) {
        SectionLines lines;
        std::uint8_t lineCount = 0;
        readOrFail("story.tex", label, lines, lineCount);
    }
}

}  // namespace
}  // namespace qxb
