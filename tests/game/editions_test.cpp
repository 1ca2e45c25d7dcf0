// The three editions, text by text: every text the game's sources hand to the
// code page conversion (listed by qxb_textscan at build time) is compiled
// here in every edition; the universal texts are compared with the Czech
// ones byte for byte, the English ones are checked for their layout and for
// Czech left in them. The same list, with the readable sources of the data
// files, is read once more for punctuation.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "textfiles/codepages.h"
#include "textfiles/cptext.h"
#include "textfiles/transliterate.h"

namespace {

using qxb::transliterate;

struct EditionRow {
    std::string_view source;     // the literal as the game's source spells it
    std::string_view czech;      // code page 852 bytes
    std::string_view universal;  // the universal edition's bytes
    std::string_view english;    // the English edition's bytes, code page 437 (a text of every
                                 // edition there is the universal one, or the build stops)
    bool translated;             // a tr<"Czech", "English"> pair, not a text of every edition
};

#define QXB_TEXT(text)                                                                                    \
    {#text, qxb::cptext::editionText<text, false>(), qxb::cptext::editionText<text, true>(),               \
     qxb::cptext::editionText<text, true>(), false},
#define QXB_TR(czech, english)                                                                            \
    {#czech, qxb::cptext::editionText<czech, false>(), qxb::cptext::editionText<czech, true>(),           \
     qxb::cptext::englishText<english>(), true},
constexpr EditionRow gameTexts[] = {
#include "edition_texts.h"
};
#undef QXB_TEXT
#undef QXB_TR

#define QXB_STRAY(where) where,
const std::vector<std::string> strayLiterals = {
#include "edition_strays.h"
};
#undef QXB_STRAY

// The 24 code page 852 codes of Czech letters that code page 437 lacks.
constexpr std::array<unsigned char, 24> replacedCodes = {0x85, 0x9b, 0x9c, 0x9f, 0xa6, 0xa7, 0xac, 0xb5,
                                                         0xb7, 0xd2, 0xd4, 0xd5, 0xd6, 0xd8, 0xde, 0xe0,
                                                         0xe5, 0xe6, 0xe7, 0xe9, 0xec, 0xed, 0xfc, 0xfd};

bool isReplacedCode(unsigned char c)
{
    for (unsigned char r : replacedCodes)
        if (r == c) return true;
    return false;
}

TEST(Editions, EveryUniversalTextIsTheTransliteratedCzechTextOfTheSameLength)
{
    for (const EditionRow& row : gameTexts) {
        SCOPED_TRACE(std::string(row.source));
        ASSERT_EQ(row.universal.size(), row.czech.size());
        for (std::size_t i = 0; i < row.czech.size(); ++i) {
            const auto cz = static_cast<unsigned char>(row.czech[i]);
            const auto us = static_cast<unsigned char>(row.universal[i]);
            EXPECT_EQ(us, transliterate(cz)) << "byte " << i;
            EXPECT_FALSE(isReplacedCode(us)) << "byte " << i << " keeps code " << int{us};
            EXPECT_EQ(transliterate(us), us) << "byte " << i << " changes when transliterated again";
        }
    }
}

std::vector<std::string_view> linesOf(std::string_view text)
{
    std::vector<std::string_view> lines;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return lines;
        start = end + 1;
    }
}

// An English text fits wherever its Czech original fits: no more lines, each
// of them within the 77 columns of an answer, the original's indent, and
// nothing but printable ASCII (code page 437 has a few
// Czech letters, é and á among them, which an English text has no use for).
TEST(Editions, EveryEnglishTextFitsWhereItsCzechOriginalFits)
{
    std::size_t translated = 0;
    for (const EditionRow& row : gameTexts) {
        SCOPED_TRACE(std::string(row.source));
        if (!row.translated) continue;
        ++translated;
        const auto czech = linesOf(row.czech);
        const auto english = linesOf(row.english);
        EXPECT_LE(english.size(), czech.size());
        const auto indent = [](std::string_view line) { return line.find_first_not_of(' '); };
        for (std::string_view line : english) {
            EXPECT_LE(line.size(), 77u) << line;
            EXPECT_EQ(indent(line), indent(czech.front())) << line;
            for (char c : line) EXPECT_TRUE(c >= ' ' && c <= '~') << line;
        }
        EXPECT_FALSE(row.english.empty());
    }
    EXPECT_GT(translated, 0u);
}

