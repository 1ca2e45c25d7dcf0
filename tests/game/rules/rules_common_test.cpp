// handleAction as a whole: the area branch by location file, the common
// commands after it, the rebuke, the walkman's battery and every way the
// action rules kill.
#include <gtest/gtest.h>

#include <functional>

#include "game/rules/narration.h"
#include "rules_area_support.h"
#include "textfiles/cptext.h"

namespace qxb {
namespace {

using namespace areatest;

// handleAction seen through the shape the area helpers expect.
void act(GameState& state, Command& command) { handleAction(state, command.verb, command.noun); }

// Expected texts are written in the game's code page and the virtual console gives its rows as
// UTF-8, so expectations pass through this before they are compared.
std::string utf8(std::string_view cp) { return vcon::utf8(cp); }

std::vector<std::string> utf8Lines(std::initializer_list<std::string_view> lines)
{
    std::vector<std::string> out;
    for (std::string_view line : lines) out.push_back(utf8(line));
    return out;
}

// A place together with its floor file. The file has to be given because `handleAction` chooses
// the area's rules by it; with the wrong one, a command would be judged by another area's rules.
struct Where {
    std::string_view file;
    Place place;
};

// The three numbers are row, column and floor, counted from 1. They must agree with the map, since
// moves are worked out from them: from Chodnik_Union at row 4, column 2, a step east reaches
// Union_plac at row 4, column 3.
constexpr Where zastavka{"lokace10.tex", {"Zastavka", {4, 1, 10}}};
constexpr Where chodnikUnion{"lokace10.tex", {"Chodnik_Union", {4, 2, 10}}};
constexpr Where unionPlac{"lokace10.tex", {"Union_plac", {4, 3, 10}}};
constexpr Where unionShop{"lokace10.tex", {"Union", {5, 3, 10}}};
constexpr Where predHristem{"lokace10.tex", {"Pred_hristem", {1, 5, 10}}};
constexpr Where jidelnaVchod{"lokace1.tex", {"Jidelna_vchod", {2, 3, 1}}};
constexpr Where jidelna{"lokace1.tex", {"Jidelna", {1, 3, 1}}};
constexpr Where cestinarka{"lokace1.tex", {"Kabinet_cestinarky", {4, 2, 1}}};
constexpr Where reditelna{"lokace1.tex", {"Reditelna", {5, 2, 1}}};
constexpr Where tridaB{"lokace1.tex", {"Trida_B", {8, 4, 1}}};
constexpr Where wcHosi{"lokace1.tex", {"WC_hosi", {6, 6, 1}}};
constexpr Where chodba1_1{"lokace2.tex", {"Chodba1_1", {4, 3, 2}}};
constexpr Where fyzika{"lokace3.tex", {"Kabinet_fyzika", {3, 3, 3}}};
constexpr Where chodba2_2{"lokace3.tex", {"Chodba2_2", {5, 3, 3}}};

// Sets the location file on top of what `gameAt` prepares. Exits are not set here, so a test that
// wants a move to succeed sets them itself.
GameState at(const Where& where)
{
    GameState state = gameAt(where.place);
    state.locationFile = where.file;
    return state;
}

// Built once and kept for the whole run, so the returned reference stays valid. The rebuke is
// always these four rows, which the tests below rely on when they cut it off the end of a longer
// answer.
const std::vector<std::string>& rebukeLines()
{
    static const std::vector<std::string> lines = utf8Lines(
        {"  Hele, nedělej frajera, že umíš víc příkazů než já."_cp,
         "  A vůbec - mysli taky trochu. Jsem přesvědčen, že i takový idiot jako ty je"_cp,
         "  schopen vycucat si z prstu příkaz, kterému bych rozuměl."_cp, "  Takže: Sorry wolle error."_cp});
    return lines;
}

// Gives a command through handleAction with `keys` keys for its waits and
// checks that all of them were taken; gives the rows written from the top.
std::vector<std::string> playKeys(GameState& state, std::string_view verb, std::string_view noun,
                                  std::string_view keys)
{
    // The number of keys is part of what is checked. With too few, a wait throws `KeysExhausted`
    // and the test fails; with too many, some are left over. Zero keys thus asserts that the
    // command never stops to wait.
    freshConsole();
    // Keys are queued one by one, each a step later than the one before, so successive waits each
    // find their own key.
    for (std::size_t i = 0; i < keys.size(); ++i) vcon::typeKeys(keys.substr(i, 1), keyTime + i);
    handleAction(state, verb, noun);
    EXPECT_EQ(vcon::keysLeft(), 0u) << verb << ' ' << noun;
    EXPECT_TRUE(vcon::cursorVisible()) << verb << ' ' << noun << ": cursor left hidden";
    return answerRows();
}

// For waits where any key will do: `keys` spaces, one for each expected wait. Deaths need a
// particular second key and call `playKeys` directly.
std::vector<std::string> playWithKeys(GameState& state, std::string_view verb, std::string_view noun, int keys)
{
    return playKeys(state, verb, noun, std::string(static_cast<std::size_t>(keys), ' '));
}

// The list includes places where almost any other command is fatal, such as the language teacher's
// office. An empty line must be dropped before the area's rules see it, otherwise pressing Enter
// alone would kill the player there.
TEST(CommonCommands, AnEmptyCommandDoesNothingEvenWhereEveryCommandKills)
{
    GameState unpaid = at(unionShop);
    // The same state in which walking south kills for leaving the shop unpaid, as the first case
    // of the deaths table shows. Only the empty command makes the difference.
    unpaid.world[world::fantaInShop] = 2;
    unpaid.carried[carried::fanta] = 1;
    unpaid.exits.set('s');
    for (const Where& where : {zastavka, unionShop, cestinarka, reditelna, tridaB, chodba1_1, fyzika,
                               Where{"lokace10.tex", {"Hriste", {1, 4, 10}}}}) {
        expectNoRule(act, at(where), "", "");
    }
    unpaid.locationFile = unionShop.file;
    expectNoRule(act, unpaid, "", "");
}

TEST(CommonCommands, TheAnswerIsGivenWithTheCursorHidden)
{
    GameState state = at(zastavka);
    freshConsole();
    // Without a key the wait throws in the middle of the answer, which is the only moment when the
    // hidden cursor can be observed.
    EXPECT_THROW(handleAction(state, "zaklep", ""), vcon::KeysExhausted);
    EXPECT_FALSE(vcon::cursorVisible());
    playWithKeys(state, "zaklep", "", 1);  // and shown again afterwards
}

TEST(CommonCommands, InventoryListsTheItemsInItsOwnOrder)
{
    GameState state = at(zastavka);
    EXPECT_EQ(playWithKeys(state, "inventar", "", 1), utf8Lines({"  Inventory:"_cp}));

    // With everything carried, the twelve rows fix the full order of the list. The unrecognised
    // noun is deliberate: a single key is enough, so the inventory is not followed by the rebuke,
    // which would need a second one.
    state.carried.fill(1);
    EXPECT_EQ(playWithKeys(state, "inventar", "unknow_subject", 1),
              utf8Lines({"  Inventory:"_cp, "       Peníze"_cp, "       Fanta"_cp, "       Stravenka"_cp,
                         "       Sekera"_cp, "       Hlava"_cp, "       Walkman"_cp, "       Granát"_cp,
                         "       Generátor"_cp, "       Francium"_cp, "       Klíč_počítače"_cp,
                         "       Klíč_chemie"_cp, "       Klíč_ředitelna"_cp}));

    // The chemistry key is set before the meal ticket, yet the ticket is listed first: the order
    // comes from the list and not from when a thing was picked up.
    state.carried.fill(0);
    state.carried[carried::chemistryOfficeKey] = 1;
    state.carried[carried::mealTicket] = 1;
    EXPECT_EQ(playWithKeys(state, "inventar", "", 1),
              utf8Lines({"  Inventory:"_cp, "       Stravenka"_cp, "       Klíč_chemie"_cp}));
}

TEST(CommonCommands, ExamineDescribesOnlyWhatIsCarried)
{
    struct Case {
        std::string_view noun;
        carried::Item item;
        std::size_t lines;
    };
    // Each noun is tried twice, first without the thing and then with it. `lines` is the length of
    // the description in the second try.
    const Case cases[] = {
        {"penize", carried::money, 2},
        {"fanta", carried::fanta, 1},
        {"stravenka", carried::mealTicket, 2},
        {"klic", carried::computerRoomKey, 1},
        {"sekera", carried::axe, 2},
        {"hlava", carried::languageTeachersHead, 2},
        {"walkman", carried::walkman, 2},
        {"granat", carried::grenade, 2},
        {"francium", carried::francium, 4},
        {"generator", carried::generator, 4},
    };
    const std::vector<std::string> nothing = utf8Lines({"  Kams dal oči? Nic takového nemáš!"_cp});
    for (const Case& c : cases) {
        GameState state = at(zastavka);
        EXPECT_EQ(playWithKeys(state, "prozkoumej", c.noun, 1), nothing) << c.noun;
        state.carried[c.item] = 1;
        GameState copy = state;
        give(act, copy, "prozkoumej", c.noun, c.lines, 0);
        // The line count alone would not be enough: the fanta and the key are described in one
        // line, just as long as the refusal. Comparing the text tells the two apart.
        EXPECT_NE(answerRows(), nothing) << c.noun;
    }
    // Carrying everything rules out a missing item as the reason. An empty noun and the padlock,
    // which has no description, get the refusal, while an unrecognised noun gets the rebuke.
    GameState state = at(zastavka);
    state.carried.fill(1);
    EXPECT_EQ(playWithKeys(state, "prozkoumej", "", 1), nothing);
    EXPECT_EQ(playWithKeys(state, "prozkoumej", "zamek", 1), nothing);  // no description
    EXPECT_EQ(playWithKeys(state, "prozkoumej", "unknow_subject", 1), rebukeLines());

    // Only the computer-room key answers to "klic".
    state.carried.fill(0);
    state.carried[carried::chemistryOfficeKey] = 1;
    state.carried[carried::headsOfficeKey] = 1;
    EXPECT_EQ(playWithKeys(state, "prozkoumej", "klic", 1), nothing);
}

// Drinking answers for the fanta alone, with one line when it is missing and another when it is
// carried. Any other known noun is met with silence and no key wait, hence the zero keys for the
// walkman.
TEST(CommonCommands, DrinkKnockAndDropAnswerTheirOwnLines)
{
    GameState state = at(zastavka);
    EXPECT_EQ(playWithKeys(state, "pij", "fanta", 1),
              utf8Lines({"  Kams dal oči? Já mám ve svých záznamech, že fantu nevlastníš."_cp}));
    state.carried[carried::fanta] = 1;
    EXPECT_EQ(playWithKeys(state, "pij", "fanta", 1),
              utf8Lines({"  Ty už taky magoříš. Přece bys ten hnus nepil!"_cp}));
    EXPECT_TRUE(playWithKeys(state, "pij", "walkman", 0).empty());
    EXPECT_EQ(playWithKeys(state, "zaklep", "unknow_subject", 1),
              utf8Lines({"  Zaklepal sis na hlavu. Ozval se dutý zvuk. Zřejmě je vše v pořádku."_cp}));
    EXPECT_EQ(playWithKeys(state, "poloz", "fanta", 1),
              utf8Lines({"  Zešílels? Přece bys nepokládal předměty? No tak!"_cp}));
    EXPECT_EQ(state.carried[carried::fanta], 1);  // nothing is ever dropped
}

// The rebuke depends on the words and not on whether a rule matched. Taking the fanta at the stop
// has no rule there, but both words are known, so nothing is said.
TEST(CommonCommands, TheRebukeFollowsOnlyUnrecognisedWords)
{
    GameState state = at(zastavka);
    EXPECT_EQ(playWithKeys(state, "unknow_operation", "", 1), rebukeLines());
    EXPECT_EQ(playWithKeys(state, "seber", "unknow_subject", 1), rebukeLines());
    EXPECT_TRUE(playWithKeys(state, "seber", "fanta", 0).empty());  // recognised, no rule: silence
    EXPECT_TRUE(playWithKeys(state, "ano", "", 0).empty());

    // After an area answer, when the noun stayed unrecognised.
    state = at(unionShop);
    state.world[world::fantaInShop] = 2;
    state.carried[carried::money] = 1;
    state.carried[carried::fanta] = 1;
    // Paying works even though the noun was not understood, and the rebuke still follows. Two keys
    // serve the two waits, and the seven rows are three of the answer and four of the rebuke.
    std::vector<std::string> rows = playWithKeys(state, "zaplat", "unknow_subject", 2);
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(std::vector<std::string>(rows.begin() + 3, rows.end()), rebukeLines());
    EXPECT_EQ(state.score, 10);

    state = at(jidelnaVchod);
    rows = playWithKeys(state, "cekej", "unknow_subject", 2);
    // Only the last four rows are compared. Having more than four shows that the area's own answer
    // came before the rebuke.
    ASSERT_GT(rows.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(rows.end() - 4, rows.end()), rebukeLines());
}

TEST(CommonCommands, TheNeutralWordStopsTheCommonAnswer)
{
    // The gate's own answer; without the neutral word the examine step
    // would add "Kams dal oči?" to it.
    GameState state = at(predHristem);
    // Elsewhere the same command gets the one-line refusal, as the examine test shows at the stop.
    // Here one key and exactly three rows mean that only the gate has answered.
    EXPECT_EQ(playWithKeys(state, "prozkoumej", "zamek", 1).size(), 3u);
}

// Switching on moves playback to 2 and gives the five points. The second use finds it already
// playing, so it answers with other lines, leaves playback at 2 and adds nothing to the score.
TEST(Walkman, SwitchedOnOnceForFivePoints)
{
    GameState state = at(zastavka);
    EXPECT_TRUE(playWithKeys(state, "pouzij", "walkman", 0).empty());  // not carried: no step matches

    state.carried[carried::walkman] = 1;
    state.world[world::walkmanByCorpse] = 2;
    give(act, state, "pouzij", "walkman", 3, 5);
    EXPECT_EQ(state.world[world::walkmanPlayback], 2);
    give(act, state, "pouzij", "walkman", 2, 0);
    EXPECT_EQ(answerRows(),
              utf8Lines({"  Walkman ti vyřvává do uší hity sezóny a kdyby sis ho chtěl náhodou sundat,"_cp,
                         "  tak se ti vůbec nechce."_cp}));
    EXPECT_EQ(state.world[world::walkmanPlayback], 2);
}

// The state right after switching on: the walkman taken and playback at 2, with no move made yet.
// The drain counts below start from that value.
GameState playingWalkman(const Where& where)
{
    GameState state = at(where);
    state.carried[carried::walkman] = 1;
    state.world[world::walkmanByCorpse] = 2;
    state.world[world::walkmanPlayback] = 2;
    return state;
}

// Playback counts the moves: 2 becomes 3, 4 and 5 over the first three, and the fourth resets it
// to 0 and takes the walkman away. The player goes back and forth between Chodnik_Union and
// Union_plac, using the two exits set once at the start.
TEST(Walkman, ThreeMovesDrainTheBatteryAndTheFourthDestroysIt)
{
    GameState state = playingWalkman(chodnikUnion);
    state.exits.set('v');
    state.exits.set('z');
    const std::vector<std::string> draining = utf8Lines({"  Baterie ve walkmanu se vybíjí."_cp});
    const char* moves[] = {"v", "z", "v"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(playWithKeys(state, moves[i], "", 1), draining) << "move " << i + 1;
        EXPECT_EQ(state.world[world::walkmanPlayback], 3 + i);
        EXPECT_EQ(state.carried[carried::walkman], 1);
    }
    EXPECT_EQ(state.label, "Union_plac");
    EXPECT_EQ(playWithKeys(state, "z", "", 1), utf8Lines({walkmanLeakText.substr(0, walkmanLeakText.find('\n')),
                                                          walkmanLeakText.substr(walkmanLeakText.find('\n') + 1)}));
    expectAnswerLayout(answerRows(), 2);
    EXPECT_EQ(state.world[world::walkmanPlayback], 0);
    EXPECT_EQ(state.carried[carried::walkman], 0);
    // The fourth move is still carried out: the battery's end costs the walkman but does not hold
    // the player back.
    EXPECT_EQ(state.label, "Chodnik_Union");
    EXPECT_TRUE(playWithKeys(state, "v", "", 0).empty());  // gone: moves are silent again
    EXPECT_TRUE(playWithKeys(state, "pouzij", "walkman", 0).empty());
}

// The refusal takes two rows and its own key, then the battery's line follows as the third row
// with a second key. Playback goes from 2 to 3 although the player has not left the stop.
TEST(Walkman, ARefusedMoveDrainsItToo)
{
    GameState state = playingWalkman(zastavka);  // no exits at all
    const std::vector<std::string> rows = playWithKeys(state, "s", "", 2);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2], utf8("  Baterie ve walkmanu se vybíjí."_cp));
    EXPECT_EQ(state.world[world::walkmanPlayback], 3);
    EXPECT_EQ(state.position, zastavka.place.position);
    EXPECT_EQ(state.label, "Zastavka");
}

