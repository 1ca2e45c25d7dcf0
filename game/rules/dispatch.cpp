// handleAction: the area rules of the current location file, then the
// commands that work everywhere; and the way every rule gives its answer.
#include <algorithm>
#include <string_view>

#include "console/console.h"
#include "game/core/effects.h"
#include "game/core/words.h"
#include "game/rules/areas.h"
#include "game/rules/in_view.h"
#include "game/rules/narration.h"
#include "game/rules/newcomer.h"
#include "game/rules/rules.h"
#include "game/screens/screens.h"
#include "game/world/floors.h"
#include "game/world/world.h"
#include "textfiles/cptext.h"

namespace qxb {

namespace {

// The walkman's playback and battery.
inline constexpr std::uint8_t walkmanOff = 1;
// Switching on sets the playback to 2, and the moves that follow raise it to 3, 4 and 5, each with
// a warning. The fourth move finds 5 and empties the battery.
inline constexpr std::uint8_t walkmanLastMove = 5;  // the next move drains it

// The length is tested first, so verb[0] is read only when there is exactly one character; callers
// may then use verb[0] as the letter.
bool isDirectionLetter(const ShortString& verb)
{
    return verb.size() == 1 && directionLetters.find(verb[0]) != std::string_view::npos;
}

// One step by a direction letter, then one step of the walkman's battery;
// moves the area rules make themselves never come here.
// KEPT: a refused move drains the battery too, as in the original.
void moveStep(GameState& state, char letter)
{
    // Both copies are taken before movePlayer runs, so that a step can be undone completely once
    // its target turns out to have no label.
    const Position before = state.position;
    const ShortString fileBefore = state.locationFile;
    movePlayer(letter, state.exits, state.position, state.locationFile);
    // The label is looked up from the new position, so this must follow movePlayer.
    const ShortString label = gridLabel(state.position);
    if (label.empty()) {
        // DEPARTS: exits that lead to a cell without a label are a fault of
        // the data: the player stays where he was instead of walking off the
        // map.
        state.position = before;
        // The file goes back together with the position, because handleAction picks the area rules
        // by it. The label has not been touched yet and still fits the old place.
        state.locationFile = fileBefore;
    } else {
        state.label = label;
    }

    // A reference, so the changes below go straight into the saved world state. The early return
    // covers both a walkman not yet switched on (1) and one already drained (0).
    std::uint8_t& battery = state.world[world::walkmanPlayback];
    if (battery <= walkmanOff) return;
    if (battery < walkmanLastMove) {
        ++battery;
        answer({tr<"  Baterie ve walkmanu se vybíjí.", "  The walkman's battery is running down.">});
        return;
    }
    // Item and playback are cleared together. With the item gone, the walkman command in
    // commonCommands no longer matches, and with playback at 0 later moves return early above.
    state.carried[carried::walkman] = 0;
    battery = 0;
    answer({walkmanLeakText});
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
        {carried::money, tr<"       Peníze", "       Money">},
        {carried::fanta, "       Fanta"_cp},
        {carried::mealTicket, tr<"       Stravenka", "       Meal ticket">},
        {carried::axe, tr<"       Sekera", "       Axe">},
        {carried::languageTeachersHead, tr<"       Hlava", "       Head">},
        {carried::walkman, "       Walkman"_cp},
        {carried::grenade, tr<"       Granát", "       Grenade">},
        {carried::generator, tr<"       Generátor", "       Generator">},
        {carried::francium, "       Francium"_cp},
        {carried::computerRoomKey, tr<"       Klíč_počítače", "       Computer room key">},
        {carried::chemistryOfficeKey, tr<"       Klíč_chemie", "       Chemistry office key">},
        {carried::headsOfficeKey, tr<"       Klíč_ředitelna", "       Headmaster's key">},
    };
    writeLines({"  Inventory:"_cp});
    for (const Item& item : items)
        if (state.carried[item.item] != 0) writeLines({item.line});
    console::waitKey();
}

// The carried items' descriptions, tested from the top; false when the
// noun names no item carried (nothing is written then).
// KEPT: only the computer-room key answers to "klic", as in the original.
bool examineStep(const GameState& state, const ShortString& noun)
{
    const auto carries = [&](std::string_view name, carried::Item item) {
        return noun == name && state.carried[item] != 0;
    };
    if (carries("penize", carried::money)) {
        answer({tr<"  Copak to asi bude? Dolary, libry, marky? Kdepak, jen pár ubohých korun,\n"
                   "  a ani ty nejsou švýcarské.",
                   "  What have we here? Dollars, pounds, marks? Dream on: a few miserable Czech\n"
                   "  crowns, and not even Swiss ones.">});
    } else if (carries("fanta", carried::fanta)) {
        answer({tr<"  Láhev limonády Fanta. Nic zvláštního, prostě obyčejný sladký hnus.",
                   "  A bottle of Fanta. Nothing special, just the usual sticky orange muck.">});
    } else if (carries("stravenka", carried::mealTicket)) {
        answer({tr<"  Stravenka do školní jídelny. Koupíš si za ni jedině pomyje, kterým se\n"
                   "  tady slavnostně říká oběd.",
                   "  A ticket for the school dining hall. It buys you nothing but the pigswill\n"
                   "  that is solemnly called lunch around here.">});
    } else if (carries("klic", carried::computerRoomKey)) {
        answer({tr<"  Copak jsi ještě nikdy neviděl klíč? Jasně, před tebou se vždycky zamykalo.",
                   "  Never seen a key before? Well, people always lock up when you're around.">});
    } else if (carries("sekera", carried::axe)) {
        answer({tr<"  Jemně nabroušená bojová sekera. Na štípání dříví je až škoda, na hlavy\n"
                   "  učitelů je jako stvořená.",
                   "  A finely honed battle-axe. Far too good for chopping firewood, but made to\n"
                   "  measure for teachers' heads.">});
    } else if (carries("hlava", carried::languageTeachersHead)) {
        answer({tr<"  Tahle hlava kdysi patřila češtinářce. Je nápadně lehká, protože mozek\n"
                   "  v ní chybí odjakživa. Z toho obličeje se ti zvedá žaludek.",
                   "  This head once belonged to the Czech teacher. It is suspiciously light,\n"
                   "  because the brain has been missing from birth. The face turns your stomach.">});
    } else if (carries("walkman", carried::walkman)) {
        answer({tr<"  Docela zachovalý walkman. Baterie je skoro vybitá, ale chvíli ještě\n"
                   "  vydrží. Uvnitř je kazeta s pořádně tvrdou muzikou.",
                   "  A walkman in fair nick. The battery is nearly flat, but it will last a\n"
                   "  while yet. Inside is a tape of seriously heavy music.">});
    } else if (carries("granat", carried::grenade)) {
        answer({tr<"  Obyčejný ruční granát. Na jedné straně má nápis \"Handgranate\", na druhé\n"
                   "  \"Grenade\". Aspoň vidíš, k čemu jsou dobré cizí jazyky.",
                   "  A plain hand grenade. One side says \"Handgranate\", the other \"Grenade\".\n"
                   "  At least now you know what foreign languages are good for.">});
    } else if (carries("francium", carried::francium)) {
        answer({tr<"  Francium patří v periodické soustavě do skupiny I.A, mezi alkalické kovy.\n"
                   "  Alkalické kovy jsou nejreaktivnější prvky, jaké znáš (jestli vůbec nějaké\n"
                   "  znáš), a francium je z nich to nejreaktivnější. S vodou reaguje výbuchem,\n"
                   "  takže si ho radši nestrkej do pusy.",
                   "  Francium sits in group 1 of the periodic table, with the alkali metals.\n"
                   "  Alkali metals are the most reactive elements you know (if you know any at\n"
                   "  all), and francium is the most reactive of the lot. With water it goes off\n"
                   "  like a bomb, so better not stick it in your mouth.">});
    } else if (carries("generator", carried::generator)) {
        answer({tr<"  Generátor napájený z baterie, výstupní napětí 10 000 voltů. Příklad pro\n"
                   "  bystré hlavy: jaký proud proteče učitelem o odporu 1 000 ohmů, strčíš-li\n"
                   "  mu dráty do uší? Výsledek si ověř pokusem. Za správný postup dostaneš\n"
                   "  jedničku, za nesprávný pohřeb.",
                   "  A battery-powered generator, output 10,000 volts. A problem for bright\n"
                   "  sparks: what current flows through a teacher of 1,000 ohms if you stick the\n"
                   "  wires in his ears? Check your answer by experiment. The right method gets\n"
                   "  you top marks, the wrong one a funeral.">});
    } else {
        return false;
    }
    return true;
}

// The common commands in their order; the first that matches ends the turn.
// `newcomerAnswers`: the newcomer's answers may come in where the original gave
// none, its rebuke or "you have nothing of the sort". True when the player
// asked to see the place again.
bool commonCommands(GameState& state, const Command& command, bool newcomerAnswers)
{
    const ShortString& verb = command.verb;
    const ShortString& noun = command.noun;

    // move, and the walkman's battery
    if (isDirectionLetter(verb)) {
        moveStep(state, verb[0]);
        return false;
    }
    // inventory
    if (verb == "inventar") {
        inventoryStep(state);
        return false;
    }
    // DEPARTS: looking around says the place again, where the original said
    // "you have nothing of the sort".
    if (newcomerAnswers && state.lookAround) return true;
    // examine a carried item
    if (verb == "prozkoumej" && noun != unknownNoun) {
        // DEPARTS: a thing lying in view, or a thing of the place's scenery,
        // is described where the original said "you have nothing of the
        // sort".
        if (!examineStep(state, noun) &&
            !(newcomerAnswers && (answerInView(state, noun.view()) || newcomer::answerCommand(state, command))))
            answer({tr<"  Kams dal oči? Nic takového nemáš!", "  Are you blind? You haven't got anything of the sort!">});
        return false;
    }
    // drink
    if (verb == "pij" && noun == "fanta") {
        if (state.carried[carried::fanta] != 0)
            answer({tr<"  Ty už taky magoříš. Přece bys ten hnus nepil!",
                       "  Have you gone soft in the head too? You would never drink that muck!">});
        else
            answer({tr<"  Kams dal oči? Já mám ve svých záznamech, že fantu nevlastníš.",
                       "  Are you blind? My records say you haven't got any Fanta.">});
        return false;
    }
    // walkman: switched on once, for 5 points
    if (verb == "pouzij" && noun == "walkman" && state.carried[carried::walkman] == 1) {
        if (state.world[world::walkmanPlayback] == walkmanOff) {
            state.world[world::walkmanPlayback] = 2;
            answer({tr<"  Zapnul jsi walkman a nasadil sluchátka. Hraje tvrdý rockový hit\n"
                       "  \"The Best of Bestie\" a okolní svět pro tebe přestal existovat. Neslyšíš\n"
                       "  vůbec nic, což je ve škole mimochodem ten nejlepší stav.",
                       "  You switch on the walkman and put on the headphones. The heavy rock hit\n"
                       "  \"The Best of the Beast\" is playing and the world around you has ceased to\n"
                       "  exist. You hear nothing at all, which at school is the best state to be in.">});
            awardPoints(5, state.score);
        } else {
            answer({tr<"  Walkman ti vyřvává do uší hity sezóny a kdyby sis ho chtěl náhodou sundat,\n"
                       "  tak se ti vůbec nechce.",
                       "  The walkman blasts the hits of the season into your ears, and even if you\n"
                       "  fancied taking it off, you just can't be bothered.">});
        }
        return false;
    }
    // knock on the head
    if (verb == "zaklep") {
        answer({tr<"  Zaklepal sis na hlavu. Ozval se dutý zvuk. Zřejmě je vše v pořádku.",
                   "  You knock on your own head. It sounds hollow. Everything seems to be fine.">});
        return false;
    }
    // the grenade's pin, anywhere but at the physics teacher
    if (verb == "pouzij" && noun == "granat" && state.carried[carried::grenade] == 1) {
        state.carried[carried::grenade] = 0;
        answerAndDie(state, {tr<"  Vytáhl jsi z granátu pojistku. Najednou slyšíš jakési tajemné tikání.\n"
                                "  Zvědavě pátráš, odkud se ten zvuk line, a tak si granát přiložíš k uchu.\n"
                                "  Ano, odtud to jde! Vzápětí ti výbuch utrhne hlavu a odnese ji někam,\n"
                                "  kde už ji nikdo nenajde. Zvědavost je holt hřích.",
                                "  You pull the pin out of the grenade. Suddenly you hear a mysterious tick.\n"
                                "  Curious where the sound comes from, you hold the grenade up to your ear.\n"
                                "  Yes, that's where it is! A moment later the blast tears your head off and\n"
                                "  carries it off somewhere nobody will ever find it. Curiosity kills.">});
        return false;
    }
    // drop: nothing is ever dropped
    if (verb == "poloz") {
        answer({tr<"  Zešílels? Přece bys nepokládal předměty? No tak!",
                   "  Are you mad? You wouldn't go putting things down, would you? Come on!">});
        return false;
    }
    // DEPARTS: scenery, waiting, taking what is not here, talking, doors
    // and the like get a line where the original gave none or its rebuke.
    if (newcomerAnswers && newcomer::answerCommand(state, command)) return false;
    // a word outside the vocabulary
    if (verb == unknownVerb || noun == unknownNoun) {
        // DEPARTS: the rebuke names the word it did not know.
        if (newcomerAnswers) newcomer::nameUnknownWord(state);
        rebukeUnrecognised();
        return false;
    }
    // DEPARTS: a known command that changes nothing says so, where the
    // original drew the screen again without a word.
    if (newcomerAnswers && !verb.empty() && verb != neutralWord) newcomer::nothingHappens();
    return false;
}

}  // namespace

