/*
 * Runs the help screen on the virtual console and checks what it leaves there. Each test scripts
 * its keys first, since the screen reads them as it runs. With too few keys the help stops by
 * exception at a page's key wait, which leaves that page to be examined cell by cell. With enough
 * keys it returns, and the last test checks the console state it hands back.
 */
#include <gtest/gtest.h>

#include <string>

#include "console/console.h"
#include "console/virtual/virtual_console.h"
#include "game/core/effects.h"
#include "game/screens/screens.h"
#include "game/shell/shell.h"
#include "textfiles/cptext.h"

namespace qxb {
namespace {

class Help : public testing::Test {
protected:
    void SetUp() override
    {
        vcon::reset();
        console::start(CodePage::cp852);
    }

    // Shows the help with the scripted keys and stops at the first key wait
    // the script cannot satisfy, leaving that page on the screen.
    static void showUntilKeysRunOut()
    {
        // The throw is itself a check: no keys stop at page one and one key at page two, while two
        // keys would let the help return and fail here.
        EXPECT_THROW(helpScreen(), vcon::KeysExhausted);
    }

    // Compares bytes in the console's code page, so text with Czech letters must come through _cp.
    // The column must be at least 2, because the cell to its left is read too.
    static void expectText(int column, int row, std::string_view text, int colour)
    {
        EXPECT_EQ(vcon::regionBytes(column, row, static_cast<int>(text.size())), text)
            << "at " << column << ", " << row << ": " << vcon::rowText(row);
        // Only the first character's colour is checked.
        EXPECT_EQ(vcon::cell(column, row).foreground, colour) << "at " << column << ", " << row;
        // A blank on the left proves that the text starts at this column and isn't the tail of
        // something longer.
        EXPECT_EQ(vcon::cell(column - 1, row).ch, ' ') << "at " << column << ", " << row;
    }

    static void expectFrameAndTitle()
    {
        // Four corners, then one point on the top edge and one on the left side.
        const struct {
            int column, row;
            unsigned char ch;
        } corners[] = {{4, 1, 201}, {76, 1, 187}, {4, 25, 200}, {76, 25, 188}, {40, 1, 205}, {4, 13, 186}};
        for (const auto& c : corners) {
            EXPECT_EQ(vcon::cell(c.column, c.row).ch, c.ch) << c.column << ", " << c.row;
            EXPECT_EQ(vcon::cell(c.column, c.row).foreground, 10) << c.column << ", " << c.row;
        }
        expectText(34, 4, "* H E L P *", 5);
        EXPECT_FALSE(vcon::cursorVisible());
    }
};

TEST_F(Help, FirstPageListsTheFunctionKeys)
{
    showUntilKeysRunOut();
    expectFrameAndTitle();
    const std::string_view lines[] = {
        "F1               Help",      "F3               Last order",   "F4               Inventory",
        "F5               Save game", "F7               Load game",    "F9               Restart game",
        "F10, ^Break      Exit to DOS"};
    int row = 9;
    // Seven lines fill rows 9 to 15, so rows 8 and 16 below must hold nothing but the frame.
    for (const std::string_view line : lines) expectText(28, row++, line, 2);
    EXPECT_TRUE(vcon::rowText(8).find_first_not_of(" ║") == std::string::npos);
    EXPECT_TRUE(vcon::rowText(16).find_first_not_of(" ║") == std::string::npos);
}

TEST_F(Help, SecondPageExplainsTheCommandsAfterItsOwnKey)
{
    vcon::typeKeys("x");
    showUntilKeysRunOut();
    expectFrameAndTitle();
    struct Line {
        int column, row;
        std::string_view text;
    };
    // Column 10 starts an entry and column 12 continues the one above.
    const Line lines[] = {
        {10, 8, "Tato hra používá jako příkazy česká i anglická slova bez ohledu"_cp},
        {12, 9, "na interpunkci"_cp},
        {10, 10, "Při komunikaci se používá forma příkazu druhé osobě jed. čísla"_cp},
        {10, 11, "Z příkazu je platné jen první a poslední slovo"_cp},
        {12, 12, "(např. 'podivej se na jizdni rad'='podivej rad')"_cp},
        {10, 13, "Seznam nesených věcí se vyvolá příkazem 'inventar' nebo 'inv'"_cp},
        {10, 14, "Pro používání předmětů slouží příkaz 'pouzij' nebo přímo"_cp},
        {12, 15, "popis akce, kterou chceš provést"_cp},
        {10, 16, "Pro braní předmětů slouží příkaz 'seber', 'vezmi'..."_cp},
        {10, 17, "Pro pohyb slouží počáteční písmeno směru (např. sever - 's'...)"_cp},
        {10, 18, "Výrazy mají několik synonym"_cp},
        {12, 19, "(např. 'prozkoumej'='pro'='prohledej'='podivej se'='look')"_cp},
    };
    for (const Line& line : lines) expectText(line.column, line.row, line.text, 2);
    EXPECT_EQ(vcon::screenText().find("Last order"), std::string::npos) << "the first page was not cleared";
}

TEST_F(Help, TakesOneKeyPerPageAnExtendedKeyBeingOne)
{
    // Two keys turn the two pages and the "a" must remain. Were an extended key taken as two, F1
    // alone would pass both pages and leave more than one.
    vcon::typeExtended(console::key::f1);
    vcon::typeExtended(console::key::right);
    vcon::typeKeys("a");
    helpScreen();
    EXPECT_EQ(vcon::keysLeft(), 1u);
    EXPECT_TRUE(vcon::cursorVisible());
    EXPECT_EQ(console::textColour(), 15);
    EXPECT_EQ(console::background(), 0);
}

}  // namespace
}  // namespace qxb
