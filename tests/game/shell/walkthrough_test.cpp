// The whole story played through the turn loop on the built data files: the
// commands a player types, the keys that his answers wait for, from a new
// game to the victory screen.
#include <gtest/gtest.h>
#include <unistd.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "console/console.h"
#include "console/virtual/virtual_console.h"
#include "game/core/effects.h"
#include "game/core/game_state.h"
#include "game/screens/screens.h"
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
    GameState play(bool withOptional) { return playRoute(route, withOptional); }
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

// The route a newcomer types, in sentences and with the natural verbs
// ("dej fantu tělocvikáři", "zabij češtinářku" with the axe held, looks,
// waits, an undo), wins all the points; the player's route wins them with
// the original's parser alone too.
TEST_F(Walkthrough, TheNewcomersRouteWinsAndTheRouteWinsUnderTheClassicParser)
{
    const std::vector<Step> newcomers = loadRoute("story_route_newcomer.txt");
    for (const auto& [what, steps, classic] : {std::tuple{"the newcomer's route", &newcomers, false},
                                               std::tuple{"the route, classic", &route, true}}) {
        SCOPED_TRACE(what);
        vcon::reset();
        console::start(CodePage::cp852);
        expectVictory(playRoute(*steps, true, classic), 255);
    }
}

// The story up to (not including) the first step that types `command`.
std::vector<Step> storyBefore(std::string_view command, std::size_t dropLast = 0)
{
    std::vector<Step> steps;
    for (const Step& step : route) {
        if (step.command == command) break;
        steps.push_back(step);
    }
    steps.resize(steps.size() - dropLast);
    return steps;
}

std::vector<Step> followedBy(std::vector<Step> steps, std::initializer_list<Step> more)
{
    steps.insert(steps.end(), more);
    return steps;
}

// Each place that kills on arrival, reached on foot: the death text, a key,
// the death screen, whose "R" starts a new game at the tram stop; F10 then
// ends the program at the prompt.
TEST_F(Walkthrough, EveryDeathOnArrivalReachesTheDeathScreen)
{
    struct Case {
        const char* what;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"onto the tram tracks", {{"s", 0}}},
        {"into the biology lesson without the walkman", followedBy(storyBefore("pouzij walkman"), {{"s", 0}, {"z", 0}})},
        {"into the physics office without knocking", followedBy(storyBefore("zaklep"), {{"s", 0}})},
        {"into the chemistry room", followedBy(storyBefore("zaklep", 3), {{"z", 0}})},
        {"out of the chemistry office with the francium",
         followedBy(storyBefore("pouzij generator"), {{"seber francium", 1}, {"v", 0}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vcon::reset();
        console::start(CodePage::cp852);
        for (const Step& step : c.steps) {
            vcon::typeLine(step.command);
            for (int i = 0; i < step.keys; ++i) vcon::typeKeys(" ");
        }
        vcon::typeKeys(" r");  // the key after the death text, then restart
        vcon::typeExtended(console::key::f10);
        GameState state;
        try {
            playGame(state);
            ADD_FAILURE() << "the game ended by itself";
        } catch (const vcon::ProgramEnded& ended) {
            EXPECT_EQ(ended.exitCode, 0);
        } catch (const vcon::KeysExhausted&) {
            ADD_FAILURE() << "the game wanted more keys at " << state.label.view() << ":\n" << vcon::screenText();
        }
        EXPECT_EQ(vcon::keysLeft(), 0u);
        EXPECT_EQ(state.label, "Zastavka");
        EXPECT_EQ(state.score, 0);
        EXPECT_EQ(state.world[world::moneyOnSquare], 1);
    }
}

}  // namespace
}  // namespace qxb
