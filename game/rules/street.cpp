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
        answer({tr<"  Snad nevěříš jízdnímu řádu? Šaliny tu sice jezdí, ale ještě nikdy žádná\n"
                   "  nezastavila a nikdy nezastaví, tak na ni nečekej. Je to sice nepříjemné,\n"
                   "  ale budeš muset použít vlastní nohy.",
                   "  You don't believe the timetable, do you? Trams do run here, but not one has\n"
                   "  ever stopped and not one ever will, so don't wait for it. It's a nuisance,\n"
                   "  but you'll have to use your own two feet.">});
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
        answer({tr<"  Jak je tvým dobrým zvykem, hrábl jsi po prachách a ty okamžitě změnily\n"
                   "  majitele. Tak se vydělávají peníze!",
                   "  True to form, you grab the cash, and it changes hands in a flash.\n"
                   "  That's how money is made!">});
        awardPoints(5, state.score);
        return;
    }
    // O2  "seber" "penize"   world::moneyOnSquare /= 1   nothing left   0 points
    if (command.verb == "seber" && command.noun == "penize") {
        answer({tr<"  Kde? Nedělej si legraci, už tu nezůstal ani halíř. Všechno jsi shrábl\n"
                   "  minule, pamatuješ?",
                   "  Where? Don't make me laugh, there isn't a penny left. You scooped up the\n"
                   "  lot last time, remember?">});
        return;
    }
}

// The self-service shop: the fanta, and the assistant with his bazooka.
void unionShop(GameState& state, Command& command)
{
    // U1  "kup" "fanta"   world::fantaInShop = 1   0 points
    if (command.verb == "kup" && command.noun == "fanta" && state.world[world::fantaInShop] == 1) {
        answer({tr<"  Tohle je samoobsluha, rozumíš?", "  This is a self-service shop, get it?">});
        return;
    }
    // U2  "seber" "fanta"   world::fantaInShop = 1   fanta taken, unpaid   5 points
    if (command.verb == "seber" && command.noun == "fanta" && state.world[world::fantaInShop] == 1) {
        state.carried[carried::fanta] = 1;
        state.world[world::fantaInShop] = 2;
        answer({tr<"  Vzal jsi láhev fanty. Prodavač, který tě až dosud jen podezíravě sledoval,\n"
                   "  na tebe teď míří bazukou.",
                   "  You take the bottle of Fanta. The shop assistant, who until now has only\n"
                   "  watched you suspiciously, is now aiming a bazooka at you.">});
        awardPoints(5, state.score);
        return;
    }
    // U3  "seber" "fanta"   world::fantaInShop /= 1   0 points
    if (command.verb == "seber" && command.noun == "fanta") {
        answer({tr<"  Kams dal oči? Tady už nic neni.", "  Are you blind? There's nothing left here.">});
        return;
    }
    // U4  "zaplat" any   world::fantaInShop = 2 and money carried   paid, money gone   10 points
    if (command.verb == "zaplat" && state.world[world::fantaInShop] == 2 && state.carried[carried::money] == 1) {
        state.carried[carried::money] = 0;
        state.world[world::fantaInShop] = 3;
        answer({tr<"  Proti své přirozenosti ses podvolil nevyslovené hrozbě násilí a zaplatil\n"
                   "  jsi za fantu svými těžce nalezenými penězi. Prodavač zklamaně sklopil\n"
                   "  bazuku. Dneska si nezastřílí.",
                   "  Against your nature you give in to the unspoken threat of violence and pay\n"
                   "  for the Fanta with your hard-found money. The shop assistant lowers his\n"
                   "  bazooka in disappointment. No shooting for him today.">});
        awardPoints(10, state.score);
        return;
    }
    // U5  "pouzij" "penize"   world::fantaInShop = 2 and money carried   0 points
    if (command.verb == "pouzij" && command.noun == "penize" && state.world[world::fantaInShop] == 2 && state.carried[carried::money] == 1) {
        answer({tr<"  Zajímavý nápad, ale já jsem tak blbý, že mi musíš přesně říct, co s nimi\n"
                   "  chceš vlastně dělat.",
                   "  Interesting idea, but I'm so thick you have to tell me exactly what you\n"
                   "  actually want to do with it.">});
        return;
    }
    // U6  a direction letter that is an exit   world::fantaInShop = 2   verb = ""   death
    //     (the empty verb keeps the move step from walking the new game away)
    if (command.verb.size() == 1 && state.exits.test(static_cast<unsigned char>(command.verb[0]))
        && state.world[world::fantaInShop] == 2) {
        command.verb.clear();
        answerAndDie(state, {tr<"  Pokusil ses nenápadně vypařit, ale prodavač si tě všiml. \"Stůj, ty\n"
                                "  zlodějská kryso!\" zařval a vypálil z bazuky. Když pak v obchodě\n"
                                "  skončila oprava, měli v uzeninách zase plný pult. A nikdo se radši\n"
                                "  neptal, odkud je to čerstvé maso.",
                                "  You try to slip away unnoticed, but the shop assistant spots you. \"Stop,\n"
                                "  you thieving rat!\" he roars and fires the bazooka. When the shop reopened\n"
                                "  after repairs, the deli counter was full again. And nobody dared to ask\n"
                                "  where all that fresh meat came from.">});
        return;
    }
}

