// The people the player may talk to, in the edition's language.
#include "game/world/people.h"

#include "game/world/scenery.h"
#include "textfiles/cptext.h"

namespace qxb {

namespace {

// Legend: place, the words that name the person (folded, lower-case,
// parted by spaces), the story's entry and the value it must hold for
// the person to be there to talk to, the line in the person's voice.
struct Person {
    std::string_view place;
    std::string_view words;
    world::Entry entry;
    std::uint8_t value;
    std::string_view line;
};

constexpr std::string_view tramp = "bezdomovec bezdomovce bezdomovci bezdomovcem vandrak tramp bum vagrant";
constexpr std::string_view assistant =
    "prodavac prodavace prodavaci prodavacem assistant shopkeeper salesman";
constexpr std::string_view cook = "kucharka kucharku kucharce kucharkou kucharko cook";
constexpr std::string_view students = "studenti studenty studentum studentu trida tridu tride students class pupils";
constexpr std::string_view beast = "bestie bestii bestio reproduktor reproduktoru beast loudspeaker speaker";
constexpr std::string_view physicist = "fyzikar fyzikare fyzikari fyzikarem physicist";
constexpr std::string_view chemist = "chemikar chemikare chemikari chemikarem chemist";

constexpr Person people[] = {
    {"Union_plac", tramp, world::moneyOnSquare, 0,
     tr<"  Bezdomovec otevřel jedno oko: \"Co čumíš? Tady bydlím já. Jestli mi nic\n"
        "  nedáš, tak táhni.\" A zase chrápe.",
        "  The tramp opens one eye: \"What are you staring at? I live here. If you've\n"
        "  got nothing for me, clear off.\" And he is snoring again.">},
    {"Union", assistant, world::fantaInShop, 0,
     tr<"  Prodavač si tě změřil přes hledí bazuky: \"Nakupuj, nebo vypadni. Na kecy\n"
        "  tady nejsme.\"",
        "  The shop assistant eyes you over his bazooka: \"Shop or sod off. We don't\n"
        "  do chit-chat here.\"">},
    {"Jidelna_vchod", cook, world::diningQueue, 0,
     tr<"  Kuchařka zachrochtala zpoza okénka: \"Bez stravenky nic nedostaneš. A kdo\n"
        "  předbíhá, toho naporcuju!\"",
        "  The cook grunts from behind the hatch: \"No ticket, no grub. And anyone\n"
        "  who jumps the queue gets carved!\"">},
    {"Jidelna", cook, world::mealOnPlate, 0,
     tr<"  Kuchařka se zašklebila a zamávala nožem: \"Nechutná? Tak to sněz, nebo sním\n"
        "  já tebe!\"",
        "  The cook leers and waves her knife: \"Not to your taste? Eat up, or I'll\n"
        "  eat you!\"">},
    {"Trida_A", students, world::classroomA, 1,
     tr<"  Studenti zvedli zkrvavené hlavy z lavic: \"Přines nám hlavu češtinářky\n"
        "  a dostaneš, co budeš chtít.\"",
        "  The students lift their bloodied heads from the desks: \"Bring us the Czech\n"
        "  teacher's head and you'll get whatever you want.\"">},
    {"Trida_B", beast, world::beastsQuestion, 1,
     tr<"  Reproduktor zachrčel: \"Žádné řeči! Odpověz na otázku: učíš se rád?\"",
        "  The loudspeaker crackles: \"No back-chat! Do you like learning? Answer!\"">},
    {"Kabinet_fyzika", physicist, world::physicsTeacher, 2,
     tr<"  Fyzikář se na tebe zadíval přes brýle: \"Zaklepal jsi, to se cení. Tak co\n"
        "  mi neseš, hošánku?\"",
        "  The physics teacher peers at you over his glasses: \"You knocked, I'll give\n"
        "  you that. So what have you brought me, sonny?\"">},
    {"Kabinet_chemie", chemist, world::chemistryTeacher, 1,
     tr<"  Chemikář tě přes okno neslyší. Opírá se o železnou trubku a tváří se, že ho\n"
        "  nic na světě nemůže rozhodit.",
        "  The chemistry teacher can't hear you through the window. He leans on the\n"
        "  iron pipe, looking as if nothing on earth could rattle him.">},
};

// The people no one talks to and lives, and the pronouns for anyone: only
// named, so that "zabij ji" and "kill her" point at a person.
constexpr std::string_view otherPersonWords =
    "telocvikar telocvikare telocvikari telocvikarem cestinarka cestinarku cestinarce cestinarkou "
    "informatikarka informatikarku informatikarce ucitel ucitele uciteli ucitelka ucitelku ucitelce "
    "biolog biologa biologarka biologarku ji jeho ho jim ni nej teacher her him she he them";

}  // namespace

std::string_view personLine(const GameState& state, std::string_view word)
{
    for (const Person& person : people) {
        if (state.label != person.place || !amongWords(person.words, word)) continue;
        // A value of 0 stands for any state of the entry.
        if (person.value != 0 && state.world[person.entry] != person.value) continue;
        return person.line;
    }
    return {};
}

bool isPersonWord(std::string_view word)
{
    if (word.empty()) return false;
    for (const Person& person : people)
        if (amongWords(person.words, word)) return true;
    return amongWords(otherPersonWords, word);
}

}  // namespace qxb
