// The one-line editor at the prompt, with the game's function keys.
#include <algorithm>
#include <array>
#include <string_view>

#include "console/console.h"
#include "game/core/effects.h"
#include "game/input/input.h"
#include "game/saves/saves.h"
#include "game/screens/screens.h"
#include "game/world/world.h"
#include "textfiles/cptext.h"

namespace qxb {
namespace {

namespace key = console::key;

// After one of these lines the next line is echoed as stars.
constexpr std::array<std::string_view, 3> maskingWords{"Mumble", "mumble", "MUMBLE"};
constexpr char maskChar = '*';
constexpr std::string_view inventoryCommand = "inventory";

// One call of the editor: the text being edited and where its cursor is.
struct Field {
    int startColumn;
    int row;
    std::size_t maxLength;
    bool masked;
    ShortString text;        // characters 0 .. length-1 are the line
    std::size_t cursor = 0;  // 0 .. text.size(); the cursor stands before text[cursor]
};

void placeCursor(const Field& field, std::size_t at)
{
    console::gotoXY(field.startColumn + static_cast<int>(at), field.row);
}

// Writes one character of the line as the player may see it.
void echo(const Field& field, char c) { console::writeChar(field.masked ? maskChar : c); }

// Removes the character under the cursor: the rest moves one place left,
// echoed from the cursor onward, and the freed last cell is blanked.
void removeAtCursor(Field& field)
{
    const std::size_t length = field.text.size() - 1;
    placeCursor(field, field.cursor);
    for (std::size_t i = field.cursor; i < length; ++i) {
        field.text[i] = field.text[i + 1];
        echo(field, field.text[i]);
    }
    console::writeChar(' ');
    field.text.resize(length);
}

// Puts `c` before the cursor, moving the rest one place right; a full line
// takes nothing.
void insertAtCursor(Field& field, char c)
{
    if (field.text.size() >= field.maxLength) return;
    placeCursor(field, field.cursor);
    echo(field, c);
    field.text.push_back(c);
    for (std::size_t i = field.text.size() - 1; i > field.cursor; --i) field.text[i] = field.text[i - 1];
    field.text[field.cursor] = c;
    ++field.cursor;
    for (std::size_t i = field.cursor; i < field.text.size(); ++i) echo(field, field.text[i]);
}

// Fills the field with the previous command, always in clear, blanking the
// cells of the earlier text beyond its end.
// DEPARTS: a recalled line longer than the field is cut to the field's
// length, so the line never holds more than the player could type there.
void recall(Field& field, const ShortString& lastLine)
{
    const std::size_t shownBefore = field.text.size();
    field.text.assign(lastLine.view().substr(0, std::min(lastLine.size(), field.maxLength)));
    field.cursor = field.text.size();
    placeCursor(field, 0);
    console::write(field.text.view());
    for (std::size_t i = field.text.size(); i < shownBefore; ++i) console::writeChar(' ');
}

enum class Outcome { editing, text, empty };

// Acts on an extended key; tells whether the input goes on or how it ends.
Outcome extendedKey(Field& field, unsigned char code, const ShortString& lastLine, GameState& state)
{
    switch (code) {
    case key::del:
        if (field.cursor < field.text.size()) removeAtCursor(field);
        return Outcome::editing;
    case key::left:
        if (field.cursor > 0) --field.cursor;
        return Outcome::editing;
    case key::right:
        if (field.cursor < field.text.size()) ++field.cursor;
        return Outcome::editing;
    case key::f1:
        helpScreen();
        return Outcome::empty;
    case key::f3:
        recall(field, lastLine);
        return Outcome::editing;
    case key::f4:
        field.text.assign(inventoryCommand);
        field.cursor = field.text.size();
        return Outcome::text;
    case key::f5:
        saveGame(state, state.label);
        return Outcome::empty;
    case key::f7:
        loadGame(state, state.label);
        return Outcome::empty;
    case key::f9:
        newGame(state);
        return Outcome::empty;
    case key::f10:
        quitToDos();
    default:
        return Outcome::editing;
    }
}

}  // namespace

// Reads one command line into `line` at the given field. The previous line
// (the one `line` holds on entry) is the one F3 recalls.
void editLine(int startColumn, int row, int maxLength, ShortString& line, GameState& state)
{
    const ShortString lastLine = line;
    Field field{startColumn, row,
                static_cast<std::size_t>(std::clamp(maxLength, 0, static_cast<int>(shortStringCapacity))),
                std::find(maskingWords.begin(), maskingWords.end(), lastLine.view()) != maskingWords.end(),
                {}};

    console::expectInput(console::Input::command,
                         tr<"[Klávesy F1 až F10 napiš jako slova na vlastní řádek, F1 je nápověda]",
                            "[Type the keys F1 to F10 as words, each by itself; F1 is help]">);
    Outcome outcome = Outcome::editing;
    while (outcome == Outcome::editing) {
        placeCursor(field, field.cursor);
        const unsigned char c = console::readKey();
        if (c == key::backspace) {
            if (field.cursor > 0) {
                --field.cursor;
                removeAtCursor(field);
            }
        } else if (c == key::enter) {
            outcome = Outcome::text;
        } else if (c == key::extended) {
            // The extended key acts on the state: `line` may be part of it,
            // so it is written only once the key's action is over.
            outcome = extendedKey(field, console::readKey(), lastLine, state);
        } else {
            insertAtCursor(field, static_cast<char>(c));
        }
    }

    if (outcome == Outcome::text)
        line = field.text;
    else
        line.clear();
}

}  // namespace qxb
