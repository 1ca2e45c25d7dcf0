// The page's key events as the PC's keys: the key table for the physical
// keys, the player's layout for typed characters, and the keys the browser
// keeps.
#include <gtest/gtest.h>

#include "console/browser/dom_keys.h"

namespace qxb::console::browser {
namespace {

using Kind = KeyMeaning::Kind;

TEST(DomKeys, EventsBecomeThePcsKeys)
{
    // The flags after a DomKey's two names read, as the rows use them, Shift, Ctrl, Alt, AltGr and
    // Meta; flags left out are false. So AltGr on KeyQ sets Ctrl and Alt as well as its own flag
    // and must still type its character.
    struct Case {
        const char* what;
        DomKey key;
        Kind kind;
        // Rows of the kinds breakKey and browsers hold 0 here, which is not compared.
        unsigned value;  // the character or the BIOS code
    };
    // The two Numpad8 rows share one physical key: the event's second string decides between the
    // digit and the arrow's code 72. The Czech letter is expected as its Unicode number, 0x11B,
    // not as a code page byte.
    const Case cases[] = {
        {"F1", {"F1", "F1"}, Kind::extended, 59},
        {"Shift+F1", {"F1", "F1", true}, Kind::extended, 84},
        {"Alt+X", {"KeyX", "x", false, false, true}, Kind::extended, 45},
        {"Ctrl+Left", {"ArrowLeft", "ArrowLeft", false, true}, Kind::extended, 115},
        {"Enter", {"Enter", "Enter"}, Kind::character, 13},
        {"Backspace", {"Backspace", "Backspace"}, Kind::character, 8},
        {"a letter", {"KeyA", "a"}, Kind::character, 'a'},
        {"a Czech letter by the layout", {"Digit2", "ě"}, Kind::character, 0x11B},
        {"AltGr types", {"KeyQ", "\\", false, true, true, true}, Kind::character, '\\'},
        {"the keypad's digit", {"Numpad8", "8"}, Kind::character, '8'},
        {"the keypad's arrow", {"Numpad8", "ArrowUp"}, Kind::extended, 72},
        {"Ctrl+C", {"KeyC", "c", false, true}, Kind::breakKey, 0},
        {"Ctrl+A", {"KeyA", "a", false, true}, Kind::character, 1},
        {"plain F11 is the full screen", {"F11", "F11"}, Kind::browsers, 0},
        {"Ctrl+W closes the tab", {"KeyW", "w", false, true}, Kind::browsers, 0},
        {"Ctrl+Shift+I", {"KeyI", "I", true, true}, Kind::browsers, 0},
        {"Meta", {"KeyA", "a", false, false, false, false, true}, Kind::browsers, 0},
        {"a dead key", {"Equal", "Dead"}, Kind::browsers, 0},
        {"a touch keyboard's key", {"", "Unidentified"}, Kind::browsers, 0},
        {"Shift alone", {"ShiftLeft", "Shift", true}, Kind::browsers, 0},
    };
    for (const Case& c : cases) {
        const KeyMeaning m = meaningOf(c.key);
        EXPECT_EQ(m.kind, c.kind) << c.what;
        // KeyMeaning carries its value in character or in code depending on the kind, so just the
        // field that belongs to the row's kind is checked.
        if (c.kind == Kind::character) {
            EXPECT_EQ(m.character, c.value) << c.what;
        }
        if (c.kind == Kind::extended) {
            EXPECT_EQ(m.code, c.value) << c.what;
        }
    }
}

}  // namespace
}  // namespace qxb::console::browser
