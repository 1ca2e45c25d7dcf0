// The opening screens of the universal edition: the same layout, with the
// Czech letters that code page 437 lacks written as their base letters.
#include <gtest/gtest.h>

#include <string>

#include "console/console.h"
#include "console/virtual/virtual_console.h"
#include "game/core/effects.h"
#include "game/screens/screens.h"
#include "game/shell/shell.h"
#include "textfiles/cptext.h"

namespace {

using namespace qxb;
namespace vc = qxb::vcon;

static_assert(universalEdition);

TEST(UniversalOpening, TheIntroBoxKeepsItsLayoutInBaseLetters)
{
    vc::reset();
    console::start(CodePage::cp437);
    vc::typeKey('n', 20000);
    EXPECT_FALSE(introScreen());
    // á (0xa0) and ú (0xa3) and í (0xa1) stay; é too; ž, Á become z, A.
    EXPECT_EQ(vc::regionBytes(20, 6, 42), "  ...volaj\xa1 studenti Gymn\xa0zia Bradlavsk\xa0  ");
    EXPECT_EQ(vc::regionBytes(20, 7, 42), "     pot\x82, co znovu obzivl postrach       ");
    EXPECT_EQ(vc::regionBytes(20, 8, 42), "     tohoto \xa3stavu: OLGA KRYSAKOVA & SPOL ");
    EXPECT_EQ(vc::regionText(20, 8, 42), "     tohoto ústavu: OLGA KRYSAKOVA & SPOL");
    console::stop();
}

TEST(UniversalOpening, TheTitleScreenTypesTheSameTextsInTheSamePlaces)
{
    vc::reset();
    console::start(CodePage::cp437);
    vc::typeKey(' ');
    titleScreen();
    EXPECT_EQ(vc::regionBytes(14, 8, 52), "* * *  O P E R A T I O N   T A R V O S K  II  * * * ");
    EXPECT_EQ(vc::regionBytes(23, 10, 31), " ---  Pelvard     Droskel  --- ");
    EXPECT_EQ(vc::regionText(7, 2, 1), "╔");  // the box characters sit at the same codes
    console::stop();
}

}  // namespace
