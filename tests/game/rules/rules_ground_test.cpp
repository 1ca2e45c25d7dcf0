// The ground-floor rules, row by row: which row fires, what it changes,
// what it awards after the key, what the next take does, and the exact
// texts where the game quotes them.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "rules_area_support.h"

namespace qxb {
namespace {

using namespace areatest;

// Each place pairs a location label with a position given as row, column and a third number, which
// is 1 throughout this list. The column comes second: going "z" from Chodba_pocitace at {3, 2, 1}
// leads to Pocitace at {3, 1, 1}.
constexpr Place satnaDivky{"Satna_divky", {2, 4, 1}};
constexpr Place jidelnaVchod{"Jidelna_vchod", {2, 3, 1}};
constexpr Place jidelna{"Jidelna", {1, 3, 1}};
constexpr Place chodbaPocitace{"Chodba_pocitace", {3, 2, 1}};
constexpr Place pocitace{"Pocitace", {3, 1, 1}};
constexpr Place kabinet{"Kabinet_cestinarky", {4, 2, 1}};
constexpr Place chodba3{"Chodba_3", {6, 3, 1}};
constexpr Place reditelna{"Reditelna", {5, 2, 1}};
constexpr Place hala{"Vstupni_hala", {7, 2, 1}};
constexpr Place tridaA{"Trida_A", {8, 3, 1}};
constexpr Place tridaB{"Trida_B", {8, 4, 1}};
constexpr Place wcDivky{"WC_divky", {6, 4, 1}};
constexpr Place pisarna{"Pisarna", {6, 5, 1}};
constexpr Place wcHosi{"WC_hosi", {6, 6, 1}};

// Two tests compare a whole answer row with this text, so the two leading spaces are part of what
// must match.
constexpr std::string_view lockedDoor = "  Dveře jsou zamčeny a ty nemáš vhodný klíč.";

// SetUp gives each test a fresh console. Tests that call handleAction themselves and then read the
// console rows or the keys left call freshConsole again, so that rows from an earlier action are
// not counted.
class GroundRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        freshConsole();
    }
};

TEST_F(GroundRules, WaitingAtTheQueuePaysOnceThenTellsYouToAct)
{
    GameState s = gameAt(jidelnaVchod);
    // The last two arguments of give are the expected number of answer lines and of points: this
    // wait prints 4 lines and pays 5. The same state goes into the second wait, where diningQueue
    // at 2 selects the other row.
    Outcome first = give(groundRules, s, "cekej", "", 4, 5);  // J1
    EXPECT_EQ(s.world[world::diningQueue], 2);
    EXPECT_EQ(first.command.verb, "cekej");  // the common commands still see it

    Outcome second = give(groundRules, s, "cekej", "", 1, 0);  // J2
    EXPECT_EQ(second.rows[0], "  Už ses načekal dost. Teď je čas na radikálnější akci!");
    EXPECT_EQ(s.world[world::diningQueue], 2);
}

TEST_F(GroundRules, JumpingTheQueueWithTheTicketEntersTheDiningHall)
{
    GameState s = gameAt(jidelnaVchod);
    // Taking the ticket leaves both marks, the floor entry at 2 and the carried flag at 1, so the
    // test sets them together to start from a state that play can reach.
    s.world[world::mealTicketOnFloor] = 2;
    s.carried[carried::mealTicket] = 1;  // the ticket, without having waited first
    give(groundRules, s, "predbihej", "no", 7, 10);  // J3
    EXPECT_EQ(s.carried[carried::mealTicket], 0);
    EXPECT_EQ(s.position, (Position{1, 3, 1}));
    EXPECT_EQ(s.label, "Jidelna");
    // Jumping is not counted as waiting: the entry stays at 1, whereas a wait would have set it to
    // 2.
    EXPECT_EQ(s.world[world::diningQueue], 1);

    // A new state is needed because the first jump used up the ticket and moved the player into
    // Jidelna.
    GameState again = gameAt(jidelnaVchod);  // J4: the same jump without it
    expectDeath(groundRules, again, "predbihej", "no", 3);
}

