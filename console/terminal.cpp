// The console on a real terminal, through ncursesw. The console's own
// 80x25 model of cells is the truth: every operation changes the model, and
// the terminal is brought up to date from it only where the program blocks
// (a key read, a delay, a tone), cell by cell where it differs from what was
// last shown, so a redraw of an unchanged screen sends next to nothing.
// The console's operations are written once (console.cpp); this file is
// the table of what the terminal does at those points (console/backend.h).
// Keys come in as the PC gives them: plain bytes of the code page, or 0
// followed by the PC code of an arrow or function key.
#define NCURSES_WIDECHAR 1

#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <signal.h>
#include <sys/time.h>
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
#include <deque>
#include <string>

#include <ncursesw/curses.h>

#include "console/backend.h"
#include "console/console.h"
#include "console/recorder.h"
#include "console/screen_model.h"
#include "console/terminal.h"
#include "textfiles/transliterate.h"

namespace qxb::console {
namespace {

using terminal::QuietStderr;

constexpr int escapeDelayMs = 60;           // how long curses waits for the rest of an Esc sequence
constexpr int escapeDigitWindowMs = 400;    // Esc, then a digit within this time: a function key
constexpr int hangupErrorLimit = 100;       // failed blocking reads in a row that mean the terminal is gone
constexpr std::size_t cellCount = static_cast<std::size_t>(screenColumns * screenRows);

// DOS colour number (0 black, 1 blue, 2 green, 3 cyan, 4 red, 5 magenta,
// 6 brown, 7 light grey) -> curses colour number.
constexpr std::array<short, 8> cursesColour = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                               COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

// Escape sequences that some terminals send and their terminfo entry may
// not list: VT100 F1-F4, the Linux console's F1-F5, rxvt's and old xterm's
// F1-F5, the common F6-F12, both arrow forms and the editing keys.
struct ExtraKey {
    const char* sequence;
    int code;
};
constexpr ExtraKey extraKeys[] = {
    {"\033OP", KEY_F(1)},    {"\033OQ", KEY_F(2)},    {"\033OR", KEY_F(3)},    {"\033OS", KEY_F(4)},
    {"\033[[A", KEY_F(1)},   {"\033[[B", KEY_F(2)},   {"\033[[C", KEY_F(3)},   {"\033[[D", KEY_F(4)},
    {"\033[[E", KEY_F(5)},   {"\033[11~", KEY_F(1)},  {"\033[12~", KEY_F(2)},  {"\033[13~", KEY_F(3)},
    {"\033[14~", KEY_F(4)},  {"\033[15~", KEY_F(5)},  {"\033[17~", KEY_F(6)},  {"\033[18~", KEY_F(7)},
    {"\033[19~", KEY_F(8)},  {"\033[20~", KEY_F(9)},  {"\033[21~", KEY_F(10)}, {"\033[23~", KEY_F(11)},
    {"\033[24~", KEY_F(12)}, {"\033[A", KEY_UP},      {"\033[B", KEY_DOWN},    {"\033[C", KEY_RIGHT},
    {"\033[D", KEY_LEFT},    {"\033OA", KEY_UP},      {"\033OB", KEY_DOWN},    {"\033OC", KEY_RIGHT},
    {"\033OD", KEY_LEFT},    {"\033[1~", KEY_HOME},   {"\033[7~", KEY_HOME},   {"\033[H", KEY_HOME},
    {"\033OH", KEY_HOME},    {"\033[4~", KEY_END},    {"\033[8~", KEY_END},    {"\033[F", KEY_END},
    {"\033OF", KEY_END},     {"\033[2~", KEY_IC},     {"\033[3~", KEY_DC},     {"\033[5~", KEY_PPAGE},
    {"\033[6~", KEY_NPAGE},
};

// curses key code -> PC extended key code.
struct ExtendedKey {
    int curses;
    unsigned char pc;
};
constexpr ExtendedKey extendedKeys[] = {
    {KEY_F(1), key::f1},     {KEY_F(2), key::f2},       {KEY_F(3), key::f3},        {KEY_F(4), key::f4},
    {KEY_F(5), key::f5},     {KEY_F(6), key::f6},       {KEY_F(7), key::f7},        {KEY_F(8), key::f8},
    {KEY_F(9), key::f9},     {KEY_F(10), key::f10},     {KEY_F(11), 133},           {KEY_F(12), 134},
    {KEY_LEFT, key::left},   {KEY_RIGHT, key::right},   {KEY_UP, key::up},          {KEY_DOWN, key::down},
    {KEY_HOME, key::home},   {KEY_END, key::end},       {KEY_PPAGE, key::pageUp},   {KEY_NPAGE, key::pageDown},
    {KEY_IC, key::insert},   {KEY_DC, key::del},
};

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

