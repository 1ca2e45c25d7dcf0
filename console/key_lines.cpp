#include "console/key_lines.h"

#include "console/backend.h"
#include "textfiles/ascii.h"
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

}  // namespace

unsigned char namedKey(std::string_view line, bool functionKeysOnly)
{
    const std::size_t count = functionKeysOnly ? functionKeyCount : std::size(namedKeys);
    for (std::size_t i = 0; i < count; ++i)
        if (sameIgnoringCase(line, namedKeys[i].name)) return namedKeys[i].code;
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
        const int byte = typedByte(page, nextUtf8(utf8, at).value_or(0xFFFD));
        if (byte > 0 && byte < 256) bytes += static_cast<char>(byte);
    }
    return bytes;
}


}  // namespace qxb::console
