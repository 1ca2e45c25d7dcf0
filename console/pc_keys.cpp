// The key table: each physical key with its HID usage, its KeyboardEvent
// name and what the BIOS gives alone, with Shift, with Ctrl and with Alt
// (Alt wins over Ctrl, Ctrl over Shift, as in the BIOS).
#include "console/pc_keys.h"

#include "console/console.h"
#include "textfiles/transliterate.h"

namespace qxb::console::pckeys {
namespace {

// One slot of a row: 0 nothing, B(n) a plain byte, X(n) an extended code,
// brk the break.
constexpr std::uint16_t byteBit = 0x100;
// The flags lie above the low byte, so one number holds both kind and code: X(f1) is 0x200 | 59 =
// 0x23B. They also keep a real slot different from the empty one, which is 0.
constexpr std::uint16_t extendedBit = 0x200;
constexpr std::uint16_t brk = 0x400;
constexpr std::uint16_t B(unsigned char byte) { return byteBit | byte; }
constexpr std::uint16_t X(unsigned char code) { return extendedBit | code; }

// One physical key. fromUsage finds the row by `usage` and fromDomCode by `code`, so both have to
// name the same key.
struct Row {
    std::uint16_t usage;
    std::string_view code;
    std::uint16_t plain, shift, ctrl, alt;
};

using namespace key;

// The first match wins, so a usage or name should stand in one row only, and a key without a row
// gives nothing. A 0 under plain and shift marks a key whose character arrives as typed text; a
// byte there would make one press count twice where both paths are used. The keypad's digits have
// no rows on purpose: with Num Lock on, their lookup fails and gives nothing.
constexpr Row rows[] = {
    // The letters: typed through text input; Ctrl gives the control
    // character (Ctrl+C the break), Alt the letter key's scan code.
    {4, "KeyA", 0, 0, B(1), X(altA)},     {5, "KeyB", 0, 0, B(2), X(altB)},
    {6, "KeyC", 0, 0, brk, X(altC)},      {7, "KeyD", 0, 0, B(4), X(altD)},
    {8, "KeyE", 0, 0, B(5), X(altE)},     {9, "KeyF", 0, 0, B(6), X(altF)},
    {10, "KeyG", 0, 0, B(7), X(altG)},    {11, "KeyH", 0, 0, B(8), X(altH)},
    {12, "KeyI", 0, 0, B(9), X(altI)},    {13, "KeyJ", 0, 0, B(10), X(altJ)},
    {14, "KeyK", 0, 0, B(11), X(altK)},   {15, "KeyL", 0, 0, B(12), X(altL)},
    {16, "KeyM", 0, 0, B(13), X(altM)},   {17, "KeyN", 0, 0, B(14), X(altN)},
    {18, "KeyO", 0, 0, B(15), X(altO)},   {19, "KeyP", 0, 0, B(16), X(altP)},
    {20, "KeyQ", 0, 0, B(17), X(altQ)},   {21, "KeyR", 0, 0, B(18), X(altR)},
    {22, "KeyS", 0, 0, B(19), X(altS)},   {23, "KeyT", 0, 0, B(20), X(altT)},
    {24, "KeyU", 0, 0, B(21), X(altU)},   {25, "KeyV", 0, 0, B(22), X(altV)},
    {26, "KeyW", 0, 0, B(23), X(altW)},   {27, "KeyX", 0, 0, B(24), X(altX)},
    {28, "KeyY", 0, 0, B(25), X(altY)},   {29, "KeyZ", 0, 0, B(26), X(altZ)},
    // The digits: Ctrl+2 is the NUL character (0 3), Ctrl+6 RS; Alt 0 120..129.
    {30, "Digit1", 0, 0, 0, X(alt1)},     {31, "Digit2", 0, 0, X(ctrlAt), X(alt1 + 1)},
    {32, "Digit3", 0, 0, 0, X(alt1 + 2)}, {33, "Digit4", 0, 0, 0, X(alt1 + 3)},
    {34, "Digit5", 0, 0, 0, X(alt1 + 4)}, {35, "Digit6", 0, 0, B(30), X(alt1 + 5)},
    {36, "Digit7", 0, 0, 0, X(alt1 + 6)}, {37, "Digit8", 0, 0, 0, X(alt1 + 7)},
    {38, "Digit9", 0, 0, 0, X(alt1 + 8)}, {39, "Digit0", 0, 0, 0, X(alt0)},
    {40, "Enter", B(enter), B(enter), B(10), X(altEnter)},
    {41, "Escape", B(escape), B(escape), B(escape), X(altEscape)},
    {42, "Backspace", B(backspace), B(backspace), B(127), X(altBackspace)},
    {43, "Tab", B(tab), X(shiftTab), X(ctrlTab), X(altTab)},
    {44, "Space", 0, 0, B(' '), B(' ')},
    {45, "Minus", 0, 0, B(31), X(altMinus)},
    {46, "Equal", 0, 0, 0, X(altEquals)},
    {47, "BracketLeft", 0, 0, B(27), X(altLeftBracket)},
    {48, "BracketRight", 0, 0, B(29), X(altRightBracket)},
    {49, "Backslash", 0, 0, B(28), X(altBackslash)},
    {51, "Semicolon", 0, 0, 0, X(altSemicolon)},
    {52, "Quote", 0, 0, 0, X(altQuote)},
    {53, "Backquote", 0, 0, 0, X(altBackquote)},
    {54, "Comma", 0, 0, 0, X(altComma)},
    {55, "Period", 0, 0, 0, X(altPeriod)},
    {56, "Slash", 0, 0, 0, X(altSlash)},
    {58, "F1", X(f1), X(shiftF1), X(ctrlF1), X(altF1)},
    {59, "F2", X(f2), X(shiftF1 + 1), X(ctrlF1 + 1), X(altF1 + 1)},
    {60, "F3", X(f3), X(shiftF1 + 2), X(ctrlF1 + 2), X(altF1 + 2)},
    {61, "F4", X(f4), X(shiftF1 + 3), X(ctrlF1 + 3), X(altF1 + 3)},
    {62, "F5", X(f5), X(shiftF1 + 4), X(ctrlF1 + 4), X(altF1 + 4)},
    {63, "F6", X(f6), X(shiftF1 + 5), X(ctrlF1 + 5), X(altF1 + 5)},
    {64, "F7", X(f7), X(shiftF1 + 6), X(ctrlF1 + 6), X(altF1 + 6)},
    {65, "F8", X(f8), X(shiftF1 + 7), X(ctrlF1 + 7), X(altF1 + 7)},
    {66, "F9", X(f9), X(shiftF1 + 8), X(ctrlF1 + 8), X(altF1 + 8)},
    {67, "F10", X(f10), X(shiftF1 + 9), X(ctrlF1 + 9), X(altF1 + 9)},
    {68, "F11", X(f11), X(shiftF11), X(ctrlF11), X(altF11)},
    {69, "F12", X(f12), X(shiftF12), X(ctrlF12), X(altF12)},
    {72, "Pause", 0, 0, brk, 0},  // Ctrl+Pause is Ctrl+Break
    {73, "Insert", X(insert), X(insert), X(ctrlInsert), X(altInsert)},
    {74, "Home", X(home), X(home), X(ctrlHome), X(altHome)},
    {75, "PageUp", X(pageUp), X(pageUp), X(ctrlPageUp), X(altPageUp)},
    {76, "Delete", X(del), X(del), X(ctrlDel), X(altDel)},
    {77, "End", X(end), X(end), X(ctrlEnd), X(altEnd)},
    {78, "PageDown", X(pageDown), X(pageDown), X(ctrlPageDown), X(altPageDown)},
    {79, "ArrowRight", X(right), X(right), X(ctrlRight), X(altRight)},
    {80, "ArrowLeft", X(left), X(left), X(ctrlLeft), X(altLeft)},
    {81, "ArrowDown", X(down), X(down), X(ctrlDown), X(altDown)},
    {82, "ArrowUp", X(up), X(up), X(ctrlUp), X(altUp)},
    {88, "NumpadEnter", B(enter), B(enter), B(10), X(166)},  // Alt with the keypad's Enter: 0 166
};

// The keypad without Num Lock: the editing keys it is labelled with.
struct KeypadKey {
    std::uint16_t usage;
    std::string_view code;
    // Has to be a usage found in `rows`: it is followed once, not looked up in this table again.
    std::uint16_t sameAs;  // the usage of the key it stands for
};
constexpr KeypadKey keypad[] = {
    {89, "Numpad1", 77}, {90, "Numpad2", 81}, {91, "Numpad3", 78}, {92, "Numpad4", 80},
    {94, "Numpad6", 79}, {95, "Numpad7", 74}, {96, "Numpad8", 82}, {97, "Numpad9", 75},
    {98, "Numpad0", 73}, {99, "NumpadDecimal", 76},
};
// Kept out of `keypad` because no editing key has its codes, so there is no row for it to stand
// for.
constexpr std::uint16_t keypadCentre = 93;  // Numpad5

// Unpacks a slot: 0x23B has extendedBit set and the low byte 59, so it becomes Kind::extended with
// code 59, which is F1.
Press fromSlot(std::uint16_t slot)
{
    if (slot == 0) return {};
    // Tested before the flag bits: brk has neither of them and a low byte of 0, so it would
    // otherwise come out as the plain byte 0.
    if (slot == brk) return {Kind::breakKey, 0};
    return {(slot & extendedBit) != 0 ? Kind::extended : Kind::byte, static_cast<unsigned char>(slot & 0xFF)};
}

// Exactly one slot is consulted, and an empty one does not fall back to the next: Ctrl+Shift+F1
// gives the Ctrl code 94, while Ctrl+1 gives nothing at all.
Press fromRow(const Row& row, Modifiers m)
{
    if (m.alt) return fromSlot(row.alt);
    if (m.ctrl) return fromSlot(row.ctrl);
    if (m.shift) return fromSlot(row.shift);
    return fromSlot(row.plain);
}

}  // namespace

// Num Lock matters only for the keypad keys. With it off, Ctrl with usage 92 (Numpad4) is first
// turned into 80 (ArrowLeft), whose row then gives extended 115, the same as Ctrl with the arrow
// itself.
Press fromUsage(unsigned usage, Modifiers modifiers)
{
    if (!modifiers.numLock) {
        // Shift makes no difference to this key, and Alt gives nothing even when Ctrl is held too.
        if (usage == keypadCentre)
            return modifiers.alt ? Press{} : Press{Kind::extended, modifiers.ctrl ? ctrlCentre : centre};
        for (const KeypadKey& k : keypad)
            if (k.usage == usage) {
                // Only the usage is replaced; the search of `rows` below then applies the
                // modifiers as for the key it stands for.
                usage = k.sameAs;
                break;
            }
    }
    for (const Row& row : rows)
        if (row.usage == usage) return fromRow(row, modifiers);
    return {};
}

// Names are compared exactly, case included. A keypad name goes on through its usage so that the
// Num Lock rule stays in fromUsage alone; the other names, NumpadEnter among them, are looked up
// directly and ignore Num Lock.
Press fromDomCode(std::string_view code, Modifiers modifiers)
{
    // Numpad5 is in neither table, so without this test the name would find nothing.
    if (code == "Numpad5") return fromUsage(keypadCentre, modifiers);
    for (const KeypadKey& k : keypad)
        if (k.code == code) return fromUsage(k.usage, modifiers);
    for (const Row& row : rows)
        if (row.code == code) return fromRow(row, modifiers);
    return {};
}

std::string typedKeys(std::string_view utf8, CodePage page)
{
    std::string keys;
    // The loop has no step of its own: it relies on nextUtf8 to move `at` on, past malformed bytes
    // as well.
    for (std::size_t at = 0; at < utf8.size();) {
        const auto ch = nextUtf8(utf8, at);
        // Skipped, not reported as unknown, since the key table already gives these keys:
        // Ctrl+Backspace, for one, is byte 127 there, and passing 0x7F on here could enter it
        // twice.
        if (ch && (*ch < 0x20 || *ch == 0x7F)) continue;
        const int byte = ch ? typedByte(page, *ch) : -1;
        // A result below 0x20 counts as lacking too, because whoever reads the keys would take it
        // for a control key such as Enter (13).
        if (byte >= 0x20 && byte < 0x100) {
            keys += static_cast<char>(byte);
        } else {
            // Two bytes for one press, which have to stay together and in this order. The first is
            // a NUL, so the result has to be walked by its size and not as a C string.
            keys += static_cast<char>(key::extended);
            keys += static_cast<char>(key::unknown);
        }
    }
    return keys;
}

}  // namespace qxb::console::pckeys
