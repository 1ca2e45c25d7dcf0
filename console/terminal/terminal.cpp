// The console on a real terminal, through ncursesw. The console's own
// 80x25 model of cells is the truth: every operation changes the model, and
// the terminal is brought up to date from it only where the program blocks
// (a key read, a delay, a tone), cell by cell where it differs from what was
// last shown, so a redraw of an unchanged screen sends next to nothing.
// The console's operations are written once (console.cpp); this file is
// the table of what the terminal does at those points (console/backend.h).
// Keys come in as the PC gives them: plain bytes of the code page, or 0
// followed by the PC code of an extended key. The terminal's bytes are read
// here, past curses, and terminal_keys.h decodes them, UTF-8 included:
// curses' own reading swallowed the keys after a byte that was no UTF-8.
// Curses only draws. Colours go out as the
// VGA's where the terminal can show them (terminal_paint.h), else as the
// terminal's 16 palette entries through curses.
#define NCURSES_WIDECHAR 1

#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <cwchar>
#include <string>

#include <ncursesw/curses.h>

#include "console/backend.h"
#include "console/console.h"
#include "console/realisations.h"
#include "console/recorder.h"
#include "console/screen_model.h"
#include "console/speaker/speaker.h"
#include "console/terminal_keys.h"
#include "console/terminal/terminal_paint.h"

namespace qxb::console {
namespace {

using terminal::ColourOutput;
using speaker::QuietStderr;

constexpr int hangupErrorLimit = 100;       // failed blocking reads in a row that mean the terminal is gone
constexpr std::size_t cellCount = static_cast<std::size_t>(screenColumns * screenRows);

// DOS colour number (0 black, 1 blue, 2 green, 3 cyan, 4 red, 5 magenta,
// 6 brown, 7 light grey) -> curses colour number.
constexpr std::array<short, 8> cursesColour = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                               COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

struct Terminal {
    bool started = false;
    CodePage page = CodePage::cp852;
    ScreenModel& model = screenModel();  // the console's one model
    std::array<wchar_t, 256> glyph{};

    // What the terminal shows now, as far as the console knows.
    std::array<Cell, cellCount> shown{};
    bool shownValid = false;
    int shownCursor = -1;  // curs_set state: -1 unknown

    bool sixteenColours = false;
    bool colours = false;
    ColourOutput colourOutput = ColourOutput::palette;
    terminal::PaintState paint;  // with exact colours: what the terminal shows
    bool eraseFills = false;  // terminfo's bce: an erase takes the current background
    bool waitingForRoom = false;

    terminal::KeyDecoder keys;
    int hangupErrors = 0;

    FILE* out = nullptr;
    bool ownOut = false;
    SCREEN* screen = nullptr;
    int sessionStderr = -1;
};

Terminal t;

// What the signal handlers see; set before the screen is taken over.
volatile sig_atomic_t quitSignal = 0;
volatile sig_atomic_t resized = 0;       // SIGWINCH: the window changed its size
volatile sig_atomic_t stopRequested = 0;  // SIGTSTP from outside (kill, a job control shell)
volatile sig_atomic_t continued = 0;     // SIGCONT: back from a stop, the screen is to be painted again
// Each handler writes a byte here, so a key read waiting in poll wakes up
// even when the signal came just before it began to wait.
int wakePipe[2] = {-1, -1};
termios savedModes{};
bool savedModesValid = false;
int resetFd = 1;
char resetString[256] = "\033[0m\033[?25h\033[?1049l";
std::size_t resetLength = std::strlen(resetString);

constexpr int quitSignals[] = {SIGTERM, SIGHUP, SIGQUIT, SIGINT};
constexpr int crashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

long long nowMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

// --- signals -------------------------------------------------------------------

void wake()
{
    const int saved = errno;
    const char byte = 0;
    [[maybe_unused]] const ssize_t n = ::write(wakePipe[1], &byte, 1);
    errno = saved;
}

void onQuitSignal(int sig)
{
    quitSignal = sig;
    wake();
}

void onJobSignal(int sig)
{
    if (sig == SIGWINCH) resized = 1;
    if (sig == SIGTSTP) stopRequested = 1;
    if (sig == SIGCONT) continued = 1;
    wake();
}

constexpr int jobSignals[] = {SIGWINCH, SIGTSTP, SIGCONT};

// A crash: only what is safe here: the saved modes back, the reset string
// out, then the signal again with its default action.
void onCrashSignal(int sig)
{
    if (savedModesValid) tcsetattr(0, TCSANOW, &savedModes);
    [[maybe_unused]] const ssize_t written = ::write(resetFd, resetString, resetLength);
    signal(sig, SIG_DFL);
    raise(sig);
}

void installSignalHandlers()
{
    struct sigaction quit {};
    quit.sa_handler = onQuitSignal;
    sigemptyset(&quit.sa_mask);
    quit.sa_flags = 0;  // no SA_RESTART: a blocked key read returns and sees the flag
    for (int sig : quitSignals) sigaction(sig, &quit, nullptr);

    // Before curses starts, so it installs none of its own for these.
    if (wakePipe[0] < 0 && ::pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) != 0) wakePipe[0] = wakePipe[1] = -1;
    struct sigaction job {};
    job.sa_handler = onJobSignal;
    sigemptyset(&job.sa_mask);
    job.sa_flags = SA_RESTART;
    for (int sig : jobSignals) sigaction(sig, &job, nullptr);

