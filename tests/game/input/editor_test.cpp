#include <gtest/gtest.h>

#include <string>

#include "console/console.h"
#include "console/virtual/virtual_console.h"
#include "game/input/input.h"

namespace qxb {
namespace {

namespace key = console::key;

constexpr int fieldColumn = 6;
constexpr int fieldRow = 10;
constexpr int fieldLength = 50;

class Editor : public testing::Test {
protected:
    void SetUp() override
    {
        vcon::reset();
        console::start(CodePage::cp852);
    }

    // Runs the editor at the prompt's field with `previous` as the last order.
    std::string edit(std::string_view previous = "")
    {
        state.inputLine = previous;
        editLine(fieldColumn, fieldRow, fieldLength, state.inputLine, state);
        return std::string(state.inputLine.view());
    }

    // The field's cells as shown, blanks included.
    static std::string field(int length = 12) { return vcon::regionBytes(fieldColumn, fieldRow, length); }

    GameState state;
};

TEST_F(Editor, InsertsInTheMiddleAndShiftsTheRest)
{
    vcon::typeKeys("abc");
    vcon::typeExtended(key::left);
    vcon::typeExtended(key::left);
    vcon::typeKeys("x");
    vcon::typeKey(key::enter);
    EXPECT_EQ(edit(), "axbc");
    EXPECT_EQ(field(5), "axbc ");
    EXPECT_EQ(console::cursorColumn(), fieldColumn + 2);
    EXPECT_EQ(console::cursorRow(), fieldRow);
}

TEST_F(Editor, BackspaceAndDeleteCloseTheGapAndBlankTheFreedCell)
{
    struct Case {
        unsigned char extended;  // 0: Backspace
        const char* result;
        int cursorAfter;
    };
    for (const Case c : {Case{0, "bc", 0}, Case{key::del, "ac", 1}}) {
        SetUp();
        vcon::typeKeys("abc");
        vcon::typeExtended(key::left);
        vcon::typeExtended(key::left);
        if (c.extended == 0)
            vcon::typeKey(key::backspace);
        else
            vcon::typeExtended(c.extended);
        vcon::typeKey(key::enter);
        EXPECT_EQ(edit(), c.result);
        EXPECT_EQ(field(4), std::string(c.result) + "  ");
        EXPECT_EQ(console::cursorColumn(), fieldColumn + c.cursorAfter);
    }
}

TEST_F(Editor, EditingKeysDoNothingAtTheEndsOfTheLine)
{
    vcon::typeKey(key::backspace);  // empty line
    vcon::typeExtended(key::del);
    vcon::typeExtended(key::left);
    vcon::typeExtended(key::right);
    vcon::typeKeys("ab");
    vcon::typeExtended(key::del);    // at the end
    vcon::typeExtended(key::right);  // at the end
    vcon::typeKeys("c");
    vcon::typeExtended(key::left);
    vcon::typeExtended(key::left);
    vcon::typeExtended(key::left);
    vcon::typeExtended(key::left);  // one more than the line is long
    vcon::typeKey(key::backspace);  // at the start
    vcon::typeKeys("x");
    vcon::typeExtended(key::f2);    // not one of the editor's keys
    vcon::typeExtended(key::home);
    vcon::typeKey(key::enter);
    EXPECT_EQ(edit(), "xabc");
    EXPECT_EQ(field(5), "xabc ");
}

TEST_F(Editor, TakesFiftyCharactersAndGoesOnEditing)
{
    const std::string fifty = std::string(49, 'a') + "b";
    vcon::typeKeys(fifty);
    vcon::typeKeys("xyz");  // ignored
    vcon::typeExtended(key::left);
    vcon::typeKeys("q");  // still full: ignored in the middle too
    vcon::typeKey(key::enter);
    EXPECT_EQ(edit(), fifty);
    EXPECT_EQ(vcon::regionBytes(fieldColumn, fieldRow, fieldLength + 1), fifty + " ");

    SetUp();
    vcon::typeKeys(fifty + "xyz");
    vcon::typeKey(key::backspace);
    vcon::typeKeys("qr");  // room for one again
    vcon::typeKey(key::enter);
    EXPECT_EQ(edit(), std::string(49, 'a') + "q");
}

TEST_F(Editor, ControlCharactersAreInsertedLikeAnyOther)
{
    vcon::typeKeys("a\tb\x1b");
    vcon::typeKey(key::enter);
    EXPECT_EQ(edit(), "a\tb\x1b");
}

TEST_F(Editor, F3RecallsThePreviousLineOverWhatWasTyped)
{
    vcon::typeKeys("prozkoumej tabuli");
    vcon::typeExtended(key::f3);
    vcon::typeKey(key::enter);
    EXPECT_EQ(edit("seber klic"), "seber klic");
    EXPECT_EQ(field(18), "seber klic        ");
    EXPECT_EQ(console::cursorColumn(), fieldColumn + 10);

    // The recalled line can be edited further.
    SetUp();
    vcon::typeExtended(key::f3);
    vcon::typeKey(key::backspace);
    vcon::typeKeys("e");
    vcon::typeKey(key::enter);
    EXPECT_EQ(edit("seber klic"), "seber klie");

    // On the first turn of a game the last order is empty.
    SetUp();
    vcon::typeKeys("abc");
    vcon::typeExtended(key::f3);
    vcon::typeKey(key::enter);
    EXPECT_EQ(edit(""), "");
    EXPECT_EQ(field(4), "    ");
}

TEST_F(Editor, TheLineAfterMumbleIsEchoedAsStars)
{
    for (const char* word : {"mumble", "Mumble", "MUMBLE"}) {
        SetUp();
        vcon::typeKeys("heslo");
        vcon::typeExtended(key::left);
        vcon::typeExtended(key::left);
        vcon::typeKey(key::backspace);   // "helo"
        vcon::typeExtended(key::del);    // "heo"
        vcon::typeKeys("X");             // "heXo"
        vcon::typeKey(key::enter);
        EXPECT_EQ(edit(word), "heXo") << word;
        EXPECT_EQ(field(6), "****  ") << word;
    }

    // F3 shows the masking word itself in clear; typing goes on in stars.
    SetUp();
    vcon::typeKeys("abcdefgh");
    vcon::typeExtended(key::f3);
    vcon::typeKeys("s");
    vcon::typeKey(key::enter);
    EXPECT_EQ(edit("mumble"), "mumbles");
    EXPECT_EQ(field(9), "mumble*  ");

    // Only the one line after it is masked.
    SetUp();
    vcon::typeLine("tajne");
    EXPECT_EQ(edit("mumble"), "tajne");
    vcon::typeLine("abc");
    EXPECT_EQ(edit("tajne"), "abc");
    EXPECT_EQ(field(5), "abc**");  // the earlier stars are not cleared, as the turn loop clears the screen

    for (const char* notMasking : {"mumbles", "mUmble", " mumble", ""}) {
        SetUp();
        vcon::typeLine("abc");
        EXPECT_EQ(edit(notMasking), "abc");
        EXPECT_EQ(field(3), "abc") << '"' << notMasking << '"';
    }
}

TEST_F(Editor, F4GivesInventoryWhateverWasTypedAndShowsNothing)
{
    vcon::typeKeys("xy");
    vcon::typeExtended(key::f4);
    EXPECT_EQ(edit("seber klic"), "inventory");
    EXPECT_EQ(field(4), "xy  ");
    EXPECT_EQ(vcon::keysLeft(), 0u);
}

TEST_F(Editor, DialogKeysEndTheInputWithAnEmptyLine)
{
    // Each key is followed by what its screen needs to close again: the
    // help's two pages take a key each, the dialogs an empty name (which
    // cancels them) and a key; a restart asks nothing. Keys a placeholder
    // leaves unread do not matter here.
    struct Case {
        unsigned char code;
        const char* closing;
    };
    for (const Case c : {Case{key::f1, "qq"}, Case{key::f5, "\rq"}, Case{key::f7, "\rq"}, Case{key::f9, ""}}) {
        SetUp();
        vcon::typeKeys("seber");
        vcon::typeExtended(c.code);
        vcon::typeKeys(c.closing);
        EXPECT_EQ(edit("vezmi klic"), "") << int(c.code);
    }
}

TEST_F(Editor, F10SaysGoodbyeAndEndsTheProgram)
{
    vcon::typeKeys("abc");
    vcon::typeExtended(key::f10);
    try {
        edit();
        FAIL() << "F10 returned";
    } catch (const vcon::ProgramEnded& ended) {
        EXPECT_EQ(ended.exitCode, 0);
    }
    EXPECT_EQ(vcon::screenText(), "  Thank you for playing Operation Tarvosk II.\n"
                                  "  Welcome to DOS and come back later.\n" +
                                      std::string(23, '\n'));
    EXPECT_EQ(console::cursorColumn(), 1);
    EXPECT_EQ(console::cursorRow(), 3);
}

}  // namespace
}  // namespace qxb
