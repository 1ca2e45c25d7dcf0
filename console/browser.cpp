// The console in a web page, for the game compiled to WebAssembly. The
// console's own 80x25 model of cells is the truth, as on the terminal; the
// page (web/qxb.js) shows it in its terminal widget, takes the keys and plays
// the tones. The program blocks as it does everywhere else: a key read waits
// on a promise the page resolves with the next key, a delay sleeps on a
// timer (both through Asyncify), and the model goes to the page at each of
// these blocking points. While the game waits for a key nothing runs.
//
// The bridge to the page is console/browser.js; it also sets up the program's
// file system (the game's folder in the browser's persistent storage).
#include <emscripten.h>
#include <sys/stat.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>

#include "console/console.h"
#include "console/screen_model.h"
#include "textfiles/transliterate.h"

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

namespace qxb::console {
namespace {

// Key events from the page: a typed Unicode character as itself, an
// extended PC key as extendedEvent + its code, Ctrl+Break as breakEvent.
constexpr int extendedEvent = 0x200000;
constexpr int breakEvent = 0x300000;

constexpr int escapeDigitWindowMs = 400;  // Esc, then a digit within this time: a function key
// A delay that starts this long after the last one ended begins a new run.
constexpr double scheduleSlackMs = 50;
constexpr std::size_t cellCount = static_cast<std::size_t>(screenColumns * screenRows);

struct Browser {
    bool started = false;
    CodePage page = CodePage::cp852;
    ScreenModel model;

    // What the page shows now.
    std::array<std::uint8_t, cellCount * 2> frame{};
    std::uint64_t shownChanges = ~std::uint64_t{0};
    int shownColumn = 0;
    int shownRow = 0;
    int shownCursor = -1;

    std::deque<unsigned char> keys;
    bool escapePending = false;
    double escapeDeadline = 0;
    bool breakPending = false;

    // Where a run of delays should end by the wall clock (see delay).
    double schedule = 0;

