// The console demo: draws the 16 text colours on the 8 backgrounds, blink,
// the frame and shading characters, the PC glyphs and a Czech test line, and
// echoes every key as the PC codes it arrives as ("0 59" for F1). A few keys
// try the other operations. F10 or q ends with exit code 0.
//
// Usage: console_demo [437]   (437: show code page 437, as the universal edition)
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

#include "console/console.h"
#include "console/realisations.h"
#include "textfiles/cptext.h"

namespace {

using namespace qxb;
namespace con = qxb::console;

constexpr int keyRow = 22;
constexpr int resultRow = 23;

bool universal = false;

// A UTF-8 text as the bytes of the code page shown.
template <cptext::Utf8Literal Text>
std::string_view shown()
{
    return universal ? cptext::editionText<Text, true>() : cptext::editionText<Text, false>();
}

void writeAt(int column, int row, std::string_view text)
{
    con::gotoXY(column, row);
    con::write(text);
}

void fillRow(int row, int colour, int back)
{
    con::setTextColour(colour);
    con::setBackground(back);
    con::gotoXY(1, row);
    for (int c = 0; c < con::screenColumns; ++c) con::writeChar(' ');
}

// One frame of `w` x `h` cells at (column, row) in the given frame bytes:
// corners top-left, top-right, bottom-left, bottom-right, then the
// horizontal and the vertical stroke.
void drawFrame(int column, int row, int w, int h, const unsigned char (&b)[6])
{
    auto put = [](int c, int r, unsigned char ch) {
        con::gotoXY(c, r);
        con::writeChar(static_cast<char>(ch));
    };
    for (int c = column + 1; c < column + w - 1; ++c) {
        put(c, row, b[4]);
        put(c, row + h - 1, b[4]);
    }
    for (int r = row + 1; r < row + h - 1; ++r) {
        put(column, r, b[5]);
        put(column + w - 1, r, b[5]);
    }
    put(column, row, b[0]);
    put(column + w - 1, row, b[1]);
    put(column, row + h - 1, b[2]);
    put(column + w - 1, row + h - 1, b[3]);
}

std::string lastKey = "none yet";
int keyCount = 0;  // keys taken, but not the redraw key, so a redraw changes nothing
std::string result;

void drawMainPage()
{
    con::setBackground(0);
    con::setTextColour(7);
    con::clearScreen();
    fillRow(1, 15, 1);
    writeAt(2, 1, "QXB console demo: every key is shown as its PC codes; F10 or q ends");
    con::setBackground(0);
    con::setTextColour(7);
    writeAt(1, 3, "Text colours 0-15 on backgrounds 0-7:");
    for (int back = 0; back < 8; ++back) {
        con::setBackground(0);
        con::setTextColour(7);
        char label[8];
        std::snprintf(label, sizeof label, "bg %d ", back);
        writeAt(1, 4 + back, label);
        con::setBackground(back);
        for (int colour = 0; colour < 16; ++colour) {
            con::setTextColour(colour);
            char cell[8];
            std::snprintf(cell, sizeof cell, " %2d ", colour);
            con::write(cell);
        }
    }
    con::setBackground(0);
    con::setTextColour(7);
    writeAt(1, 13, "Blink:");
    con::setTextColour(133);
    writeAt(8, 13, " blinking magenta (133) ");
    con::setTextColour(14 | 0x10);
    con::write(" blinking yellow (30) ");

    con::setTextColour(11);
    const unsigned char doubleFrame[6] = {201, 187, 200, 188, 205, 186};
    const unsigned char singleFrame[6] = {218, 191, 192, 217, 196, 179};
    drawFrame(1, 14, 20, 4, doubleFrame);
    drawFrame(22, 14, 20, 4, singleFrame);
    con::setTextColour(7);
    writeAt(3, 15, "double frame");
    writeAt(24, 15, "single frame");
    writeAt(44, 15, "shading: ");
    for (unsigned char ch : {176, 177, 178, 219, 220, 223}) {
        con::writeChar(static_cast<char>(ch));
        con::writeChar(static_cast<char>(ch));
    }
    writeAt(44, 16, "junctions: ");
    for (unsigned char ch : {185, 204, 202, 203, 206, 180, 195, 193, 194, 197}) con::writeChar(static_cast<char>(ch));

    writeAt(1, 18, "Glyphs 1-31, 127: ");
    for (int ch = 1; ch < 32; ++ch) con::writeChar(static_cast<char>(ch));
    con::writeChar(static_cast<char>(127));

    writeAt(1, 19, "Czech: ");
    con::setTextColour(15);
    con::write(shown<"ě š č ř ž ý á í é ú ů  ĚŠČŘŽÝÁÍÉÚŮ">());
    con::setTextColour(7);
    writeAt(1, keyRow, "Key: [");
    con::write(lastKey);
    con::write("] #" + std::to_string(keyCount));
    writeAt(1, resultRow, result);
    con::setTextColour(8);
    writeAt(1, 25, "l n d t line number delay tone; r c p k b w redraw pages; e z error crash; q");
    con::setTextColour(7);
    con::gotoXY(static_cast<int>(lastKey.size() + std::to_string(keyCount).size()) + 10, keyRow);
}

// A page of plain text, as a location description is, different from the
// main page.
void drawTextPage()
{
    con::setBackground(0);
    con::setTextColour(7);
    con::clearScreen();
    for (int row = 1; row <= con::screenRows - 1; ++row) {
        con::write(shown<"  Tohle je stránka jen s textem, jako když se ukazuje popis místa; řádek">());
        con::write(" ");  // not " " + std::to_string: GCC 12 at -O2 warns of an overlap there (-Wrestrict)
        con::write(std::to_string(row));
        con::lineEnd();
    }
}

// A page that differs from the main one in every cell, in a new colour at
// every cell.
void drawColourPage()
{
    con::clearScreen();
    for (int row = 1; row <= con::screenRows; ++row) {
        con::gotoXY(1, row);
        for (int column = 1; column <= con::screenColumns; ++column) {
            if (row == con::screenRows && column == con::screenColumns) break;
            con::setBackground((row + column / 10) % 8);
            con::setTextColour(1 + (row + column) % 15);
            con::writeChar(static_cast<char>('A' + (row * 7 + column) % 26));
        }
    }
    con::setBackground(0);
    con::setTextColour(7);
}

void farewell()
{
    con::setBackground(0);
    con::setTextColour(7);
    con::clearScreen();
    con::write("  Goodbye from the console demo.");
    con::lineEnd();
    con::endProgram(0);
}

}  // namespace