// The gate's rules handle going west themselves, both when they refuse and when they let the
// player through. Neither counts as a move for the battery, so playback stays at 2 even after the
// player really has changed place.
TEST(Walkman, MovesMadeByTheRulesDoNotCount)
{
    GameState state = playingWalkman(predHristem);
    playWithKeys(state, "z", "", 1);  // locked: the gate's refusal only
    EXPECT_EQ(state.world[world::walkmanPlayback], 2);
    state.world[world::gatePadlock] = 2;
    EXPECT_TRUE(playWithKeys(state, "z", "", 0).empty());  // the gate's own silent step
    EXPECT_EQ(state.label, "Hriste");
    EXPECT_EQ(state.world[world::walkmanPlayback], 2);
}

// The exit is open but the map has no label in the next cell. Position, label and file must all
// stay together; a changed position with the old label would make later moves start from the wrong
// cell.
TEST(Moving, AnExitIntoACellWithoutALabelLeavesThePlayerWhereHeWas)
{
    GameState state = at(unionPlac);
    state.exits.set('v');  // east of Union_plac is no location
    EXPECT_TRUE(playWithKeys(state, "v", "", 0).empty());
    EXPECT_EQ(state.position, unionPlac.place.position);
    EXPECT_EQ(state.label, "Union_plac");
    EXPECT_EQ(state.locationFile, "lokace10.tex");
}