TEST_F(GroundRules, TheKeyInTheMealMustBeSeenBeforeItIsTaken)
{
    // One state runs through the whole test because the order is the point: the key is refused,
    // looking at the meal sets mealOnPlate to 2, and after that the same "seber klic" succeeds.
    GameState s = gameAt(jidelna);
    Outcome d5 = give(groundRules, s, "seber", "klic", 1, 0);
    EXPECT_EQ(d5.rows[0], "  Jestli ty tu nějaký vidíš, tak já tedy ne!");
    EXPECT_EQ(s.carried[carried::computerRoomKey], 0);

    Outcome d2 = give(groundRules, s, "seber", "jidlo", 1, 0);
    EXPECT_EQ(d2.rows[0], "  Přece by sis takovou sračku nechtěl vzít s sebou!");

    Outcome look = give(groundRules, s, "prozkoumej", "jidlo", 3, 2);  // D3
    EXPECT_EQ(look.command.verb, "no");
    EXPECT_EQ(s.world[world::mealOnPlate], 2);
    // The second look must give the same three rows but no points, so it is compared with the
    // first answer instead of a quoted text.
    Outcome lookAgain = give(groundRules, s, "prozkoumej", "jidlo", 3, 0);
    EXPECT_EQ(lookAgain.rows, look.rows);

    give(groundRules, s, "seber", "klic", 4, 3);  // D4
    EXPECT_EQ(s.carried[carried::computerRoomKey], 1);
    EXPECT_EQ(s.world[world::mealOnPlate], 2);
    // Taking the key also moves the player out of the hall, from {1, 3, 1} to the crossing at {3,
    // 3, 1}, so position and label have to change together.
    EXPECT_EQ(s.position, (Position{3, 3, 1}));
    EXPECT_EQ(s.label, "Chodba_krizovatka");
}

TEST_F(GroundRules, EatingInTheDiningHallAlwaysKills)
{
    GameState s = gameAt(jidelna);
    expectDeath(groundRules, s, "jez", "jidlo", 4);  // D1
    // At 2 the key in the meal has been seen. Eating still kills then, and it does so without a
    // noun as well.
    s.world[world::mealOnPlate] = 2;
    expectDeath(groundRules, s, "jez", "", 4);
}

TEST_F(GroundRules, LockedDoorsOpenSilentlyWithTheRightKey)
{
    // One entry for each locked door: where the player stands, the key that opens it, and the
    // label expected after going through.
    struct Door {
        Place corridor;
        carried::Item key;
        std::string_view beyond;
    };
    for (const Door& door : {Door{chodbaPocitace, carried::computerRoomKey, "Pocitace"},
                            Door{chodba3, carried::headsOfficeKey, "Vchod_reditelna"}}) {
        SCOPED_TRACE(door.corridor.label);
        GameState s = gameAt(door.corridor);
        s.carried[carried::chemistryOfficeKey] = 1;  // another key does not open it
        Outcome refused = give(groundRules, s, "z", "", 1, 0);  // C2, C4
        EXPECT_EQ(refused.rows[0], lockedDoor);
        EXPECT_EQ(refused.command.verb, "no");
        EXPECT_EQ(s.position, door.corridor.position);

        // Only the way through the door is guarded. Going "v" matches no area row and is left to
        // the common commands.
        expectNoRule(groundRules, s, "v", "");

        s.carried[door.key] = 1;
        // The row makes the move itself and prints nothing. It sets the verb to "no" so that the
        // common move step does not carry the player one place further.
        const Command moved = giveSilently(groundRules, s, "z", "");  // C1, C3
        EXPECT_EQ(moved.verb, "no");
        // From Chodba_pocitace the column goes from 2 to 1 in row 3, and from Chodba_3 it goes
        // from 3 to 2 in row 6.
        EXPECT_EQ(s.position.column, door.corridor.position.column - 1);
        EXPECT_EQ(s.position.row, door.corridor.position.row);
        EXPECT_EQ(s.label, door.beyond);
    }
}

