// The virtual console, for tests: an in-memory 80x25 screen, a keyboard that
// plays a script of keys arriving at given virtual times, a virtual clock
// that delays and tones advance at once, and a log of the tones played.
// Programs linked with it run at full speed and never touch a terminal.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "console/screen_model.h"

namespace qxb::vcon {

using console::Cell;

// Thrown by endProgram and runtimeError, so a test can go on after the
// program under test has ended.
struct ProgramEnded {
    int exitCode;
};

// Thrown by readKey when the script has no key left: the test gave too
// few keys, or the program waits for one more than the test expected.
struct KeysExhausted {};

// A fresh console, and the one in use: blank screen, white on black,
// cursor shown at (1, 1), clock at 0, no keys, empty tone log, no error
// report.
void reset();

// Keys of the script. `at` is the virtual time in milliseconds at which the
// key is pressed; keys pressed before the program asks are waiting already.
// Keys must be scripted in the order of their times.
void typeKeys(std::string_view bytes, std::uint64_t at = 0);
void typeKey(unsigned char key, std::uint64_t at = 0);
void typeExtended(unsigned char code, std::uint64_t at = 0);  // 0, then code
void typeLine(std::string_view text, std::uint64_t at = 0);   // text, then Enter
void typeCtrlBreak(std::uint64_t at = 0);
std::size_t keysLeft();

std::uint64_t now();

const Cell& cell(int column, int row);
bool cursorVisible();

// The bytes of one row (80 of them), or of `length` cells from a position.
std::string rowBytes(int row);
std::string regionBytes(int column, int row, int length);
// The same as UTF-8 through the program's code page, trailing blanks cut:
// for readable assertions and failure messages.
std::string rowText(int row);
std::string regionText(int column, int row, int length);
std::string screenText();  // all 25 rows, each ended by '\n'

// Converts code page bytes (of the page given to console::start) to UTF-8.
std::string utf8(std::string_view bytes);

struct Tone {
    unsigned hertz;
    std::uint64_t start;
    std::uint64_t length;
};
// Every tone played so far; one that still sounds has its length up to now.
std::vector<Tone> toneLog();

// The last run-time error report, "" when none was made.
std::string runtimeErrorReport();

}  // namespace qxb::vcon
