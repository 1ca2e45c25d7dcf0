// The street rules, row by row: the row that fires, what it changes, its
// points after the key, and what the same command does the next time.
#include <gtest/gtest.h>

#include "rules_area_support.h"
#include "textfiles/cptext.h"

namespace qxb {
namespace {

using namespace areatest;

// The street places have 10 as their third number. As on the ground floor the column comes second,
// so "z" from {1, 5, 10} leads to {1, 4, 10}.
constexpr Place zastavka{"Zastavka", {4, 1, 10}};
constexpr Place ospapPlac{"Ospap_plac", {3, 3, 10}};
constexpr Place unionShop{"Union", {5, 3, 10}};
constexpr Place predHristem{"Pred_hristem", {1, 5, 10}};
constexpr Place hriste{"Hriste", {1, 4, 10}};

class StreetRules : public ::testing::Test {};

// Expected texts are written as _cp literals and converted here, because the answer rows are
// compared as UTF-8.
std::string utf8(std::string_view cp) { return vcon::utf8(cp); }

TEST_F(StreetRules, TimetableIsAnsweredAndNeutralised)
{
    GameState state = gameAt(zastavka);
    const Outcome out = give(streetRules, state, "prozkoumej", "rad", 3, 0);
    EXPECT_EQ(out.command.verb, "no");
    // The padlock is examined at the gate, so the same words at the stop must find no row.
    expectNoRule(streetRules, gameAt(zastavka), "prozkoumej", "zamek");
}

TEST_F(StreetRules, NothingButTheMoneyIsTakenOnTheSquare)
{
    expectNoRule(streetRules, gameAt(ospapPlac), "seber", "fanta");
}

TEST_F(StreetRules, ShopBeforeTheBottleIsTaken)
{
    GameState state = gameAt(unionShop);
    Outcome out = give(streetRules, state, "kup", "fanta", 1, 0);  // U1
    EXPECT_EQ(out.rows[0], utf8("  Tohle je samoobsluha, rozumíš?"_cp));
    expectNoRule(streetRules, gameAt(unionShop), "zaplat", "");
    GameState moneyed = gameAt(unionShop);
    moneyed.carried[carried::money] = 1;
    moneyed.world[world::moneyOnSquare] = 2;
    expectNoRule(streetRules, moneyed, "zaplat", "");  // nothing to pay for yet
    expectNoRule(streetRules, moneyed, "pouzij", "penize");
    // The exit is opened by hand because the row that punishes leaving looks at the exits. Without
    // an unpaid bottle even an open exit must not trigger it.
    moneyed.exits.set('s');
    expectNoRule(streetRules, moneyed, "s", "");  // leaving is free
}

TEST_F(StreetRules, TakingPayingAndTheSecondTake)
{
    // The test follows fantaInShop through the purchase on one state: taking the bottle sets it to
    // 2 and paying sets it to 3. The payment rows apply while it is 2.
    GameState state = gameAt(unionShop);
    state.carried[carried::money] = 1;
    state.world[world::moneyOnSquare] = 2;
    give(streetRules, state, "seber", "fanta", 2, 5);  // U2
    EXPECT_EQ(state.carried[carried::fanta], 1);
    EXPECT_EQ(state.world[world::fantaInShop], 2);

    Outcome out = give(streetRules, state, "seber", "fanta", 1, 0);  // U3
    EXPECT_EQ(out.rows[0], utf8("  Kams dal oči? Tady už nic neni."_cp));
    // The refusal to sell applies only until the bottle is taken; after that "kup" has no row.
    expectNoRule(streetRules, state, "kup", "fanta");

    // Using the money only gives a hint and costs nothing, so the payment that follows still finds
    // it in the player's pocket.
    out = give(streetRules, state, "pouzij", "penize", 2, 0);  // U5
    EXPECT_EQ(out.rows[0], utf8("  Zajímavý nápad, ale já jsem tak blbý, že mi musíš přesně říct, co s nimi"_cp));
    EXPECT_EQ(out.rows[1], utf8("  chceš vlastně dělat."_cp));

    give(streetRules, state, "zaplat", "unknow_subject", 3, 10);  // U4, any noun
    EXPECT_EQ(state.carried[carried::money], 0);
    EXPECT_EQ(state.world[world::fantaInShop], 3);
    EXPECT_EQ(state.carried[carried::fanta], 1);

    expectNoRule(streetRules, state, "zaplat", "");  // paid already
    state.exits.set('s');
    // The bottle is still carried and the exit is open, so it is the value 3 that lets the player
    // leave.
    expectNoRule(streetRules, state, "s", "");  // and now free to go
}

TEST_F(StreetRules, PayingWithoutMoneyHasNoRule)
{
    GameState state = gameAt(unionShop);
    // The bottle is taken but no money is carried. Neither way of paying has a row then, so the
    // entry cannot reach 3 from here.
    state.world[world::fantaInShop] = 2;
    state.carried[carried::fanta] = 1;
    expectNoRule(streetRules, state, "zaplat", "");
    expectNoRule(streetRules, state, "pouzij", "penize");
}

TEST_F(StreetRules, LeavingWithTheUnpaidBottleKillsOnlyThroughAnExit)
{
    GameState state = gameAt(unionShop);
    state.world[world::fantaInShop] = 2;
    state.carried[carried::fanta] = 1;
    // Only "s" is made an exit. That is why "s" kills with the unpaid bottle while "j" below finds
    // no row.
    state.exits.set('s');
    const Command left = expectDeath(streetRules, state, "s", "", 4);  // U6
    EXPECT_TRUE(left.verb.empty());  // the move step must not walk the new game away
    // "j" is no exit here: no rule, the common move step refuses it.
    expectNoRule(streetRules, state, "j", "");
}

TEST_F(StreetRules, TheGateAndItsPadlock)
{
    // One state runs through the test, so the locked answers must be checked before "vylom" sets
    // gatePadlock to 2 and replaces them.
    GameState state = gameAt(predHristem);
    Outcome out = give(streetRules, state, "prozkoumej", "zamek", 3, 0);  // P1
    EXPECT_EQ(out.command.verb, "no");

    out = give(streetRules, state, "odemkni", "unknow_subject", 1, 0);  // P4
    EXPECT_EQ(out.rows[0], utf8("  Ty máš klíč?!? Vzdej to, tady po dobrém nic nepořídíš."_cp));

    out = give(streetRules, state, "z", "", 1, 0);  // P6
    EXPECT_EQ(out.rows[0], utf8("  Neumíš číst, magore? Je zamčeno!"_cp));
    EXPECT_EQ(out.command.verb, "no");
    EXPECT_EQ(state.position, (Position{1, 5, 10}));
    EXPECT_EQ(state.label, "Pred_hristem");

    give(streetRules, state, "vylom", "zamek", 2, 10);  // P2
    EXPECT_EQ(state.world[world::gatePadlock], 2);

    out = give(streetRules, state, "vylom", "zamek", 1, 0);  // P3
    EXPECT_EQ(out.rows[0], utf8("  Máš sklerózu, nebo co? Zámek už jsi dávno vylomil!"_cp));
    // With the padlock broken off, unlocking has no row any more.
    expectNoRule(streetRules, state, "odemkni", "zamek");

    // The same "z" that was refused now moves the player from {1, 5, 10} to {1, 4, 10}. The verb
    // becomes "no" so that the common move step does not move again.
    const Command walked = giveSilently(streetRules, state, "z", "");  // P5
    EXPECT_EQ(walked.verb, "no");
    EXPECT_EQ(state.position, (Position{1, 4, 10}));
    EXPECT_EQ(state.label, "Hriste");
}

TEST_F(StreetRules, TheFantaTakesThePlayerIntoTheSchool)
{
    GameState state = gameAt(hriste);
    // The value 3 means the bottle has been paid for, which is the state in which a player can
    // bring it here.
    state.world[world::fantaInShop] = 3;
    state.carried[carried::fanta] = 1;
    give(streetRules, state, "pouzij", "fanta", 7, 20);  // H1
    EXPECT_EQ(state.carried[carried::fanta], 0);
    // Entering the school changes the location file, the position and the label together, as the
    // new position belongs to the other file's map.
    EXPECT_EQ(state.locationFile, "lokace1.tex");
    EXPECT_EQ(state.position, (Position{3, 4, 1}));
    EXPECT_EQ(state.label, "Chodba_hriste");
}

TEST_F(StreetRules, ThePeTeacherChasesAnyoneElse)
{
    GameState state = gameAt(hriste);
    Outcome out = give(streetRules, state, "pouzij", "fanta", 2, 0);  // H2
    EXPECT_EQ(out.rows[0], utf8("  Nic takového nemáš, ty pako."_cp));
    EXPECT_EQ(out.rows[1], utf8("  Jestli to tak nutně potřebuješ, běž si to někam ukrást."_cp));
    EXPECT_EQ(state.label, "Beh");

    // Each case starts from a new state because the chase changes the label to "Beh", where the
    // rows of Hriste no longer apply.
    state = gameAt(hriste);
    state.carried[carried::money] = 1;
    state.world[world::moneyOnSquare] = 2;
    give(streetRules, state, "pouzij", "penize", 2, 0);  // H3
    EXPECT_EQ(state.label, "Beh");

    // No money is given here, so "pouzij penize" falls through to the silent chase instead of the
    // two-line answer above.
    for (std::string_view verb : {"inventar", "s", "unknow_operation", "pouzij"}) {  // H4
        state = gameAt(hriste);
        giveSilently(streetRules, state, verb, "penize");
        EXPECT_EQ(state.label, "Beh") << verb;
        // Only the label changes in the chase; the position stays that of the playground.
        EXPECT_EQ(state.position, hriste.position);
    }
    expectNoRule(streetRules, gameAt(hriste), "", "");  // an empty command changes nothing
}

TEST_F(StreetRules, OtherStreetPlacesHaveNoRules)
{
    // Two places and four verbs make eight checks, including taking and using the money, which
    // have rows elsewhere in the street.
    for (const Place& place : {Place{"Rozcesti", {2, 5, 10}}, Place{"Union_plac", {4, 3, 10}}})
        for (std::string_view verb : {"seber", "z", "pouzij", "unknow_operation"})
            expectNoRule(streetRules, gameAt(place), verb, "penize");
}

}  // namespace
}  // namespace qxb