// In front of the playground: the gate to the west and its padlock.
void predHristem(GameState& state, Command& command)
{
    // P1  "prozkoumej" "zamek"   verb = "no"   0 points
    if (command.verb == "prozkoumej" && command.noun == "zamek") {
        answer({tr<"  Zámek nevypadá nijak pevně. Nějaký ubožák se ho pokoušel přepilovat, aby\n"
                   "  se dostal ven, ale podle krvavých skvrn na zemi soudím, že už to nikdy\n"
                   "  nedokončí.",
                   "  The padlock doesn't look strong at all. Some poor wretch tried to saw it\n"
                   "  off to get out, but judging by the bloodstains on the ground, he will never\n"
                   "  finish the job.">});
        command.verb = neutralWord;
        return;
    }
    // P2  "vylom" "zamek"   world::gatePadlock = 1   gate open   10 points
    if (command.verb == "vylom" && command.noun == "zamek" && state.world[world::gatePadlock] == 1) {
        state.world[world::gatePadlock] = 2;
        answer({tr<"  Jemně jsi uchopil zámek a urval ho. Nad hrubou sílu není! Cesta na hřiště\n"
                   "  je volná (ne že by ses tam zrovna hrnul).",
                   "  You take the padlock gently and rip it off. Nothing beats brute force! The\n"
                   "  way to the playground is open (not that you're in a hurry to go there).">});
        awardPoints(10, state.score);
        return;
    }
    // P3  "vylom" "zamek"   world::gatePadlock /= 1   0 points
    if (command.verb == "vylom" && command.noun == "zamek") {
        answer({tr<"  Máš sklerózu, nebo co? Zámek už jsi dávno vylomil!",
                   "  Going senile, or what? You broke off that padlock ages ago!">});
        return;
    }
    // P4  "odemkni" any   world::gatePadlock = 1   0 points
    if (command.verb == "odemkni" && state.world[world::gatePadlock] == 1) {
        answer({tr<"  Ty máš klíč?!? Vzdej to, tady po dobrém nic nepořídíš.",
                   "  You've got a key?!? Forget it, nothing here gets done the nice way.">});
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
        answer({tr<"  Neumíš číst, magore? Je zamčeno!", "  Can't you read, you nutter? It's locked!">});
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
        answer({tr<"  Podal jsi tělocvikáři fantu. Chvíli na ni nábožně zíral, pak ti ji vyrval\n"
                   "  z ruky a začal hltavě pít. Zatímco nevnímal nic kolem sebe, chopil ses\n"
                   "  šance jako ostatní studenti. Jenže místo abys utíkal co nejdál, vplížil\n"
                   "  ses zadním vchodem do školy. Za dveřmi jsi ještě slyšel, jak se\n"
                   "  tělocvikář fantou dáví a chroptí. To by si zasloužilo pořádnou oslavu,\n"
                   "  jenže rozzuřená Bestie pořád čeká. Takže zpátky do práce, pod heslem:\n"
                   "  Jen mrtvý učitel je dobrý učitel!",
                   "  You hand the PE teacher the Fanta. For a moment he gazes at it devoutly,\n"
                   "  then snatches it and starts guzzling. While he is lost to the world, you\n"
                   "  seize your chance like the other students did. But instead of running as\n"
                   "  far as you can, you sneak into the school by the back door. Behind it you\n"
                   "  still hear the PE teacher gagging and wheezing on his Fanta. That calls for\n"
                   "  a party, but the raging Beast is still waiting. So back to work, under the\n"
                   "  motto: The only good teacher is a dead teacher!">});
        awardPoints(20, state.score);
        return;
    }
    // H2  "pouzij" "fanta"   no fanta   label = "Beh"   0 points
    if (command.verb == "pouzij" && command.noun == "fanta") {
        state.label = "Beh";
        answer({tr<"  Nic takového nemáš, ty pako.\n"
                   "  Jestli to tak nutně potřebuješ, běž si to někam ukrást.",
                   "  You have nothing of the kind, you plonker.\n"
                   "  If you need it that badly, go and steal it somewhere.">});
        return;
    }
    // H3  "pouzij" "penize"   money carried   label = "Beh"   0 points
    if (command.verb == "pouzij" && command.noun == "penize" && state.carried[carried::money] == 1) {
        state.label = "Beh";
        answer({tr<"  Pokoušel ses vecpat tělocvikáři do ruky svůj skromný majetek, ale nic\n"
                   "  jsi nepořídil. On nechce peníze, on chce...",
                   "  You try to push your humble wealth into the PE teacher's hand, but you get\n"
                   "  nowhere. He doesn't want money, he wants...">});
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
