// The brief form a listener is told of a place seen before, on the built
// data files of the edition: every place of every floor, and a few whole.
#include <gtest/gtest.h>
#include <unistd.h>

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

// The description as it reads: its lines without their leading blanks, one
// blank between them.
std::string wholeText(const GameState& state)
{
    std::string text;
    for (std::size_t i = 1; i <= state.lineCount; ++i) {
        std::string_view line = state.lines[i].view();
        const std::size_t first = line.find_first_not_of(' ');
        if (first == std::string_view::npos) continue;
        if (!text.empty()) text += ' ';
        text += line.substr(first);
    }
    return text;
}

class BriefFormTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(::chdir(distFolder), 0) << "the built data files are in " << distFolder; }
};

TEST_F(BriefFormTest, EveryPlaceIsItsFirstSentenceAndItsWaysOrWhole)
{
    const std::string_view waysWord = tr<"Cesty: ", "Ways: ">;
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
                const std::size_t ways = brief.find(waysWord);
                ASSERT_NE(ways, std::string::npos) << label << ": " << brief;
                const std::string sentence = brief.substr(0, ways - 1);
                EXPECT_EQ(whole.substr(0, sentence.size() + 1), sentence + ' ') << label << ": the first sentence";
                EXPECT_EQ(sentence.find_first_of(".!?"), sentence.size() - 1) << label << ": one sentence: " << sentence;
                EXPECT_LT(brief.size(), whole.size()) << label;
                EXPECT_EQ(brief.back(), '.') << label;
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
         tr<"Stojíš na tramvajové zastávce kousek od Gymnázia Bradlavská. Cesty: sever, jih, východ.",
            "You are at a tram stop a short way from Bradlavska Grammar School. Ways: north, south, east.">},
        {groundFloorNumber, "Chodba_schody",
         tr<"Stojíš u schodiště. Cesty: západ, nahoru, dolů.", "You stand by the stairs. Ways: west, up, down.">},
        // The Czech first sentence is most of the description: it is told whole.
        {0, "Lana", tr<"", "You are in the room where the old climbing ropes are kept. Ways: north, up.">},
    };
    for (const auto& c : cases)
        EXPECT_EQ(briefForm(placeAt(*findFloor(c.floor), c.label)).view(), c.brief) << c.label;
}

}  // namespace
}  // namespace qxb
