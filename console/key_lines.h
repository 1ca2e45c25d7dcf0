// The line format of keys that the plain-text console reads and the key
// recorder writes, one line per input:
//   at the command prompt and at a line of text: the characters, then Enter;
//   at a key wait or a choice: one key, the first character of the line, or
//     Enter for an empty line;
//   everywhere: a line that is exactly F1 ... F10 (any case) is that
//     function key; at a key wait or a choice also Up, Down, Left, Right,
//     Home, End, PgUp, PgDn, Ins and Del name those keys, and Esc, Tab,
//     Backspace and Ctrl+A ... Ctrl+Z, Ctrl+\, Ctrl+], Ctrl+^ and Ctrl+_
//     the control keys;
//   in a line of text a control key stands as itself, the control
//     character of the same code.
// Lines are UTF-8; characters become bytes of the program's code page, each
// as the character it shows there, and back, so a recorded line replays as
// the very bytes that were typed.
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

// The control key (a byte below 32) a line names, or 0.
unsigned char namedControlKey(std::string_view line);

// The name of control key `byte`, or "" when it has none (Enter, which is
// an empty line, and the codes no key gives).
std::string_view controlKeyName(unsigned char byte);

// What one line gives at a wait of `kind`, as the plain-text console and
// the page's reading view take it. `sent`: the extended key the line is as
// a terminal sends it (F1 as ESC O P), or 0.
struct LineKeys {
    bool taken = true;  // false: the wait takes no such line (a word at a choice)
    std::string keys;   // the PC's bytes, an extended key as 0 and its code
    std::string kept;   // a command typed at a key wait, for the next prompt
};
LineKeys keysOfLine(std::string_view line, Input kind, CodePage page, unsigned char sent = 0);

// A UTF-8 line as bytes of `page`; characters the page lacks are left out.
std::string lineBytes(std::string_view utf8, CodePage page);

// Bytes of `page` as a line of this format: each as the character it shows,
// but a control byte as the control character itself, as its glyph may also
// stand in the upper half of the page (code page 852 has § as 0x15 and
// 0xF5), so lineBytes gives back the very bytes.
std::string lineText(std::string_view bytes, CodePage page);

}  // namespace qxb::console
