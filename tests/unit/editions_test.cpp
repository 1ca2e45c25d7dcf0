// The two editions, text by text: every text the game's sources hand to the
// code page conversion (listed by qxb_textscan at build time) is compiled
// here in both editions and compared byte for byte.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "textfiles/cptext.h"
#include "textfiles/transliterate.h"

namespace {

using qxb::transliterate;

// One text in three forms. The views point at constants, so a row owns nothing and can be built at
// compile time.
struct EditionRow {
    std::string_view source;     // the literal as the game's source spells it
    std::string_view czech;      // code page 852 bytes
    std::string_view universal;  // the universal edition's bytes
};

// Stringizing keeps the literal's quotes, escapes and adjacent pieces as written, while the same
// argument, used as a template argument, is converted for each edition. The trailing comma makes
// every QXB_TEXT line of the included list one array element.
#define QXB_TEXT(text) {#text, qxb::cptext::editionText<text, false>(), qxb::cptext::editionText<text, true>()},
constexpr EditionRow gameTexts[] = {
#include "edition_texts.h"
};
#undef QXB_TEXT

#define QXB_STRAY(where) where,
// A vector and not an array, because the list is expected to be empty and an array cannot have
// zero elements.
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

// Compares each pair of texts byte by byte. The check against replacedCodes is needed beside the
// one against transliterate: a code that transliterate forgot would be equal on both sides and
// pass the first check.
TEST(Editions, EveryUniversalTextIsTheTransliteratedCzechTextOfTheSameLength)
{
    for (const EditionRow& row : gameTexts) {
        SCOPED_TRACE(std::string(row.source));
        // Must stop the test on a mismatch, since the loop below uses one index for both texts.
        ASSERT_EQ(row.universal.size(), row.czech.size());
        for (std::size_t i = 0; i < row.czech.size(); ++i) {
            // Plain char may be signed, and 0xd8 would then compare as -40 instead of 216.
            const auto cz = static_cast<unsigned char>(row.czech[i]);
            const auto us = static_cast<unsigned char>(row.universal[i]);
            EXPECT_EQ(us, transliterate(cz)) << "byte " << i;
            EXPECT_FALSE(isReplacedCode(us)) << "byte " << i << " keeps code " << int{us};
            EXPECT_EQ(transliterate(us), us) << "byte " << i << " changes when transliterated again";
        }
    }
}

TEST(Editions, TheScanFoundTheGamesTextsAndNoStrayLiteral)
{
    // A guard that the scan is not empty, not a count to meet.
    EXPECT_GT(std::size(gameTexts), 50u);
    // Collects every place first, so that one failure names them all.
    std::string list;
    for (const auto& where : strayLiterals) list += "\n  " + where;
    EXPECT_TRUE(strayLiterals.empty()) << "non-ASCII literals outside \"\"_cp and cpChar:" << list;
}

TEST(Editions, KnownTextsOfBothEditions)
{
    // The success text of the save dialog and a text that stays the same.
    EXPECT_EQ((qxb::cptext::editionText<"Proces byl úspěšně ukončen", false>()),
              "Proces byl \xa3sp\xd8\xe7n\xd8 ukon\x9f" "en");
    // Only the letters missing from page 437 change: 0xd8 becomes e, 0xe7 s and 0x9f c, while 0xa3
    // stays.
    EXPECT_EQ((qxb::cptext::editionText<"Proces byl úspěšně ukončen", true>()), "Proces byl \xa3spesne ukoncen");
    // The only accented letter here is á, whose code both pages share, so the editions agree.
    EXPECT_EQ((qxb::cptext::editionText<"Název souboru: ", true>()),
              (qxb::cptext::editionText<"Název souboru: ", false>()));
}

// --- The scanner on a small tree of its own --------------------------------

std::string readAll(const std::filesystem::path& path)
{
    // A file that cannot be opened gives an empty string, so callers check the scanner's exit code
    // before they trust the text.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// What one scanner run left behind: its exit code, or -1 when the command did not exit normally,
// and the contents of its two output files.
struct ScanResult {
    int exitCode;
    std::string texts;
    std::string strays;
};

// Builds a small source tree, runs the scanner on its game directory and reads both outputs. The
// process id and the test's name keep parallel runs apart, and the tree is removed before and
// after, so no old output can be taken for a new one.
ScanResult scanTree(const std::string& name, const std::string& source)
{
    const auto root = std::filesystem::temp_directory_path() /
                      ("qxb-textscan-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "game" / "sub");
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // scanner starts.
    std::ofstream(root / "game" / "sub" / "a.cpp", std::ios::binary) << source;
    // Holds a _cp literal in a file that is not C++ source; its text must not turn up in the list.
    std::ofstream(root / "game" / "notes.txt", std::ios::binary) << "\"ignored\"_cp\n";
    const std::string command = std::string("\"") + QXB_TEXTSCAN + "\" \"" + root.string() + "\" \"" +
                                (root / "t.h").string() + "\" \"" + (root / "s.h").string() +
                                "\" game >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    // std::system gives a wait status, not the exit code, so it has to be unpacked. The outputs
    // are read here, before the tree is removed.
    ScanResult result{WIFEXITED(status) ? WEXITSTATUS(status) : -1, readAll(root / "t.h"), readAll(root / "s.h")};
    std::filesystem::remove_all(root);
    return result;
}

TEST(TextScan, FindsEveryConvertedLiteralAndOnlyThose)
{
    // Each line is a trap for a simple search: literals in comments, escaped quotes, spaces inside
    // cpChar, adjacent pieces, digit separators and a quoted quote mark that look like openings,
    // and a raw string with quotes inside. The outer delimiter src lets the inner raw string end
    // without ending this one.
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
)src";
    const ScanResult r = scanTree("texts", source);
    ASSERT_EQ(r.exitCode, 0);
    // One unbroken run, so the texts must come in source order with nothing between them. Adjacent
    // pieces stay in one entry, and escapes and raw strings keep their spelling.
    const std::string expected = std::string("QXB_TEXT(\"první\")\n") +
                                 "QXB_TEXT(\"druhý \\\"v uvozovkách\\\" a \\\\\")\n" + "QXB_TEXT(\"ř\")\n" +
                                 "QXB_TEXT(\"Ž\")\n" + "QXB_TEXT(\"kousek \" \"a kousek\")\n" +
                                 "QXB_TEXT(\"po čísle\")\n" + "QXB_TEXT(R\"x(syrový \"text\")x\")\n";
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
    // Stray literals do not make the scanner fail; it only lists them, and the test over
    // strayLiterals turns the list into a failure.
    ASSERT_EQ(r.exitCode, 0);
    EXPECT_NE(r.strays.find("QXB_STRAY(\"game/sub/a.cpp:2\")\nQXB_STRAY(\"game/sub/a.cpp:3\")\n"
                            "QXB_STRAY(\"game/sub/a.cpp:3\")\nQXB_STRAY(\"game/sub/a.cpp:5\")\n"),
              std::string::npos)
        << r.strays;
    EXPECT_NE(r.texts.find("QXB_TEXT(\"dobře\")"), std::string::npos);
}

TEST(TextScan, AnUnendedLiteralStopsTheBuild)
{
    // The line ends before a closing quote, which the scanner must report by its exit code.
    EXPECT_NE(scanTree("broken", "auto a = \"never closed;\n").exitCode, 0);
}

}  // namespace
