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
        answer({"  Vyrval jsi granát z ruky rozplácnuté informatikářky."_cp});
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
        answer({"  Mile ses na informatikářku usmál a přesekl jí lano. Ještě chvíli šplhala,"_cp,
                "  než jí došlo, že už nemá po čem, a zřítila se dolů. Uslyšel jsi krásný"_cp,
                "  zvuk rozplácnutého těla. Naštěstí šplhala po svém soukromém laně, takže"_cp,
                "  škola neutrpěla žádnou škodu."_cp});
        awardPoints(15, state.score);
        return;
    }
    // L2
    if (verb == "pouzij" && noun == "sekera" && state.carried[carried::axe] == 1) {
        answer({"  O.K., ale musíš říct (sorry - napsat), co přesně s tou sekerou chceš"_cp,
                "  vyvádět (to jsem sadista, co?)."_cp});
        return;
    }
    // L3: every other non-empty command, direction letters and "inventar" too.
    if (!verb.empty()) {
        verb = neutralWord;
        noun = neutralWord;
        answerAndDie(state, {"  Informatikářka vyšplhala až nahoru, vytrhla z granátu pojistku a s úsměvem"_cp,
                             "  ti ho podala. Zíral jsi za ní, jak odchází, a pak na granát ve svých"_cp,
                             "  rukou."_cp,
                             "  To bylo to poslední, co jsi na tomhle světě udělal."_cp});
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
        answer({"  Rozhrábl jsi slámu, co zbyla z biologa, a z hromady jsi vylovil klíč."_cp});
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
        answer({"  Zaklepal jsi na dveře kabinetu fyziky. Chvíli bylo ticho, pak se ozvalo"_cp,
                "  zavrčení: \"No jo, tak pojď dál, když to jinak nejde.\""_cp});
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
    if (verb == "pouzij" && noun == "granat" && state.world[world::physicsTeacher] == 2
        && state.carried[carried::grenade] == 1) {
        state.carried[carried::grenade] = 0;
        state.world[world::physicsTeacher] = 3;
        answer({"  Vytrhl jsi z granátu pojistku a hodil ho směrem k fyzikáři."_cp,
                "  Fyzikář se zaradoval z dárečku a z toho, jak pěkně tiká."_cp,
                "  Tikání se však změnilo v mohutný výbuch. Fyzikářovy poletující končetiny"_cp,
                "  z časových důvodů přeskočím."_cp});
        awardPoints(15, state.score);
        return;
    }
    // F3
    if (verb == "pouzij" && noun == "sekera" && state.world[world::physicsTeacher] == 2
        && state.carried[carried::axe] == 1) {
        answerAndDie(state, {"  Se sekerou v ruce ses vrhl na fyzikáře, ale nevyšlo to. Jakmile uviděl"_cp,
                             "  ostří, popadl svůj vyleštěný plamenomet a upekl si tě k obědu."_cp});
        return;
    }
    // F4: the only way out that the teacher watches.
    if (verb == "j" && state.world[world::physicsTeacher] == 2) {
        verb = neutralWord;
        answerAndDie(state, {"  Pokusil ses nenápadně vytratit, ale fyzikářovi došla trpělivost."_cp,
                             "  Vzal do ruky plamenomet a upekl tě ve vlastní šťávě."_cp});
        return;
    }
    // F5
    if (verb == "seber" && noun == "generator" && state.world[world::physicsTeacher] == 3) {
        state.carried[carried::generator] = 1;
        state.world[world::physicsTeacher] = 4;
        answer({"  Zvedl jsi ze země dvacetitunový generátor a strčil sis ho do kapsy."_cp});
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
        answer({"  Opatrně jsi sundal francium z police. Hlavně ho nenamoč!"_cp});
        awardPoints(5, state.score);
        return;
    }
    // F9: the generator stays in the inventory.
    if (verb == "pouzij" && noun == "generator" && state.world[world::chemistryTeacher] == 1
        && state.carried[carried::generator] == 1) {
        state.world[world::chemistryTeacher] = 2;
        answer({"  Zapnul jsi generátor a pustil do železné trubky vysoké napětí."_cp,
                "  Chemikář na druhé straně zdi sebou škubl, začal doutnat a svalil se"_cp,
                "  na podlahu."_cp});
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
