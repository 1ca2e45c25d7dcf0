// Texts in the source are UTF-8; the game needs them as code page 852 bytes
// (the Czech edition), as those bytes passed through `transliterate` (the
// universal edition, built with QXB_UNIVERSAL) or as code page 437 bytes of
// its English texts (the English edition, built with QXB_ENGLISH). The
// conversion runs at compile time and a character the code page lacks stops
// the build.
//
// Two forms:
// - tr<"Czech", "English"> is a text the player reads: the Czech original
//   and its English translation side by side. The Czech and universal
//   editions get the Czech text, the English edition the English one. Lines
//   are parted by "\n"; the English text may have more or fewer lines.
// - "Walkman"_cp is a text that is the same in every edition (a name, a
//   frame, a text that is English in the original). In the English edition
//   it may hold no letter outside ASCII, so a Czech text that lacks its
//   translation stops the English build.
//
// editionText<Text, Universal>() and englishText<Text>() give any edition's
// bytes in any build, which is how the tests compare the editions text by
// text.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "textfiles/codepages.h"
#include "textfiles/transliterate.h"

namespace qxb {

enum class Edition { czech, universal, english };

#if defined(QXB_UNIVERSAL) && defined(QXB_ENGLISH)
#error "one edition at a time"
#elif defined(QXB_UNIVERSAL)
inline constexpr Edition edition = Edition::universal;
#elif defined(QXB_ENGLISH)
inline constexpr Edition edition = Edition::english;
#else
inline constexpr Edition edition = Edition::czech;
#endif

inline constexpr bool universalEdition = edition == Edition::universal;
inline constexpr bool englishEdition = edition == Edition::english;
// The code page the edition's texts are written in and its console shows.
inline constexpr CodePage editionPage = edition == Edition::czech ? CodePage::cp852 : CodePage::cp437;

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
void characterOutsideCodePage437();
void brokenUtf8InText();
void czechLetterInATextOfEveryEdition_writeItAsTr();
void englishTranslationMissing();

template <std::size_t Capacity>
struct Converted {
    std::array<char, Capacity + 1> bytes{};  // closing zero kept for the debugger
    std::size_t length = 0;
};

// What a conversion makes of the text: the code page, whether the Czech
// letters become base letters (the universal edition), and whether letters
// beyond ASCII stop the build (a text of every edition in the English one).
struct Target {
    CodePage page;
    bool transliterated;
    bool asciiLettersOnly;
};

template <Utf8Literal Text, Target To>
constexpr auto convertTo()
{
    Converted<Text.size> out{};
    const std::string_view text(Text.chars, Text.size);
    for (std::size_t at = 0; at < text.size();) {
        const std::optional<char32_t> ch = nextUtf8(text, at);
        if (!ch) brokenUtf8InText();
        const int byte = unicodeToByte(To.page, *ch);
        if (byte < 0) {
            if (To.page == CodePage::cp852) characterOutsideCodePage852();
            characterOutsideCodePage437();
        }
        if (To.asciiLettersOnly && *ch >= 0xC0 && *ch < 0x250) czechLetterInATextOfEveryEdition_writeItAsTr();
        auto c = static_cast<unsigned char>(byte);
        if constexpr (To.transliterated) c = transliterate(c);
        out.bytes[out.length++] = static_cast<char>(c);
    }
    return out;
}

// The Czech edition's bytes, or the universal edition's.
template <Utf8Literal Text, bool Universal>
constexpr auto convert()
{
    return convertTo<Text, Target{CodePage::cp852, Universal, false}>();
}

// The English edition's bytes: code page 437. `SameInEveryEdition` refuses
// letters beyond ASCII (a Czech text written as "..."_cp).
template <Utf8Literal Text, bool SameInEveryEdition>
constexpr auto convertEnglish()
{
    return convertTo<Text, Target{CodePage::cp437, false, SameInEveryEdition}>();
}

// The converted text of one edition, kept in static storage.
template <Utf8Literal Text, bool Universal>
struct Holder {
    static constexpr Converted<Text.size> value = convert<Text, Universal>();
};

template <Utf8Literal Text, bool SameInEveryEdition>
struct EnglishHolder {
    static constexpr Converted<Text.size> value = convertEnglish<Text, SameInEveryEdition>();
};

template <Utf8Literal Text, bool Universal>
consteval std::string_view editionText()
{
    return {Holder<Text, Universal>::value.bytes.data(), Holder<Text, Universal>::value.length};
}

template <Utf8Literal Text, bool SameInEveryEdition = false>
consteval std::string_view englishText()
{
    return {EnglishHolder<Text, SameInEveryEdition>::value.bytes.data(),
            EnglishHolder<Text, SameInEveryEdition>::value.length};
}

// A text of every edition, "..."_cp.
template <Utf8Literal Text>
consteval std::string_view commonText()
{
    if constexpr (englishEdition)
        return englishText<Text, true>();
    else
        return editionText<Text, universalEdition>();
}

// A Czech text and its English translation; an empty translation of a text
// that is not empty stops the English build.
template <Utf8Literal Czech, Utf8Literal English>
consteval std::string_view translatedText()
{
    if constexpr (englishEdition) {
        if (English.size == 0 && Czech.size != 0) englishTranslationMissing();
        return englishText<English>();
    } else {
        return editionText<Czech, universalEdition>();
    }
}

}  // namespace cptext

template <cptext::Utf8Literal Text>
consteval std::string_view operator""_cp()
{
    return cptext::commonText<Text>();
}

// A text the player reads, in Czech and in English: tr<"Czech", "English">.
template <cptext::Utf8Literal Czech, cptext::Utf8Literal English>
inline constexpr std::string_view tr = cptext::translatedText<Czech, English>();

// One character constant of the edition: cpChar<"ř">() is 0xFD in the Czech
// edition and 'r' in the universal one. The English edition takes it in code
// page 437, or as the universal edition's letter where 437 lacks it, so the
// fold of typed Czech letters stays the universal edition's.
template <cptext::Utf8Literal Text>
consteval char cpChar()
{
    static_assert(Text.size >= 1);
    constexpr auto converted = cptext::convert<Text, universalEdition || englishEdition>();
    static_assert(converted.length == 1, "cpChar takes exactly one character");
    return converted.bytes[0];
}

}  // namespace qxb
