// The start-up check of the data files and the turn loop that plays the game.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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
#include "game/rules/narration.h"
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

static_assert(gridCells == floors.size() * gridRows * gridColumns);

// The cell of the place in the current floor's grid, counted over all the
// floors; gridCells for a label no grid holds (the playground's run).
std::size_t placeCell(const GameState& state)
{
    const Floor* floor = findFloor(state.position.floor);
    if (floor == nullptr) return gridCells;
    for (std::size_t row = 0; row < gridRows; ++row)
        for (std::size_t column = 0; column < gridColumns; ++column)
            if (floor->grid[row][column] == state.label.view())
                return (static_cast<std::size_t>(floor - floors.data()) * gridRows + row) * gridColumns + column;
    return gridCells;
}

// The words a description opens with that say no more than that the player
// is there: the name line leaves them out ("Jsi v chodbě u třídy A" names
// the place as "V chodbě u třídy A"). The longer first where one begins
// the other.
constexpr std::string_view beingThere[] = {tr<"Jsi ", "You are standing ">, tr<"Stojíš ", "You are ">,
                                           tr<"Sedíš ", "You stand ">};

// A word that joins a second clause on: a clause holding it keeps its verb
// ("Stojíš uprostřed vozovky a troubící auta tě objíždějí").
constexpr std::string_view joiningWord = tr<" a ", " and ">;

// A comma before this word does not end the name: "Jsi v místnosti, kde
// visí stará šplhací lana" is named by the ropes.
constexpr std::string_view whereWord = tr<"kde ", "where ">;

}  // namespace

ShortString briefForm(const GameState& state)
{
    if (state.exits.none()) return {};  // a place with no way out says why in its own words
    // The description as it reads: its lines without their leading blanks,
    // one blank between them.
    std::string whole;
    for (std::size_t i = 1; i <= state.lineCount; ++i) {
        std::string_view line = state.lines[i].view();
        line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
        while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
        if (line.empty()) continue;
        if (!whole.empty()) whole += ' ';
        whole += line;
    }
    // Its first clause: up to the first sentence's end, or a comma, colon
    // or semicolon before it.
    std::size_t end = whole.size();
    for (std::size_t at = 0; at < whole.size(); ++at) {
        const char c = whole[at];
        const bool last = at + 1 == whole.size() || whole[at + 1] == ' ';
        if ((c == '.' || c == '!' || c == '?') && last) {
            end = at;
            break;
        }
        if ((c == ',' || c == ':' || c == ';') && last && whole.compare(at + 2, whereWord.size(), whereWord) != 0) {
            end = at;
            break;
        }
    }
    std::string_view clause = std::string_view(whole).substr(0, end);
    while (!clause.empty() && clause.back() == ' ') clause.remove_suffix(1);
    if (clause.find(joiningWord) == std::string_view::npos) {
        for (std::string_view words : beingThere) {
            if (clause.size() > words.size() && clause.substr(0, words.size()) == words) {
                clause.remove_prefix(words.size());
                break;
            }
        }
    }
    if (clause.empty() || clause.size() + 1 >= whole.size() || clause.size() + 1 > ShortString::capacity)
        return {};  // no shorter than the description
    ShortString text;
    text.append(clause);
    const auto first = static_cast<unsigned char>(text[0]);
    if (first >= 'a' && first <= 'z') text[0] = static_cast<char>(first - 'a' + 'A');
    text.append(".");
    return text;
}

namespace {

// The header with the title and the score, then the description: a listener
// is told a place seen before in this game briefly, unless the player asked
// for it whole.
void drawScreen(GameState& state)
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
    const std::size_t cell = placeCell(state);
    const bool seen = cell < gridCells && state.placesSeen.test(cell);
    const bool brief = seen && !state.wholePlaces && !state.describeWhole;
    console::placeDescription(true, brief ? briefForm(state).view() : std::string_view(), state.describeWhole);
    for (std::size_t i = 1; i <= state.lineCount; ++i) {
        console::write(state.lines[i]);
        console::lineEnd();
    }
    console::placeDescription(false);
    if (cell < gridCells) state.placesSeen.set(cell);
    state.describeWhole = false;
}

// The listener's choice, taken at once like a function key: every place
// told whole, or those seen before briefly. True when the line was one.
// DEPARTS: these words were no command of the original, which rebuked them
// (or killed where any command kills); they change only what a listener is
// told, so they are the player's settings, not moves of the game.
bool takeListenerChoice(GameState& state)
{
    const std::string_view line = state.inputLine.view();
    if (line == "verbose" || line == "podrobne") {
        state.wholePlaces = true;
        writeLines({tr<"  Dobře, místa ti budu popisovat celá, i když už je znáš nazpaměť.",
                       "  Right, I'll describe places in full, even the ones you know by heart.">});
    } else if (line == "brief" || line == "strucne") {
        state.wholePlaces = false;
        writeLines({tr<"  Dobře, místa, kde už jsi byl, ti budu popisovat jen krátce.",
                       "  Right, places you have already seen I'll describe only briefly.">});
    } else {
        return false;
    }
    console::waitKey();
    state.inputLine.clear();
    return true;
}

// One line of the turn loop's own, then the key wait of every answer.
void writeAnswer(std::string_view text)
{
    console::write(text);
    console::lineEnd();
    console::waitKey();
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
            // The player's settings and what a listener has heard stay.
            const GameState now = state;
            state = history.before;
            state.classicParser = now.classicParser;
            state.wholePlaces = now.wholePlaces;
            state.placesSeen = now.placesSeen;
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
    for (;;) {
        drawScreen(state);
        locationEvents(state);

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
        if (!state.classicParser && (takeListenerChoice(state) || turnLoopCommand(state, history))) {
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
        // A look has the place told whole when it is drawn again.
        if (handleAction(state, state.verb, state.noun)) state.describeWhole = true;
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