TEST_F(GroundRules, TheLanguageTeacherFallsOnlyToTheAxe)
{
    GameState s = gameAt(kabinet);
    // The axe is set up as already taken: gone from the floor and carried.
    s.world[world::axeOnFloor] = 2;
    s.carried[carried::axe] = 1;
    give(groundRules, s, "pouzij", "sekera", 10, 25);  // K1
    EXPECT_EQ(s.world[world::languageTeacher], 2);

    // The entry counts the stages: the axe sets it to 2, which makes the head available, and
    // taking the head sets it to 3, so a second take finds no row.
    give(groundRules, s, "seber", "hlava", 1, 5);  // K3
    EXPECT_EQ(s.carried[carried::languageTeachersHead], 1);
    EXPECT_EQ(s.world[world::languageTeacher], 3);
    expectNoRule(groundRules, s, "seber", "hlava");
    // With the teacher dead, leaving the room no longer meets the row that kills.
    expectNoRule(groundRules, s, "s", "");
}

TEST_F(GroundRules, WhileTheLanguageTeacherLivesEveryOtherCommandKills)
{
    struct Try {
        std::string_view verb, noun;
    };
    // The tries mix ordinary commands, unrecognised words and two that work at another stage:
    // "pouzij sekera" kills here because no axe was given, and "seber hlava" because she is still
    // alive.
    for (const Try t : {Try{"inventar", ""}, Try{"s", ""}, Try{"pouzij", "sekera"}, Try{"prozkoumej", "knihy"},
                        Try{"unknow_operation", "unknow_subject"}, Try{"seber", "hlava"}}) {
        SCOPED_TRACE(t.verb);
        const Command left = expectDeath(groundRules, gameAt(kabinet), t.verb, t.noun, 4);  // K2
        // This death clears both verb and noun, so nothing of the command remains for later steps
        // to act on.
        EXPECT_EQ(left.verb, "no");
        EXPECT_EQ(left.noun, "no");
    }
    // The empty command is the exception: it must not set off the row that catches everything
    // else.
    expectNoRule(groundRules, gameAt(kabinet), "", "");
}

TEST_F(GroundRules, HerBooksKillAfterHerDeath)
{
    // Both stages after her death are tried, with the head still there (2) and with it taken (3),
    // as the books must kill in either.
    for (std::uint8_t teacher : {2, 3}) {
        GameState s = gameAt(kabinet);
        // The state is set up once for both verbs, so the inner loop relies on expectDeath leaving
        // the caller's copy as it was.
        s.world[world::languageTeacher] = teacher;
        for (std::string_view verb : {"prozkoumej", "seber"}) {
            const Command left = expectDeath(groundRules, s, verb, "knihy", 3);  // K4
            EXPECT_EQ(left.verb, "no");
            // Only the verb is cleared by this row, unlike the death at her hands, which clears
            // the noun too.
            EXPECT_EQ(left.noun, "knihy");
        }
    }
}

TEST_F(GroundRules, FranciumWinsTheHeadsOffice)
{
    GameState s = gameAt(reditelna);
    s.carried[carried::francium] = 1;
    // The axe is carried as well, to show that the noun decides the row: using the axe here would
    // kill, but using the francium wins.
    s.carried[carried::axe] = 1;
    Outcome won = give(groundRules, s, "pouzij", "francium", 9, 30);  // R1
    EXPECT_EQ(s.label, "Victory");
    EXPECT_EQ(s.carried[carried::francium], 0);
    // The rows are searched for one that starts with the equation, so the test does not depend on
    // which of the nine lines holds it.
    bool reaction = false;
    // The equation balances: two atoms of francium for two molecules of water.
    for (const std::string& row : won.rows) reaction |= row.find("  2Fr + 2H2O --> 2FrOH + H2.") == 0;
    EXPECT_TRUE(reaction);
}