// Line breaks inside a text are turned into calls of lineEnd, so console::write never receives one
// from here. "a\nb" gives two lines, an empty text gives one blank line, and a text that ends in a
// line break gives an extra blank line after it.
void writeLines(std::initializer_list<std::string_view> lines)
{
    for (std::string_view text : lines) {
        for (std::size_t start = 0;;) {
            const std::size_t end = text.find('\n', start);
            // On the last piece end is npos, which makes the length far too large; substr cuts it
            // off at the end of the text.
            console::write(text.substr(start, end - start));
            console::lineEnd();
            if (end == std::string_view::npos) break;
            // After a line break at the very end, start equals the size of the text. substr still
            // accepts that position and returns an empty piece.
            start = end + 1;
        }
    }
}

// This must count as writeLines writes: one line for each text and one more for each line break in
// it. {"a\nb", "c"} gives 2 + 1 = 3, and an empty list gives 0.
std::size_t lineCount(std::initializer_list<std::string_view> lines)
{
    std::size_t count = 0;
    for (std::string_view text : lines)
        count += 1 + static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    return count;
}

// The wait for a key comes even when the list is empty.
void answer(std::initializer_list<std::string_view> lines)
{
    writeLines(lines);
    console::waitKey();
}

// answer waits for a key first, so the player can read the text before the death screen appears.
// Control returns to the caller if deathScreen returns, so a rule must still end its own turn
// afterwards, as the grenade branch does.
void answerAndDie(GameState& state, std::initializer_list<std::string_view> lines)
{
    answer(lines);
    deathScreen(state);
}

