#include "console/key_lines.h"

#include "console/backend.h"
#include "textfiles/transliterate.h"

namespace qxb::console {
namespace {

struct NamedKey {
    std::string_view name;
    unsigned char code;
};

// The function keys first: they are all a command line may name.
constexpr NamedKey namedKeys[] = {
    {"F1", key::f1},     {"F2", key::f2},         {"F3", key::f3},     {"F4", key::f4},
    {"F5", key::f5},     {"F6", key::f6},         {"F7", key::f7},     {"F8", key::f8},
    {"F9", key::f9},     {"F10", key::f10},       {"Up", key::up},     {"Down", key::down},
    {"Left", key::left}, {"Right", key::right},   {"Home", key::home}, {"End", key::end},
    {"PgUp", key::pageUp}, {"PgDn", key::pageDown}, {"Ins", key::insert}, {"Del", key::del},
};
constexpr std::size_t functionKeyCount = 10;

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameLetters(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

// The character of a UTF-8 sequence at `at`, and how many bytes it took; a
// malformed byte is one character that no page shows.
char32_t nextCharacter(std::string_view s, std::size_t& at)
{
    const auto b0 = static_cast<unsigned char>(s[at++]);
    if (b0 < 0x80) return b0;
    const std::size_t length = b0 >= 0xF0 ? 4 : b0 >= 0xE0 ? 3 : b0 >= 0xC0 ? 2 : 0;
    if (length == 0 || at + length - 1 > s.size()) return 0xFFFD;
    char32_t ch = b0 & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const auto b = static_cast<unsigned char>(s[at]);
        if ((b & 0xC0) != 0x80) return 0xFFFD;
        ch = (ch << 6) | (b & 0x3F);
        ++at;
    }
    return ch;
}

}  // namespace

unsigned char namedKey(std::string_view line, bool functionKeysOnly)
{
    const std::size_t count = functionKeysOnly ? functionKeyCount : std::size(namedKeys);
    for (std::size_t i = 0; i < count; ++i)
        if (sameLetters(line, namedKeys[i].name)) return namedKeys[i].code;
    return 0;
}

std::string_view keyName(unsigned char code)
{
    for (const NamedKey& k : namedKeys)
        if (k.code == code) return k.name;
    return {};
}

std::string lineBytes(std::string_view utf8, CodePage page)
{
    std::string bytes;
    std::size_t at = 0;
    while (at < utf8.size()) {
        const int byte = typedByte(page, nextCharacter(utf8, at));
        if (byte > 0 && byte < 256) bytes += static_cast<char>(byte);
    }
    return bytes;
}

std::string bytesUtf8(std::string_view bytes, CodePage page)
{
    std::string out;
    const auto& table = unicodeTable(page);
    for (char c : bytes) appendUtf8(out, table[static_cast<unsigned char>(c)]);
    return out;
}

}  // namespace qxb::console
