// locationEvents: what a location adds below its description in the current
// state of the story. It runs on every turn, so a standing situation (money
// on the ground, a teacher at work) shows until the flag behind it changes.
// A death row writes its text and leaves the death marker in line 0; the turn
// loop then waits for a key and shows the death screen. What each state
// entry means is told once, in game/core/game_state.h.
#include <string_view>

#include "console/console.h"
#include "game/core/effects.h"
#include "game/rules/narration.h"
#include "game/rules/rules.h"
#include "game/screens/screens.h"
#include "textfiles/cptext.h"

namespace qxb {

namespace {

inline constexpr int firstDescriptionRow = 3;
inline constexpr int strawRow = 4;
inline constexpr int biologyLessonRows = 11;  // the lesson and the stroke vanish together

// The two events that write over the description, from its first row.
void writeFromFirstRow(std::initializer_list<std::string_view> lines)
{
    // DEPARTS: the text covers the description, and each row it takes is
    // blanked first, so the end of a longer description line never shows
    // behind it.
    constexpr std::string_view blankRow(
        "                                                                                ", console::screenColumns);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        console::gotoXY(1, firstDescriptionRow + static_cast<int>(i));
        console::write(blankRow);
    }
    console::gotoXY(1, firstDescriptionRow);
    writeLines(lines);
}

void die(GameState& state, std::initializer_list<std::string_view> lines)
{
    writeLines(lines);
    state.lines[0] = deathMarker;
}

void biologie(GameState& state)
{
    // world::biologyTeacher = 1: the lesson, then the walkman decides
    if (state.world[world::biologyTeacher] == 1) {
        writeLines({"  Studenti tu podřimují jako na zámku Šípkové Růženky. Biolog čas od času"_cp,
                    "  vypálí ze samopalu nějakou záludnou otázku, aby se neřeklo, že se tu"_cp,
                    "  nic neděje."_cp});
        // ... and the walkman plays: the stroke, the walkman lost, 15 points
        if (state.world[world::walkmanPlayback] > 1) {
            writeLines({"  Biolog na tebe něco povídá, ale s walkmanem na uších neslyšíš ani slovo."_cp,
                        "  Když zjistí, že jako jediný nespíš, vytřeští oči a raní ho mrtvice."_cp,
                        "  Probuzení studenti ho v radostném zmatku ušlapou a jeden po druhém"_cp,
                        "  opouštějí třídu okny, protože dveře jsou pro ně moc obyčejné."_cp,
                        "  Ty zůstáváš sám a walkman ti dál duní do uší."_cp,
                        walkmanLeakText[0], walkmanLeakText[1]});
            state.carried[carried::walkman] = 0;
            state.world[world::walkmanPlayback] = 0;
            state.world[world::biologyTeacher] = 2;
            console::waitKey();
            console::gotoXY(1, strawRow);
            for (int i = 0; i < biologyLessonRows; ++i) console::deleteLine();
            console::gotoXY(1, strawRow);
            // KEPT: the 15 points show in the header only on the next screen:
            // they are awarded after the description has been drawn.
            awardPoints(15, state.score);
        } else {
            // ... and it does not: asleep at the second word
            die(state, {"  Biolog něco povídá a ty usneš hned u druhého slova. Probudíš se svázaný"_cp,
                        "  do kozelce a slyšíš, jak Bestie poroučí: \"Odneste ho do kuchyně, zítra"_cp,
                        "  bude vepřová pečeně!\" Druhý den si studenti na obědě moc pochutnali."_cp,
                        "  Byl jsi to nejlepší, co jídelna za posledních deset let uvařila."_cp,
                        "  Škoda, že ses o tom už nedozvěděl."_cp});
            return;
        }
    }
    // world::biologyTeacher = 2: the straw and the key (right after the stroke, too)
    if (state.world[world::biologyTeacher] == 2) {
        writeLines({"  Z biologa zbyla jen kupka slámy. U jednoho stébla leží klíč od ředitelny."_cp});
        return;
    }
    // world::biologyTeacher = 3
    if (state.world[world::biologyTeacher] == 3) writeLines({"  Na podlaze leží hromada slámy."_cp});
}

void kabinetFyzika(GameState& state)
{
    switch (state.world[world::physicsTeacher]) {
    case 1:  // nobody knocked: death
        die(state, {"  Fyzikář se otočil od svých regálů a zařval: \"Co tady čmucháš, ty"_cp,
                    "  smrade? Neumíš zaklepat?\" Než jsi stačil cokoli říct, sáhl po plamenometu"_cp,
                    "  a spálil ti obličej na uhel. Co z tebe zbylo, dopekl o přestávce."_cp,
                    "  Škoda, že ses doma nenaučil slušně klepat."_cp});
        break;
    case 2:  // knocked and let in
        writeLines({"  Fyzikář se otočil od regálů a kysele se zeptal: \"Co chceš?\""_cp,
                    "  Přitom pomalu a s láskou leští svůj plamenomet. Vypadá to, že na"_cp,
                    "  odpověď dlouho čekat nebude."_cp});
        break;
    case 3:  // blown up, the generator lies there
        writeLines({"  Na podlaze chladnou ostatky fyzikáře. Jediná věc, která tu vypadá"_cp,
                    "  použitelně, je elektrický generátor."_cp});
        break;
    case 4:  // generator taken
        writeLines({"  Na podlaze chladnou ostatky fyzikáře."_cp});
        break;
    default:
        break;
    }
}

void kabinetChemie(const GameState& state)
{
    // world::chemistryTeacher = 1: the chemistry teacher leans on the pipe
    if (state.world[world::chemistryTeacher] == 1)
        writeLines({"  Okénkem vidíš chemikáře, jak se v učebně opírá o železnou trubku,"_cp,
                    "  která vede zdí až sem do kabinetu."_cp});
    // world::chemistryTeacher = 2: electrocuted
    else if (state.world[world::chemistryTeacher] == 2)
        writeLines({"  Okénkem vidíš mrtvého koně (promiň, jenom malého koníka)."_cp});
    // world::franciumOnShelf = 1, whatever the teacher: the francium
    if (state.world[world::franciumOnShelf] == 1) writeLines({"  Na jedné z polic leží francium."_cp});
}

}  // namespace

