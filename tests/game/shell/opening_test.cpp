// The opening screens on the virtual console: where the typed texts end up,
// what the animations leave behind, the tones and their timing, the rain and
// the answer to the question, and the story pages.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "console/console.h"
#include "console/virtual/virtual_console.h"
#include "game/core/effects.h"
#include "game/core/game_state.h"
#include "game/screens/screens.h"
#include "game/shell/shell.h"
#include "textfiles/codec.h"
#include "textfiles/cptext.h"

namespace {

using namespace qxb;
namespace vc = qxb::vcon;

// The lengths of these texts carry the layout and the timing: the title has 51 characters and the
// subtitle 29, and the tone test spends one delay on each character, spaces included. Another
// length shifts the expected padding and every later tone.
const std::string title = "* * *  O P E R A T I O N   T A R V O S K  II  * * *";
const std::string subtitle = "---  Pelvard     Droskel  ---";
// The credit line is ours to word; its length (39, odd) is what matters.
const std::string creditLine = "Zbastlila Ornavex Corporation roku 1996";
// Mirrored pairs (i, 40 - i), counted from 1, take (39 + 1) / 2 = 20 steps. Step 20 pairs
// character 20 with itself, which is the middle one where the halves meet.
constexpr int creditLength = 39;

std::string spaces(std::size_t n) { return std::string(n, ' '); }

// Gives each test a freshly reset virtual console on code page 852. Tests that need several runs
// repeat the reset and start themselves, so that the clock begins at 0 again.
class Opening : public ::testing::Test {
protected:
    void SetUp() override
    {
        vc::reset();
        console::start(CodePage::cp852);
    }
    void TearDown() override { console::stop(); }
};

// --- The title screen ------------------------------------------------------

class TitleScreen : public Opening {
protected:
    // The whole title screen has already run when a test body starts, so the tests look only at
    // what it left behind: cells, colours, the tone log and the clock.
    void SetUp() override
    {
        Opening::SetUp();
        // The key has to be queued before the call, because a wait with an empty queue throws
        // KeysExhausted. Although it is ready from the start it does not shorten the animation, as
        // the timing test still expects the full length.
        vc::typeKey(' ');
        titleScreen();
    }
};

TEST_F(TitleScreen, TheTypedTextsEndInPlaceWithNoShadingLeft)
{
    // Inside the frame (columns 8..72) only the texts remain.
    EXPECT_EQ(vc::regionBytes(8, 8, 65), spaces(6) + title + spaces(8));  // title ends in 13 + 51
    // 16 + 29 + 20 = 65 columns, so the subtitle covers columns 24 to 52.
    EXPECT_EQ(vc::regionBytes(8, 10, 65), spaces(16) + subtitle + spaces(20));  // subtitle from 24
    // Index 0 of this string is column 8, so the credit line starts at index 13, which is column
    // 21, and ends at column 59 with 13 blanks on either side.
    const std::string credit = vc::regionBytes(8, 22, 65);
    EXPECT_EQ(credit.substr(0, 13), spaces(13));
    EXPECT_EQ(credit.substr(13 + creditLength), spaces(65 - 13 - creditLength));
    // Both halves met: no gap, no arrow, the middle character there once.
    for (int j = 0; j < creditLength; ++j) {
        const char c = credit[static_cast<std::size_t>(13 + j)];
        EXPECT_NE(c, '\xaf') << "» left in column " << 21 + j;
        EXPECT_NE(c, '\xae') << "« left in column " << 21 + j;
    }
    EXPECT_EQ(credit.substr(13, creditLength), creditLine);
    // The region checks stop at the frame. This pass searches the complete rows as UTF-8 text, so
    // shading or an arrow outside columns 8 to 72 is found too.
    for (int row : {8, 10, 22}) {
        const std::string line = vc::rowText(row);
        for (const char* shade : {"▒", "▓", "»", "«"})
            EXPECT_EQ(line.find(shade), std::string::npos) << "row " << row << ": " << line;
    }
    EXPECT_EQ(vc::cell(14, 8).foreground, 12);
    EXPECT_EQ(vc::cell(24, 10).foreground, 5);
    EXPECT_EQ(vc::cell(21, 22).foreground, 3);
    // Column 40 holds the middle character, 21 + 19, the last one written from both ends.
    EXPECT_EQ(vc::cell(40, 22).background, 1);
}

TEST_F(TitleScreen, TheFrameStandsOnColumns7To73AndRows2To24InBrownOnBlue)
{
    EXPECT_EQ(vc::regionText(7, 2, 1), "╔");
    EXPECT_EQ(vc::regionText(73, 2, 1), "╗");
    EXPECT_EQ(vc::regionText(7, 24, 1), "╚");
    EXPECT_EQ(vc::regionText(73, 24, 1), "╝");
    EXPECT_EQ(vc::regionText(7, 8, 1), "║");
    EXPECT_EQ(vc::cell(7, 2).foreground, 6);
    EXPECT_EQ(vc::cell(7, 2).background, 1);
    EXPECT_EQ(vc::cell(1, 1).background, 1);
}

TEST_F(TitleScreen, LeavesWhiteOnBlackWithTheCursorShownAndTheKeyTaken)
{
    EXPECT_EQ(console::textColour(), 15);
    EXPECT_EQ(console::background(), 0);
    EXPECT_TRUE(vc::cursorVisible());
    EXPECT_EQ(vc::keysLeft(), 0u);
}

// Rebuilds the expected log on a running clock t in milliseconds. A space makes no tone but still
// takes its time, so t advances outside the condition.
TEST_F(TitleScreen, PlaysItsTonesInOrderAndOnTime)
{
    std::vector<vc::Tone> expected;
    std::uint64_t t = 0;
    // Twelve rising tones from 200 to 794 Hz, each lasting its full 60 ms step, so they follow one
    // another without a gap and end at 720 ms.
    for (unsigned k = 0; k < 12; ++k, t += 60) expected.push_back({200 + 54 * k, t, 60});  // the frame
    t += 500;
    for (char c : title) {
        if (c != ' ') expected.push_back({200, t, 50});
        t += 100;
    }
    t += 500;
    // The subtitle is typed from its right end. Its spaces lie symmetrically, so the tones alone
    // would not tell the direction.
    for (auto c = subtitle.rbegin(); c != subtitle.rend(); ++c) {
        if (*c != ' ') expected.push_back({180, t, 50});
        t += 90;
    }
    t += 800;
    // The credit line's characters come in pairs from both ends; a pair of
    // two spaces (10 and 30 in ours) is silent.
    ASSERT_EQ(creditLine.size(), static_cast<std::size_t>(creditLength));
    // A pair sounds if either of its characters is visible: step 18 meets a space on the left only
    // and still gives a tone. Of the 20 steps just step 10 is silent, which leaves 19 tones.
    for (int i = 1; i <= (creditLength + 1) / 2; ++i, t += 110)
        if (creditLine[static_cast<std::size_t>(i - 1)] != ' ' || creditLine[static_cast<std::size_t>(creditLength - i)] != ' ')
            expected.push_back({250, t, 50});

    const auto log = vc::toneLog();
    ASSERT_EQ(log.size(), expected.size());
    for (std::size_t i = 0; i < log.size(); ++i) {
        EXPECT_EQ(log[i].hertz, expected[i].hertz) << "tone " << i;
        EXPECT_EQ(log[i].start, expected[i].start) << "tone " << i;
        EXPECT_EQ(log[i].length, expected[i].length) << "tone " << i;
    }
    // 720 + 500 + 5100 + 500 + 2610 + 800 + 2200 = 12430. The waiting key adds nothing.
    EXPECT_EQ(vc::now(), t);  // 12430 ms until the key
}

// --- The intro screen -------------------------------------------------------

TEST_F(Opening, IntroRainsThreeHundredWordsThenShowsTheBoxBandAndQuestion)
{
    // With no key queued the rain runs to its end and the wait at the question throws, which
    // freezes the finished screen for the checks below.
    EXPECT_THROW(introScreen(), vc::KeysExhausted);
    EXPECT_EQ(vc::now(), 300u * 30u);  // 15 colours of 20 words, 30 ms each

    // The _cp literals hold one byte per character, so size() counts columns and the padding to 42
    // comes out right in spite of the accents.
    const std::vector<std::string_view> box = {
        ""_cp, "  ...volají studenti Gymnázia Bradlavská"_cp, "     poté, co znovu obživl postrach"_cp,
        "     tohoto ústavu: OLGA KRYSÁKOVÁ & SPOL"_cp, ""_cp};
    for (int i = 0; i < 5; ++i) {
        const std::string text(box[static_cast<std::size_t>(i)]);
        EXPECT_EQ(vc::regionBytes(20, 5 + i, 42), text + spaces(42 - text.size())) << vc::utf8(text);
        for (int column = 20; column < 62; ++column) {
            EXPECT_EQ(vc::cell(column, 5 + i).background, 1) << column << "," << 5 + i;
            EXPECT_EQ(vc::cell(column, 5 + i).foreground, 14) << column << "," << 5 + i;
        }
    }
    // The box covers columns 20 to 61 on rows 5 to 9; these two cells lie just outside its left
    // and right edges.
    EXPECT_EQ(vc::cell(19, 5).background, 0);
    EXPECT_EQ(vc::cell(62, 9).background, 0);
    const std::vector<std::string> band = {"", "        Ornavex Corporation presents:", "",
                                           "  OPERATION  TARVOSK II - PELVARD  DROSKEL", ""};
    for (int i = 0; i < 5; ++i) {
        const auto& text = band[static_cast<std::size_t>(i)];
        EXPECT_EQ(vc::regionBytes(18, 14 + i, 47), text + spaces(47 - text.size())) << i;
        for (int column = 18; column < 65; ++column) EXPECT_EQ(vc::cell(column, 14 + i).background, 2);
    }
    // Column 26 is the first letter after the eight leading spaces, 18 + 8. A blank cell would say
    // little about the visible text colour.
    EXPECT_EQ(vc::cell(26, 15).foreground, 4);
    EXPECT_EQ(vc::cell(20, 17).foreground, 1);

    EXPECT_EQ(vc::regionBytes(23, 22, 37), "  Do you want to play introduction?  ");
    EXPECT_EQ(vc::cell(25, 22).foreground, 14);
    EXPECT_EQ(vc::cell(25, 22).background, 0);
    EXPECT_EQ(vc::regionBytes(33, 23, 14), "  'Y' to yes  ");
    EXPECT_EQ(vc::cell(35, 23).foreground, 5);
    EXPECT_TRUE(vc::cell(35, 23).blink);
    EXPECT_EQ(console::cursorColumn(), 42);
    EXPECT_EQ(console::cursorRow(), 24);
    EXPECT_FALSE(vc::cursorVisible());
}

TEST_F(Opening, TheAnswerIsYesForYJAInEitherCase)
{
    struct Case {
        std::vector<unsigned char> keys;
        bool yes;
    };
    const std::vector<Case> cases = {
        {{'y'}, true},  {{'Y'}, true},  {{'j'}, true},  {{'J'}, true},   {{'a'}, true},
        {{'A'}, true},  {{'n'}, false}, {{'N'}, false}, {{13}, false},   {{' '}, false},
        {{'z'}, false}, {{'1'}, false}, {{0, 72}, false},  // Up arrow: both codes taken
    };
    for (const auto& c : cases) {
        vc::reset();
        console::start(CodePage::cp852);
        // The rain lasts 9000 ms, so a key at 20000 ms is read by the question itself. The arrow
        // key queues two codes, and the empty queue afterwards shows that the second is not left
        // for a later prompt.
        for (unsigned char k : c.keys) vc::typeKey(k, 20000);  // after the rain
        EXPECT_EQ(introScreen(), c.yes) << "key " << int{c.keys[0]};
        EXPECT_EQ(vc::keysLeft(), 0u) << "key " << int{c.keys[0]};
        EXPECT_EQ(console::textColour(), 15);
        EXPECT_EQ(console::background(), 0);
        EXPECT_TRUE(vc::cursorVisible());
    }
}

TEST_F(Opening, AKeyDuringTheRainStopsItWithinOneWordAndIsTheAnswer)
{
    // Words end at 30, 60, 90 and 120 ms, and 95 falls between the last two. The word under way is
    // completed before the key takes effect.
    vc::typeKey('J', 95);  // during the fourth word
    EXPECT_TRUE(introScreen());
    EXPECT_EQ(vc::now(), 120u);  // the fourth word ends at 120 ms, and nothing follows
    EXPECT_EQ(vc::keysLeft(), 0u);

    vc::reset();
    console::start(CodePage::cp852);
    // The boundary counts as pressed: were the key noticed only after the next word, the clock
    // would read 60.
    vc::typeKey('n', 30);  // exactly as the first word ends
    EXPECT_FALSE(introScreen());
    EXPECT_EQ(vc::now(), 30u);
}

// --- The story pages --------------------------------------------------------

class StoryPages : public Opening {
protected:
    // Writes a small story.tex of its own into a directory named after the process id, so that
    // parallel test processes don't collide, and makes it the current directory for storyPages.
    void SetUp() override
    {
        Opening::SetUp();
        dir_ = std::filesystem::temp_directory_path() / ("qxb-story-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        std::ofstream out(dir_ / "story.tex", std::ios::binary);
        // Each code is 16 bits wide and stored low byte first, whatever the byte order of the
        // host.
        auto put = [&](std::uint16_t code) {
            out.put(static_cast<char>(code & 0xff));
            out.put(static_cast<char>(code >> 8));
        };
        auto line = [&](const std::string& text) {
            for (char c : text) put(encodeCharWith(static_cast<unsigned char>(c), 3, 4));
            put(lineEndCode);
        };
        // Sections %Story_0 to %Story_5 each hold one text with a %line in the middle, which
        // splits it over two screen rows.
        for (int page = 0; page < 6; ++page) {
            line("%Story_" + std::to_string(page));
            line("Stranka " + std::to_string(page) + " %line druhy radek");
        }
        // One more header closes the last section, as the next %Story_ header does for the others.
        line("%konec");
        out.close();
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_);
    }
    void TearDown() override
    {
        // The old directory is restored before the removal; otherwise the process would be left
        // standing in a deleted directory and later tests with relative paths would fail.
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(dir_);
        Opening::TearDown();
    }
    std::filesystem::path dir_;
    std::filesystem::path previous_;
};

TEST_F(StoryPages, ShowsTheSixPagesEachEndedByAKeyThenClearsToBlack)
{
    // One key more than there are pages: a page that took two keys would leave none over.
    vc::typeKeys("1234567");
    storyPages();
    EXPECT_EQ(vc::keysLeft(), 1u);  // six keys taken, one per page
    EXPECT_EQ(vc::screenText(), std::string(25, '\n'));
    EXPECT_EQ(vc::cell(1, 1).background, 0);
    EXPECT_EQ(console::textColour(), 15);
    EXPECT_EQ(console::background(), 0);
    EXPECT_TRUE(vc::cursorVisible());
}

TEST_F(StoryPages, EachPageShowsItsOwnSectionBeforeItsKey)
{
    // Queuing `shown` keys passes that many pages, and the throw then stops on the next one with
    // its text still on the screen. With two keys queued, for instance, "Stranka 2" is showing.
    for (int shown = 0; shown < 6; ++shown) {
        vc::reset();
        console::start(CodePage::cp852);
        for (int k = 0; k < shown; ++k) vc::typeKey('x');
        EXPECT_THROW(storyPages(), vc::KeysExhausted);  // waits on page `shown`
        const std::string first = "  Stranka " + std::to_string(shown);
        // The row is 80 columns wide: two border characters and 78 between them, of which the text
        // takes 11.
        EXPECT_EQ(vc::rowText(6), "║" + first + spaces(78 - first.size()) + "║");
        EXPECT_EQ(vc::regionText(2, 7, 14), "  druhy radek");
        EXPECT_EQ(vc::cell(2, 6).background, 1);
        EXPECT_FALSE(vc::cursorVisible());
    }
}

}  // namespace
