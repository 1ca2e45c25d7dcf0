// The console in a web page, for the game compiled to WebAssembly: the
// realisation behind console.cpp's operations. The one 80x25 model of cells
// is the truth, as everywhere; the page shows it as the VGA renderer's
// frame (console/vga), the same pixels as the window, in a canvas, with the
// screen's text in a layer above it for selecting and copying. The program
// blocks as it does everywhere else: a key read waits on a promise the page
// resolves when a key comes, a delay sleeps on a timer (both through
// Asyncify), and the model goes to the page at each of these blocking
// points, and again when a blink phase turns while something blinks. While
// the game waits for a key and nothing blinks, nothing runs.
//
// The page sends the browser's raw key events (code, key, modifiers) and
// pasted text; dom_keys.h says what they are to the PC, and typed
// characters go through the terminal's key decoder (terminal_keys.h), so
// Esc and a digit, Ctrl+letters and the universal edition's Czech letters
// come as the terminal gives them.
//
// The bridge to the page is console/browser/browser.js.
#include <emscripten.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "console/backend.h"
#include "console/browser/dom_keys.h"
#include "console/console.h"
#include "console/key_lines.h"
#include "console/realisations.h"
#include "console/plain_text.h"
#include "console/screen_model.h"
#include "console/terminal_keys.h"
#include "console/vga/vga.h"

// The page's side (console/browser/browser.js).
extern "C" {
// Shows a frame of RGBA pixels, of which the rectangle at x, y of w by h
// changed, the screen's text when it changed (its rows as UTF-8, one line
// each; else null) and where the cursor stands.
void qxb_present(const std::uint8_t* rgba, int width, int height, int x, int y, int w, int h, const char* text,
                 int column, int row, int cursorVisible);
// Waits until a key event has come or `timeoutMs` passed (-1: no limit).
void qxb_wait_event(int timeoutMs);
// Starts a square wave of `hertz`, or stops it for 0.
void qxb_tone(double hertz);
// The program has ended: the last screen stays, the page offers to play again.
void qxb_end(int exitCode, const char* report);
// Lines for a screen reader (UTF-8, each ending in a line end): what changed
// and what the game waits for, the same lines `qxb --plain` writes.
void qxb_speak(const char* lines);
// What the game waits for, at each new wait: "key", "choice", "text" or
// "command", the wait's line as qxb_speak ends with it, and the command
// typed at an earlier key wait that this prompt takes now (or "").
void qxb_wait(const char* kind, const char* line, const char* kept);
}

namespace qxb::console::browser {
namespace {

// A delay that starts this long after the last one ended begins a new run.
constexpr double scheduleSlackMs = 50;

// The PC speaker's timer divides this clock by a whole number.
constexpr double speakerClockHz = 1193182.0;

struct Browser {
    bool started = false;
    CodePage page = CodePage::cp852;
    terminal::KeyDecoder keys;
    double startMs = 0;  // when the screen began, for the blink phases

    // What the page shows now.
    std::array<std::uint32_t, vga::framePixels> pixels{};
    std::array<std::uint8_t, vga::framePixels * 4> rgba{};
    std::uint64_t shownChanges = ~std::uint64_t{0};
    int shownColumn = 0;
    int shownRow = 0;
    int shownCursor = -1;
    vga::BlinkPhase shownPhase;

    // Where a run of delays should end by the wall clock (see delay).
    double schedule = 0;

