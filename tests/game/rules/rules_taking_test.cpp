// The things lying about that are taken once: the row that takes one (its
// answer's lines, its points after the key, the item carried and the place
// changed), then what a second take does.
#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "rules_area_support.h"

namespace qxb {
namespace {

using namespace areatest;

struct Taking {
    const char* row;
    AreaRules rules;
    Place place;
    std::string_view noun;
    std::optional<std::pair<world::Entry, std::uint8_t>> before;  // set first
    std::size_t lines;
    int points;
    carried::Item item;                          // the flag that becomes 1
    std::pair<world::Entry, std::uint8_t> after;  // the entry and its value after
    std::size_t secondTakeLines;                 // 0: no rule answers a second take
};

TEST(TakenOnce, EachThingIsTakenOnceForItsPoints)
{
    const Taking cases[] = {
        {"O1 money", streetRules, {"Ospap_plac", {3, 3, 10}}, "penize", {}, 2, 5, carried::money,
         {world::moneyOnSquare, 2}, 2},  // then O2
        {"S1 meal ticket", groundRules, {"Satna_divky", {2, 4, 1}}, "stravenka", {}, 1, 5, carried::mealTicket,
         {world::mealTicketOnFloor, 2}, 0},
        {"X1 axe", groundRules, {"Pocitace", {3, 1, 1}}, "sekera", {}, 1, 5, carried::axe, {world::axeOnFloor, 2}, 0},
        {"W1 walkman", groundRules, {"WC_divky", {6, 4, 1}}, "walkman", {}, 1, 5, carried::walkman,
         {world::walkmanByCorpse, 2}, 0},
        {"G1 grenade", upperRules, {"Sklad", {4, 3, 0}}, "granat", {{world::informaticsTeacher, 2}}, 1, 5,
         carried::grenade, {world::informaticsTeacher, 3}, 0},
    };
    for (const Taking& c : cases) {
        SCOPED_TRACE(c.row);
        GameState s = gameAt(c.place);
        if (c.before) {
            // Nothing to take until the place is in that state.
            expectNoRule(c.rules, s, "seber", c.noun);
            s.world[c.before->first] = c.before->second;
        }
        give(c.rules, s, "seber", c.noun, c.lines, c.points);
        EXPECT_EQ(s.carried[c.item], 1);
        EXPECT_EQ(s.world[c.after.first], c.after.second);
        if (c.secondTakeLines == 0) {
            expectNoRule(c.rules, s, "seber", c.noun);
        } else {
            const Persistent after = persistent(s);
            give(c.rules, s, "seber", c.noun, c.secondTakeLines, 0);
            EXPECT_EQ(persistent(s), after);
        }
    }
}

}  // namespace
}  // namespace qxb