// A change of floor has to switch the location file along with the label, because the file decides
// which area's rules judge the next command.
TEST(Moving, UpAndDownChangeTheFloorFile)
{
    GameState state = at(chodba2_2);
    state.exits.set('d');
    EXPECT_TRUE(playWithKeys(state, "d", "", 0).empty());
    EXPECT_EQ(state.locationFile, "lokace2.tex");
    EXPECT_EQ(state.label, "Chodba1_2");
}

// Every way the action rules kill, each reaching the death screen.
TEST(Deaths, EveryDeathOfTheActionRulesReachesTheDeathScreen)
{
    // `what` appears in the trace when a case fails, and `lines` is the length of the death's own
    // text. The setup runs on a fresh game at `where`, so it lists only what the death needs
    // beyond being there.
    struct Case {
        const char* what;
        Where where;
        std::function<void(GameState&)> setup;
        std::string_view verb;
        std::string_view noun;
        std::size_t lines;
    };
    const auto none = [](GameState&) {};
    const Case cases[] = {
        {"leaving the shop unpaid", unionShop,
         [](GameState& s) { s.world[world::fantaInShop] = 2; s.carried[carried::fanta] = 1; s.exits.set('s'); }, "s", "", 4},
        {"jumping the queue without a ticket", jidelnaVchod, none, "predbihej", "no", 3},
        {"eating in the dining hall", jidelna, none, "jez", "jidlo", 4},
        {"anything but the axe before the language teacher", cestinarka, none, "inventar", "", 4},
        {"the axe not carried before the language teacher", cestinarka, none, "pouzij", "sekera", 4},
        {"a move before the language teacher", cestinarka, [](GameState& s) { s.exits.set('s'); }, "s", "", 4},
        {"her books", cestinarka, [](GameState& s) { s.world[world::languageTeacher] = 2; }, "prozkoumej", "knihy", 3},
        {"her books, taken", cestinarka, [](GameState& s) { s.world[world::languageTeacher] = 3; }, "seber", "knihy", 3},
        {"the axe at the Beast", reditelna, [](GameState& s) { s.carried[carried::axe] = 1; s.world[world::axeOnFloor] = 2; }, "pouzij",
         "sekera", 3},
        {"the grenade at the Beast", reditelna, [](GameState& s) { s.carried[carried::grenade] = 1; s.world[world::informaticsTeacher] = 3; },
         "pouzij", "granat", 2},
        {"the generator at the Beast", reditelna, [](GameState& s) { s.carried[carried::generator] = 1; s.world[world::physicsTeacher] = 4; },
         "pouzij", "generator", 5},
        {"the francium not carried at the Beast", reditelna, none, "pouzij", "francium", 5},
        {"anything else at the Beast", reditelna, none, "zaklep", "", 5},
        {"no to the Beast", tridaB, none, "ne", "", 3},
        {"not gladly to the Beast", tridaB, none, "unknow_operation", "nerad", 3},
        {"the excrement", wcHosi, none, "seber", "hovno", 5},
        {"the excrement, examined", wcHosi, none, "prozkoumej", "hovno", 5},
        {"anything but the rope while she climbs", chodba1_1, none, "inventar", "", 4},
        {"the rope without the axe", chodba1_1, none, "presekni", "lano", 4},
        {"the axe at the physics teacher", fyzika,
         [](GameState& s) { s.world[world::physicsTeacher] = 2; s.carried[carried::axe] = 1; s.world[world::axeOnFloor] = 2; }, "pouzij", "sekera", 2},
        {"sneaking away from the physics teacher", fyzika, [](GameState& s) { s.world[world::physicsTeacher] = 2; }, "j", "", 2},
        {"the grenade's pin anywhere else", zastavka, [](GameState& s) { s.carried[carried::grenade] = 1; s.world[world::informaticsTeacher] = 3; },
         "pouzij", "granat", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameState state = at(c.where);
        c.setup(state);
        // The first run checks the death itself: its text and the death screen.
        expectDeath(act, state, c.verb, c.noun, c.lines);
        // The rest of the turn neither walks the new game away nor answers
        // again: the death screen's restart leaves a blank screen behind.
        state = at(c.where);
        // The state is built and set up anew because the first run has already used it up.
        c.setup(state);
        // Two keys, a space and then r, carry the run through the death into a new game. The empty
        // result matters most for deaths caused by a move: if the rest of the turn went on, the
        // old command would act on the restarted game.
        EXPECT_TRUE(playKeys(state, c.verb, c.noun, " r").empty());
        // A new game starts at the stop, so both label and position must be the stop's, wherever
        // the player died.
        EXPECT_EQ(state.label, "Zastavka");
        EXPECT_EQ(state.position, zastavka.place.position);
    }
}

}  // namespace
}  // namespace qxb
