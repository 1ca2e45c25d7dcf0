// The browser's key events as the PC's keys: a keydown's physical key
// (KeyboardEvent.code) goes through the one key table (console/pc_keys.h)
// with its modifiers; a key that types gives the character the player's
// layout made of it (KeyboardEvent.key); a few keys stay the browser's.
// The page sends the events as they come and knows none of this.
#pragma once

#include <string_view>

namespace qxb::console::browser {

struct DomKey {
    std::string_view code;  // "KeyA", "F5", "ArrowUp", "" for text without a key
    std::string_view key;   // "a", "č", "Enter", "Dead", "Unidentified"
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    bool altGraph = false;  // AltGr: Ctrl and Alt as a layout's third level
    bool meta = false;
};

struct KeyMeaning {
    enum class Kind { browsers, character, extended, breakKey };
    Kind kind = Kind::browsers;
    char32_t character = 0;  // for character: the Unicode character typed, or the PC's byte
    unsigned char code = 0;  // for extended: the BIOS code after the 0
};

KeyMeaning meaningOf(const DomKey& key);

}  // namespace qxb::console::browser
