// The two ends of a game: the death screen with its menu (quit, restart,
// load) and the farewell, and the victory screen.
#include <string_view>

#include "console/console.h"
#include "game/core/effects.h"
#include "game/saves/saves.h"
#include "game/screens/screens.h"
#include "game/world/floors.h"
#include "game/world/world.h"
#include "textfiles/ascii.h"
#include "textfiles/cptext.h"
#include "textfiles/decimal.h"

namespace qxb {
namespace {

namespace key = console::key;

using namespace console::colour;

// The framed page of both end screens.
void pageFrame() { expandPageFrame(pageFrameInside); }

// The number in decimal, without leading spaces or zeros.
void writeNumber(unsigned number)
{
    console::write(Decimal(number).view());
}

void tone(unsigned hertz, unsigned milliseconds)
{
    console::toneOn(hertz);
    console::delay(milliseconds);
    console::toneOff();
}

// The death screen's menu: the rows of its three choices and the bar that
// marks one of them (columns 28 to 51 of its row).
constexpr int quitRow = 18;
constexpr int restartRow = 19;
constexpr int loadRow = 20;
constexpr int barColumn = 28;
constexpr int barWidth = 24;

// Writes the characters of the bar's cells again in the current colours.
void repaintBar(int row)
{
    char cells[barWidth];
    for (int i = 0; i < barWidth; ++i) {
        console::gotoXY(barColumn + i, row);
        cells[i] = static_cast<char>(console::charAtCursor());
    }
    console::writeAt(barColumn, row, std::string_view(cells, barWidth));
}

void drawBar(int row)
{
    console::setTextColour(yellow);
    console::setBackground(blue);
    repaintBar(row);
    console::setTextColour(lightCyan);
    console::setBackground(cyan);
}

// Lets the player pick with the arrows and Enter, or by letter; gives 'Q',
// 'R' or 'L'.
char menuChoice()
{
    int row = loadRow;
    for (;;) {
        console::hideCursor();
        drawBar(row);
        console::expectInput(console::Input::choice,
                             row == quitRow      ? tr<"[Q = konec, R = znovu, L = nahrát; Enter = Q]",
                                                      "[Q = quit, R = restart, L = load; Enter = Q]">
                             : row == restartRow ? tr<"[Q = konec, R = znovu, L = nahrát; Enter = R]",
                                                      "[Q = quit, R = restart, L = load; Enter = R]">
                                                 : tr<"[Q = konec, R = znovu, L = nahrát; Enter = L]",
                                                      "[Q = quit, R = restart, L = load; Enter = L]">);
        char choice = upperCase(console::readKey());
        if (choice == static_cast<char>(key::extended)) {
            const unsigned char code = console::readKey();
            repaintBar(row);  // in light cyan on cyan: the bar goes
            if (code == key::up) --row;
            if (code == key::down) ++row;
            if (row < quitRow) row = loadRow;
            if (row > loadRow) row = quitRow;
            choice = 0;  // an extended key never chooses, whatever its code
        } else if (choice == static_cast<char>(key::enter)) {
            choice = row == quitRow ? 'Q' : row == restartRow ? 'R' : 'L';
        }
        console::showCursor();
        console::setTextColour(white);
        console::setBackground(black);
        if (choice == 'Q' || choice == 'R' || choice == 'L') return choice;
    }
}

// The farewell after the quit choice; the program ends with exit code 0.
[[noreturn]] void farewell()
{
    console::hideCursor();
    console::setBackground(cyan);
    console::setTextColour(magenta);
    console::clearScreen();
    pageFrame();

    constexpr int bandColumn = 21;
    constexpr std::string_view bandBlank = "                                        ";  // 40 spaces
    console::setBackground(red);
    console::setTextColour(cyan);
    console::writeAt(bandColumn, 7, bandBlank);
    console::writeAt(bandColumn, 8, "    G O O D   B Y E,   B A S T A R D    ");
    console::writeAt(bandColumn, 9, bandBlank);
    console::setTextColour(green);
    console::writeAt(bandColumn, 10, "          Hasta la vista, baby          ");
    console::writeAt(bandColumn, 11, bandBlank);

    console::setBackground(cyan);
    console::setTextColour(lightRed);
    // DEPARTS: the English edition mends the original's English ("Gymnasium",
    // "tyrany", "You go out"), each line as long as the original's.
    console::writeAt(10, 15, tr<"You leave the Gymnasium under the tyrany of a stupid tarvosk?",
                                "You'd leave the school under the tyranny of a stupid tarvosk?">);
    console::writeAt(25, 16, "So you don't want to be a hero?");
    console::writeAt(31, 17, tr<"You go out so soon?", "You're off so soon?">);
    console::setTextColour(red);
    console::writeAt(34, 18, "You're a rat!");

    console::waitKey();
    console::setTextColour(white);
    console::setBackground(black);
    console::showCursor();
    quitToDos();
}

// The victory screen's banner and posts.
// DEPARTS: the English edition spells the word out whole ("CONGRATULATIONS",
// in the same width) here and on the landing below.
constexpr std::string_view banner = tr<"----C-O-N-G-R-A-T-U-L-A-T-I-O-N-#", "--C-O-N-G-R-A-T-U-L-A-T-I-O-N-S-#">;
// KEPT: the banner has 33 characters and the blank that wipes it 34, as in
// the original; the blank takes one cell more (on the rising rows, the right
// post's).
constexpr std::string_view bannerBlank = "                                  ";
static_assert(banner.size() == 33 && bannerBlank.size() == 34);
constexpr int postLeft = 38;
constexpr int postRight = 71;
constexpr int bannerRow = 5;
constexpr int landingColumn = 21;
constexpr int lastRow = 26;    // one below the screen: only the tone sounds there
constexpr int skippedRow = 24; // left empty by the posts; nothing is drawn there
constexpr char post = cpChar<"│">();
constexpr char face = '\x02';  // the filled face of the PC character set

bool drawnRow(int row) { return row != lastRow && row != skippedRow; }

}  // namespace

void quitToDos()
{
    console::clearScreen();
    console::write("  Thank you for playing Operation Tarvosk II.");
    console::lineEnd();
    console::write("  Welcome to DOS and come back later.");
    console::lineEnd();
    console::endProgram(0);
}

void deathScreen(GameState& state)
{
    console::hideCursor();
    console::setTextColour(red);
    console::setBackground(cyan);
    console::clearScreen();
    pageFrame();

    console::setTextColour(yellow);
    console::gotoXY(29, 7);
    writeHeading("*   YOU  HAVE  DIED   *");
    console::gotoXY(31, 9);
    writeHeading(tr<"-   Chcípl  jsi   -", "-   Snuffed  it   -">);
    console::setTextColour(magenta);
    console::writeAt(22, 12, "Your score is ");
    writeNumber(state.score);
    console::write(" points of 255 possible");
    console::setTextColour(lightCyan);
    console::writeAt(15, 16, tr<"What do you want (čtó ty chóčeš): ", "What do you want (chto khochesh, tovarishch): ">);
    console::writeAt(30, quitRow, "'Q' - quit to DOS");
    console::writeAt(30, restartRow, "'R' - restart game");
    // DEPARTS: "saved game" in the English edition, which mends the original's English.
    console::writeAt(30, loadRow, tr<"'L' - load save game", "'L' - load saved game">);

    // The game is reset before the choice; the score above is the one at death.
    newGame(state);

    switch (menuChoice()) {
    case 'Q':
        farewell();
    case 'R':
        newGame(state);
        break;
    default:
        // KEPT: a cancelled or refused load leaves the fresh game: it restarts.
        loadGame(state, state.label);
        break;
    }
    console::clearScreen();
}

void victoryScreen(std::uint8_t score)
{
    console::hideCursor();
    console::setBackground(blue);
    console::clearScreen();
    for (std::string_view page : {"Victory_1", "Victory_2", "Victory_3"}) {
        showSection(storyFile, page);
        console::waitKey();
    }

    console::setBackground(blue);
    console::clearScreen();
    console::setTextColour(white);
    pageFrame();

    console::setTextColour(yellow);
    console::writeAt(22, bannerRow, "__________________________________________________");
    for (int row = 6; row <= console::screenRows; ++row) {
        if (row == skippedRow) continue;
        console::gotoXY(postLeft, row);
        console::writeChar(post);
        console::gotoXY(postRight, row);
        console::writeChar(post);
    }

    console::delay(500);
    console::setTextColour(magenta);
    // The banner rises from below the screen to row 5...
    for (int row = lastRow; row >= bannerRow; --row) {
        if (drawnRow(row)) console::writeAt(postLeft, row, banner);
        tone(static_cast<unsigned>(30 * row + 80), 200);
        if (drawnRow(row)) console::writeAt(postLeft, row, bannerBlank);
    }
    // ...and slides left along it, wiping out the underscores.
    for (int column = postLeft; column >= landingColumn; --column) {
        console::writeAt(column, bannerRow, banner);
        tone(250, 125);
        console::writeAt(column, bannerRow, bannerBlank);
    }
    console::writeAt(landingColumn, bannerRow,
                     tr<" ----C-O-N-G-R-A-T-U-L-A-T-I-O-N-#", " --C-O-N-G-R-A-T-U-L-A-T-I-O-N-S-#">);

    // A face falls from the banner's end to the bottom.
    for (int row = bannerRow; row <= lastRow; ++row) {
        if (drawnRow(row)) {
            console::gotoXY(landingColumn, row);
            console::writeChar(face);
        }
        tone(static_cast<unsigned>(40 * row + 80), 200);
        if (drawnRow(row)) {
            console::gotoXY(landingColumn, row);
            console::writeChar(' ');
        }
    }

    console::setTextColour(blink + brown);
    console::gotoXY(21, bannerRow);
    writeHeading("***");
    console::gotoXY(55, bannerRow);
    writeHeading("***");
    console::setTextColour(magenta);
    console::writeAt(24, bannerRow, tr<"  C O N G R A T U L A T I O N  ", "  C O N G R A T U L A T I O N S ">);
    console::setTextColour(lightRed);
    console::gotoXY(20, 10);
    writeHeading("* You have won Operation Tarvosk  II *");
    console::gotoXY(20, 11);
    writeHeading("  -   from  Ornavex Corporation   -  ");
    console::setTextColour(green);
    console::writeAt(19, 14, "Your score is  ");
    writeNumber(score);
    console::write(" points of 255 possible");
    console::setTextColour(cyan);
    console::writeAt(31, 22, "Good bye, bastard");

    // DEPARTS: no anti-tamper check guards the texts of this screen.
    console::waitKey();
    console::setBackground(black);
    console::setTextColour(white);
    console::showCursor();
}

}  // namespace qxb
