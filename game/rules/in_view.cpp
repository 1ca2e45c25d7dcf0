// The things in view, looked at where they are. A row answers only while its
// condition holds: the money lies on the square until it is taken.
//
// DEPARTS: looking at a thing that lies here, or at a door, said "you have
// nothing of the sort", as if nothing were there; it now says that the thing
// is here (and, for a thing that can be taken, to take it). Only the looking
// changes: every other verb on these things does what it did.
#include "game/rules/in_view.h"

#include "game/rules/areas.h"
#include "game/world/scenery.h"
#include "textfiles/cptext.h"

namespace qxb {

namespace {

using Condition = bool (*)(const GameState&);

// Legend: the places (labels parted by spaces), the canonical noun, when it
// is in view (nullptr: always), the answer to looking at it.
struct InView {
    // Matched word by word against the label of the current place, so one row can serve several
    // places: "Union_plac Union" gives the same broken doors at both labels. Since a space parts
    // the labels, a label with a space in it could not be listed here.
    std::string_view places;
    // Also a list of words, tested the same way as the places: the Jidelna_vchod row has "zamek
    // no" and so answers to either noun. The words have to be canonical forms, because that is
    // what the lookup is given.
    std::string_view noun;
    // A bare function pointer, which a constexpr row can hold. It receives the state as const, so
    // deciding whether a thing is in view cannot change the game.
    Condition here;
    // The whole answer is one text. Where it runs over several screen lines they are parted by
    // "\n", and each line carries its own two-space indent.
    std::string_view look;
};

// The entry and the value are template arguments, so each pair yields a function of its own
// without captures, and its address fits Condition. A lambda that captured the two values would
// not convert to a function pointer.
template <world::Entry entry, std::uint8_t value>
bool worldIs(const GameState& state)
{
    // Tests for the exact value, not just for nonzero, because an entry can pass through several
    // stages. With informaticsTeacher at 1 the rope and the grenade are seen from Chodba1_1; at 2
    // the grenade is seen in Sklad instead. A test for nonzero would show both at once.
    return state.world[entry] == value;
}

template <world::Entry entry, std::uint8_t value>
bool worldIsNot(const GameState& state)
{
    // The exact opposite of worldIs for the same pair, so it also holds for values that no other
    // row mentions. With physicsTeacher at 3, for instance, the door in Chodba2_1 gets its
    // "announced" text, just as it does at 0 or 2.
    return state.world[entry] != value;
}

template <carried::Item key>
bool keyCarried(const GameState& state)
{
    // Anything other than zero counts as carried, the same reading that carries() in newcomer.cpp
    // uses.
    return state.carried[key] != 0;
}

template <carried::Item key>
bool keyMissing(const GameState& state)
{
    // The opposite of keyCarried. A locked door has one row for each, so exactly one of the two
    // answers in any state; with one row gone, looking at the door would find nothing in half of
    // the cases.
    return state.carried[key] == 0;
}

// The doors that the texts name and the rules leave alone.
constexpr std::string_view plainDoorPlaces =
    "Chodba_trida_A Trida_A Chodba_pisarna Pisarna Vchod_reditelna Kabinet_cestinarky Chodba1_5 "
    "Chodba1_2 Biologie Ucebna_1 Chodba2_5 Chodba2_chemie Chemie Kabinet_chemie Kabinet_fyzika Ucebna_2";

// The first fitting row wins. Rows that share a place and a noun have conditions that exclude each
// other, such as mealOnPlate 1 and 2 for the key in Jidelna, so their order decides nothing; a new
// row that overlaps an earlier one would be hidden by it. The places and values of the things that
// can be taken repeat those of the lying table in newcomer.cpp. Change both together, or looking
// will show a thing that itemLyingHere does not report, or the other way round.
constexpr InView things[] = {
    // what lies about to be taken
    {"Ospap_plac", "penize", worldIs<world::moneyOnSquare, 1>,
     tr<"  Peníze leží přímo na zemi a nikdo je nehlídá. Tak je seber, ne?",
        "  The money is lying right there on the ground, unguarded. So pick it up!">},
    {"Union", "fanta", worldIs<world::fantaInShop, 1>,
     tr<"  Láhev fanty stojí na regálu, jediná široko daleko. Vezmi si ji, je to\n"
        "  přece samoobsluha.",
        "  The bottle of Fanta stands on the rack, the only one for miles. Take it;\n"
        "  it's self-service, isn't it?">},
    {"Satna_divky", "stravenka", worldIs<world::mealTicketOnFloor, 1>,
     tr<"  Stravenka se válí na podlaze. Zvedni ji, než ji někdo sežere.",
        "  The meal ticket is lying on the floor. Pick it up before someone eats it.">},
    {"Jidelna", "klic", worldIs<world::mealOnPlate, 1>,
     tr<"  Žádný klíč tu nevidíš. Jen talíř s jídlem, které by stálo za bližší\n"
        "  prohlídku.",
        "  You see no key here. Only a plate of food that might be worth a closer\n"
        "  look.">},
    {"Jidelna", "klic", worldIs<world::mealOnPlate, 2>,
     tr<"  Klíč trčí z rohu talíře, obalený\n"
        "  blitím. Seber ho, umýt se dá potom.",
        "  The key sticks out of the corner of the plate, coated in sick. Take it;\n"
        "  you can wash it later.">},
    {"Pocitace", "sekera", worldIs<world::axeOnFloor, 1>,
     tr<"  Těžká sekera leží na podlaze mezi\n"
        "  troskami. Vezmi ji, bude se hodit.",
        "  The heavy axe lies on the floor among the wreckage. Take it; it'll come\n"
        "  in handy.">},
    {"Kabinet_cestinarky", "hlava", worldIs<world::languageTeacher, 2>,
     tr<"  Slizká hlava češtinářky se válí po podlaze. Seber ji, někomu udělá\n"
        "  radost.",
        "  The Czech teacher's slimy head is rolling about the floor. Pick it up;\n"
        "  it will make somebody happy.">},
    {"WC_divky", "walkman", worldIs<world::walkmanByCorpse, 1>,
     tr<"  Walkman leží u ruky mrtvoly. Jí už nebude k ničemu, tak si ho vezmi.",
        "  The walkman lies by the corpse's hand. It's no use to her now, so take it.">},
    {"Sklad", "granat", worldIs<world::informaticsTeacher, 2>,
     tr<"  Granát svírá v pravé ruce rozplácnutá\n"
        "  informatikářka. Vyrvi jí ho.",
        "  The splattered computer teacher clutches the grenade in her right hand.\n"
        "  Wrench it out of her grip.">},
    {"Biologie", "klic", worldIs<world::biologyTeacher, 2>,
     tr<"  Klíč od ředitelny leží u stébla\n"
        "  slámy, co zbyla z biologa. Seber ho.",
        "  The key to the headmaster's office lies by a straw of what was the\n"
        "  biology teacher. Take it.">},
    {"Kabinet_fyzika", "generator", worldIs<world::physicsTeacher, 3>,
     tr<"  Generátor leží mezi ostatky fyzikáře.\n"
        "  Vypadá těžce, ale zkus ho zvednout.",
        "  The generator lies among the physics teacher's remains. It looks heavy,\n"
        "  but try picking it up.">},
    {"Kabinet_chemie", "francium", worldIs<world::franciumOnShelf, 1>,
     tr<"  Francium leží na jedné z polic. Vezmi ho, jen ho nenamoč.",
        "  The francium lies on one of the shelves. Take it, but don't get it wet.">},
    // what is fixed here
    {"Chodnik_Union", "hovno", nullptr,
     tr<"  Psí hovínka všech velikostí. Dívej se, kam šlapeš.",
        "  Dog dirt of every size. Watch where you tread.">},
    {"Chodba_2 Lana", "lano", nullptr,
     tr<"  Staré šplhací lano vede poklopem mezi přízemím a sklepem. Dá se po něm\n"
        "  lézt.",
        "  An old climbing rope runs through the trapdoor between the ground floor\n"
        "  and the cellar. You can climb it.">},
    {"Sklad", "lano", nullptr,
     tr<"  Lana visí v místnosti na jihu.", "  The ropes hang in the room to the south.">},
    // while the Czech teacher lives, which only the English edition lets the
    // player look at: the book she looks up from
    {"Kabinet_cestinarky", "knihy", worldIs<world::languageTeacher, 1>,
     tr<"  Knihu drží češtinářka v jedné ruce.\n"
        "  Ve druhé má raketomet.",
        "  The Czech teacher holds her book in one hand. The other holds a rocket\n"
        "  launcher.">},
    // while the computer teacher climbs, which only the English edition lets
    // the player look at: the rope she hangs on and the grenade she brings
    {"Chodba1_1", "lano", worldIs<world::informaticsTeacher, 1>,
     tr<"  Lano je napnuté jako struna. Šplhá po něm informatikářka\n"
        "  a nahoře ho drží kotvička na zábradlí.\n"
        "  Něco ostrého by ho přeťalo.",
        "  The rope is as taut as a bowstring. The computer teacher is climbing it,\n"
        "  and up here a grappling hook holds it to the railing. Something sharp\n"
        "  would part it.">},
    {"Chodba1_1", "granat", worldIs<world::informaticsTeacher, 1>,
     tr<"  Granát má informatikářka v ruce\n"
        "  a nese ti ho nahoru. Dárek to není.",
        "  The grenade is in the computer teacher's hand, and she's bringing it up to\n"
        "  you. It isn't a present.">},
    {"Chodba1_1", "lano", worldIsNot<world::informaticsTeacher, 1>,
     tr<"  Z lana zbyl jen useknutý konec na\n"
        "  kotvičce. Zbytek je ve sklepě.",
        "  All that's left of the rope is the cut end on the hook. The rest is in the\n"
        "  cellar.">},
    // the doors and the gate
    {"Chodba_pocitace", "zamek", keyMissing<carried::computerRoomKey>,
     tr<"  Dveře počítačové učebny na západě jsou pobité plechem a zamčené. Bez\n"
        "  klíče tam nevlezeš. Dveře na jihu vedou do kabinetu češtinářky.",
        "  The computer room's door to the west is steel-plated and locked. Without\n"
        "  the key you won't get in. The door south leads to the Czech teacher.">},
    {"Chodba_pocitace", "zamek", keyCarried<carried::computerRoomKey>,
     tr<"  Dveře počítačové učebny na západě jsou zamčené, ale klíč od nich máš.\n"
        "  Dveře na jihu vedou do kabinetu češtinářky.",
        "  The computer room's door to the west is locked, but you have its key.\n"
        "  The door south leads to the Czech teacher.">},
    {"Chodba_3", "zamek", keyMissing<carried::headsOfficeKey>,
     tr<"  Masivní dubové dveře ředitelny jsou zamčené a ty nemáš vhodný klíč.",
        "  The headmaster's massive oak door is locked, and you haven't the key.">},
    {"Chodba_3", "zamek", keyCarried<carried::headsOfficeKey>,
     tr<"  Masivní dubové dveře ředitelny. Klíč\n"
        "  máš, tak jestli máš i odvahu...",
        "  The headmaster's massive oak door. You have the key; if you have the\n"
        "  nerve as well...">},
    {"Chodba2_3", "zamek", keyMissing<carried::chemistryOfficeKey>,
     tr<"  Dveře kabinetu chemie jsou zamčené a ty nemáš vhodný klíč.",
        "  The chemistry office door is locked, and you haven't got the key.">},
    {"Chodba2_3", "zamek", keyCarried<carried::chemistryOfficeKey>,
     tr<"  Dveře kabinetu chemie jsou zamčené, ale klíč od nich máš.",
        "  The chemistry office door is locked, but you have its key.">},
    {"Chodba2_1", "zamek", worldIs<world::physicsTeacher, 1>,
     tr<"  Dveře kabinetu fyziky. Zpoza nich je slyšet,\n"
        "  jak někdo leští plamenomet. Vtrhnout tam bez\n"
        "  ohlášení by bylo nezdvořilé a nezdravé.",
        "  The physics office door. From behind it comes the sound of someone\n"
        "  polishing a flamethrower. Barging in unannounced would be rude, and\n"
        "  unhealthy.">},
    {"Chodba2_1", "zamek", worldIsNot<world::physicsTeacher, 1>,
     tr<"  Dveře kabinetu fyziky. Jsi ohlášený, tak si posluž.",
        "  The physics office door. You've been announced, so help yourself.">},
    {"Trida_B", "zamek", worldIs<world::beastsQuestion, 1>,
     tr<"  Dveře do chodby se zabouchly. Dokud\n"
        "  Bestii neodpovíš, nepustí tě ven.",
        "  The door to the corridor has slammed shut. Until you answer the Beast,\n"
        "  it won't let you out.">},
    {"Trida_B", "zamek", worldIsNot<world::beastsQuestion, 1>,
     tr<"  Dveře do chodby jsou odemčené. Bestie tě pustila.",
        "  The door to the corridor is unlocked. The Beast has let you go.">},
    {"Pred_gymnaziem Vstupni_hala", "zamek", nullptr,
     tr<"  Hlavní vchod je zatlučený prkny. Tudy se nikam nedostaneš.",
        "  The main entrance is boarded up. You'll get nowhere this way.">},
    {"Union_plac Union", "zamek", nullptr,
     tr<"  Dveře samoobsluhy jsou vyvrácené, aby se líp rabovalo.",
        "  The supermarket doors are ripped off, for easier looting.">},
    {"Chodba_hriste", "zamek", nullptr,
     tr<"  Dveře na hřiště zapadly a zvenku je zatarasila tělocvikářova mrtvola.",
        "  The playground door has slammed, and the PE teacher's corpse blocks it.">},
    {"Jidelna", "zamek", nullptr,
     tr<"  Dveře zatarasila kuchařka várnicí. Dokud nenajdeš, co hledáš, ven\n"
        "  nepůjdeš.",
        "  The cook has blocked the door with a soup vat. You stay until you find\n"
        "  what you came for.">},
    {"Jidelna_vchod", "zamek no", nullptr,
     tr<"  Nekonečná fronta a dveře na severu, které hlídá dav hladovců. Buď\n"
        "  poslušně čekej, nebo vymysli něco chytřejšího.",
        "  An endless queue, and the door north guarded by a starving mob. Either\n"
        "  wait like a good boy or think of something smarter.">},
    {"Chodba_krizovatka", "no", nullptr,
     tr<"  Fronta do jídelny se táhne na sever a nehýbe se.",
        "  The dinner queue stretches away north and doesn't move.">},
    {"Hriste", "zamek", nullptr,
     tr<"  Brána na ulici je na východě. Zadní\n"
        "  vchod do školy hlídá tělocvikář.",
        "  The gate to the street is east. The PE teacher guards the school's back\n"
        "  door.">},
    {plainDoorPlaces, "zamek", nullptr,
     tr<"  Obyčejné školní dveře, oprýskané a pokopané. Dají se projít.",
        "  An ordinary school door, chipped and kicked about. You can go through it.">},
};

}  // namespace

namespace {

// Finds the row that answers for the noun at the current place, or nullptr. The pointer leads into
// the constexpr table, so it stays valid however the state changes later. Both public functions go
// through this search, which keeps the answer to looking and the plain yes or no of inView in
// agreement.
const InView* inViewRow(const GameState& state, std::string_view noun)
{
    // The English edition knows a door only as no thing at all ("knock on the
    // door" is a knock); looking at it is looking at the door.
    const bool englishDoor = englishEdition && noun == "no";
    for (const InView& thing : things) {
        // The current label has to be one of the row's places. This comes before the condition
        // because a condition knows nothing of places: moneyOnSquare may be 1 while the player
        // stands somewhere else entirely.
        if (!amongWords(thing.places, state.label.view())) continue;
        // A row fits by its own noun, or, in the English edition only, when the noun is "no" and
        // the row lists "zamek". At Hriste an English "no" therefore finds the gate, while the
        // Czech one finds nothing. At Jidelna_vchod and Chodba_krizovatka the row lists "no"
        // itself, so there it answers in both editions.
        if (!amongWords(thing.noun, noun) && !(englishDoor && amongWords(thing.noun, "zamek"))) continue;
        // The null test has to stand before the call, since a row that is always in view has no
        // function to call. A failed condition moves on to the next row and does not end the
        // search: for the rope in Chodba1_1 with informaticsTeacher at 2, the first row fails here
        // and the later one, with the cut end, is returned.
        if (thing.here != nullptr && !thing.here(state)) continue;
        return &thing;
    }
    // Reached for a noun that has no row at this place and also for one whose time is over: once
    // moneyOnSquare is no longer 1, "penize" on Ospap_plac ends here.
    return nullptr;
}

}  // namespace

// Gives the row's text and changes nothing in the state. The result tells the caller whether the
// command has been answered, so it has to be checked before another reply is given.
bool answerInView(const GameState& state, std::string_view noun)
{
    const InView* thing = inViewRow(state, noun);
    // Nothing has been written at this point, so after false the caller is free to try a different
    // answer.
    if (thing == nullptr) return false;
    // The braces make a list of one text, as answer takes a list.
    answer({thing->look});
    return true;
}

// The silent twin of answerInView: the same search, but nothing is told. takeAnswer in
// newcomer.cpp uses it to tell a thing that is here but cannot be taken from one that is absent.
bool inView(const GameState& state, std::string_view noun) { return inViewRow(state, noun) != nullptr; }

}  // namespace qxb
