// A monkey at the keyboard: random commands from the vocabulary and random
// keys, function keys included, played through the same steps as the turn
// loop, from several seeds. Each game first follows the story for a random
// number of steps, so the monkey gets loose on every floor. After every
// entry event and every command the state must keep the story's invariants.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/virtual/virtual_console.h"
#include "game/core/effects.h"
#include "game/core/game_state.h"
#include "game/input/input.h"
#include "game/rules/rules.h"
#include "game/screens/screens.h"
#include "game/shell/shell.h"
#include "game/world/floors.h"
#include "game/world/world.h"
#include "story_route.h"

namespace qxb {
namespace {

namespace fs = std::filesystem;
using console::key::extended;

// The raw words a player may type (the synonyms, not only the canonical
// words), some that no table knows, and the direction letters.
constexpr std::string_view verbs[] = {
    "prozkoumej", "pro", "look", "cti", "pouzij", "dej", "hod", "ukaz", "use", "seber", "vezmi", "take",
    "inventar", "inv", "poloz", "drop", "zaplat", "pay", "odemkni", "kup", "vylom", "rozbij", "pij",
    "cekej", "wait", "predbihej", "jump", "jez", "eat", "presekni", "cut", "zaklep", "knock", "ano", "jo",
    "ne", "no", "nein", "x", "jih", "blbost", "",
};
constexpr std::string_view nouns[] = {
    "penize", "prachy", "fanta", "fantu", "rad", "time", "zamek", "dvere", "stravenka", "stravenku",
    "jidlo", "talir", "klic", "klic_chemie", "key", "sekera", "sekeru", "axe", "hlava", "hlavu", "knihy",
    "nastenka", "walkman", "papir", "hovno", "lano", "rope", "granat", "grenade", "generator", "francium",
    "fr", "nerad", "se", "fronta", "no", "blbost", "",
};
constexpr std::string_view directions[] = {"s", "j", "v", "z", "n", "d"};

// Function keys of the editor (F10 would end the program) and editing keys.
constexpr unsigned char editorKeys[] = {
    console::key::f1, console::key::f3, console::key::f4, console::key::f9, console::key::left,
    console::key::right, console::key::home, console::key::end, console::key::del, console::key::up,
};
constexpr unsigned char saveKeys[] = {console::key::f5, console::key::f7};

// A key that every key wait takes and that the editor and the dialogs
// ignore, so the keys left over from a short answer change no command.
constexpr unsigned char fillerCode = console::key::f2;
constexpr int fillersBeforeCommand = 4;
constexpr int fillersPerTurn = 12;

constexpr std::string_view deathMarker = "  halt ";
constexpr std::string_view deathChoices = "rrrrrrlq";

struct Needs {
    carried::Item item;
    world::Entry entry;
    std::uint8_t atLeast;
};
// Legend: carrying `item` needs `entry` at least `atLeast` (the item's place
// has left its first state for good).
constexpr Needs carriedNeeds[] = {
    {carried::money, world::moneyOnSquare, 2},
    {carried::fanta, world::fantaInShop, 2},
    {carried::mealTicket, world::mealTicketOnFloor, 2},
    {carried::computerRoomKey, world::mealOnPlate, 2},
    {carried::axe, world::axeOnFloor, 2},
    {carried::languageTeachersHead, world::languageTeacher, 3},
    {carried::walkman, world::walkmanByCorpse, 2},
    {carried::chemistryOfficeKey, world::classroomA, 2},
    {carried::grenade, world::informaticsTeacher, 3},
    {carried::headsOfficeKey, world::biologyTeacher, 3},
    {carried::generator, world::physicsTeacher, 4},
    {carried::francium, world::franciumOnShelf, 2},
};

bool freshGame(const GameState& s)
{
    for (std::uint8_t w : s.world)
        if (w != 1) return false;
    for (std::uint8_t c : s.carried)
        if (c != 0) return false;
    return s.score == 0 && s.label == "Zastavka";
}

// Gives what is wrong with the state on its own, or "" when nothing is.
std::string brokenInvariant(const GameState& s)
{
    for (const world::Values& v : world::values)
        if (s.world[v.entry] < v.lowest || s.world[v.entry] > v.highest)
            return "world[" + std::to_string(v.entry) + "] = " + std::to_string(s.world[v.entry]);
    for (std::size_t i = 0; i < carriedCount; ++i)
        if (s.carried[i] > 1) return "carried[" + std::to_string(i) + "] = " + std::to_string(s.carried[i]);
    for (const Needs& n : carriedNeeds)
        if (s.carried[n.item] != 0 && s.world[n.entry] < n.atLeast)
            return "carried[" + std::to_string(n.item) + "] with world[" + std::to_string(n.entry) +
                   "] = " + std::to_string(s.world[n.entry]);
    if (s.world[world::walkmanPlayback] >= 2 && s.carried[carried::walkman] != 1)
        return "the walkman plays but is not carried";
    if (s.label == "Victory") return "";
    if (s.locationFile != floorFile(s.position.floor))
        return "file " + std::string(s.locationFile.view()) + " on floor " + std::to_string(s.position.floor);
    if (s.label != "Beh" && s.label != gridLabel(s.position))
        return "label " + std::string(s.label.view()) + " is not the cell's";
    return "";
}

// Gives what is wrong with the step from `before` to `after`, or "".
std::string brokenStep(const GameState& before, const GameState& after, bool loadsPossible)
{
    if (freshGame(after)) return "";  // a death, F9, or a failed load: a new game
    if (loadsPossible) return "";     // a loaded game may stand anywhere in the story
    for (std::size_t i = 0; i < worldCount; ++i) {
        if (after.world[i] >= before.world[i]) continue;
        if (i == world::walkmanPlayback && after.world[i] == 0) continue;
        return "world[" + std::to_string(i) + "] went back from " + std::to_string(before.world[i]) + " to " +
               std::to_string(after.world[i]);
    }
    if (before.world[world::walkmanPlayback] >= 2 && after.world[world::walkmanPlayback] == 0 &&
        after.carried[carried::walkman] != 0)
        return "the walkman is lost but still carried";
    if (after.score < before.score) return "the score went down (or wrapped)";
    if (after.score > before.score && after.world == before.world && after.carried == before.carried &&
        after.label == before.label)
        return "points without a step of the story";
    return "";
}

class Monkey {
public:
    Monkey(unsigned seed, bool withSaves) : random_(seed), withSaves_(withSaves) {}