TEST_F(GroundRules, EverythingElseInTheHeadsOfficeKills)
{
    struct Try {
        std::string_view verb, noun;
        std::size_t item;  // carried for the try; carriedCount for none
        std::size_t lines;
        // What the row leaves in the command differs: the axe and generator rows leave both words,
        // the grenade row clears the verb, and the row for everything else clears both.
        std::string_view verbLeft, nounLeft;
    };
    for (const Try& t : {
             Try{"pouzij", "sekera", carried::axe, 3, "pouzij", "sekera"},        // R2
             Try{"pouzij", "granat", carried::grenade, 2, "no", "granat"},        // R3
             Try{"pouzij", "generator", carried::generator, 5, "pouzij", "generator"},  // R4
             Try{"pouzij", "francium", carriedCount, 5, "no", "no"},              // R5: not carried
             Try{"pouzij", "sekera", carriedCount, 5, "no", "no"},
             Try{"j", "", carriedCount, 5, "no", "no"},
             Try{"inventar", "", carried::francium, 5, "no", "no"},
         }) {
        SCOPED_TRACE(std::string(t.verb) + " " + std::string(t.noun));
        GameState s = gameAt(reditelna);
        // carriedCount lies past the last item, so it must be skipped here and never used as an
        // index.
        if (t.item < carriedCount) s.carried[t.item] = 1;
        const Command left = expectDeath(groundRules, s, t.verb, t.noun, t.lines);
        EXPECT_EQ(left.verb, t.verbLeft);
        EXPECT_EQ(left.noun, t.nounLeft);
    }
    // Holding francium is not enough to win, and an empty command does not kill either. In the
    // last try above, "inventar" kills although francium is carried.
    GameState armed = gameAt(reditelna);
    armed.carried[carried::francium] = 1;
    expectNoRule(groundRules, armed, "", "");
}

TEST_F(GroundRules, NoticeBoardPaysForTheFirstReadingOnly)
{
    GameState s = gameAt(hala);
    Outcome first = give(groundRules, s, "prozkoumej", "nastenka", 8, 3);  // V1
    EXPECT_EQ(first.command.verb, "no");
    EXPECT_EQ(s.world[world::noticeBoard], 2);
    Outcome second = give(groundRules, s, "prozkoumej", "nastenka", 5, 0);
    EXPECT_EQ(second.command.verb, "no");
    // The size is asserted before the loop compares by index. The five later rows equal the first
    // five of the eight, so the three extra lines of the first reading come at its end.
    ASSERT_EQ(second.rows.size(), 5u);
    for (std::size_t i = 0; i < second.rows.size(); ++i) EXPECT_EQ(second.rows[i], first.rows[i]);
}

TEST_F(GroundRules, ClassroomAGivesTheChemistryKeyForTheHead)
{
    GameState s = gameAt(tridaA);
    expectNoRule(groundRules, s, "pouzij", "hlava");  // not carried
    // Taking the head leaves the teacher's entry at 3, so this matches the state in which the
    // player would carry it.
    s.world[world::languageTeacher] = 3;
    s.carried[carried::languageTeachersHead] = 1;
    give(groundRules, s, "pouzij", "hlava", 8, 10);  // A1
    EXPECT_EQ(s.carried[carried::chemistryOfficeKey], 1);
    EXPECT_EQ(s.carried[carried::languageTeachersHead], 0);
    EXPECT_EQ(s.world[world::classroomA], 2);
    // The head is put back by hand so that classroomA at 2 is the one thing left to stop a second
    // exchange.
    s.carried[carried::languageTeachersHead] = 1;
    expectNoRule(groundRules, s, "pouzij", "hlava");  // only once
}

