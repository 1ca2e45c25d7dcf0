// The virtual console behaves as the PC screen and keyboard the game was
// written for: what the tests of every other part rely on.
#include <gtest/gtest.h>

#include "console/console.h"
#include "console/virtual/virtual_console.h"

namespace qxb {
namespace {

using namespace console;

// The console is reached through free functions and its state outlives a test, so every test
// begins with a reset. Without it, leftover keys, logged tones or the clock of one test would show
// up in the next.
class VirtualConsoleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        vcon::reset();
        start(CodePage::cp852);
    }
};

TEST_F(VirtualConsoleTest, WritingWrapsAtColumn80AndScrollsPastRow25)
{
    gotoXY(1, 1);
    write("top");
    gotoXY(78, 24);
    write("abcde");  // c stands in column 80; d and e go on in row 25
    EXPECT_EQ(vcon::regionText(78, 24, 3), "abc");
    EXPECT_EQ(vcon::regionText(1, 25, 2), "de");
    EXPECT_EQ(cursorColumn(), 3);
    EXPECT_EQ(cursorRow(), 25);

    lineEnd();  // past row 25: everything moves up one row
    EXPECT_EQ(cursorRow(), 25);
    EXPECT_EQ(cursorColumn(), 1);
    // The row that held "top" has left the screen. rowText gives a blank row as an empty string,
    // without its trailing spaces.
    EXPECT_EQ(vcon::rowText(1), "");
    EXPECT_EQ(vcon::regionText(78, 23, 3), "abc");
    EXPECT_EQ(vcon::regionText(1, 24, 2), "de");
    EXPECT_EQ(vcon::rowText(25), "");
}

TEST_F(VirtualConsoleTest, APositionOutsideTheScreenIsIgnored)
{
    // Starting from a known place shows that a bad position is dropped whole: (81, 5) neither
    // moves the cursor to column 80 nor changes its row.
    gotoXY(10, 5);
    for (const auto& [column, row] : {std::pair{0, 5}, {81, 5}, {10, 0}, {10, 26}, {-1, -1}}) {
        gotoXY(column, row);
        EXPECT_EQ(cursorColumn(), 10);
        EXPECT_EQ(cursorRow(), 5);
    }
    gotoXY(80, 25);
    EXPECT_EQ(cursorColumn(), 80);
    EXPECT_EQ(cursorRow(), 25);
}

TEST_F(VirtualConsoleTest, DeleteLineMovesTheRowsBelowUpAndBringsInABlankRow)
{
    for (int row = 1; row <= 25; ++row) {
        gotoXY(1, row);
        write(std::to_string(row));
    }
    // Set after the rows are written, so background 1 can come from nowhere but the row deleteLine
    // brings in.
    setBackground(1);
    gotoXY(5, 10);
    deleteLine();
    EXPECT_EQ(vcon::rowText(9), "9");
    EXPECT_EQ(vcon::rowText(10), "11");
    EXPECT_EQ(vcon::rowText(24), "25");
    EXPECT_EQ(vcon::rowText(25), "");
    EXPECT_EQ(vcon::cell(1, 25).background, 1) << "the new row has the current background";
    EXPECT_EQ(cursorRow(), 10);
    // The cursor stays at column 5 of row 10, where "11" has moved up from below; that text ends
    // in column 2, so a blank stands under the cursor.
    EXPECT_EQ(charAtCursor(), ' ');
    gotoXY(1, 10);
    EXPECT_EQ(charAtCursor(), '1');
}

TEST_F(VirtualConsoleTest, ColoursAboveFifteenBlinkAndClearingUsesTheBackground)
{
    setBackground(3);
    clearScreen();
    EXPECT_EQ(vcon::cell(80, 25).background, 3);
    EXPECT_EQ(vcon::cell(1, 1).ch, ' ');
    // 133 is 128 + 5: the 128 turns on the blink and 5 remains as the colour.
    setTextColour(133);  // magenta, blinking
    write("Y");
    setTextColour(14);
    write("n");
    EXPECT_EQ(vcon::cell(1, 1).foreground, 5);
    EXPECT_TRUE(vcon::cell(1, 1).blink);
    EXPECT_EQ(vcon::cell(2, 1).foreground, 14);
    EXPECT_FALSE(vcon::cell(2, 1).blink);
    EXPECT_EQ(vcon::cell(2, 1).background, 3);
    // The low three bits are kept, so 12 becomes 4.
    setBackground(12);  // backgrounds are 0..7
    EXPECT_EQ(background(), 4);
}

