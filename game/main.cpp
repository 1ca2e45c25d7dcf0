// QXB: the game program, built twice per edition: qxb, which plays in the
// terminal and in plain text, and qxb-window (QXB_WINDOW_PROGRAM), which
// plays in a window. Only qxb-window links the window's libraries; qxb
// --window runs the qxb-window that lies beside its own file. Its own name
// tells the game where its file lies beside the data files; the options
// choose how it is played, and the table of realisations below is the one
// place that turns the choice into the console in use.
// DEPARTS: the original read no command line; the options add plain text
// (for screen readers and scripts), the window, the key recorder, the
// original's parser alone, and --help, --version.
#include <limits.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "console/console.h"
#include "console/realisations.h"
#include "console/recorder.h"
#include "game/shell/shell.h"
#include "textfiles/cptext.h"

namespace {

// What the game is, in the edition's language.
#ifdef QXB_LANGUAGE_en
#define QXB_ABOUT                                                                   \
    "Operation Tarvosk II - Pelvard Droskel: a Czech text adventure, in English,\n" \
    "for the 80x25 text console. Start it in its own folder, beside its data files.\n"
#else
#define QXB_ABOUT                                                                 \
    "Operation Tarvosk II - Pelvard Droskel: a Czech text adventure for the\n"    \
    "80x25 text console. Start it in its own folder, beside its data files.\n"
#endif

#ifdef QXB_WINDOW_PROGRAM
constexpr std::string_view programName = "qxb-window";
constexpr std::string_view usage =
    "Usage: qxb-window [--window] [--monitor-shape] [--record FILE] [--classic]\n"
    QXB_ABOUT
    "It plays in a window of its own; qxb --window starts it.\n"
    "\n"
    "  --window       play in the window (the only way qxb-window plays)\n"
#else
constexpr std::string_view programName = "qxb";
constexpr std::string_view usage =
    "Usage: qxb [--plain [--sound] | --window [--monitor-shape]] [--record FILE] [--classic]\n"
    QXB_ABOUT
    "\n"
    "  --plain        play in plain text: what the screen shows comes as lines on\n"
    "                 standard output wherever the game waits, with a line saying\n"
    "                 what it waits for; commands and keys are read as lines from\n"
    "                 standard input (F1..F10 on a line of their own are the\n"
    "                 function keys); for screen readers, scripts and transcripts;\n"
    "                 exit codes 65, 66, 74: input ended away from the prompt,\n"
    "                 input unreadable, output unwritable\n"
    "  --sound        with --plain: play the speaker's tones, in the game's time\n"
    "  --window       play in a window of its own, the PC's screen pixel for pixel\n"
    "                 (Alt+Enter: full screen), through qxb-window beside qxb;\n"
    "                 without a terminal on standard input but with a display,\n"
    "                 qxb opens the window by itself\n"
#endif
    "  --monitor-shape\n"
    "                 with --window: the picture in the 4:3 shape of a PC monitor\n"
    "  --record FILE, --record=FILE\n"
    "                 in the terminal or the window: write every key pressed to\n"
    "                 FILE, as the lines --plain reads: qxb --plain < FILE plays\n"
    "                 the game again\n"
    "  --classic      read commands as the original game did: only the first and\n"
    "                 the last word count, without the newcomer's phrasings, the\n"
    "                 named unknown words, look, again, undo and score\n"
    "  --help         show this help and exit\n"
    "  --version      show the version and exit\n";

// A command line the program cannot follow: the reason, exit code 1.
[[noreturn]] void refuse(const std::string& message, bool pointToHelp = true)
{
    std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(programName.size()), programName.data(), message.c_str());
    if (pointToHelp)
        std::fprintf(stderr, "Try '%.*s --help'.\n", static_cast<int>(programName.size()), programName.data());
    std::exit(1);
}

// How the game is played, as the options chose it.
enum class Way { terminal, plain, window };

struct Choice {
    Way way = Way::terminal;
    bool sound = false;
    bool monitorShape = false;
    char** argv = nullptr;  // the command line, for qxb-window
};

#ifdef QXB_WINDOW_PROGRAM
void useWindow(const Choice& choice)
{
    qxb::console::useBackend(qxb::console::windowConsole({.monitorShape = choice.monitorShape}));
}
#else
void useTerminal(const Choice&) { qxb::console::useBackend(qxb::console::terminalConsole()); }

void usePlain(const Choice& choice) { qxb::console::useBackend(qxb::console::plainConsole(choice.sound)); }