void rebukeUnrecognised()
{
    answer({tr<"  Hele, nedělej frajera, že umíš víc příkazů než já.\n"
               "  A vůbec - mysli taky trochu. Jsem přesvědčen, že i takový idiot jako ty je\n"
               "  schopen vycucat si z prstu příkaz, kterému bych rozuměl.\n"
               "  Takže: Sorry wolle error.",
               "  Listen, stop showing off as if you knew more commands than I do.\n"
               "  And anyway, think a bit, will you? I am sure that even an idiot like you\n"
               "  can come up with a command that I would understand.\n"
               "  So: Sorry wolle error.">});
}

namespace {

// The area rules of the current location file.
void areaRules(GameState& state, Command& command)
{
    if (state.locationFile == floorFile(streetFloor))
        streetRules(state, command);
    else if (state.locationFile == floorFile(groundFloorNumber))
        groundRules(state, command);
    else if (state.locationFile == floorFile(0) || state.locationFile == floorFile(2) ||
             state.locationFile == floorFile(3))
        upperRules(state, command);
}

}  // namespace

bool handleAction(GameState& state, ShortString verb, ShortString noun)
{
    Command command{verb, noun};
    console::hideCursor();
    const bool newcomerReading = !state.classicParser;

    // DEPARTS: "take everything" takes the thing that lies here.
    if (newcomerReading && command.verb == "seber" && command.noun == newcomer::everythingNoun) {
        const std::string_view item = newcomer::itemLyingHere(state);
        if (!item.empty()) command.noun.assign(item);
    }
    // DEPARTS: in the English edition the places of a one-turn deadline let
    // the player examine and look around before he acts.
    const bool looking = englishEdition && newcomerReading && command.verb == "prozkoumej" && newcomer::deadlineHere(state);

    const GameState before = state;
    const int rowBefore = console::cursorRow();
    const Command given = command;
    if (!looking) areaRules(state, command);
    // An area rule that moved, changed, answered or spoke leaves the common
    // commands as the original had them.
    const bool acted = !sameStory(state, before) || command.verb != given.verb || command.noun != given.noun ||
                       console::cursorRow() != rowBefore;

    const bool lookAgain = commonCommands(state, command, newcomerReading && !acted);
    console::showCursor();
    return lookAgain;
}

}  // namespace qxb