TEST_F(VirtualConsoleTest, KeysArriveAtTheirTimesAndKeyWaitingTakesNothing)
{
    // The second argument is the time on the virtual clock at which the key is pressed. delay and
    // a waiting readKey move that clock on, so the test takes no real time.
    vcon::typeKey('a', 0);
    vcon::typeKey('b', 500);
    vcon::typeExtended(key::f1, 800);
    EXPECT_TRUE(keyWaiting());
    EXPECT_EQ(readKey(), 'a');
    EXPECT_FALSE(keyWaiting()) << "b is not pressed before 500 ms";
    delay(499);
    EXPECT_FALSE(keyWaiting());
    delay(1);
    EXPECT_TRUE(keyWaiting());
    EXPECT_TRUE(keyWaiting()) << "asking takes nothing";
    EXPECT_EQ(readKey(), 'b');
    EXPECT_EQ(readKey(), key::extended);  // waits until 800 ms
    EXPECT_EQ(vcon::now(), 800u);
    // An extended key is read in two parts, the marker and then its code, and both are there from
    // 800 ms.
    EXPECT_EQ(readKey(), key::f1);
    // With no key left to come, a read would wait for ever, so the virtual console throws to end
    // the test.
    EXPECT_THROW(readKey(), vcon::KeysExhausted);
}

TEST_F(VirtualConsoleTest, TonesAreLoggedWithTheirStartAndLength)
{
    toneOn(400);
    delay(100);
    // The change closes the first entry at 100 ms and opens the second at the same moment, which
    // gives lengths of 100 and 150.
    toneOn(500);  // changes the sounding tone
    delay(150);
    toneOff();
    delay(20);
    toneOff();  // nothing sounds: nothing logged
    const auto log = vcon::toneLog();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].hertz, 400u);
    EXPECT_EQ(log[0].start, 0u);
    EXPECT_EQ(log[0].length, 100u);
    EXPECT_EQ(log[1].hertz, 500u);
    EXPECT_EQ(log[1].start, 100u);
    EXPECT_EQ(log[1].length, 150u);
}

TEST_F(VirtualConsoleTest, CtrlBreakEmptiesTheBufferShowsCaretCAndEndsWith255)
{
    // The break comes up at the third read, after 'a' and 'b' have been taken. It discards 'c' and
    // 'd', which are already pressed, but not 'e', which is due at 1000 ms.
    vcon::typeKeys("ab");
    vcon::typeCtrlBreak();
    vcon::typeKeys("cd");
    vcon::typeKey('e', 1000);
    EXPECT_EQ(readKey(), 'a');
    EXPECT_EQ(readKey(), 'b');
    gotoXY(1, 3);
    try {
        readKey();
        FAIL() << "Ctrl+Break must end the program";
    } catch (const vcon::ProgramEnded& ended) {
        EXPECT_EQ(ended.exitCode, 255);
    }
    EXPECT_EQ(vcon::rowText(3), "^C");
    // The cursor has gone on to the row below the "^C".
    EXPECT_EQ(cursorRow(), 4);
    EXPECT_EQ(vcon::keysLeft(), 1u) << "the keys typed before it are gone, the later one is not";
}

TEST_F(VirtualConsoleTest, LineInputEchoesEditsAndStopsAtItsLimit)
{
    gotoXY(10, 8);
    vcon::typeKeys("hrx");
    vcon::typeKey(key::backspace);
    vcon::typeExtended(key::left);  // extended keys do nothing here
    vcon::typeLine("a");
    EXPECT_EQ(readLine(), "hra");
    EXPECT_EQ(vcon::regionText(10, 8, 5), "hra");

    // Of 130 characters typed, the first 126 are kept, and Enter still ends the line.
    vcon::typeLine(std::string(130, 'x'));
    EXPECT_EQ(readLine().size(), 126u);

    // Backspace goes back over the wrap of a long line and erases there.
    gotoXY(75, 10);
    vcon::typeKeys("abcdefghij");
    // From column 75 the letters a to f fill row 10 and g to j go on in row 11. Six backspaces
    // take off j, i, h and g, then cross back to row 10 for f and e, so Z lands in column 79.
    for (int i = 0; i < 6; ++i) vcon::typeKey(key::backspace);
    vcon::typeLine("Z");
    EXPECT_EQ(readLine(), "abcdZ");
    EXPECT_EQ(vcon::regionText(75, 10, 6), "abcdZ");
    EXPECT_EQ(vcon::rowText(11), "");

    long number = 0;
    vcon::typeLine(" 2 ");
    EXPECT_TRUE(readNumber(number));
    EXPECT_EQ(number, 2);
    // Blanks around a number are accepted, but an empty line, letters, or a blank between digits
    // make readNumber return false.
    for (const char* bad : {"", "abc", "2x", "1 2"}) {
        vcon::typeLine(bad);
        EXPECT_FALSE(readNumber(number)) << bad;
    }
}

}  // namespace
}  // namespace qxb
