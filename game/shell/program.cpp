// The whole program, from the check of its files to the end after the
// victory.
#include "console/console.h"
#include "game/saves/saves.h"
#include "game/shell/shell.h"
#include "textfiles/cptext.h"

namespace qxb {

void gameMain(std::string_view programName, bool classicParser)
{
    console::start(editionPage);
    checkDataFiles(programName);
    removeStaleTemporaries();
    titleScreen();
    if (introScreen()) storyPages();
    playGame(classicParser);
    console::clearScreen();
    console::endProgram(0);
}

}  // namespace qxb
