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

// Console rows count from 1 here, as the gotoXY(1, ...) calls show. The two events that cover the
// description start on this row and leave rows 1 and 2 above it alone.
inline constexpr int firstDescriptionRow = 3;
// One row below the first description row, so what stands in row 3 outlives the clearing in
// biologie. The clearing starts here, and so does the straw text that follows it.
inline constexpr int strawRow = 4;
// Covers rows 4 to 14 when counted from strawRow. The lesson takes 3 rows and the stroke 5 in both
// languages, which leaves 3 for walkmanLeakText. A change in the length of any of these texts has
// to be matched here, or rows are left over or too many vanish.
inline constexpr int biologyLessonRows = 11;  // the lesson and the stroke vanish together

// The two events that write over the description, from its first row.
void writeFromFirstRow(std::initializer_list<std::string_view> lines)
{
    // DEPARTS: the text covers the description, and each row it takes is
    // blanked first, so the end of a longer description line never shows
    // behind it.
    constexpr std::string_view blankRow(
        "                                                                                ", console::screenColumns);
    // lineCount also counts the line ends inside a text, so one string of four rows gives 4 and
    // rows 3 to 6 are blanked. Counting the list's elements instead would blank a single row.
    for (std::size_t i = 0; i < lineCount(lines); ++i) {
        // Each row is addressed outright, so it does not matter where the cursor stands after a
        // row has been written to its full width.
        console::gotoXY(1, firstDescriptionRow + static_cast<int>(i));
        console::write(blankRow);
    }
    // The blanking leaves the cursor further down, and writeLines writes from wherever the cursor
    // is, so it has to go back to the top of the cleared block.
    console::gotoXY(1, firstDescriptionRow);
    writeLines(lines);
}

// Unlike answerAndDie, this neither waits for a key nor shows the death screen; it returns
// normally. The caller carries on after it, so a caller with further rows to write must return by
// itself, as biologie does.
void die(GameState& state, std::initializer_list<std::string_view> lines)
{
    writeLines(lines);
    state.lines[0] = deathMarker;
}

