// The cellar ("lokace0.tex") and the two upper floors ("lokace2.tex",
// "lokace3.tex"): the informatics teacher on her rope and in the storeroom,
// the biology teacher's straw, the physics office and the chemistry office.
// The labels of the three files never repeat, so the label alone picks the
// location's rows.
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

// Sklad: the storeroom, where the informatics teacher landed.
void storeroomRules(GameState& state, Command& command)
{
    const auto& [verb, noun] = command;

    // G1
    if (verb == "seber" && noun == "granat" && state.world[world::informaticsTeacher] == 2) {
        state.carried[carried::grenade] = 1;
        state.world[world::informaticsTeacher] = 3;
        answer({tr<"  Vyrval jsi granát z ruky rozplácnuté informatikářky.",
                   "  You wrench the grenade from the splattered computer teacher's hand.">});
        awardPoints(5, state.score);
        return;
    }
}

// Chodba1_1: the informatics teacher climbs her rope towards the player,
// grenade in hand; only the axe on the rope stops her.
void railingCorridorRules(GameState& state, Command& command)
{
    auto& [verb, noun] = command;

    if (state.world[world::informaticsTeacher] != 1) return;

    // L1
    if (verb == "presekni" && noun == "lano" && state.carried[carried::axe] == 1) {
        state.world[world::informaticsTeacher] = 2;
        answer({tr<"  Mile ses na informatikářku usmál a přesekl jí lano. Ještě chvíli šplhala,\n"
                   "  než jí došlo, že už nemá po čem, a zřítila se dolů. Uslyšel jsi krásný\n"
                   "  zvuk rozplácnutého těla. Naštěstí šplhala po svém soukromém laně, takže\n"
                   "  škola neutrpěla žádnou škodu.",
                   "  You smile sweetly at the computer teacher and cut through her rope. She\n"
                   "  climbs on for a moment before she realises there's nothing to climb on, and\n"
                   "  crashes down. You hear the lovely sound of a body going splat. Luckily she\n"
                   "  was climbing her own private rope, so the school suffered no loss.">});
        awardPoints(15, state.score);
        return;
    }
    // L2
    if (verb == "pouzij" && noun == "sekera" && state.carried[carried::axe] == 1) {
        answer({tr<"  O.K., ale musíš říct (sorry - napsat), co přesně s tou sekerou chceš\n"
                   "  vyvádět (to jsem sadista, co?).",
                   "  OK, but you'll have to tell me (sorry, type) exactly what you want to do\n"
                   "  with that axe (I'm a sadist, aren't I?).">});
        return;
    }
    // L3: every other non-empty command, direction letters and "inventar" too.
    if (!verb.empty()) {
        verb = neutralWord;
        noun = neutralWord;
        answerAndDie(state, {tr<"  Informatikářka vyšplhala až nahoru, vytrhla z granátu pojistku a s úsměvem\n"
                                "  ti ho podala. Zíral jsi za ní, jak odchází, a pak na granát ve svých\n"
                                "  rukou.\n"
                                "  To bylo to poslední, co jsi na tomhle světě udělal.",
                                "  The computer teacher climbs all the way up, pulls the pin out of her\n"
                                "  grenade and hands it to you with a smile. You stare after her as she walks\n"
                                "  off, and then at the grenade in your hands.\n"
                                "  That was the last thing you ever did in this world.">});
        return;
    }
}

// Biologie: what the biology teacher's stroke left, straw and a key.
void biologyRoomRules(GameState& state, Command& command)
{
    const auto& [verb, noun] = command;

    // I1
    if (verb == "seber" && noun == "klic" && state.world[world::biologyTeacher] == 2) {
        state.carried[carried::headsOfficeKey] = 1;
        state.world[world::biologyTeacher] = 3;
        answer({tr<"  Rozhrábl jsi slámu, co zbyla z biologa, a z hromady jsi vylovil klíč.",
                   "  You rake through the straw that was the biology teacher and fish out a key.">});
        awardPoints(5, state.score);
        return;
    }
}

// Chodba2_1: the physics office lies to the north; its owner wants a knock.
void physicsCorridorRules(GameState& state, Command& command)
{
    auto& [verb, noun] = command;

    // F1: once knocked, "zaklep" here is the common knock on the head.
    if (verb == "zaklep" && state.world[world::physicsTeacher] == 1) {
        state.world[world::physicsTeacher] = 2;
        verb = neutralWord;
        answer({tr<"  Zaklepal jsi na dveře kabinetu fyziky. Chvíli bylo ticho, pak se ozvalo\n"
                   "  zavrčení: \"No jo, tak pojď dál, když to jinak nejde.\"",
                   "  You knock on the door of the physics office. For a while there is silence,\n"
                   "  then a growl: \"Oh, all right, come in, if there's no other way.\"">});
        awardPoints(5, state.score);
        return;
    }
}

