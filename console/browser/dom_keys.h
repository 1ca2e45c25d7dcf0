// The browser's key events as the PC's keys: a keydown's physical key
// (KeyboardEvent.code), the character or name it gives in the player's
// layout (KeyboardEvent.key) and its modifiers become a typed character, an
// extended key's BIOS code (plain, Shift, Ctrl and Alt forms, as the
// enhanced keyboard gives them), the break, or nothing: a key the game
// leaves to the browser. The page sends the events as they come; this is
// the one place that knows what they mean to a PC.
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
    char32_t character = 0;  // for character: the Unicode character typed
    unsigned char code = 0;  // for extended: the BIOS code after the 0
};

KeyMeaning meaningOf(const DomKey& key);

}  // namespace qxb::console::browser
