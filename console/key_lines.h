// The line format of keys that the plain-text console reads and the key
// recorder writes, one line per input:
//   at the command prompt and at a line of text: the characters, then Enter;
//   at a key wait or a choice: one key, the first character of the line, or
//     Enter for an empty line;
//   everywhere: a line that is exactly F1 ... F10 (any case) is that
//     function key; at a key wait or a choice also Up, Down, Left, Right,
//     Home, End, PgUp, PgDn, Ins and Del name those keys.
// Lines are UTF-8; characters become bytes of the program's code page.
#pragma once

#include <string>
#include <string_view>

#include "console/console.h"

namespace qxb::console {

// The extended key code a line names, or 0. `functionKeysOnly`: only
// F1..F10 count (at the command prompt and in a line of text).
unsigned char namedKey(std::string_view line, bool functionKeysOnly);

// The name an extended key is written under, or "" when it has none.
std::string_view keyName(unsigned char code);

// A UTF-8 line as bytes of `page`; characters the page lacks are left out.
std::string lineBytes(std::string_view utf8, CodePage page);

}  // namespace qxb::console
