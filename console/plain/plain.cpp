#include "console/plain/plain.h"

#include <time.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>

#include "console/backend.h"
#include "console/key_lines.h"
#include "console/speaker/speaker.h"

namespace qxb::console {
namespace {

constexpr std::string_view keyWaitLine = "[Enter]";

struct Plain {
    CodePage page = CodePage::cp852;
    bool sound = false;
    bool started = false;
    Input kind = Input::key;
    std::deque<unsigned char> keys;             // what the last line gave, not yet read
    std::array<std::string, screenRows> shown;  // each row as the game last took input
    std::uint64_t clock = 0;                    // milliseconds of delays, for the seed
};

Plain p;

// Frames (box drawing) and shades (block elements) are not text.
bool isFrameOrShade(char32_t ch) { return ch >= 0x2500 && ch <= 0x259F; }

// One row as it reads: decoration, frames and shades as blanks, trailing
// blanks cut.
std::string rowText(const ScreenModel& model, int row)
{
    const auto& table = unicodeTable(p.page);
    std::string text;
    std::size_t kept = 0;
    for (int column = 1; column <= screenColumns; ++column) {
        const char32_t ch = model.decorated(column, row) ? U' ' : table[model.cell(column, row).ch];
        if (ch == U' ' || ch == 0x00A0 || isFrameOrShade(ch)) {
            text += ' ';
            continue;
        }
        appendUtf8(text, ch);
        kept = text.size();
    }
    text.resize(kept);
    return text;
}

// Writes every row whose text changed since the game last took input.
void writeChanges()
{
    const ScreenModel& model = screenModel();
    for (int row = 1; row <= screenRows; ++row) {
        std::string text = rowText(model, row);
        std::string& shown = p.shown[static_cast<std::size_t>(row - 1)];
        if (text == shown) continue;
        if (!text.empty()) {
            std::fwrite(text.data(), 1, text.size(), stdout);
            std::fputc('\n', stdout);
        }
        shown = std::move(text);
    }
    std::fflush(stdout);
}

// The game has taken a whole line: what it echoed meanwhile (the typed
// command) counts as read, so the next wait writes what changed after it.
void takeAsRead()
{
    const ScreenModel& model = screenModel();
    for (int row = 1; row <= screenRows; ++row) p.shown[static_cast<std::size_t>(row - 1)] = rowText(model, row);
}

void writeLine(std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// One line of standard input without its line end; false at its end.
bool readInputLine(std::string& line)
{
    line.clear();
    for (;;) {
        const int c = std::fgetc(stdin);
        if (c == EOF) {
            if (std::ferror(stdin) && errno == EINTR) {
                std::clearerr(stdin);
                continue;
            }
            return !line.empty();
        }
        if (c == '\n') break;
        line += static_cast<char>(c);
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

void pushExtended(unsigned char code)
{
    p.keys.push_back(key::extended);
    p.keys.push_back(code);
}

// The keys one line gives at the present kind of input.
void takeLine(std::string_view line)
{
    const bool lineOfText = p.kind == Input::command || p.kind == Input::text;
    if (const unsigned char code = namedKey(line, lineOfText); code != 0) {
        pushExtended(code);
        return;
    }
    const std::string bytes = lineBytes(line, p.page);
    if (lineOfText) {
        for (char c : bytes) p.keys.push_back(static_cast<unsigned char>(c));
        p.keys.push_back(key::enter);
    } else if (const unsigned char control = namedControlKey(line); control != 0) {
        p.keys.push_back(control);
    } else {
        p.keys.push_back(bytes.empty() ? key::enter : static_cast<unsigned char>(bytes[0]));
    }
}

[[noreturn]] void endOfInput()
{
    std::fputs("qxb: end of input\n", stderr);
    console::endProgram(0);
}

// --- what the console asks of the plain-text one ------------------------------

void start(CodePage page)
{
    if (p.started) return;
    p.page = page;
    if (p.sound) speaker::start();
    p.started = true;
}

void stop()
{
    if (!p.started) return;
    p.started = false;
    if (p.sound) speaker::stop();
}

void present() {}  // the text is written where input is read

unsigned char readKey()
{
    if (p.keys.empty()) {
        writeChanges();
        if (p.kind == Input::key) writeLine(keyWaitLine);
        std::string line;
        if (readInputLine(line))
            takeLine(line);
        else if (p.kind == Input::command)
            pushExtended(key::f10);
        else
            endOfInput();
    }
    const unsigned char k = p.keys.front();
    p.keys.pop_front();
    if (p.keys.empty()) takeAsRead();
    return k;
}

bool keyWaiting() { return false; }  // nothing is typed while the game runs

void toneOn(unsigned hertz)
{
    if (p.sound) speaker::on(hertz);
}

void toneOff()
{
    if (p.sound) speaker::off();
}

void delay(unsigned milliseconds)
{
    p.clock += milliseconds;
    if (!p.sound) return;
    timespec ts{static_cast<time_t>(milliseconds / 1000), static_cast<long>(milliseconds % 1000) * 1000000L};
    while (nanosleep(&ts, &ts) != 0 && errno == EINTR) {
    }
}

std::uint64_t seedClock() { return p.clock; }

void expectInput(Input kind) { p.kind = kind; }

[[noreturn]] void endProgram(int exitCode)
{
    writeChanges();
    stop();
    std::exit(exitCode);
}

[[noreturn]] void runtimeError(int errorNumber, std::string_view fileName)
{
    writeChanges();
    stop();
    reportRuntimeError(errorNumber, fileName);
    std::exit(errorNumber);
}

constexpr Backend plainBackend = {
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

void usePlainText(bool sound)
{
    p.sound = sound;
    useBackend(plainBackend);
}

}  // namespace qxb::console