    std::deque<unsigned char> keys;
    bool escapePending = false;
    long long escapeDeadline = 0;
    bool breakPending = false;
    int hangupErrors = 0;

    FILE* out = nullptr;
    bool ownOut = false;
    SCREEN* screen = nullptr;
    int sessionStderr = -1;

};

Terminal t;

// What the signal handlers see; set before the screen is taken over.
volatile sig_atomic_t quitSignal = 0;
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

void onQuitSignal(int sig) { quitSignal = sig; }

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

// With 16 colours: one pair per text colour and background (1 + fg * 8 + bg).
// With 8: pair fg * 8 + bg of the curses colours; bright text is bold.
void setUpColours()
{
    if (!has_colors() || start_color() == ERR) return;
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

void forgetShown()
{
    t.shownValid = false;
    t.shownCursor = -1;
    werase(stdscr);
    clearok(curscr, TRUE);
}

void ctrlBreak();

// The window is smaller than the play area: a line asking for more room,
// and nothing else until it is big enough (Ctrl+C and signals still work).
void waitForRoom()
{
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
        wtimeout(stdscr, -1);
        wint_t ch = 0;
        const int kind = wget_wch(stdscr, &ch);
        actOnQuitSignal();
        if (kind == OK && ch == 3) {
            t.breakPending = true;
            forgetShown();
            return;  // the break is taken at once, once there is room to show it
        }
        if (kind == ERR && errno != EINTR && ++t.hangupErrors > hangupErrorLimit) hangUp();
    }
    forgetShown();
}

// Brings the terminal up to date with the model: changed cells, the cursor.
void render()
{
    if (!t.started) return;
    actOnQuitSignal();
    if (!bigEnough()) waitForRoom();
    if (!bigEnough()) return;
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

void takeCharacter(wint_t ch)
{
    if (t.escapePending) {
        t.escapePending = false;
        if (ch >= L'0' && ch <= L'9') {
            // Esc + 1..9, 0: F1..F10, for terminals that keep those keys.
            t.keys.push_back(key::extended);
            t.keys.push_back(ch == L'0' ? key::f10 : static_cast<unsigned char>(key::f1 + (ch - L'1')));
            return;
        }
        t.keys.push_back(key::escape);
    }
    switch (ch) {
    case 3:
        t.breakPending = true;
        return;
    case key::escape:
        t.escapePending = true;
        t.escapeDeadline = nowMs() + escapeDigitWindowMs;
        return;
    case 8:
    case 127:
        t.keys.push_back(key::backspace);
        return;
    case 10:
    case 13:
        t.keys.push_back(key::enter);
        return;
    default:
        break;
    }
    int byte = unicodeToByte(t.page, static_cast<char32_t>(ch));
    if (byte < 0 && t.page == CodePage::cp437) {
        // A Czech letter that code page 437 lacks arrives as its base letter,
        // as the universal edition writes it: "řád" typed is "rád".
        const int czech = unicodeToByte(CodePage::cp852, static_cast<char32_t>(ch));
        if (czech >= 0x80) {
            const unsigned char base = transliterate(static_cast<unsigned char>(czech));
            if (base < 0x80) byte = base;
        }
    }
    if (byte > 0 && byte < 256) t.keys.push_back(static_cast<unsigned char>(byte));
    // Any other character the code page lacks (or NUL) is dropped.
}

void takeKeyCode(wint_t code)
{
    if (code == KEY_RESIZE) {
        forgetShown();
        render();
        return;
    }
    if (t.escapePending) {
        t.escapePending = false;
        t.keys.push_back(key::escape);
    }
    if (code == KEY_BACKSPACE) {
        t.keys.push_back(key::backspace);
        return;
    }
    if (code == KEY_ENTER) {
        t.keys.push_back(key::enter);
        return;
    }
    for (const auto& k : extendedKeys)
        if (static_cast<wint_t>(k.curses) == code) {
            t.keys.push_back(key::extended);
            t.keys.push_back(k.pc);
            return;
        }
}

// Reads one event from the terminal, waiting `timeoutMs` (-1: until one
// comes), and adds what it means to the key queue. False when none came.
bool fetch(int timeoutMs)
{
    wtimeout(stdscr, timeoutMs);
    wint_t ch = 0;
    errno = 0;
    const int kind = wget_wch(stdscr, &ch);
    if (kind == ERR) {
        const bool interrupted = errno == EINTR;
        actOnQuitSignal();
        if (timeoutMs < 0 && !interrupted) {
            // A blocking read that fails without a signal: the terminal hung up?
            pollfd p{0, POLLIN, 0};
            if ((::poll(&p, 1, 0) > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) ||
                ++t.hangupErrors > hangupErrorLimit)
                hangUp();
        }
        return false;
    }
    t.hangupErrors = 0;
    if (kind == KEY_CODE_YES)
        takeKeyCode(ch);
    else
        takeCharacter(ch);
    return true;
}

// Takes in everything the terminal has already sent, without waiting.
void fetchWaiting()
{
    while (fetch(0)) {
    }
}

// Ctrl+Break: the typed keys go, "^C" and a line end are shown, exit 255.
void ctrlBreak()
{
    fetchWaiting();
    t.keys.clear();
    t.escapePending = false;
    t.model.write("^C");
    t.model.lineEnd();
    if (bigEnough()) render();  // too small a window: end without waiting for room
    endProgram(255);
}

void defineExtraKeys()
{
    for (const auto& k : extraKeys)
        if (key_defined(k.sequence) == 0) define_key(k.sequence, k.code);
}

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
        std::fputs("qxb: standard input is not a terminal\n", stderr);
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
        std::fprintf(stderr, "qxb: cannot use this terminal (TERM=%s)\n", term != nullptr ? term : "");
        std::exit(1);
    }
    set_term(t.screen);
    raw();
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    keypad(stdscr, TRUE);
    meta(stdscr, TRUE);
    set_escdelay(escapeDelayMs);
    defineExtraKeys();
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
    terminal::speakerStart();
    t.model = ScreenModel{};
    t.shownValid = false;
    t.shownCursor = -1;
    t.started = true;
}

