// The English edition's story, typed as a player of English text adventures
// types it, through the turn loop on the English data files: from a new game
// to the victory screen, with the same steps and points as the Czech story.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <tuple>

#include "console/console.h"
#include "console/virtual/virtual_console.h"
#include "game/core/game_state.h"
#include "game/input/input.h"
#include "game/shell/shell.h"
#include "story_route.h"
#include "textfiles/cptext.h"

namespace qxb {
namespace {

using namespace story;

static_assert(englishEdition);

const std::vector<Step> englishRoute = loadRoute("story_route_en.txt");

GameState play(bool withOptional)
{
    EXPECT_EQ(::chdir(QXB_DIST_DIR "/en"), 0) << "the built data files are in " QXB_DIST_DIR "/en";
    vcon::reset();
    console::start(CodePage::cp437);
    return playRoute(englishRoute, withOptional);
}

TEST(EnglishWalkthrough, TheWholeStoryWinsAllItsPointsAndTheShortRouteTheRest)
{
    for (bool withOptional : {true, false}) {
        SCOPED_TRACE(withOptional ? "the whole story" : "the short route");
        const int points = withOptional ? 255 : 255 - optionalPointsOf(englishRoute);
        expectVictory(play(withOptional), points);
    }
}

// The newcomer's route (x, l, wait, get all, undo, g, talk to, "kill her",
// "put the francium in the pool", a look at each one-turn deadline) wins
// all the points; the player's route wins them with --classic too.
TEST(EnglishWalkthrough, TheNewcomersRouteWinsAndTheRouteWinsUnderTheClassicParser)
{
    const std::vector<Step> newcomers = loadRoute("story_route_newcomer_en.txt");
    for (const auto& [what, steps, classic] : {std::tuple{"the newcomer's route", &newcomers, false},
                                               std::tuple{"the route, classic", &englishRoute, true}}) {
        SCOPED_TRACE(what);
        EXPECT_EQ(::chdir(QXB_DIST_DIR "/en"), 0);
        vcon::reset();
        console::start(CodePage::cp437);
        expectVictory(playRoute(*steps, true, classic), 255);
    }
}

// The canonical verb and noun a typed line becomes.
std::pair<std::string, std::string> canonical(const std::string& typed)
{
    ShortString line(typed);
    foldDiacritics(line);
    lowerCase(line);
    ShortString verb, noun;
    splitCommand(line, verb, noun);
    normaliseVerb(verb);
    normaliseNoun(noun);
    return {std::string(verb.view()), std::string(noun.view())};
}

// Step for step, the English route is the Czech one: the same keys, points
// and flags, and each English move the Czech one's direction letter.
TEST(EnglishWalkthrough, TheEnglishRouteIsTheCzechRouteInOtherWords)
{
    ASSERT_EQ(englishRoute.size(), route.size());
    for (std::size_t i = 0; i < route.size(); ++i) {
        SCOPED_TRACE(englishRoute[i].command + " / " + route[i].command);
        EXPECT_EQ(englishRoute[i].keys, route[i].keys);
        EXPECT_EQ(englishRoute[i].points, route[i].points);
        EXPECT_EQ(englishRoute[i].optional, route[i].optional);
        if (route[i].command.size() == 1) {
            EXPECT_EQ(canonical(englishRoute[i].command).first, route[i].command);
        }
    }
}

}  // namespace
}  // namespace qxb
