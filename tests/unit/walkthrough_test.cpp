// The whole story played through the turn loop on the built data files: the
// commands a player types, the keys that his answers wait for, from a new
// game to the victory screen.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/virtual_console.h"
#include "game/shell/game_state.h"
#include "game/shell/shell.h"
#include "story_route.h"

namespace qxb {
namespace {

using namespace story;

class Walkthrough : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(::chdir(QXB_DIST_DIR "/cs"), 0) << "the built data files are in " QXB_DIST_DIR "/cs";
        vcon::reset();
        console::start(CodePage::cp852);
    }

    // Types the route and plays it from a new game; gives the final state.
    GameState play(bool withOptional)
    {
        for (const Step& step : route) {
            if (step.optional && !withOptional) continue;
            vcon::typeLine(step.command);
            for (int i = 0; i < step.keys; ++i) vcon::typeKeys(" ");
        }
        GameState state;
        try {
            playGame(state);
        } catch (const vcon::KeysExhausted&) {
            ADD_FAILURE() << "the game wanted more keys at " << state.label.view() << " with " << int{state.score}
                          << " points:\n"
                          << vcon::screenText();
        }
        return state;
    }
};

std::string victoryLine(int score)
{
    return "Your score is  " + std::to_string(score) + " points of 255 possible";
}

TEST_F(Walkthrough, TheWholeStoryWinsAllTheirPoints)
{
    const GameState state = play(true);
    EXPECT_EQ(state.score, 255);
    EXPECT_EQ(state.label, "Victory");
    EXPECT_EQ(vcon::keysLeft(), 0u);
    EXPECT_NE(vcon::screenText().find(victoryLine(255)), std::string::npos) << vcon::screenText();
}

TEST_F(Walkthrough, TheShortRouteSkipsTheOptionalStepsAndStillWins)
{
    const GameState state = play(false);
    EXPECT_EQ(state.score, 255 - optionalPoints);
    EXPECT_EQ(state.label, "Victory");
    EXPECT_EQ(vcon::keysLeft(), 0u);
    EXPECT_NE(vcon::screenText().find(victoryLine(255 - optionalPoints)), std::string::npos) << vcon::screenText();
}

}  // namespace
}  // namespace qxb
