/*
 * Runs a program against a scripted keyboard and a clock that moves only when the program delays
 * or reads a key scripted for later. One shared state object holds the script, the clock, the tone
 * log and the last error report, while the screen is the console's own model. A test calls reset
 * first, which puts this backend in use, then scripts keys and runs the program. The program's
 * calls arrive through the backend table, and the test reads the results from the same state. The
 * program's end comes back to the test as an exception.
 */
#include "console/virtual/virtual_console.h"

#include <deque>
#include <string>

#include "console/backend.h"
#include "console/console.h"
#include "console/realisations.h"

namespace qxb {
namespace {

struct ScriptedKey {
    unsigned char key;
    std::uint64_t at;
    bool ctrlBreak;
};

struct VirtualConsole {
    console::ScreenModel& screen = console::screenModel();
    std::deque<ScriptedKey> keys;
    std::uint64_t clock = 0;
    std::vector<vcon::Tone> tones;
    bool toneSounding = false;
    CodePage page = CodePage::cp852;
    std::string errorReport;
    bool started = false;
};

VirtualConsole& vc()
{
    static VirtualConsole instance;
    return instance;
}

void closeTone()
{
    // toneSounding is set only after a tone has been logged, so back() has an entry whenever this
    // goes on.
    auto& v = vc();
    if (!v.toneSounding) return;
    v.tones.back().length = v.clock - v.tones.back().start;
    v.toneSounding = false;
}

std::string trimRight(std::string s)
{
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

}  // namespace

// --- what the console asks of the virtual one ---------------------------------

namespace console {
namespace {

void start(CodePage page)
{
    vc().page = page;
    vc().started = true;
}

void stop() { vc().started = false; }

void present() {}  // the virtual screen is always up to date

unsigned char readKey()
{
    auto& v = vc();
    // Thrown before the clock or the script is touched, so a program waiting for a missing key
    // fails instead of hanging.
    if (v.keys.empty()) throw vcon::KeysExhausted{};
    const ScriptedKey next = v.keys.front();
    if (next.at > v.clock) {
        // Must come before the clock jumps. A tone begun at 40, with the clock at 100 and the next
        // key at 250, is logged as 60 ms, not 210.
        closeTone();  // the program waits silently; a tone would not go on
        v.clock = next.at;
    }
    v.keys.pop_front();
    if (next.ctrlBreak) {
        // Ctrl+Break: the keys already typed are thrown away, "^C" is shown.
        while (!v.keys.empty() && v.keys.front().at <= v.clock) v.keys.pop_front();
        console::showBreak();
        console::endProgram(console::breakExitCode);
    }
    return next.key;
}

bool keyWaiting()
{
    const auto& v = vc();
    // Looks without moving the clock, so a loop that only polls never reaches a later key; a delay
    // or readKey has to pass the time.
    return !v.keys.empty() && v.keys.front().at <= v.clock;
}

void toneOn(unsigned hertz)
{
    auto& v = vc();
    // The old tone ends where the new one begins, so at most one sounds and it is the last in the
    // log. The new length stays 0 until closeTone sets it.
    closeTone();
    v.tones.push_back({hertz, v.clock, 0});
    v.toneSounding = true;
}

void toneOff() { closeTone(); }

void delay(unsigned milliseconds) { vc().clock += milliseconds; }

// Virtual time, so the same script gives the same seed on each run.
std::uint64_t seedClock() { return vc().clock; }

void expectInput(Input) {}

[[noreturn]] void endProgram(int exitCode)
{
    closeTone();
    stop();
    throw vcon::ProgramEnded{exitCode};
}

[[noreturn]] void runtimeError(int errorNumber, std::string_view fileName)
{
    // Stored before the throw, so the test can still read the report after catching ProgramEnded,
    // whose exit code is the error number.
    vc().errorReport = console::runtimeErrorText(errorNumber, fileName);
    closeTone();
    stop();
    throw vcon::ProgramEnded{errorNumber};
}

// C++ wants these designators in the order in which Backend declares its members.
constexpr Backend virtualBackend = {
    .start = start,
    .stop = stop,
    .present = present,
    .readKey = readKey,
    .keyWaiting = keyWaiting,
    .toneOn = toneOn,
    .toneOff = toneOff,
    .delay = delay,
    .seedClock = seedClock,
    .endProgram = endProgram,
    .runtimeError = runtimeError,
    .expectInput = expectInput,
};

}  // namespace

const Backend& virtualConsole() { return virtualBackend; }

}  // namespace console

// --- what the tests use -------------------------------------------------------

namespace vcon {

void reset()
{
    auto& v = vc();
    console::useBackend(console::virtualConsole());
    console::resetScreen();
    v.keys.clear();
    v.clock = 0;
    v.tones.clear();
    // Cleared together with the log: closeTone and toneLog would otherwise call back() on an empty
    // vector.
    v.toneSounding = false;
    v.errorReport.clear();
    v.started = false;
}

// Added at the end without sorting. readKey and keyWaiting look only at the front, so an early key
// behind a later one is held up by it.
void typeKey(unsigned char key, std::uint64_t at) { vc().keys.push_back({key, at, false}); }

void typeKeys(std::string_view bytes, std::uint64_t at)
{
    for (char c : bytes) typeKey(static_cast<unsigned char>(c), at);
}

void typeExtended(unsigned char code, std::uint64_t at)
{
    typeKey(0, at);
    typeKey(code, at);
}

void typeLine(std::string_view text, std::uint64_t at)
{
    typeKeys(text, at);
    typeKey(console::key::enter, at);
}

void typeCtrlBreak(std::uint64_t at) { vc().keys.push_back({3, at, true}); }

// Counts bytes, so an extended key not yet read counts as two.
std::size_t keysLeft() { return vc().keys.size(); }
std::uint64_t now() { return vc().clock; }
const Cell& cell(int column, int row) { return vc().screen.cell(column, row); }
bool cursorVisible() { return vc().screen.cursorVisible(); }

std::string regionBytes(int column, int row, int length)
{
    std::string out;
    // Stops at the right edge: column 78 with length 10 gives three bytes, not a wrap into the
    // next row.
    for (int c = column; c < column + length && c <= console::ScreenModel::columns; ++c)
        out += static_cast<char>(vc().screen.cell(c, row).ch);
    return out;
}

std::string rowBytes(int row) { return regionBytes(1, row, console::ScreenModel::columns); }

std::string utf8(std::string_view bytes) { return bytesUtf8(bytes, vc().page); }

std::string regionText(int column, int row, int length) { return trimRight(utf8(regionBytes(column, row, length))); }
std::string rowText(int row) { return trimRight(utf8(rowBytes(row))); }

std::string screenText()
{
    std::string out;
    for (int r = 1; r <= console::ScreenModel::rows; ++r) out += rowText(r) + '\n';
    return out;
}

std::vector<Tone> toneLog()
{
    auto log = vc().tones;
    // Only the copy gets a length, so the tone goes on: begun at 100, it reads 50 at clock 150 and
    // more later.
    if (vc().toneSounding) log.back().length = vc().clock - log.back().start;
    return log;
}

std::string runtimeErrorReport() { return vc().errorReport; }

}  // namespace vcon
}  // namespace qxb
