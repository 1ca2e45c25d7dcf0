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
// Has to equal the run of F entries at the front of namedKeys, as namedKey stops its search there;
// a key put in before F10 would push F10 out of reach.
constexpr std::size_t functionKeyCount = 10;

// The control keys by the names a reader knows them by. Ctrl+C is the
// break and Ctrl+M Enter, which no line names; Ctrl+J and Ctrl+@ reach the
// program as other keys.
constexpr NamedKey controlKeys[] = {
    {"Ctrl+A", 1},  {"Ctrl+B", 2},  {"Ctrl+D", 4},  {"Ctrl+E", 5},      {"Ctrl+F", 6},  {"Ctrl+G", 7},
    {"Backspace", key::backspace},  {"Tab", key::tab}, {"Ctrl+K", 11},  {"Ctrl+L", 12}, {"Ctrl+N", 14},
    {"Ctrl+O", 15}, {"Ctrl+P", 16}, {"Ctrl+Q", 17}, {"Ctrl+R", 18},     {"Ctrl+S", 19}, {"Ctrl+T", 20},
    {"Ctrl+U", 21}, {"Ctrl+V", 22}, {"Ctrl+W", 23}, {"Ctrl+X", 24},     {"Ctrl+Y", 25}, {"Ctrl+Z", 26},
    {"Esc", key::escape}, {"Ctrl+\\", 28}, {"Ctrl+]", 29}, {"Ctrl+^", 30}, {"Ctrl+_", 31},
};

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

unsigned char namedControlKey(std::string_view line)
{
    for (const NamedKey& k : controlKeys)
        if (sameIgnoringCase(line, k.name)) return k.code;
    return 0;
}

std::string_view controlKeyName(unsigned char byte)
{
    for (const NamedKey& k : controlKeys)
        if (k.code == byte) return k.name;
    return {};
}

LineKeys keysOfLine(std::string_view line, Input kind, CodePage page, unsigned char sent)
{
    LineKeys given;
    const bool lineOfText = kind == Input::command || kind == Input::text;
    const unsigned char code = sent != 0 ? sent : namedKey(line, lineOfText);
    const char enter = static_cast<char>(key::enter);
    // A function key at a key wait is a command too: kept for the prompt.
    if (kind == Input::key && code >= key::f1 && code <= key::f10) {
        given.kept = keyName(code);
        given.keys = enter;
        return given;
    }
    if (code != 0) {
        given.keys = {static_cast<char>(key::extended), static_cast<char>(code)};
        // F3 on a line of its own: the last command, run at once.
        if (kind == Input::command && code == key::f3) given.keys += enter;
        return given;
    }
    const std::string bytes = lineBytes(line, page);
    switch (kind) {
    case Input::key:
        // Any key goes on; a command typed here is kept for the prompt.
        if (line.find_first_not_of(" \t") != std::string_view::npos) given.kept = line;
        given.keys = enter;
        return given;
    case Input::choice:
        if (line.empty()) {
            given.keys = enter;
        } else if (const unsigned char control = namedControlKey(line); control != 0) {
            // A control key by its name ("Esc" says no to the overwrite question).
            given.keys = static_cast<char>(control);
        } else if (bytes.size() == 1) {
            given.keys = bytes;
        } else {
            given.taken = false;
        }
        return given;
    case Input::text:
    case Input::command:
        break;
    }
    given.keys = bytes + enter;
    return given;
}

std::string lineBytes(std::string_view utf8, CodePage page)
{
    std::string bytes;
    std::size_t at = 0;
    while (at < utf8.size()) {
        // Malformed UTF-8 is looked up as U+FFFD, so a bad sequence does not end the line early.
        const int byte = typedByte(page, nextUtf8(utf8, at).value_or(0xFFFD));
        // Zero is dropped along with the failures, so a line never yields a NUL, which readers of
        // keys take as the start of an extended key.
        if (byte > 0 && byte < 256) bytes += static_cast<char>(byte);
    }
    return bytes;
}

std::string lineText(std::string_view bytes, CodePage page)
{
    std::string out;
    const auto& table = unicodeTable(page);
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        appendUtf8(out, byte < 0x20 ? char32_t{byte} : table[byte]);
    }
    return out;
}

}  // namespace qxb::console