TEST(Editions, TheScanFoundTheGamesTextsAndNoStrayLiteral)
{
    // A guard that the scan is not empty, not a count to meet.
    EXPECT_GT(std::size(gameTexts), 50u);
    std::string list;
    for (const auto& where : strayLiterals) list += "\n  " + where;
    EXPECT_TRUE(strayLiterals.empty()) << "non-ASCII literals outside \"\"_cp and cpChar:" << list;
}

TEST(Editions, KnownTextsOfBothEditions)
{
    // The success text of the save dialog and a text that stays the same.
    EXPECT_EQ((qxb::cptext::editionText<"Proces byl úspěšně ukončen", false>()),
              "Proces byl \xa3sp\xd8\xe7n\xd8 ukon\x9f" "en");
    EXPECT_EQ((qxb::cptext::editionText<"Proces byl úspěšně ukončen", true>()), "Proces byl \xa3spesne ukoncen");
    EXPECT_EQ((qxb::cptext::editionText<"Název souboru: ", true>()),
              (qxb::cptext::editionText<"Název souboru: ", false>()));
    // The English edition's bytes are code page 437: the frame's corner and
    // the arrow sit at the same codes as in 852.
    EXPECT_EQ((qxb::cptext::englishText<"╔»", true>()), "\xc9\xaf");
    EXPECT_EQ((qxb::cptext::englishText<"Process completed successfully">()), "Process completed successfully");
}

// --- Punctuation of the game's prose ---------------------------------------

// The first two marks of a text that stand where one belongs, or nothing:
// a full stop or comma right after "!" or "?" ("Help!". "BESTIE!,"), any
// mark after a comma, "!" or "?" after a full stop. Closing quotes between
// the two do not part them. An ellipsis, "?!" and the comma after an
// abbreviation ("O.K.,") are ordinary Czech.
std::string doubledMark(std::string_view text)
{
    std::string bare;
    for (char c : text)
        if (c != '"') bare += c;
    for (std::size_t i = 0; i + 1 < bare.size(); ++i) {
        const char first = bare[i];
        const char second = bare[i + 1];
        const bool doubled = ((first == '!' || first == '?') && (second == '.' || second == ',')) ||
                             (first == ',' && std::string_view(".,!?").find(second) != std::string_view::npos) ||
                             (first == '.' && (second == '!' || second == '?'));
        if (doubled) return bare.substr(i, 2);
    }
    return {};
}

TEST(Punctuation, TheCheckFindsDoubledMarksAndLetCzechPunctuationBe)
{
    const std::vector<std::pair<std::string_view, bool>> cases = {
        {"křičí \"Help!\". Mohl by ses", true},
        {"DO TOHO, BESTIE!, PODPORUJTE", true},
        {"Co chceš?, řekl", true},
        {"konec,. a dál", true},
        {"Tak.! Dost", true},
        {"křičí \"Help!\" Mohl by ses", false},
        {"O.K., ale musíš", false},
        {"on chce...", false},
        {"Ty máš klíč?!? Vzdej to", false},
        {"(to jsem sadista, co?).", false},
    };
    for (const auto& [text, doubled] : cases) EXPECT_EQ(doubledMark(text).empty(), !doubled) << text;
}

TEST(Punctuation, NoTextOfTheGameAndNoDataFileDoublesAMark)
{
    for (const EditionRow& row : gameTexts) {
        EXPECT_EQ(doubledMark(row.czech), "") << row.source;
        EXPECT_EQ(doubledMark(row.english), "") << row.source;
    }
    for (std::string_view name : {"story", "lokace10", "lokace0", "lokace1", "lokace2", "lokace3", "en/story",
                                  "en/lokace10", "en/lokace0", "en/lokace1", "en/lokace2", "en/lokace3"}) {
        const auto path = std::filesystem::path(QXB_SOURCE_DIR) / "data" / (std::string(name) + ".txt");
        std::ifstream in(path, std::ios::binary);
        ASSERT_TRUE(in) << path;
        std::string line;
        for (int number = 1; std::getline(in, line); ++number)
            EXPECT_EQ(doubledMark(line), "") << path.filename().string() << ':' << number << ": " << line;
    }
}

// --- No Czech in the English edition -----------------------------------------

const std::vector<std::string_view> dataNames = {"story", "lokace10", "lokace0", "lokace1", "lokace2", "lokace3"};

