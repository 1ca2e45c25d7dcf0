// Names between the code pages and the host's UTF-8: what converts, what is
// shown as a stand-in, and how names match without regard to case.
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "scratch_directory.h"

#include "filesys/filesys.h"

namespace qxb {
namespace {

// Every byte a level of a name may hold comes back from its host spelling unchanged,
// in both code pages, and is never a stand-in.
TEST(HostNames, EveryNameCharacterConvertsBothWays)
{
    for (const CodePage page : {CodePage::cp852, CodePage::cp437}) {
        int letters = 0;
        for (int b = 1; b < 256; ++b) {
            const auto byte = static_cast<unsigned char>(b);
            if (!fsys::nameCharacter(byte, page) || b == '\\' || b == '/') continue;  // separators
            if (b >= 0x80) ++letters;
            const std::string name(1, static_cast<char>(byte));
            std::string shown;
            EXPECT_TRUE(fsys::shownName(fsys::hostName(name, page), page, shown)) << b;
            EXPECT_EQ(shown, name) << b;
        }
        // 852 holds the Czech, Slovak, Polish, Hungarian letters; 437 the
        // Western ones and a few Greek.
        EXPECT_GE(letters, page == CodePage::cp852 ? 80 : 45);
    }
    EXPECT_EQ(fsys::hostName("z\xA0loha.sav", CodePage::cp852), "záloha.sav");
    EXPECT_EQ(fsys::hostName("z\xA0loha.sav", CodePage::cp437), "záloha.sav");
    EXPECT_EQ(fsys::hostName("\x9F" "au", CodePage::cp852), "čau");
}

TEST(HostNames, WhatANameMayNotHold)
{
    for (const CodePage page : {CodePage::cp852, CodePage::cp437}) {
        for (unsigned char b : std::string_view("*?\"<>|:\x01\x09\x1B\x1F\x7F"))
            EXPECT_FALSE(fsys::nameCharacter(b, page)) << int(b);
        // Shades, frames, blocks, the non-breaking space.
        for (int b : {0xB0, 0xB3, 0xC9, 0xCD, 0xDB, 0xFE, 0xFF}) EXPECT_FALSE(fsys::nameCharacter(b, page)) << b;
        for (unsigned char b : std::string_view("aZ09 .-_\\/~")) EXPECT_TRUE(fsys::nameCharacter(b, page)) << b;
    }
    // The signs of one page that are no letters: ˇ ´ × and ¢ £ ∞.
    for (int b : {0xF3, 0xEF, 0x9E}) EXPECT_FALSE(fsys::nameCharacter(b, CodePage::cp852)) << b;
    for (int b : {0x9B, 0x9C, 0xEC}) EXPECT_FALSE(fsys::nameCharacter(b, CodePage::cp437)) << b;
}

// A host name as each code page shows it; "?" stands for what cannot be.
TEST(HostNames, ShownNamesAndTheirStandIns)
{
    struct Case {
        std::string host;
        std::string cp852;  // as UTF-8 of what is shown
        std::string cp437;
    };
    const Case cases[] = {
        {"čau.sav", "\x9F" "au.sav", "cau.sav"},  // 437 shows Czech letters as the universal edition does
        {"ŘÍŠE", "\xFC\xD6\xE6" "E", "RISE"},
        {"ŕ", "\xEA", "?"},                       // Slovak, not Czech: 437 has nothing for it
        {"ä", "\x84", "\x84"},
        {"привет", "??????", "??????"},
        {"a\\b", "a?b", "a?b"},                   // it would read as a directory
        {"tab\t", "tab?", "tab?"},
        {"☺", "?", "?"},                          // a glyph, though both pages draw it
        {"╔═╗", "???", "???"},
        {"\xC4", "?", "?"},                       // cut short
        {"\x8D" "a", "?a", "?a"},                 // a stray continuation byte
        {"\xC0\xAF", "??", "??"},                 // overlong
        {"\xED\xA0\x80", "???", "???"},           // a surrogate
        {"\xF4\x90\x80\x80", "????", "????"},     // past U+10FFFF
    };
    for (const Case& c : cases) {
        for (const CodePage page : {CodePage::cp852, CodePage::cp437}) {
            const std::string& expected = page == CodePage::cp852 ? c.cp852 : c.cp437;
            std::string shown;
            const bool faithful = fsys::shownName(c.host, page, shown);
            EXPECT_EQ(shown, expected) << c.host;
            EXPECT_EQ(faithful, expected.find('?') == std::string::npos) << c.host;
        }
    }
}

// A typed name finds the file whatever the case of its Czech letters; the
// exact spelling wins; a stand-in finds nothing.
TEST(HostNames, PathsMatchCzechLettersWithoutRegardToCase)
{
    const test::ScratchDirectory scratch;
    const std::string small = "áčďéěíĺľňóôŕřšťúůýžąćęłńśźż.sav";
    std::ofstream(small).put('x');
    std::ofstream("Čau.sav").put('x');
    std::ofstream("ČAU.sav").put('x');
    std::ofstream("привет.sav").put('x');
    // The capitals, typed in code page 852.
    const std::string capitals = "\xB5\xAC\xD2\x90\xB7\xD6\x91\x95\xD5\xE0\xE2\xE8\xFC\xE6\x9B\xE9\xDE\xED\xA6"
                                 "\xA4\x8F\xA8\x9D\xE3\x97\x8D\xBD.SAV";
    EXPECT_EQ(fsys::hostPath(capitals, CodePage::cp852), small);
    EXPECT_EQ(fsys::hostPath("\x9F" "au.sav", CodePage::cp852).substr(0, 2), "Č");  // Čau or ČAU
    EXPECT_EQ(fsys::hostPath("\xAC" "AU.sav", CodePage::cp852), "ČAU.sav");
    EXPECT_EQ(fsys::hostPath("cau.sav", CodePage::cp437).substr(0, 2), "Č") << "as the universal edition shows it";
    EXPECT_EQ(fsys::hostPath("cau.sav", CodePage::cp852), "cau.sav") << "the Czech edition types č";
    EXPECT_EQ(fsys::hostPath("??????.sav", CodePage::cp852), "??????.sav");
    EXPECT_EQ(fsys::hostPath("nov\xA0.sav", CodePage::cp852), "nová.sav") << "a new file";
}

}  // namespace
}  // namespace qxb