    // What a listener has been told, and what the game reads now.
    plain::Reader reader;
    Input kind = Input::key;
    bool midLine = false;     // keys of a line being typed: its wait was told
    bool secondCode = false;  // the last key given was the 0 of an extended key
    // Lines sent at key waits, for the next prompts, oldest first; one more
    // than the ring holds is not kept.
    std::array<ShortString, 16> commands;
    std::size_t firstCommand = 0;
    std::size_t commandCount = 0;
};

Browser b;

long long nowMs() { return static_cast<long long>(emscripten_get_now()); }

std::uint64_t screenMs() { return static_cast<std::uint64_t>(std::max(0.0, emscripten_get_now() - b.startMs)); }

// The screen's rows as UTF-8 text, one line each, for the page's text layer.
std::string screenText(const ScreenModel& model)
{
    std::string text;
    for (int row = 1; row <= screenRows; ++row) {
        for (int column = 1; column <= screenColumns; ++column)
            appendUtf8(text, unicodeTable(b.page)[model.cell(column, row).ch]);
        if (row < screenRows) text += '\n';
    }
    return text;
}

// The frame's pixels of the rectangle [x0, x1) x [y0, y1) as RGBA.
void convert(int x0, int y0, int x1, int y1)
{
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * vga::frameWidth + static_cast<std::size_t>(x);
            const std::uint32_t p = b.pixels[i];
            b.rgba[i * 4] = static_cast<std::uint8_t>(p >> 16);
            b.rgba[i * 4 + 1] = static_cast<std::uint8_t>(p >> 8);
            b.rgba[i * 4 + 2] = static_cast<std::uint8_t>(p);
            b.rgba[i * 4 + 3] = 0xFF;
        }
}

// A blink phase turned and nothing else changed: only the blinking cells
// and the cursor's are drawn again; gives the rectangle of cells drawn.
struct CellBox {
    int left = screenColumns + 1, top = screenRows + 1, right = 0, bottom = 0;
};

CellBox redrawBlinking(const ScreenModel& model, vga::BlinkPhase phase)
{
    CellBox box;
    const bool cursorDrawn = model.cursorVisible() && phase.cursorShown;
    for (int row = 1; row <= screenRows; ++row)
        for (int column = 1; column <= screenColumns; ++column) {
            const bool atCursor = column == model.cursorColumn() && row == model.cursorRow();
            const Cell& cell = model.cell(column, row);
            if (!cell.blink && !(atCursor && model.cursorVisible())) continue;
            vga::renderCell(cell, b.page, phase.textShown, cursorDrawn && atCursor, column, row, b.pixels);
            box = {std::min(box.left, column), std::min(box.top, row), std::max(box.right, column),
                   std::max(box.bottom, row)};
        }
    return box;
}

// Hands the frame to the page when a cell or the cursor changed, or when a
// blink phase turned while something it shows blinks.
void present()
{
    if (!b.started) return;
    const ScreenModel& model = screenModel();
    const int visible = model.cursorVisible() ? 1 : 0;
    const vga::BlinkPhase phase = vga::phaseAt(screenMs());
    const vga::Blinking blinking = vga::whatBlinks(model, b.page);
    const bool modelChanged = model.changeCount() != b.shownChanges || model.cursorColumn() != b.shownColumn ||
                              model.cursorRow() != b.shownRow || visible != b.shownCursor;
    const bool phaseTurned = (blinking.text && phase.textShown != b.shownPhase.textShown) ||
                             (blinking.cursor && phase.cursorShown != b.shownPhase.cursorShown);
    if (!modelChanged && !phaseTurned) return;
    int x0 = 0, y0 = 0, x1 = vga::frameWidth, y1 = vga::frameHeight;
    if (modelChanged) {
        vga::renderFrame(model, b.page, phase, b.pixels);
    } else {
        const CellBox box = redrawBlinking(model, phase);
        if (box.right == 0) return;
        x0 = (box.left - 1) * vga::cellWidth;
        y0 = (box.top - 1) * vga::cellHeight;
        x1 = box.right * vga::cellWidth;
        y1 = box.bottom * vga::cellHeight;
    }
    convert(x0, y0, x1, y1);
    b.shownChanges = model.changeCount();
    b.shownColumn = model.cursorColumn();
    b.shownRow = model.cursorRow();
    b.shownCursor = visible;
    b.shownPhase = phase;
    const std::string text = modelChanged ? screenText(model) : std::string();
    qxb_present(b.rgba.data(), vga::frameWidth, vga::frameHeight, x0, y0, x1 - x0, y1 - y0,
                modelChanged ? text.c_str() : nullptr, b.shownColumn, b.shownRow, visible);
}

// When present has to look again for a blink phase, in ms from now, or -1.
long long nextBlinkIn()
{
    if (!b.started) return -1;
    const std::uint64_t now = screenMs();
    const auto turn = vga::nextPhaseTurn(now, vga::whatBlinks(screenModel(), b.page));
    return turn ? static_cast<long long>(*turn - now) : -1;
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
    b.commandCount = 0;
    showBreak();
    finish(breakExitCode, std::string());
}

// Ctrl+C or Ctrl+Break came: the program ends at the next blocking point.
void checkBreak()
{
    if (b.keys.breakPressed()) ctrlBreak();
}

void start(CodePage page)
{
    if (b.started) return;
    // WORKAROUND: emscripten starts the process with umask 0777, so every
    // file the game creates (its saves) would have no permission at all and
    // could not be read back; a shell gives a program 022.
    ::umask(022);
    b.keys = terminal::KeyDecoder(page);
    b.reader = plain::newReader(page);
    b.page = page;
    b.startMs = emscripten_get_now();
    b.started = true;
}

void stop() { qxb_tone(0); }

// Tells the listener what changed and what the wait takes: at each new
// wait, and within a line being typed only when the screen changed. The
// prompt's hint (function keys typed as words) is the plain-text console's
// own: the page has the keys themselves.
std::string_view kindName(Input kind)
{
    switch (kind) {
    case Input::key: return "key";
    case Input::choice: return "choice";
    case Input::text: return "text";
    case Input::command: break;
    }
    return "command";
}

void tellWait(const std::string& kept)
{
    ScreenModel& model = screenModel();
    std::string text = plain::tellChanges(b.reader, model, b.kind);
    if (b.midLine && text.empty()) return;
    const std::string wait = plain::waitLine(b.reader, model, b.kind, inputSays());
    text += wait;
    text += '\n';
    qxb_speak(text.c_str());
    qxb_wait(std::string(kindName(b.kind)).c_str(), wait.c_str(), kept.c_str());
}

// The PC's bytes of a line (0 and a code for an extended key) into the queue.
void typeLine(const std::string& keys)
{
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const auto byte = static_cast<unsigned char>(keys[i]);
        if (byte == key::extended && i + 1 < keys.size())
            b.keys.takeExtendedKey(static_cast<unsigned char>(keys[++i]));
        else
            b.keys.takePcKey(byte);
    }
}

