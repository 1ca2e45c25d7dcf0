// The newcomer's answers: every command gets one, in the game's voice.
#include "game/rules/newcomer.h"

#include "console/console.h"
#include "game/rules/doors.h"
#include "game/rules/in_view.h"
#include "game/rules/narration.h"
#include "game/world/people.h"
#include "game/world/scenery.h"
#include "textfiles/cptext.h"

namespace qxb::newcomer {

namespace {

// Shared by talking to a person and by looking at one, so that both say the same when the person
// is absent.
constexpr std::string_view nobodyHereText = tr<"  Nikdo takový tu není.", "  There's nobody like that here.">;

// Legend: place, its thing to take, the story's entry and the value it
// holds while the thing lies there. One thing at most lies in a place.
struct Lying {
    // A single label compared as a whole, unlike the lists of places in in_view.cpp; two labels in
    // one string would never match.
    std::string_view place;
    std::string_view noun;
    world::Entry entry;
    // The one value at which the thing can be picked up. The key in Jidelna needs mealOnPlate at
    // 2; at 1 there is only the plate, and the row stays silent.
    std::uint8_t value;
};

constexpr Lying lying[] = {
    {"Ospap_plac", "penize", world::moneyOnSquare, 1},
    {"Union", "fanta", world::fantaInShop, 1},
    {"Satna_divky", "stravenka", world::mealTicketOnFloor, 1},
    {"Jidelna", "klic", world::mealOnPlate, 2},
    {"Pocitace", "sekera", world::axeOnFloor, 1},
    {"Kabinet_cestinarky", "hlava", world::languageTeacher, 2},
    {"WC_divky", "walkman", world::walkmanByCorpse, 1},
    {"Biologie", "klic", world::biologyTeacher, 2},
    {"Sklad", "granat", world::informaticsTeacher, 2},
    {"Kabinet_fyzika", "generator", world::physicsTeacher, 3},
    {"Kabinet_chemie", "francium", world::franciumOnShelf, 1},
};

// Legend: canonical noun, the items it names, and the refusal to take it
// where it is not.
struct Thing {
    std::string_view noun;
    // The slots that a row leaves out are value-initialised and do not stand for an item, so they
    // may be read only up to itemCount.
    std::array<carried::Item, 3> items;
    // Has to agree with the number of items listed before it. Zero marks a noun that can be named
    // but not carried, such as the rope: carries() is then false for it, and using it is not
    // refused as something the player lacks.
    std::size_t itemCount;
    std::string_view notHere;
};

// Each noun appears once, and a noun with several items gets one row: "klic" stands for three
// keys. A noun without a row is refused by takeAnswer as something that cannot be taken, whether
// or not it is here.
constexpr Thing things[] = {
    {"penize", {carried::money}, 1, tr<"  Peníze tu nikde nejsou. Bohužel.", "  There's no money here. Sadly.">},
    {"fanta", {carried::fanta}, 1, tr<"  Fanta tu nikde není.", "  There's no Fanta here.">},
    {"stravenka", {carried::mealTicket}, 1, tr<"  Stravenka tu nikde není.", "  There's no meal ticket here.">},
    {"klic",
     {carried::computerRoomKey, carried::chemistryOfficeKey, carried::headsOfficeKey},
     3,
     tr<"  Žádný klíč tu není.", "  There's no key here.">},
    {"sekera", {carried::axe}, 1, tr<"  Sekera tu nikde není.", "  There's no axe here.">},
    {"hlava", {carried::languageTeachersHead}, 1,
     tr<"  Žádná useknutá hlava se tu neválí.", "  There's no severed head lying about here.">},
    {"walkman", {carried::walkman}, 1, tr<"  Walkman tu nikde není.", "  There's no walkman here.">},
    {"granat", {carried::grenade}, 1, tr<"  Granát tu nikde není.", "  There's no grenade here.">},
    {"generator", {carried::generator}, 1, tr<"  Generátor tu nikde není.", "  There's no generator here.">},
    {"francium", {carried::francium}, 1, tr<"  Francium tu nikde není.", "  There's no francium here.">},
    {"jidlo", {}, 0, tr<"  Jídlo tu není. Buď rád.", "  There's no food here. Count yourself lucky.">},
    {"knihy", {}, 0, tr<"  Knihy tu nejsou. Tady se nečte.", "  There are no books here. Nobody reads here.">},
    {"nastenka", {}, 0, tr<"  Nástěnka tu není.", "  There's no notice board here.">},
    {"papir", {}, 0, tr<"  Papír tu nikde není.", "  There's no paper here.">},
    {"hovno", {}, 0, tr<"  Hovno tu není. Aspoň něco.", "  There's no turd here, for once.">},
    {"lano", {}, 0, tr<"  Lano tu nikde není.", "  There's no rope here.">},
    {"zamek", {}, 0, tr<"  Zámek tu není.", "  There's no padlock here.">},
};

// Looks up the exact canonical noun and returns nullptr for one that the table lacks; callers have
// to test for that before they use the row.
const Thing* thingOf(std::string_view noun)
{
    for (const Thing& thing : things)
        if (thing.noun == noun) return &thing;
    return nullptr;
}

// One of the items is enough. With only the chemistry office key in hand, "klic" counts as
// carried, although the other two keys are missing.
bool carries(const GameState& state, const Thing& thing)
{
    for (std::size_t i = 0; i < thing.itemCount; ++i)
        if (state.carried[thing.items[i]] != 0) return true;
    return false;
}

// Only words the refusals; nothing is picked up here. The order of the tests matters: being
// carried is checked before being in view, and the text for an absent thing comes last, when both
// have failed.
void takeAnswer(const GameState& state, const ShortString& noun)
{
    if (noun.empty()) {
        answer({tr<"  A co mám jako sebrat? Vzduch?", "  Take what? Thin air?">});
        return;
    }
    if (noun == everythingNoun) {
        answer({tr<"  Tady není nic, co by stálo za sebrání.", "  There's nothing here worth taking.">});
        return;
    }
    const Thing* thing = thingOf(noun.view());
    if (thing == nullptr) {
        answer({tr<"  Tohle se sebrat nedá.", "  You can't take that.">});
    } else if (carries(state, *thing)) {
        answer({tr<"  Tohle už neseš u sebe, ty sklerotiku.", "  You've already got that, you forgetful oaf.">});
    } else if (inView(state, noun.view())) {
        // Here, but no rule gives it: a rope that hangs, a door.
        answer({tr<"  Tohle se sebrat nedá.", "  You can't take that.">});
    } else {
        // Neither carried nor in view, so the row's own refusal fits. "lano" gets it in most
        // places, but in Sklad, where the ropes are in view, the branch above answers.
        answer({thing->notHere});
    }
}

void talkAnswer(const GameState& state, const ShortString& noun)
{
    // A person's own line goes before all else, even when no noun was given: the remark about
    // talking to oneself is used only if personLine has nothing for the empty noun.
    const std::string_view line = personLine(state, noun.view());
    if (!line.empty()) {
        answer({line});
    } else if (noun.empty()) {
        answer({tr<"  Mluvíš sám se sebou. To je první příznak, že ti z té školy přeskočilo.",
                   "  You talk to yourself: a sure sign this school has sent you round the bend.">});
    } else if (noun == unknownNoun) {
        answer({tr<"  Nikdo ti neodpověděl.", "  Nobody answers you.">});
    } else if (isPersonWord(noun.view())) {
        // A known person who has no line in the present state is treated as absent. Other nouns,
        // which name things, fall to the last branch.
        answer({nobodyHereText, tr<"  Mluvíš do zdi.", "  You're talking to the wall.">});
    } else {
        answer({tr<"  Nikdo ti neodpověděl. Tohle s tebou mluvit nebude.",
                   "  Nobody answers. That is not going to talk to you.">});
    }
}

// The door of the place, in its own words.
void doorAnswer(const GameState& state)
{
    // The answer depends on the place and the state only; the noun of the command is not passed
    // in. No door is opened here either, as the state is const: a fitting key only brings the
    // advice to go west.
    const ShortString& here = state.label;
    const auto lockedWest = [&](carried::Item key) {
        if (state.carried[key] != 0)
            answer({tr<"  Klíč pasuje. Dveře jsou na západě, tak jdi.", "  Your key fits. The door is to the west: go on through.">});
        else
            answer({lockedDoorText});
    };
    // DEPARTS: the supermarket's doors, which the original left without a
    // word, are said to be gone.
    if (here == "Union_plac" || here == "Union") {
        answer({tr<"  Dveře samoobsluhy jsou dávno vyvrácené. Prostě projdi.",
                   "  The supermarket's doors were ripped off long ago. Just walk through.">});
    } else if (here == "Pred_hristem") {
        answer({tr<"  Zámek je urvaný a brána otevřená. Hřiště je na západě.",
                   "  The padlock's gone and the gate stands open. The playground is to the west.">});
    } else if (here == "Chodba_pocitace") {
        lockedWest(carried::computerRoomKey);
    } else if (here == "Chodba_3") {
        lockedWest(carried::headsOfficeKey);
    } else if (here == "Chodba2_3") {
        lockedWest(carried::chemistryOfficeKey);
    } else if (here == "Chodba2_1" && state.world[world::physicsTeacher] == 1) {
        answer({tr<"  Dveře kabinetu jsou zavřené. Vrazit tam bez ohlášení by nebylo zdvořilé.",
                   "  The office door is shut. Barging in unannounced would hardly be polite.">});
    } else if (here == "Trida_B" && state.world[world::beastsQuestion] == 1) {
        answer({tr<"  Dveře se ani nehnou. Bestie je drží, dokud jí neodpovíš.",
                   "  The door won't budge. The Beast holds it shut until you answer her.">});
    } else {
        // Also reached at Chodba2_1 and Trida_B once their entries are no longer 1, because the
        // conditions above include the state as well as the place.
        answer({tr<"  Tady není nic, co by šlo otevřít.", "  There's nothing here to open.">});
    }
}

// A thing of this place's scenery, or a person's, that a word of the typed
// line after its first names: "give the money to the tramp".
const SceneryThing* sceneryNamedIn(const GameState& state)
{
    // The words are tried as typed, not in canonical form. For "give money to tramp" the loop
    // tries "money", "to" and "tramp" in turn, and the first that names scenery here wins.
    // Searching from position 1 ignores a space at the very start, so the first word is skipped in
    // that case too.
    std::string_view rest = state.inputLine.view();
    for (std::size_t space = rest.find(' ', 1); space != std::string_view::npos; space = rest.find(' ')) {
        rest.remove_prefix(space + 1);
        // For the last word the inner find gives npos, and substr then takes all that is left.
        const SceneryThing* thing = sceneryAt(state.label.view(), rest.substr(0, rest.find(' ')));
        if (thing != nullptr) return thing;
    }
    return nullptr;
}

void waysAnswer()
{
    answer({tr<"  Kudy? Napiš směr: s (sever), j (jih), v (východ), z (západ), n (nahoru)\n"
               "  nebo d (dolů).",
               "  Which way? Say the direction: north, south, east, west, up or down, or\n"
               "  just n, s, e, w, u or d.">});
}

}  // namespace

// Returns the canonical noun of the thing that can be taken here now, or an empty view. The view
// points at the table's literal, so it may be kept after the state has changed.
std::string_view itemLyingHere(const GameState& state)
{
    for (const Lying& thing : lying)
        if (state.label == thing.place && state.world[thing.entry] == thing.value) return thing.noun;
    return {};
}

// DEPARTS: the railing while the computer teacher climbs is a one-turn
// deadline like the other two, so the English edition lets a newcomer look
// there too.
bool deadlineHere(const GameState& state)
{
    // Hriste counts in every state, the other two places only while their teacher's entry is 1. At
    // 2 the head or the grenade is there to be taken instead.
    return state.label == "Hriste" ||
           (state.label == "Kabinet_cestinarky" && state.world[world::languageTeacher] == 1) ||
           (state.label == "Chodba1_1" && state.world[world::informaticsTeacher] == 1);
}

// Goes from the special cases to the general ones and stops at the first that answers. True means
// that a reply was given, false that nothing was written and the caller still owes one. The state
// is only read here, so no command takes effect through this function.
bool answerCommand(GameState& state, const Command& command)
{
    const ShortString& verb = command.verb;
    const ShortString& noun = command.noun;
    // Without a usable verb there is nothing to choose an answer by.
    if (verb.empty() || verb == neutralWord || verb == unknownVerb) return false;
    // Going with no direction: the ways of saying one, whatever is named.
    if (verb == goVerb) {
        waysAnswer();
        return true;
    }
    // A person with a line of his own says it before his scenery's refusal.
    if (verb == talkVerb && !personLine(state, noun.view()).empty()) {
        talkAnswer(state, noun);
        return true;
    }
    if (noun == selfNoun) {
        answer({verb == "prozkoumej"
                    ? tr<"  Pořád stejný student Gymnázia Bradlavská: líný, hloupý a ošklivý, se\n"
                         "  třemi pětkami z matiky a jednou z chování.",
                         "  Still the same student of Bradlavska Grammar School: lazy, stupid and\n"
                         "  ugly, with three fails in maths and another in behaviour.">
                    : tr<"  Sebe nech na pokoji. O to se postarají učitelé.",
                         "  Leave yourself alone. The teachers will see to that.">});
        return true;
    }
    // Stands before the choice by verb, so scenery answers whatever was tried on it: looking gets
    // the description, and any other verb that comes this far gets the refusal.
    if (const SceneryThing* scenery = sceneryAt(state.label.view(), noun.view())) {
        answer({verb == "prozkoumej" ? scenery->look : scenery->refusal});
        return true;
    }
    // Talking gets its answer whatever is said.
    if (verb == talkVerb) {
        talkAnswer(state, noun);
        return true;
    }
    // An unknown noun is turned away only here, after going and talking, which have an answer for
    // it. Moving this test up would take those answers away; moving it down would let takeAnswer
    // treat an unknown word as a thing.
    if (noun == unknownNoun) return false;
    const Thing* thing = thingOf(noun.view());
    if (verb == "prozkoumej" && isPersonWord(noun.view())) {
        answer({nobodyHereText});
    } else if (verb == "cekej") {
        answer({tr<"  Čas plyne a nic se neděje. Jako ve škole.", "  Time passes.">});
    } else if (verb == "seber") {
        takeAnswer(state, noun);
    } else if (verb == "pouzij" && thing != nullptr && thing->itemCount > 0 && !carries(state, *thing)) {
        // Only for things that can be carried. "pouzij lano" has no items behind it and goes on to
        // the search for scenery in the typed line.
        answer({tr<"  Nic takového u sebe nemáš.", "  You haven't got that on you.">});
    } else if (const SceneryThing* given = verb == "pouzij" ? sceneryNamedIn(state) : nullptr) {
        // DEPARTS: a carried thing offered to the scenery ("give the money to
        // the tramp"), which no rule takes, gets the scenery's refusal where
        // the original drew the screen again without a word.
        answer({given->refusal});
    } else if (verb == climbVerb) {
        waysAnswer();
    } else if (verb == attackVerb) {
        answer({tr<"  Čím? Holýma rukama? Na to jsi moc velký slaboch.",
                   "  With what? Your bare hands? You're far too much of a weakling.">});
    } else if (verb == "odemkni") {
        doorAnswer(state);
    } else if (verb == diagonalVerb) {
        answer({tr<"  Tímhle směrem se jít nedá.", "  You can't go that way.">});
    } else {
        // Looking at anything that is not a person ends here, and so does using a carried thing
        // when no scenery is named.
        return false;
    }
    return true;
}

void nameUnknownWord(const GameState& state)
{
    if (state.unknownWord.empty()) return;
    console::write(state.unknownIsVerb ? tr<"  Sloveso \"", "  I don't know the verb '"> : tr<"  Slovo \"", "  I don't know the word '">);
    console::write(state.unknownWord.view());
    // Closes the quotation mark that the first piece opened, so the two pairs of texts have to be
    // changed together.
    console::write(state.unknownIsVerb ? tr<"\" jsem v životě neslyšel.", "'.">
                                       : tr<"\" neznám, žádnou takovou věc tu nevidím.", "'.">);
    console::lineEnd();
}

// The reply that fits any command, as it depends on neither the state nor the words typed.
void nothingHappens()
{
    answer({tr<"  Nic se nestalo. Svět to přežil a ty zatím taky.",
               "  Nothing happens. The world carries on regardless, and so, for now, do you.">});
}

}  // namespace qxb::newcomer
