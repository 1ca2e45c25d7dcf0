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
    std::optional<std::pair<std::size_t, std::uint8_t>> before;  // world entry set first
    std::size_t lines;
    int points;
    std::size_t carried;                      // the flag that becomes 1
    std::pair<std::size_t, std::uint8_t> world;  // the entry and its value after
    std::size_t secondTakeLines;              // 0: no rule answers a second take
};

TEST(TakenOnce, EachThingIsTakenOnceForItsPoints)
{
    const Taking cases[] = {
        {"O1 money", streetRules, {"Ospap_plac", {3, 3, 10}}, "penize", {}, 2, 5, 0, {0, 2}, 2},  // then O2
        {"S1 meal ticket", groundRules, {"Satna_divky", {2, 4, 1}}, "stravenka", {}, 1, 5, 2, {3, 2}, 0},
        {"X1 axe", groundRules, {"Pocitace", {3, 1, 1}}, "sekera", {}, 1, 5, 4, {6, 2}, 0},
        {"W1 walkman", groundRules, {"WC_divky", {6, 4, 1}}, "walkman", {}, 1, 5, 6, {11, 2}, 0},
        {"G1 grenade", upperRules, {"Sklad", {4, 3, 0}}, "granat", {{13, 2}}, 1, 5, 8, {13, 3}, 0},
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
        EXPECT_EQ(s.carried[c.carried], 1);
        EXPECT_EQ(s.world[c.world.first], c.world.second);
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
