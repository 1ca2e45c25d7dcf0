// How the screen reads aloud: the lines a listener gets of the one screen
// model, written once for the plain-text console (`qxb --plain`) and the
// web page's live region, so both say the same for the same keys.
//
// Where the program waits for input, the text that changed since it last
// took input is told, then one line says what the wait takes:
// - rows are read as text: frames, shades and the cells the game marks as
//   decoration are left out; a decoration that stands for words gives them
//   once, in its place; leading and inner runs of blanks become nothing and
//   one blank; letter-spaced capitals are read as words ("H E L P" is
//   "HELP");
// - rows that continue one another (a wrapped or indented line) are joined
//   into one paragraph line; a blank row between texts gives a blank line;
// - a row that did not change is not told again; the status line (the
//   header) only when its text changed since it was last told, and then
//   only its parts that changed (the score, not the title), and of such a
//   part not the words at its end that it ended with before ("Points: 5",
//   not "Points: 5 of 255" again);
// - the place's description (console::placeDescription) is told whole
//   whenever any row of it changed, or its brief form in its stead, on a
//   line of its own; not when it is drawn again as it was last told (after
//   a dialog over it, the player has not moved); after a look the whole
//   screen is told once more;
// - the wait's line: at the command prompt and at a line of text, the text
//   before the cursor on its row (the prompt, "> "); at a key wait
//   "[Enter]"; at a choice the line the game gave for it (console::
//   expectInput). At the first command prompt the prompt's hint comes first.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/screen_model.h"

namespace qxb::console::plain {

inline constexpr std::string_view keyWaitLine = "[Enter]";

// What a listener has been told so far.
struct Reader {
    CodePage page = CodePage::cp852;
    std::array<std::string, screenRows> shown;  // each row as input was last taken
    std::vector<std::string> status;            // the status line's parts as last told
    std::string place;                          // the place's description as last told
    bool hintTold = false;
    // An answer the game echoes at a choice (the overwrite question's key)
    // counts as read: its cell is not read while it holds the echo.
    int answerColumn = 0;
    int answerRow = 0;
    int answerChar = -1;  // -1: not yet echoed
};

// A fresh reader for `page`.
Reader newReader(CodePage page);

// What changed since input was last taken, as UTF-8 lines each ending in
// '\n' (the wait's row of a line input left out: the wait line says it).
// Takes the model's words said by decoration.
std::string tellChanges(Reader& reader, ScreenModel& model, Input kind);

// The wait's own line, without its line end: see the top of this file.
// Before it, at the first command prompt, the prompt's hint as a line.
std::string hintLine(Reader& reader, Input kind, std::string_view says);
std::string waitLine(const Reader& reader, const ScreenModel& model, Input kind, std::string_view says);

// The game has taken the input: what it echoed (the typed command) counts
// as read. At a choice, the answer's cell is the cursor's.
void takeAsRead(Reader& reader, const ScreenModel& model, Input kind);

// One row's text as it reads, from its characters as UTF-8 with blanks
// where nothing is to be read: leading blanks dropped, runs of blanks as
// one, letter-spaced capitals joined into words. Empty when nothing is left.
std::string speechText(std::string_view row);

}  // namespace qxb::console::plain
