// The PC keyboard's keys by their place on the keyboard, and what the PC's
// BIOS gives for each with Shift, Ctrl and Alt: the one key table of the
// realisations that see physical keys (the window, the page). A key is
// named by its USB HID usage, which is also SDL's scancode, or by the name
// a web page's KeyboardEvent.code gives it.
//
// What comes out is what the terminal's key decoder gives for the same
// press (console/terminal_keys.h): 0 and the BIOS code of an
// extended key, a plain byte for Enter, Esc, Backspace, Tab and Ctrl with
// a letter, the break for Ctrl+C and Ctrl+Break. Keys that type a
// character without Ctrl or Alt give nothing here: the character comes
// through the window's text input, in the player's keyboard layout, and
// becomes a byte of the code page (textfiles/transliterate.h, typedByte).
// Alt is the left Alt key: the right one is AltGr on most layouts outside
// the US and types characters.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "textfiles/codepages.h"

namespace qxb::console::pckeys {

struct Modifiers {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    bool numLock = false;  // the keypad types digits
};

enum class Kind {
    none,      // nothing: the key types a character, or the PC has no code for it
    byte,      // one plain byte
    extended,  // 0, then `code`
    breakKey,  // Ctrl+C, Ctrl+Break
};

struct Press {
    Kind kind = Kind::none;
    unsigned char code = 0;

    friend bool operator==(const Press&, const Press&) = default;
};

// A key by its USB HID usage (SDL_Scancode): 4 is A, 58 is F1, 80 Left.
Press fromUsage(unsigned usage, Modifiers modifiers);

// A key by its KeyboardEvent.code: "KeyA", "F1", "ArrowLeft".
Press fromDomCode(std::string_view code, Modifiers modifiers);

// Typed text (UTF-8, as the window's text input or a page's key event
// gives it) as the bytes the PC's keyboard gives: each character its byte
// of `page` (the universal edition takes a Czech letter as its base
// letter), one the page lacks, and anything that is no UTF-8, 0 255.
// Control characters give nothing: their keys come through the key table.
std::string typedKeys(std::string_view utf8, CodePage page);

}  // namespace qxb::console::pckeys
