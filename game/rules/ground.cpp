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
    const auto& [verb, noun] = command;

    // S1
    if (verb == "seber" && noun == "stravenka" && state.world[world::mealTicketOnFloor] == 1) {
        state.carried[carried::mealTicket] = 1;
        state.world[world::mealTicketOnFloor] = 2;
        answer({"  Sebral jsi stravenku a už se ti sbíhají sliny."_cp});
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
        state.world[world::diningQueue] = 2;
        answer({"  Chvíli jsi poctivě čekal, protože trpělivost prý růže přináší. Tobě ale"_cp,
                "  přinesla jen to, že se ti lišejník na těle zdvojnásobil."_cp,
                "  Aspoň ses pokusil chovat čestně a sportovně, jak se na studenta sluší."_cp,
                "  Teď už máš plné právo na jakoukoli špinavou fintu."_cp});
        awardPoints(5, state.score);
        return;
    }
    // J2
    if (verb == "cekej" && state.world[world::diningQueue] != 1) {
        answer({"  Už ses načekal dost. Teď je čas na radikálnější akci!"_cp});
        return;
    }
    // J3
    if (verb == "predbihej" && state.carried[carried::mealTicket] == 1) {
        state.carried[carried::mealTicket] = 0;
        --state.position.row;
        state.label = gridLabel(state.position);
        answer({"  Díky letitému tréninku jsi předběhl celou frontu až k výdejnímu okénku,"_cp,
                "  hodil jsi kuchařce stravenku a chňapl po žrádle. Dnes se podává"_cp,
                "  specialita šéfkuchaře: pěkný kus masa, napůl ohlodaný krysami,"_cp,
                "  jehož velikost zdvojnásobila masařka, se štědrou porcí čehosi,"_cp,
                "  co připomíná hnijící rýži."_cp,
                "  Cedule nad okénkem slibuje: TAKOVÉ JÍDLO JSTE JEŠTĚ NEJEDLI!"_cp,
                "  A má pravdu."_cp});
        awardPoints(10, state.score);
        return;
    }
    // J4
    if (verb == "predbihej" && state.carried[carried::mealTicket] == 0) {
        answerAndDie(state, {"  Předběhl jsi celou frontu, ale u výdejního okénka jsi marně šmátral"_cp,
                             "  po kapsách a stravenku jsi nenašel. Netrpělivá kuchařka tě bez"_cp,
                             "  okolků probodla nožem na porcování masa."_cp});
        return;
    }
}

// Jidelna: the dining hall; the computer-room key hides in the meal.
void diningHallRules(GameState& state, Command& command)
{
    auto& [verb, noun] = command;

    // D1
    if (verb == "jez") {
        answerAndDie(state, {"  Důvěřivě ses pustil do jídla a brzy jsi v puse ucítil cosi kovového."_cp,
                             "  Byl jsi ten šťastlivec, který našel klíč od počítačové učebny! Radostí"_cp,
                             "  jsi ho spolkl a začal ses dusit. Možná by tě ještě zachránili, ale"_cp,
                             "  kuchařka vycítila příležitost a naporcovala tě na zítřejší menu."_cp});
        return;
    }
    // D2
    if (verb == "seber" && noun == "jidlo") {
        answer({"  Přece by sis takovou sračku nechtěl vzít s sebou!"_cp});
        return;
    }
    // D3
    if (verb == "prozkoumej" && noun == "jidlo") {
        const bool firstLook = state.world[world::mealOnPlate] == 1;
        verb = neutralWord;
        answer({"  Pozorně sis prohlédl svou porci. Jsou na ní zřetelně vidět zvratky"_cp,
                "  předchozích strávníků, a tak jsi k nim s chutí přidal i ty svoje."_cp,
                "  V rohu talíře jsi ale zahlédl klíč. Že by to bylo právě to, co hledáš?"_cp});
        state.world[world::mealOnPlate] = 2;
        if (firstLook) awardPoints(2, state.score);
        return;
    }
    // D4: world::mealOnPlate stays at 2; the rule itself takes the player out of the hall.
    // DEPARTS: the hall has no exit (the cook has barred the door) and this row
    // is the one way out: the way in spends the only meal ticket, so a player
    // who walked out without the key could never come back to win.
    if (verb == "seber" && noun == "klic" && state.world[world::mealOnPlate] == 2) {
        state.carried[carried::computerRoomKey] = 1;
        state.position.row = 3;
        state.position.column = 3;
        state.label = gridLabel(state.position);
        answer({"  Vzal sis klíč. Patří k počítačové učebně - na takové věci máš čich,"_cp,
                "  a kromě toho je to na něm napsáno."_cp,
                "  Víc tu nemáš co pohledávat. Hnusnou břečku, které kuchařka říká jídlo,"_cp,
                "  jsi vyhodil a z jídelny jsi odešel."_cp});
        awardPoints(3, state.score);
        return;
    }
    // D5
    if (verb == "seber" && noun == "klic" && state.world[world::mealOnPlate] != 2) {
        answer({"  Jestli ty tu nějaký vidíš, tak já tedy ne!"_cp});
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
        state.carried[carried::axe] = 1;
        state.world[world::axeOnFloor] = 2;
        answer({"  Zvedl jsi ze země sekeru. Je pěkně těžká a krásně nabroušená."_cp});
        awardPoints(5, state.score);
        return;
    }
}