    std::uint32_t randomState = 1;
};

Browser b;

// Hands the model to the page when a cell or the cursor changed.
void present()
{
    if (!b.started) return;
    const int visible = b.model.cursorVisible() ? 1 : 0;
    if (b.model.changeCount() == b.shownChanges && b.model.cursorColumn() == b.shownColumn &&
        b.model.cursorRow() == b.shownRow && visible == b.shownCursor)
        return;
    std::size_t at = 0;
    for (int row = 1; row <= screenRows; ++row)
        for (int column = 1; column <= screenColumns; ++column) {
            const Cell& cell = b.model.cell(column, row);
            b.frame[at++] = cell.ch;
            b.frame[at++] = static_cast<std::uint8_t>(cell.foreground | (cell.background << 4) | (cell.blink ? 0x80 : 0));
        }
    b.shownChanges = b.model.changeCount();
    b.shownColumn = b.model.cursorColumn();
    b.shownRow = b.model.cursorRow();
    b.shownCursor = visible;
    qxb_present(b.frame.data(), b.shownColumn, b.shownRow, visible);
}

// A typed character as the code page's byte, as the terminal takes it.
void takeCharacter(char32_t ch)
{
    if (b.escapePending) {
        b.escapePending = false;
        if (ch >= U'0' && ch <= U'9') {
            // Esc + 1..9, 0: F1..F10, as on a terminal that keeps those keys.
            b.keys.push_back(key::extended);
            b.keys.push_back(ch == U'0' ? key::f10 : static_cast<unsigned char>(key::f1 + (ch - U'1')));
            return;
        }
        b.keys.push_back(key::escape);
    }
    if (ch == key::escape) {
        b.escapePending = true;
        b.escapeDeadline = emscripten_get_now() + escapeDigitWindowMs;
        return;
    }
    int byte = unicodeToByte(b.page, ch);
    if (byte < 0 && b.page == CodePage::cp437) {
        // A Czech letter that code page 437 lacks arrives as its base letter,
        // as the universal edition writes it: "řád" typed is "rád".
        const int czech = unicodeToByte(CodePage::cp852, ch);
        if (czech >= 0x80) {
            const unsigned char base = transliterate(static_cast<unsigned char>(czech));
            if (base < 0x80) byte = base;
        }
    }
    if (byte > 0 && byte < 256) b.keys.push_back(static_cast<unsigned char>(byte));
    // Any other character the code page lacks is dropped.
}

void takeEvent(int event)
{
    if (event == breakEvent) {
        b.breakPending = true;
        return;
    }
    if (event >= extendedEvent) {
        if (b.escapePending) {
            b.escapePending = false;
            b.keys.push_back(key::escape);
        }
        b.keys.push_back(key::extended);
        b.keys.push_back(static_cast<unsigned char>(event - extendedEvent));
        return;
    }
    if (event >= 0) takeCharacter(static_cast<char32_t>(event));
}

// Takes in every key event the page already holds.
void takeWaitingEvents()
{
    for (int event = qxb_take_event(); event >= 0; event = qxb_take_event()) takeEvent(event);
}

// Ctrl+Break: the typed keys go, "^C" and a line end are shown, exit 255.
[[noreturn]] void ctrlBreak()
{
    takeWaitingEvents();
    b.keys.clear();
    b.escapePending = false;
    b.model.write("^C");
    b.model.lineEnd();
    endProgram(255);
}

[[noreturn]] void finish(int exitCode, const std::string& report)
{
    present();
    qxb_tone(0);
    b.started = false;
    qxb_end(exitCode, report.c_str());
    std::exit(exitCode);
}

}  // namespace

// --- the console operations ---------------------------------------------------------

void start(CodePage page)
{
    if (b.started) return;
    b.page = page;
    // WORKAROUND: emscripten starts the process with umask 0777, so every
    // file the game creates (its saves) would have no permission at all and
    // could not be read back; a shell gives a program 022.
    ::umask(022);
    b.model = ScreenModel{};
    qxb_glyphs(unicodeTable(page).data());
    b.started = true;
}

void stop() { qxb_tone(0); }

void clearScreen() { b.model.clear(); }
void setTextColour(int colour) { b.model.setTextColour(colour); }
void setBackground(int colour) { b.model.setBackground(colour); }
int textColour() { return b.model.textColour(); }
int background() { return b.model.background(); }
void gotoXY(int column, int row) { b.model.gotoXY(column, row); }
int cursorColumn() { return b.model.cursorColumn(); }
int cursorRow() { return b.model.cursorRow(); }
void write(std::string_view bytes) { b.model.write(bytes); }
void writeChar(char c) { b.model.writeChar(static_cast<unsigned char>(c)); }
void lineEnd() { b.model.lineEnd(); }
void deleteLine() { b.model.deleteLine(); }
unsigned char charAtCursor() { return b.model.charAtCursor(); }
void hideCursor() { b.model.setCursorVisible(false); }
void showCursor() { b.model.setCursorVisible(true); }
void showNow() { present(); }

unsigned char readKey()
{
    if (!b.started) return key::enter;
    present();
    b.schedule = 0;  // the player's time is no part of a run of delays
    for (;;) {
        takeWaitingEvents();  // a Ctrl+C anywhere in what was typed counts now
        if (b.breakPending) ctrlBreak();
        if (!b.keys.empty()) {
            const unsigned char k = b.keys.front();
            b.keys.pop_front();
            return k;
        }
        if (b.escapePending) {
            const double left = b.escapeDeadline - emscripten_get_now();
            if (left <= 0) {
                b.escapePending = false;
                b.keys.push_back(key::escape);
            } else {
                takeEvent(qxb_wait_event(static_cast<int>(left) + 1));
            }
            continue;
        }
        takeEvent(qxb_wait_event(-1));
    }
}

bool keyWaiting()
{
    if (!b.started) return false;
    present();
    takeWaitingEvents();
    return b.breakPending || b.escapePending || !b.keys.empty();
}

void toneOn(unsigned hertz)
{
    present();
    qxb_tone(hertz);
}

void toneOff()
{
    present();
    qxb_tone(0);
}

// Browser timers fire late, by a millisecond or more and never sooner than
// 4 ms once nested. A run of delays (the title's typing, a jingle) keeps to
// its total by the wall clock: each one sleeps until the run's schedule,
// so one that woke late makes the next one shorter.
void delay(unsigned milliseconds)
{
    present();
    const double now = emscripten_get_now();
    if (b.schedule == 0 || now - b.schedule > scheduleSlackMs) b.schedule = now;
    b.schedule += milliseconds;
    const double left = b.schedule - now;
    if (left >= 1) emscripten_sleep(static_cast<unsigned>(left));
}

void seedRandomFromClock()
{
    const auto micro = static_cast<std::uint64_t>(emscripten_get_now() * 1000.0) +
                       static_cast<std::uint64_t>(emscripten_random() * 4294967296.0);
    b.randomState = static_cast<std::uint32_t>(micro * 2654435761u + 1u);
}

unsigned randomBelow(unsigned n)
{
    b.randomState = b.randomState * 134775813u + 1u;
    return n == 0 ? 0 : static_cast<unsigned>((static_cast<std::uint64_t>(b.randomState) * n) >> 32);
}

void endProgram(int exitCode)
{
    finish(exitCode, std::string());
}

void runtimeError(int errorNumber, std::string_view fileName)
{
    std::string report = "Runtime error " + std::to_string(errorNumber);
    if (!fileName.empty()) report += ": " + std::string(fileName);
    finish(errorNumber, report);
}

}  // namespace qxb::console
