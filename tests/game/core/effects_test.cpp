// The growing frame, the jingle of points and the key wait, on the virtual
// console: what stays on the screen, which tones sound when, and which keys
// are taken.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "console/console.h"
#include "console/virtual/virtual_console.h"
#include "game/core/effects.h"
#include "game/screens/screens.h"
#include "game/shell/shell.h"

namespace qxb {
namespace {

class Effects : public testing::Test {
protected:
    void SetUp() override
    {
        vcon::reset();
        console::start(CodePage::cp852);
    }

    // The tones played so far as {hertz, start, length}.
    static std::vector<std::array<std::uint64_t, 3>> tones()
    {
        std::vector<std::array<std::uint64_t, 3>> out;
        for (const vcon::Tone& t : vcon::toneLog()) out.push_back({t.hertz, t.start, t.length});
        return out;
    }

    // The characters on the screen other than spaces, counted.
    static int markedCells()
    {
        int marked = 0;
        for (int row = 1; row <= console::screenRows; ++row)
            for (int column = 1; column <= console::screenColumns; ++column)
                if (vcon::cell(column, row).ch != ' ') ++marked;
        return marked;
    }
};

TEST_F(Effects, TheFrameGrowsOneStepAtATimeAndTheLastStays)
{
    struct Case {
        int stepLimit;
        int left, right, top, bottom;  // the last frame
        unsigned lastHertz;
    };
    for (const Case c : {Case{pageFrameInside, 7, 73, 2, 24, 794}, Case{pageFrameToEdges, 4, 76, 1, 25, 848}}) {
        SCOPED_TRACE(c.stepLimit);
        SetUp();
        console::setTextColour(6);
        console::setBackground(1);
        expandPageFrame(c.stepLimit);

        // One tone of 60 ms per step, 54 Hz higher each step, then silence.
        const auto log = tones();
        ASSERT_EQ(log.size(), static_cast<std::size_t>(c.stepLimit));
        for (std::size_t k = 0; k < log.size(); ++k) {
            EXPECT_EQ(log[k][0], 200 + 54 * k) << "step " << k;
            EXPECT_EQ(log[k][1], 60 * k) << "step " << k;
            EXPECT_EQ(log[k][2], 60u) << "step " << k;
        }
        EXPECT_EQ(log.back()[0], c.lastHertz);
        EXPECT_EQ(vcon::now(), 60u * static_cast<unsigned>(c.stepLimit));

        // Only the last frame is left: the screen is cleared between steps.
        const int width = c.right - c.left + 1;
        const int height = c.bottom - c.top + 1;
        EXPECT_EQ(markedCells(), 2 * width + 2 * (height - 2));
        EXPECT_EQ(vcon::cell(c.left, c.top).ch, 201);
        EXPECT_EQ(vcon::cell(c.right, c.top).ch, 187);
        EXPECT_EQ(vcon::cell(c.left, c.bottom).ch, 200);
        EXPECT_EQ(vcon::cell(c.right, c.bottom).ch, 188);
        EXPECT_EQ(vcon::cell(40, c.top).ch, 205);
        EXPECT_EQ(vcon::cell(40, c.bottom).ch, 205);
        EXPECT_EQ(vcon::cell(c.left, 13).ch, 186);
        EXPECT_EQ(vcon::cell(c.right, 13).ch, 186);
        EXPECT_EQ(vcon::cell(40, 13).ch, ' ');
        // Drawn in the colours the caller set.
        EXPECT_EQ(vcon::cell(c.left, c.top).foreground, 6);
        EXPECT_EQ(vcon::cell(c.left, c.top).background, 1);
    }
}

TEST_F(Effects, TheFirstStepOnlySounds)
{
    // A step limit of 1 stops after the first step: its corners all fall on
    // the centre, which is then blanked.
    expandFrame(40, 13, 39, 1);
    EXPECT_EQ(markedCells(), 0);
    EXPECT_EQ(tones(), (std::vector<std::array<std::uint64_t, 3>>{{200, 0, 60}}));
}

TEST_F(Effects, PointsAddUpModulo256WithTheJingleAndNothingShown)
{
    std::uint8_t score = 250;
    awardPoints(5, score);
    EXPECT_EQ(score, 255);
    EXPECT_EQ(tones(), (std::vector<std::array<std::uint64_t, 3>>{{400, 0, 100}, {500, 100, 150}, {600, 250, 180}}));
    EXPECT_EQ(markedCells(), 0);

    awardPoints(3, score);
    EXPECT_EQ(score, 2);
}

TEST_F(Effects, AKeyPressedDuringTheJingleWaitsForTheNextRead)
{
    vcon::typeKeys("x", 200);
    std::uint8_t score = 0;
    awardPoints(5, score);
    EXPECT_TRUE(console::keyWaiting());
    console::waitKey();
    EXPECT_EQ(vcon::keysLeft(), 0u);
}

TEST_F(Effects, WaitKeyTakesBothCodesOfAnExtendedKey)
{
    for (unsigned char code : {console::key::up, console::key::f1, console::key::pageDown}) {
        SCOPED_TRACE(static_cast<int>(code));
        SetUp();
        vcon::typeExtended(code);
        vcon::typeKeys("q");
        console::waitKey();
        EXPECT_EQ(console::readKey(), 'q');
    }
}

}  // namespace
}  // namespace qxb
