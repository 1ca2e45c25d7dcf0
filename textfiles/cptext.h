// Texts in the source are UTF-8; the game needs them as code page 852 bytes
// (the Czech edition) or as those bytes passed through `transliterate` (the
// universal edition, built with QXB_UNIVERSAL). The conversion runs at compile
// time: "Proces byl úspěšně ukončen"_cp is a std::string_view of the edition's
// bytes, and a character that code page 852 lacks stops the build.
//
// editionText<Text, Universal>() gives either edition's bytes in any build,
// which is how the tests compare the two editions text by text.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "textfiles/codepages.h"
#include "textfiles/transliterate.h"

namespace qxb {

#ifdef QXB_UNIVERSAL
inline constexpr bool universalEdition = true;
#else
inline constexpr bool universalEdition = false;
#endif

// The code page the edition's texts are in, and the screen shows.
inline constexpr CodePage editionPage = universalEdition ? CodePage::cp437 : CodePage::cp852;

namespace cptext {

template <std::size_t N>
struct Utf8Literal {
    char chars[N]{};
    consteval Utf8Literal(const char (&text)[N])  // NOLINT: implicit on purpose
    {
        for (std::size_t i = 0; i < N; ++i) chars[i] = text[i];
    }
    static constexpr std::size_t size = N - 1;  // without the closing zero
};

// Not constexpr: calling it in a constant expression is what fails the build.
void characterOutsideCodePage852();
void brokenUtf8InText();

struct Decoded {
    char32_t ch;
    std::size_t length;
};

constexpr Decoded decodeUtf8(const char* s, std::size_t at, std::size_t size)
{
    const auto b0 = static_cast<unsigned char>(s[at]);
    if (b0 < 0x80) return {b0, 1};
    std::size_t length = b0 >= 0xF0 ? 4 : b0 >= 0xE0 ? 3 : b0 >= 0xC0 ? 2 : 0;
    if (length == 0 || at + length > size) brokenUtf8InText();
    char32_t ch = b0 & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const auto b = static_cast<unsigned char>(s[at + k]);
        if ((b & 0xC0) != 0x80) brokenUtf8InText();
        ch = (ch << 6) | (b & 0x3F);
    }
    return {ch, length};
}

template <std::size_t Capacity>
struct Converted {
    std::array<char, Capacity + 1> bytes{};  // closing zero kept for the debugger
    std::size_t length = 0;
};

template <Utf8Literal Text, bool Universal>
constexpr auto convert()
{
    Converted<Text.size> out{};
    for (std::size_t at = 0; at < Text.size;) {
        const Decoded d = decodeUtf8(Text.chars, at, Text.size);
        const int byte = unicodeToByte(CodePage::cp852, d.ch);
        if (byte < 0) characterOutsideCodePage852();
        auto c = static_cast<unsigned char>(byte);
        if constexpr (Universal) c = transliterate(c);
        out.bytes[out.length++] = static_cast<char>(c);
        at += d.length;
    }
    return out;
}

// The converted text of one edition, kept in static storage.
template <Utf8Literal Text, bool Universal>
struct Holder {
    static constexpr Converted<Text.size> value = convert<Text, Universal>();
};

template <Utf8Literal Text, bool Universal>
consteval std::string_view editionText()
{
    return {Holder<Text, Universal>::value.bytes.data(), Holder<Text, Universal>::value.length};
}

}  // namespace cptext

template <cptext::Utf8Literal Text>
consteval std::string_view operator""_cp()
{
    return cptext::editionText<Text, universalEdition>();
}

// One character constant of the edition: cpChar<"ř">() is 0xFD in the Czech
// edition and 'r' in the universal one.
template <cptext::Utf8Literal Text>
consteval char cpChar()
{
    static_assert(Text.size >= 1);
    constexpr auto converted = cptext::convert<Text, universalEdition>();
    static_assert(converted.length == 1, "cpChar takes exactly one character");
    return converted.bytes[0];
}

}  // namespace qxb
