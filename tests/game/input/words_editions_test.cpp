// The words of a command line in each edition, as one table: what the Czech
// (and universal) edition and the English edition make of the same typed
// line. The direction letters clash: "n" is up in Czech and north in
// English, "s" north and south, "z" west and wait. Built for every edition;
// each build checks its own column.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "game/input/input.h"
#include "textfiles/cptext.h"

namespace qxb {
namespace {

struct Words {
    std::string_view verb;
    std::string_view noun;
};

struct Case {
    std::string_view typed;
    Words czech;    // the Czech and the universal edition
    Words english;  // the English edition
};

constexpr std::string_view op = "unknow_operation";
constexpr std::string_view subject = "unknow_subject";

constexpr Case cases[] = {
    // the direction letters and words: s north, j south, v east, z west, n up, d down
    {"n", {"n", ""}, {"s", ""}},
    {"s", {"s", ""}, {"j", ""}},
    {"e", {op, ""}, {"v", ""}},
    {"w", {op, ""}, {"z", ""}},
    {"u", {op, ""}, {"n", ""}},
    {"d", {"d", ""}, {"d", ""}},
    {"j", {"j", ""}, {op, ""}},
    {"v", {"v", ""}, {op, ""}},
    {"z", {"z", ""}, {"cekej", ""}},
    {"North", {op, ""}, {"s", ""}},
    {"go west", {op, subject}, {"z", ""}},
    {"climb down the stairs", {op, subject}, {"d", ""}},
    {"go", {op, ""}, {op, ""}},
    {"go home", {op, subject}, {op, subject}},
    // the English shorthand
    {"x", {op, ""}, {"prozkoumej", ""}},
    {"l", {op, ""}, {"", ""}},
    {"look around", {"prozkoumej", subject}, {"", ""}},
    {"look", {"prozkoumej", ""}, {"", ""}},
    {"l food", {op, "jidlo"}, {"prozkoumej", "jidlo"}},
    {"i", {op, ""}, {"inventar", ""}},
    {"inventory", {"inventar", ""}, {"inventar", ""}},
    // the thing acted on: Czech takes the last word, English the first it knows
    {"take the key", {"seber", "klic"}, {"seber", "klic"}},
    {"give fanta to teacher", {"pouzij", subject}, {"pouzij", "fanta"}},
    {"cut rope with axe", {"presekni", "sekera"}, {"presekni", "lano"}},
    {"kill her with the axe", {op, "sekera"}, {"pouzij", "sekera"}},
    {"pick up the meal ticket", {op, subject}, {"seber", "stravenka"}},
    {"look at the notice board", {"prozkoumej", "nastenka"}, {"prozkoumej", "nastenka"}},
    {"examine the timetable", {op, subject}, {"prozkoumej", "rad"}},
    {"throw the francium into the pool", {"pouzij", subject}, {"pouzij", "francium"}},
    {"jump the queue", {"predbihej", subject}, {"predbihej", "no"}},
    {"knock on the door", {"zaklep", subject}, {"zaklep", "no"}},
    {"cut in line", {"presekni", subject}, {"predbihej", "no"}},
    {"take the teacher", {"seber", subject}, {"seber", subject}},
    {"pick up", {op, subject}, {"seber", subject}},
    // the Czech commands stay in the English edition
    {"Vezmi KLIC", {"seber", "klic"}, {"seber", "klic"}},
    {"dej fantu prodavacce", {"pouzij", subject}, {"pouzij", "fanta"}},
    {"predbihej frontu", {"predbihej", "no"}, {"predbihej", "no"}},
    // the Beast's question
    {"yes", {"ano", ""}, {"ano", ""}},
    {"no", {"ne", ""}, {"ne", ""}},
    {"I like learning", {op, subject}, {"inventar", "rad"}},
    {"I don't like it", {op, subject}, {"inventar", "nerad"}},
    {"I do", {op, subject}, {"inventar", "rad"}},
    {"I do not like learning", {op, subject}, {"inventar", "nerad"}},
    {"say no", {op, subject}, {op, "nerad"}},
    {"ucim se rad", {op, "rad"}, {op, "rad"}},
};

TEST(Words, EveryEditionReadsTheTableOfTypedLinesItsOwnWay)
{
    for (const Case& c : cases) {
        ShortString line(c.typed);
        foldDiacritics(line);
        lowerCase(line);
        ShortString verb;
        ShortString noun;
        splitCommand(line, verb, noun);
        normaliseVerb(verb);
        normaliseNoun(noun);
        const Words& expected = englishEdition ? c.english : c.czech;
        EXPECT_EQ(verb.view(), expected.verb) << c.typed;
        EXPECT_EQ(noun.view(), expected.noun) << c.typed;
    }
}

}  // namespace
}  // namespace qxb
