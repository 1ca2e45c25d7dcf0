// The command line: the prompt, the fold of accented letters, the lower
// case and the split into the first and the last word.
#include <algorithm>
#include <array>
#include <span>

#include "console/console.h"
#include "game/input/input.h"
#include "game/input/tables.h"
#include "game/saves/saves.h"
#include "game/screens/screens.h"
#include "game/world/world.h"

namespace qxb {
namespace {

// Where the prompt stands and how much the player may type after it.
constexpr int promptColumn = 3;
constexpr int promptRowsBelowText = 2;
constexpr int fieldColumn = 6;
constexpr int commandLength = 50;
constexpr int lineEndsAfterCommand = 3;

// The fold as a map of all 256 bytes; the first row of the table with a
// character's key decides, and a byte without a row stays itself.
consteval std::array<char, 256> makeFoldMap()
{
    std::array<char, 256> map{};
    std::array<bool, 256> taken{};
    for (int c = 0; c < 256; ++c) map[static_cast<std::size_t>(c)] = static_cast<char>(c);
    for (const FoldEntry& entry : foldTable) {
        const auto at = static_cast<unsigned char>(entry.from);
        if (taken[at]) continue;
        taken[at] = true;
        map[at] = entry.to;
    }
    return map;
}

constexpr std::array<char, 256> foldMap = makeFoldMap();

bool among(std::span<const std::string_view> words, std::string_view word)
{
    return std::find(words.begin(), words.end(), word) != words.end();
}

// DEPARTS: English puts the thing acted on before the words around it
// ("give fanta to teacher", "cut rope with axe", "pick up the key"), so the
// English edition takes the first word after the verb that its noun table
// knows as a thing, then one it knows as no thing ("the queue", "se"), and
// the last word only when it knows none; a negation anywhere ("I do not")
// is the answer. A verb of going with a direction after it ("go north",
// "climb down") is that direction, and "cut in line" is jumping the queue.
void chooseEnglishWords(std::string_view rest, ShortString& firstWord, ShortString& lastWord)
{
    const bool going = among(englishGoVerbs, firstWord.view());
    bool nounFound = false;
    bool noThingFound = false;
    bool negated = false;
    for (std::size_t at = 0; at < rest.size();) {
        std::size_t end = rest.find(' ', at);
        if (end == std::string_view::npos) end = rest.size();
        const std::string_view word = rest.substr(at, end - at);
        if (going && englishDirection(word)) {
            firstWord.assign(word);
            lastWord.clear();
            return;
        }
        if (firstWord == "cut" && among(englishQueueWords, word)) firstWord.assign("jump");
        if (!negated && among(englishNegations, word)) {
            lastWord.assign(word);
            negated = true;
        }
        if (!negated && !nounFound && knownNoun(word)) {
            ShortString canonical(word);
            normaliseNoun(canonical);
            const bool noThing = canonical == "no";
            if (!noThing || !noThingFound) lastWord.assign(word);
            nounFound = !noThing;
            noThingFound = noThingFound || noThing;
        }
        at = end + 1;
    }
}

// DEPARTS: a player of English text adventures types "save", "restore",
// "quit" or "help" where this game has its function keys; typed alone, each
// does what its key does, and the line is then empty like a key's.
void gameCommand(GameState& state)
{
    GameCommand command = GameCommand::none;
    for (const GameCommandWord& entry : englishGameCommands)
        if (state.inputLine == entry.word) command = entry.command;
    switch (command) {
    case GameCommand::none:
        return;
    case GameCommand::help:
        helpScreen();
        break;
    case GameCommand::save:
        saveGame(state, state.label);
        break;
    case GameCommand::load:
        loadGame(state, state.label);
        break;
    case GameCommand::restart:
        newGame(state);
        break;
    case GameCommand::quit:
        quitToDos();
    }
    state.inputLine.clear();
}

}  // namespace

// Shows the prompt two rows below the text, reads the command and leaves it
// folded and in lower case in state.inputLine.
void readCommand(GameState& state)
{
    console::gotoXY(promptColumn, console::cursorRow() + promptRowsBelowText);
    console::write("> ");
    editLine(fieldColumn, console::cursorRow(), commandLength, state.inputLine, state);
    foldDiacritics(state.inputLine);
    lowerCase(state.inputLine);
    for (int i = 0; i < lineEndsAfterCommand; ++i) console::lineEnd();
    // A plain if: the English edition's reading is compiled in every
    // edition, so no edition finds it unused.
    if (englishEdition) gameCommand(state);
}

// Replaces every accented letter of the fold table by its base letter.
void foldDiacritics(ShortString& text)
{
    for (char& c : text) c = foldMap[static_cast<unsigned char>(c)];
}

// Makes the capital letters A to Z small; every other byte stays.
void lowerCase(ShortString& text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + ('a' - 'A'));
}

// Takes the first word and the word after the line's last space; the words
// between count for nothing.
// KEPT: the line's first character always belongs to the first word, even a
// space, as in the original.
void splitCommand(const ShortString& line, ShortString& firstWord, ShortString& lastWord)
{
    const std::string_view text = line.view();
    firstWord.clear();
    lastWord.clear();
    if (text.empty()) return;
    // DEPARTS: a player of English text adventures looks around with "l";
    // the English edition takes it for no command, so the place is drawn
    // again, where examining nothing would say he carries no such thing.
    if constexpr (englishEdition)
        if (among(englishLookAround, text)) return;
    const std::size_t firstSpace = text.find(' ', 1);
    if (firstSpace == std::string_view::npos) {
        firstWord.assign(text);
        return;
    }
    firstWord.assign(text.substr(0, firstSpace));
    const std::size_t lastSpace = text.rfind(' ');  // at firstSpace or later
    lastWord.assign(text.substr(lastSpace + 1));
    if (englishEdition) chooseEnglishWords(text.substr(firstSpace + 1), firstWord, lastWord);
}

}  // namespace qxb
