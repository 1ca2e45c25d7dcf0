// The street level, "lokace10.tex": the tram stop, the square with the lost
// money, the shop with the fanta, the padlocked gate and the playground with
// the PE teacher in front of the school's back door.
//
// Each location's rows are tested from the top; the first whose verb, noun
// and condition hold fires and ends the area rules. Points come after the
// answer's key wait.
#include "game/core/effects.h"
#include "game/rules/areas.h"
#include "game/screens/screens.h"
#include "game/world/floors.h"
#include "game/world/world.h"
#include "textfiles/cptext.h"

namespace qxb {

namespace {

// The tram stop, where the game starts.
void zastavka(Command& command)
{
    // Z1  "prozkoumej" "rad"   (the timetable)   verb = "no"   0 points
    if (command.verb == "prozkoumej" && command.noun == "rad") {
        answer({"  Snad nevěříš jízdnímu řádu? Šaliny tu sice jezdí, ale ještě nikdy žádná"_cp,
                "  nezastavila a nikdy nezastaví, tak na ni nečekej. Je to sice nepříjemné,"_cp,
                "  ale budeš muset použít vlastní nohy."_cp});
        command.verb = neutralWord;
        return;
    }
}

// The square with the money.
void ospapPlac(GameState& state, Command& command)
{
    // O1  "seber" "penize"   world::moneyOnSquare = 1   money taken   5 points
    if (command.verb == "seber" && command.noun == "penize" && state.world[world::moneyOnSquare] == 1) {
        state.carried[carried::money] = 1;
        state.world[world::moneyOnSquare] = 2;
        answer({"  Jak je tvým dobrým zvykem, hrábl jsi po prachách a ty okamžitě změnily"_cp,
                "  majitele. Tak se vydělávají peníze!"_cp});
        awardPoints(5, state.score);
        return;
    }
    // O2  "seber" "penize"   world::moneyOnSquare /= 1   nothing left   0 points
    if (command.verb == "seber" && command.noun == "penize") {
        answer({"  Kde? Nedělej si legraci, už tu nezůstal ani halíř. Všechno jsi shrábl"_cp,
                "  minule, pamatuješ?"_cp});
        return;
    }
}

// The self-service shop: the fanta, and the assistant with his bazooka.
void unionShop(GameState& state, Command& command)
{
    // U1  "kup" "fanta"   world::fantaInShop = 1   0 points
    if (command.verb == "kup" && command.noun == "fanta" && state.world[world::fantaInShop] == 1) {
        answer({"  Tohle je samoobsluha, rozumíš?"_cp});
        return;
    }
    // U2  "seber" "fanta"   world::fantaInShop = 1   fanta taken, unpaid   5 points
    if (command.verb == "seber" && command.noun == "fanta" && state.world[world::fantaInShop] == 1) {
        state.carried[carried::fanta] = 1;
        state.world[world::fantaInShop] = 2;
        answer({"  Vzal jsi láhev fanty. Prodavač, který tě až dosud jen podezíravě sledoval,"_cp,
                "  na tebe teď míří bazukou."_cp});
        awardPoints(5, state.score);
        return;
    }
    // U3  "seber" "fanta"   world::fantaInShop /= 1   0 points
    if (command.verb == "seber" && command.noun == "fanta") {
        answer({"  Kams dal oči? Tady už nic neni."_cp});
        return;
    }
    // U4  "zaplat" any   world::fantaInShop = 2 and money carried   paid, money gone   10 points
    if (command.verb == "zaplat" && state.world[world::fantaInShop] == 2 && state.carried[carried::money] == 1) {
        state.carried[carried::money] = 0;
        state.world[world::fantaInShop] = 3;
        answer({"  Proti své přirozenosti ses podvolil nevyslovené hrozbě násilí a zaplatil"_cp,
                "  jsi za fantu svými těžce nalezenými penězi. Prodavač zklamaně sklopil"_cp,
                "  bazuku. Dneska si nezastřílí."_cp});
        awardPoints(10, state.score);
        return;
    }
    // U5  "pouzij" "penize"   world::fantaInShop = 2 and money carried   0 points
    if (command.verb == "pouzij" && command.noun == "penize" && state.world[world::fantaInShop] == 2
        && state.carried[carried::money] == 1) {
        answer({"  Zajímavý nápad, ale já jsem tak blbý, že mi musíš přesně říct, co s nimi"_cp,
                "  chceš vlastně dělat."_cp});
        return;
    }
    // U6  a direction letter that is an exit   world::fantaInShop = 2   verb = ""   death
    //     (the empty verb keeps the move step from walking the new game away)
    if (command.verb.size() == 1 && state.exits.test(static_cast<unsigned char>(command.verb[0]))
        && state.world[world::fantaInShop] == 2) {
        command.verb.clear();
        answerAndDie(state, {"  Pokusil ses nenápadně vypařit, ale prodavač si tě všiml. \"Stůj, ty"_cp,
                             "  zlodějská kryso!\" zařval a vypálil z bazuky. Když pak v obchodě"_cp,
                             "  skončila oprava, měli v uzeninách zase plný pult. A nikdo se radši"_cp,
                             "  neptal, odkud je to čerstvé maso."_cp});
        return;
    }
}

// In front of the playground: the gate to the west and its padlock.
void predHristem(GameState& state, Command& command)
{
    // P1  "prozkoumej" "zamek"   verb = "no"   0 points
    if (command.verb == "prozkoumej" && command.noun == "zamek") {
        answer({"  Zámek nevypadá nijak pevně. Nějaký ubožák se ho pokoušel přepilovat, aby"_cp,
                "  se dostal ven, ale podle krvavých skvrn na zemi soudím, že už to nikdy"_cp,
                "  nedokončí."_cp});
        command.verb = neutralWord;
        return;
    }
    // P2  "vylom" "zamek"   world::gatePadlock = 1   gate open   10 points
    if (command.verb == "vylom" && command.noun == "zamek" && state.world[world::gatePadlock] == 1) {
        state.world[world::gatePadlock] = 2;
        answer({"  Jemně jsi uchopil zámek a urval ho. Nad hrubou sílu není! Cesta na hřiště"_cp,
                "  je volná (ne že by ses tam zrovna hrnul)."_cp});
        awardPoints(10, state.score);
        return;
    }
    // P3  "vylom" "zamek"   world::gatePadlock /= 1   0 points
    if (command.verb == "vylom" && command.noun == "zamek") {
        answer({"  Máš sklerózu, nebo co? Zámek už jsi dávno vylomil!"_cp});
        return;
    }
    // P4  "odemkni" any   world::gatePadlock = 1   0 points
    if (command.verb == "odemkni" && state.world[world::gatePadlock] == 1) {
        answer({"  Ty máš klíč?!? Vzdej to, tady po dobrém nic nepořídíš."_cp});
        return;
    }
    // P5  "z" any   world::gatePadlock = 2   silently west to Hriste, verb = "no"   0 points
    if (command.verb == "z" && state.world[world::gatePadlock] == 2) {
        --state.position.column;
        state.label = gridLabel(state.position);
        command.verb = neutralWord;
        return;
    }
    // P6  "z" any   world::gatePadlock /= 2   verb = "no"   0 points
    if (command.verb == "z") {
        answer({"  Neumíš číst, magore? Je zamčeno!"_cp});
        command.verb = neutralWord;
        return;
    }
}

// The playground: the PE teacher between the player and the back door.
void hriste(GameState& state, Command& command)
{
    // H1  "pouzij" "fanta"   fanta carried   into the school, Chodba_hriste   20 points
    if (command.verb == "pouzij" && command.noun == "fanta" && state.carried[carried::fanta] == 1) {
        state.carried[carried::fanta] = 0;
        state.position = Position{.row = 3, .column = 4, .floor = groundFloorNumber};
        state.locationFile = floorFile(groundFloorNumber);
        state.label = gridLabel(state.position);
        answer({"  Podal jsi tělocvikáři fantu. Chvíli na ni nábožně zíral, pak ti ji vyrval"_cp,
                "  z ruky a začal hltavě pít. Zatímco nevnímal nic kolem sebe, chopil ses"_cp,
                "  šance jako ostatní studenti. Jenže místo abys utíkal co nejdál, vplížil"_cp,
                "  ses zadním vchodem do školy. Za dveřmi jsi ještě slyšel, jak se"_cp,
                "  tělocvikář fantou dáví a chroptí. To by si zasloužilo pořádnou oslavu,"_cp,
                "  jenže rozzuřená Bestie pořád čeká. Takže zpátky do práce, pod heslem:"_cp,
                "  Jen mrtvý učitel je dobrý učitel!"_cp});
        awardPoints(20, state.score);
        return;
    }
    // H2  "pouzij" "fanta"   no fanta   label = "Beh"   0 points
    if (command.verb == "pouzij" && command.noun == "fanta") {
        state.label = "Beh";
        answer({"  Nic takového nemáš, ty pako."_cp,
                "  Jestli to tak nutně potřebuješ, běž si to někam ukrást."_cp});
        return;
    }
    // H3  "pouzij" "penize"   money carried   label = "Beh"   0 points
    if (command.verb == "pouzij" && command.noun == "penize" && state.carried[carried::money] == 1) {
        state.label = "Beh";
        answer({"  Pokoušel ses vecpat tělocvikáři do ruky svůj skromný majetek, ale nic"_cp,
                "  jsi nepořídil. On nechce peníze, on chce..."_cp});
        return;
    }
    // H4  any non-empty verb   label = "Beh", no word   0 points
    if (!command.verb.empty()) {
        state.label = "Beh";
        return;
    }
}

}  // namespace

void streetRules(GameState& state, Command& command)
{
    const ShortString& label = state.label;
    if (label == "Zastavka")
        zastavka(command);
    else if (label == "Ospap_plac")
        ospapPlac(state, command);
    else if (label == "Union")
        unionShop(state, command);
    else if (label == "Pred_hristem")
        predHristem(state, command);
    else if (label == "Hriste")
        hriste(state, command);
}

}  // namespace qxb
