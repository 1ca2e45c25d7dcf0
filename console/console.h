// The PC text console, keyboard and speaker: the only way the game and the
// installer reach the player. The operations are written once over one
// 80x25 model of the screen (console.cpp); a realisation only shows that
// model, gives keys, sounds tones and keeps time (console/backend.h). There
// are five, listed in console/realisations.h: the terminal (ncursesw and
// PortAudio) for qxb and the installer, the plain-text stream (lines on
// standard output and input) for `qxb --plain`, the window (SDL2) for
// qxb-window, the web page (WebAssembly), and the virtual one (an in-memory
// screen with a scripted keyboard and a virtual clock) for the tests and
// the tools. Each program's start-up chooses one; callers never know which
// one they run on.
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
// 0 followed by one of these codes, the second byte the PC's BIOS gives for
// the key (the enhanced keyboard's table). Shift with an arrow or an editing
// key gives the plain key's code, as on a PC.
namespace key {
inline constexpr unsigned char extended = 0;
inline constexpr unsigned char backspace = 8;
inline constexpr unsigned char tab = 9;
inline constexpr unsigned char enter = 13;
inline constexpr unsigned char escape = 27;

// Second bytes of extended keys.
inline constexpr unsigned char altEscape = 1;
inline constexpr unsigned char ctrlAt = 3;  // Ctrl+2 / Ctrl+@: the NUL character
inline constexpr unsigned char altBackspace = 14;
inline constexpr unsigned char shiftTab = 15;
// Alt with a letter: the letter key's scan code.
inline constexpr unsigned char altQ = 16;
inline constexpr unsigned char altW = 17;
inline constexpr unsigned char altE = 18;
inline constexpr unsigned char altR = 19;
inline constexpr unsigned char altT = 20;
inline constexpr unsigned char altY = 21;
inline constexpr unsigned char altU = 22;
inline constexpr unsigned char altI = 23;
inline constexpr unsigned char altO = 24;
inline constexpr unsigned char altP = 25;
inline constexpr unsigned char altLeftBracket = 26;
inline constexpr unsigned char altRightBracket = 27;
inline constexpr unsigned char altEnter = 28;
inline constexpr unsigned char altA = 30;
inline constexpr unsigned char altS = 31;
inline constexpr unsigned char altD = 32;
inline constexpr unsigned char altF = 33;
inline constexpr unsigned char altG = 34;
inline constexpr unsigned char altH = 35;
inline constexpr unsigned char altJ = 36;
inline constexpr unsigned char altK = 37;
inline constexpr unsigned char altL = 38;
inline constexpr unsigned char altSemicolon = 39;
inline constexpr unsigned char altQuote = 40;
inline constexpr unsigned char altBackquote = 41;
inline constexpr unsigned char altBackslash = 43;
inline constexpr unsigned char altZ = 44;
inline constexpr unsigned char altX = 45;
inline constexpr unsigned char altC = 46;
inline constexpr unsigned char altV = 47;
inline constexpr unsigned char altB = 48;
inline constexpr unsigned char altN = 49;
inline constexpr unsigned char altM = 50;
inline constexpr unsigned char altComma = 51;
inline constexpr unsigned char altPeriod = 52;
inline constexpr unsigned char altSlash = 53;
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
inline constexpr unsigned char centre = 76;  // the keypad's 5 without Num Lock
inline constexpr unsigned char right = 77;
inline constexpr unsigned char end = 79;
inline constexpr unsigned char down = 80;
inline constexpr unsigned char pageDown = 81;
inline constexpr unsigned char insert = 82;
inline constexpr unsigned char del = 83;
inline constexpr unsigned char shiftF1 = 84;  // .. shiftF10 = 93
inline constexpr unsigned char ctrlF1 = 94;   // .. ctrlF10 = 103
inline constexpr unsigned char altF1 = 104;   // .. altF10 = 113
inline constexpr unsigned char ctrlLeft = 115;
inline constexpr unsigned char ctrlRight = 116;
inline constexpr unsigned char ctrlEnd = 117;
inline constexpr unsigned char ctrlPageDown = 118;
inline constexpr unsigned char ctrlHome = 119;
inline constexpr unsigned char alt1 = 120;  // .. alt9 = 128, then alt0 = 129
inline constexpr unsigned char alt0 = 129;
inline constexpr unsigned char altMinus = 130;
inline constexpr unsigned char altEquals = 131;
inline constexpr unsigned char ctrlPageUp = 132;
inline constexpr unsigned char f11 = 133;
inline constexpr unsigned char f12 = 134;
inline constexpr unsigned char shiftF11 = 135;
inline constexpr unsigned char shiftF12 = 136;
inline constexpr unsigned char ctrlF11 = 137;
inline constexpr unsigned char ctrlF12 = 138;
inline constexpr unsigned char altF11 = 139;
inline constexpr unsigned char altF12 = 140;
inline constexpr unsigned char ctrlUp = 141;
inline constexpr unsigned char ctrlCentre = 143;
inline constexpr unsigned char ctrlDown = 145;
inline constexpr unsigned char ctrlInsert = 146;
inline constexpr unsigned char ctrlDel = 147;
inline constexpr unsigned char ctrlTab = 148;
inline constexpr unsigned char altHome = 151;
inline constexpr unsigned char altUp = 152;
inline constexpr unsigned char altPageUp = 153;
inline constexpr unsigned char altLeft = 155;
inline constexpr unsigned char altRight = 157;
inline constexpr unsigned char altEnd = 159;
inline constexpr unsigned char altDown = 160;
inline constexpr unsigned char altPageDown = 161;
inline constexpr unsigned char altInsert = 162;
inline constexpr unsigned char altDel = 163;
inline constexpr unsigned char altTab = 165;
// A key the PC has no code for (a sequence the terminal console does not
// know, a character the code page lacks): still one key press. The BIOS
// never gives this code.
inline constexpr unsigned char unknown = 255;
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

// What the terminal realisation says on the error output, before it ends
// the program with exit code 1, when standard input is not a terminal.
inline constexpr std::string_view notATerminalText = "qxb: standard input is not a terminal";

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
// DEPARTS: the PC showed every write at once; a terminal is brought up to
// date where the program blocks, so work without a blocking point asks.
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
// `says`, in the program's code page, is what a reader is told of the wait:
// for a choice, one line naming its keys and what each one picks (and what
// Enter picks), said at every read; at the command prompt, a hint said once,
// at the first prompt. Empty: the wait says only what it is.
void expectInput(Input kind, std::string_view says = {});

// What is written while this is on is decoration, not text (a rain of
// words, a frame growing, arrows running ahead of a line, the stars round a
// title): the plain-text console leaves those cells out. `says`, when given,
// is what the decoration stands for (the rain's cry, a listed name shown
// cut): the plain-text console says it once, in the decoration's place. The
// screen shows the cells as any other.
void decoration(bool on, std::string_view says = {});

// What is written while this is on is the status line (the header with the
// score): the plain-text console says it only when its text has changed
// since it last said it. The screen shows it as any other text.
void statusLine(bool on);

// What is written while this is on is the description of the place the
// player stands in. A listener is told it whole whenever it is drawn anew,
// or `brief` (in the program's code page) in its stead when that is given:
// the short form of a place seen before. `again`: told whole once more even
// where nothing of it changed (the player looks round), with what the
// screen shows below it. The screen shows it as any other text.
void placeDescription(bool on, std::string_view brief = {}, bool again = false);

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
