// The terminal console's key decoder, fed what terminals send, with a clock
// of the test's own.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/terminal_keys.h"

namespace {

using qxb::CodePage;
using qxb::console::terminal::KeyDecoder;
namespace key = qxb::console::key;

constexpr int timing = 50;

// Feeds `input` (UTF-8) at `now`, all at once, then lets the escape timing
// pass; gives every byte the decoder queued.
std::vector<int> keysOf(KeyDecoder& d, std::u32string_view input, long long& now)
{
    for (char32_t ch : input) d.take(ch, now);
    now += timing;
    d.expire(now);
    std::vector<int> keys;
    while (d.hasKey()) keys.push_back(d.nextKey());
    return keys;
}

std::vector<int> keysOf(std::u32string_view input, CodePage page = CodePage::cp852)
{
    KeyDecoder d(page, timing);
    long long now = 1000;
    return keysOf(d, input, now);
}

std::vector<int> ext(int code) { return {0, code}; }

struct Case {
    std::u32string_view input;
    std::vector<int> keys;
};

// The input as a reader sees it: Esc as \e, other control codes as ^X.
std::string shown(std::u32string_view input)
{
    std::string text;
    for (char32_t ch : input) {
        if (ch == 27)
            text += "\\e";
        else if (ch < 32 || ch == 127)
            text += "^" + std::to_string(static_cast<int>(ch));
        else if (ch < 128)
            text += static_cast<char>(ch);
        else
            text += "U+" + std::to_string(static_cast<unsigned long>(ch));
    }
    return text;
}

TEST(TerminalKeys, SequencesOfEveryTerminalFamilyGiveTheBiosCodes)
{
    const Case cases[] = {
        // Plain keys: xterm, VT100 application mode, VT220, rxvt, the Linux console.
        {U"\033[A", ext(key::up)},       {U"\033OD", ext(key::left)},     {U"\033[H", ext(key::home)},
        {U"\033[1~", ext(key::home)},    {U"\033[7~", ext(key::home)},    {U"\033[4~", ext(key::end)},
        {U"\033OF", ext(key::end)},      {U"\033[5~", ext(key::pageUp)},  {U"\033[6~", ext(key::pageDown)},
        {U"\033[2~", ext(key::insert)},  {U"\033[3~", ext(key::del)},     {U"\033OP", ext(key::f1)},
        {U"\033OS", ext(key::f4)},       {U"\033[11~", ext(key::f1)},     {U"\033[15~", ext(key::f5)},
        {U"\033[21~", ext(key::f10)},    {U"\033[23~", ext(key::f11)},    {U"\033[24~", ext(key::f12)},
        {U"\033[[A", ext(key::f1)},      {U"\033[[E", ext(key::f5)},      {U"\033[E", ext(key::centre)},
        {U"\033[Z", ext(key::shiftTab)},
        // The xterm modifier parameter: 2 Shift, 3 Alt, 5 Ctrl, 6 Ctrl+Shift, 7 Ctrl+Alt.
        {U"\033[1;2P", ext(key::shiftF1)},  {U"\033[21;2~", ext(93)},         {U"\033[1;5P", ext(key::ctrlF1)},
        {U"\033[15;5~", ext(98)},           {U"\033[1;3P", ext(key::altF1)},  {U"\033[21;3~", ext(113)},
        {U"\033[23;2~", ext(key::shiftF11)}, {U"\033[24;5~", ext(key::ctrlF12)}, {U"\033[24;3~", ext(key::altF12)},
        {U"\033[1;5D", ext(key::ctrlLeft)}, {U"\033[1;5C", ext(key::ctrlRight)}, {U"\033[1;5A", ext(key::ctrlUp)},
        {U"\033[1;5B", ext(key::ctrlDown)}, {U"\033[1;5H", ext(key::ctrlHome)}, {U"\033[1;5F", ext(key::ctrlEnd)},
        {U"\033[5;5~", ext(key::ctrlPageUp)}, {U"\033[6;5~", ext(key::ctrlPageDown)},
        {U"\033[2;5~", ext(key::ctrlInsert)}, {U"\033[3;5~", ext(key::ctrlDel)},
        {U"\033[1;3A", ext(key::altUp)},    {U"\033[1;3B", ext(key::altDown)}, {U"\033[1;3D", ext(key::altLeft)},
        {U"\033[1;3C", ext(key::altRight)}, {U"\033[1;3H", ext(key::altHome)}, {U"\033[1;3F", ext(key::altEnd)},
        {U"\033[5;3~", ext(key::altPageUp)}, {U"\033[6;3~", ext(key::altPageDown)},
        {U"\033[2;3~", ext(key::altInsert)}, {U"\033[3;3~", ext(key::altDel)},
        {U"\033[1;9A", ext(key::altUp)},  // Meta counts as Alt
        {U"\033[1;7D", ext(key::altLeft)},   // Alt wins over Ctrl, as in the BIOS
        {U"\033[1;6D", ext(key::ctrlLeft)},  // Ctrl wins over Shift
        // Shift with an arrow or an editing key is the plain key on a PC.
        {U"\033[1;2A", ext(key::up)},   {U"\033[1;2D", ext(key::left)}, {U"\033[3;2~", ext(key::del)},
        {U"\033[1;2H", ext(key::home)},
        // SS3 with the modifier as its lone parameter (old xterm, konsole).
        {U"\033O2P", ext(key::shiftF1)}, {U"\033O5A", ext(key::ctrlUp)},
        // rxvt: ^ Ctrl, $ Shift, @ Ctrl+Shift; Shift and Ctrl arrows in letters; Alt as Esc first.
        {U"\033[11^", ext(key::ctrlF1)}, {U"\033[3$", ext(key::del)}, {U"\033[13@", ext(96)},
        {U"\033Od", ext(key::ctrlLeft)}, {U"\033Oa", ext(key::ctrlUp)}, {U"\033[c", ext(key::right)},
        {U"\033\033[A", ext(key::altUp)}, {U"\033\033[11~", ext(key::altF1)},
        // The Linux console's and rxvt's Shift+F3..F10 are their F13..F20.
        {U"\033[25~", ext(86)}, {U"\033[34~", ext(93)},
        // The keypad in application mode gives its characters.
        {U"\033OM", {key::enter}}, {U"\033Op", {'0'}}, {U"\033Oy", {'9'}}, {U"\033Ok", {'+'}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.keys, keysOf(c.input)) << shown(c.input);
}

TEST(TerminalKeys, EscapeWithACharacterAtOnceIsOneAltKey)
{
    const Case cases[] = {
        {U"\033x", ext(key::altX)},     {U"\033X", ext(key::altX)},     {U"\033a", ext(key::altA)},
        {U"\033q", ext(key::altQ)},     {U"\033m", ext(key::altM)},     {U"\033\030", ext(key::altX)},  // Ctrl+Alt+X
        {U"\033\r", ext(key::altEnter)}, {U"\033\177", ext(key::altBackspace)}, {U"\033\t", ext(key::altTab)},
        {U"\033-", ext(key::altMinus)}, {U"\033=", ext(key::altEquals)}, {U"\033/", ext(key::altSlash)},
        {U"\033!", ext(key::alt1)},     {U"\033)", ext(key::alt0)},     {U"\033 ", {' '}},
        {U"\033č", ext(key::unknown)},
        // Esc with a digit stays the function keys' fallback.
        {U"\0331", ext(key::f1)},       {U"\0339", ext(key::f9)},       {U"\0330", ext(key::f10)},
        // An introducer alone when the escape timing runs out: Alt with it.
        {U"\033[", ext(key::altLeftBracket)}, {U"\033O", ext(key::altO)}, {U"\033\033", ext(key::altEscape)},
    };
    for (const Case& c : cases) EXPECT_EQ(c.keys, keysOf(c.input)) << shown(c.input);
}

TEST(TerminalKeys, AKeyNoTableKnowsIsStillOneKey)
{
    const Case cases[] = {
        {U"\033[99~", ext(key::unknown)},    {U"\033[1;5X", ext(key::unknown)}, {U"\033[200~", ext(key::unknown)},
        {U"\033O5z", ext(key::unknown)},     {U"\033[[Z", ext(key::unknown)},   {U"\033[1;5", ext(key::unknown)},
        {U"€", ext(key::unknown)},           {U"\U0001F600", ext(key::unknown)},
        {std::u32string_view(U"\0", 1), ext(key::ctrlAt)},
        // A sequence broken by a character that cannot go on with it ends
        // as one key; the character starts afresh.
        {U"\033[1\rx", {0, key::unknown, key::enter, 'x'}},
        {U"\033[\033[A", {0, key::altLeftBracket, 0, key::up}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.keys, keysOf(c.input)) << shown(c.input);
    // Far too long for a key: one unknown key, then what follows.
    std::u32string endless = U"\033[";
    endless.append(40, U'1');
    endless += U"~a";
    const std::vector<int> keys = keysOf(endless);
    ASSERT_GE(keys.size(), 2u);
    EXPECT_EQ(ext(key::unknown), std::vector<int>(keys.begin(), keys.begin() + 2));
    EXPECT_EQ('a', keys.back());
}

// However long a sequence is, it is read away whole and none of it is
// typed: a CSI to its final byte (one unknown key), a string to its BEL or
// ST (no key); what follows is decoded afresh.
TEST(TerminalKeys, SequencesAreReadAwayWhole)
{
    using namespace std::string_literals;
    const std::u32string ones(9997, U'1');
    const std::u32string title(5000, U't');
    struct LongCase {
        std::u32string input;
        std::vector<int> keys;
    };
    const LongCase cases[] = {
        {U"x\033[" + ones + U"Ay", {'x', 0, key::unknown, 'y'}},
        {U"\033[1;" + ones + U";5~x", {0, key::unknown, 'x'}},
        {U"\033[?" + ones + U" qx", {0, key::unknown, 'x'}},       // an intermediate byte, then the final
        {U"\033O" + ones + U"Px", {0, key::unknown, 'x'}},
        {U"\033[" + ones + U"\rx", {0, key::unknown, key::enter, 'x'}},  // broken by a control character
        {U"x\033]2;" + title + U"\ay", {'x', 'y'}},                 // OSC to BEL
        {U"\033]0;čau\033\\x", {'x'}},                             // OSC to ST
        {U"\033P1$r0m\033\\x", {'x'}},                             // DCS
        {U"\033X" + title + U"\033\\x", {'x'}},                    // SOS
        {U"\033^privacy\033\\x", {'x'}},                           // PM
        {U"\033_app\ax", {'x'}},                                     // APC to BEL
        {U"\033]\a", {}},                                            // an empty string
        {U"\033]0;[A\033[Ax", {0, key::up, 'x'}},                   // an Esc that is no ST begins anew
        {U"\033]0;ab\033\033[Dx", {0, key::altLeft, 'x'}},
    };
    for (const LongCase& c : cases) EXPECT_EQ(c.keys, keysOf(c.input)) << shown(std::u32string_view(c.input).substr(0, 40));

    // A string cut short by the escape timing is no key; typing goes on.
    KeyDecoder d(CodePage::cp852, timing);
    for (char32_t ch : U"\033]2;half"s) d.take(ch, 1000);
    EXPECT_TRUE(d.midSequence());
    d.expire(1000 + timing);
    EXPECT_FALSE(d.midSequence());
    EXPECT_FALSE(d.hasKey());
    d.take('x', 1200);
    EXPECT_EQ('x', d.nextKey());
    // A CSI cut short while read away is one unknown key.
    d.take(27, 2000);
    d.take('[', 2000);
    for (int i = 0; i < 100; ++i) d.take('1', 2000);
    d.expire(2000 + timing);
    EXPECT_EQ(ext(key::unknown), (std::vector<int>{d.nextKey(), d.nextKey()}));
    EXPECT_FALSE(d.hasKey());
    // A string's introducer and half a UTF-8 character, cut by the timing:
    // nothing is left begun.
    d.takeByte(27, 2500);
    d.takeByte('^', 2500);
    d.takeByte(0xC3, 2500);
    d.expire(2500 + timing);
    EXPECT_FALSE(d.midSequence());
    EXPECT_FALSE(d.hasKey());
    // Ctrl+C inside a string is still the break.
    for (char32_t ch : U"\033]2;a\003"s) d.take(ch, 3000);
    EXPECT_TRUE(d.breakPressed());
}

TEST(TerminalKeys, PlainCharactersAndTheCodePages)
{
    EXPECT_EQ((std::vector<int>{'a', 'Z', ' ', key::tab}), keysOf(U"aZ \t"));
    EXPECT_EQ((std::vector<int>{key::backspace, key::backspace, key::enter, key::enter}), keysOf(U"\177\b\r\n"));
    EXPECT_EQ((std::vector<int>{1, 21}), keysOf(U"\001\025"));  // Ctrl+A, Ctrl+U as on a PC
    EXPECT_EQ((std::vector<int>{0x9F, 0xFD, 0x85}), keysOf(U"čřů"));
    // Code page 437 has á; the Czech letters it lacks arrive as their base letters.
    EXPECT_EQ((std::vector<int>{0xA0, 'c', 'R', 'u'}), keysOf(U"áčŘů", CodePage::cp437));
}

TEST(TerminalKeys, ALoneEscapeCountsWhenTheEscapeTimingEnds)
{
    KeyDecoder d(CodePage::cp852, timing);
    d.take(27, 1000);
    EXPECT_TRUE(d.midSequence());
    EXPECT_EQ(1000 + timing, d.deadline());
    d.expire(1000 + timing - 1);
    EXPECT_FALSE(d.hasKey());
    d.expire(1000 + timing);
    ASSERT_TRUE(d.hasKey());
    EXPECT_EQ(key::escape, d.nextKey());
    EXPECT_FALSE(d.hasKey());
    EXPECT_EQ(-1, d.deadline());

    // A letter later is a key of its own.
    d.take('x', 1200);
    EXPECT_EQ('x', d.nextKey());
    // The parts of a sequence may come apart, each within the timing.
    d.take(27, 2000);
    d.take('[', 2040);
    d.take('A', 2080);
    EXPECT_EQ(ext(key::up), (std::vector<int>{d.nextKey(), d.nextKey()}));
}

TEST(TerminalKeys, ADigitWithinTheWindowAfterALoneEscapeIsItsFunctionKey)
{
    // Read before the digit came: the Esc stays, the digit is F3.
    KeyDecoder d(CodePage::cp852, timing);
    d.take(27, 1000);
    d.expire(1000 + timing);
    EXPECT_EQ(key::escape, d.nextKey());
    d.take('3', 1300);
    EXPECT_EQ(ext(key::f3), (std::vector<int>{d.nextKey(), d.nextKey()}));
    EXPECT_FALSE(d.hasKey());

    // Not read yet: Esc and digit are the one function key.
    d.take(27, 5000);
    d.expire(5000 + timing);
    d.take('0', 5390);
    EXPECT_EQ(ext(key::f10), (std::vector<int>{d.nextKey(), d.nextKey()}));
    EXPECT_FALSE(d.hasKey());

    // Past the window, or with another key between, a digit is a digit.
    d.take(27, 9000);
    d.expire(9000 + timing);
    d.take('5', 9000 + 401);
    EXPECT_EQ((std::vector<int>{key::escape, '5'}), (std::vector<int>{d.nextKey(), d.nextKey()}));
    d.take(27, 12000);
    d.expire(12000 + timing);
    d.take('a', 12100);
    d.take('5', 12150);
    EXPECT_EQ((std::vector<int>{key::escape, 'a', '5'}), (std::vector<int>{d.nextKey(), d.nextKey(), d.nextKey()}));
}

TEST(TerminalKeys, CtrlCIsTheBreakWhereverItComes)
{
    for (std::u32string_view input : {U"\003", U"ab\003", U"\033[1;\003"}) {
        KeyDecoder d(CodePage::cp852, timing);
        long long now = 0;
        keysOf(d, input, now);
        EXPECT_TRUE(d.breakPressed());
        d.clear();
        EXPECT_FALSE(d.breakPressed());
        EXPECT_FALSE(d.hasKey());
        EXPECT_FALSE(d.midSequence());
    }
}

TEST(TerminalKeys, AFullQueueTakesNoMoreAndNeverHalfAKey)
{
    KeyDecoder d(CodePage::cp852, timing);
    for (int i = 0; i < 255; ++i) d.take('a', 0);
    d.take(27, 0);
    d.take('[', 0);
    d.take('A', 0);  // no room for both bytes of Up
    d.take('b', 0);
    std::size_t count = 0;
    int last = 0;
    while (d.hasKey()) {
        last = d.nextKey();
        ++count;
    }
    EXPECT_EQ(256u, count);
    EXPECT_EQ('b', last);
}

// An Esc that found no room is no Esc: a digit after it must not take back
// the byte before it (which turned the next letter into a function key).
TEST(TerminalKeys, AFullQueueKeepsItsKeysWhenEscAndADigitFollow)
{
    KeyDecoder d(CodePage::cp852, timing);
    for (int i = 0; i < 130; ++i) d.take(U'€', 1000);  // no code page has it: 0 255 each
    d.take(27, 1000);
    d.expire(1000 + timing);
    d.take('1', 1150);
    std::vector<int> keys;
    while (d.hasKey()) keys.push_back(d.nextKey());
    ASSERT_EQ(KeyDecoder::capacity(), keys.size());
    for (std::size_t i = 0; i < keys.size(); i += 2) ASSERT_EQ(ext(key::unknown), (std::vector<int>{keys[i], keys[i + 1]}));
    d.take('D', 2000);
    EXPECT_EQ('D', d.nextKey());
    EXPECT_FALSE(d.hasKey());
}

std::vector<int> keysOfBytes(std::string_view bytes)
{
    KeyDecoder d(CodePage::cp852, timing);
    for (char c : bytes) d.takeByte(static_cast<unsigned char>(c), 1000);
    d.expire(1000 + timing);
    std::vector<int> keys;
    while (d.hasKey()) keys.push_back(d.nextKey());
    return keys;
}

// A byte that is no UTF-8 is one unknown key; the byte after it counts as
// itself, whatever it is.
TEST(TerminalKeys, BrokenUtf8IsOneUnknownKeyAndTheNextByteStartsAfresh)
{
    using V = std::vector<int>;
    const V unknownX = {0, key::unknown, 'x'};
    struct ByteCase {
        std::string_view bytes;
        V keys;
    };
    const ByteCase cases[] = {
        {"\xED" "x", unknownX},           // a three-byte lead, cut at once
        {"\x80" "x", unknownX},           // a continuation byte alone
        {"\xC3" "x", unknownX},           // a two-byte lead
        {"\xE1" "x", unknownX},
        {"\xF4" "x", unknownX},
        {"\xFF" "x", unknownX},           // never in UTF-8
        {"\xC0\xAF" "x", {0, key::unknown, 0, key::unknown, 'x'}},  // overlong: two bytes, each alone
        {"\xED\xA0\x80", {0, key::unknown, 0, key::unknown, 0, key::unknown}},  // a surrogate
        {"\xE2\x82" "x", unknownX},       // cut after two of three
        {"\xC3", {0, key::unknown}},      // cut by the time
        {"\xC3\xA1", {0xA0}},             // á
        {"\xC4\x8D" "a", {0x9F, 'a'}},    // č
        {"\xF0\x9F\x98\x80", {0, key::unknown}},  // a character no code page has
        {"\xE1\x1B[A", {0, key::unknown, 0, key::up}},  // an escape sequence breaks it
    };
    for (const ByteCase& c : cases) EXPECT_EQ(c.keys, keysOfBytes(c.bytes)) << shown(std::u32string(c.bytes.begin(), c.bytes.end()));

    // 150 letters after a stray byte: every one of them arrives.
    std::string burst = "\xED";
    burst.append(150, 'x');
    const V keys = keysOfBytes(burst);
    ASSERT_EQ(152u, keys.size());
    EXPECT_EQ(150, std::count(keys.begin(), keys.end(), 'x'));
}

TEST(TerminalKeys, CtrlCAndCtrlZAmongTheBytesAddNoKey)
{
    KeyDecoder d(CodePage::cp852, timing);
    for (unsigned char b : {0xC3, 0x03}) d.takeByte(b, 1000);  // Ctrl+C inside a character
    EXPECT_TRUE(d.breakPressed());
    d.clear();
    d.takeByte('a', 1000);
    d.takeByte(26, 1000);
    d.takeByte('b', 1000);
    EXPECT_TRUE(d.suspendPressed());
    d.takeSuspend();
    EXPECT_FALSE(d.suspendPressed());
    EXPECT_EQ((std::vector<int>{'a', 'b'}), (std::vector<int>{d.nextKey(), d.nextKey()}));
    EXPECT_FALSE(d.hasKey());
}

// Whatever a terminal sends, in whatever pieces: keys come out whole (each
// 0 with its code), and nothing is left waiting once the timing has passed.
TEST(TerminalKeys, AnyInputGivesWholeKeys)
{
    using namespace std::string_literals;
    const std::u32string alphabet = U"\033\033\033[[[OO;;1235~^$@ABCDHPZadpx]]\a\\\r\t\177\0č€"s;
    ASSERT_EQ(U'€', alphabet.back());
    std::uint32_t state = 12345;
    auto next = [&state] {
        state = state * 1103515245u + 12345u;
        return state >> 16;
    };
    for (int round = 0; round < 2000; ++round) {
        KeyDecoder d(CodePage::cp852, timing);
        long long now = 0;
        std::u32string input;
        const int length = static_cast<int>(next() % 12);
        for (int i = 0; i < length; ++i) input += alphabet[next() % alphabet.size()];
        const std::vector<int> keys = keysOf(d, input, now);
        EXPECT_FALSE(d.midSequence()) << shown(input);
        for (std::size_t i = 0; i < keys.size(); ++i)
            if (keys[i] == 0) {
                ASSERT_LT(i + 1, keys.size()) << "half a key from " << shown(input);
                ++i;
            }
    }
}

}  // namespace
