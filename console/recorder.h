// The key recorder of the terminal console (`qxb --record FILE`): every key
// the player presses goes to FILE in the line format the plain-text console
// reads (console/key_lines.h), so `qxb --plain < FILE` plays the same game.
//
// At the command prompt the line is kept as the editor keeps it (typing,
// Backspace, Del and the arrows) and written at Enter; a function key there
// is written as its own line ("F5"). After F3 the recalled command is not
// known here: what is typed after it is written as a line of its own, and
// editing keys that reach back into the recalled text are lost.
#pragma once

#include <string>

#include "console/console.h"

namespace qxb::console::recorder {

// Opens (creates or empties) the file the keys go to; false, with the
// reason, when it cannot be written. `page` is the program's code page.
bool open(const char* path, CodePage page, std::string& reason);

// What the program reads next; a new command line starts empty.
void expect(Input kind);

// One key as the terminal gives it to the program.
void key(unsigned char k);

}  // namespace qxb::console::recorder