// The words of a text, folded as the command line folds them (base letters,
// small letters), an apostrophe kept inside ("don't"); `page` tells what the
// bytes are.
void addWords(std::string_view text, qxb::CodePage page, std::set<std::string>& words)
{
    std::string word;
    auto flush = [&] {
        while (word.starts_with('\'')) word.erase(0, 1);
        while (word.ends_with('\'')) word.pop_back();
        if (word.size() > 1) words.insert(word);
        word.clear();
    };
    for (char byte : text) {
        auto c = static_cast<unsigned char>(byte);
        if (page == qxb::CodePage::cp852 && c >= 0x80) c = transliterate(c);
        for (auto [from, to] : {std::pair{0xa0, 'a'}, {0x82, 'e'}, {0xa1, 'i'}, {0xa2, 'o'}, {0xa3, 'u'},
                                {0x90, 'e'}})
            if (c == from) c = static_cast<unsigned char>(to);
        if (c >= 'A' && c <= 'Z') c = static_cast<unsigned char>(c - 'A' + 'a');
        if ((c >= 'a' && c <= 'z') || c >= 0x80 || c == '\'')
            word += static_cast<char>(c);
        else
            flush();
    }
    flush();
}

// The prose of a data source (UTF-8) as code page bytes: the text lines of
// its sections, without the headers and the exit lines.
void addDataWords(const std::string& path, bool story, std::set<std::string>& words, std::string& nonAscii)
{
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    std::string line;
    bool afterHeader = false;
    for (int number = 1; std::getline(in, line); ++number) {
        const bool header = line.starts_with('%') && !line.starts_with("%line");
        const bool exits = afterHeader && !story;
        afterHeader = header;
        if (header || exits) continue;
        if (line.starts_with("%line")) line.erase(0, 5);
        std::string bytes;
        for (std::size_t at = 0; at < line.size();) {
            const std::optional<char32_t> ch = qxb::nextUtf8(line, at);
            if (!ch) continue;
            if (*ch >= 0x80 && *ch < 0x2500 && !nonAscii.ends_with(":" + std::to_string(number) + "\n"))
                nonAscii += path + ":" + std::to_string(number) + "\n";
            const int byte = qxb::unicodeToByte(qxb::CodePage::cp852, *ch);
            bytes += static_cast<char>(byte < 0 ? '?' : byte);
        }
        addWords(bytes, qxb::CodePage::cp852, words);
    }
}

// Words that Czech and English texts share: names, English words the Czech
// texts already use, and Czech words that are English words as well. Read
// one by one; a new entry needs the same care.
const std::set<std::string> sharedWords = {
    // names, and the English and German the Czech edition already speaks
    "ornavex", "corporation", "tarvosk", "pelvard", "droskel", "operation", "olga", "bradlavska", "fanta",
    "walkman", "union", "ospap", "francium", "fr", "handgranate", "grenade",
    "the", "best", "of", "bestie", "sorry", "wolle", "error", "help", "inventory", "zombie", "rock", "hit",
    "ok", "dos", "ii",
    // Czech words that are English words too
    "at", "body", "by", "co", "do", "no", "on", "ten", "to", "disk", "file", "generator", "hard", "idiot", "let", "look", "me", "menu", "much",
    "newton", "over", "problem", "proud", "same", "stare", "student", "system", "torpedo", "want", "what", "you",
    // the help's own command words, and the formula's hydroxide
    "inv", "froh",
    // the keys' names in the lines the waits say
    "enter", "esc",
};