// At a new command prompt with nothing typed, the command a key wait kept
// is typed, as `qxb --plain` does; gives it, or "".
std::string typeKeptCommand()
{
    if (b.kind != Input::command || b.midLine || b.keys.hasKey() || b.commandCount == 0) return {};
    const std::string line(b.commands[b.firstCommand].view());
    b.firstCommand = (b.firstCommand + 1) % b.commands.size();
    --b.commandCount;
    typeLine(keysOfLine(line, Input::command, b.page).keys);
    return line;
}

// After a key: what the game echoed counts as read; a line goes on until
// Enter or a function key ends it.
void keyTaken(unsigned char k, bool secondCode)
{
    plain::takeAsRead(b.reader, screenModel(), b.kind);
    const bool lineInput = b.kind == Input::command || b.kind == Input::text;
    if (!lineInput) {
        b.midLine = false;
    } else if (secondCode) {
        b.midLine = !(b.kind == Input::command && k >= key::f1 && k <= key::f10);
    } else {
        b.midLine = k != key::enter;
    }
}

unsigned char readKey()
{
    if (!b.started) return key::enter;
    b.schedule = 0;  // the player's time is no part of a run of delays
    if (!b.secondCode) tellWait(typeKeptCommand());
    for (;;) {
        b.keys.expire(nowMs());
        checkBreak();
        if (b.keys.hasKey()) {
            const unsigned char k = b.keys.nextKey();
            const bool second = b.secondCode;
            b.secondCode = !second && k == key::extended;
            if (b.secondCode) {
                b.midLine = true;
            } else {
                keyTaken(k, second);
            }
            return k;
        }
        present();
        const long long deadline = b.keys.deadline();
        long long wait = deadline < 0 ? -1 : std::max(0LL, deadline - nowMs()) + 1;
        if (const long long blink = nextBlinkIn(); blink >= 0 && (wait < 0 || blink < wait)) wait = blink;
        qxb_wait_event(static_cast<int>(wait));
    }
}

bool keyWaiting()
{
    if (!b.started) return false;
    b.keys.expire(nowMs());
    checkBreak();
    return b.keys.hasKey() || b.keys.midSequence();
}

// The PC's speaker sounds what its timer can divide out of its clock.
double speakerHertz(unsigned hertz)
{
    return hertz == 0 ? 0 : speakerClockHz / std::max(1.0, static_cast<double>(static_cast<unsigned>(speakerClockHz / hertz)));
}

void toneOn(unsigned hertz) { qxb_tone(speakerHertz(hertz)); }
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
    if (b.started) checkBreak();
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

