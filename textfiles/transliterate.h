// The universal edition's character table: the Czech letters that code page
// 437 lacks become their base letters; every other byte stays. The game's
// build and the installer use this one table.
#pragma once

#include "textfiles/codepages.h"

namespace qxb {

constexpr unsigned char transliterate(unsigned char c)
{
    switch (c) {
    case 0x85: return 'u';  // ů
    case 0x9b: return 'T';  // Ť
    case 0x9c: return 't';  // ť
    case 0x9f: return 'c';  // č
    case 0xa6: return 'Z';  // Ž
    case 0xa7: return 'z';  // ž
    case 0xac: return 'C';  // Č
    case 0xb5: return 'A';  // Á
    case 0xb7: return 'E';  // Ě
    case 0xd2: return 'D';  // Ď
    case 0xd4: return 'd';  // ď
    case 0xd5: return 'N';  // Ň
    case 0xd6: return 'I';  // Í
    case 0xd8: return 'e';  // ě
    case 0xde: return 'U';  // Ů
    case 0xe0: return 'O';  // Ó
    case 0xe5: return 'n';  // ň
    case 0xe6: return 'S';  // Š
    case 0xe7: return 's';  // š
    case 0xe9: return 'U';  // Ú
    case 0xec: return 'y';  // ý
    case 0xed: return 'Y';  // Ý
    case 0xfc: return 'R';  // Ř
    case 0xfd: return 'r';  // ř
    default: return c;
    }
}

constexpr char transliterate(char c)
{
    return static_cast<char>(transliterate(static_cast<unsigned char>(c)));
}

// The byte of `page` a typed character gives, or -1 when it has none.
// DEPARTS: a Czech letter that code page 437 lacks gives its base letter,
// as the universal edition writes it: "řád" typed is "rád".
constexpr int typedByte(CodePage page, char32_t ch)
{
    const int byte = unicodeToByte(page, ch);
    if (byte >= 0 || page != CodePage::cp437) return byte;
    const int czech = unicodeToByte(CodePage::cp852, ch);
    if (czech >= 0x80) {
        const unsigned char base = transliterate(static_cast<unsigned char>(czech));
        if (base < 0x80) return base;
    }
    return -1;
}

}  // namespace qxb
