#include "console/browser/dom_keys.h"

#include <array>
#include <optional>

#include "console/pc_keys.h"
#include "textfiles/codepages.h"

namespace qxb::console::browser {
namespace {

using Kind = KeyMeaning::Kind;

// Keys the browser keeps whatever the PC would make of them: plain F11 (the
// full screen), Ctrl with W, T or N (closing the tab, a new tab or window).
constexpr std::array<std::string_view, 3> browserCtrlKeys = {"KeyW", "KeyT", "KeyN"};

// The one character `text` holds, if it is one.
std::optional<char32_t> singleCharacter(std::string_view text)
{
    if (text.empty()) return std::nullopt;
    std::size_t at = 0;
    const std::optional<char32_t> ch = nextUtf8(text, at);
    if (!ch || at != text.size()) return std::nullopt;
    return ch;
}

}  // namespace

KeyMeaning meaningOf(const DomKey& k)
{
    if (k.meta) return {};
    const bool ctrl = k.ctrl && !k.altGraph;
    const bool alt = k.alt && !k.altGraph;
    if (k.code == "F11" && !k.shift && !ctrl && !alt) return {};
    if (ctrl && !alt) {
        if (k.shift && k.code.substr(0, 3) == "Key") return {};
        for (std::string_view code : browserCtrlKeys)
            if (code == k.code) return {};
    }
    // The keypad types digits when the browser says it did.
    const std::optional<char32_t> typed = singleCharacter(k.key);
    const bool numLock = k.code.substr(0, 6) == "Numpad" && typed && *typed >= '0' && *typed <= '9';
    const pckeys::Press press = pckeys::fromDomCode(k.code, {k.shift, ctrl, alt, numLock});
    switch (press.kind) {
    case pckeys::Kind::byte:
        return {Kind::character, press.code, 0};
    case pckeys::Kind::extended:
        return {Kind::extended, 0, press.code};
    case pckeys::Kind::breakKey:
        return {Kind::breakKey, 0, 0};
    case pckeys::Kind::none:
        break;
    }
    // A key that types: the character the player's layout gives.
    if (!ctrl && !alt && typed && *typed >= 0x20 && *typed != 0x7F) return {Kind::character, *typed, 0};
    return {};  // Dead, Unidentified (a touch keyboard's text comes as text), Shift...
}

}  // namespace qxb::console::browser
