// The help: two full-screen pages, the function keys and how commands are
// written, each ended by a key.
#include <span>
#include <string_view>

#include "console/console.h"
#include "game/core/effects.h"
#include "game/screens/screens.h"
#include "textfiles/cptext.h"

namespace qxb {
namespace {

// Colours of the help pages.
constexpr int frameColour = console::colour::lightGreen;
constexpr int titleColour = console::colour::magenta;
constexpr int textColour = console::colour::green;
constexpr int gameColour = console::colour::white;  // as the game screen goes on

constexpr int titleColumn = 34;
constexpr int titleRow = 4;
constexpr std::string_view title = "* H E L P *";

// One line of a page. Legend: {column, row, text}.
struct HelpLine {
    int column;
    int row;
    std::string_view text;
};

// The English edition names the words typed for the same (a player of
// English text adventures types "save" before he looks for a key).
constexpr HelpLine keysPage[] = {
    {28, 9, tr<"F1               Help", "F1, help         Help">},
    // DEPARTS: "Last command" in the English edition, which mends the original's English.
    {28, 10, tr<"F3               Last order", "F3               Last command">},
    {28, 11, tr<"F4               Inventory", "F4, i            Inventory">},
    {28, 12, tr<"F5               Save game", "F5, save         Save game">},
    {28, 13, tr<"F7               Load game", "F7, restore      Load game">},
    {28, 14, tr<"F9               Restart game", "F9, restart      Restart game">},
    {28, 15, tr<"F10, ^Break      Exit to DOS", "F10,^Break,quit  Exit to DOS">},
};

// The lines at column 12 go on with the sentence above them.
constexpr HelpLine commandsPage[] = {
    {10, 8, tr<"Tato hra používá jako příkazy česká i anglická slova bez ohledu",
               "The game takes English words (and Czech ones) as commands,">},
    {12, 9, tr<"na interpunkci", "regardless of case and accents">},
    {10, 10, tr<"Při komunikaci se používá forma příkazu druhé osobě jed. čísla",
                "Talk to it in commands, as you would order a dog about">},
    {10, 11, tr<"Z příkazu je platné jen první a poslední slovo",
                "Only the verb and the thing named in a command count">},
    {12, 12, tr<"(např. 'podivej se na jizdni rad'='podivej rad')",
                "(e.g. 'look at the timetable'='look timetable')">},
    {10, 13, tr<"Seznam nesených věcí se vyvolá příkazem 'inventar' nebo 'inv'",
                "What you carry is listed by 'inventory', 'inv' or 'i'">},
    {10, 14, tr<"Pro používání předmětů slouží příkaz 'pouzij' nebo přímo",
                "Things are used with the command 'use' or by naming">},
    {12, 15, tr<"popis akce, kterou chceš provést", "the very action you have in mind">},
    {10, 16, tr<"Pro braní předmětů slouží příkaz 'seber', 'vezmi'...",
                "Things are picked up with 'take', 'get'...">},
    {10, 17, tr<"Pro pohyb slouží počáteční písmeno směru (např. sever - 's'...)",
                "You move by a direction or its first letter (north - 'n'...)">},
    {10, 18, tr<"Výrazy mají několik synonym", "Words have several synonyms">},
    {12, 19, tr<"(např. 'prozkoumej'='pro'='prohledej'='podivej se'='look')",
                "(e.g. 'examine'='x'='look'='l'='read')">},
};

// Clears the screen, lets the frame grow and writes the title and the
// page's lines, then waits for a key.
void showPage(std::span<const HelpLine> lines)
{
    console::clearScreen();
    console::setTextColour(frameColour);
    expandPageFrame(pageFrameToEdges);
    console::setTextColour(titleColour);
    console::gotoXY(titleColumn, titleRow);
    writeHeading(title);
    console::setTextColour(textColour);
    for (const HelpLine& line : lines) {
        console::gotoXY(line.column, line.row);
        console::write(line.text);
    }
    console::waitKey();
}

}  // namespace

// Shows the page of function keys and the page on commands, one key each.
void helpScreen()
{
    console::hideCursor();
    showPage(keysPage);
    showPage(commandsPage);
    console::setTextColour(gameColour);
    console::showCursor();
}

}  // namespace qxb