// The folder of the program's own file, links followed: from the kernel's
// /proc/self/exe, else from the name it was started under. Never from PATH.
std::string ownFolder(const char* startedAs)
{
    char path[PATH_MAX + 1];
    const ssize_t n = ::readlink("/proc/self/exe", path, PATH_MAX);
    std::string file;
    if (n > 0) {
        file.assign(path, static_cast<std::size_t>(n));
    } else if (startedAs != nullptr && std::strchr(startedAs, '/') != nullptr && ::realpath(startedAs, path) != nullptr) {
        file = path;
    }
    const std::size_t slash = file.rfind('/');
    return slash == std::string::npos ? std::string() : file.substr(0, slash + 1);
}

// The window is qxb-window's: it runs in this process's place, with the
// same command line (and so the same name, which the game looks for beside
// its data files).
[[noreturn]] void runWindowProgram(const Choice& choice)
{
    const std::string folder = ownFolder(choice.argv[0]);
    const std::string program = folder + "qxb-window";
    if (folder.empty() || ::access(program.c_str(), X_OK) != 0)
        refuse("the window edition is not installed: " + (folder.empty() ? std::string("qxb-window") : program) +
                   " is missing; install " QXB_WINDOW_PACKAGE ", or play in the terminal without --window",
               false);
    ::execv(program.c_str(), choice.argv);
    refuse("cannot start the window edition " + program + ": " + std::strerror(errno), false);
}
#endif

// The one table that turns the way chosen into the console in use, or into
// the program that has it.
struct Realisation {
    Way way;
    void (*use)(const Choice&);
};
constexpr Realisation realisations[] = {
#ifdef QXB_WINDOW_PROGRAM
    {Way::window, useWindow},
#else
    {Way::terminal, useTerminal},
    {Way::plain, usePlain},
    {Way::window, runWindowProgram},
#endif
};

// A display to open a window on: DISPLAY or WAYLAND_DISPLAY is set.
bool displayAvailable()
{
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    using namespace std::string_view_literals;
    bool plain = false;
    bool sound = false;
    bool window = false;
    bool monitorShape = false;
    bool classicParser = false;
    const char* recordFile = nullptr;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help"sv) {
            std::fwrite(usage.data(), 1, usage.size(), stdout);
            return 0;
        }
        if (arg == "--version"sv) {
            std::printf("%.*s %s (%s edition)\n", static_cast<int>(programName.size()), programName.data(), QXB_VERSION,
                        QXB_EDITION_TITLE);
            return 0;
        }
        if (arg == "--plain"sv) {
            plain = true;
        } else if (arg == "--sound"sv) {
            sound = true;
        } else if (arg == "--window"sv) {
            window = true;
        } else if (arg == "--monitor-shape"sv) {
            monitorShape = true;
        } else if (arg == "--classic"sv) {
            classicParser = true;
        } else if (arg == "--record"sv) {
            if (i + 1 >= argc) refuse("--record needs the name of the file to write");
            recordFile = argv[++i];
        } else if (arg.starts_with("--record="sv)) {
            recordFile = argv[i] + "--record="sv.size();
            if (*recordFile == '\0') refuse("--record needs the name of the file to write");
        } else if (arg == "--"sv) {
            if (i + 1 < argc) refuse("qxb takes no arguments but its options, not '" + std::string(argv[i + 1]) + "'");
        } else {
            refuse("unknown option '" + std::string(arg) + "'");
        }
    }
    if (sound && !plain) refuse("--sound goes with --plain (the terminal edition always sounds)");
    if (recordFile != nullptr && plain) refuse("--record records the terminal edition; --plain reads its file");
    if (window && plain) refuse("--window and --plain are two ways to play: choose one");
#ifdef QXB_WINDOW_PROGRAM
    if (plain) refuse("it plays in a window only; qxb --plain plays in plain text");
    window = true;
#endif
    if (monitorShape && !window) refuse("--monitor-shape goes with --window");
    // Started from a desktop menu, with no terminal: the window.
    if (!plain && !window && !isatty(0) && displayAvailable()) window = true;
    if (!plain && !window && !isatty(0)) {
        const std::string_view text = qxb::console::notATerminalText;
        std::fprintf(stderr, "%.*s; qxb --plain plays in plain text from it\n", static_cast<int>(text.size()),
                     text.data());
        return 1;
    }

    const Choice choice{.way = plain ? Way::plain : window ? Way::window : Way::terminal,
                        .sound = sound,
                        .monitorShape = monitorShape,
                        .argv = argv};
    for (const Realisation& r : realisations)
        if (r.way == choice.way) r.use(choice);
    if (recordFile != nullptr) {
        std::string reason;
        if (!qxb::console::recorder::open(recordFile, qxb::editionPage, reason))
            refuse("cannot write the record " + std::string(recordFile) + ": " + reason, false);
    }
    qxb::gameMain(argc > 0 && argv[0] != nullptr ? argv[0] : "", classicParser);
}
