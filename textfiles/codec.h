// The character code of the encoded text files (.tex): 16-bit words, low byte
// first; 30000 ends a source line, every other word is one character.
#pragma once

#include <cstdint>
#include <optional>

namespace qxb {

inline constexpr std::uint16_t lineEndCode = 30000;

// The character of a word other than the line end: digits d4 d2 d1 of the
// five decimal digits d4 d3 d2 d1 d0; d3 and d0 are noise.
constexpr unsigned char decodeChar(std::uint16_t code)
{
    const unsigned w = code;
    return static_cast<unsigned char>(((w / 10) % 100) + 100 * (w / 10000));
}

// The word for character `c` with the noise digits r0 (0..8) and r3 (0..6).
constexpr std::uint16_t encodeCharWith(unsigned char c, unsigned r0, unsigned r3)
{
    unsigned t = 10u * c + r0;
    t = t + 10000u * (t / 1000);
    return static_cast<std::uint16_t>(t + 1000u * r3);
}

// The word for character `c`, its noise digits drawn from a generator seeded
// afresh from the time of day before each draw.
std::uint16_t encodeChar(unsigned char c);

// A generator of the noise digits of its own, for the build's tools: the
// same seed gives the same words, so the same source gives the same files.
struct NoiseGenerator {
    std::uint32_t state;
};

// The word for character `c`, its noise digits drawn from `noise`.
std::uint16_t encodeChar(unsigned char c, NoiseGenerator& noise);

// The seed of the build's noise: SOURCE_DATE_EPOCH's value (the text given,
// null when unset) taken modulo 2^32, or a fixed seed when it is unset or
// empty; nothing for a value that is not a decimal number.
std::optional<std::uint32_t> buildNoiseSeed(const char* sourceDateEpoch);

}  // namespace qxb
