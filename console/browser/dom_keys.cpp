#include "console/browser/dom_keys.h"

#include <array>
#include <optional>

#include "textfiles/codepages.h"

namespace qxb::console::browser {
namespace {

using Kind = KeyMeaning::Kind;

// The keys beyond the typewriter, by the name the browser gives them: the
// BIOS codes plain, with Shift, Ctrl and Alt (0: the PC gives none, and the
// browser keeps the key). Plain F11 is the browser's full screen.
struct ExtendedKey {
    std::string_view name;
    std::array<unsigned char, 4> codes;
};
constexpr std::array<ExtendedKey, 22> extendedKeys = {{
    {"F1", {59, 84, 94, 104}},    {"F2", {60, 85, 95, 105}},     {"F3", {61, 86, 96, 106}},
    {"F4", {62, 87, 97, 107}},    {"F5", {63, 88, 98, 108}},     {"F6", {64, 89, 99, 109}},
    {"F7", {65, 90, 100, 110}},   {"F8", {66, 91, 101, 111}},    {"F9", {67, 92, 102, 112}},
    {"F10", {68, 93, 103, 113}},  {"F11", {0, 135, 137, 139}},   {"F12", {134, 136, 138, 140}},
    {"Home", {71, 71, 119, 151}}, {"ArrowUp", {72, 72, 141, 152}}, {"PageUp", {73, 73, 132, 153}},
    {"ArrowLeft", {75, 75, 115, 155}}, {"ArrowRight", {77, 77, 116, 157}}, {"End", {79, 79, 117, 159}},
    {"ArrowDown", {80, 80, 145, 160}}, {"PageDown", {81, 81, 118, 161}}, {"Insert", {82, 82, 146, 162}},
    {"Delete", {83, 83, 147, 163}},
}};

// Alt with a key of the typewriter: 0 and the key's scan code, by its place
// on the keyboard whatever the layout.
struct ScanCode {
    std::string_view code;
    unsigned char scan;
};
constexpr std::array<ScanCode, 42> altScanCodes = {{
    {"KeyQ", 16},     {"KeyW", 17},     {"KeyE", 18},     {"KeyR", 19},      {"KeyT", 20},     {"KeyY", 21},
    {"KeyU", 22},     {"KeyI", 23},     {"KeyO", 24},     {"KeyP", 25},      {"KeyA", 30},     {"KeyS", 31},
    {"KeyD", 32},     {"KeyF", 33},     {"KeyG", 34},     {"KeyH", 35},      {"KeyJ", 36},     {"KeyK", 37},
    {"KeyL", 38},     {"KeyZ", 44},     {"KeyX", 45},     {"KeyC", 46},      {"KeyV", 47},     {"KeyB", 48},
    {"KeyN", 49},     {"KeyM", 50},     {"Digit1", 120},  {"Digit2", 121},   {"Digit3", 122},  {"Digit4", 123},
    {"Digit5", 124},  {"Digit6", 125},  {"Digit7", 126},  {"Digit8", 127},   {"Digit9", 128},  {"Digit0", 129},
    {"Minus", 130},   {"Equal", 131},   {"Backspace", 14}, {"Enter", 28},    {"Escape", 1},    {"Tab", 165},
}};

// Tab: Shift+Tab and Ctrl+Tab have codes of their own.
constexpr unsigned char shiftTab = 15;
constexpr unsigned char ctrlTab = 148;

// Ctrl with a letter the browser keeps (closing the tab, a new tab or window).
constexpr std::array<std::string_view, 3> browserCtrlKeys = {"KeyW", "KeyT", "KeyN"};

KeyMeaning character(char32_t ch) { return {Kind::character, ch, 0}; }
KeyMeaning extended(unsigned char code) { return code ? KeyMeaning{Kind::extended, 0, code} : KeyMeaning{}; }

// The one character `text` holds, if it is one.
std::optional<char32_t> singleCharacter(std::string_view text)
{
    if (text.empty()) return std::nullopt;
    std::size_t at = 0;
    const std::optional<char32_t> ch = nextUtf8(text, at);
    if (!ch || at != text.size()) return std::nullopt;
    return ch;
}

}  // namespace

KeyMeaning meaningOf(const DomKey& k)
{
    const bool ctrl = k.ctrl && !k.altGraph;
    const bool alt = k.alt && !k.altGraph;
    if (k.meta) return {};
    for (const ExtendedKey& e : extendedKeys)
        if (e.name == k.key) return extended(e.codes[alt ? 3 : ctrl ? 2 : k.shift ? 1 : 0]);
    if (alt && !ctrl) {
        for (const ScanCode& s : altScanCodes)
            if (s.code == k.code) return extended(s.scan);
        return {};
    }
    if (k.key == "Enter") return character('\r');
    if (k.key == "Backspace") return character('\b');
    if (k.key == "Escape") return character(0x1B);
    if (k.key == "Tab") return ctrl ? extended(ctrlTab) : k.shift ? extended(shiftTab) : character('\t');
    if (ctrl) {
        if (k.shift) return {};
        for (std::string_view code : browserCtrlKeys)
            if (code == k.code) return {};
        if (k.code.size() == 4 && k.code.substr(0, 3) == "Key" && k.code[3] >= 'A' && k.code[3] <= 'Z') {
            if (k.code[3] == 'C') return {Kind::breakKey, 0, 0};
            const char32_t control = static_cast<char32_t>(k.code[3] - 'A' + 1);  // Ctrl+A is 1
            return character(control == '\n' ? '\r' : control);  // Ctrl+J is Enter, as on a terminal
        }
        if (k.key == "[") return character(0x1B);
        return {};
    }
    if (const std::optional<char32_t> ch = singleCharacter(k.key); ch && *ch >= 0x20) return character(*ch);
    return {};  // Dead, Unidentified (a touch keyboard's text comes as text), Shift...
}

}  // namespace qxb::console::browser