// Kabinet_cestinarky: the language teacher's office. While she lives only
// the axe saves the player; afterwards her head and her books are left.
void languageOfficeRules(GameState& state, Command& command)
{
    auto& [verb, noun] = command;

    if (state.world[world::languageTeacher] == 1) {
        // K1
        if (verb == "pouzij" && noun == "sekera" && state.carried[carried::axe] == 1) {
            state.world[world::languageTeacher] = 2;
            answer({"  S nepokrytým odporem ses zahleděl na postrach školy a sekera zasvištěla"_cp,
                    "  vzduchem. Na tuhle chvíli čekaly miliony studentů v nekonečných"_cp,
                    "  hodinách češtiny. Ostří se elegantně zabořilo do krku, cosi křuplo"_cp,
                    "  a hlava češtinářky se skutálela na podlahu. Z tepny se vyvalil zelený"_cp,
                    "  sliz. Ruce ze zvyku ještě zvedly raketomet, pak ho upustily a začalo"_cp,
                    "  z nich odpadávat maso (ve skutečnosti jsi ji zabil už v minulé hře)."_cp,
                    "  Zombie se naposledy vzepjala, ale ty jsi po ní skočil a vyrval jí"_cp,
                    "  srdce. Sliz mezitím prožral raketomet a rozleptal krásné nové"_cp,
                    "  parkety."_cp,
                    "  No jo, člověk vždycky musí něco zkazit."_cp});
            awardPoints(25, state.score);
            return;
        }
        // K2: every other non-empty command, direction letters and "inventar" too.
        if (!verb.empty()) {
            verb = neutralWord;
            noun = neutralWord;
            answerAndDie(state, {"  Než ses stačil pohnout, češtinářka po tobě se sladkým úsměvem vypálila"_cp,
                                 "  z raketometu protitankovou střelu. Při bližším pohledu zjišťuješ, že tě"_cp,
                                 "  opustila hlava a kutálí se po podlaze kousek opodál. Bohužel na ni"_cp,
                                 "  nedosáhneš, protože nemáš ruce. Takové ztráty už jsi nepřežil."_cp});
            return;
        }
        return;
    }
    // K3
    if (verb == "seber" && noun == "hlava" && state.world[world::languageTeacher] == 2) {
        state.carried[carried::languageTeachersHead] = 1;
        state.world[world::languageTeacher] = 3;
        answer({"  Zvedl jsi ze země slizkou hlavu češtinářky a strčil sis ji do kapsy."_cp});
        awardPoints(5, state.score);
        return;
    }
    // K4
    if ((verb == "seber" || verb == "prozkoumej") && noun == "knihy" && state.world[world::languageTeacher] != 1) {
        verb = neutralWord;
        answerAndDie(state, {"  Na policích stojí knihy o přírodě a o hlodavcích a pár knížek o trpaslících"_cp,
                             "  po bývalém majiteli. Zkusil jsi vytáhnout knihu o hlodavcích a automatický"_cp,
                             "  bezpečnostní systém tě rozstřílel na kousky."_cp});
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
    auto& [verb, noun] = command;

    // R1
    if (verb == "pouzij" && noun == "francium" && state.carried[carried::francium] == 1) {
        state.label = "Victory";
        state.carried[carried::francium] = 0;
        answer({"  Hodil jsi francium do bazénu a rozběhla se chemická reakce"_cp,
                "  Fr + 2H2O --> 2FrOH + H2. Voda se vzedmula a vybuchla. Tlaková vlna tě"_cp,
                "  srazila k zemi a Bestii, která se právě chystala ke skoku, smetla do"_cp,
                "  bazénu. Z vln se vynořila tlapa, ředitelnou otřásl mohutný třesk a stěny"_cp,
                "  bazénu se zřítily. Těžký kamenný kvádr rozdrtil potvoře jednu tlapu."_cp,
                "  Skočil jsi na zmrzačenou Bestii, vydrápal jí oko a kamenem, který se"_cp,
                "  zrovna válel po ruce, jí rozmlátil hlavu. Vyteklo z ní trochu sajrajtu,"_cp,
                "  který jí sloužil místo mozku."_cp,
                "  Bestie sebou naposledy v křečích škubla a chcípla."_cp});
        awardPoints(30, state.score);
        return;
    }
    // R2
    if (verb == "pouzij" && noun == "sekera" && state.carried[carried::axe] == 1) {
        answerAndDie(state, {"  Mrštil jsi sekerou po blížící se Bestii, ale bez úspěchu. Hbitě uhnula,"_cp,
                             "  zapištěla a skočila po tobě."_cp,
                             "  Chutnal jsi jí moc dobře."_cp});
        return;
    }
    // R3
    if (verb == "pouzij" && noun == "granat" && state.carried[carried::grenade] == 1) {
        verb = neutralWord;
        answerAndDie(state, {"  Hodil jsi odjištěný granát po blížící se Bestii. Ta po něm chňapla"_cp,
                             "  a spořádala ho jako jednohubku. Ty jsi byl teprve druhý chod."_cp});
        return;
    }
    // R4
    if (verb == "pouzij" && noun == "generator" && state.carried[carried::generator] == 1) {
        answerAndDie(state, {"  Hodil jsi dráty od generátoru do bazénu a chtěl jsi generátor zapnout,"_cp,
                             "  ale Bestie po tobě skočila a prokousla ti krční tepnu. Krev zbarvila"_cp,
                             "  bazén do ruda. Jak ses zmítal, chytil ses drátů a vysoké napětí tě"_cp,
                             "  usmažilo na škvarek. Poslední, co jsi na tomhle světě slyšel, byl"_cp,
                             "  sadistický smích Bestie."_cp});
        return;
    }
    // R5: anything else that is a command at all, items not carried included.
    if (!verb.empty()) {
        verb = neutralWord;
        noun = neutralWord;
        answerAndDie(state, {"  Bestie po tobě skočila a zakousla se ti do nohy. Hned máš blechy"_cp,
                             "  i vzteklinu. Pokusil ses ji odehnat, ale špinavý pařát ti rozerval"_cp,
                             "  tepnu a Bestie slastně chlemtala stříkající krev. Ještě ses snažil"_cp,
                             "  bránit, ale vykousla ti oko."_cp,
                             "  Už tě někdy sežrala divoká Bestie? Ne? Chyba!"_cp});
        return;
    }
}

// The notice board's five lines, and three more for the first reading.
constexpr std::string_view boardLine1 = "  Prostudoval jsi nástěnku, což před tebou ještě nikdo neudělal. Visí na"_cp;
constexpr std::string_view boardLine2 = "  ní transparenty patolízalských učitelů. Na jednom stojí DO TOHO, BESTIE!"_cp;
constexpr std::string_view boardLine3 = "  Na druhém PODPORUJ SVÉHO HLODAVCE! Na třetím SÁZKOVÁ KANCELÁŘ: BESTIE 3:1."_cp;
constexpr std::string_view boardLine4 = "  (Bestie vzhledem ke svým nesporným kvalitám shledala ten kurz"_cp;
constexpr std::string_view boardLine5 = "  urážlivě nízkým.)"_cp;
constexpr std::string_view boardBonus1 = "  Jsou to samé kraviny, ale když už ses na to díval, a aby se"_cp;
constexpr std::string_view boardBonus2 = "  klávesnice neošoupala úplně nadarmo, dostáváš 3 (slovy: tři)"_cp;
constexpr std::string_view boardBonus3 = "  body."_cp;

// Vstupni_hala: the entrance hall with the notice board.
void entranceHallRules(GameState& state, Command& command)
{
    auto& [verb, noun] = command;

    // V1
    if (verb == "prozkoumej" && noun == "nastenka") {
        const bool firstLook = state.world[world::noticeBoard] == 1;
        verb = neutralWord;
        if (firstLook) {
            answer({boardLine1, boardLine2, boardLine3, boardLine4, boardLine5, boardBonus1, boardBonus2,
                    boardBonus3});
            state.world[world::noticeBoard] = 2;
            awardPoints(3, state.score);
        } else {
            answer({boardLine1, boardLine2, boardLine3, boardLine4, boardLine5});
        }
        return;
    }
}

// Trida_A: the class that waits for the language teacher's head.
void classroomARules(GameState& state, Command& command)
{
    const auto& [verb, noun] = command;

    // A1
    if (verb == "pouzij" && noun == "hlava"
        && state.carried[carried::languageTeachersHead] == 1 && state.world[world::classroomA] == 1) {
        state.carried[carried::chemistryOfficeKey] = 1;
        state.carried[carried::languageTeachersHead] = 0;
        state.world[world::classroomA] = 2;
        answer({"  Vytáhl jsi z kapsy hlavu češtinářky a do zdeptaných studentů se vlil"_cp,
                "  nový život. Hlava putovala z lavice do lavice a každý si z ní uřízl"_cp,
                "  kousek na památku, takže se ti vrátil jen nos. Ten jsi hodil do koše."_cp,
                "  Nakonec ti třída slavnostně předala klíč od kabinetu chemie, který"_cp,
                "  kdysi sebrala jednomu učiteli po úspěšném atentátu."_cp,
                "  Pak se studenti rozběhli po škole šířit radostnou zprávu o příšerné"_cp,
                "  smrti češtinářky a celá škola se vydala na společnou vzdělávací"_cp,
                "  exkurzi do nedaleké hospody."_cp});
        awardPoints(10, state.score);
        return;
    }
}

// Trida_B: the Beast asks over the loudspeaker whether the player likes
// learning, and holds the door shut until she gets her answer.
void classroomBRules(GameState& state, Command& command)
{
    auto& [verb, noun] = command;

    if (state.world[world::beastsQuestion] != 1) return;

    // B1
    if (verb == "s") {
        verb = neutralWord;
        answer({"  Dokud neodpovíš, Bestie tě odsud nepustí."_cp});
        return;
    }
    // B2: a full sentence ending in "rad" counts, whatever its first word.
    if (verb == "ano" || noun == "rad") {
        state.world[world::beastsQuestion] = 2;
        verb = neutralWord;
        noun = neutralWord;
        answer({"  Věděl jsi, že kdo mluví pravdu, ten dostane přes hubu, a tak ses snížil"_cp,
                "  k odporné lži a řekl jsi, že celkem jo. Reproduktor zachrčel, že chce"_cp,
                "  odpověď celou větou. Těžce jsi polkl a řekl: \"Ano, učím se rád.\""_cp,
                "  Dveře do chodby se neochotně odemkly a reproduktor zavrčel, ať už"_cp,
                "  vypadneš. Pak zmlkl."_cp});
        awardPoints(5, state.score);
        return;
    }
    // B3
    if (verb == "ne" || noun == "nerad") {
        verb = neutralWord;
        noun = neutralWord;
        answerAndDie(state, {"  Bestie zařvala, že jestli se nerad učíš, padesát jiných studentů se"_cp,
                             "  rádo namačká na tvoji židli. Ze zdi vyjelo protonové torpédo a omylem"_cp,
                             "  tě rozmetalo na kousky."_cp});
        return;
    }
}

// WC_divky: the girls' toilets, a corpse and its walkman.
void girlsToiletRules(GameState& state, Command& command)
{
    const auto& [verb, noun] = command;

    // W1
    if (verb == "seber" && noun == "walkman" && state.world[world::walkmanByCorpse] == 1) {
        state.carried[carried::walkman] = 1;
        state.world[world::walkmanByCorpse] = 2;
        answer({"  Vzal sis walkman. Jeho bývalé majitelce už stejně k ničemu nebude."_cp});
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
        answer({"  Papír pevně drží v psacím stroji, takže ho nemůžeš vytáhnout ven."_cp});
        return;
    }
    // Q2
    if (verb == "prozkoumej" && noun == "papir") {
        const bool firstLook = state.world[world::typewriterPaper] == 1;
        verb = neutralWord;
        answer({"  Na papíře stojí: PŘED VSTUPEM DO KABINETU LASKAVĚ ZAKLEPEJTE! Pozůstatek"_cp,
                "  teroristické akce za slušné chování, po které tu zbylo pár mrtvol."_cp});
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
        verb = neutralWord;
        answerAndDie(state, {"  Sotva ses toho hovna dotkl, vzlétl z něj roj much, které zrovna"_cp,
                             "  svačily. Inspirován jejich příkladem ses na tu lahůdku vrhl taky."_cp,
                             "  Snědl jsi teprve polovinu, když ti zaskočilo moc velké sousto,"_cp,
                             "  a udávil ses vlastními zvratky."_cp,
                             "  Na tomhle místě hry si ti otrlejší dávají svačinu."_cp});
        return;
    }
}

}  // namespace

void groundRules(GameState& state, Command& command)
{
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
