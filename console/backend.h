// What a realisation of the console provides: only what differs between
// them. The screen itself (one 80x25 model of cells), the cursor, the
// colours, the random generator and the line input are written once in
// console.cpp and line_input.cpp; a realisation shows that model to the
// player where the program blocks, gives keys, sounds tones and keeps time.
//
// Each realisation is one table of these functions, which its header gives
// out (terminalConsole, plainConsole, windowConsole, virtualConsole,
// browserConsole). A program's start-up chooses one with useBackend before
// console::start; the realisations' libraries choose nothing themselves.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "console/console.h"
#include "console/screen_model.h"

namespace qxb::console {

struct Backend {
    void (*start)(CodePage page);
    void (*stop)();
    // Brings what the player sees up to date with the model; called before
    // every key read, key test, tone and delay, and by showNow.
    void (*present)();
    // One key as the PC gives it (an extended key: 0, then its code).
    unsigned char (*readKey)();
    bool (*keyWaiting)();
    void (*toneOn)(unsigned hertz);
    void (*toneOff)();
    void (*delay)(unsigned milliseconds);
    // The number the random generator is seeded from: the time of day.
    std::uint64_t (*seedClock)();
    // Neither returns (a pointer cannot carry [[noreturn]]; clang refuses it).
    void (*endProgram)(int exitCode);
    void (*runtimeError)(int errorNumber, std::string_view fileName);
    // What the game reads next (see console::expectInput).
    void (*expectInput)(Input kind);
};

// The realisation used from now on. Before console::start.
void useBackend(const Backend& backend);

// Microseconds of the time of day: the seed of the realisations that keep
// the wall clock's time.
std::uint64_t timeOfDaySeed();

// "Runtime error N", with ": " and the file's name when there is one.
std::string runtimeErrorText(int errorNumber, std::string_view fileName);

// The same on standard error.
void reportRuntimeError(int errorNumber, std::string_view fileName);

// Ctrl+Break, as every realisation takes it: "^C" and a line end on the
// screen, then the end of the program with this exit code.
inline constexpr int breakExitCode = 255;
void showBreak();

// The one screen model every operation works on.
ScreenModel& screenModel();

// What the wait the program announced last says of itself (expectInput),
// in the program's code page.
std::string_view inputSays();

// A fresh model and the random generator as at program start (the tests
// begin each case with it).
void resetScreen();

}  // namespace qxb::console
