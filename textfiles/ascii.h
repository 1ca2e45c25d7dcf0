// Case of the ASCII letters, as DOS file names and the programs' menus know
// it: the letters of the code pages above 127 have no case here.
#pragma once

#include <string_view>

namespace qxb {

constexpr char upperCase(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
constexpr unsigned char upperCase(unsigned char c) { return static_cast<unsigned char>(upperCase(static_cast<char>(c))); }

// True when `a` and `b` differ at most in the case of their ASCII letters.
constexpr bool sameIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (upperCase(a[i]) != upperCase(b[i])) return false;
    return true;
}

}  // namespace qxb
