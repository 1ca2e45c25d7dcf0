/*
 * Checks the steps that turn a typed line into an order: accented letters are folded, the text is
 * lower-cased, the first and last word are cut out, and synonym tables give a canonical verb and
 * noun. The early tests call these steps directly on short strings. The later ones run readCommand
 * on the virtual console, queueing keys before the call and examining the screen, cursor and
 * stored line after it.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "console/console.h"
#include "console/virtual/virtual_console.h"
#include "game/input/input.h"
#include "game/input/tables.h"
#include "textfiles/cptext.h"

namespace qxb {
namespace {

std::string folded(std::string_view text)
{
    ShortString s(text);
    foldDiacritics(s);
    return std::string(s.view());
}

TEST(FoldDiacritics, ChangesExactlyTheThirtyLettersToTheirBaseLetters)
{
    // Code page 852 code and the base letter it folds to.
    const std::map<unsigned char, char> expected = {
        {0xA0, 'a'}, {0x9F, 'c'}, {0xD4, 'd'}, {0x82, 'e'}, {0xD8, 'e'}, {0xA1, 'i'}, {0xE5, 'n'}, {0xA2, 'o'},
        {0xFD, 'r'}, {0xE7, 's'}, {0x9C, 't'}, {0xA3, 'u'}, {0x85, 'u'}, {0xEC, 'y'}, {0xA7, 'z'}, {0xB5, 'A'},
        {0xAC, 'C'}, {0xD2, 'D'}, {0x90, 'E'}, {0xB7, 'E'}, {0xD6, 'I'}, {0xD5, 'N'}, {0xE0, 'O'}, {0xFC, 'R'},
        {0xE6, 'S'}, {0x9B, 'T'}, {0xE9, 'U'}, {0xDE, 'U'}, {0xED, 'Y'}, {0xA6, 'Z'}};
    // A map keeps one entry per key, so a code listed twice would bring the size below thirty.
    ASSERT_EQ(expected.size(), 30u);
    // Covers the unlisted codes too, which must come back unchanged. An unsigned char counter
    // would wrap from 255 to 0 and never end the loop.
    for (unsigned c = 0; c < 256; ++c) {
        const char byte = static_cast<char>(c);
        const auto row = expected.find(static_cast<unsigned char>(c));
        EXPECT_EQ(folded({&byte, 1}), std::string(1, row == expected.end() ? byte : row->second)) << std::hex << c;
    }
}

TEST(Normalisation, FoldComesBeforeLowerCaseAndNothingElseChanges)
{
    struct Case {
        std::string_view typed;
        std::string_view result;
    };
    const Case cases[] = {
        {"Vezmi KLÍČ"_cp, "vezmi klic"},
        {"ÖL"_cp, "Öl"_cp},  // outside the fold table and outside A..Z
        {"ŽLUŤOUČKÝ KŮŇ"_cp, "zlutoucky kun"},
        {"[@Z`az{]", "[@z`az{]"},
        {"", ""},
    };
    for (const Case& c : cases) {
        ShortString s(c.typed);
        foldDiacritics(s);
        lowerCase(s);
        EXPECT_EQ(s.view(), c.result) << vcon::utf8(c.typed);
    }
}

TEST(SplitCommand, TakesTheFirstAndTheLastWord)
{
    struct Case {
        std::string_view line;
        std::string_view first;
        std::string_view last;
    };
    // The first word ends at the first space after the first character, and the last word is
    // whatever follows the last space, so "take key " gives take and nothing. Without such a space
    // the whole line is the first word and the last is empty.
    const Case cases[] = {
        {"vezmi klic", "vezmi", "klic"},
        {"take the key", "take", "key"},
        {"dej fantu prodavacce", "dej", "prodavacce"},
        {"inventory", "inventory", ""},
        {"inventory ", "inventory", ""},
        {"take key ", "take", ""},
        {"take  key", "take", "key"},
        {" take", " take", ""},   // no space after the first character
        {"  take", " ", "take"},  // the first character is a word of its own
        {" ", " ", ""},
        {"a b", "a", "b"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        // Both outputs start filled, so rows expecting an empty word also prove that splitCommand
        // overwrites old content.
        ShortString first("stale");
        ShortString last("stale");
        splitCommand(ShortString(c.line), first, last);
        EXPECT_EQ(first.view(), c.first) << '"' << c.line << '"';
        EXPECT_EQ(last.view(), c.last) << '"' << c.line << '"';
    }
}

TEST(Vocabulary, VerbsBecomeCanonicalDirectionsStayAndTheRestIsUnknown)
{
    struct Case {
        std::string_view word;
        std::string_view verb;
    };
    // Lookup is by whole word and exact case, so looks and Look both miss. An empty word stays
    // empty, which keeps a missing verb distinct from an unknown one.
    const Case cases[] = {
        {"look", "prozkoumej"}, {"pro", "prozkoumej"}, {"precti", "prozkoumej"}, {"odjisti", "pouzij"},
        {"vem", "seber"},       {"inv", "inventar"},   {"inventory", "inventar"}, {"drop", "poloz"},
        {"plat", "zaplat"},     {"odemci", "odemkni"}, {"nakup", "kup"},          {"uraz", "vylom"},
        {"vypij", "pij"},       {"wait", "cekej"},     {"outrun", "predbihej"},   {"jist", "jez"},
        {"prerizni", "presekni"}, {"klep", "zaklep"},  {"ja", "ano"},             {"no", "ne"},
        {"nein", "ne"},         {"d", "d"},            {"j", "j"},                {"n", "n"},
        {"s", "s"},             {"v", "v"},            {"z", "z"},                {"x", "unknow_operation"},
        {"jih", "unknow_operation"}, {"Look", "unknow_operation"}, {" ", "unknow_operation"},
        {"J", "unknow_operation"}, {"looks", "unknow_operation"}, {"", ""},
    };
    for (const Case& c : cases) {
        ShortString w(c.word);
        normaliseVerb(w);
        EXPECT_EQ(w.view(), c.verb) << '"' << c.word << '"';
    }
}

TEST(Vocabulary, NounsBecomeCanonicalAndTheRestIsUnknown)
{
    struct Case {
        std::string_view word;
        std::string_view noun;
    };
    // A canonical name is accepted as input only if the table lists it as a word: generator maps
    // to itself, while no, the result for fronta, is unknown when typed.
    const Case cases[] = {
        {"many", "penize"},        {"fantu", "fanta"},      {"time", "rad"},           {"dvere", "zamek"},
        {"stravenku", "stravenka"}, {"blevajz", "jidlo"},   {"klic_chemie", "klic"},   {"klic_pocitace", "klic"},
        {"klic_reditelna", "klic"}, {"sekyru", "sekera"},   {"hlavu", "hlava"},        {"book", "knihy"},
        {"board", "nastenka"},     {"walkmen", "walkman"}, {"paper", "papir"},        {"shit", "hovno"},
        {"provaz", "lano"},        {"handgranate", "granat"}, {"generator", "generator"}, {"fr", "francium"},
        {"dislike", "nerad"},      {"fronta", "no"},       {"frontu", "no"},          {"se", "no"},
        {"si", "no"},              {"no", "unknow_subject"}, {"s", "unknow_subject"}, {"Key", "unknow_subject"},
        {"klic_", "unknow_subject"}, {"", ""},
    };
    for (const Case& c : cases) {
        ShortString w(c.word);
        normaliseNoun(w);
        EXPECT_EQ(w.view(), c.noun) << '"' << c.word << '"';
    }
}

// No word stands in two groups, a group is one unbroken run of the table,
// and every word is one the folded, lower-cased command line can hold.
template <std::size_t N>
void expectWellFormed(const Synonym (&table)[N], const char* name)
{
    std::set<std::string_view> words;
    std::set<std::string_view> finishedGroups;
    std::string_view group;
    for (const Synonym& entry : table) {
        EXPECT_TRUE(words.insert(entry.word).second) << name << ": " << entry.word << " twice";
        // A canonical name enters the set when its run starts, so with groups a, a, b, a the last
        // row inserts a again and fails.
        if (entry.canonical != group) {
            EXPECT_TRUE(finishedGroups.insert(entry.canonical).second) << name << ": " << entry.canonical;
            group = entry.canonical;
        }
        EXPECT_FALSE(entry.word.empty()) << name;
        for (char c : entry.word) EXPECT_TRUE((c >= 'a' && c <= 'z') || c == '_') << name << ": " << entry.word;
    }
}

TEST(Vocabulary, TablesAreWellFormed)
{
    expectWellFormed(verbSynonyms, "verbs");
    expectWellFormed(nounSynonyms, "nouns");
}

class ReadCommand : public testing::Test {
protected:
    void SetUp() override
    {
        vcon::reset();
        console::start(CodePage::cp852);
    }
    GameState state;
};

TEST_F(ReadCommand, PromptsTwoRowsBelowAndNormalisesTheLine)
{
    console::gotoXY(20, 10);
    vcon::typeLine("Vezmi KLÍČ"_cp);
    readCommand(state);
    EXPECT_EQ(state.inputLine.view(), "vezmi klic");
    // The screen keeps the line as typed, with Í and Č as 0xD6 and 0xAC; only the stored line is
    // normalised. The prompt is on row 10 + 2 = 12, and three line ends put the cursor on row 15,
    // so the next prompt stands on row 17.
    EXPECT_EQ(vcon::regionBytes(1, 12, 17), "  >  Vezmi KL\xd6\xac  ");
    EXPECT_TRUE(vcon::rowText(11).empty());
    EXPECT_EQ(console::cursorColumn(), 1);
    EXPECT_EQ(console::cursorRow(), 15);

    // F3 at the next prompt brings back the normalised line.
    vcon::typeExtended(console::key::f3);
    vcon::typeKey(console::key::enter);
    readCommand(state);
    EXPECT_EQ(state.inputLine.view(), "vezmi klic");
    EXPECT_EQ(vcon::regionBytes(1, 17, 16), "  >  vezmi klic ");
}

TEST_F(ReadCommand, NearTheBottomThePromptStandsWhereTheCursorIs)
{
    // From row 24 the first line end only moves the cursor to row 25 and two scroll, 24 - 2 = 22;
    // from row 25 all three scroll, 25 - 3 = 22.
    for (const int row : {24, 25}) {
        SetUp();
        console::gotoXY(1, row);
        vcon::typeLine("Seber");
        readCommand(state);
        EXPECT_EQ(state.inputLine.view(), "seber");
        // The three line ends scrolled the prompt's row up to row 22.
        EXPECT_EQ(vcon::rowText(22), ">    Seber") << row;
        EXPECT_EQ(console::cursorRow(), 25);
    }
}

TEST_F(ReadCommand, F4GivesInventoryAndDialogKeysAnEmptyLine)
{
    console::gotoXY(1, 5);
    vcon::typeKeys("skoc");
    vcon::typeExtended(console::key::f4);
    readCommand(state);
    EXPECT_EQ(state.inputLine.view(), "inventory");
    EXPECT_EQ(console::cursorRow(), 10);

    // The stored line is still inventory here, so the empty result shows that F9 replaces it as
    // well as dropping skoc.
    vcon::typeKeys("skoc");
    vcon::typeExtended(console::key::f9);
    readCommand(state);
    EXPECT_TRUE(state.inputLine.empty());
}

}  // namespace
}  // namespace qxb
