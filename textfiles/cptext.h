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
#include <optional>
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

template <std::size_t Capacity>
struct Converted {
    std::array<char, Capacity + 1> bytes{};  // closing zero kept for the debugger
    std::size_t length = 0;
};

template <Utf8Literal Text, bool Universal>
constexpr auto convert()
{
    Converted<Text.size> out{};
    const std::string_view text(Text.chars, Text.size);
    for (std::size_t at = 0; at < text.size();) {
        const std::optional<char32_t> ch = nextUtf8(text, at);
        if (!ch) brokenUtf8InText();
        const int byte = unicodeToByte(CodePage::cp852, *ch);
        if (byte < 0) characterOutsideCodePage852();
        auto c = static_cast<unsigned char>(byte);
        if constexpr (Universal) c = transliterate(c);
        out.bytes[out.length++] = static_cast<char>(c);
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
