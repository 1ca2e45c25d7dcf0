// The key table of the window and the page gives for each press what the
// terminal's key decoder gives for the same press.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/console.h"
#include "console/pc_keys.h"
#include "console/terminal_keys.h"

namespace {

using namespace qxb::console::pckeys;
using qxb::console::terminal::KeyDecoder;

// The common form in which both sources of keys are compared. An extended key is two entries, 0
// and its code; a break adds no entry and shows only in breakPressed.
struct Decoded {
    std::vector<int> keys;
    bool breakPressed = false;
};

// What the terminal decoder makes of `input` sent at once.
Decoded terminalKeys(std::u32string_view input)
{
    KeyDecoder d(qxb::CodePage::cp852, 50);
    for (char32_t ch : input) d.take(ch, 1000);
    // Lets time run far past the moment the characters came in, 1000. An Esc may be the start of a
    // longer sequence, so a lone one could otherwise still be waiting when the keys are collected.
    d.expire(2000);
    Decoded out;
    while (d.hasKey()) out.keys.push_back(d.nextKey());
    out.breakPressed = d.breakPressed();
    return out;
}

// Puts the table's answer into the decoder's form: a byte is one entry, an extended key is 0
// followed by its code, and a break is an empty list with the flag set.
Decoded tableKeys(Press p)
{
    switch (p.kind) {
    case Kind::none: return {};
    case Kind::byte: return {{p.code}, false};
    case Kind::extended: return {{0, p.code}, false};
    case Kind::breakKey: return {{}, true};
    }
    // Reached only by a value that none of the cases names; it gives the function a result on that
    // path too.
    return {};
}

struct Mod {
    const char* name;
    Modifiers modifiers;
    // xterm's number for the modifiers is 1 plus 1 for Shift, 2 for Alt and 4 for Ctrl, so
    // Ctrl+Alt is 1 + 4 + 2 = 7.
    int xtermParameter;
};
constexpr Mod mods[] = {
    {"", {}, 1},
    {"Shift+", {.shift = true}, 2},
    {"Alt+", {.alt = true}, 3},
    {"Ctrl+", {.ctrl = true}, 5},
    {"Ctrl+Alt+", {.ctrl = true, .alt = true}, 7},
};

std::u32string ascii(const std::string& s) { return {s.begin(), s.end()}; }

TEST(PcKeys, FunctionArrowAndEditingKeysWithEveryModifierAsTheTerminalGivesThem)
{
    struct Key {
        const char* name;
        // The USB HID usage number of the key, which stands for its position and not for what the
        // layout types with it.
        unsigned usage;
        const char* sequence;  // xterm's, with %d for the modifier parameter
    };
    const Key keys[] = {
        {"F1", 58, "\033[1;%dP"},     {"F2", 59, "\033[1;%dQ"},     {"F3", 60, "\033[1;%dR"},
        {"F4", 61, "\033[1;%dS"},     {"F5", 62, "\033[15;%d~"},    {"F6", 63, "\033[17;%d~"},
        {"F7", 64, "\033[18;%d~"},    {"F8", 65, "\033[19;%d~"},    {"F9", 66, "\033[20;%d~"},
        {"F10", 67, "\033[21;%d~"},   {"F11", 68, "\033[23;%d~"},   {"F12", 69, "\033[24;%d~"},
        {"Insert", 73, "\033[2;%d~"}, {"Home", 74, "\033[1;%dH"},   {"PageUp", 75, "\033[5;%d~"},
        {"Delete", 76, "\033[3;%d~"}, {"End", 77, "\033[1;%dF"},    {"PageDown", 78, "\033[6;%d~"},
        {"Right", 79, "\033[1;%dC"},  {"Left", 80, "\033[1;%dD"},   {"Down", 81, "\033[1;%dB"},
        {"Up", 82, "\033[1;%dA"},
    };
    // Tries 22 keys with 5 modifier sets, 110 presses in all. The key without modifiers is sent in
    // the long form too, with the parameter 1.
    for (const Key& k : keys)
        for (const Mod& m : mods) {
            char sequence[32];
            // Shift+F5, for example, becomes "\033[15;2~".
            std::snprintf(sequence, sizeof sequence, k.sequence, m.xtermParameter);
            const Decoded expected = terminalKeys(ascii(sequence));
            EXPECT_EQ(tableKeys(fromUsage(k.usage, m.modifiers)).keys, expected.keys) << m.name << k.name;
        }
}

TEST(PcKeys, LettersAndTheKeysThatTypeControlCharacters)
{
    // Letters have the usages 4 to 29 in alphabetical order. For X, i is 23: the usage is 27,
    // Alt+X is Esc and "x" from a terminal, and Ctrl+X is the character 24.
    for (unsigned i = 0; i < 26; ++i) {
        const char32_t letter = U'a' + i;
        const std::string name(1, static_cast<char>('A' + i));
        EXPECT_EQ(tableKeys(fromUsage(4 + i, {.alt = true})).keys, terminalKeys(std::u32string{U'\033', letter}).keys) << "Alt+" << name;
        // Ctrl+J is the PC's line feed, 10; a terminal sends the same byte for
        // Enter, so its decoder makes both Enter.
        const Decoded ctrl = name == "J" ? Decoded{{10}, false}
                                         : terminalKeys(std::u32string(1, static_cast<char32_t>(i + 1)));
        const Decoded table = tableKeys(fromUsage(4 + i, {.ctrl = true}));
        EXPECT_EQ(table.keys, ctrl.keys) << "Ctrl+" << name;
        // Needed for Ctrl+C: a break leaves the key list empty, so the lists alone would also
        // agree if the press had been ignored.
        EXPECT_EQ(table.breakPressed, ctrl.breakPressed) << "Ctrl+" << name;
        // Alone and with Shift the letter comes as typed text.
        EXPECT_EQ(fromUsage(4 + i, {}).kind, Kind::none) << name;
        // The table must answer none here, or a letter would arrive twice, once from the table and
        // once as typed text.
        EXPECT_EQ(fromUsage(4 + i, {.shift = true}).kind, Kind::none) << name;
    }
    struct Case {
        const char* name;
        unsigned usage;
        Modifiers modifiers;
        // What a terminal sends for the press. Alt puts an Esc in front, so Alt+Esc is two of
        // them, while Shift+Tab has a sequence of its own.
        std::u32string_view terminal;
    };
    const Case cases[] = {
        {"Enter", 40, {}, U"\r"},         {"Alt+Enter", 40, {.alt = true}, U"\033\r"},
        {"Esc", 41, {}, U"\033"},          {"Alt+Esc", 41, {.alt = true}, U"\033\033"},
        {"Backspace", 42, {}, U"\x7f"},    {"Alt+Backspace", 42, {.alt = true}, U"\033\x7f"},
        {"Tab", 43, {}, U"\t"},            {"Shift+Tab", 43, {.shift = true}, U"\033[Z"},
        {"Alt+Tab", 43, {.alt = true}, U"\033\t"},
        {"Alt+-", 45, {.alt = true}, U"\033-"},   {"Alt+/", 56, {.alt = true}, U"\033/"},
        {"Alt+Space", 44, {.alt = true}, U"\033 "},
        {"Keypad Enter", 88, {}, U"\r"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tableKeys(fromUsage(c.usage, c.modifiers)).keys, terminalKeys(c.terminal).keys) << c.name;
    // The Pause key means a break only together with Ctrl; pressed alone it gives nothing.
    EXPECT_EQ(fromUsage(72, {.ctrl = true}).kind, Kind::breakKey);  // Ctrl+Break
    EXPECT_EQ(fromUsage(72, {}).kind, Kind::none);
}

TEST(PcKeys, TheDigitRowAndTheKeypad)
{
    // Alt with a digit is the PC's Alt+digit (the terminal's Esc+digit is a
    // function key, for terminals that keep those to themselves).
    EXPECT_EQ(fromUsage(30, {.alt = true}), (Press{Kind::extended, qxb::console::key::alt1}));
    // The digit row runs from 1 to 9 and then 0, so usage 30 is the 1 and usage 39 the 0.
    EXPECT_EQ(fromUsage(39, {.alt = true}), (Press{Kind::extended, qxb::console::key::alt0}));
    EXPECT_EQ(fromUsage(31, {.ctrl = true}), (Press{Kind::extended, qxb::console::key::ctrlAt}));
    EXPECT_EQ(fromUsage(30, {}).kind, Kind::none);
    // Without Num Lock the keypad is the editing keys; with it, digits typed.
    EXPECT_EQ(fromUsage(92, {}), fromUsage(80, {}));
    // Usage 92 is the keypad's 4, which shares its key with Left, usage 80; the modifiers have to
    // carry over to the shared meaning.
    EXPECT_EQ(fromUsage(92, {.ctrl = true}), fromUsage(80, {.ctrl = true}));
    EXPECT_EQ(fromUsage(99, {}), fromUsage(76, {}));
    // The keypad's 5 has no editing key to share with, so it has a code of its own.
    EXPECT_EQ(fromUsage(93, {}), (Press{Kind::extended, qxb::console::key::centre}));
    // None, because with Num Lock on the digit arrives as typed text.
    EXPECT_EQ(fromUsage(92, {.numLock = true}).kind, Kind::none);
    EXPECT_EQ(fromUsage(93, {.numLock = true}).kind, Kind::none);
}

TEST(PcKeys, ThePagesNamesGiveTheSameKeys)
{
    struct Case {
        std::string_view code;
        unsigned usage;
    };
    const Case cases[] = {{"KeyX", 27}, {"KeyC", 6}, {"Digit0", 39}, {"F1", 58}, {"F12", 69}, {"ArrowUp", 82},
                          {"Escape", 41}, {"Tab", 43}, {"Pause", 72}, {"Numpad4", 92}, {"Numpad5", 93},
                          {"NumpadEnter", 88}};
    // Runs 12 names with 5 modifier sets and both states of Num Lock, 120 comparisons. They check
    // only that the two lookups agree; what the usages themselves give is checked in the other
    // tests.
    for (const Case& c : cases)
        for (const Mod& m : mods)
            for (bool numLock : {false, true}) {
                // A copy, since the entries of mods are constant and Num Lock is not part of them.
                Modifiers modifiers = m.modifiers;
                modifiers.numLock = numLock;
                EXPECT_EQ(fromDomCode(c.code, modifiers), fromUsage(c.usage, modifiers)) << m.name << c.code;
            }
    // A name the table lacks gives no key even with Alt held, and so does the empty name that a
    // touch keyboard's event can carry.
    EXPECT_EQ(fromDomCode("IntlBackslash", {.alt = true}).kind, Kind::none);
    EXPECT_EQ(fromDomCode("", {}).kind, Kind::none);
}

TEST(PcKeys, TypedTextBecomesBytesOfTheCodePage)
{
    // Two bytes, 0 and 255: the form of an extended key, so the game receives a press even where
    // no character can be given.
    const std::string unknown = {'\0', '\xff'};
    struct Case {
        const char* what;
        std::string_view utf8;
        qxb::CodePage page;
        std::string keys;
    };
    // In "\xc4x\xff" the first byte is a lead byte whose continuation is missing, so it alone
    // becomes an unknown key and the "x" after it survives. Unlike lineBytes, which drops "€" from
    // "a€b", typed text keeps its place as an unknown key. Control characters give nothing at all,
    // not even an unknown key.
    const Case cases[] = {
        {"Czech letters in code page 852", "ěščřžýáíéúůŽ", qxb::CodePage::cp852,
         "\xd8\xe7\x9f\xfd\xa7\xec\xa0\xa1\x82\xa3\x85\xa6"},
        {"the universal edition takes them as their base letters", "čřŽ", qxb::CodePage::cp437, "crZ"},
        {"a letter both pages have is its own byte in 437", "é", qxb::CodePage::cp437, "\x82"},
        {"a character the page lacks is one unknown key", "a€b", qxb::CodePage::cp852, "a" + unknown + "b"},
        {"bytes that are no UTF-8 are unknown keys, one each", "\xc4x\xff", qxb::CodePage::cp852,
         unknown + "x" + unknown},
        {"control characters come through the key table, not here", "\r\x1b\x7f", qxb::CodePage::cp852, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(typedKeys(c.utf8, c.page), c.keys) << c.what;
}

}  // namespace
