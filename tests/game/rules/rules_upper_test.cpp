// The cellar and upper-floor rules, row by row: which row fires, what it
// changes, what it awards after the key, what the next take does, and the
// exact texts where the game quotes them.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "rules_area_support.h"

namespace qxb {
namespace {

using namespace areatest;

// Runs the area rules of seven places against hand-set game states. A test builds a state with
// at(), sets the world stages and carried flags a rule looks at, and passes verb and noun to
// give(), giveSilently(), expectDeath() or expectNoRule(). Many tests go on with the same state,
// so the order of their commands matters: one rule's change is the next one's condition. The last
// tests send commands through handleAction instead, where the area rules meet the common commands
// and the score is kept.
constexpr Place sklad{"Sklad", {4, 3, 0}};
constexpr Place chodba11{"Chodba1_1", {4, 3, 2}};
constexpr Place biologie{"Biologie", {5, 2, 2}};
constexpr Place chodba21{"Chodba2_1", {4, 3, 3}};
constexpr Place fyzika{"Kabinet_fyzika", {3, 3, 3}};
constexpr Place chodba23{"Chodba2_3", {6, 3, 3}};
constexpr Place chemie{"Kabinet_chemie", {6, 2, 3}};

// Expected as the first answer row when the step to the chemistry office is refused for want of
// its key.
constexpr std::string_view lockedDoor = "  Dveře jsou zamčeny a ty nemáš vhodný klíč.";

class UpperRules : public ::testing::Test {
protected:
    // A fresh console for each test, so rows and keys left by an earlier one cannot be counted in
    // the next.
    void SetUp() override { freshConsole(); }
    GameState at(const Place& place) { return gameAt(place); }
};

TEST_F(UpperRules, TheRopeIsCutWithTheAxe)
{
    GameState s = at(chodba11);
    s.world[world::axeOnFloor] = 2;
    s.carried[carried::axe] = 1;
    // The last two arguments are the number of answer rows and the points. Using the axe gives 2
    // rows and 0 points and leaves the teacher at stage 1, so the cut below can still be made.
    Outcome hint = give(upperRules, s, "pouzij", "sekera", 2, 0);  // L2
    ASSERT_EQ(hint.rows.size(), 2u);
    EXPECT_EQ(hint.rows[0], "  O.K., ale musíš říct (sorry - napsat), co přesně s tou sekerou chceš");
    EXPECT_EQ(hint.rows[1], "  vyvádět (to jsem sadista, co?).");
    EXPECT_EQ(s.world[world::informaticsTeacher], 1);  // she keeps climbing

    // Cutting moves informaticsTeacher from 1 to 2 and leaves the axe in hand.
    give(upperRules, s, "presekni", "lano", 4, 15);  // L1
    EXPECT_EQ(s.world[world::informaticsTeacher], 2);
    EXPECT_EQ(s.carried[carried::axe], 1);
    // From stage 2 the corridor has no rule for these verbs, not even for a second cut, although
    // the axe is still carried.
    for (std::string_view verb : {"s", "inventar", "presekni", "pouzij"})
        expectNoRule(upperRules, s, verb, verb == "presekni" ? "lano" : "");
}

TEST_F(UpperRules, WhileTheInformaticsTeacherClimbsEveryOtherCommandKills)
{
    struct Try {
        std::string_view verb, noun;
        bool axe;
    };
    // The two axe commands appear here without the axe: what spares the player in the test above
    // is the carried flag, not the words. The unknown verb shows that L3 catches whatever the
    // earlier rules did not take.
    for (const Try t : {Try{"s", "", true}, Try{"d", "", true}, Try{"inventar", "", true},
                        Try{"presekni", "lano", false}, Try{"pouzij", "sekera", false},
                        Try{"zaklep", "", true}, Try{"unknow_operation", "lano", true}}) {
        SCOPED_TRACE(std::string(t.verb) + " " + std::string(t.noun));
        // A new state for each try, so one death cannot affect the next.
        GameState s = at(chodba11);
        s.carried[carried::axe] = t.axe ? 1 : 0;
        // The death leaves "no"/"no" as the command, so the words that were typed are gone for
        // whatever handles the command next.
        const Command left = expectDeath(upperRules, s, t.verb, t.noun, 4);  // L3
        EXPECT_EQ(left.verb, "no");
        EXPECT_EQ(left.noun, "no");
    }
    // The empty command is the exception to the catch-all: the teacher is at her first stage here
    // and still nothing fires.
    expectNoRule(upperRules, at(chodba11), "", "");
}

TEST_F(UpperRules, TheHeadsOfficeKeyLiesInTheStraw)
{
    GameState s = at(biologie);
    expectNoRule(upperRules, s, "seber", "klic");  // the teacher still lectures
    // Stage 2 opens I1, and taking the key moves the stage to 3. The stage therefore keeps the key
    // from being taken twice.
    s.world[world::biologyTeacher] = 2;
    give(upperRules, s, "seber", "klic", 1, 5);  // I1
    EXPECT_EQ(s.carried[carried::headsOfficeKey], 1);
    EXPECT_EQ(s.world[world::biologyTeacher], 3);
    expectNoRule(upperRules, s, "seber", "klic");
}

TEST_F(UpperRules, KnockingAtThePhysicsOfficeCountsOnce)
{
    GameState s = at(chodba21);
    // F1 fires whatever the noun: here it is "zamek", and the dispatch test below knocks with
    // none. The verb becomes "no", which keeps the common knock from answering as well.
    Outcome knock = give(upperRules, s, "zaklep", "zamek", 2, 5);  // F1
    EXPECT_EQ(s.world[world::physicsTeacher], 2);
    EXPECT_EQ(knock.command.verb, "no");
    expectNoRule(upperRules, s, "zaklep", "");
}

TEST_F(UpperRules, ThePhysicsTeacherAndHisGenerator)
{
    GameState s = at(fyzika);
    s.world[world::physicsTeacher] = 2;
    // The axe has left the floor but is not in the inventory, which shows that F3 goes by the
    // carried flag.
    s.world[world::axeOnFloor] = 2;
    s.carried[carried::axe] = 0;
    expectNoRule(upperRules, s, "pouzij", "granat");  // not carried
    expectNoRule(upperRules, s, "pouzij", "sekera");
    expectNoRule(upperRules, s, "seber", "generator");  // not yet blown up
    expectNoRule(upperRules, s, "s", "");

    s.world[world::informaticsTeacher] = 3;
    s.carried[carried::grenade] = 1;
    // F2 clears the grenade and moves physicsTeacher from 2 to 3. The verb stays "pouzij", unlike
    // after the knock, so the common commands still see it.
    Outcome boom = give(upperRules, s, "pouzij", "granat", 4, 15);  // F2
    EXPECT_EQ(s.carried[carried::grenade], 0);
    EXPECT_EQ(s.world[world::physicsTeacher], 3);
    EXPECT_EQ(boom.command.verb, "pouzij");

    expectNoRule(upperRules, s, "j", "");  // nobody watches the door any more
    // The generator needs stage 3 and leaves stage 4, so a second take finds no rule.
    give(upperRules, s, "seber", "generator", 1, 5);  // F5
    EXPECT_EQ(s.carried[carried::generator], 1);
    EXPECT_EQ(s.world[world::physicsTeacher], 4);
    expectNoRule(upperRules, s, "seber", "generator");
}

TEST_F(UpperRules, AfterTheKnockTheAxeAndTheWayOutKill)
{
    GameState s = at(fyzika);
    s.world[world::physicsTeacher] = 2;
    s.carried[carried::axe] = 1;
    s.carried[carried::grenade] = 1;
    const Command axe = expectDeath(upperRules, s, "pouzij", "sekera", 2);  // F3
    EXPECT_EQ(axe.verb, "pouzij");
    // The same state serves for both deaths. F4 needs stage 2, since at stage 3 the same "j" was
    // free in the test above.
    const Command away = expectDeath(upperRules, s, "j", "", 2);  // F4
    EXPECT_EQ(away.verb, "no");
}

TEST_F(UpperRules, TheChemistryOfficeDoorOpensSilentlyWithItsKey)
{
    GameState s = at(chodba23);
    s.carried[carried::computerRoomKey] = 1;
    s.carried[carried::headsOfficeKey] = 1;  // other keys do not open it
    // The two other keys make sure that F7 asks for the right key and not for just any. Verb "no"
    // and the unchanged position mean that the step is used up.
    Outcome refused = give(upperRules, s, "z", "", 1, 0);  // F7
    EXPECT_EQ(refused.rows[0], lockedDoor);
    EXPECT_EQ(refused.command.verb, "no");
    EXPECT_EQ(s.position, chodba23.position);
    expectNoRule(upperRules, s, "j", "");

    s.carried[carried::chemistryOfficeKey] = 1;
    // F6 makes the move itself, from column 3 to column 2, and sets the label. The verb is then
    // "no", so no second step can follow from the same command.
    const Command moved = giveSilently(upperRules, s, "z", "");  // F6
    EXPECT_EQ(moved.verb, "no");
    EXPECT_EQ(s.position, (Position{6, 2, 3}));
    EXPECT_EQ(s.label, "Kabinet_chemie");
}

TEST_F(UpperRules, FranciumAndTheGeneratorInTheChemistryOffice)
{
    GameState s = at(chemie);
    expectNoRule(upperRules, s, "pouzij", "generator");  // not carried
    s.world[world::physicsTeacher] = 4;
    s.carried[carried::generator] = 1;
    // The generator is kept after use. What stops a second use is chemistryTeacher, now 2.
    give(upperRules, s, "pouzij", "generator", 3, 15);  // F9
    EXPECT_EQ(s.world[world::chemistryTeacher], 2);
    EXPECT_EQ(s.carried[carried::generator], 1);
    expectNoRule(upperRules, s, "pouzij", "generator");

    give(upperRules, s, "seber", "francium", 1, 5);  // F8
    EXPECT_EQ(s.carried[carried::francium], 1);
    EXPECT_EQ(s.world[world::franciumOnShelf], 2);
    expectNoRule(upperRules, s, "seber", "francium");

    // Here chemistryTeacher is still 1: taking the francium neither needs nor changes that stage.
    GameState early = at(chemie);  // the francium does not wait for the teacher
    give(upperRules, early, "seber", "francium", 1, 5);
    EXPECT_EQ(early.world[world::chemistryTeacher], 1);
}

TEST_F(UpperRules, AnEmptyCommandDoesNothingAnywhere)
{
    for (const Place& place : {sklad, chodba11, biologie, chodba21, fyzika, chodba23, chemie}) {
        // Every world entry gets the same stage and everything is carried, so many conditions hold
        // at once, including the climbing teacher at stage 1. Seven places with two stages make 14
        // states.
        for (std::uint8_t stage : {1, 2}) {
            GameState s = at(place);
            s.world.fill(stage);
            s.carried.fill(1);
            expectNoRule(upperRules, s, "", "");
        }
    }
}

TEST_F(UpperRules, RowsBelongToTheirOwnLocation)
{
    // These places are neighbours of the ones with rules: Chodba1_2 is row 5 and Chodba1_1 row 4
    // of the same column and floor. In each, the state and command would fire a rule next door.
    GameState s = at({"Chodba1_2", {5, 3, 2}});
    s.carried[carried::axe] = 1;
    expectNoRule(upperRules, s, "s", "");  // the rope is Chodba1_1's
    expectNoRule(upperRules, at({"Chodba2_2", {5, 3, 3}}), "zaklep", "");
    GameState chem = at({"Chemie", {7, 2, 3}});
    chem.carried[carried::generator] = 1;
    expectNoRule(upperRules, chem, "pouzij", "generator");
}

// Through handleAction: the area rows together with the common commands.
class UpperThroughDispatch : public UpperRules {};

TEST_F(UpperThroughDispatch, TheSecondKnockIsTheCommonKnockOnTheHead)
{
    GameState s = at(chodba21);
    freshConsole();
    // One key is queued for the one wait expected. keysLeft() at 0 then proves that the answer did
    // stop for a key.
    vcon::typeKeys(" ", keyTime);
    handleAction(s, "zaklep", "");
    EXPECT_EQ(vcon::keysLeft(), 0u);
    EXPECT_EQ(answerRows().size(), 2u);
    EXPECT_EQ(s.score, 5);

    freshConsole();
    vcon::typeKeys(" ", keyTime);
    handleAction(s, "zaklep", "");
    EXPECT_EQ(vcon::keysLeft(), 0u);
    // The area rule is spent, so the common knock answers with one row and the score stays at 5.
    EXPECT_EQ(answerRows(), std::vector<std::string>{
                                "  Zaklepal sis na hlavu. Ozval se dutý zvuk. Zřejmě je vše v pořádku."});
    EXPECT_EQ(s.score, 5);
}

TEST_F(UpperThroughDispatch, TheThrownGrenadeDoesNotGoOffInYourHand)
{
    GameState s = at(fyzika);
    s.world[world::informaticsTeacher] = 3;
    s.world[world::physicsTeacher] = 2;
    // F2 must clear this flag before the common commands run, because the verb is left as it was.
    s.carried[carried::grenade] = 1;
    freshConsole();
    vcon::typeKeys(" ", keyTime);
    handleAction(s, "pouzij", "granat");  // a second explosion would want more keys
    EXPECT_EQ(vcon::keysLeft(), 0u);
    EXPECT_EQ(answerRows().size(), 4u);
    EXPECT_EQ(s.label, "Kabinet_fyzika");
    EXPECT_EQ(s.world[world::physicsTeacher], 3);
    EXPECT_EQ(s.score, 15);
}

TEST_F(UpperThroughDispatch, ADirectionWhileSheClimbsKillsAndDoesNotMove)
{
    GameState s = at(chodba11);
    // With the exit open, a common move would succeed, so standing still cannot be put down to a
    // closed way.
    s.exits.set('j');
    freshConsole();
    vcon::typeKeys(" ", keyTime);
    vcon::typeKeys("r", keyTime + 1);
    handleAction(s, "j", "");
    EXPECT_EQ(vcon::keysLeft(), 0u);
    // The game is at Zastavka after the death, and not in a cell next to the corridor.
    EXPECT_EQ(s.label, "Zastavka");
    EXPECT_EQ(s.position, (Position{4, 1, 10}));
}

}  // namespace
}  // namespace qxb