TEST(EnglishEdition, NoCzechLetterAndNoCzechWordIsLeftInItsTextsOrDataFiles)
{
    std::set<std::string> czech;
    std::set<std::string> english;
    std::string czechLetters;
    std::string unused;
    for (const EditionRow& row : gameTexts) {
        if (!row.translated) continue;
        // A pair whose original has no Czech letter is English in both
        // editions (the keys of the help page).
        const bool czechOriginal = std::any_of(row.czech.begin(), row.czech.end(),
                                               [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
        if (czechOriginal) addWords(row.czech, qxb::CodePage::cp852, czech);
        addWords(row.english, qxb::CodePage::cp437, english);
    }
    const auto data = std::filesystem::path(QXB_SOURCE_DIR) / "data";
    for (std::string_view name : dataNames) {
        const std::string file = std::string(name) + ".txt";
        addDataWords((data / file).string(), name == "story", czech, unused);
        addDataWords((data / "en" / file).string(), name == "story", english, czechLetters);
    }
    EXPECT_EQ(czechLetters, "") << "letters beyond ASCII in the English data files";
    ASSERT_GT(czech.size(), 1000u) << "the Czech word list was not read";
    std::string left;
    for (const std::string& word : english)
        if (czech.contains(word) && !sharedWords.contains(word)) left += " " + word;
    EXPECT_EQ(left, "") << "words of the Czech sources in the English edition";
}

// --- The scanner on a small tree of its own --------------------------------

std::string readAll(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

struct ScanResult {
    int exitCode;
    std::string texts;
    std::string strays;
};

ScanResult scanTree(const std::string& name, const std::string& source)
{
    const auto root = std::filesystem::temp_directory_path() /
                      ("qxb-textscan-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "game" / "sub");
    std::ofstream(root / "game" / "sub" / "a.cpp", std::ios::binary) << source;
    std::ofstream(root / "game" / "notes.txt", std::ios::binary) << "\"ignored\"_cp\n";
    const std::string command = std::string("\"") + QXB_TEXTSCAN + "\" \"" + root.string() + "\" \"" +
                                (root / "t.h").string() + "\" \"" + (root / "s.h").string() +
                                "\" game >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    ScanResult result{WIFEXITED(status) ? WEXITSTATUS(status) : -1, readAll(root / "t.h"), readAll(root / "s.h")};
    std::filesystem::remove_all(root);
    return result;
}

TEST(TextScan, FindsEveryConvertedLiteralAndOnlyThose)
{
    const std::string source = R"src(
// "in a comment"_cp and 'ř' in a comment
/* "in a block comment"_cp
   over two lines */
auto a = "první"_cp; auto b = "druhý \"v uvozovkách\" a \\"_cp;
char c = cpChar<"ř">(); char d = cpChar < "Ž" > ();
auto e = "kousek " "a kousek"_cp;
int n = 1'000'000; char q = '"'; auto f = "po čísle"_cp;
auto g = R"x(syrový "text")x"_cp;
auto h = "první"_cp;
auto plain = "ascii only";
auto t = tr<"dvě\n" "řádky", "two\n" "lines">;
)src";
    const ScanResult r = scanTree("texts", source);
    ASSERT_EQ(r.exitCode, 0);
    const std::string expected = std::string("QXB_TEXT(\"první\")\n") +
                                 "QXB_TEXT(\"druhý \\\"v uvozovkách\\\" a \\\\\")\n" + "QXB_TEXT(\"ř\")\n" +
                                 "QXB_TEXT(\"Ž\")\n" + "QXB_TEXT(\"kousek \" \"a kousek\")\n" +
                                 "QXB_TEXT(\"po čísle\")\n" + "QXB_TEXT(R\"x(syrový \"text\")x\")\n" +
                                 "QXB_TR(\"dvě\\n\" \"řádky\", \"two\\n\" \"lines\")\n";
    EXPECT_NE(r.texts.find(expected), std::string::npos) << r.texts;
    EXPECT_EQ(r.texts.find("comment"), std::string::npos) << r.texts;
    EXPECT_EQ(r.texts.find("ignored"), std::string::npos) << r.texts;
    EXPECT_EQ(r.strays.find("QXB_STRAY"), std::string::npos) << r.strays;
}

TEST(TextScan, NamesEveryNonAsciiLiteralOutsideTheConversion)
{
    const std::string source = "auto ok = \"dobře\"_cp;\n"
                               "auto raw = \"špatně\";\n"
                               "char ch = 'ř'; auto other = \"x\"_xy; auto bad = \"é\"_other;\n"
                               "auto ascii = \"fine\";\n"
                               "auto u = u8\"žluť\";\n";
    const ScanResult r = scanTree("strays", source);
    ASSERT_EQ(r.exitCode, 0);
    EXPECT_NE(r.strays.find("QXB_STRAY(\"game/sub/a.cpp:2\")\nQXB_STRAY(\"game/sub/a.cpp:3\")\n"
                            "QXB_STRAY(\"game/sub/a.cpp:3\")\nQXB_STRAY(\"game/sub/a.cpp:5\")\n"),
              std::string::npos)
        << r.strays;
    EXPECT_NE(r.texts.find("QXB_TEXT(\"dobře\")"), std::string::npos);
}

TEST(TextScan, AnUnendedLiteralStopsTheBuild)
{
    EXPECT_NE(scanTree("broken", "auto a = \"never closed;\n").exitCode, 0);
}

}  // namespace
