// handleAction: the area rules of the current location file, then the
// commands that work everywhere; and the way every rule gives its answer.
#include <string_view>

#include "console/console.h"
#include "game/core/effects.h"
#include "game/core/words.h"
#include "game/rules/areas.h"
#include "game/rules/narration.h"
#include "game/rules/rules.h"
#include "game/screens/screens.h"
#include "game/world/floors.h"
#include "game/world/world.h"
#include "textfiles/cptext.h"

namespace qxb {

namespace {

// The walkman's playback and battery.
inline constexpr std::uint8_t walkmanOff = 1;
inline constexpr std::uint8_t walkmanLastMove = 5;  // the next move drains it

bool isDirectionLetter(const ShortString& verb)
{
    return verb.size() == 1 && directionLetters.find(verb[0]) != std::string_view::npos;
}

// One step by a direction letter, then one step of the walkman's battery;
// moves the area rules make themselves never come here.
// KEPT: a refused move drains the battery too, as in the original.
void moveStep(GameState& state, char letter)
{
    const Position before = state.position;
    const ShortString fileBefore = state.locationFile;
    movePlayer(letter, state.exits, state.position, state.locationFile);
    const ShortString label = gridLabel(state.position);
    if (label.empty()) {
        // DEPARTS: exits that lead to a cell without a label are a fault of
        // the data: the player stays where he was instead of walking off the
        // map.
        state.position = before;
        state.locationFile = fileBefore;
    } else {
        state.label = label;
    }

    std::uint8_t& battery = state.world[world::walkmanPlayback];
    if (battery <= walkmanOff) return;
    if (battery < walkmanLastMove) {
        ++battery;
        answer({"  Baterie ve walkmanu se vybíjí."_cp});
        return;
    }
    state.carried[carried::walkman] = 0;
    battery = 0;
    answer({walkmanLeakText[0], walkmanLeakText[1]});
}

// One line per carried item, in the order of the list.
void inventoryStep(const GameState& state)
{
    struct Item {
        carried::Item item;
        std::string_view line;
    };
    // Legend: item, inventory line. The keys come last.
    static constexpr Item items[] = {
        {carried::money, "       Peníze"_cp},
        {carried::fanta, "       Fanta"_cp},
        {carried::mealTicket, "       Stravenka"_cp},
        {carried::axe, "       Sekera"_cp},
        {carried::languageTeachersHead, "       Hlava"_cp},
        {carried::walkman, "       Walkman"_cp},
        {carried::grenade, "       Granát"_cp},
        {carried::generator, "       Generátor"_cp},
        {carried::francium, "       Francium"_cp},
        {carried::computerRoomKey, "       Klíč_počítače"_cp},
        {carried::chemistryOfficeKey, "       Klíč_chemie"_cp},
        {carried::headsOfficeKey, "       Klíč_ředitelna"_cp},
    };
    writeLines({"  Inventory:"_cp});
    for (const Item& item : items)
        if (state.carried[item.item] != 0) writeLines({item.line});
    console::waitKey();
}

// The carried items' descriptions, tested from the top.
// KEPT: only the computer-room key answers to "klic", as in the original.
void examineStep(const GameState& state, const ShortString& noun)
{
    const auto carries = [&](std::string_view name, carried::Item item) {
        return noun == name && state.carried[item] != 0;
    };
    if (carries("penize", carried::money)) {
        answer({"  Copak to asi bude? Dolary, libry, marky? Kdepak, jen pár ubohých korun,"_cp,
                "  a ani ty nejsou švýcarské."_cp});
    } else if (carries("fanta", carried::fanta)) {
        answer({"  Láhev limonády Fanta. Nic zvláštního, prostě obyčejný sladký hnus."_cp});
    } else if (carries("stravenka", carried::mealTicket)) {
        answer({"  Stravenka do školní jídelny. Koupíš si za ni jedině pomyje, kterým se"_cp,
                "  tady slavnostně říká oběd."_cp});
    } else if (carries("klic", carried::computerRoomKey)) {
        answer({"  Copak jsi ještě nikdy neviděl klíč? Jasně, před tebou se vždycky zamykalo."_cp});
    } else if (carries("sekera", carried::axe)) {
        answer({"  Jemně nabroušená bojová sekera. Na štípání dříví je až škoda, na hlavy"_cp,
                "  učitelů je jako stvořená."_cp});
    } else if (carries("hlava", carried::languageTeachersHead)) {
        answer({"  Tahle hlava kdysi patřila češtinářce. Je nápadně lehká, protože mozek"_cp,
                "  v ní chybí odjakživa. Z toho obličeje se ti zvedá žaludek."_cp});
    } else if (carries("walkman", carried::walkman)) {
        answer({"  Docela zachovalý walkman. Baterie je skoro vybitá, ale chvíli ještě"_cp,
                "  vydrží. Uvnitř je kazeta s pořádně tvrdou muzikou."_cp});
    } else if (carries("granat", carried::grenade)) {
        answer({"  Obyčejný ruční granát. Na jedné straně má nápis \"Handgranate\", na druhé"_cp,
                "  \"Grenade\". Aspoň vidíš, k čemu jsou dobré cizí jazyky."_cp});
    } else if (carries("francium", carried::francium)) {
        answer({"  Francium patří v periodické soustavě do skupiny I.A, mezi alkalické kovy."_cp,
                "  Alkalické kovy jsou nejreaktivnější prvky, jaké znáš (jestli vůbec nějaké"_cp,
                "  znáš), a francium je z nich to nejreaktivnější. S vodou reaguje výbuchem,"_cp,
                "  takže si ho radši nestrkej do pusy."_cp});
    } else if (carries("generator", carried::generator)) {
        answer({"  Generátor napájený z baterie, výstupní napětí 10 000 voltů. Příklad pro"_cp,
                "  bystré hlavy: jaký proud proteče učitelem o odporu 1 000 ohmů, strčíš-li"_cp,
                "  mu dráty do uší? Výsledek si ověř pokusem. Za správný postup dostaneš"_cp,
                "  jedničku, za nesprávný pohřeb."_cp});
    } else {
        answer({"  Kams dal oči? Nic takového nemáš!"_cp});
    }
}

// The common commands in their order; the first that matches ends the turn.
void commonCommands(GameState& state, const Command& command)
{
    const ShortString& verb = command.verb;
    const ShortString& noun = command.noun;

    // move, and the walkman's battery
    if (isDirectionLetter(verb)) {
        moveStep(state, verb[0]);
        return;
    }
    // inventory
    if (verb == "inventar") {
        inventoryStep(state);
        return;
    }
    // examine a carried item
    if (verb == "prozkoumej" && noun != unknownNoun) {
        examineStep(state, noun);
        return;
    }
    // drink
    if (verb == "pij" && noun == "fanta") {
        if (state.carried[carried::fanta] != 0)
            answer({"  Ty už taky magoříš. Přece bys ten hnus nepil!"_cp});
        else
            answer({"  Kams dal oči? Já mám ve svých záznamech, že fantu nevlastníš."_cp});
        return;
    }
    // walkman: switched on once, for 5 points
    if (verb == "pouzij" && noun == "walkman" && state.carried[carried::walkman] == 1) {
        if (state.world[world::walkmanPlayback] == walkmanOff) {
            state.world[world::walkmanPlayback] = 2;
            answer({"  Zapnul jsi walkman a nasadil sluchátka. Hraje tvrdý rockový hit"_cp,
                    "  \"The Best of Bestie\" a okolní svět pro tebe přestal existovat. Neslyšíš"_cp,
                    "  vůbec nic, což je ve škole mimochodem ten nejlepší stav."_cp});
            awardPoints(5, state.score);
        } else {
            answer({"  Walkman ti vyřvává do uší hity sezóny a kdyby sis ho chtěl náhodou sundat,"_cp,
                    "  tak se ti vůbec nechce."_cp});
        }
        return;
    }
    // knock on the head
    if (verb == "zaklep") {
        answer({"  Zaklepal sis na hlavu. Ozval se dutý zvuk. Zřejmě je vše v pořádku."_cp});
        return;
    }
    // the grenade's pin, anywhere but at the physics teacher
    if (verb == "pouzij" && noun == "granat" && state.carried[carried::grenade] == 1) {
        state.carried[carried::grenade] = 0;
        answerAndDie(state, {"  Vytáhl jsi z granátu pojistku. Najednou slyšíš jakési tajemné tikání."_cp,
                             "  Zvědavě pátráš, odkud se ten zvuk line, a tak si granát přiložíš k uchu."_cp,
                             "  Ano, odtud to jde! Vzápětí ti výbuch utrhne hlavu a odnese ji někam,"_cp,
                             "  kde už ji nikdo nenajde. Zvědavost je holt hřích."_cp});
        return;
    }
    // drop: nothing is ever dropped
    if (verb == "poloz") {
        answer({"  Zešílels? Přece bys nepokládal předměty? No tak!"_cp});
        return;
    }
    // a word outside the vocabulary
    if (verb == unknownVerb || noun == unknownNoun) {
        rebukeUnrecognised();
        return;
    }
    // anything else: no answer
}

}  // namespace

void writeLines(std::initializer_list<std::string_view> lines)
{
    for (std::string_view line : lines) {
        console::write(line);
        console::lineEnd();
    }
}

void answer(std::initializer_list<std::string_view> lines)
{
    writeLines(lines);
    console::waitKey();
}

void answerAndDie(GameState& state, std::initializer_list<std::string_view> lines)
{
    answer(lines);
    deathScreen(state);
}

void rebukeUnrecognised()
{
    answer({"  Hele, nedělej frajera, že umíš víc příkazů než já."_cp,
            "  A vůbec - mysli taky trochu. Jsem přesvědčen, že i takový idiot jako ty je"_cp,
            "  schopen vycucat si z prstu příkaz, kterému bych rozuměl."_cp,
            "  Takže: Sorry wolle error."_cp});
}

void handleAction(GameState& state, ShortString verb, ShortString noun)
{
    Command command{verb, noun};
    console::hideCursor();

    // The area rules of the current location file.
    if (state.locationFile == floorFile(streetFloor))
        streetRules(state, command);
    else if (state.locationFile == floorFile(groundFloorNumber))
        groundRules(state, command);
    else if (state.locationFile == floorFile(0) || state.locationFile == floorFile(2) ||
             state.locationFile == floorFile(3))
        upperRules(state, command);

    commonCommands(state, command);
    console::showCursor();
}

}  // namespace qxb
