// The English edition's own wording of the original's English screen texts
// (the intro question, the death menu's load row, the victory banner) keeps
// the layout the original's texts had: centred where they were centred,
// inside the menu's bar, and the banner wiped by the word that replaces it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "console/console.h"
#include "console/virtual/virtual_console.h"
#include "game/core/game_state.h"
#include "game/screens/screens.h"
#include "game/shell/shell.h"
#include "scratch_directory.h"
#include "textfiles/cptext.h"

namespace qxb {
namespace {

static_assert(englishEdition);

namespace fs = std::filesystem;

// The first and the last column of `text` on `row`; 0, 0 when it is not there.
std::pair<int, int> columnsOf(int row, const std::string& text)
{
    const std::string bytes = vcon::rowBytes(row);
    const auto at = bytes.find(text);
    if (at == std::string::npos) return {0, 0};
    return {static_cast<int>(at) + 1, static_cast<int>(at + text.size())};
}

class EnglishScreens : public ::testing::Test {
protected:
    void SetUp() override
    {
        vcon::reset();
        console::start(CodePage::cp437);
    }
    void TearDown() override { console::stop(); }
    test::ScratchDirectory scratch_;
};

TEST_F(EnglishScreens, TheIntroQuestionStandsCentredUnderTheCreditsBand)
{
    EXPECT_THROW(introScreen(), vcon::KeysExhausted);
    // The band spans columns 18 to 64: its middle is column 41.
    for (const auto& [row, text] : {std::pair{22, std::string("Do you want to play the introduction?")},
                                    std::pair{23, std::string("'Y' for yes")}}) {
        const auto [first, last] = columnsOf(row, text);
        ASSERT_NE(first, 0) << text << " is not on row " << row << ": " << vcon::rowText(row);
        EXPECT_LE(std::abs(first + last - 2 * 41), 2) << text << " stands at " << first << "-" << last;
    }
}

TEST_F(EnglishScreens, TheLoadChoiceFitsInsideTheMenuBar)
{
    GameState state;
    try {
        deathScreen(state);
    } catch (const vcon::KeysExhausted&) {
    }
    const auto [first, last] = columnsOf(20, "'L' - load saved game");
    ASSERT_NE(first, 0) << vcon::rowText(20);
    // The bar covers columns 28 to 51 of the choice's row.
    EXPECT_GE(first, 28);
    EXPECT_LE(last, 51);
    for (int column = first; column <= last; ++column) EXPECT_EQ(vcon::cell(column, 20).background, 1) << column;
}

TEST_F(EnglishScreens, TheVictoryWordWipesTheBannerThatCarriedIt)
{
    fs::copy_file(fs::path(QXB_DIST_DIR) / "en" / "story.tex", "story.tex");
    vcon::typeKeys("abc");  // one key after each page
    EXPECT_THROW(victoryScreen(255), vcon::KeysExhausted);
    const std::string row = vcon::rowText(5);
    EXPECT_NE(row.find("***  C O N G R A T U L A T I O N S "), std::string::npos) << row;
    EXPECT_EQ(row.find_first_of("-#_"), std::string::npos) << row;
}

}  // namespace
}  // namespace qxb