TEST_F(GroundRules, ClassroomBHoldsTheDoorUntilTheAnswer)
{
    GameState s = gameAt(tridaB);
    // The answer replaces the move: the verb becomes "no" and the position stays, so the common
    // move step cannot take the player out.
    Outcome held = give(groundRules, s, "s", "", 1, 0);  // B1
    EXPECT_EQ(held.command.verb, "no");
    EXPECT_EQ(s.position, tridaB.position);
    expectNoRule(groundRules, s, "v", "");

    for (std::string_view noun : {"rad", "ano"}) {
        GameState t = gameAt(tridaB);
        // The two pairs tried are "unknow_operation rad" and "ano ano", so a sentence whose verb
        // is not recognised still counts as a yes by its noun.
        const std::string_view verb = noun == "rad" ? "unknow_operation" : "ano";
        Outcome yes = give(groundRules, t, verb, noun, 5, 5);  // B2
        EXPECT_EQ(t.world[world::beastsQuestion], 2);
        EXPECT_EQ(yes.command.verb, "no");
        EXPECT_EQ(yes.command.noun, "no");
        expectNoRule(groundRules, t, "s", "");
        // Once beastsQuestion is 2 the question is closed: leaving is free, and a late "ne", which
        // would have killed before, finds no row.
        expectNoRule(groundRules, t, "ne", "");
        expectNoRule(groundRules, t, "ano", "");
    }
}

TEST_F(GroundRules, SayingNoToTheBeastKills)
{
    // A refusal is recognised by the verb "ne" with or without a known noun, or by the noun
    // "nerad" after an unrecognised verb.
    for (const auto& [verb, noun] : {std::pair<std::string_view, std::string_view>{"ne", ""},
                                     {"ne", "unknow_subject"},
                                     {"unknow_operation", "nerad"}}) {
        const Command left = expectDeath(groundRules, gameAt(tridaB), verb, noun, 3);  // B3
        EXPECT_EQ(left.verb, "no");
        EXPECT_EQ(left.noun, "no");
    }
}

TEST_F(GroundRules, ThePaperInTheTypewriter)
{
    GameState s = gameAt(pisarna);
    Outcome q1 = give(groundRules, s, "seber", "papir", 1, 0);
    EXPECT_EQ(q1.rows[0], "  Papír pevně drží v psacím stroji, takže ho nemůžeš vytáhnout ven.");
    // Refusing the paper leaves the verb in place, while reading it below sets the verb to "no".
    EXPECT_EQ(q1.command.verb, "seber");

    Outcome read = give(groundRules, s, "prozkoumej", "papir", 2, 2);  // Q2
    EXPECT_EQ(read.command.verb, "no");
    EXPECT_EQ(s.world[world::typewriterPaper], 2);
    // Reading again prints the same number of lines, but the 2 points are not paid a second time.
    give(groundRules, s, "prozkoumej", "papir", 2, 0);
}

TEST_F(GroundRules, TouchingTheExcrementKills)
{
    for (std::string_view verb : {"seber", "prozkoumej"}) {
        const Command left = expectDeath(groundRules, gameAt(wcHosi), verb, "hovno", 5);  // T1
        EXPECT_EQ(left.verb, "no");
    }
    // The row covers taking and examining; another verb with the same noun has no rule.
    expectNoRule(groundRules, gameAt(wcHosi), "pouzij", "hovno");
}

TEST_F(GroundRules, AnEmptyCommandDoesNothingAnywhere)
{
    for (const Place& place : {satnaDivky, jidelnaVchod, jidelna, chodbaPocitace, pocitace, kabinet, chodba3,
                               reditelna, hala, tridaA, tridaB, wcDivky, pisarna, wcHosi}) {
        GameState s = gameAt(place);
        // Carrying everything meets the conditions on carried items, so a row that forgot to check
        // for an empty command is more likely to show itself.
        s.carried.fill(1);
        expectNoRule(groundRules, s, "", "");
    }
}

TEST_F(GroundRules, RowsBelongToTheirOwnLocation)
{
    // Each command here has a row in a neighbouring place: the ticket is taken in Satna_divky,
    // eating kills in Jidelna, and "inventar" kills in Reditelna.
    expectNoRule(groundRules, gameAt(jidelna), "seber", "stravenka");
    expectNoRule(groundRules, gameAt({"Chodba_krizovatka", {3, 3, 1}}), "jez", "");
    expectNoRule(groundRules, gameAt({"Vchod_reditelna", {6, 2, 1}}), "inventar", "");
}

