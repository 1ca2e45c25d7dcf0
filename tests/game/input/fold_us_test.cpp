/*
 * Checks diacritic folding in the universal edition, where the fold table's keys are themselves
 * transliterated: first the keys, then the effect on every single byte, then a line typed through
 * readCommand under code page 437.
 */
#include <gtest/gtest.h>

#include <string>

#include "console/console.h"
#include "console/virtual/virtual_console.h"
#include "game/input/input.h"
#include "game/input/tables.h"
#include "textfiles/transliterate.h"

namespace qxb {
namespace {

static_assert(universalEdition);

TEST(UniversalFold, KeysAreTheTransliteratedLetters)
{
    // The fold table's keys as code page 852 codes, in the table's order.
    const unsigned char czechKeys[] = {0xA0, 0x9F, 0xD4, 0x82, 0xD8, 0xA1, 0xE5, 0xA2, 0xFD, 0xE7,
                                       0x9C, 0xA3, 0x85, 0xEC, 0xA7, 0xB5, 0xAC, 0xD2, 0x90, 0xB7,
                                       0xD6, 0xD5, 0xE0, 0xFC, 0xE6, 0x9B, 0xE9, 0xDE, 0xED, 0xA6};
    // Ends the test before the loop if the sizes differ, since i is bounded by foldTable but also
    // indexes czechKeys.
    ASSERT_EQ(std::size(czechKeys), foldTable.size());
    for (std::size_t i = 0; i < foldTable.size(); ++i)
        EXPECT_EQ(static_cast<unsigned char>(foldTable[i].from), transliterate(czechKeys[i])) << i;
}

TEST(UniversalFold, OnlyTheSixKeptLettersFold)
{
    const std::pair<unsigned char, char> kept[] = {{0x82, 'e'}, {0x90, 'E'}, {0xA0, 'a'},
                                                   {0xA1, 'i'}, {0xA2, 'o'}, {0xA3, 'u'}};
    for (unsigned c = 0; c < 256; ++c) {
        ShortString s;
        s.push_back(static_cast<char>(c));
        foldDiacritics(s);
        char expected = static_cast<char>(c);
        for (const auto& [from, to] : kept)
            if (from == c) expected = to;
        EXPECT_EQ(s[0], expected) << std::hex << c;
    }
}

TEST(UniversalFold, TypedAGraveStaysWhileEAcuteBecomesE)
{
    vcon::reset();
    console::start(CodePage::cp437);
    GameState state;
    // In code page 852 the bytes 0x85 and 0x9F are ů and č and would fold; here they must stay.
    vcon::typeLine("\x85\x82\x9f");  // à é ƒ in code page 437
    readCommand(state);
    // The literal is split because \x85e would be read as one hex escape.
    EXPECT_EQ(state.inputLine.view(), "\x85" "e\x9f");
}

}  // namespace
}  // namespace qxb