void expectInput(Input kind)
{
    if (kind != b.kind) b.midLine = false;
    b.kind = kind;
}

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

const Backend& browserConsole() { return browser::backend; }

}  // namespace qxb::console

// The page's calls, made while the program waits: they only queue.
extern "C" {

// A keydown: 1 when the key is the game's (the page then keeps it from the
// browser), 0 when the browser should have it.
EMSCRIPTEN_KEEPALIVE int qxb_key_event(const char* code, const char* key, int shift, int ctrl, int alt,
                                       int altGraph, int meta)
{
    using namespace qxb::console::browser;
    if (!b.started) return 0;
    const KeyMeaning meaning =
        meaningOf({code, key, shift != 0, ctrl != 0, alt != 0, altGraph != 0, meta != 0});
    switch (meaning.kind) {
    case KeyMeaning::Kind::browsers:
        return 0;
    case KeyMeaning::Kind::character:
        b.keys.take(meaning.character, nowMs());
        break;
    case KeyMeaning::Kind::extended:
        b.keys.expire(nowMs() + 60000);  // an Esc typed just before comes first
        b.keys.takeExtendedKey(meaning.code);
        break;
    case KeyMeaning::Kind::breakKey:
        b.keys.take(3, nowMs());
        break;
    }
    return 1;
}

// Text that comes without keys (a paste, a touch keyboard, an input method),
// typed as its characters; a paste ends at its first line end, and a line
// end on its own is Enter.
EMSCRIPTEN_KEEPALIVE void qxb_text_event(const char* text)
{
    using namespace qxb::console::browser;
    if (!b.started) return;
    const std::string_view t = text;
    if (t == "\n" || t == "\r") {
        b.keys.take('\r', nowMs());
        return;
    }
    for (std::size_t at = 0; at < t.size();) {
        const auto ch = qxb::nextUtf8(t, at);
        if (!ch) continue;
        if (*ch == '\n' || *ch == '\r') break;
        if (*ch == 0x7F) b.keys.take('\b', nowMs());
        else if (*ch >= 0x20) b.keys.take(*ch, nowMs());
    }
}

// A line the page sent whole (its reading view's field): the keys it gives
// at the present wait, as `qxb --plain` takes a line. 0 when the wait takes
// no such line (a word at a choice): nothing is typed.
// DEPARTS: the PC used up the key that ended a key wait; a line typed there
// ends the wait and is kept whole for the next prompt, so no letter of a
// command typed on is lost.
EMSCRIPTEN_KEEPALIVE int qxb_line_event(const char* text)
{
    using namespace qxb::console::browser;
    if (!b.started) return 0;
    const qxb::console::LineKeys given = qxb::console::keysOfLine(text, b.kind, b.page);
    if (!given.taken) return 0;
    if (!given.kept.empty() && b.commandCount < b.commands.size())
        b.commands[(b.firstCommand + b.commandCount++) % b.commands.size()] = std::string_view(given.kept);
    typeLine(given.keys);
    return 1;
}

// The screen the page shows now, for its tests to draw natively: the
// cursor's column, row and whether it shows, whether blinking text and the
// cursor are in their shown phase, then each cell's byte and DOS attribute
// (text colour, background in bits 4-6, blink in bit 7).
EMSCRIPTEN_KEEPALIVE const std::uint8_t* qxb_shown_screen()
{
    using namespace qxb::console;
    using namespace qxb::console::browser;
    static std::array<std::uint8_t, 5 + screenColumns * screenRows * 2> shown{};
    const ScreenModel& model = screenModel();
    shown[0] = static_cast<std::uint8_t>(b.shownColumn);
    shown[1] = static_cast<std::uint8_t>(b.shownRow);
    shown[2] = static_cast<std::uint8_t>(b.shownCursor == 1);
    shown[3] = b.shownPhase.textShown;
    shown[4] = b.shownPhase.cursorShown;
    std::size_t at = 5;
    for (int row = 1; row <= screenRows; ++row)
        for (int column = 1; column <= screenColumns; ++column) {
            const Cell& cell = model.cell(column, row);
            shown[at++] = cell.ch;
            shown[at++] = static_cast<std::uint8_t>(cell.foreground | (cell.background << 4) | (cell.blink ? 0x80 : 0));
        }
    return shown.data();
}

}  // extern "C"