// Through handleAction: the area rows together with the common commands.
class GroundThroughDispatch : public GroundRules {};

TEST_F(GroundThroughDispatch, WaitingWithANonsenseWordGetsTheQueueAndThenTheRebuke)
{
    GameState s = gameAt(jidelnaVchod);
    // The state is kept between the rounds, so the queue answers with 4 lines and then 1. With the
    // 4 lines of the rebuke that makes 8 rows and then 5.
    for (std::size_t areaLines : {4u, 1u}) {  // J1, then J2
        freshConsole();
        // Two keys are needed, one for the queue's answer and one for the rebuke. None may be left
        // over.
        vcon::typeKeys("  ", keyTime);
        handleAction(s, "cekej", "unknow_subject");
        EXPECT_EQ(vcon::keysLeft(), 0u);
        const auto rows = answerRows();
        ASSERT_EQ(rows.size(), areaLines + 4);
        EXPECT_EQ(rows[areaLines], "  Hele, nedělej frajera, že umíš víc příkazů než já.");
        EXPECT_EQ(rows.back(), "  Takže: Sorry wolle error.");
    }
    // The total after both rounds is the 5 points of the first wait.
    EXPECT_EQ(s.score, 5);
}

TEST_F(GroundThroughDispatch, ASentenceEndingInRadAnswersTheBeastWithoutARebuke)
{
    GameState s = gameAt(tridaB);
    freshConsole();
    vcon::typeKeys(" ", keyTime);
    handleAction(s, "unknow_operation", "rad");
    EXPECT_EQ(vcon::keysLeft(), 0u);
    // Five rows are the beast's answer alone. A rebuke for the unrecognised verb would add rows
    // and want another key.
    EXPECT_EQ(answerRows().size(), 5u);
    EXPECT_EQ(s.world[world::beastsQuestion], 2);
    EXPECT_EQ(s.score, 5);
}

TEST_F(GroundThroughDispatch, InventoryInTheLanguageTeachersOfficeKillsWithoutAList)
{
    GameState s = gameAt(kabinet);
    s.carried[carried::axe] = 1;
    freshConsole();
    vcon::typeKeys(" ", keyTime);
    vcon::typeKeys("r", keyTime + 1);
    handleAction(s, "inventar", "");  // one key more would be the inventory's
    // Both keys are used, the space and the "r", and the state then stands at Zastavka without the
    // axe, as in a new game.
    EXPECT_EQ(vcon::keysLeft(), 0u);
    EXPECT_EQ(s.label, "Zastavka");
    EXPECT_EQ(s.carried[carried::axe], 0);
}

TEST_F(GroundThroughDispatch, TheDoorsOwnMoveDrainsNoBattery)
{
    GameState s = gameAt(chodbaPocitace);
    // These entries put the player in possession of a playing walkman, the condition under which
    // an ordinary move could cost battery.
    s.world[world::walkmanByCorpse] = 2;
    s.carried[carried::walkman] = 1;
    s.world[world::walkmanPlayback] = 2;  // the walkman plays
    s.carried[carried::computerRoomKey] = 1;
    freshConsole();
    handleAction(s, "z", "");  // a battery line would want a key
    EXPECT_TRUE(answerRows().empty());
    EXPECT_EQ(s.label, "Pocitace");
    EXPECT_EQ(s.world[world::walkmanPlayback], 2);

    // The second half repeats this without the computer room key. The refusal is the only row and
    // takes the only key, and playback stays at 2.
    s = gameAt(chodbaPocitace);
    s.world[world::walkmanPlayback] = 2;
    s.carried[carried::walkman] = 1;
    freshConsole();
    vcon::typeKeys(" ", keyTime);
    handleAction(s, "z", "");
    EXPECT_EQ(vcon::keysLeft(), 0u);
    EXPECT_EQ(answerRows(), std::vector<std::string>{std::string(lockedDoor)});
    EXPECT_EQ(s.world[world::walkmanPlayback], 2);
}

}  // namespace
}  // namespace qxb
