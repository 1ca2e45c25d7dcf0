// The terminal's keys as the PC's: see terminal_keys.h for what comes out.
#include "console/terminal_keys.h"

#include "console/console.h"
#include "textfiles/transliterate.h"

namespace qxb::console::terminal {
namespace {

constexpr char32_t esc = 27;

// Keys that come as escape sequences, and what the PC's BIOS gives for each
// alone, with Shift, with Ctrl and with Alt (Alt wins over Ctrl, Ctrl over
// Shift, as in the BIOS). 0: the PC has no code for that combination.
enum class Special {
    up, down, right, left, home, end, pageUp, pageDown, insert, del, centre, backTab,
    f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, none
};

struct BiosCodes {
    unsigned char plain, shift, ctrl, alt;
};

constexpr BiosCodes biosCodes[] = {
    /* up       */ {key::up, key::up, key::ctrlUp, key::altUp},
    /* down     */ {key::down, key::down, key::ctrlDown, key::altDown},
    /* right    */ {key::right, key::right, key::ctrlRight, key::altRight},
    /* left     */ {key::left, key::left, key::ctrlLeft, key::altLeft},
    /* home     */ {key::home, key::home, key::ctrlHome, key::altHome},
    /* end      */ {key::end, key::end, key::ctrlEnd, key::altEnd},
    /* pageUp   */ {key::pageUp, key::pageUp, key::ctrlPageUp, key::altPageUp},
    /* pageDown */ {key::pageDown, key::pageDown, key::ctrlPageDown, key::altPageDown},
    /* insert   */ {key::insert, key::insert, key::ctrlInsert, key::altInsert},
    /* del      */ {key::del, key::del, key::ctrlDel, key::altDel},
    /* centre   */ {key::centre, key::centre, key::ctrlCentre, 0},
    /* backTab  */ {key::shiftTab, key::shiftTab, key::ctrlTab, key::altTab},
    /* f1..f10  */ {59, 84, 94, 104}, {60, 85, 95, 105}, {61, 86, 96, 106}, {62, 87, 97, 107}, {63, 88, 98, 108},
    {64, 89, 99, 109}, {65, 90, 100, 110}, {66, 91, 101, 111}, {67, 92, 102, 112}, {68, 93, 103, 113},
    /* f11, f12 */ {key::f11, key::shiftF11, key::ctrlF11, key::altF11},
    {key::f12, key::shiftF12, key::ctrlF12, key::altF12},
};
static_assert(sizeof biosCodes / sizeof biosCodes[0] == static_cast<std::size_t>(Special::none));

// Modifier bits as the xterm parameter gives them (the parameter less one).
constexpr int shiftBit = 1;
constexpr int altBit = 2;
constexpr int ctrlBit = 4;
constexpr int metaBit = 8;

unsigned char biosCode(Special k, int modifiers)
{
    if (k == Special::none) return key::unknown;
    const BiosCodes& c = biosCodes[static_cast<std::size_t>(k)];
    unsigned char code = c.plain;
    if ((modifiers & (altBit | metaBit)) != 0)
        code = c.alt;
    else if ((modifiers & ctrlBit) != 0)
        code = c.ctrl;
    else if ((modifiers & shiftBit) != 0)
        code = c.shift;
    return code != 0 ? code : key::unknown;
}

// The number in `ESC [ n ~` (VT220, xterm, rxvt, the Linux console). The
// Linux console and rxvt send Shift+F3..F10 as F13..F20 (Shift+F1 and F2
// would be F11 and F12, so they stay those).
struct TildeKey {
    int number;
    Special key;
    int modifiers;
};
constexpr TildeKey tildeKeys[] = {
    {1, Special::home, 0},       {2, Special::insert, 0},   {3, Special::del, 0},       {4, Special::end, 0},
    {5, Special::pageUp, 0},     {6, Special::pageDown, 0}, {7, Special::home, 0},      {8, Special::end, 0},
    {11, Special::f1, 0},        {12, Special::f2, 0},      {13, Special::f3, 0},       {14, Special::f4, 0},
    {15, Special::f5, 0},        {17, Special::f6, 0},      {18, Special::f7, 0},       {19, Special::f8, 0},
    {20, Special::f9, 0},        {21, Special::f10, 0},     {23, Special::f11, 0},      {24, Special::f12, 0},
    {25, Special::f3, shiftBit}, {26, Special::f4, shiftBit}, {28, Special::f5, shiftBit}, {29, Special::f6, shiftBit},
    {31, Special::f7, shiftBit}, {32, Special::f8, shiftBit}, {33, Special::f9, shiftBit}, {34, Special::f10, shiftBit},
};

// The final letter of `ESC [ ... X` and `ESC O ... X`.
Special letterKey(char32_t final)
{
    switch (final) {
    case 'A': return Special::up;
    case 'B': return Special::down;
    case 'C': return Special::right;
    case 'D': return Special::left;
    case 'H': return Special::home;
    case 'F': return Special::end;
    case 'E':
    case 'G': return Special::centre;
    case 'P': return Special::f1;
    case 'Q': return Special::f2;
    case 'R': return Special::f3;
    case 'S': return Special::f4;
    case 'Z': return Special::backTab;
    default: return Special::none;
    }
}

// Alt with a character: the BIOS code of the key that types it on a US
// keyboard (Alt+Shift is Alt). Digits are not here: Esc with a digit is a
// function key.
unsigned char altCode(char32_t ch)
{
    // Scan codes of the letters a..z.
    constexpr unsigned char letters[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                           49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};
    if (ch >= 'a' && ch <= 'z') return letters[ch - 'a'];
    if (ch >= 'A' && ch <= 'Z') return letters[ch - 'A'];
    if (ch >= 1 && ch <= 26) return letters[ch - 1];  // Ctrl+Alt+letter
    struct Symbol {
        char32_t ch;
        unsigned char code;
    };
    constexpr Symbol symbols[] = {
        {'-', key::altMinus},       {'_', key::altMinus},        {'=', key::altEquals},     {'+', key::altEquals},
        {'[', key::altLeftBracket}, {'{', key::altLeftBracket},  {']', key::altRightBracket}, {'}', key::altRightBracket},
        {';', key::altSemicolon},   {':', key::altSemicolon},    {'\'', key::altQuote},     {'"', key::altQuote},
        {'`', key::altBackquote},   {'~', key::altBackquote},    {'\\', key::altBackslash}, {'|', key::altBackslash},
        {',', key::altComma},       {'<', key::altComma},        {'.', key::altPeriod},     {'>', key::altPeriod},
        {'/', key::altSlash},       {'?', key::altSlash},        {'!', 120},                {'@', 121},
        {'#', 122},                 {'$', 123},                  {'%', 124},                {'^', 125},
        {'&', 126},                 {'*', 127},                  {'(', 128},                {')', key::alt0},
    };
    for (const Symbol& s : symbols)
        if (s.ch == ch) return s.code;
    return key::unknown;
}

enum class Shape { incomplete, complete, broken };

bool isParameter(char32_t c) { return c >= 0x30 && c <= 0x3F; }
bool isIntermediate(char32_t c) { return c >= 0x20 && c <= 0x2F; }
bool isFinal(char32_t c) { return c >= 0x40 && c <= 0x7E; }

// The second character of an OSC, DCS, SOS, PM or APC string.
bool opensString(char32_t c) { return c == ']' || c == 'P' || c == 'X' || c == '^' || c == '_'; }

constexpr char32_t bell = 7;

// Whether s[0..n) (ESC first) is a whole CSI or SS3 sequence yet. rxvt's
// '$' (Shift) ends a sequence, though it is an intermediate byte.
Shape shapeOf(const char32_t* s, std::size_t n)
{
    if (n < 2) return Shape::incomplete;
    if (s[1] == esc) return n == 2 ? Shape::incomplete : (s[2] == '[' || s[2] == 'O' ? shapeOf(s + 1, n - 1) : Shape::broken);
    if (s[1] != '[' && s[1] != 'O') return Shape::complete;
    if (s[1] == '[' && n >= 3 && s[2] == '[') return n == 3 ? Shape::incomplete : Shape::complete;  // ESC [ [ A
    bool intermediate = false;
    for (std::size_t i = 2; i < n; ++i) {
        const char32_t c = s[i];
        if (c == '$' && !intermediate) return i + 1 == n ? Shape::complete : Shape::broken;
        if (isParameter(c) && !intermediate) continue;
        if (isIntermediate(c)) {
            intermediate = true;
            continue;
        }
        if (isFinal(c)) return i + 1 == n ? Shape::complete : Shape::broken;
        return Shape::broken;
    }
    return Shape::incomplete;
}

// The numbers of a parameter string: "1;5" gives 1 and 5; a missing one is
// `missing`; sub-parameters after ':' are left out.
struct Parameters {
    int count = 0;
    int value[4] = {};
};

Parameters parametersOf(const char32_t* s, std::size_t n)
{
    Parameters p;
    int current = -1;
    bool sub = false;
    auto flush = [&] {
        if (p.count < 4) p.value[p.count] = current;
        ++p.count;
        current = -1;
        sub = false;
    };
    for (std::size_t i = 0; i < n; ++i) {
        const char32_t c = s[i];
        if (c == ';') {
            flush();
        } else if (c == ':') {
            sub = true;
        } else if (c >= '0' && c <= '9' && !sub) {
            current = (current < 0 ? 0 : current) * 10 + static_cast<int>(c - '0');
            if (current > 9999) current = 9999;
        }
    }
    if (n > 0) flush();
    return p;
}

int modifiersOf(int parameter) { return parameter > 1 ? parameter - 1 : 0; }

// What a whole sequence means. `extended` false: a plain byte (the keypad's
// keys in application mode).
struct Decoded {
    bool extended;
    unsigned char code;
};

Decoded decodeSequence(const char32_t* s, std::size_t n, int modifiers)
{
    constexpr Decoded unknown{true, key::unknown};
    if (s[1] == esc) return decodeSequence(s + 1, n - 1, modifiers | altBit);  // rxvt's Alt: Esc first
    const char32_t final = s[n - 1];
    const Parameters p = parametersOf(s + 2, n - 3);
    if (s[1] == '[' && n == 4 && s[2] == '[') {
        // The Linux console's F1..F5.
        if (final >= 'A' && final <= 'E') return {true, biosCode(static_cast<Special>(static_cast<int>(Special::f1) + static_cast<int>(final - 'A')), modifiers)};
        return unknown;
    }
    if (s[1] == 'O') {
        // SS3: application cursor keys, VT100 F1..F4, the keypad; a lone
        // parameter, or the second of two, is the modifier.
        if (p.count == 1) modifiers |= modifiersOf(p.value[0]);
        if (p.count >= 2) modifiers |= modifiersOf(p.value[1]);
        if (final >= 'a' && final <= 'd') {
            // rxvt: Ctrl with the arrows.
            constexpr Special arrows[] = {Special::up, Special::down, Special::right, Special::left};
            return {true, biosCode(arrows[final - 'a'], modifiers | ctrlBit)};
        }
        if (final >= 'p' && final <= 'y') return {false, static_cast<unsigned char>('0' + (final - 'p'))};
        switch (final) {
        case 'M': return {false, key::enter};
        case 'j': return {false, '*'};
        case 'k': return {false, '+'};
        case 'l': return {false, ','};
        case 'm': return {false, '-'};
        case 'n': return {false, '.'};
        case 'o': return {false, '/'};
        case 'X': return {false, '='};
        default: break;
        }
        const Special k = letterKey(final);
        return k == Special::none ? unknown : Decoded{true, biosCode(k, modifiers)};
    }
    // CSI.
    if (final >= 'a' && final <= 'd' && p.count == 0) {
        // rxvt: Shift with the arrows, which the PC gives as the arrows.
        constexpr Special arrows[] = {Special::up, Special::down, Special::right, Special::left};
        return {true, biosCode(arrows[final - 'a'], modifiers | shiftBit)};
    }
    if (final == '~' || final == '^' || final == '$' || final == '@') {
        if (p.count == 0 || p.value[0] < 0) return unknown;
        if (p.count >= 2) modifiers |= modifiersOf(p.value[1]);
        if (final == '^') modifiers |= ctrlBit;
        if (final == '$') modifiers |= shiftBit;
        if (final == '@') modifiers |= ctrlBit | shiftBit;
        for (const TildeKey& t : tildeKeys)
            if (t.number == p.value[0]) return {true, biosCode(t.key, modifiers | t.modifiers)};
        return unknown;
    }
    if (p.count >= 2) modifiers |= modifiersOf(p.value[1]);
    const Special k = letterKey(final);
    return k == Special::none ? unknown : Decoded{true, biosCode(k, modifiers)};
}

unsigned char functionKeyOfDigit(char32_t digit)
{
    return digit == '0' ? key::f10 : static_cast<unsigned char>(key::f1 + (digit - '1'));
}

}  // namespace

bool KeyDecoder::push(unsigned char byte)
{
    if (count_ >= queueCapacity) return false;
    queue_[(first_ + count_) % queueCapacity] = byte;
    ++count_;
    ++pushed_;
    return true;
}

void KeyDecoder::pushExtended(unsigned char code)
{
    if (count_ + 2 > queueCapacity) return;  // a key is taken whole or not at all
    push(key::extended);
    push(code);
}

unsigned char KeyDecoder::nextKey()
{
    if (count_ == 0) return key::enter;
    const unsigned char byte = queue_[first_];
    first_ = (first_ + 1) % queueCapacity;
    --count_;
    ++popped_;
    return byte;
}

void KeyDecoder::clear()
{
    first_ = 0;
    count_ = 0;
    popped_ = pushed_;
    sequenceLength_ = 0;
    utf8Need_ = 0;
    readingAway_ = ReadAway::none;
    loneEscapeAt_ = -1;
    break_ = false;
    suspend_ = false;
}

// The UTF-8 character begun cannot be finished: it is one unknown key.
void KeyDecoder::utf8Broken(long long nowMs)
{
    utf8Need_ = 0;
    take(0xFFFD, nowMs);  // no code page has it: key::unknown
}

void KeyDecoder::takeByte(unsigned char byte, long long nowMs)
{
    if (byte == 26) {
        suspend_ = true;
        return;
    }
    if (utf8Need_ > 0) {
        if (byte >= utf8Low_ && byte <= utf8High_) {
            utf8Value_ = (utf8Value_ << 6) | (byte & 0x3F);
            utf8Low_ = 0x80;
            utf8High_ = 0xBF;
            lastInput_ = nowMs;
            if (--utf8Need_ == 0) take(utf8Value_, nowMs);
            return;
        }
        utf8Broken(nowMs);  // and the byte starts afresh
    }
    if (byte < 0x80) {
        take(byte, nowMs);
        return;
    }
    // The lead byte: how many follow, and the range of the first of them
    // that keeps the character short-formed and outside the surrogates.
    utf8Low_ = 0x80;
    utf8High_ = 0xBF;
    if (byte >= 0xC2 && byte <= 0xDF) {
        utf8Need_ = 1;
        utf8Value_ = byte & 0x1F;
    } else if (byte >= 0xE0 && byte <= 0xEF) {
        utf8Need_ = 2;
        utf8Value_ = byte & 0x0F;
        if (byte == 0xE0) utf8Low_ = 0xA0;
        if (byte == 0xED) utf8High_ = 0x9F;
    } else if (byte >= 0xF0 && byte <= 0xF4) {
        utf8Need_ = 3;
        utf8Value_ = byte & 0x07;
        if (byte == 0xF0) utf8Low_ = 0x90;
        if (byte == 0xF4) utf8High_ = 0x8F;
    } else {
        take(0xFFFD, nowMs);  // a byte no character begins with
        return;
    }
    lastInput_ = nowMs;
}

void KeyDecoder::take(char32_t ch, long long nowMs)
{
    if (ch == 3) {
        // Ctrl+C, alone or inside anything.
        break_ = true;
        return;
    }
    if (readingAway_ != ReadAway::none) {
        readAway(ch, nowMs);
        return;
    }
    if (sequenceLength_ > 0) {
        sequence_[sequenceLength_++] = ch;
        lastInput_ = nowMs;
        if (sequenceLength_ == 3 && opensString(sequence_[1])) {
            // A string: what follows its introducer at once is read away.
            sequenceLength_ = 0;
            readingAway_ = ReadAway::string;
            readAway(ch, nowMs);
            return;
        }
        if (sequenceLength_ == 2 && opensString(ch)) return;  // a string, or Alt with the key when nothing follows
        if (sequenceLength_ == 2 && ch != '[' && ch != 'O' && ch != esc) {
            sequenceLength_ = 0;
            escaped(ch);
            return;
        }
        switch (shapeOf(sequence_.data(), sequenceLength_)) {
        case Shape::incomplete:
            if (sequenceLength_ < sequenceCapacity) return;
            // Too long to be a key: the rest goes up to the final byte.
            sequenceLength_ = 0;
            readingAway_ = ReadAway::csi;
            return;
        case Shape::complete:
            sequenceDone();
            return;
        case Shape::broken:
            // What came before this character ends as it is; the character
            // starts afresh.
            --sequenceLength_;
            endSequence();
            take(ch, nowMs);
            return;
        }
        return;
    }
    character(ch, nowMs);
}

void KeyDecoder::readAway(char32_t ch, long long nowMs)
{
    lastInput_ = nowMs;
    switch (readingAway_) {
    case ReadAway::none: return;
    case ReadAway::csi:
        if (isParameter(ch) || isIntermediate(ch)) return;
        readingAway_ = ReadAway::none;
        pushExtended(key::unknown);
        if (!isFinal(ch)) take(ch, nowMs);  // a character no CSI holds breaks it and starts afresh
        return;
    case ReadAway::string:
        if (ch == bell) readingAway_ = ReadAway::none;
        if (ch == esc) readingAway_ = ReadAway::stringEscape;
        return;
    case ReadAway::stringEscape:
        readingAway_ = ReadAway::none;
        if (ch == '\\') return;  // ST
        // An Esc that is not the string's end begins a sequence of its own.
        character(esc, nowMs);
        take(ch, nowMs);
        return;
    }
}

void KeyDecoder::expire(long long nowMs)
{
    if (!midSequence() || nowMs < lastInput_ + escapeTimingMs_) return;
    if (utf8Need_ > 0) utf8Broken(nowMs);  // its unknown key goes where a character would
    // A sequence being read away whose rest never came: a CSI is still one
    // key, a string none.
    if (readingAway_ == ReadAway::csi) pushExtended(key::unknown);
    readingAway_ = ReadAway::none;
    if (sequenceLength_ > 0) endSequence();
}

// A sequence that stops short (its time ran out, or a character that cannot
// go on with it came).
void KeyDecoder::endSequence()
{
    const std::size_t n = sequenceLength_;
    sequenceLength_ = 0;
    if (n == 1) {
        // Only an Esc that found room in the queue can be taken back.
        if (push(key::escape)) {
            loneEscapeAt_ = sequenceStart_;
            loneEscapeIndex_ = pushed_ - 1;
        }
        return;
    }
    if (n == 2) {
        // Alt+[, Alt+O, Alt+Esc: the introducer alone.
        const char32_t second = sequence_[1];
        pushExtended(second == esc ? key::altEscape : altCode(second));
        return;
    }
    pushExtended(key::unknown);
}

void KeyDecoder::sequenceDone()
{
    const Decoded d = decodeSequence(sequence_.data(), sequenceLength_, 0);
    sequenceLength_ = 0;
    if (d.extended)
        pushExtended(d.code);
    else
        push(d.code);
}

// Esc and one character at once: Alt with that key.
void KeyDecoder::escaped(char32_t ch)
{
    if (ch >= '0' && ch <= '9') {
        pushExtended(functionKeyOfDigit(ch));
        return;
    }
    switch (ch) {
    case 10:
    case 13: pushExtended(key::altEnter); return;
    case 8:
    case 127: pushExtended(key::altBackspace); return;
    case 9: pushExtended(key::altTab); return;
    case ' ': push(' '); return;  // the BIOS gives Alt+Space as a space
    default: pushExtended(altCode(ch)); return;
    }
}

void KeyDecoder::character(char32_t ch, long long nowMs)
{
    const bool afterLoneEscape = loneEscapeAt_ >= 0 && nowMs - loneEscapeAt_ <= escapeDigitWindowMs;
    loneEscapeAt_ = -1;
    if (ch == esc) {
        sequence_[0] = esc;
        sequenceLength_ = 1;
        sequenceStart_ = nowMs;
        lastInput_ = nowMs;
        return;
    }
    if (afterLoneEscape && ch >= '0' && ch <= '9') {
        // Esc, then a digit: a function key. The Esc goes when it still
        // waits, unread, at the end of the queue, and the key has room.
        if (pushed_ == loneEscapeIndex_ + 1 && popped_ <= loneEscapeIndex_ && count_ > 0 && count_ < queueCapacity &&
            queue_[(first_ + count_ - 1) % queueCapacity] == key::escape) {
            --count_;
            --pushed_;
        }
        pushExtended(functionKeyOfDigit(ch));
        return;
    }
    switch (ch) {
    case 0: pushExtended(key::ctrlAt); return;
    case 8:
    case 127: push(key::backspace); return;
    case 10:
    case 13: push(key::enter); return;
    default: break;
    }
    const int byte = typedByte(page_, ch);
    if (byte > 0 && byte < 256)
        push(static_cast<unsigned char>(byte));
    else
        pushExtended(key::unknown);
}

}  // namespace qxb::console::terminal