void stop()
{
    if (!t.started) return;
    t.started = false;
    // From here on a crash or a signal finds the terminal as the shell had it.
    for (int sig : crashSignals) signal(sig, SIG_DFL);
    for (int sig : quitSignals) signal(sig, SIG_DFL);
    terminal::speakerStop();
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
        if (t.breakPending) ctrlBreak();
        if (!t.keys.empty()) {
            const unsigned char k = t.keys.front();
            t.keys.pop_front();
            recorder::key(k);
            return k;
        }
        if (t.escapePending) {
            const long long left = t.escapeDeadline - nowMs();
            if (left <= 0) {
                t.escapePending = false;
                t.keys.push_back(key::escape);
            } else {
                fetch(static_cast<int>(left));
            }
            continue;
        }
        fetch(-1);
    }
}

bool keyWaiting()
{
    if (!t.started) return false;
    fetchWaiting();
    actOnQuitSignal();
    return t.breakPending || t.escapePending || !t.keys.empty();
}

void present()
{
    if (!t.started) return;
    render();
    actOnQuitSignal();
}

void delay(unsigned milliseconds)
{
    const long long deadline = nowMs() + milliseconds;
    for (;;) {
        actOnQuitSignal();
        const long long left = deadline - nowMs();
        if (left <= 0) return;
        timespec ts{static_cast<time_t>(left / 1000), static_cast<long>(left % 1000) * 1000000L};
        if (nanosleep(&ts, nullptr) != 0 && errno == EINTR && t.started) {
            // Woken by a signal, perhaps a resize: take in what came, keys stay queued.
            fetchWaiting();
        }
    }
}

// Microseconds of the time of day.
std::uint64_t seedClock()
{
    timeval tv{};
    gettimeofday(&tv, nullptr);
    return static_cast<std::uint64_t>(tv.tv_sec) * 1000000u + static_cast<std::uint64_t>(tv.tv_usec);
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

constexpr Backend backend = {start, stop, present, readKey, keyWaiting, speakerOn, speakerOff,
                             delay, seedClock, endProgram, runtimeError, expectInput};

}  // namespace terminal

const Backend& defaultBackend() { return terminal::backend; }

}  // namespace qxb::console
