// The console in a web page, for the game compiled to WebAssembly: the
// realisation behind console.cpp's operations. The one 80x25 model of cells
// is the truth, as on the terminal; the page (web/qxb.js) shows it in its
// terminal widget, takes the keys and plays the tones. The program blocks as
// it does everywhere else: a key read waits on a promise the page resolves
// with the next key, a delay sleeps on a timer (both through Asyncify), and
// the model goes to the page at each of these blocking points. While the
// game waits for a key nothing runs.
// Typed characters go through the terminal's key decoder (terminal_keys.h),
// so Esc and a digit, Ctrl+letters and the universal edition's Czech letters
// come as the terminal gives them; keys beyond the typewriter come decoded
// from the page, as their BIOS codes.
//
// The bridge to the page is console/browser.js; it also sets up the program's
// file system (the game's folder in the browser's persistent storage).
#include <emscripten.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "console/backend.h"
#include "console/console.h"
#include "console/screen_model.h"
#include "console/terminal/terminal_keys.h"

// The page's side (console/browser.js).
extern "C" {
// Shows the cells (character byte, then DOS attribute: text colour, background
// in bits 4-6, blink in bit 7) and the cursor.
void qxb_present(const std::uint8_t* cells, int column, int row, int cursorVisible);
// The next key event the page holds, or -1: never waits.
int qxb_take_event();
// Waits for the next key event, at most `timeoutMs` (-1: no limit); -1 when none came.
int qxb_wait_event(int timeoutMs);
// Starts a square wave of `hertz`, or stops it for 0.
void qxb_tone(unsigned hertz);
// The program has ended: the last screen stays, the page offers to play again.
void qxb_end(int exitCode, const char* report);
// The byte -> Unicode table of the program's code page, for the widget.
void qxb_glyphs(const char32_t* table);
}

namespace qxb::console::browser {
namespace {

// Key events from the page: a typed Unicode character as itself, an
// extended PC key as extendedEvent + its code, Ctrl+Break as breakEvent.
constexpr int extendedEvent = 0x200000;
constexpr int breakEvent = 0x300000;

// A delay that starts this long after the last one ended begins a new run.
constexpr double scheduleSlackMs = 50;
constexpr std::size_t cellCount = static_cast<std::size_t>(screenColumns * screenRows);

struct Browser {
    bool started = false;
    terminal::KeyDecoder keys;

    // What the page shows now.
    std::array<std::uint8_t, cellCount * 2> frame{};
    std::uint64_t shownChanges = ~std::uint64_t{0};
    int shownColumn = 0;
    int shownRow = 0;
    int shownCursor = -1;

    // Where a run of delays should end by the wall clock (see delay).
    double schedule = 0;
};

Browser b;

long long nowMs() { return static_cast<long long>(emscripten_get_now()); }

// Hands the model to the page when a cell or the cursor changed.
void present()
{
    if (!b.started) return;
    const ScreenModel& model = screenModel();
    const int visible = model.cursorVisible() ? 1 : 0;
    if (model.changeCount() == b.shownChanges && model.cursorColumn() == b.shownColumn &&
        model.cursorRow() == b.shownRow && visible == b.shownCursor)
        return;
    std::size_t at = 0;
    for (int row = 1; row <= screenRows; ++row)
        for (int column = 1; column <= screenColumns; ++column) {
            const Cell& cell = model.cell(column, row);
            b.frame[at++] = cell.ch;
            b.frame[at++] = static_cast<std::uint8_t>(cell.foreground | (cell.background << 4) | (cell.blink ? 0x80 : 0));
        }
    b.shownChanges = model.changeCount();
    b.shownColumn = model.cursorColumn();
    b.shownRow = model.cursorRow();
    b.shownCursor = visible;
    qxb_present(b.frame.data(), b.shownColumn, b.shownRow, visible);
}

[[noreturn]] void finish(int exitCode, const std::string& report)
{
    present();
    qxb_tone(0);
    b.started = false;
    qxb_end(exitCode, report.c_str());
    std::exit(exitCode);
}

// Ctrl+Break: the typed keys go, "^C" and a line end are shown, exit 255.
// DEPARTS: as on the terminal, the break ends the program as soon as the
// console sees it (also at the end of a delay), not at the next key read.
[[noreturn]] void ctrlBreak()
{
    b.keys.clear();
    showBreak();
    finish(breakExitCode, std::string());
}

void takeEvent(int event)
{
    if (event < 0) return;
    if (event == breakEvent) {
        b.keys.take(3, nowMs());
    } else if (event >= extendedEvent) {
        b.keys.expire(nowMs() + 60000);  // an Esc typed just before comes first
        b.keys.takeExtendedKey(static_cast<unsigned char>(event - extendedEvent));
    } else {
        b.keys.take(static_cast<char32_t>(event), nowMs());
    }
    if (b.keys.breakPressed()) ctrlBreak();
}

// Takes in every key event the page already holds.
void takeWaitingEvents()
{
    for (int event = qxb_take_event(); event >= 0; event = qxb_take_event()) takeEvent(event);
    b.keys.expire(nowMs());
}

void start(CodePage page)
{
    if (b.started) return;
    // WORKAROUND: emscripten starts the process with umask 0777, so every
    // file the game creates (its saves) would have no permission at all and
    // could not be read back; a shell gives a program 022.
    ::umask(022);
    b.keys = terminal::KeyDecoder(page);
    qxb_glyphs(unicodeTable(page).data());
    b.started = true;
}

void stop() { qxb_tone(0); }

unsigned char readKey()
{
    if (!b.started) return key::enter;
    b.schedule = 0;  // the player's time is no part of a run of delays
    for (;;) {
        takeWaitingEvents();
        if (b.keys.hasKey()) return b.keys.nextKey();
        const long long deadline = b.keys.deadline();
        const int wait = deadline < 0 ? -1 : static_cast<int>(std::max(0LL, deadline - nowMs()) + 1);
        takeEvent(qxb_wait_event(wait));
    }
}

bool keyWaiting()
{
    if (!b.started) return false;
    takeWaitingEvents();
    return b.keys.hasKey() || b.keys.midSequence();
}

void toneOn(unsigned hertz) { qxb_tone(hertz); }
void toneOff() { qxb_tone(0); }

// Browser timers fire late, by a millisecond or more and never sooner than
// 4 ms once nested. A run of delays (the title's typing, a jingle) keeps to
// its total by the wall clock: each one sleeps until the run's schedule,
// so one that woke late makes the next one shorter. Keys typed meanwhile
// wait in the page; a break among them ends the program once it wakes.
void delay(unsigned milliseconds)
{
    const double now = emscripten_get_now();
    if (b.schedule == 0 || now - b.schedule > scheduleSlackMs) b.schedule = now;
    b.schedule += milliseconds;
    const double left = b.schedule - now;
    if (left >= 1) emscripten_sleep(static_cast<unsigned>(left));
    if (b.started) takeWaitingEvents();
}

std::uint64_t seedClock()
{
    return static_cast<std::uint64_t>(emscripten_get_now() * 1000.0) +
           static_cast<std::uint64_t>(emscripten_random() * 4294967296.0);
}

void endProgram(int exitCode) { finish(exitCode, std::string()); }

void runtimeError(int errorNumber, std::string_view fileName)
{
    finish(errorNumber, runtimeErrorText(errorNumber, fileName));
}

void expectInput(Input) {}

}  // namespace

constexpr Backend backend = {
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

}  // namespace qxb::console::browser

namespace qxb::console {

const Backend& defaultBackend() { return browser::backend; }

}  // namespace qxb::console
