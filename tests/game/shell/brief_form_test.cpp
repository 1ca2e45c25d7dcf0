// The brief form a listener is told of a place seen before, a short name
// line, on the built data files of the edition: every place of every
// floor, and the rules of the name by example.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "game/core/game_state.h"
#include "game/core/words.h"
#include "game/shell/shell.h"
#include "game/world/floors.h"
#include "game/world/world.h"
#include "textfiles/cptext.h"

namespace qxb {
namespace {

constexpr const char* distFolder = englishEdition ? QXB_DIST_DIR "/en" : universalEdition ? QXB_DIST_DIR "/us" : QXB_DIST_DIR "/cs";

// The place of `label` on `floor` read as the turn loop reads it.
GameState placeAt(const Floor& floor, std::string_view label)
{
    GameState state;
    state.locationFile = floor.file;
    state.label = label;
    readSection(state.locationFile, state.label, state.lines, state.lineCount);
    const DisplayLine& line0 = state.lines[0];
    for (std::size_t i = 2; i + 1 < line0.size(); ++i) state.exits.set(static_cast<unsigned char>(line0[i]));
    return state;
}

// The description as it reads: its lines without their leading and trailing
// blanks, one blank between them.
std::string wholeText(const GameState& state)
{
    std::string text;
    for (std::size_t i = 1; i <= state.lineCount; ++i) {
        std::string_view line = state.lines[i].view();
        const std::size_t first = line.find_first_not_of(' ');
        if (first == std::string_view::npos) continue;
        line = line.substr(first, line.find_last_not_of(' ') + 1 - first);
        if (!text.empty()) text += ' ';
        text += line;
    }
    return text;
}

class BriefFormTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(::chdir(distFolder), 0) << "the built data files are in " << distFolder; }
};

// The name line stands for the place: one clause of its first sentence,
// shorter than the description, said as a sentence; never the ways, which
// the whole description and a look say.
TEST_F(BriefFormTest, EveryPlaceIsNamedByTheFirstClauseOfItsDescriptionOrToldWhole)
{
    int briefs = 0;
    for (const Floor& floor : floors)
        for (const auto& row : floor.grid)
            for (std::string_view label : row) {
                if (label.empty()) continue;
                const GameState state = placeAt(floor, label);
                if (state.lines[0] == deathMarker) continue;
                const std::string whole = wholeText(state);
                const std::string brief(briefForm(state).view());
                if (brief.empty()) continue;  // told whole
                ++briefs;
                ASSERT_GE(brief.size(), 3U) << label;
                EXPECT_EQ(brief.back(), '.') << label << ": " << brief;
                EXPECT_TRUE(brief[0] < 'a' || brief[0] > 'z') << label << ": starts a sentence: " << brief;
                // Its words, but for the first letter's case, are the
                // description's, within its first sentence.
                const std::string words = brief.substr(1, brief.size() - 2);
                const std::size_t at = whole.find(words);
                ASSERT_NE(at, std::string::npos) << label << ": " << brief << " is not in: " << whole;
                const std::string before = whole.substr(0, at);
                EXPECT_LE(std::count(before.begin(), before.end(), ' '), 3)
                    << label << ": only the words saying the player is there go before it: " << before;
                EXPECT_EQ(brief.find_first_of(".!?"), brief.size() - 1) << label << ": one sentence: " << brief;
                EXPECT_LE(at + words.size(), whole.find_first_of(".!?")) << label << ": within the first sentence";
                EXPECT_LT(brief.size(), whole.size()) << label;
                EXPECT_EQ(brief.find(tr<"Cesty", "Ways">), std::string::npos) << label;
            }
    EXPECT_GT(briefs, 60) << "most places have a brief form";
}

TEST_F(BriefFormTest, WhatAListenerHears)
{
    const struct {
        std::uint8_t floor;
        std::string_view label;
        std::string_view brief;
    } cases[] = {
        {streetFloor, "Zastavka",
         tr<"Na tramvajové zastávce kousek od Gymnázia Bradlavská.",
            "At a tram stop a short way from Bradlavska Grammar School.">},
        {groundFloorNumber, "Chodba_schody", tr<"U schodiště.", "By the stairs.">},
        // The first clause: up to a comma, a colon or a semicolon.
        {groundFloorNumber, "Chodba_trida_A", tr<"V chodbě u třídy A.", "In the corridor by classroom A.">},
        {streetFloor, "Rozcesti", tr<"Na rozcestí.", "At a crossroads.">},
        {streetFloor, "Union_plac", tr<"Na plácku před samoobsluhou Union.", "On the square outside the Union supermarket.">},
        // A clause that joins a second one on keeps its verb.
        {streetFloor, "Ulice_vozovka",
         tr<"Stojíš uprostřed vozovky a troubící auta tě jen tak tak objíždějí.", "In the middle of the road.">},
        // "where" goes on with the name.
        {groundFloorNumber, "Chodba_1",
         tr<"Jdeš chodbou, kde na zdech visí tabla maturantů.",
            "You walk along a corridor hung with photos of school-leavers who did not survive.">},
        // A first sentence that does not say the player is there is the name.
        {groundFloorNumber, "Chodba_WCd",
         tr<"Ve vitríně stojí vycpaný školní inspektor.", "A stuffed school inspector stands in a glass case.">},
        // No way out: the description says why, whole.
        {groundFloorNumber, "Jidelna", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(briefForm(placeAt(*findFloor(c.floor), c.label)).view(), c.brief) << c.label;
}

}  // namespace
}  // namespace qxb
