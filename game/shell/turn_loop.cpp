// The start-up check of the data files and the turn loop that plays the game.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <string>

#include "console/console.h"
#include "filesys/filesys.h"
#include "game/core/effects.h"
#include "game/core/words.h"
#include "game/input/input.h"
#include "game/input/tables.h"
#include "game/rules/rules.h"
#include "game/saves/saves.h"
#include "game/screens/screens.h"
#include "game/shell/shell.h"
#include "game/world/floors.h"
#include "game/world/world.h"
#include "textfiles/cptext.h"

namespace qxb {

namespace {

inline constexpr std::string_view nothingShown = "nothing";
inline constexpr std::string_view victoryLabel = "Victory";

inline constexpr int headerColour = console::colour::lightGrey;
inline constexpr int descriptionColour = console::colour::white;
inline constexpr int firstDescriptionRow = 3;

// The data files beside the program, in the order they are checked: the
// story, then the floors' files in the order of the floor table. The
// program's own file comes before them.
constexpr std::array<std::string_view, floors.size() + 1> dataFiles = [] {
    std::array<std::string_view, floors.size() + 1> files{storyFile};
    for (std::size_t i = 0; i < floors.size(); ++i) files[i + 1] = floors[i].file;
    return files;
}();

// DEPARTS: the program's own entry in the check is the file name it was
// started under, without its directory, not a fixed "qxb.exe"; it is looked
// for in the current directory like the data files, without regard to case,
// so both "./qxb" and an installed "QXB.EXE" pass.
std::string_view ownFileName(std::string_view programName)
{
    const std::size_t slash = programName.find_last_of("/\\");
    if (slash != std::string_view::npos) programName.remove_prefix(slash + 1);
    return programName.empty() ? std::string_view("qxb") : programName;
}

// Reads the section of `label` and takes the exit letters from its line 0:
// everything after the two leading spaces except the final space.
void readDescription(GameState& state)
{
    readSection(state.locationFile, state.label, state.lines, state.lineCount);
    state.shownLabel = state.label;
    state.exits.reset();
    const DisplayLine& line0 = state.lines[0];
    for (std::size_t i = 2; i + 1 < line0.size(); ++i) state.exits.set(static_cast<unsigned char>(line0[i]));
}

// The header with the title and the score, then the description.
void drawScreen(const GameState& state)
{
    console::clearScreen();
    console::setTextColour(headerColour);
    console::statusLine(true);
    console::gotoXY(3, 1);
    console::write("Operation Tarvosk II - Pelvard Droskel");
    console::gotoXY(59, 1);
    console::write("Points: ");
    char digits[4];
    const auto converted = std::to_chars(digits, digits + sizeof digits, static_cast<unsigned>(state.score));
    console::write(std::string_view(digits, static_cast<std::size_t>(converted.ptr - digits)));
    console::write(" of 255");
    console::statusLine(false);

    console::setTextColour(descriptionColour);
    console::gotoXY(1, firstDescriptionRow);
    for (std::size_t i = 1; i <= state.lineCount; ++i) {
        console::write(state.lines[i]);
        console::lineEnd();
    }
}

// One line of the turn loop's own, then the key wait of every answer.
void writeAnswer(std::string_view text)
{
    console::write(text);
    console::lineEnd();
    console::waitKey();
}

// Says the place again, as looking around asks: the rows of the
// description and of what the place's events added, read back from the
// screen, are given once more to a reader that tells only what changed
// (the plain console, the page's reader); the screen shows them as drawn.
void sayPlaceAgain()
{
    const int column = console::cursorColumn();
    const int row = console::cursorRow();
    for (int r = firstDescriptionRow; r < row; ++r) {
        ShortString text;
        for (int c = 1; c <= console::screenColumns; ++c) {
            console::gotoXY(c, r);
            text.push_back(static_cast<char>(console::charAtCursor()));
        }
        while (!text.empty() && text[text.size() - 1] == ' ') text.resize(text.size() - 1);
        if (text.empty()) continue;
        console::gotoXY(1, r);
        console::decoration(true, text.view());
        console::decoration(false);
    }
    console::gotoXY(column, row);
}

// What the newcomer's turn loop keeps between commands: the state before
// the last command, for taking it back, and the last command, for again.
struct History {
    GameState before;
    bool canUndo = false;
    ShortString lastCommand;
};

// The turn loop's own commands, typed alone at the prompt, none of them a
// move in the story: undo, again, score. True when the line was one of them
// and has been done (the line is then empty, or for again the repeated one).
// DEPARTS: the original knew none of them.
bool turnLoopCommand(GameState& state, History& history)
{
    if (lineIsOneOf(state.inputLine, newcomer::againLines)) {
        if (history.lastCommand.empty()) {
            writeAnswer(tr<"  Není co opakovat, zatím jsi nic neudělal.", "  There's nothing to repeat: you haven't done anything yet.">);
            state.inputLine.clear();
            return true;
        }
        state.inputLine = history.lastCommand;
        return false;
    }
    if (lineIsOneOf(state.inputLine, newcomer::undoLines)) {
        if (!history.canUndo) {
            writeAnswer(tr<"  Zpátky už to nejde. Vzít zpět se dá jen jeden příkaz.",
                           "  You can't go back any further: only one command can be taken back.">);
        } else {
            const bool classic = state.classicParser;
            state = history.before;
            state.classicParser = classic;
            history.canUndo = false;
            writeAnswer(tr<"  Vzal jsi zpět svůj poslední příkaz. Jako by se nic nestalo.",
                           "  Your last command has been taken back. As if nothing had happened.">);
        }
        state.inputLine.clear();
        return true;
    }
    if (lineIsOneOf(state.inputLine, newcomer::scoreLines)) {
        char digits[4];
        const auto converted = std::to_chars(digits, digits + sizeof digits, static_cast<unsigned>(state.score));
        console::write(tr<"  Na kontě máš ", "  Your score so far: ">);
        console::write(std::string_view(digits, static_cast<std::size_t>(converted.ptr - digits)));
        writeAnswer(tr<" z 255 možných bodů.", " out of a possible 255.">);
        state.inputLine.clear();
        return true;
    }
    return false;
}

}  // namespace

// DEPARTS: the file is opened for reading only. The original opened it for
// reading and writing, so a game installed where the player may not write (a
// shared install, a read-only medium) took its own files for missing and
// refused to start; being able to read a regular file is what the game needs.
namespace {

// 0 when `name` is a regular file that opens for reading; otherwise why
// not: the system's error number, ENOENT for a file that is not regular.
int openError(std::string_view name)
{
    const std::string path = fsys::hostPath(name);
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return errno;
    struct stat st {};
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    ::close(fd);
    return regular ? 0 : ENOENT;
}

bool isMissing(int error) { return error == ENOENT || error == ENOTDIR; }

}  // namespace

bool fileExists(std::string_view name)
{
    const bool exists = openError(name) == 0;
    errno = 0;
    return exists;
}

void checkDataFiles(std::string_view programName)
{
    const std::string_view ownFile = ownFileName(programName);
    std::string_view stoppedAt = ownFile;
    int error = openError(ownFile);
    if (error == 0) {
        for (std::string_view name : dataFiles) {
            stoppedAt = name;
            error = openError(name);
            if (error != 0) break;
        }
    }
    if (error != 0) error = openError(stoppedAt);
    errno = 0;
    if (error == 0) return;

    console::clearScreen();
    console::lineEnd();
    if (isMissing(error)) {
        console::write(tr<"  V této kopii Operation Tarvosk II chybí file '",
                          "  This copy of Operation Tarvosk II is missing the file '">);
        console::write(stoppedAt);
        console::write("'");
        console::lineEnd();
    } else {
        // DEPARTS: a file that is there but cannot be opened (too many files
        // open, no right to it, a failing disk) is named with the real
        // cause, where the original called it missing.
        console::write(tr<"  Operation Tarvosk II nemůže otevřít file '",
                          "  Operation Tarvosk II cannot open the file '">);
        console::write(stoppedAt);
        console::write("':");
        console::lineEnd();
        console::write("  ");
        console::write(fileTroubleText(error));
        console::lineEnd();
    }
    console::waitKey();
    // DEPARTS: a missing file ends with exit code 2 ("file not found"), where
    // the original ended with 0, a failure reported as success to whatever
    // started the game; a file that cannot be opened with the DOS number of
    // its cause.
    console::endProgram(isMissing(error) ? fsys::dosError::fileNotFound : fsys::openErrorNumber(error));
}

void playGame(bool classicParser)
{
    GameState state;
    state.classicParser = classicParser;
    playGame(state);
}

void playGame(GameState& state)
{
    newGame(state);
    readDescription(state);
    History history;
    bool lookAgain = false;
    for (;;) {
        drawScreen(state);
        locationEvents(state);
        if (lookAgain && state.lines[0] != deathMarker) sayPlaceAgain();
        lookAgain = false;

        if (state.lines[0] == deathMarker) {
            console::hideCursor();
            console::waitKey();
            console::showCursor();
            state.inputLine.clear();
            state.shownLabel = nothingShown;
            deathScreen(state);
        } else {
            const GameState readBefore = state;
            readCommand(state);
            // A game loaded or restarted at the prompt cannot be taken back.
            if (!sameStory(state, readBefore)) history.canUndo = false;
        }

        console::hideCursor();
        if (!state.classicParser && turnLoopCommand(state, history)) {
            console::showCursor();
            if (state.label != state.shownLabel) readDescription(state);
            continue;
        }
        if (!state.classicParser && !state.inputLine.empty()) {
            history.before = state;
            history.canUndo = true;
            history.lastCommand = state.inputLine;
        }
        understandCommand(state);
        lookAgain = handleAction(state, state.verb, state.noun);
        console::showCursor();

        // Still here: the description in memory is drawn again.
        if (state.label == state.shownLabel) continue;
        if (state.label != victoryLabel) {
            readDescription(state);
            continue;
        }
        victoryScreen(state.score);
        return;
    }
}

}  // namespace qxb
