#include "console/plain/plain.h"

#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>

#include "console/backend.h"
#include "console/realisations.h"
#include "console/key_lines.h"
#include "console/plain_text.h"
#include "console/speaker/speaker.h"
#include "console/terminal_keys.h"

namespace qxb::console {
namespace {

// The most of one input line the game can use (a line of text takes 126
// characters, each up to four bytes of UTF-8); the rest is read away.
constexpr std::size_t lineCapacity = 1024;

struct Plain {
    CodePage page = CodePage::cp852;
    bool sound = false;
    bool started = false;
    bool typing = false;  // standard input is a terminal: the player's own echo shows the line
    Input kind = Input::key;
    plain::Reader reader;
    std::deque<unsigned char> keys;       // what the last line gave, not yet read
    std::deque<std::string> commands;     // commands typed at key waits, for the next prompts
    std::uint64_t clock = 0;              // milliseconds of delays, for the seed
};

Plain p;

volatile std::sig_atomic_t interrupted = 0;

void stop();

extern "C" void onInterrupt(int) { interrupted = 1; }

// The program cannot go on without its output: said on standard error.
[[noreturn]] void outputFailed(int error)
{
    if (p.sound) speaker::stop();
    std::fprintf(stderr, "qxb: cannot write to standard output: %s\n", std::strerror(error));
    std::fflush(stderr);
    std::_Exit(plainExit::outputError);
}

void emit(std::string_view text)
{
    if (text.empty()) return;
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0)
        outputFailed(errno);
}

// Ctrl+C: the typed keys go, "^C" and a line end are written, exit 255.
[[noreturn]] void ctrlBreak()
{
    p.keys.clear();
    p.commands.clear();
    stop();
    emit("^C\n");
    std::exit(255);
}

enum class Read { line, end, failed };

// One line of standard input without its line end; only its first
// lineCapacity bytes are kept. Read::failed leaves the reason in errno.
Read readInputLine(std::string& line)
{
    line.clear();
    bool any = false;
    for (;;) {
        if (interrupted) ctrlBreak();
        const int c = std::fgetc(stdin);
        if (c == EOF) {
            if (std::ferror(stdin)) {
                const int error = errno;
                std::clearerr(stdin);
                if (error == EINTR) continue;
                errno = error;
                return Read::failed;
            }
            if (!any) return Read::end;
            break;
        }
        any = true;
        if (c == '\n') break;
        if (line.size() < lineCapacity) line += static_cast<char>(c);
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return Read::line;
}

void pushExtended(unsigned char code)
{
    p.keys.push_back(key::extended);
    p.keys.push_back(code);
}

// A line that is one key as the terminal sends it (F1 as ESC O P, Esc and
// a digit): its extended code, or 0.
unsigned char terminalKey(std::string_view line)
{
    if (line.find('\x1b') == std::string_view::npos) return 0;
    terminal::KeyDecoder decoder(p.page);
    std::size_t at = 0;
    while (at < line.size()) decoder.take(nextUtf8(line, at).value_or(0xFFFD), 0);
    decoder.expire(1000000);
    if (decoder.queued() != 2 || decoder.nextKey() != key::extended) return 0;
    return decoder.nextKey();
}

// The keys one line gives at the present kind of input; false when the wait
// takes no such line (a word at a choice).
bool takeLine(std::string_view line)
{
    const LineKeys given = keysOfLine(line, p.kind, p.page, terminalKey(line));
    if (!given.taken) return false;
    if (!given.kept.empty()) p.commands.push_back(given.kept);
    for (char c : given.keys) p.keys.push_back(static_cast<unsigned char>(c));
    return true;
}

// What the wait line is followed by in a transcript: the line that answered it.
std::string answered(std::string_view wait, std::string_view line)
{
    std::string text(wait);
    if (p.kind != Input::key && !line.empty()) {
        text += ' ';
        text += line;
    }
    text += '\n';
    return text;
}

[[noreturn]] void endOfInput()
{
    std::fputs("qxb: end of input, and the game still waits for an answer\n", stderr);
    std::fflush(stderr);
    console::endProgram(plainExit::endOfInput);
}

// Tells what changed and what the wait takes, and reads lines until one
// gives keys.
void readLines()
{
    ScreenModel& model = screenModel();
    std::string text = plain::tellChanges(p.reader, model, p.kind);
    const std::string hint = plain::hintLine(p.reader, p.kind, inputSays());
    if (!hint.empty()) text += hint + "\n";
    for (;;) {
        const std::string wait = plain::waitLine(p.reader, model, p.kind, inputSays());
        if (p.kind == Input::command && !p.commands.empty()) {
            const std::string line = std::move(p.commands.front());
            p.commands.pop_front();
            emit(text + answered(wait, line));
            takeLine(line);
            return;
        }
        // Everything up to the wait line is out before the wait: a listener
        // at the other end of a pipe hears the answer before typing on. In a
        // transcript the line that answers is written behind the wait line,
        // so that line ends only when the answer has come.
        emit(text + wait + (p.typing ? "\n" : ""));
        text.clear();
        std::string line;
        const Read read = readInputLine(line);
        if (read == Read::failed) {
            const int error = errno;
            if (!p.typing) emit("\n");
            stop();
            std::fprintf(stderr, "qxb: cannot read standard input: %s\n", std::strerror(error));
            std::exit(plainExit::inputError);
        }
        if (read == Read::end) {
            if (!p.typing) emit("\n");
            if (p.kind != Input::command) endOfInput();
            pushExtended(key::f10);  // the prompt's end of input is F10
            return;
        }
        if (!p.typing) {
            const unsigned char sent = terminalKey(line);
            emit(answered({}, sent != 0 ? keyName(sent) : std::string_view(line)));
        }
        if (takeLine(line)) return;
    }
}

// --- what the console asks of the plain-text one ------------------------------

void start(CodePage page)
{
    if (p.started) return;
    p.page = page;
    p.reader = plain::newReader(page);
    p.typing = ::isatty(0) != 0;
    // A closed output is a write error, reported; Ctrl+C is the break.
    std::signal(SIGPIPE, SIG_IGN);
    struct sigaction action = {};
    action.sa_handler = onInterrupt;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no restart: a read in progress ends with EINTR
    sigaction(SIGINT, &action, nullptr);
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
    if (p.keys.empty()) readLines();
    const unsigned char k = p.keys.front();
    p.keys.pop_front();
    if (p.keys.empty()) plain::takeAsRead(p.reader, screenModel(), p.kind);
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
        if (interrupted) ctrlBreak();
    }
}

std::uint64_t seedClock() { return p.clock; }

void expectInput(Input kind) { p.kind = kind; }

void tellTheRest()
{
    if (p.started) emit(plain::tellChanges(p.reader, screenModel(), Input::key));
}

[[noreturn]] void endProgram(int exitCode)
{
    tellTheRest();
    stop();
    std::exit(exitCode);
}

[[noreturn]] void runtimeError(int errorNumber, std::string_view fileName)
{
    tellTheRest();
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

const Backend& plainConsole(bool sound)
{
    p.sound = sound;
    return plainBackend;
}

}  // namespace qxb::console