// Works as a small chain on world::biologyTeacher. With the walkman playing, a call that begins at
// 1 sets the entry to 2 and runs on into the next test, so the lesson, the stroke and the straw
// all come in one visit. Without it the entry stays at 1 and the call ends in death. The step from
// 2 to 3 is not made here; the function just shows the result.
void biologie(GameState& state)
{
    // world::biologyTeacher = 1: the lesson, then the walkman decides
    if (state.world[world::biologyTeacher] == 1) {
        // Written before the walkman is looked at, because both outcomes begin with the lesson.
        // Its three rows are part of what biologyLessonRows removes later.
        writeLines({tr<"  Studenti tu podřimují jako na zámku Šípkové Růženky. Biolog čas od času\n"
                       "  vypálí ze samopalu nějakou záludnou otázku, aby se neřeklo, že se tu\n"
                       "  nic neděje.",
                       "  The students doze here like the court of Sleeping Beauty. Now and then the\n"
                       "  biology teacher fires off a tricky question from his submachine gun, so\n"
                       "  nobody can say nothing ever happens here.">});
        // ... and the walkman plays: the stroke, the walkman lost, 15 points
        if (state.world[world::walkmanPlayback] > 1) {
            // A playback value above 1 means the walkman is running. Switching it on sets 2, and
            // each step by a direction letter adds one up to 5; the next such step takes the
            // walkman away and sets 0. So the player hears nothing for three steps (3, 4, 5), and
            // a fourth leaves him without it.
            writeLines({tr<"  Biolog na tebe něco povídá, ale s walkmanem na uších neslyšíš ani slovo.\n"
                           "  Když zjistí, že jako jediný nespíš, vytřeští oči a raní ho mrtvice.\n"
                           "  Probuzení studenti ho v radostném zmatku ušlapou a jeden po druhém\n"
                           "  opouštějí třídu okny, protože dveře jsou pro ně moc obyčejné.\n"
                           "  Ty zůstáváš sám a walkman ti dál duní do uší.",
                           "  The biology teacher says something to you, but with the walkman on you\n"
                           "  don't hear a word. When he finds you are the only one not asleep, his eyes\n"
                           "  pop and he has a stroke. The students wake and trample him in happy chaos,\n"
                           "  then leave one by one through the windows, as doors are too ordinary.\n"
                           "  You are left alone, the walkman still thundering in your ears.">,
                        walkmanLeakText});
            // The item and its playback entry are cleared together, as moveStep does when the
            // battery runs out. moveStep looks at the playback value alone, so a value left above
            // 1 would go on counting steps for a walkman the player no longer has.
            state.carried[carried::walkman] = 0;
            state.world[world::walkmanPlayback] = 0;
            // Makes the straw test further down succeed in this same call, and keeps the lesson
            // block from running on the next turn, so the points for the stroke are not awarded
            // again on each turn spent here.
            state.world[world::biologyTeacher] = 2;
            // The wait has to come before the rows are deleted, or the story of the stroke would
            // be gone before the player could read it.
            console::waitKey();
            console::gotoXY(1, strawRow);
            // The cursor stays on strawRow throughout. Each deletion pulls the rows below up by
            // one, so deleting the same row eleven times removes the whole block.
            for (int i = 0; i < biologyLessonRows; ++i) console::deleteLine();
            // Puts the straw text written further down on row 4, in place of the lesson.
            console::gotoXY(1, strawRow);
            // KEPT: the 15 points show in the header only on the next screen:
            // they are awarded after the description has been drawn.
            awardPoints(15, state.score);
        } else {
            // ... and it does not: asleep at the second word
            die(state, {tr<"  Biolog něco povídá a ty usneš hned u druhého slova. Probudíš se svázaný\n"
                           "  do kozelce a slyšíš, jak Bestie poroučí: \"Odneste ho do kuchyně, zítra\n"
                           "  bude vepřová pečeně!\" Druhý den si studenti na obědě moc pochutnali.\n"
                           "  Byl jsi to nejlepší, co jídelna za posledních deset let uvařila.\n"
                           "  Škoda, že ses o tom už nedozvěděl.",
                           "  The biology teacher drones on and you fall asleep at the second word. You\n"
                           "  wake up trussed like a pig and hear the Beast order: \"Take him to the\n"
                           "  kitchen, roast pork tomorrow!\" Next day the students loved their lunch.\n"
                           "  You were the best thing the dining hall had cooked in ten years.\n"
                           "  Shame you never got to hear about it.">});
            // The teacher's entry is still 1 at this point, and the death text is the last thing
            // this location writes.
            return;
        }
    }
    // world::biologyTeacher = 2: the straw and the key (right after the stroke, too)
    if (state.world[world::biologyTeacher] == 2) {
        // In the turn of the stroke this lands on row 4, where the cursor was just put. On later
        // turns the lesson block is skipped and the text goes wherever the cursor stood when the
        // function was called.
        writeLines({tr<"  Z biologa zbyla jen kupka slámy. U jednoho stébla leží klíč od ředitelny.",
                       "  The biology teacher is a heap of straw. By it lies the headmaster's key.">});
        return;
    }
    // world::biologyTeacher = 3
    if (state.world[world::biologyTeacher] == 3) writeLines({tr<"  Na podlaze leží hromada slámy.",
                                             "  A heap of straw lies on the floor.">});
}

void kabinetFyzika(GameState& state)
{
    switch (state.world[world::physicsTeacher]) {
    case 1:  // nobody knocked: death
        die(state, {tr<"  Fyzikář se otočil od svých regálů a zařval: \"Co tady čmucháš, ty\n"
                       "  smrade? Neumíš zaklepat?\" Než jsi stačil cokoli říct, sáhl po plamenometu\n"
                       "  a spálil ti obličej na uhel. Co z tebe zbylo, dopekl o přestávce.\n"
                       "  Škoda, že ses doma nenaučil slušně klepat.",
                       "  The physics teacher turns from his shelves and roars: \"What are you nosing\n"
                       "  about here for, you little stinker? Can't you knock?\" Before you can say a\n"
                       "  word he grabs his flamethrower and burns your face to charcoal. What was\n"
                       "  left of you he finished off in the break. Shame nobody taught you to knock.">});
        break;
    case 2:  // knocked and let in
        writeLines({tr<"  Fyzikář se otočil od regálů a kysele se zeptal: \"Co chceš?\"\n"
                       "  Přitom pomalu a s láskou leští svůj plamenomet. Vypadá to, že na\n"
                       "  odpověď dlouho čekat nebude.",
                       "  The physics teacher turns from his shelves and asks sourly: \"What do you\n"
                       "  want?\" All the while he polishes his flamethrower, slowly and lovingly. It\n"
                       "  looks as if he won't wait long for an answer.">});
        break;
    case 3:  // blown up, the generator lies there
        writeLines({tr<"  Na podlaze chladnou ostatky fyzikáře. Jediná věc, která tu vypadá\n"
                       "  použitelně, je elektrický generátor.",
                       "  The remains of the physics teacher are cooling on the floor. The only thing\n"
                       "  here that looks any use is an electric generator.">});
        break;
    case 4:  // generator taken
        writeLines({tr<"  Na podlaze chladnou ostatky fyzikáře.",
                       "  The remains of the physics teacher are cooling on the floor.">});
        break;
    // Any value outside 1 to 4, such as 0, adds nothing to the description.
    default:
        break;
    }
}

