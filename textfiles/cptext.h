// Texts in the source are UTF-8; the game needs them as bytes of its
// edition's code page. An edition (a row of editions.txt) is a language and
// a code page, given to the build as QXB_LANGUAGE_<language> and
// QXB_CODE_PAGE: the Czech edition's Czech texts in code page 852, the
// universal edition's Czech texts in 437 (852's bytes passed through
// `transliterate`, so the Czech letters 437 lacks become base letters), the
// English edition's English texts in 437. Without them a build is the Czech
// edition. The conversion runs at compile time and a character the code page
// lacks stops the build.
//
// Two forms:
// - tr<"Czech", "English"> is a text the player reads, one column a
//   language in the order of `Language`: the Czech original and its English
//   translation side by side. An edition gets the column of its language.
//   Lines are parted by "\n"; a translation may have more or fewer lines.
//   A new language is a new column.
// - "Walkman"_cp is a text that is the same in every edition (a name, a
//   frame, a text that is English in the original). In an edition of
//   another language than Czech it may hold no letter outside ASCII, so a
//   Czech text that lacks its translation stops that build.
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

// The languages of the texts, in the order of tr<...>'s columns.
enum class Language { cs, en };
inline constexpr std::size_t languageCount = 2;

#if defined(QXB_LANGUAGE_cs) + defined(QXB_LANGUAGE_en) > 1
#error "one language at a time"
#elif defined(QXB_LANGUAGE_en)
inline constexpr Language language = Language::en;
#else
inline constexpr Language language = Language::cs;
#endif

// The code page the edition's texts are written in and its console shows.
#if !defined(QXB_CODE_PAGE)
inline constexpr CodePage editionPage = language == Language::cs ? CodePage::cp852 : CodePage::cp437;
#elif QXB_CODE_PAGE == 852
inline constexpr CodePage editionPage = CodePage::cp852;
#elif QXB_CODE_PAGE == 437
inline constexpr CodePage editionPage = CodePage::cp437;
#else
#error "QXB_CODE_PAGE is 852 or 437"
#endif

// The English texts; the Czech texts in a code page without the Czech
// letters (the universal edition).
inline constexpr bool englishEdition = language == Language::en;
inline constexpr bool universalEdition = language == Language::cs && editionPage == CodePage::cp437;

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

template <Utf8Literal Text, Target To>
struct EditionHolder {
    static constexpr Converted<Text.size> value = convertTo<Text, To>();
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
    if constexpr (language == Language::cs) {
        return editionText<Text, universalEdition>();
    } else {
        return {EditionHolder<Text, Target{editionPage, false, true}>::value.bytes.data(),
                EditionHolder<Text, Target{editionPage, false, true}>::value.length};
    }
}

// The text of column `Column` among the columns given, in the edition's
// code page.
template <std::size_t Column, Utf8Literal Text, Utf8Literal... Rest>
consteval std::string_view columnText()
{
    if constexpr (Column > 0) {
        return columnText<Column - 1, Rest...>();
    } else if constexpr (language == Language::cs) {
        return editionText<Text, universalEdition>();
    } else {
        return {EditionHolder<Text, Target{editionPage, false, false}>::value.bytes.data(),
                EditionHolder<Text, Target{editionPage, false, false}>::value.length};
    }
}

template <Utf8Literal Czech, Utf8Literal... Others>
consteval std::size_t columnSize()
{
    constexpr std::size_t sizes[] = {Czech.size, Others.size...};
    return sizes[static_cast<std::size_t>(language)];
}

// A text in every language: the edition's column. An empty translation of
// a text that is not empty stops the build.
template <Utf8Literal Czech, Utf8Literal... Others>
consteval std::string_view translatedText()
{
    static_assert(1 + sizeof...(Others) == languageCount, "tr<...> takes one text a language: Czech, English");
    if (columnSize<Czech, Others...>() == 0 && Czech.size != 0) englishTranslationMissing();
    return columnText<static_cast<std::size_t>(language), Czech, Others...>();
}

}  // namespace cptext

template <cptext::Utf8Literal Text>
consteval std::string_view operator""_cp()
{
    return cptext::commonText<Text>();
}

// A text the player reads, in every language: tr<"Czech", "English">.
template <cptext::Utf8Literal... Texts>
inline constexpr std::string_view tr = cptext::translatedText<Texts...>();

// One character constant of the edition: cpChar<"ř">() is 0xFD in the Czech
// edition and 'r' in the universal one. The English edition takes it in code
// page 437, or as the universal edition's letter where 437 lacks it, so the
// fold of typed Czech letters stays the universal edition's.
template <cptext::Utf8Literal Text>
consteval char cpChar()
{
    static_assert(Text.size >= 1);
    constexpr auto converted = cptext::convert<Text, editionPage == CodePage::cp437>();
    static_assert(converted.length == 1, "cpChar takes exactly one character");
    return converted.bytes[0];
}

}  // namespace qxb
