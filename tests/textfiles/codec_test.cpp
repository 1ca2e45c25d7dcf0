/*
 * Checks the 16-bit codes that stand for single text bytes, and the step that turns UTF-8 source
 * texts into the bytes of the two editions. A code carries its byte among noise digits, so many
 * codes decode to the same byte, and the tests encode with chosen or seeded noise and decode again
 * to show that only the noise is lost. The later tests follow Czech letters to their plain
 * replacements, first byte by byte, then in whole texts. The tests share no state and need no
 * order.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "textfiles/codec.h"
#include "textfiles/cptext.h"
#include "textfiles/transliterate.h"

namespace qxb {
namespace {

TEST(DecodeChar, NoiseDigitsCarryNothing)
{
    struct Case {
        std::uint16_t code;
        unsigned char ch;
    };
    // The ones and thousands digits are noise: 3654 drops its 4 and 3 and leaves 65. The byte's
    // hundreds sit in the ten-thousands digit, so 25558 gives 2 and 55, that is 255.
    for (const Case c : {Case{650, 65}, Case{3654, 65}, Case{6658, 65}, Case{20000, 200}, Case{22000, 200},
                         Case{25558, 255}, Case{28558, 255}, Case{0, 0}}) {
        EXPECT_EQ(decodeChar(c.code), c.ch) << c.code;
    }
}

TEST(EncodeChar, EveryCharacterWithEveryNoiseRoundTripsBelowTheLineEnd)
{
    for (unsigned c = 0; c < 256; ++c)
        for (unsigned r0 = 0; r0 <= 8; ++r0)
            for (unsigned r3 = 0; r3 <= 6; ++r3) {
                const auto w = encodeCharWith(static_cast<unsigned char>(c), r0, r3);
                ASSERT_LT(w, lineEndCode) << c << ' ' << r0 << ' ' << r3;
                ASSERT_EQ(decodeChar(w), c) << c << ' ' << r0 << ' ' << r3;
            }
    EXPECT_EQ(encodeCharWith(65, 3, 2), 2653);
    // 1600 + 7 + 5000 + 10000: the byte's hundreds are added to the noise in the thousands digit
    // and stand again in the ten-thousands digit. That digit reaches at most 6 + 2 = 8, so it
    // never carries.
    EXPECT_EQ(encodeCharWith(160, 7, 5), 16607);
    EXPECT_EQ(encodeCharWith(255, 8, 6), 28558);
    for (unsigned c = 0; c < 256; ++c) EXPECT_EQ(decodeChar(encodeChar(static_cast<unsigned char>(c))), c);
}

TEST(EncodeChar, SeededNoiseRepeatsForItsSeedAndSpreadsOverEveryDigit)
{
    const auto words = [](std::uint32_t seed) {
        NoiseGenerator noise{seed};
        std::vector<std::uint16_t> out;
        for (unsigned i = 0; i < 2000; ++i) out.push_back(encodeChar(static_cast<unsigned char>(i % 256), noise));
        return out;
    };
    const auto first = words(1766000000u);
    EXPECT_EQ(first, words(1766000000u));
    EXPECT_NE(first, words(1766000001u));
    std::set<unsigned> r0s, r3s;
    for (std::size_t i = 0; i < first.size(); ++i) {
        ASSERT_LT(first[i], lineEndCode);
        ASSERT_EQ(decodeChar(first[i]), i % 256);
        r0s.insert(first[i] % 10);
        // Takes the byte's hundreds off the thousands digit to get the bare noise: 16607 gives 6 -
        // 1 = 5.
        r3s.insert(first[i] / 1000 % 10 - first[i] / 10000);
    }
    EXPECT_EQ(r0s.size(), 9u);
    EXPECT_EQ(r3s.size(), 7u);
}

TEST(EncodeChar, BuildSeedFromSourceDateEpoch)
{
    const auto fixed = buildNoiseSeed(nullptr);
    ASSERT_TRUE(fixed.has_value());
    EXPECT_EQ(buildNoiseSeed(""), fixed);
    EXPECT_EQ(buildNoiseSeed("1766361600"), 1766361600u);
    EXPECT_EQ(buildNoiseSeed("4294967297"), 1u);  // modulo 2^32
    // A sign, a blank, a point or a trailing letter gives no seed at all, not the number read so
    // far.
    for (const char* bad : {"12a", "-5", " 5", "1.5"}) EXPECT_EQ(buildNoiseSeed(bad), std::nullopt) << bad;
}

TEST(Transliterate, ChangesExactlyTheTableRowsAndIsIdempotent)
{
    const std::pair<unsigned char, char> rows[] = {
        {0x85, 'u'}, {0x9b, 'T'}, {0x9c, 't'}, {0x9f, 'c'}, {0xa6, 'Z'}, {0xa7, 'z'}, {0xac, 'C'}, {0xb5, 'A'},
        {0xb7, 'E'}, {0xd2, 'D'}, {0xd4, 'd'}, {0xd5, 'N'}, {0xd6, 'I'}, {0xd8, 'e'}, {0xde, 'U'}, {0xe0, 'O'},
        {0xe5, 'n'}, {0xe6, 'S'}, {0xe7, 's'}, {0xe9, 'U'}, {0xec, 'y'}, {0xed, 'Y'}, {0xfc, 'R'}, {0xfd, 'r'}};
    int changed = 0;
    for (unsigned c = 0; c < 256; ++c) {
        const auto b = static_cast<unsigned char>(c);
        const unsigned char t = transliterate(b);
        if (t != b) ++changed;
        EXPECT_EQ(transliterate(t), t) << c;
    }
    // The table has 24 rows and each changes its byte, so a count of 24 leaves no change outside
    // the table.
    EXPECT_EQ(changed, 24);
    for (const auto& [from, to] : rows) EXPECT_EQ(transliterate(from), static_cast<unsigned char>(to));
    // These accented letters have the same codes in pages 437 and 852.
    for (unsigned char kept : {0x82, 0x90, 0xa0, 0xa1, 0xa2, 0xa3}) EXPECT_EQ(transliterate(kept), kept);
}

TEST(SourceTexts, BecomeTheBytesOfEachEdition)
{
    constexpr std::string_view czech = cptext::editionText<"Proces byl úspěšně ukončen", false>();
    constexpr std::string_view universal = cptext::editionText<"Proces byl úspěšně ukončen", true>();
    // The literal is split before "en" because the hex escape would otherwise take the e as a
    // further digit.
    EXPECT_EQ(czech, "Proces byl \xa3sp\xd8\xe7n\xd8 ukon\x9f" "en");
    EXPECT_EQ(universal, "Proces byl \xa3spesne ukoncen");
    EXPECT_EQ(czech.size(), universal.size());
    // This program is the Czech edition.
    EXPECT_EQ("Proces byl úspěšně ukončen"_cp, czech);
    EXPECT_EQ(cpChar<"ř">(), '\xfd');
    EXPECT_EQ(("╔═╗║╚╝☻"_cp), "\xc9\xcd\xbb\xba\xc8\xbc\x02");
}

}  // namespace
}  // namespace qxb
