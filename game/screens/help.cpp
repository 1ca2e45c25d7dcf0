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

constexpr HelpLine keysPage[] = {
    {28, 9, "F1               Help"},
    {28, 10, "F3               Last order"},
    {28, 11, "F4               Inventory"},
    {28, 12, "F5               Save game"},
    {28, 13, "F7               Load game"},
    {28, 14, "F9               Restart game"},
    {28, 15, "F10, ^Break      Exit to DOS"},
};

// The lines at column 12 go on with the sentence above them.
constexpr HelpLine commandsPage[] = {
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

// Clears the screen, lets the frame grow and writes the title and the
// page's lines, then waits for a key.
void showPage(std::span<const HelpLine> lines)
{
    console::clearScreen();
    console::setTextColour(frameColour);
    expandPageFrame(pageFrameToEdges);
    console::setTextColour(titleColour);
    console::gotoXY(titleColumn, titleRow);
    console::write(title);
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
