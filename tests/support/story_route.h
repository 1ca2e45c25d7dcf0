// The story played from a new game to the victory: the commands a player
// types and the keys his answers wait for, walking the map of the built
// location files. The route is written once, in tests/fixtures/story_route.txt,
// which the tmux walkthrough reads too. Shared by the walkthrough and the
// monkey test.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "console/virtual/virtual_console.h"
#include "game/core/game_state.h"
#include "game/shell/shell.h"
#include "textfiles/cptext.h"
#include "textfiles/transliterate.h"

namespace qxb::story {

// One typed command and the key presses its answers and the next location's
// events wait for. Optional steps give points but the story does not need them.
struct Step {
    std::string command;
    int keys;
    bool optional = false;
    int points = 0;
};

constexpr int victoryPages = 3;
constexpr int victoryKeys = victoryPages + 1;  // the pages, then the congratulation

// Reads a route of tests/fixtures: "command|keys|points|flags|note" per
// line, # comments. story_route.txt is the Czech one, story_route_en.txt
// the English edition's.
inline std::vector<Step> loadRoute(const std::string& name = "story_route.txt")
{
    std::ifstream in(QXB_FIXTURE_DIR "/" + name);
    if (!in) std::abort();
    std::vector<Step> steps;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string command, keys, points, flags;
        std::getline(fields, command, '|');
        std::getline(fields, keys, '|');
        std::getline(fields, points, '|');
        std::getline(fields, flags, '|');
        Step step{command, std::stoi(keys), flags.find("optional") != std::string::npos, std::stoi(points)};
        if (flags.find("victory") != std::string::npos) step.keys += victoryKeys;
        steps.push_back(step);
    }
    return steps;
}

inline const std::vector<Step> route = loadRoute();

// The points of the steps the short route leaves out.
inline int optionalPointsOf(const std::vector<Step>& steps)
{
    int points = 0;
    for (const Step& step : steps)
        if (step.optional) points += step.points;
    return points;
}
inline const int optionalPoints = optionalPointsOf(route);

// A route's command (UTF-8) as the edition's keyboard types it.
inline std::string typed(std::string_view command)
{
    std::string bytes;
    for (std::size_t at = 0; at < command.size();) {
        const int byte = typedByte(editionPage, nextUtf8(command, at).value_or(U'?'));
        bytes += static_cast<char>(byte < 0 ? '?' : byte);
    }
    return bytes;
}

// Types the steps (the optional ones too, or not) and plays them from a new
// game on the started console, with the original's parser alone or not;
// gives the final state.
inline GameState playRoute(const std::vector<Step>& steps, bool withOptional, bool classicParser = false)
{
    for (const Step& step : steps) {
        if (step.optional && !withOptional) continue;
        vcon::typeLine(typed(step.command));
        for (int i = 0; i < step.keys; ++i) vcon::typeKeys(" ");
    }
    GameState state;
    state.classicParser = classicParser;
    try {
        playGame(state);
    } catch (const vcon::KeysExhausted&) {
        ADD_FAILURE() << "the game wanted more keys at " << state.label.view() << " with " << int{state.score}
                      << " points:\n"
                      << vcon::screenText();
    }
    return state;
}

// The game ended on the victory screen with `points`, every key taken.
inline void expectVictory(const GameState& state, int points)
{
    EXPECT_EQ(state.score, points);
    EXPECT_EQ(state.label, "Victory");
    EXPECT_EQ(vcon::keysLeft(), 0u);
    EXPECT_NE(vcon::screenText().find("Your score is  " + std::to_string(points) + " points of 255 possible"),
              std::string::npos)
        << vcon::screenText();
}

}  // namespace qxb::story