// Kabinet_fyzika: the physics teacher and his flamethrower, later the
// generator among his remains.
void physicsOfficeRules(GameState& state, Command& command)
{
    auto& [verb, noun] = command;

    // F2: the grenade leaves the inventory here, so the common grenade step
    // that follows cannot set it off a second time.
    if (verb == "pouzij" && noun == "granat" && state.world[world::physicsTeacher] == 2 && state.carried[carried::grenade] == 1) {
        state.carried[carried::grenade] = 0;
        state.world[world::physicsTeacher] = 3;
        answer({tr<"  Vytrhl jsi z granátu pojistku a hodil ho směrem k fyzikáři.\n"
                   "  Fyzikář se zaradoval z dárečku a z toho, jak pěkně tiká.\n"
                   "  Tikání se však změnilo v mohutný výbuch. Fyzikářovy poletující končetiny\n"
                   "  z časových důvodů přeskočím.",
                   "  You pull the pin out of the grenade and throw it at the physics teacher.\n"
                   "  The physics teacher is delighted with the little gift and its nice tick.\n"
                   "  But the ticking turns into a mighty blast. The physics teacher's flying\n"
                   "  limbs I shall skip for lack of time.">});
        awardPoints(15, state.score);
        return;
    }
    // F3
    if (verb == "pouzij" && noun == "sekera" && state.world[world::physicsTeacher] == 2 && state.carried[carried::axe] == 1) {
        answerAndDie(state, {tr<"  Se sekerou v ruce ses vrhl na fyzikáře, ale nevyšlo to. Jakmile uviděl\n"
                                "  ostří, popadl svůj vyleštěný plamenomet a upekl si tě k obědu.",
                                "  Axe in hand, you rush at the physics teacher, but no luck. The moment he\n"
                                "  sees the blade, he grabs his shiny flamethrower and roasts you for lunch.">});
        return;
    }
    // F4: the only way out that the teacher watches.
    if (verb == "j" && state.world[world::physicsTeacher] == 2) {
        verb = neutralWord;
        answerAndDie(state, {tr<"  Pokusil ses nenápadně vytratit, ale fyzikářovi došla trpělivost.\n"
                                "  Vzal do ruky plamenomet a upekl tě ve vlastní šťávě.",
                                "  You try to slip out unnoticed, but the physics teacher loses his patience.\n"
                                "  He picks up his flamethrower and roasts you in your own juices.">});
        return;
    }
    // F5
    if (verb == "seber" && noun == "generator" && state.world[world::physicsTeacher] == 3) {
        state.carried[carried::generator] = 1;
        state.world[world::physicsTeacher] = 4;
        answer({tr<"  Zvedl jsi ze země dvacetitunový generátor a strčil sis ho do kapsy.",
                   "  You pick up the twenty-ton generator and stuff it in your pocket.">});
        awardPoints(5, state.score);
        return;
    }
}

// Chodba2_3: the chemistry office's door lies to the west.
void chemistryCorridorRules(GameState& state, Command& command)
{
    // F6  "z"  the key carried   through the door, silently
    // F7  "z"  no key   the locked door's refusal
    lockedDoorWest(state, command, carried::chemistryOfficeKey);
}

// Kabinet_chemie: the francium on the shelf, and the iron pipe that runs
// through the wall to where the chemistry teacher leans.
void chemistryOfficeRules(GameState& state, Command& command)
{
    const auto& [verb, noun] = command;

    // F8
    if (verb == "seber" && noun == "francium" && state.world[world::franciumOnShelf] == 1) {
        state.carried[carried::francium] = 1;
        state.world[world::franciumOnShelf] = 2;
        answer({tr<"  Opatrně jsi sundal francium z police. Hlavně ho nenamoč!",
                   "  Carefully you take the francium off the shelf. Just don't get it wet!">});
        awardPoints(5, state.score);
        return;
    }
    // F9: the generator stays in the inventory.
    if (verb == "pouzij" && noun == "generator" && state.world[world::chemistryTeacher] == 1 && state.carried[carried::generator] == 1) {
        state.world[world::chemistryTeacher] = 2;
        answer({tr<"  Zapnul jsi generátor a pustil do železné trubky vysoké napětí.\n"
                   "  Chemikář na druhé straně zdi sebou škubl, začal doutnat a svalil se\n"
                   "  na podlahu.",
                   "  You switch on the generator and send high voltage into the iron pipe. The\n"
                   "  chemistry teacher on the other side of the wall jerks, starts to smoulder\n"
                   "  and keels over.">});
        awardPoints(15, state.score);
        return;
    }
}

}  // namespace

void upperRules(GameState& state, Command& command)
{
    const std::string_view here = state.label;
    if (here == "Sklad") storeroomRules(state, command);
    else if (here == "Chodba1_1") railingCorridorRules(state, command);
    else if (here == "Biologie") biologyRoomRules(state, command);
    else if (here == "Chodba2_1") physicsCorridorRules(state, command);
    else if (here == "Kabinet_fyzika") physicsOfficeRules(state, command);
    else if (here == "Chodba2_3") chemistryCorridorRules(state, command);
    else if (here == "Kabinet_chemie") chemistryOfficeRules(state, command);
}

}  // namespace qxb
