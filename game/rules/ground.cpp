// The ground floor ("lokace1.tex"): the meal ticket, the queue and the dining
// hall, the computer room with the axe, the language teacher's office, the
// classrooms, the toilets, the school office, the entrance hall and the head's
// office, where the Beast waits in her pool.
//
// Each location is a list of rows tested from the top; the first row whose
// verb, noun and condition hold fires and ends the area rules for the turn.
// A row reads: test, effect, answer (with its key wait), points.
#include "game/core/effects.h"
#include "game/rules/areas.h"
#include "game/rules/doors.h"
#include "game/screens/screens.h"
#include "game/world/world.h"
#include "textfiles/cptext.h"

namespace qxb {
namespace {

// Satna_divky: the girls' changing room, where the meal ticket lies.
void changingRoomRules(GameState& state, Command& command)
{
    // Structured bindings name the members of the caller's command, so no words are copied. The
    // const marks a list whose rows only read them; lists that overwrite a word after a match bind
    // with plain auto& instead.
    const auto& [verb, noun] = command;

    // S1
    if (verb == "seber" && noun == "stravenka" && state.world[world::mealTicketOnFloor] == 1) {
        // Carrying and lying about are two separate flags, and both must change together. J3 and
        // J4 in the queue look only at the carried one.
        state.carried[carried::mealTicket] = 1;
        // Moving on from 1 makes this row one-time. Once J3 has spent the ticket, carried is back
        // at 0 but this flag is still 2, so a second "seber stravenka" matches nothing and gives
        // neither a ticket nor another 5 points.
        state.world[world::mealTicketOnFloor] = 2;
        answer({tr<"  Sebral jsi stravenku a už se ti sbíhají sliny.",
                   "  You pick up the meal ticket and your mouth is already watering.">});
        awardPoints(5, state.score);
        return;
    }
}

// Jidelna_vchod: the endless queue at the dining-hall door.
void queueRules(GameState& state, Command& command)
{
    const auto& [verb, noun] = command;

    // J1
    if (verb == "cekej" && state.world[world::diningQueue] == 1) {
        // The first wait moves the queue from 1 to 2, which closes J1 and opens J2. The 5 points
        // can therefore be earned once, however often the player waits.
        state.world[world::diningQueue] = 2;
        answer({tr<"  Chvíli jsi poctivě čekal, protože trpělivost prý růže přináší. Tobě ale\n"
                   "  přinesla jen to, že se ti lišejník na těle zdvojnásobil.\n"
                   "  Aspoň ses pokusil chovat čestně a sportovně, jak se na studenta sluší.\n"
                   "  Teď už máš plné právo na jakoukoli špinavou fintu.",
                   "  You wait patiently for a while, because they say good things come to those\n"
                   "  who wait. All that came to you was twice as much lichen on your body.\n"
                   "  At least you tried to behave honestly and fairly, as a student should.\n"
                   "  Now you have every right to any dirty trick you like.">});
        awardPoints(5, state.score);
        // This return is needed as well as the flag: J2 tests the same verb against a value other
        // than 1, which holds as soon as J1 has stored 2, so falling through would give both
        // answers in one turn.
        return;
    }
    // J2
    if (verb == "cekej" && state.world[world::diningQueue] != 1) {
        // Takes every later "cekej". It changes no state and gives no points, so the player can
        // repeat it freely and still has J3 or J4 ahead.
        answer({tr<"  Už ses načekal dost. Teď je čas na radikálnější akci!",
                   "  You have waited long enough. Time for something more radical!">});
        return;
    }
    // J3
    if (verb == "predbihej" && state.carried[carried::mealTicket] == 1) {
        // The ticket is used up here, and S1 cannot hand out another, so this way into the hall
        // works once per game.
        state.carried[carried::mealTicket] = 0;
        // Jumping the queue is a move of one row up the grid in the same column: from row r the
        // player lands on r - 1. No bounds test is made, so the row relies on the queue's place in
        // the grid having a row above it.
        --state.position.row;
        // The label is derived from the position, so it has to be recomputed after the row
        // changes. groundRules chooses a list by label alone; with a stale one the player would
        // still get the queue's rows next turn.
        state.label = gridLabel(state.position);
        answer({tr<"  Díky letitému tréninku jsi předběhl celou frontu až k výdejnímu okénku,\n"
                   "  hodil jsi kuchařce stravenku a chňapl po žrádle. Dnes se podává\n"
                   "  specialita šéfkuchaře: pěkný kus masa, napůl ohlodaný krysami,\n"
                   "  jehož velikost zdvojnásobila masařka, se štědrou porcí čehosi,\n"
                   "  co připomíná hnijící rýži.\n"
                   "  Cedule nad okénkem slibuje: TAKOVÉ JÍDLO JSTE JEŠTĚ NEJEDLI!\n"
                   "  A má pravdu.",
                   "  Thanks to years of training you jump the whole queue right to the serving\n"
                   "  hatch, toss the cook your meal ticket and grab the grub. Today it's the\n"
                   "  chef's special: a fine lump of meat, half gnawed by rats and doubled in\n"
                   "  size by maggots, with a generous helping of something that looks like\n"
                   "  rotting rice.\n"
                   "  A sign above the hatch promises: FOOD LIKE YOU HAVE NEVER EATEN BEFORE!\n"
                   "  And it is right.">});
        awardPoints(10, state.score);
        // Without this return J4 would be tested next, with the verb still "predbihej" and the
        // ticket count already 0, and the player would die in the very turn that got the food.
        return;
    }
    // J4
    if (verb == "predbihej" && state.carried[carried::mealTicket] == 0) {
        // The counterpart of J3: the same verb, but with the ticket count at 0. Position and label
        // stay as they were, so the death happens at the queue and not in the hall.
        answerAndDie(state, {tr<"  Předběhl jsi celou frontu, ale u výdejního okénka jsi marně šmátral\n"
                                "  po kapsách a stravenku jsi nenašel. Netrpělivá kuchařka tě bez\n"
                                "  okolků probodla nožem na porcování masa.",
                                "  You jump the whole queue, but at the serving hatch you fumble through your\n"
                                "  pockets in vain: no meal ticket. The impatient cook runs you through with\n"
                                "  her meat knife without further ado.">});
        return;
    }
}

// Jidelna: the dining hall; the computer-room key hides in the meal.
void diningHallRules(GameState& state, Command& command)
{
    auto& [verb, noun] = command;

    // D1
    if (verb == "jez") {
        // Any "jez" ends here, whatever the noun and whether or not the key has been spotted. The
        // state of the meal is not consulted, so having looked at the plate first does not save a
        // player who then eats.
        answerAndDie(state, {tr<"  Důvěřivě ses pustil do jídla a brzy jsi v puse ucítil cosi kovového.\n"
                                "  Byl jsi ten šťastlivec, který našel klíč od počítačové učebny! Radostí\n"
                                "  jsi ho spolkl a začal ses dusit. Možná by tě ještě zachránili, ale\n"
                                "  kuchařka vycítila příležitost a naporcovala tě na zítřejší menu.",
                                "  You tuck into the food trustingly and soon taste something metallic. You\n"
                                "  are the lucky winner who found the key to the computer room! In your joy\n"
                                "  you swallow it and start to choke. They might still have saved you, but\n"
                                "  the cook sensed her chance and carved you up for tomorrow's menu.">});
        return;
    }
    // D2
    if (verb == "seber" && noun == "jidlo") {
        // A plain refusal that leaves the meal's flag untouched. A player who tries this first can
        // still examine the food and find the key.
        answer({tr<"  Přece by sis takovou sračku nechtěl vzít s sebou!",
                   "  Surely you don't want to carry that crap around with you!">});
        return;
    }
    // D3
    if (verb == "prozkoumej" && noun == "jidlo") {
        // Must be read before the flag is set to 2 further down. Read afterwards it would be false
        // even on the first look, and the 2 points would never be paid.
        const bool firstLook = state.world[world::mealOnPlate] == 1;
        // The command belongs to the caller, so this change outlives the function: code that tests
        // the verb later in the turn finds neutralWord and not "prozkoumej". It has to come after
        // the row's own test, which needs the typed word.
        verb = neutralWord;
        answer({tr<"  Pozorně sis prohlédl svou porci. Jsou na ní zřetelně vidět zvratky\n"
                   "  předchozích strávníků, a tak jsi k nim s chutí přidal i ty svoje.\n"
                   "  V rohu talíře jsi ale zahlédl klíč. Že by to bylo právě to, co hledáš?",
                   "  You study your portion closely. The vomit of the diners before you is\n"
                   "  clearly visible on it, so you add your own with relish.\n"
                   "  But in the corner of the plate you spot a key. Could it be what you want?">});
        // The value 2 means the key has been seen, and it is what D4 waits for. Storing it again
        // on later looks does no harm.
        state.world[world::mealOnPlate] = 2;
        // The text is shown on each look, but the points depend on the value saved at the top.
        // First look: 1, so 2 points; second look: 2, so none.
        if (firstLook) awardPoints(2, state.score);
        return;
    }
    // D4: world::mealOnPlate stays at 2; the rule itself takes the player out of the hall.
    // DEPARTS: the hall has no exit (the cook has barred the door) and this row
    // is the one way out: the way in spends the only meal ticket, so a player
    // who walked out without the key could never come back to win.
    if (verb == "seber" && noun == "klic" && state.world[world::mealOnPlate] == 2) {
        // This is the flag that the computer corridor hands to lockedDoorWest, so setting it here
        // is what lets the player through that door later.
        state.carried[carried::computerRoomKey] = 1;
        // Unlike the single step in J3, this puts the player at a fixed place, row 3 and column 3,
        // regardless of where the hall lies. Anyone who rearranges the grid has to revisit these
        // two numbers by hand.
        state.position.row = 3;
        state.position.column = 3;
        // Comes after both coordinates are set. Computed between them, the label would name the
        // place at the new row but the old column.
        state.label = gridLabel(state.position);
        answer({tr<"  Vzal sis klíč. Patří k počítačové učebně - na takové věci máš čich,\n"
                   "  a kromě toho je to na něm napsáno.\n"
                   "  Víc tu nemáš co pohledávat. Hnusnou břečku, které kuchařka říká jídlo,\n"
                   "  jsi vyhodil a z jídelny jsi odešel.",
                   "  You take the key. It belongs to the computer room - you have a nose for\n"
                   "  these things, and besides, it says so on it.\n"
                   "  There is nothing more for you here. You dump the vile slop the cook calls\n"
                   "  food and leave the dining hall.">});
        awardPoints(3, state.score);
        return;
    }
    // D5
    if (verb == "seber" && noun == "klic" && state.world[world::mealOnPlate] != 2) {
        // Catches the key being asked for before it has been seen. With the flag at 1, D4 fails
        // and this row answers without revealing the key; after D3 has stored 2, the same words
        // reach D4 instead.
        answer({tr<"  Jestli ty tu nějaký vidíš, tak já tedy ne!", "  If you can see one here, I certainly can't!">});
        return;
    }
}

// Chodba_pocitace: the computer room's door lies to the west.
void computerCorridorRules(GameState& state, Command& command)
{
    // C1  "z"  the key carried   through the door, silently
    // C2  "z"  no key   the locked door's refusal
    lockedDoorWest(state, command, carried::computerRoomKey);
}

// Pocitace: the wrecked computer room with the axe.
void computerRoomRules(GameState& state, Command& command)
{
    const auto& [verb, noun] = command;

    // X1
    if (verb == "seber" && noun == "sekera" && state.world[world::axeOnFloor] == 1) {
        // Two later rows depend on this flag: K1, where the axe kills the teacher, and R2, where
        // it fails against the Beast. Neither resets it, so the axe is still carried after the
        // teacher is dead.
        state.carried[carried::axe] = 1;
        // Takes the axe off the floor for good. A second "seber sekera" finds 2, matches nothing
        // and pays no further 5 points.
        state.world[world::axeOnFloor] = 2;
        answer({tr<"  Zvedl jsi ze země sekeru. Je pěkně těžká a krásně nabroušená.",
                   "  You pick up the axe. It is nice and heavy and beautifully sharp.">});
        awardPoints(5, state.score);
        return;
    }
}

// Kabinet_cestinarky: the language teacher's office. While she lives only
// the axe saves the player; afterwards her head and her books are left.
void languageOfficeRules(GameState& state, Command& command)
{
    // Bound without const because K2 and K4 overwrite the words in the caller's command.
    auto& [verb, noun] = command;

    // The teacher's flag runs 1, 2, 3: alive, dead with her head on the floor, head taken. While
    // it is 1 this block handles the whole turn and returns on each path, so K3 and K4 are reached
    // only after her death.
    if (state.world[world::languageTeacher] == 1) {
        // K1
        if (verb == "pouzij" && noun == "sekera" && state.carried[carried::axe] == 1) {
            // Opens K3, which needs exactly 2. The value also shuts the block above it from the
            // next turn on, so the room stops being deadly to ordinary commands.
            state.world[world::languageTeacher] = 2;
            answer({tr<"  S nepokrytým odporem ses zahleděl na postrach školy a sekera zasvištěla\n"
                       "  vzduchem. Na tuhle chvíli čekaly miliony studentů v nekonečných\n"
                       "  hodinách češtiny. Ostří se elegantně zabořilo do krku, cosi křuplo\n"
                       "  a hlava češtinářky se skutálela na podlahu. Z tepny se vyvalil zelený\n"
                       "  sliz. Ruce ze zvyku ještě zvedly raketomet, pak ho upustily a začalo\n"
                       "  z nich odpadávat maso (ve skutečnosti jsi ji zabil už v minulé hře).\n"
                       "  Zombie se naposledy vzepjala, ale ty jsi po ní skočil a vyrval jí\n"
                       "  srdce. Sliz mezitím prožral raketomet a rozleptal krásné nové\n"
                       "  parkety.\n"
                       "  No jo, člověk vždycky musí něco zkazit.",
                       "  With undisguised loathing you stare at the terror of the school, and the\n"
                       "  axe whistles through the air. Millions of students have waited for this in\n"
                       "  endless Czech lessons. The blade sinks elegantly into her neck, something\n"
                       "  crunches, and the Czech teacher's head rolls onto the floor. Green slime\n"
                       "  gushes from the artery. Out of habit her hands still raise the launcher,\n"
                       "  then drop it, and the flesh starts falling off them (you really killed her\n"
                       "  in the last game). The zombie rears up one last time, but you leap at her\n"
                       "  and rip out her heart. Meanwhile the slime eats through the launcher and\n"
                       "  the lovely new parquet floor.\n"
                       "  Oh well, there's always something that gets ruined.">});
            awardPoints(25, state.score);
            // K2 accepts any verb that is not empty, and "pouzij" is still in place here. Without
            // the return the player would kill the teacher and be shot in the same turn.
            return;
        }
        // K2: every other non-empty command, direction letters and "inventar" too.
        if (!verb.empty()) {
            // Both words are replaced, since K2 may have caught something with a meaning
            // elsewhere, such as a direction letter. Left in place, it could still be acted on
            // after these rules, for a player who has just been killed.
            verb = neutralWord;
            noun = neutralWord;
            answerAndDie(state, {tr<"  Než ses stačil pohnout, češtinářka po tobě se sladkým úsměvem vypálila\n"
                                    "  z raketometu protitankovou střelu. Při bližším pohledu zjišťuješ, že tě\n"
                                    "  opustila hlava a kutálí se po podlaze kousek opodál. Bohužel na ni\n"
                                    "  nedosáhneš, protože nemáš ruce. Takové ztráty už jsi nepřežil.",
                                    "  Before you can move, the Czech teacher smiles sweetly and fires an\n"
                                    "  anti-tank rocket at you. Looking closer, you find that your head has left\n"
                                    "  you and is rolling about the floor a little way off. Sadly you can't reach\n"
                                    "  it, as you have no arms. That was one loss too many.">});
            return;
        }
        // Reached only when the verb is empty. Nothing is answered, the teacher stays at 1, and
        // the player lives until a real command is entered.
        return;
    }
    // K3
    if (verb == "seber" && noun == "hlava" && state.world[world::languageTeacher] == 2) {
        // The head is the item that A1 trades for the chemistry office key, so this row has to
        // come before that one in play.
        state.carried[carried::languageTeachersHead] = 1;
        // The value 3 keeps the head from being taken twice. A1 later clears the carried flag but
        // leaves this one alone, so no second head can be fetched for another 5 points.
        state.world[world::languageTeacher] = 3;
        answer({tr<"  Zvedl jsi ze země slizkou hlavu češtinářky a strčil sis ji do kapsy.",
                   "  You pick the Czech teacher's slimy head off the floor and pocket it.">});
        awardPoints(5, state.score);
        return;
    }
    // K4
    if ((verb == "seber" || verb == "prozkoumej") && noun == "knihy" && state.world[world::languageTeacher] != 1) {
        // Taking and examining the books end alike, so one row serves both verbs. Its test for a
        // value other than 1 always holds at this point, because the block for the living teacher
        // has already returned.
        verb = neutralWord;
        answerAndDie(state, {tr<"  Na policích stojí knihy o přírodě a o hlodavcích a pár knížek o trpaslících\n"
                                "  po bývalém majiteli. Zkusil jsi vytáhnout knihu o hlodavcích a automatický\n"
                                "  bezpečnostní systém tě rozstřílel na kousky.",
                                "  On the shelves stand books on nature and on rodents, and a few books about\n"
                                "  dwarfs left by the last owner. You try to pull out a book on rodents and\n"
                                "  the automatic security system shoots you to pieces.">});
        return;
    }
}

// Chodba_3: the head's office's door lies to the west.
void headCorridorRules(GameState& state, Command& command)
{
    // C3  "z"  the key carried   through the door, silently
    // C4  "z"  no key   the locked door's refusal
    lockedDoorWest(state, command, carried::headsOfficeKey);
}

// Reditelna: the head's office, now the Beast's pool. Only the francium
// wins; every other non-empty command is the player's last.
void headOfficeRules(GameState& state, Command& command)
{
    // The rows run from the particular to the general: R1 to R4 each want "pouzij", a given noun
    // and the item in hand, and R5 takes what is left. A new item must be placed above R5 or its
    // row will never fire.
    auto& [verb, noun] = command;

    // R1
    if (verb == "pouzij" && noun == "francium" && state.carried[carried::francium] == 1) {
        // The label is written directly and not worked out by gridLabel, so the position still
        // points at the office. No branch of groundRules bears this name, so none of the lists
        // here runs for it. Calling gridLabel afterwards would overwrite the ending.
        state.label = "Victory";
        // The francium is used up by the throw, so it no longer counts as carried once the game is
        // won.
        state.carried[carried::francium] = 0;
        // DEPARTS: the equation balances (2 Fr + 2 H2O -> 2 FrOH + H2); the
        // original's wrote one atom of francium, in both languages.
        answer({tr<"  Hodil jsi francium do bazénu a rozběhla se chemická reakce\n"
                   "  2Fr + 2H2O --> 2FrOH + H2. Voda se vzedmula a vybuchla. Tlaková vlna tě\n"
                   "  srazila k zemi a Bestii, která se právě chystala ke skoku, smetla do\n"
                   "  bazénu. Z vln se vynořila tlapa, ředitelnou otřásl mohutný třesk a stěny\n"
                   "  bazénu se zřítily. Těžký kamenný kvádr rozdrtil potvoře jednu tlapu.\n"
                   "  Skočil jsi na zmrzačenou Bestii, vydrápal jí oko a kamenem, který se\n"
                   "  zrovna válel po ruce, jí rozmlátil hlavu. Vyteklo z ní trochu sajrajtu,\n"
                   "  který jí sloužil místo mozku.\n"
                   "  Bestie sebou naposledy v křečích škubla a chcípla.",
                   "  You throw the francium into the pool and a chemical reaction gets going:\n"
                   "  2Fr + 2H2O --> 2FrOH + H2. The water heaves and explodes. The blast knocks\n"
                   "  you flat and sweeps the Beast, who was just about to pounce, into the pool.\n"
                   "  A paw rises from the waves, a mighty crash shakes the office and the walls\n"
                   "  of the pool cave in. A heavy stone block crushes one of the brute's paws.\n"
                   "  You jump on the crippled Beast, claw out one of her eyes and, with a stone\n"
                   "  that happens to be lying handy, smash her head in. A little of the gunk\n"
                   "  that served her for a brain oozes out.\n"
                   "  The Beast twitches one last time in her death throes and croaks.">});
        awardPoints(30, state.score);
        // Keeps the winner alive: the verb is still "pouzij", so falling through would miss R2 to
        // R4 on the noun but match R5, and the Beast would kill the player straight after the
        // victory text.
        return;
    }
    // R2
    if (verb == "pouzij" && noun == "sekera" && state.carried[carried::axe] == 1) {
        // The axe must be in hand for this answer. "pouzij sekera" with the carried flag at 0
        // fails here, passes R3 and R4 because of the noun, and ends in R5 with the general death
        // text.
        answerAndDie(state, {tr<"  Mrštil jsi sekerou po blížící se Bestii, ale bez úspěchu. Hbitě uhnula,\n"
                                "  zapištěla a skočila po tobě.\n"
                                "  Chutnal jsi jí moc dobře.",
                                "  You fling the axe at the approaching Beast, but to no avail. She dodges\n"
                                "  nimbly, squeaks and leaps at you.\n"
                                "  She found you very tasty.">});
        return;
    }
    // R3
    if (verb == "pouzij" && noun == "granat" && state.carried[carried::grenade] == 1) {
        // Only the verb is replaced; the noun stays "granat". That is enough to stop a later test
        // for "pouzij" from matching this command again.
        verb = neutralWord;
        answerAndDie(state, {tr<"  Hodil jsi odjištěný granát po blížící se Bestii. Ta po něm chňapla\n"
                                "  a spořádala ho jako jednohubku. Ty jsi byl teprve druhý chod.",
                                "  You throw the live grenade at the approaching Beast. She snaps it up and\n"
                                "  swallows it like a cocktail sausage. You were only the second course.">});
        return;
    }
    // R4
    if (verb == "pouzij" && noun == "generator" && state.carried[carried::generator] == 1) {
        // Last of the rows with an answer of their own. Like the axe and the grenade it costs the
        // player's life, so carrying the generator here changes the text but not the outcome.
        answerAndDie(state, {tr<"  Hodil jsi dráty od generátoru do bazénu a chtěl jsi generátor zapnout,\n"
                                "  ale Bestie po tobě skočila a prokousla ti krční tepnu. Krev zbarvila\n"
                                "  bazén do ruda. Jak ses zmítal, chytil ses drátů a vysoké napětí tě\n"
                                "  usmažilo na škvarek. Poslední, co jsi na tomhle světě slyšel, byl\n"
                                "  sadistický smích Bestie.",
                                "  You throw the generator's wires into the pool and go to switch it on, but\n"
                                "  the Beast leaps at you and bites through your jugular. Your blood turns the\n"
                                "  pool red. As you thrash about you grab the wires, and the high voltage\n"
                                "  fries you to a crisp. The last thing you hear in this world is the Beast's\n"
                                "  sadistic laughter.">});
        return;
    }
    // R5: anything else that is a command at all, items not carried included.
    if (!verb.empty()) {
        // As with the living teacher, both words go, so a direction letter typed here cannot also
        // serve as a way out. An empty verb does not get this far and leaves the player unharmed
        // for the turn.
        verb = neutralWord;
        noun = neutralWord;
        answerAndDie(state, {tr<"  Bestie po tobě skočila a zakousla se ti do nohy. Hned máš blechy\n"
                                "  i vzteklinu. Pokusil ses ji odehnat, ale špinavý pařát ti rozerval\n"
                                "  tepnu a Bestie slastně chlemtala stříkající krev. Ještě ses snažil\n"
                                "  bránit, ale vykousla ti oko.\n"
                                "  Už tě někdy sežrala divoká Bestie? Ne? Chyba!",
                                "  The Beast leaps at you and sinks her teeth into your leg. At once you have\n"
                                "  fleas and rabies. You try to drive her off, but a filthy claw rips open an\n"
                                "  artery and the Beast laps up the spurting blood with relish. You still try\n"
                                "  to fight back, but she bites your eye out.\n"
                                "  Ever been eaten by a wild Beast? No? Big mistake!">});
        return;
    }
}

// The notice board, and what the first reading adds.
constexpr std::string_view boardText =
    tr<"  Prostudoval jsi nástěnku, což před tebou ještě nikdo neudělal. Visí na\n"
       "  ní transparenty patolízalských učitelů. Na jednom stojí DO TOHO, BESTIE!\n"
       "  Na druhém PODPORUJ SVÉHO HLODAVCE! Na třetím SÁZKOVÁ KANCELÁŘ: BESTIE 3:1.\n"
       "  (Bestie vzhledem ke svým nesporným kvalitám shledala ten kurz\n"
       "  urážlivě nízkým.)",
       "  You study the notice board, which nobody before you has ever done. On it\n"
       "  hang banners of bootlicking teachers. One says GO FOR IT, BEAST! Another,\n"
       "  SUPPORT YOUR LOCAL RODENT! A third, BETTING: BEAST AT 3 TO 1. (The Beast,\n"
       "  in view of her undoubted qualities, found the odds insultingly long.)">;
// Kept apart from the board's own text so that later readings can leave it out. Both languages
// name the figure 3 in words the player sees, so a change to the points in V1 has to be made here
// as well.
constexpr std::string_view boardBonus =
    tr<"  Jsou to samé kraviny, ale když už ses na to díval, a aby se\n"
       "  klávesnice neošoupala úplně nadarmo, dostáváš 3 (slovy: tři)\n"
       "  body.",
       "  It's all drivel, but since you've looked at it anyway, and so that you\n"
       "  haven't worn out the keyboard for nothing, you get 3 (three) points.">;

// Vstupni_hala: the entrance hall with the notice board.
void entranceHallRules(GameState& state, Command& command)
{
    auto& [verb, noun] = command;

    // V1
    if (verb == "prozkoumej" && noun == "nastenka") {
        // Saved before the flag changes, and used to pick both the text and the reward, so the two
        // cannot disagree.
        const bool firstLook = state.world[world::noticeBoard] == 1;
        // Done ahead of the branch so that it applies to first and later readings alike.
        verb = neutralWord;
        if (firstLook) {
            // The two texts are passed in a single call, the board first and the bonus second, so
            // the promise of points follows what was read.
            answer({boardText, boardBonus});
            // Set only in this branch, since on later readings the value is already 2.
            state.world[world::noticeBoard] = 2;
            // The amount must match the 3 that boardBonus announces.
            awardPoints(3, state.score);
        } else {
            // Repeat readings show the board alone. No points are given, so the sentence that
            // promises them must not appear.
            answer({boardText});
        }
        return;
    }
}

// Trida_A: the class that waits for the language teacher's head.
void classroomARules(GameState& state, Command& command)
{
    const auto& [verb, noun] = command;

    // A1
    if (verb == "pouzij" && noun == "hlava" && state.carried[carried::languageTeachersHead] == 1 && state.world[world::classroomA] == 1) {
        // The exchange is made of three changes that belong together: the key comes in, the head
        // goes out, and the classroom is marked as done.
        state.carried[carried::chemistryOfficeKey] = 1;
        // With the head gone the row's carried test fails from now on, and K3 cannot supply
        // another because the teacher's flag has passed 2.
        state.carried[carried::languageTeachersHead] = 0;
        // A second lock on the same row, which also records in the world that this class has had
        // its head, whatever the player carries later.
        state.world[world::classroomA] = 2;
        answer({tr<"  Vytáhl jsi z kapsy hlavu češtinářky a do zdeptaných studentů se vlil\n"
                   "  nový život. Hlava putovala z lavice do lavice a každý si z ní uřízl\n"
                   "  kousek na památku, takže se ti vrátil jen nos. Ten jsi hodil do koše.\n"
                   "  Nakonec ti třída slavnostně předala klíč od kabinetu chemie, který\n"
                   "  kdysi sebrala jednomu učiteli po úspěšném atentátu.\n"
                   "  Pak se studenti rozběhli po škole šířit radostnou zprávu o příšerné\n"
                   "  smrti češtinářky a celá škola se vydala na společnou vzdělávací\n"
                   "  exkurzi do nedaleké hospody.",
                   "  You pull the Czech teacher's head out of your pocket and new life flows\n"
                   "  into the crushed students. The head travels from desk to desk and everyone\n"
                   "  cuts off a bit as a keepsake, so all you get back is the nose. You throw\n"
                   "  it in the bin. At last the class solemnly hands you the key to the\n"
                   "  chemistry office, once taken off a teacher after a successful hit.\n"
                   "  Then the students run all over the school spreading the joyful news of the\n"
                   "  Czech teacher's horrible death, and the whole school sets off on a joint\n"
                   "  educational field trip to the pub round the corner.">});
        awardPoints(10, state.score);
        return;
    }
}

// Trida_B: the Beast asks over the loudspeaker whether the player likes
// learning, and holds the door shut until she gets her answer.
void classroomBRules(GameState& state, Command& command)
{
    auto& [verb, noun] = command;

    // The whole list hangs on the question being open. Once B2 has stored 2, "s" is no longer
    // intercepted and words like "ne" lose their deadly meaning in this room.
    if (state.world[world::beastsQuestion] != 1) return;

    // B1
    if (verb == "s") {
        // This is how the door is held: the direction letter is replaced before anything after
        // these rules can act on it. The flag stays 1, so each further "s" gets the same reply
        // until an answer is given.
        verb = neutralWord;
        answer({tr<"  Dokud neodpovíš, Bestie tě odsud nepustí.",
                   "  Until you answer, the Beast won't let you out of here.">});
        return;
    }
    // B2: a full sentence ending in "rad" counts, whatever its first word.
    if (verb == "ano" || noun == "rad") {
        // B2 is tested before B3, and either word is enough, so mixed answers count as yes. Verb
        // "ne" with noun "rad" matches on the noun and never reaches B3; verb "ano" with noun
        // "nerad" matches on the verb.
        state.world[world::beastsQuestion] = 2;
        // The answer has been consumed, so both words are cleared; either of them may have been
        // the one that matched.
        verb = neutralWord;
        noun = neutralWord;
        answer({tr<"  Věděl jsi, že kdo mluví pravdu, ten dostane přes hubu, a tak ses snížil\n"
                   "  k odporné lži a řekl jsi, že celkem jo. Reproduktor zachrčel, že chce\n"
                   "  odpověď celou větou. Těžce jsi polkl a řekl: \"Ano, učím se rád.\"\n"
                   "  Dveře do chodby se neochotně odemkly a reproduktor zavrčel, ať už\n"
                   "  vypadneš. Pak zmlkl.",
                   "  You knew that whoever tells the truth gets a smack in the mouth, so you\n"
                   "  stoop to a vile lie and say, sort of, yes. The loudspeaker crackles that it\n"
                   "  wants a full sentence. You swallow hard and say: \"Yes, I like learning.\"\n"
                   "  The door to the corridor unlocks reluctantly and the loudspeaker growls at\n"
                   "  you to get lost. Then it falls silent.">});
        awardPoints(5, state.score);
        return;
    }
    // B3
    if (verb == "ne" || noun == "nerad") {
        // Reached only if B2 did not match, so the verb is not "ano" and the noun is not "rad".
        // The question is left at 1, as the player does not survive to be asked again.
        verb = neutralWord;
        noun = neutralWord;
        answerAndDie(state, {tr<"  Bestie zařvala, že jestli se nerad učíš, padesát jiných studentů se\n"
                                "  rádo namačká na tvoji židli. Ze zdi vyjelo protonové torpédo a omylem\n"
                                "  tě rozmetalo na kousky.",
                                "  The Beast roars that if you don't like learning, fifty other students will\n"
                                "  gladly squeeze onto your chair. A proton torpedo shoots out of the wall and\n"
                                "  blows you to bits by mistake.">});
        return;
    }
}

// WC_divky: the girls' toilets, a corpse and its walkman.
void girlsToiletRules(GameState& state, Command& command)
{
    const auto& [verb, noun] = command;

    // W1
    if (verb == "seber" && noun == "walkman" && state.world[world::walkmanByCorpse] == 1) {
        // Being carried is tracked separately from lying by the corpse, as with the ticket and the
        // axe.
        state.carried[carried::walkman] = 1;
        // Guards the 5 points: the row needs 1, so the walkman can be taken only once, and asking
        // again matches nothing here.
        state.world[world::walkmanByCorpse] = 2;
        answer({tr<"  Vzal sis walkman. Jeho bývalé majitelce už stejně k ničemu nebude.",
                   "  You take the walkman. It's no use to its late owner anyway.">});
        awardPoints(5, state.score);
        return;
    }
}

// Pisarna: the school office; the paper in the typewriter holds the hint.
void schoolOfficeRules(GameState& state, Command& command)
{
    auto& [verb, noun] = command;

    // Q1
    if (verb == "seber" && noun == "papir") {
        // The paper cannot be taken at any stage, read or unread, and trying does not count as
        // reading it. The 2 points of Q2 remain open afterwards.
        answer({tr<"  Papír pevně drží v psacím stroji, takže ho nemůžeš vytáhnout ven.",
                   "  The paper is stuck fast in the typewriter, so you can't pull it out.">});
        return;
    }
    // Q2
    if (verb == "prozkoumej" && noun == "papir") {
        // Read ahead of the update below, for the same reason as in D3: the old value decides
        // whether this look is paid.
        const bool firstLook = state.world[world::typewriterPaper] == 1;
        verb = neutralWord;
        answer({tr<"  Na papíře stojí: PŘED VSTUPEM DO KABINETU LASKAVĚ ZAKLEPEJTE! Pozůstatek\n"
                   "  teroristické akce za slušné chování, po které tu zbylo pár mrtvol.",
                   "  The paper says: KINDLY KNOCK BEFORE ENTERING ANY OFFICE! A relic of a\n"
                   "  terrorist campaign for good manners, which left a few corpses behind.">});
        // Marks the paper as read. The hint itself stays available, as Q2 does not test this flag
        // in its condition, only for the points.
        state.world[world::typewriterPaper] = 2;
        if (firstLook) awardPoints(2, state.score);
        return;
    }
}

// WC_hosi: the boys' toilets.
void boysToiletRules(GameState& state, Command& command)
{
    auto& [verb, noun] = command;

    // T1
    if ((verb == "seber" || verb == "prozkoumej") && noun == "hovno") {
        // One row covers both touching and looking, with the same fatal end. Other verbs with this
        // noun match nothing in the list.
        verb = neutralWord;
        answerAndDie(state, {tr<"  Sotva ses toho hovna dotkl, vzlétl z něj roj much, které zrovna\n"
                                "  svačily. Inspirován jejich příkladem ses na tu lahůdku vrhl taky.\n"
                                "  Snědl jsi teprve polovinu, když ti zaskočilo moc velké sousto,\n"
                                "  a udávil ses vlastními zvratky.\n"
                                "  Na tomhle místě hry si ti otrlejší dávají svačinu.",
                                "  The moment you touch the turd, a swarm of flies having their snack rises\n"
                                "  from it. Inspired by their example, you throw yourself at the treat too.\n"
                                "  You are only halfway through when too big a mouthful goes down the wrong\n"
                                "  way, and you choke on your own vomit.\n"
                                "  This is the point in the game where hardened players break for a snack.">});
        return;
    }
}

}  // namespace

// Runs at most one room's list per call, chosen by the label at the start of the turn. A row that
// moves the player, such as J3 or D4, therefore does not trigger the rows of the place it leads to
// until a later call. A label with no branch leaves state and command untouched. The awards
// written out in these lists, each earned once, come to 115 points.
void groundRules(GameState& state, Command& command)
{
    // A view, so the label is not copied. Rows may assign a new label while their list runs, but
    // the else-if chain makes no further comparison once a branch is taken, so the view is not
    // read after such a change. Turning the chain into separate ifs would break that.
    const std::string_view here = state.label;
    if (here == "Satna_divky") changingRoomRules(state, command);
    else if (here == "Jidelna_vchod") queueRules(state, command);
    else if (here == "Jidelna") diningHallRules(state, command);
    else if (here == "Chodba_pocitace") computerCorridorRules(state, command);
    else if (here == "Pocitace") computerRoomRules(state, command);
    else if (here == "Kabinet_cestinarky") languageOfficeRules(state, command);
    else if (here == "Chodba_3") headCorridorRules(state, command);
    else if (here == "Reditelna") headOfficeRules(state, command);
    else if (here == "Vstupni_hala") entranceHallRules(state, command);
    else if (here == "Trida_A") classroomARules(state, command);
    else if (here == "Trida_B") classroomBRules(state, command);
    else if (here == "WC_divky") girlsToiletRules(state, command);
    else if (here == "Pisarna") schoolOfficeRules(state, command);
    else if (here == "WC_hosi") boysToiletRules(state, command);
}

}  // namespace qxb