int main(int argc, char** argv)
{
    universal = argc > 1 && std::strcmp(argv[1], "437") == 0;
    con::useBackend(con::terminalConsole());
    con::start(universal ? CodePage::cp437 : CodePage::cp852);
    con::seedRandomFromClock();
    enum class Page { main, colour, text } page = Page::main;
    drawMainPage();
    for (;;) {
        const unsigned char k = con::readKey();
        std::string codes = std::to_string(k);
        unsigned char code = 0;
        if (k == con::key::extended) {
            code = con::readKey();
            codes += ' ';  // piece by piece, as in drawTextPage
            codes += std::to_string(code);
        }
        lastKey = codes;
        if (k != 'r') ++keyCount;
        if (k == con::key::extended && code == con::key::f10) farewell();
        switch (k) {
        case 'q':
            farewell();
            break;
        case 'l': {
            drawMainPage();
            writeAt(1, resultRow, "Line: ");
            const ShortString line = con::readLine();
            result = "You typed [" + std::string(line.view()) + "] (" + std::to_string(line.size()) + ")";
            break;
        }
        case 'n': {
            drawMainPage();
            writeAt(1, resultRow, "Number: ");
            long number = 0;
            result = con::readNumber(number) ? "Number " + std::to_string(number) : std::string("Not a number");
            break;
        }
        case 'd':
            drawMainPage();
            writeAt(1, resultRow, "Waiting 1.5 s...");
            con::hideCursor();
            con::delay(1500);
            con::showCursor();
            result = "Delay over";
            break;
        case 'k':
            // Delete line 3: the colour table moves up a row until the next key.
            drawMainPage();
            con::gotoXY(1, 3);
            con::deleteLine();
            continue;
        case 'w': {
            con::gotoXY(1, 19);
            const unsigned char here = con::charAtCursor();
            con::gotoXY(10, 19);
            result = "At 1,19: " + std::to_string(here) + ", at 10,19: " + std::to_string(con::charAtCursor());
            break;
        }
        case 'b':
            // Clear in red: every cell red until the next key.
            con::setBackground(4);
            con::setTextColour(14);
            con::clearScreen();
            con::write("A red screen");
            con::setBackground(0);
            continue;
        case 't':
            con::toneOn(440);
            con::delay(200);
            con::toneOn(880);
            con::delay(200);
            con::toneOff();
            result = "Tone played";
            break;
        case 'e':
            drawMainPage();
            con::runtimeError(2, "lokace1.tex");
        case 'z':
            std::raise(SIGSEGV);
            break;
        case 'c':
            page = page == Page::colour ? Page::main : Page::colour;
            break;
        case 'p':
            page = page == Page::text ? Page::main : Page::text;
            break;
        default:
            break;
        }
        if (page == Page::colour)
            drawColourPage();
        else if (page == Page::text)
            drawTextPage();
        else
            drawMainPage();
    }
}