void locationEvents(GameState& state)
{
    const ShortString& label = state.label;
    const auto& world = state.world;

    if (label == "Ospap_plac") {
        if (world[world::moneyOnSquare] == 1)
            writeLines({"  Tvé vycvičené oko zahlédlo na zemi peníze, které tu ztratil nějaký"_cp,
                        "  student (kde by student vzal peníze, to je mi teda záhadou)."_cp});
    } else if (label == "Union") {
        if (world[world::fantaInShop] == 1)
            writeFromFirstRow({"  Vešel jsi do samoobsluhy. Hladoví studenti odtud rozkradli všechno zboží,"_cp,
                               "  jenom na regálu zůstala láhev limonády Fanta. Tu studenti nesnášejí,"_cp,
                               "  protože ji v jednom kuse chlastá jejich tělocvikář."_cp,
                               "  Východ je na severu."_cp});
    } else if (label == "Pred_hristem") {
        if (world[world::gatePadlock] == 1)
            writeLines({"  Mimochodem, ta brána v plotě je zavřená a zamčená na visací zámek, aby"_cp,
                        "  studenti nemohli utíkat z tělocviku. Říkám tomu můj bezpečnostní systém"_cp,
                        "  a jsem na něj náležitě hrdý."_cp,
                        "  Zkus ho překonat, jestli na to máš."_cp});
    } else if (label == "Satna_divky") {
        if (world[world::mealTicketOnFloor] == 1)
            writeLines({"  Na podlaze se válí stravenka. Nějaká holka ji zahodila, když zjistila,"_cp,
                        "  co je dneska k obědu."_cp});
    } else if (label == "Pocitace") {
        if (world[world::axeOnFloor] == 1)
            writeLines({"  Na podlaze leží těžká sekera, příčina všeho zdejšího zmaru."_cp});
    } else if (label == "Kabinet_cestinarky") {
        if (world[world::languageTeacher] == 1)
            writeFromFirstRow({"  V kabinetu sedí češtinářka. Zvedla oči od knihy a upřela je na tebe."_cp,
                               "  Horečně se rozhlížíš po nějakém koberci, pod který by ses mohl schovat,"_cp,
                               "  ale žádný tu není. Češtinářka se zachichotala: \"Á, náš milý žáček!"_cp,
                               "  Víš, že se na tebe moc a moc zlobím?\" Pak s mateřskou péčí vytáhla"_cp,
                               "  zpod stolu protitankový raketomet a namířila ho na tebe."_cp,
                               "  Dveře jsou na severu, jenže kdo ví, jestli k nim ještě dojdeš."_cp,
                               "  Dobře si rozmysli, co uděláš."_cp});
        else if (world[world::languageTeacher] == 2)
            writeLines({"  Po podlaze se válí slizká hlava češtinářky. Docela by sis s ní"_cp,
                        "  zahrál fotbal."_cp});
    } else if (label == "Trida_A") {
        if (world[world::classroomA] == 1)
            writeLines({"  Třída je plná studentů, kteří v zoufalství šprtají literaturu, protože"_cp,
                        "  za chvíli začíná hodina češtiny. Některým už z toho tečou slzy"_cp,
                        "  a jeden si právě okusuje lavici."_cp});
    } else if (label == "Trida_B") {
        if (world[world::beastsQuestion] == 1)
            writeLines({"  Reproduktor na zdi zakašlal a zachrastil. Pak se z něj mezi dávkami"_cp,
                        "  z kulometu ozval chraplavý hlas Bestie: \"Tak co, červe, učíš se rád?\""_cp,
                        "  Ostatní studenti si jen významně ťukají na čelo. Tu otázku už slyšeli"_cp,
                        "  mnohokrát a ti, kdo odpověděli špatně, tu už nesedí."_cp,
                        "  Dveře do chodby se s třísknutím zabouchly."_cp});
    } else if (label == "WC_divky") {
        if (world[world::walkmanByCorpse] == 1) writeLines({"  Na podlaze u ruky mrtvoly leží walkman."_cp});
    } else if (label == "Sklad") {
        if (world[world::informaticsTeacher] == 2)
            writeLines({"  Na podlaze leží rozplácnuté tělo informatikářky. V pravé ruce pořád"_cp,
                        "  svírá ruční granát."_cp});
        else if (world[world::informaticsTeacher] == 3)
            writeLines({"  Na podlaze zbyly už jen rozmazané ostatky informatikářky."_cp});
    } else if (label == "Chodba1_1") {
        if (world[world::informaticsTeacher] == 1)
            writeLines({"  Zdola ze šachty se ozval zuřivý řev a o zábradlí cinkla kotvička"_cp,
                        "  na laně. Po něm k tobě šplhá informatikářka a výhružně mává granátem."_cp,
                        "  Nevypadá to, že by ti ho chtěla darovat k narozeninám."_cp,
                        "  Měl bys rychle něco vymyslet."_cp});
    } else if (label == "Chodba1_2") {
        if (world[world::biologyTeacher] == 1 && world[world::walkmanPlayback] <= 1)
            writeLines({"  Z učebny biologie se line monotónní hlas biologa. Už jen z toho"_cp,
                        "  zvuku se ti začínají zavírat oči."_cp});
    } else if (label == "Biologie") {
        biologie(state);
    } else if (label == "Kabinet_fyzika") {
        kabinetFyzika(state);
    } else if (label == "Chodba2_3") {
        if (world[world::chemistryTeacher] == 1 && state.carried[carried::francium] != 0)
            die(state, {"  Přiřítil se chemikář, uviděl u tebe francium a zařičel: \"Ty mi kradeš"_cp,
                        "  chemikálie z kabinetu?!\" Než ses nadál, ušlapal tě svými kopyty"_cp,
                        "  na placku."_cp});
    } else if (label == "Kabinet_chemie") {
        kabinetChemie(state);
    } else if (label == "Chemie") {
        if (world[world::chemistryTeacher] == 1)
            die(state, {"  Chemikář se na tebe podíval, vzepjal se na zadní a zadupal tě do země."_cp});
        else if (world[world::chemistryTeacher] == 2)
            writeLines({"  Na podlaze leží mrtvé zvíře. Pro jednou to není Bestie, ale chemikář."_cp});
    }
}

}  // namespace qxb