// Answers two separate questions, so up to two texts can appear. The teacher's states exclude each
// other, while the francium is tested on its own: with the teacher at 2 and the francium still on
// the shelf, the dead horse and the francium are both written, in that order. There is no death
// here, so the state can be const.
void kabinetChemie(const GameState& state)
{
    // world::chemistryTeacher = 1: the chemistry teacher leans on the pipe
    if (state.world[world::chemistryTeacher] == 1)
        writeLines({tr<"  Okénkem vidíš chemikáře, jak se v učebně opírá o železnou trubku,\n"
                       "  která vede zdí až sem do kabinetu.",
                       "  Through the little window you see the chemistry teacher in the lab, leaning\n"
                       "  on an iron pipe that runs through the wall right into this office.">});
    // world::chemistryTeacher = 2: electrocuted
    else if (state.world[world::chemistryTeacher] == 2)
        writeLines({tr<"  Okénkem vidíš mrtvého koně (promiň, jenom malého koníka).",
                       "  Through the little window you see a dead horse (sorry, just a small pony).">});
    // world::franciumOnShelf = 1, whatever the teacher: the francium
    if (state.world[world::franciumOnShelf] == 1) writeLines({tr<"  Na jedné z polic leží francium.",
                                             "  Francium lies on one of the shelves.">});
}

}  // namespace

