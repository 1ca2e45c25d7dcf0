// What a terminal sends, turned into the keys a PC would give: the plain
// bytes of the code page, or 0 and the BIOS code of an extended key. Fed
// the terminal's bytes one at a time (or characters, already decoded from
// UTF-8) with the time each came, and told when time has passed; it knows
// nothing of curses, so the tests give it byte sequences and a clock of
// their own.
//
// - The bytes are UTF-8. A byte that cannot begin a character, a sequence
//   broken off by a byte that cannot go on with it, or one cut short by the
//   escape timing, is one key::unknown; the byte that broke it starts
//   afresh. So a Latin-2 terminal or an Alt key sent as an 8-bit byte costs
//   one unknown key, never the keys after it.
//
// - Escape sequences of the xterm, VT100/VT220, rxvt and Linux console
//   families, with the xterm modifier parameter (ESC [ 1 ; 5 D is
//   Ctrl+Left) and rxvt's modifier finals (^ Ctrl, $ Shift, @ both), give
//   the BIOS codes of the same keys; one the table lacks is key::unknown.
// - A sequence is read away whole and never typed, however long it is:
//   a CSI (ESC [) or SS3 (ESC O) too long for any key to its final byte
//   (0x40..0x7E), which gives one key::unknown; a string (ESC ], ESC P,
//   ESC X, ESC ^, ESC _: OSC, DCS, SOS, PM, APC) to its BEL or its ST
//   (ESC \), which gives no key at all. Decoding then starts afresh. A
//   string's introducer alone, with nothing after it within the escape
//   timing, is Alt with that key (Alt+], Alt+P).
// - Esc with a character at once (within the escape timing, as the
//   terminal sends Alt+letter) is one key: Alt+letter's scan code, Alt+Enter,
//   Alt+Backspace and so on; Esc before a whole sequence is Alt with that
//   key. DEPARTS: Esc with a digit, at once (Alt+digit) or typed within the
//   Esc-digit window, is F1..F10 (0 is F10), not the PC's Alt+digit, for
//   terminals that keep the function keys to themselves.
// - A lone Esc counts once the escape timing has passed. A digit typed
//   within the Esc-digit window after it is still F1..F10; the Esc is then
//   dropped when nobody has read it yet.
// - Ctrl+C (byte 3) is the break: it sets a flag and adds no key.
// - DEPARTS: Ctrl+Z among the terminal's bytes (byte 26) asks to suspend
//   the program, as terminal programs do; it sets a flag and adds no key,
//   where the PC typed its glyph.
// - The queue holds a fixed number of bytes, like the PC's keyboard
//   buffer; a key that does not fit whole is dropped, and no byte already
//   queued ever changes (only a lone Esc that nobody has read yet goes,
//   when a digit after it makes the pair a function key).
// - DEPARTS: a key the PC has no code for, and a character the code page
//   lacks, is key::unknown (0 255): one key press, which the PC could not
//   type (the universal edition takes a Czech letter as its base letter
//   first).
#pragma once

#include <array>
#include <cstddef>

#include "console/console.h"
#include "textfiles/codepages.h"

namespace qxb::console::terminal {

inline constexpr int defaultEscapeTimingMs = 50;  // the rest of an escape sequence comes within this
inline constexpr int escapeDigitWindowMs = 400;   // Esc, then a digit within this: a function key

class KeyDecoder {
public:
    explicit KeyDecoder(CodePage page = CodePage::cp852, int escapeTimingMs = defaultEscapeTimingMs)
        : page_(page), escapeTimingMs_(escapeTimingMs)
    {
    }

    // One byte the terminal sent at `nowMs`.
    void takeByte(unsigned char byte, long long nowMs);
    // One character, decoded already, at `nowMs`.
    void take(char32_t ch, long long nowMs);
    // A key the terminal reported in a way of its own: one unknown key.
    void takeUnknownKey() { pushExtended(key::unknown); }
    // A key that came decoded already (the browser's): 0 and its BIOS code.
    void takeExtendedKey(unsigned char code) { pushExtended(code); }
    // A key that came as the PC's byte already (a line the page sends whole).
    void takePcKey(unsigned char byte) { push(byte); }
    // Time has passed: a sequence that waited out the escape timing ends.
    void expire(long long nowMs);
    // When expire has something to end, or -1.
    long long deadline() const { return midSequence() ? lastInput_ + escapeTimingMs_ : -1; }
    // A sequence (of escape or of UTF-8) has begun and is not complete yet.
    bool midSequence() const { return sequenceLength_ > 0 || utf8Need_ > 0 || readingAway_ != ReadAway::none; }

    bool hasKey() const { return count_ > 0; }
    unsigned char nextKey();  // the oldest byte of the queue (hasKey first)

    // How many bytes wait, and the byte `i` places from the oldest.
    std::size_t queued() const { return count_; }
    unsigned char queuedByte(std::size_t i) const { return queue_[(first_ + i) % queueCapacity]; }
    static constexpr std::size_t capacity() { return queueCapacity; }

    bool breakPressed() const { return break_; }
    // Ctrl+Z came; taking the request clears it.
    bool suspendPressed() const { return suspend_; }
    void takeSuspend() { suspend_ = false; }
    // Everything goes: the queue, a sequence begun, the break.
    void clear();

private:
    static constexpr std::size_t queueCapacity = 256;  // bytes; a full queue takes no more keys
    static constexpr std::size_t sequenceCapacity = 32;

    bool push(unsigned char byte);
    void utf8Broken(long long nowMs);
    void pushExtended(unsigned char code);
    void character(char32_t ch, long long nowMs);
    void escaped(char32_t ch);
    void sequenceDone();
    void endSequence();
    void readAway(char32_t ch, long long nowMs);

    // What of a sequence is being read away (see the header's notes).
    enum class ReadAway {
        none,
        csi,            // a CSI or SS3 too long for a key: up to its final byte
        string,         // an OSC, DCS, SOS, PM or APC string: up to BEL or ESC '\'
        stringEscape,   // an Esc inside a string: '\' ends it, else the Esc begins anew
    };

    CodePage page_;
    int escapeTimingMs_;

    std::array<unsigned char, queueCapacity> queue_{};
    std::size_t first_ = 0;
    std::size_t count_ = 0;
    unsigned long long pushed_ = 0;  // bytes ever queued, to know a queued Esc again
    unsigned long long popped_ = 0;

    std::array<char32_t, sequenceCapacity> sequence_{};
    std::size_t sequenceLength_ = 0;
    long long sequenceStart_ = 0;
    long long lastInput_ = 0;

    ReadAway readingAway_ = ReadAway::none;

    long long loneEscapeAt_ = -1;         // when the last lone Esc was pressed, for the digit window
    unsigned long long loneEscapeIndex_ = 0;  // its place in the queue's count
    bool break_ = false;
    bool suspend_ = false;

    // A UTF-8 character begun: its bits so far, the bytes still to come,
    // and the smallest and largest the next one may be.
    char32_t utf8Value_ = 0;
    int utf8Need_ = 0;
    unsigned char utf8Low_ = 0x80;
    unsigned char utf8High_ = 0xBF;
};

}  // namespace qxb::console::terminal