    // Plays `turns` turns; gives the first broken invariant, or "".
    std::string play(int turns)
    {
        startGame();
        for (int turn = 0; turn < turns; ++turn) {
            const std::string broken = playTurn();
            if (!broken.empty())
                return broken + " (turn " + std::to_string(turn) + ", at " + std::string(state_.label.view()) +
                       ", command \"" + std::string(state_.inputLine.view()) + "\")";
        }
        return "";
    }

    int victories = 0;
    int deaths = 0;
    int dryRuns = 0;

private:
    std::mt19937 random_;
    bool withSaves_;
    GameState state_;
    std::size_t routeLength_ = 0;
    std::size_t routeStep_ = 0;

    std::size_t below(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_); }

    void startGame()
    {
        newGame(state_);
        state_.shownLabel = "nothing";
        chooseRoute();
    }

    void chooseRoute()
    {
        routeLength_ = below(story::route.size() + 1);
        routeStep_ = 0;
    }

    void readDescription()
    {
        readSection(state_.locationFile, state_.label, state_.lines, state_.lineCount);
        state_.shownLabel = state_.label;
        state_.exits.reset();
        const DisplayLine& line0 = state_.lines[0];
        for (std::size_t i = 2; i + 1 < line0.size(); ++i) state_.exits.set(static_cast<unsigned char>(line0[i]));
    }

    void drawScreen()
    {
        console::setBackground(0);
        console::setTextColour(15);
        console::clearScreen();
        console::gotoXY(1, 3);
        for (std::size_t i = 1; i <= state_.lineCount; ++i) {
            console::write(state_.lines[i]);
            console::lineEnd();
        }
    }

    // Fillers, then a death screen's choice, rubbed out again should it
    // reach the editor instead.
    void typeWaits(int fillers)
    {
        for (int i = 0; i < fillers; ++i) vcon::typeExtended(fillerCode);
        vcon::typeKey(static_cast<unsigned char>(deathChoices[below(std::size(deathChoices))]));
        vcon::typeKey(console::key::backspace);
    }