// Compares the current label with each known place in turn and runs at most one branch; a label
// not listed adds nothing. Most texts are written at the cursor, so the description must already
// be on the screen with the cursor below it. The comparison is by exact spelling, so a label
// renamed in the map data has to be renamed here too, or its events silently stop.
void locationEvents(GameState& state)
{
    const ShortString& label = state.label;
    // A read-only view of the live entries, not a copy. Changes go through the helpers that
    // receive the whole state.
    const auto& world = state.world;

    if (label == "Ospap_plac") {
        if (world[world::moneyOnSquare] == 1)
            writeLines({tr<"  Tvé vycvičené oko zahlédlo na zemi peníze, které tu ztratil nějaký\n"
                           "  student (kde by student vzal peníze, to je mi teda záhadou).",
                           "  Your trained eye spots money on the ground, dropped here by some student\n"
                           "  (where a student would get money from is a mystery to me, mind you).">});
    } else if (label == "Union") {
        // This text takes the place of the description, which is why it names the exit itself. It
        // fills rows 3 to 6; a description with more rows than that would still show its end
        // below. Once the entry is no longer 1, the ordinary description stays visible.
        if (world[world::fantaInShop] == 1)
            writeFromFirstRow({tr<"  Vešel jsi do samoobsluhy. Hladoví studenti odtud rozkradli všechno zboží,\n"
                                  "  jenom na regálu zůstala láhev limonády Fanta. Tu studenti nesnášejí,\n"
                                  "  protože ji v jednom kuse chlastá jejich tělocvikář.\n"
                                  "  Východ je na severu.",
                                  "  You walk into the supermarket. Starving students have looted every shelf;\n"
                                  "  only a bottle of Fanta is left. The students can't stand it, because their\n"
                                  "  PE teacher guzzles the stuff all day long.\n"
                                  "  The exit is to the north.">});
    } else if (label == "Pred_hristem") {
        if (world[world::gatePadlock] == 1)
            writeLines({tr<"  Mimochodem, ta brána v plotě je zavřená a zamčená na visací zámek, aby\n"
                           "  studenti nemohli utíkat z tělocviku. Říkám tomu můj bezpečnostní systém\n"
                           "  a jsem na něj náležitě hrdý.\n"
                           "  Zkus ho překonat, jestli na to máš.",
                           "  By the way, the gate in the fence is shut and padlocked, so students can't\n"
                           "  run away from PE. I call it my security system and I am duly proud of it.\n"
                           "  Try to beat it, if you've got what it takes.">});
    } else if (label == "Satna_divky") {
        if (world[world::mealTicketOnFloor] == 1)
            writeLines({tr<"  Na podlaze se válí stravenka. Nějaká holka ji zahodila, když zjistila,\n"
                           "  co je dneska k obědu.",
                           "  A meal ticket lies on the floor. Some girl threw it away when she found\n"
                           "  out what's for lunch today.">});
    } else if (label == "Pocitace") {
        if (world[world::axeOnFloor] == 1) writeLines({tr<"  Na podlaze leží těžká sekera, příčina všeho zdejšího zmaru.",
                                          "  A heavy axe lies on the floor, the cause of all the ruin around here.">});
    } else if (label == "Kabinet_cestinarky") {
        // In state 1 the text covers the description from row 3 to row 9 and therefore repeats
        // where the door is. In state 2 the head is added below the description, which stays as it
        // is.
        if (world[world::languageTeacher] == 1)
            writeFromFirstRow({tr<"  V kabinetu sedí češtinářka. Zvedla oči od knihy a upřela je na tebe.\n"
                                  "  Horečně se rozhlížíš po nějakém koberci, pod který by ses mohl schovat,\n"
                                  "  ale žádný tu není. Češtinářka se zachichotala: \"Á, náš milý žáček!\n"
                                  "  Víš, že se na tebe moc a moc zlobím?\" Pak s mateřskou péčí vytáhla\n"
                                  "  zpod stolu protitankový raketomet a namířila ho na tebe.\n"
                                  "  Dveře jsou na severu, jenže kdo ví, jestli k nim ještě dojdeš.\n"
                                  "  Dobře si rozmysli, co uděláš.",
                                  "  The Czech teacher sits in her office. She looks up from her book and fixes\n"
                                  "  her eyes on you. You look round wildly for a carpet to crawl under, but\n"
                                  "  there isn't one. The Czech teacher giggles: \"Ah, our dear little pupil!\n"
                                  "  Do you know how very, very cross I am with you?\" Then, with motherly care,\n"
                                  "  she pulls an anti-tank rocket launcher from under her desk and aims it at\n"
                                  "  you. The door is north, but who knows if you'll ever reach it.\n"
                                  "  Think hard about what you do next.">});
        else if (world[world::languageTeacher] == 2)
            writeLines({tr<"  Po podlaze se válí slizká hlava češtinářky. Docela by sis s ní\n"
                           "  zahrál fotbal.",
                           "  The Czech teacher's slimy head is rolling about the floor. You could have\n"
                           "  a nice game of football with it.">});
    } else if (label == "Trida_A") {
        if (world[world::classroomA] == 1)
            writeLines({tr<"  Třída je plná studentů, kteří v zoufalství šprtají literaturu, protože\n"
                           "  za chvíli začíná hodina češtiny. Některým už z toho tečou slzy\n"
                           "  a jeden si právě okusuje lavici.",
                           "  The classroom is full of students desperately cramming literature, because\n"
                           "  the Czech lesson starts any minute. Some are already in tears, and one of\n"
                           "  them is gnawing at his desk.">});
    } else if (label == "Trida_B") {
        // The slamming door is text and nothing more at this point: the branch leaves the exits
        // alone, so holding the player in the room is up to other rules.
        if (world[world::beastsQuestion] == 1)
            writeLines({tr<"  Reproduktor na zdi zakašlal a zachrastil. Pak se z něj mezi dávkami\n"
                           "  z kulometu ozval chraplavý hlas Bestie: \"Tak co, červe, učíš se rád?\"\n"
                           "  Ostatní studenti si jen významně ťukají na čelo. Tu otázku už slyšeli\n"
                           "  mnohokrát a ti, kdo odpověděli špatně, tu už nesedí.\n"
                           "  Dveře do chodby se s třísknutím zabouchly.",
                           "  The loudspeaker on the wall coughs and rattles. Then, between bursts of\n"
                           "  machine-gun fire, comes the Beast's hoarse voice: \"Well, worm, do you like\n"
                           "  learning?\" The other students just exchange knowing looks. They have heard\n"
                           "  the question many times, and those who got it wrong are gone.\n"
                           "  The door to the corridor slams shut with a bang.">});
    } else if (label == "WC_divky") {
        if (world[world::walkmanByCorpse] == 1) writeLines({tr<"  Na podlaze u ruky mrtvoly leží walkman.",
                                           "  A walkman lies on the floor by the corpse's hand.">});
    } else if (label == "Sklad") {
        // The computer teacher's entry is shared by two places. Value 1 is her climb, shown at
        // Chodba1_1, and writes nothing here; 2 and 3 are her remains with and without the grenade
        // in her hand.
        if (world[world::informaticsTeacher] == 2)
            writeLines({tr<"  Na podlaze leží rozplácnuté tělo informatikářky. V pravé ruce pořád\n"
                           "  svírá ruční granát.",
                           "  The splattered body of the computer teacher lies on the floor. Her right\n"
                           "  hand still clutches a hand grenade.">});
        else if (world[world::informaticsTeacher] == 3)
            writeLines({tr<"  Na podlaze zbyly už jen rozmazané ostatky informatikářky.",
                           "  Only the smeared remains of the computer teacher are left on the floor.">});
    } else if (label == "Chodba1_1") {
        // A warning without a death row: being here while the entry is 1 does not end the game by
        // itself, and the text returns each turn until a rule changes the entry.
        if (world[world::informaticsTeacher] == 1)
            writeLines({tr<"  Zdola ze šachty se ozval zuřivý řev a o zábradlí cinkla kotvička\n"
                           "  na laně. Po něm k tobě šplhá informatikářka a výhružně mává granátem.\n"
                           "  Nevypadá to, že by ti ho chtěla darovat k narozeninám.\n"
                           "  Měl bys rychle něco vymyslet.",
                           "  A furious roar rises from the bottom of the shaft, and a grappling hook on\n"
                           "  a rope clinks against the railing. Up it climbs the computer teacher,\n"
                           "  waving a grenade at you, and not as a birthday present.\n"
                           "  You had better think of something fast.">});
    } else if (label == "Chodba1_2") {
        // The counterpart of the walkman test in biologie: 0 and 1 both mean that nothing is
        // playing, so the voice can be heard. The value is the one at this moment, and a step by a
        // direction letter changes it; from 5 it falls to 0.
        if (world[world::biologyTeacher] == 1 && world[world::walkmanPlayback] <= 1)
            writeLines({tr<"  Z učebny biologie se line monotónní hlas biologa. Už jen z toho\n"
                           "  zvuku se ti začínají zavírat oči.",
                           "  The biology teacher's monotonous voice drifts out of the biology room. The\n"
                           "  mere sound of it makes your eyes start to close.">});
    } else if (label == "Biologie") {
        // The one branch that can change world entries, carried items and the score; the others
        // write text and at most set the death marker.
        biologie(state);
    } else if (label == "Kabinet_fyzika") {
        kabinetFyzika(state);
    } else if (label == "Chodba2_3") {
        // Both conditions are needed: a living teacher and francium in the player's hands. With
        // the teacher at 2 the francium can be carried through this corridor, and without francium
        // nothing is written here.
        if (world[world::chemistryTeacher] == 1 && state.carried[carried::francium] != 0)
            die(state, {tr<"  Přiřítil se chemikář, uviděl u tebe francium a zařičel: \"Ty mi kradeš\n"
                           "  chemikálie z kabinetu?!\" Než ses nadál, ušlapal tě svými kopyty\n"
                           "  na placku.",
                           "  The chemistry teacher gallops up, sees the francium on you and neighs:\n"
                           "  \"Stealing chemicals from my office, are you?!\" Before you know it, he has\n"
                           "  trampled you flat with his hooves.">});
    } else if (label == "Kabinet_chemie") {
        kabinetChemie(state);
    } else if (label == "Chemie") {
        // Here the living teacher kills whatever the player carries, unlike in Chodba2_3. The same
        // entry also drives the view through the window in Kabinet_chemie, so moving it to 2
        // changes all three places at once.
        if (world[world::chemistryTeacher] == 1)
            die(state, {tr<"  Chemikář se na tebe podíval, vzepjal se na zadní a zadupal tě do země.",
                           "  The chemistry teacher looks at you, rears up and stamps you into the floor.">});
        else if (world[world::chemistryTeacher] == 2)
            writeLines({tr<"  Na podlaze leží mrtvé zvíře. Pro jednou to není Bestie, ale chemikář.",
                           "  On the floor lies a dead animal: for once not the Beast, but the chemist.">});
    }
}

}  // namespace qxb