    struct sigaction crash {};
    crash.sa_handler = onCrashSignal;
    sigemptyset(&crash.sa_mask);
    crash.sa_flags = SA_RESETHAND | SA_NODEFER;
    for (int sig : crashSignals) sigaction(sig, &crash, nullptr);
}

// The terminal's own strings to leave the screen as the shell had it.
void buildResetString()
{
    std::string reset;
    for (const char* cap : {"sgr0", "cnorm", "rmkx", "rmcup"}) {
        const char* s = tigetstr(const_cast<char*>(cap));
        if (s != nullptr && s != reinterpret_cast<char*>(-1)) reset += s;
    }
    if (reset.empty() || reset.size() >= sizeof resetString) return;
    std::memcpy(resetString, reset.data(), reset.size());
    resetLength = reset.size();
}

// A quit signal that came in: the terminal back, then the signal's own end.
void actOnQuitSignal()
{
    const int sig = quitSignal;
    if (sig == 0) return;
    stop();
    signal(sig, SIG_DFL);
    raise(sig);
    std::_Exit(128 + sig);
}

[[noreturn]] void hangUp()
{
    stop();
    signal(SIGHUP, SIG_DFL);
    raise(SIGHUP);
    std::_Exit(128 + SIGHUP);
}

// --- the picture on the terminal ---------------------------------------------------

bool isUtf8Locale()
{
    const char* codeset = nl_langinfo(CODESET);
    return codeset != nullptr && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
}

void chooseLocale()
{
    std::setlocale(LC_ALL, "");
    if (isUtf8Locale()) return;
    for (const char* name : {"C.UTF-8", "C.utf8", "en_US.UTF-8"})
        if (std::setlocale(LC_CTYPE, name) != nullptr && isUtf8Locale()) return;
}

// Each byte's glyph; one that would not take exactly one column (the soft
// hyphen, 0xF0 in code page 852) is shown as its nearest plain look-alike.
void buildGlyphs()
{
    const auto& table = unicodeTable(t.page);
    for (std::size_t b = 0; b < t.glyph.size(); ++b) {
        auto wc = static_cast<wchar_t>(table[b]);
        if (wcwidth(wc) != 1) wc = table[b] == 0x00AD ? L'-' : L' ';
        t.glyph[b] = wc;
    }
}

// Which colours go out. The VGA's, painted by terminal_paint, where the
// terminal has 256 or direct colours and waits to wrap at the last column
// (a terminal that wraps at once would scroll on the last cell). Else the
// terminal's palette through curses: with 16 colours one pair per text
// colour and background (1 + fg * 8 + bg); with 8, pair fg * 8 + bg of the
// curses colours, and bright text is bold, as there is no other way.
void setUpColours()
{
    const bool hasColours = has_colors() && start_color() != ERR;
    terminal::ColourFacts facts;
    facts.colours = hasColours ? COLORS : 0;
    facts.rgb = tigetflag(const_cast<char*>("RGB")) > 0;
    facts.colorterm = std::getenv("COLORTERM");
    facts.choice = std::getenv("QXB_PALETTE");
    t.colourOutput = chooseColourOutput(facts);
    if (tigetflag(const_cast<char*>("am")) > 0 && tigetflag(const_cast<char*>("xenl")) <= 0)
        t.colourOutput = ColourOutput::palette;
    t.eraseFills = tigetflag(const_cast<char*>("bce")) > 0;
    if (t.colourOutput != ColourOutput::palette || !hasColours) return;
    if (COLORS >= 16 && COLOR_PAIRS >= 1 + 16 * 8) {
        t.sixteenColours = true;
        for (int fg = 0; fg < 16; ++fg)
            for (int bg = 0; bg < 8; ++bg)
                init_pair(static_cast<short>(1 + fg * 8 + bg),
                          static_cast<short>(cursesColour[fg & 7] + (fg & 8)), cursesColour[bg]);
    } else if (COLOR_PAIRS >= 64) {
        for (int fg = 0; fg < 8; ++fg)
            for (int bg = 0; bg < 8; ++bg)
                if (fg * 8 + bg != 0) init_pair(static_cast<short>(fg * 8 + bg), static_cast<short>(fg), static_cast<short>(bg));
    } else {
        return;
    }
    t.colours = true;
}

bool paintsItself() { return t.colourOutput != ColourOutput::palette; }

// Bytes straight to the terminal, past curses (which has flushed its own).
void sendRaw(std::string_view bytes)
{
    std::fflush(t.out);
    const int fd = fileno(t.out);
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;  // the terminal is gone: the next key read finds out
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

void putCell(int column, int row, const Cell& cell)
{
    wchar_t text[2] = {t.glyph[cell.ch], L'\0'};
    attr_t attrs = cell.blink ? A_BLINK : A_NORMAL;
    short pair = 0;
    if (t.sixteenColours) {
        pair = static_cast<short>(1 + cell.foreground * 8 + cell.background);
    } else if (t.colours) {
        const short fg = cursesColour[cell.foreground & 7];
        const short bg = cursesColour[cell.background & 7];
        const bool bright = cell.foreground >= 8;
        if (fg == bg && !bright) {
            // Text in its own background shows as nothing.
            text[0] = L' ';
            pair = static_cast<short>((bg == COLOR_WHITE ? COLOR_BLACK : COLOR_WHITE) * 8 + bg);
        } else if (fg == COLOR_BLACK && bg == COLOR_BLACK) {
            // Dark grey on black: the one pair an 8x8 table lacks.
            pair = static_cast<short>(COLOR_WHITE * 8 + COLOR_BLACK);
            attrs |= A_DIM;
        } else {
            pair = static_cast<short>(fg * 8 + bg);
            if (bright) attrs |= A_BOLD;
        }
    } else if (cell.foreground >= 8) {
        attrs |= A_BOLD;
    }
    cchar_t cc{};
    setcchar(&cc, text, attrs, pair, nullptr);
    mvwadd_wchnstr(stdscr, row - 1, column - 1, &cc, 1);
}

bool bigEnough()
{
    int rows = 0;
    int columns = 0;
    getmaxyx(stdscr, rows, columns);
    return rows >= screenRows && columns >= screenColumns;
}

// Curses is to draw the next picture from nothing (after a resize, around
// the request for room). When the console paints itself, curses clears the
// screen now in the terminal's plain colours, and its own window stays
// untouched afterwards, so no key read makes it draw over the painting.
void forgetShown()
{
    t.shownValid = false;
    t.shownCursor = -1;
    werase(stdscr);
    clearok(curscr, TRUE);
    if (paintsItself()) {
        sendRaw("\033[0m");
        t.paint = terminal::PaintState{};
        wrefresh(stdscr);
    }
}

[[noreturn]] void ctrlBreak();
bool fetch(int timeoutMs);

// The window is smaller than the play area: a line asking for more room,
// and nothing else until it is big enough. Keys typed meanwhile wait, as
// keys typed during a delay do (a key typed as the window reaches its size
// again must not be lost); Ctrl+C and the signals end the program at once.
// DEPARTS: the PC's screen was always 80x25; a terminal's window is not.
void waitForRoom()
{
    t.waitingForRoom = true;
    forgetShown();
    while (!bigEnough()) {
        int rows = 0;
        int columns = 0;
        getmaxyx(stdscr, rows, columns);
        char request[96];
        std::snprintf(request, sizeof request, "Please enlarge the window to at least %dx%d (it is %dx%d).",
                      screenColumns, screenRows, columns, rows);
        werase(stdscr);
        mvwaddstr(stdscr, 0, 0, request);  // wraps where the window is narrower still
        curs_set(0);
        t.shownCursor = -1;
        wrefresh(stdscr);
        fetch(-1);
    }
    t.waitingForRoom = false;
    forgetShown();
}

// Brings the terminal up to date with the model: changed cells, the cursor.
void render()
{
    if (!t.started) return;
    actOnQuitSignal();
    if (!bigEnough()) waitForRoom();
    if (!bigEnough()) return;
    if (paintsItself()) {
        std::string out;
        terminal::paint(t.model, t.glyph, t.colourOutput, t.paint, out, t.eraseFills);
        sendRaw(out);
        return;
    }
    for (int row = 1; row <= screenRows; ++row)
        for (int column = 1; column <= screenColumns; ++column) {
            const std::size_t at = static_cast<std::size_t>((row - 1) * screenColumns + (column - 1));
            const Cell& cell = t.model.cell(column, row);
            if (t.shownValid && t.shown[at] == cell) continue;
            putCell(column, row, cell);
            t.shown[at] = cell;
        }
    t.shownValid = true;
    const int visible = t.model.cursorVisible() ? 1 : 0;
    if (visible != t.shownCursor) {
        curs_set(visible);
        t.shownCursor = visible;
    }
    wmove(stdscr, t.model.cursorRow() - 1, t.model.cursorColumn() - 1);
    wrefresh(stdscr);
}

// --- keys ------------------------------------------------------------------------

// The escape timing: $ESCDELAY in milliseconds, as curses reads it, or a
// few tens of milliseconds.
int escapeTiming()
{
    const char* text = std::getenv("ESCDELAY");
    if (text == nullptr || *text == '\0') return terminal::defaultEscapeTimingMs;
    char* end = nullptr;
    const long ms = std::strtol(text, &end, 10);
    if (*end != '\0' || ms < 1 || ms > 10000) return terminal::defaultEscapeTimingMs;
    return static_cast<int>(ms);
}

void suspend();

// The window's size as the terminal reports it now, for curses.
void takeNewSize()
{
    resized = 0;
    winsize size{};
    if (::ioctl(fileno(t.out), TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0)
        resizeterm(size.ws_row, size.ws_col);
    forgetShown();
    if (!t.waitingForRoom) render();
}

// Back from a stop: the terminal's modes and the whole picture again, as
// the shell may have changed both meanwhile.
void takeContinue()
{
    continued = 0;
    reset_prog_mode();
    resized = 1;  // the window may have changed its size while stopped
    takeNewSize();
}

// What the signals asked for since the last look.
void actOnJobSignals()
{
    if (stopRequested != 0) {
        stopRequested = 0;
        suspend();
    }
    if (continued != 0) takeContinue();
    if (resized != 0) takeNewSize();
}

// Reads what the terminal has sent, waiting `timeoutMs` (-1: until
// something comes) but no longer than a sequence begun may take, and gives
// the bytes to the key decoder. Ctrl+C ends the program here, whoever
// reads; Ctrl+Z suspends it. False when nothing came.
bool fetch(int timeoutMs)
{
    int wait = timeoutMs;
    const long long deadline = t.keys.deadline();
    if (deadline >= 0) {
        const long long left = deadline - nowMs();
        const int sequenceWait = left > 0 ? static_cast<int>(left) : 0;
        if (wait < 0 || sequenceWait < wait) wait = sequenceWait;
    }
    pollfd p[2] = {{0, POLLIN, 0}, {wakePipe[0], POLLIN, 0}};
    const int ready = ::poll(p, wakePipe[0] >= 0 ? 2 : 1, wait);
    if (ready > 0 && (p[1].revents & POLLIN) != 0) {
        char drained[64];
        while (::read(wakePipe[0], drained, sizeof drained) > 0) {
        }
    }
    actOnQuitSignal();
    actOnJobSignals();
    if (ready <= 0 || (p[0].revents & (POLLIN | POLLHUP | POLLERR | POLLNVAL)) == 0) {
        t.keys.expire(nowMs());
        return ready > 0;  // a signal woke the read: something happened
    }
    unsigned char bytes[256];
    const ssize_t n = ::read(0, bytes, sizeof bytes);
    if (n == 0 || (n < 0 && errno == EIO) || (p[0].revents & POLLNVAL) != 0) hangUp();  // the terminal is gone
    if (n < 0) {
        if (errno != EINTR && errno != EAGAIN && ++t.hangupErrors > hangupErrorLimit) hangUp();
        t.keys.expire(nowMs());
        return false;
    }
    t.hangupErrors = 0;
    const long long now = nowMs();
    for (ssize_t i = 0; i < n; ++i) t.keys.takeByte(bytes[i], now);
    if (t.keys.breakPressed()) ctrlBreak();
    if (t.keys.suspendPressed()) {
        t.keys.takeSuspend();
        suspend();
    }
    return true;
}

// Takes in everything the terminal has already sent, without waiting.
void fetchWaiting()
{
    while (fetch(0)) {
    }
}

// Ctrl+Z, or SIGTSTP from outside: the terminal goes back to the shell as
// it had it, the program stops, and once continued it takes the terminal
// again and paints the whole screen, as it was before.
// DEPARTS: DOS had no job control; Ctrl+Z typed its glyph.
void suspend()
{
    if (paintsItself()) sendRaw("\033[0m\033[?25h");
    endwin();
    std::fflush(t.out);
    struct sigaction previous {};
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    sigemptyset(&byDefault.sa_mask);
    sigaction(SIGTSTP, &byDefault, &previous);
    sigset_t tstp;
    sigemptyset(&tstp);
    sigaddset(&tstp, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &tstp, nullptr);
    raise(SIGTSTP);  // stops here until SIGCONT
    sigaction(SIGTSTP, &previous, nullptr);
    takeContinue();
}

// Ctrl+Break: the typed keys go, "^C" and a line end are shown, exit 255.
// DEPARTS: the PC took the break at its next key read; here it ends the
// program as soon as it is typed (fetch calls this), also during a delay, a
// tone or the wait for a larger window, which the PC never had.
void ctrlBreak()
{
    flushinp();
    t.keys.clear();
    showBreak();
    t.waitingForRoom = false;
    if (bigEnough()) render();  // too small a window: end without waiting for room
    endProgram(breakExitCode);
}

// DEPARTS: DOS left its screen standing when a program ended; a terminal
// goes back to the shell's screen, so the rows of the last screen up to the
// cursor are printed there (the farewell, a missing file's name, "^C").
void printScreenRows()
{
    const auto& table = unicodeTable(t.page);
    int last = 0;
    std::array<std::string, screenRows + 1> lines;
    for (int row = 1; row <= t.model.cursorRow(); ++row) {
        std::string line;
        int length = screenColumns;
        while (length > 0 && (t.model.cell(length, row).ch == ' ' || t.model.cell(length, row).ch == 0)) --length;
        for (int column = 1; column <= length; ++column) {
            const char32_t ch = t.model.cell(column, row).ch == 0 ? U' ' : table[t.model.cell(column, row).ch];
            appendUtf8(line, ch);
        }
        if (length > 0) last = row;
        lines[static_cast<std::size_t>(row)] = std::move(line);
    }
    for (int row = 1; row <= last; ++row) std::printf("%s\n", lines[static_cast<std::size_t>(row)].c_str());
    std::fflush(stdout);
}

}  // namespace

// --- what the console asks of the terminal --------------------------------------------

namespace terminal {
namespace {

void start(CodePage page)
{
    if (t.started) return;
    if (!isatty(0)) {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(notATerminalText.size()), notATerminalText.data());
        std::exit(1);
    }
    t.page = page;
    chooseLocale();
    buildGlyphs();
    if (tcgetattr(0, &savedModes) == 0) savedModesValid = true;
    installSignalHandlers();

    t.out = stdout;
    if (!isatty(1)) {
        // Output redirected: the screen still goes to the terminal.
        t.out = std::fopen("/dev/tty", "w");
        if (t.out == nullptr) {
            std::fputs("qxb: cannot open the terminal for output\n", stderr);
            std::exit(1);
        }
        t.ownOut = true;
    }
    resetFd = fileno(t.out);
    t.screen = newterm(nullptr, t.out, stdin);
    if (t.screen == nullptr) {
        const char* term = std::getenv("TERM");
        // DEPARTS: a PC always had its console; a terminal curses does not
        // know is refused with its name instead.
        std::fprintf(stderr, "qxb: cannot use this terminal (TERM=%s); qxb --plain plays without one\n",
                     term != nullptr ? term : "");
        std::exit(1);
    }
    set_term(t.screen);
    const char* moveCursor = tigetstr(const_cast<char*>("cup"));
    if (moveCursor == nullptr || moveCursor == reinterpret_cast<char*>(-1)) {
        // A terminal that cannot put its cursor anywhere piles every row on
        // the last one: refused as an unknown one is.
        endwin();
        delscreen(t.screen);
        t.screen = nullptr;
        const char* term = std::getenv("TERM");
        std::fprintf(stderr, "qxb: this terminal cannot move its cursor (TERM=%s); qxb --plain plays without that\n",
                     term != nullptr ? term : "");
        std::exit(1);
    }
    typeahead(-1);  // curses is never to look at the keys: they are read here
    raw();
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    keypad(stdscr, FALSE);  // the key decoder reads the sequences itself
    meta(stdscr, TRUE);
    t.keys = terminal::KeyDecoder(page, escapeTiming());
    setUpColours();
    buildResetString();
    werase(stdscr);

    // Anything a library writes to standard error would land on the screen.
    if (isatty(2)) {
        t.sessionStderr = ::fcntl(2, F_DUPFD_CLOEXEC, 10);
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (null >= 0) {
            ::dup2(null, 2);
            ::close(null);
        }
    }
    speaker::start();
    t.model = ScreenModel{};
    t.shownValid = false;
    t.shownCursor = -1;
    if (paintsItself()) forgetShown();  // curses' start-up output goes out before the first painting
    t.started = true;
}

void stop()
{
    if (!t.started) return;
    if (paintsItself()) sendRaw("\033[0m\033[?25h");
    t.started = false;
    // From here on a crash or a signal finds the terminal as the shell had it.
    for (int sig : crashSignals) signal(sig, SIG_DFL);
    for (int sig : quitSignals) signal(sig, SIG_DFL);
    for (int sig : jobSignals) signal(sig, SIG_DFL);
    speaker::stop();
    endwin();
    std::fflush(t.out);
    delscreen(t.screen);
    t.screen = nullptr;
    if (t.ownOut) std::fclose(t.out);
    t.out = nullptr;
    t.ownOut = false;
    if (t.sessionStderr >= 0) {
        ::dup2(t.sessionStderr, 2);
        ::close(t.sessionStderr);
        t.sessionStderr = -1;
    }
}

unsigned char readKey()
{
    if (!t.started) return key::enter;
    for (;;) {
        fetchWaiting();  // a Ctrl+C anywhere in what was typed counts now
        actOnQuitSignal();
        if (t.keys.hasKey()) {
            const unsigned char k = t.keys.nextKey();
            recorder::key(k);
            return k;
        }
        fetch(-1);
    }
}

bool keyWaiting()
{
    if (!t.started) return false;
    fetchWaiting();
    actOnQuitSignal();
    return t.keys.hasKey() || t.keys.midSequence();
}

void present()
{
    if (!t.started) return;
    render();
    actOnQuitSignal();
}

// Keys typed meanwhile are taken in and wait; Ctrl+C, a signal or a resize
// acts at once.
void delay(unsigned milliseconds)
{
    const long long deadline = nowMs() + milliseconds;
    for (;;) {
        actOnQuitSignal();
        const long long left = deadline - nowMs();
        if (left <= 0) return;
        if (t.started) {
            fetch(static_cast<int>(left));
        } else {
            timespec ts{static_cast<time_t>(left / 1000), static_cast<long>(left % 1000) * 1000000L};
            nanosleep(&ts, nullptr);
        }
    }
}

void expectInput(Input kind) { recorder::expect(kind); }

[[noreturn]] void endProgram(int exitCode)
{
    stop();
    printScreenRows();
    std::exit(exitCode);
}

[[noreturn]] void runtimeError(int errorNumber, std::string_view fileName)
{
    stop();
    printScreenRows();
    reportRuntimeError(errorNumber, fileName);
    std::exit(errorNumber);
}

}  // namespace

constexpr Backend backend = {
    .start = start,
    .stop = stop,
    .present = present,
    .readKey = readKey,
    .keyWaiting = keyWaiting,
    .toneOn = speaker::on,
    .toneOff = speaker::off,
    .delay = delay,
    .seedClock = timeOfDaySeed,
    .endProgram = endProgram,
    .runtimeError = runtimeError,
    .expectInput = expectInput,
};

}  // namespace terminal

const Backend& terminalConsole() { return terminal::backend; }

}  // namespace qxb::console
