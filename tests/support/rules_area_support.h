// What the tests of the area rules share: a fresh console, a game state put
// at a location, one command given with the keys it should need, and the
// checks on what the answer left on the screen.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/virtual/virtual_console.h"
#include "game/core/game_state.h"
#include "game/rules/areas.h"
#include "game/rules/rules.h"
#include "game/world/floors.h"

namespace qxb {

// Readable failure messages for the game's texts and positions.
template <std::size_t N>
void PrintTo(const FixedText<N>& text, std::ostream* out)
{
    *out << '"' << text.view() << '"';
}
inline void PrintTo(const Position& p, std::ostream* out)
{
    *out << "{row " << int{p.row} << ", column " << int{p.column} << ", floor " << int{p.floor} << '}';
}

}  // namespace qxb

namespace qxb::areatest {

using AreaRules = void (*)(GameState&, Command&);

// The answer's key is pressed at this virtual time, so the jingle of the
// points can be told to come after it.
inline constexpr std::uint64_t keyTime = 1000;
inline constexpr int answerWidth = 77;
inline constexpr unsigned jingleFirstTone = 400;

struct Place {
    std::string_view label;
    Position position;
};

inline void freshConsole()
{
    vcon::reset();
    console::start(CodePage::cp852);
}

// Played with the original's parser (--classic): these tests hold the
// original's rules, without the newcomer's answers.
inline GameState gameAt(const Place& place)
{
    GameState state;
    state.classicParser = true;
    state.world.fill(1);
    state.carried.fill(0);
    state.label = place.label;
    state.position = place.position;
    state.locationFile = floorFile(place.position.floor);
    return state;
}

// The rows the answer wrote from the top of the screen, up to the first blank one.
inline std::vector<std::string> answerRows()
{
    std::vector<std::string> rows;
    for (int row = 1; row <= 25; ++row) {
        std::string text = vcon::rowText(row);
        if (text.empty()) break;
        rows.push_back(std::move(text));
    }
    return rows;
}

inline std::size_t codePoints(std::string_view utf8)
{
    std::size_t count = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

inline void expectAnswerLayout(const std::vector<std::string>& rows, std::size_t lines)
{
    EXPECT_EQ(rows.size(), lines);
    for (const std::string& row : rows) {
        EXPECT_EQ(row.substr(0, 2), "  ") << row;
        EXPECT_NE(row.substr(0, 3), "   ") << row;
        EXPECT_LE(codePoints(row), static_cast<std::size_t>(answerWidth)) << row;
    }
}

inline bool jingleAfterKey()
{
    for (const vcon::Tone& tone : vcon::toneLog())
        if (tone.hertz == jingleFirstTone && tone.start >= keyTime) return true;
    return false;
}

struct Outcome {
    Command command;
    std::vector<std::string> rows;
};

// Gives the command with exactly one key for the answer's wait; checks
// that the key was taken, the layout of the `lines` rows, and the points.
inline Outcome give(AreaRules rules, GameState& state, std::string_view verb, std::string_view noun,
                    std::size_t lines, int points)
{
    freshConsole();
    vcon::typeKeys(" ", keyTime);
    const std::uint8_t before = state.score;
    Outcome out{{verb, noun}, {}};
    rules(state, out.command);
    out.rows = answerRows();
    EXPECT_EQ(vcon::keysLeft(), 0u) << verb << ' ' << noun << ": no key wait";
    expectAnswerLayout(out.rows, lines);
    EXPECT_EQ(state.score, static_cast<std::uint8_t>(before + points)) << verb << ' ' << noun;
    if (points > 0) {
        EXPECT_TRUE(jingleAfterKey()) << verb << ' ' << noun << ": points before the key";
    }
    return out;
}

struct Persistent {
    std::uint8_t score;
    Position position;
    std::array<std::uint8_t, worldCount> world;
    std::array<std::uint8_t, carriedCount> carried;
    std::string label;
    bool operator==(const Persistent&) const = default;
};

inline Persistent persistent(const GameState& s)
{
    return {s.score, s.position, s.world, s.carried, std::string(s.label.view())};
}

// Gives a command that no row answers: nothing written, no key, no change.
// A command that is no row's also comes back with its working copies as given.
inline void expectNoRule(AreaRules rules, GameState state, std::string_view verb, std::string_view noun)
{
    freshConsole();
    const Persistent before = persistent(state);
    Command command{verb, noun};
    rules(state, command);  // a key wait would throw KeysExhausted
    EXPECT_TRUE(answerRows().empty()) << verb << ' ' << noun << " at " << before.label;
    EXPECT_EQ(persistent(state), before) << verb << ' ' << noun << " at " << before.label;
    EXPECT_EQ(command.verb, verb);
    EXPECT_EQ(command.noun, noun);
}

// A death row twice: once with no key, so the answer stays on the screen
// when its key wait runs dry, and once with the key and the death screen's
// "R", after which the game has been started afresh. Gives the working
// copies the second take left.
inline Command expectDeath(AreaRules rules, const GameState& at, std::string_view verb, std::string_view noun,
                           std::size_t lines)
{
    {
        freshConsole();
        GameState state = at;
        Command command{verb, noun};
        EXPECT_THROW(rules(state, command), vcon::KeysExhausted) << verb << ' ' << noun << " at " << at.label.view();
        expectAnswerLayout(answerRows(), lines);
    }
    freshConsole();
    vcon::typeKeys(" ", keyTime);
    vcon::typeKeys("r", keyTime + 1);
    GameState state = at;
    state.score = 42;
    Command command{verb, noun};
    rules(state, command);
    EXPECT_EQ(vcon::keysLeft(), 0u) << verb << ' ' << noun << ": the death screen was not reached";
    EXPECT_EQ(state.label, "Zastavka") << verb << ' ' << noun << " at " << at.label.view();
    EXPECT_EQ(state.locationFile, "lokace10.tex");
    EXPECT_EQ(state.score, 0);
    return command;
}

// A silent move: no text, no key wait.
inline Command giveSilently(AreaRules rules, GameState& state, std::string_view verb, std::string_view noun)
{
    freshConsole();
    Command command{verb, noun};
    rules(state, command);
    EXPECT_TRUE(answerRows().empty());
    return command;
}

}  // namespace qxb::areatest
