// The PC text console, keyboard and speaker: the only way the game and the
// installer reach the player. The operations are written once over one
// 80x25 model of the screen (console.cpp); a realisation only shows that
// model, gives keys, sounds tones and keeps time (console/backend.h). The
// terminal one (ncursesw and PortAudio) serves the programs, the plain-text
// one (lines on standard output and input) serves `qxb --plain`, and the
// virtual one (an in-memory screen with a scripted keyboard and a virtual
// clock) the tests. Callers never know which one they run on.
//
// Screen positions are column 1..80 and row 1..25, column first. Characters
// are single bytes of the program's code page. Text colours are 0..15; a
// value with any of bits 4..7 set means its low four bits, blinking.
#pragma once

#include <cstdint>
#include <string_view>

#include "textfiles/codepages.h"
#include "textfiles/fixed_text.h"

namespace qxb::console {

inline constexpr int screenColumns = 80;
inline constexpr int screenRows = 25;

// PC key codes: plain keys arrive as their byte; an extended key arrives as
// 0 followed by one of these codes.
namespace key {
inline constexpr unsigned char extended = 0;
inline constexpr unsigned char backspace = 8;
inline constexpr unsigned char enter = 13;
inline constexpr unsigned char escape = 27;
inline constexpr unsigned char f1 = 59;
inline constexpr unsigned char f2 = 60;
inline constexpr unsigned char f3 = 61;
inline constexpr unsigned char f4 = 62;
inline constexpr unsigned char f5 = 63;
inline constexpr unsigned char f6 = 64;
inline constexpr unsigned char f7 = 65;
inline constexpr unsigned char f8 = 66;
inline constexpr unsigned char f9 = 67;
inline constexpr unsigned char f10 = 68;
inline constexpr unsigned char home = 71;
inline constexpr unsigned char up = 72;
inline constexpr unsigned char pageUp = 73;
inline constexpr unsigned char left = 75;
inline constexpr unsigned char right = 77;
inline constexpr unsigned char end = 79;
inline constexpr unsigned char down = 80;
inline constexpr unsigned char pageDown = 81;
inline constexpr unsigned char insert = 82;
inline constexpr unsigned char del = 83;
}  // namespace key

// The 16 text colours; background colours are the first eight. A text
// colour plus `blink` blinks.
namespace colour {
inline constexpr int black = 0;
inline constexpr int blue = 1;
inline constexpr int green = 2;
inline constexpr int cyan = 3;
inline constexpr int red = 4;
inline constexpr int magenta = 5;
inline constexpr int brown = 6;
inline constexpr int lightGrey = 7;
inline constexpr int darkGrey = 8;
inline constexpr int lightBlue = 9;
inline constexpr int lightGreen = 10;
inline constexpr int lightCyan = 11;
inline constexpr int lightRed = 12;
inline constexpr int lightMagenta = 13;
inline constexpr int yellow = 14;
inline constexpr int white = 15;
inline constexpr int blink = 128;
}  // namespace colour

// Takes over the screen and keyboard. `page` says how bytes are shown and
// how typed characters become bytes. Before anything else is called.
void start(CodePage page);

// Gives the terminal back as it was found. Safe to call more than once.
void stop();

// All cells become spaces in the background colour; the cursor goes home.
void clearScreen();

void setTextColour(int colour);
void setBackground(int colour);
int textColour();
int background();

// Moves the cursor; a position outside the screen is ignored.
void gotoXY(int column, int row);
int cursorColumn();
int cursorRow();

// Writes at the cursor in the current colours and moves the cursor on. A
// write past column 80 goes on at column 1 of the next row, and past the
// last row the screen scrolls up.
void write(std::string_view bytes);
void writeChar(char c);

// What was written reaches the terminal at the blocking points (key reads,
// keyWaiting, delays, tones). Work that takes time without any of them (the
// installer's copies) calls this to show its progress at once.
void showNow();

// Writes at a cell in the current colours, the cursor moving on as with
// write; a cell off the screen writes nothing.
void writeAt(int column, int row, std::string_view bytes);
void writeAt(int column, int row, char c);

// Cursor to column 1 of the next row; past row 25 the screen scrolls up.
void lineEnd();

// The cursor's row goes; the rows below move up and a blank row (in the
// current background) comes in at the bottom.
void deleteLine();

// The character shown in the cell under the cursor.
unsigned char charAtCursor();

void hideCursor();
void showCursor();

// What the program is about to read, said before each read so that a
// console that reads lines (the plain-text one, the key recorder) knows
// how a line becomes keys. The screen shows nothing of it.
enum class Input {
    key,      // any key goes on ("press a key")
    choice,   // a letter (or an arrow and Enter) picks from a menu or question
    text,     // a line of text: characters, Backspace, Enter (readLine)
    command,  // the command prompt's editor: also the arrows, Del and F1..F10
};
void expectInput(Input kind);

// What is written while this is on is decoration, not text (a rain of
// words, a frame growing, arrows running ahead of a line): the plain-text
// console leaves those cells out. The screen shows them as any other.
void decoration(bool on);

// Waits for one key, without echo. An extended key gives 0 first and its
// code at the next call.
unsigned char readKey();

// Waits for one key press and drops it, both codes of an extended key.
void waitKey();

// True when a key is ready; takes nothing.
bool keyWaiting();

// Reads a line with echo in the current colours: Backspace removes the
// last character, Enter ends the line, at most `maxLength` characters.
ShortString readLine(std::size_t maxLength = 126);

// Reads a line as above and takes it as a whole number; gives false when it
// is not one.
bool readNumber(long& number);

// Starts a tone of `hertz`, or changes the one that sounds; toneOff stops it.
void toneOn(unsigned hertz);
void toneOff();

// Blocks for `milliseconds`; keys typed meanwhile stay waiting.
void delay(unsigned milliseconds);

// The random generator: seeded from the time of day; even draws 0..n-1.
void seedRandomFromClock();
unsigned randomBelow(unsigned n);

// Ends the program at once with `exitCode`, the terminal restored.
[[noreturn]] void endProgram(int exitCode);

// Ends the program after a failed file operation: the terminal is
// restored, "Runtime error N" and the file's name are printed, and the
// exit code is N (2 file not found, 3 path not found, 5 access denied,
// 100 read past the end of a file).
[[noreturn]] void runtimeError(int errorNumber, std::string_view fileName);

}  // namespace qxb::console
