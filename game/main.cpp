// QXB: the game program. Its own name tells it where its file lies beside
// the data files; the options choose how it is played.
// DEPARTS: the original read no command line; the options add plain text
// (for screen readers and scripts), the window, the key recorder and
// --help, --version.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "console/console.h"
#include "console/plain/plain.h"
#include "console/recorder.h"
#include "console/window/window.h"
#include "game/shell/shell.h"
#include "textfiles/cptext.h"

namespace {

// What the game is, in the edition's language.
constexpr std::string_view about = qxb::englishEdition
    ? "Operation Tarvosk II - Pelvard Droskel: a Czech text adventure, in English,\n"
      "for the 80x25 text console. Start it in its own folder, beside its data files.\n"
    : "Operation Tarvosk II - Pelvard Droskel: a Czech text adventure for the\n"
      "80x25 text console. Start it in its own folder, beside its data files.\n";

constexpr std::string_view usageLine =
    "Usage: qxb [--plain [--sound] | --window [--monitor-shape]] [--record FILE]\n";

constexpr std::string_view options =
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
    "                 (Alt+Enter: full screen); without a terminal on standard\n"
    "                 input but with a display, qxb opens the window by itself\n"
    "  --monitor-shape\n"
    "                 with --window: the picture in the 4:3 shape of a PC monitor\n"
    "  --record FILE, --record=FILE\n"
    "                 in the terminal or the window: write every key pressed to\n"
    "                 FILE, as the lines --plain reads: qxb --plain < FILE plays\n"
    "                 the game again\n"
    "  --help         show this help and exit\n"
    "  --version      show the version and exit\n";

// A command line the program cannot follow: the reason, exit code 1.
[[noreturn]] void refuse(const std::string& message, bool pointToHelp = true)
{
    std::fprintf(stderr, "qxb: %s\n", message.c_str());
    if (pointToHelp) std::fputs("Try 'qxb --help'.\n", stderr);
    std::exit(1);
}

}  // namespace

int main(int argc, char** argv)
{
    using namespace std::string_view_literals;
    bool plain = false;
    bool sound = false;
    bool window = false;
    bool monitorShape = false;
    const char* recordFile = nullptr;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help"sv) {
            for (const std::string_view part : {usageLine, about, options}) std::fwrite(part.data(), 1, part.size(), stdout);
            return 0;
        }
        if (arg == "--version"sv) {
            std::printf("qxb %s (%s edition)\n", QXB_VERSION, QXB_EDITION_TITLE);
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
    if (monitorShape && !window) refuse("--monitor-shape goes with --window");
    // Started from a desktop menu, with no terminal: the window.
    if (!plain && !window && !isatty(0) && qxb::console::displayAvailable()) window = true;

    if (plain) {
        qxb::console::usePlainText(sound);
    } else {
        if (window) {
            qxb::console::useWindow({.monitorShape = monitorShape});
        } else if (!isatty(0)) {
            const std::string_view text = qxb::console::notATerminalText;
            std::fprintf(stderr, "%.*s; qxb --plain plays in plain text from it\n", static_cast<int>(text.size()),
                         text.data());
            return 1;
        }
        if (recordFile != nullptr) {
            std::string reason;
            if (!qxb::console::recorder::open(recordFile, qxb::editionPage, reason))
                refuse("cannot write the record " + std::string(recordFile) + ": " + reason, false);
        }
    }
    qxb::gameMain(argc > 0 && argv[0] != nullptr ? argv[0] : "");
}