    // The command of one turn, typed once the prompt is sure to come: the
    // story's next step while the route lasts, then a command from the
    // vocabulary or a run of random keys; then the keys its answers take.
    void typeCommand()
    {
        if (routeStep_ < routeLength_) {
            vcon::typeLine(story::route[routeStep_++].command);
        } else if (below(10) == 0) {
            std::string keys;
            for (std::size_t i = 0, n = 1 + below(8); i < n; ++i) {
                const std::size_t kind = below(10);
                if (kind < 6) {
                    keys += static_cast<char>('a' + below(26));
                } else if (kind < 7) {
                    keys += static_cast<char>(console::key::backspace);
                } else if (kind < 8 && withSaves_) {
                    keys += static_cast<char>(extended);
                    keys += static_cast<char>(saveKeys[below(std::size(saveKeys))]);
                } else {
                    keys += static_cast<char>(extended);
                    keys += static_cast<char>(editorKeys[below(std::size(editorKeys))]);
                }
            }
            vcon::typeKeys(keys);
            vcon::typeKey(console::key::enter);
        } else {
            std::string line;
            if (below(2) == 0) {
                line = directions[below(std::size(directions))];
            } else {
                line = verbs[below(std::size(verbs))];
                const std::string_view noun = nouns[below(std::size(nouns))];
                if (!noun.empty()) line += (below(4) == 0 ? " ten " : " ") + std::string(noun);
                if (below(8) == 0) line[0] = static_cast<char>(line[0] - 'a' + 'A');
            }
            vcon::typeLine(line);
        }
        typeWaits(fillersPerTurn);
    }

    // One turn as the turn loop plays it, with the checks after the entry
    // events and after the command.
    std::string playTurn()
    {
        typeWaits(fillersBeforeCommand);
        GameState before = state_;
        try {
            if (state_.label != state_.shownLabel) readDescription();
            drawScreen();
            locationEvents(state_);
            if (std::string broken = brokenInvariant(state_); !broken.empty()) return "after the events: " + broken;
            if (std::string broken = brokenStep(before, state_, withSaves_); !broken.empty())
                return "after the events: " + broken;
            before = state_;

            if (state_.lines[0] == deathMarker) {
                ++deaths;
                console::waitKey();
                state_.inputLine.clear();
                state_.shownLabel = "nothing";
                deathScreen(state_);
            } else {
                typeCommand();
                readCommand(state_);
            }
            splitCommand(state_.inputLine, state_.verb, state_.noun);
            normaliseVerb(state_.verb);
            normaliseNoun(state_.noun);
            handleAction(state_, state_.verb, state_.noun);
        } catch (const vcon::KeysExhausted&) {
            // A death screen or a dialog wanted the keys of the next turn:
            // the turn ends here, as a player who walked away would leave it.
            ++dryRuns;
        } catch (const vcon::ProgramEnded&) {
            startGame();
            return "";
        }

        if (std::string broken = brokenInvariant(state_); !broken.empty()) return "after the command: " + broken;
        if (std::string broken = brokenStep(before, state_, withSaves_); !broken.empty())
            return "after the command: " + broken;
        // A new game (a death, F9, a failed load) starts a new route; so does
        // a death straight from the start, when the route had begun.
        if (freshGame(state_) && (routeStep_ > 0 || !freshGame(before))) chooseRoute();

        if (state_.label == "Victory") {
            ++victories;
            try {
                victoryScreen(state_.score);
            } catch (const vcon::KeysExhausted&) {
                ++dryRuns;
            }
            startGame();
        }
        return "";
    }
};

class MonkeyTest : public ::testing::TestWithParam<unsigned> {
protected:
    void SetUp() override
    {
        // The data files in a directory of their own, where the monkey's
        // saves may land.
        directory_ = fs::temp_directory_path() / ("qxb-monkey-" + std::to_string(::getpid()) + "-" +
                                                  std::to_string(GetParam()));
        fs::create_directories(directory_);
        for (const auto& entry : fs::directory_iterator(QXB_DIST_DIR "/cs"))
            if (entry.path().extension() == ".tex") fs::copy_file(entry.path(), directory_ / entry.path().filename());
        previous_ = fs::current_path();
        fs::current_path(directory_);
        vcon::reset();
        console::start(CodePage::cp852);
    }

    void TearDown() override
    {
        fs::current_path(previous_);
        fs::remove_all(directory_);
    }

    fs::path directory_;
    fs::path previous_;
};

constexpr int turnsPerSeed = 25'000;

TEST_P(MonkeyTest, KeepsTheStoryInvariantsTurnAfterTurn)
{
    const unsigned seed = GetParam();
    const bool withSaves = seed % 2 == 1;
    Monkey monkey(seed, withSaves);
    EXPECT_EQ(monkey.play(turnsPerSeed), "") << "seed " << seed;
    // The monkey got about: it died, and the story's prefix sometimes won.
    EXPECT_GT(monkey.deaths + monkey.dryRuns, 0);
    RecordProperty("victories", monkey.victories);
    std::printf("seed %u: %d victories, %d deaths on arrival, %d turns cut short\n", seed, monkey.victories,
                monkey.deaths, monkey.dryRuns);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, ::testing::Values(1u, 2u, 3u, 4u));

}  // namespace
}  // namespace qxb
