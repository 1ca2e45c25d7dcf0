// The scenery of the cellar ("lokace0.tex") and the two upper floors
// ("lokace2.tex", "lokace3.tex"). Legend: the places, the words that name
// the thing, looking at it, any other verb on it.
#pragma once

#include "game/world/scenery.h"
#include "textfiles/cptext.h"

namespace qxb::scenery {

// Fixed replies for backdrop things indoors, picked by where the player stands and which word is
// used. The rows are constants and cannot follow the game's progress, so texts about teachers who
// may be alive or dead are worded to hold either way, as with "fyzikar" in Kabinet_fyzika; keep
// that when editing. "biolog" has two rows, for Chodba1_2 and Biologie, with different
// descriptions but the same refusal. The corridor row's place list is two joined literals: the
// space ending the first keeps Chodba2_6 and Chodba2_5 apart, and without it they would fuse into
// one name.
inline constexpr SceneryThing upper[] = {
    // the cellar
    {"Sklad", tr<"ucebnice ucebnici ucebnicemi", "textbooks textbook">,
     tr<"  Staré učebnice. Podle nich se učili tví rodiče a taky nic neuměli.",
        "  Old textbooks. Your parents learnt from them, and they knew nothing either.">,
     tr<"  Učebnice nech krysám, těm aspoň chutnají.", "  Leave the textbooks to the rats. At least they enjoy them.">},
    {"Sklad", tr<"bobky bobek bobku", "droppings">,
     tr<"  Krysí bobky. Bestie tu zřejmě pořádá rodinná setkání.",
        "  Rat droppings. The Beast must hold family reunions down here.">,
     tr<"  Bobky nesbírej, nejsou to rozinky.", "  Don't pick up the droppings. They aren't raisins.">},
    {"Sklad Chodba1_1", tr<"zabradli", "railing banister">,
     tr<"  Zábradlí prvního patra nad šachtou.\n"
        "  Odtamtud se sem dolů padá rychle.",
        "  The first-floor railing over the shaft. From up there, it's a quick way\n"
        "  down.">,
     tr<"  Zábradlí drží pevně. Ty taky drž.", "  The railing holds firm. So should you.">},
    {"Sklad", tr<"informatikarka informatikarku informatikarky telo tela", "teacher body corpse">,
     tr<"  Informatikářka přistává právě tady, dole pod šachtou. Jestli už spadla,\n"
        "  je z ní placka. Jestli ne, pořád šplhá nahoru za někým, kdo ji shodí.",
        "  The computer teacher lands right here, at the foot of the shaft. If she's\n"
        "  fallen, she's a pancake. If not, she's still climbing up to someone.">,
     tr<"  S informatikářkou se nemazli. Zajímavý je jen její granát.",
        "  Don't get cosy with the computer teacher. Only her grenade is of interest.">},
    {"Sklad Lana", tr<"lana lan", "ropes">,
     tr<"  Stará šplhací lana. Visí tu jako oběšenci a po jednom se dá vylézt\n"
        "  nahoru do přízemí.",
        "  Old climbing ropes hanging like men on a gallows. One of them leads up to\n"
        "  the ground floor.">,
     tr<"  Lana nech viset. Po tom jednom se leze nahoru.", "  Leave the ropes hanging. You climb up by the one.">},
    {"Lana", tr<"obesenci obesenec", "gallows">,
     tr<"  Oběšenci tu naštěstí nevisí. Zatím jen lana.",
        "  No hanged men here, luckily. Only the ropes, so far.">,
     tr<"  Nikoho tu nevěš, ani sebe.", "  Don't hang anyone here. Not even yourself.">},
    {"Satny_6 Satny_5 Satny_4 Satny_3 Satny_2 Satny_1", tr<"skrinky skrinka skrinku skrinek skrince", "lockers locker">,
     tr<"  Plechové skříňky, zprohýbané a zamčené. Uvnitř hnijí svačiny a sny.",
        "  Steel lockers, dented and locked. Inside rot sandwiches and dreams.">,
     tr<"  Skříňky neotvírej. Co je uvnitř, to už neuzavřeš.",
        "  Don't open the lockers. What's inside won't go back in.">},
    {"Satny_6", tr<"svaciny svacina svacinu", "sandwiches sandwich">,
     tr<"  Zapomenuté svačiny. Některé už mají vlastní civilizaci.",
        "  Forgotten sandwiches. Some of them have founded civilisations.">,
     tr<"  Tu svačinu nejez, ta by snědla tebe.", "  Don't eat that sandwich. It would eat you.">},
    {"Satny_5", tr<"skrabani", "scratching">,
     tr<"  Z jedné skříňky se ozývá slabé škrábání. Něco tam chce ven.",
        "  A faint scratching from one locker. Something in there wants out.">,
     tr<"  Nech to škrábat. Neotvírej.", "  Let it scratch. Don't open it.">},
    {"Satny_4", tr<"backora backoru backory", "slipper">,
     tr<"  Osiřelá bačkora. Smrdí tak, že chápeš, proč ji majitel nechal tady.",
        "  An orphaned slipper. It smells so bad you see why its owner left it.">,
     tr<"  Bačkoru si neber, ta patří nebožtíkovi.", "  Don't take the slipper. It belongs to the dear departed.">},
    {"Satny_3", tr<"napis napisu krizek krizku", "writing cross inscription">,
     tr<"  \"Bestie je kráva\" a pod tím křížek\n"
        "  s datem. Pravda se tu trestá smrtí.",
        "  \"The Beast is a cow\", and a cross with a date under it. Truth is a\n"
        "  capital offence here.">,
     tr<"  Nápis nech být, ať se ví.", "  Leave the writing. Let the truth be known.">},
    {"Satny_2", tr<"cedulka cedulku", "sign label">,
     tr<"  Cedulka \"Ztráty a nálezy\". Ztraceno hodně, nalezeno málo.",
        "  A \"Lost Property\" sign. Much lost, little found.">,
     tr<"  Cedulku nestrhávej, je tu jediná, co má pořádek.", "  Leave the sign. It's the only tidy thing here.">},
    {"Satny_2", tr<"zuby zub ledvina ledvinu", "teeth tooth kidney">,
     tr<"  Tři zuby a něčí ledvina. Majitel se o ně zřejmě nepřihlásí.",
        "  Three teeth and somebody's kidney. The owner isn't likely to claim them.">,
     tr<"  Cizí ledvinu nechceš, i když by se ti možná hodila.",
        "  You don't want somebody else's kidney, handy as it might be.">},
    {"Satny_1 Kotelna", tr<"kotelna kotelnu kotelny horko kotel kotle kotli", "boiler heat">,
     tr<"  Obrovský kotel funí a syčí. Uvnitř to praská a voní jako grilované\n"
        "  maso. Radši nezjišťuj, čí.",
        "  A huge boiler puffs and hisses. Inside it crackles and smells of grilled\n"
        "  meat. Better not ask whose.">,
     tr<"  Do kotle nic nepřikládej, a sebe už vůbec ne.", "  Don't stoke the boiler, least of all with yourself.">},
    {"Kotelna", tr<"skolnik skolnika skolnikovi", "janitor">,
     tr<"  Ze školníka zbyl jen popel v kotli a pověst.",
        "  All that's left of the janitor is ash in the boiler and a legend.">,
     tr<"  Školníka už nikdo nezavolá. Je v kotli.", "  Nobody will call the janitor again. He's in the boiler.">},
    // the first floor
    {"Chodba1_7 Chodba1_6 Chodba1_5 Chodba1_4 Chodba1_roh Chodba1_3 Chodba1_2 Chodba1_1 Chodba2_7 Chodba2_6 "
     "Chodba2_5 Chodba2_4 Chodba2_chemie Chodba2_3 Chodba2_2 Chodba2_1",
     tr<"chodba chodbu chodby chodbe chodbou roh rohu", "corridor corridors corner">,
     tr<"  Chodba jako každá jiná: oprýskané zdi a smrad strachu.",
        "  A corridor like any other: peeling walls and the smell of fear.">,
     tr<"  S chodbou nic neuděláš. Choď po ní.", "  There's nothing to do with a corridor but walk along it.">},
    {"Chodba1_roh", tr<"fikus fikusu kytka kytku kvetina", "plant rubber">,
     tr<"  Zaprášený fíkus, mrtvý už roky. Je to nejživější věc v patře.",
        "  A dusty rubber plant, dead for years. The liveliest thing on the floor.">,
     tr<"  Fíkus nezalévej, tomu už nic nepomůže.", "  Don't water the plant. Nothing will help it now.">},
    {"Chodba1_3", tr<"okna okno oknem", "windows window">,
     tr<"  Okny vidíš na hřiště. Vrány tam\n"
        "  kradou tělocvikáři píšťalku. Nádhera.",
        "  Through the windows you see the playground, where crows pinch the PE\n"
        "  teacher's whistle. Lovely.">,
     tr<"  Okno neotvírej, vrány by ti vyklovaly oči.", "  Don't open the window. The crows would peck your eyes out.">},
    {"Chodba1_3", tr<"vrany vrana vranu vran", "crows crow">,
     tr<"  Vrány hodují na tělocvikáři. Konečně je k něčemu dobrý.",
        "  Crows feasting on the PE teacher. At last he's good for something.">,
     tr<"  Vrány jsou venku a ty uvnitř. Tak to nech.", "  The crows are outside and you're in. Leave it so.">},
    {"Chodba1_2", tr<"biolog biologa biologovi biologem", "teacher biologist">,
     tr<"  Biolog má učebnu za dveřmi na západě.\n"
        "  Jeho hlas uspí i mrtvolu, a co usne, to\n"
        "  se sní. Do učebny jen se zacpanýma ušima.",
        "  The biology teacher keeps to his room, west of here. His voice sends even\n"
        "  corpses to sleep, and what sleeps gets eaten. Go in only with your ears\n"
        "  stopped.">,
     tr<"  Na biologa platí jen to, co přehluší jeho výklad.",
        "  Only something that drowns out his droning works on the biology teacher.">},
    {"Biologie", tr<"biolog biologa biologovi biologem", "teacher biologist">,
     tr<"  Biolog: živý vykládá tak, že usne i mrtvola, mrtvý je hromádka slámy.\n"
        "  Platí na něj jen to, co přehluší jeho hlas.",
        "  The biology teacher: alive, he drones until even corpses doze; dead, he is\n"
        "  a heap of straw. Only something that drowns out his voice works on him.">,
     tr<"  Na biologa platí jen to, co přehluší jeho výklad.",
        "  Only something that drowns out his droning works on the biology teacher.">},
    {"Biologie", tr<"jezevec jezevce jezevcem", "badger">,
     tr<"  Vycpaný jezevec civí z police. Má víc rozumu než celá třída.",
        "  A stuffed badger glares from the shelf. It has more sense than the class.">,
     tr<"  Jezevce nech na polici, kouše i vycpaný.", "  Leave the badger on its shelf. It bites even stuffed.">},
    {"Biologie", tr<"police polici", "shelf shelves">,
     tr<"  Na polici sedí vycpaný jezevec a civí. Nic jiného tam není.",
        "  On the shelf sits a stuffed badger, glaring. There's nothing else on it.">,
     tr<"  Polici nech jezevci.", "  Leave the shelf to the badger.">},
    {"Biologie Chemie", tr<"slama slamu slamy steblo stebla", "straw">,
     tr<"  Sláma. Koně by si pochutnali, ty ne.", "  Straw. A horse would enjoy it; you won't.">,
     tr<"  Sláma je sláma. Do kapsy ti nepatří.", "  Straw is straw. It doesn't belong in your pocket.">},
    {"Chodba1_1", tr<"kotvicka kotvicku hak haku", "hook grapple">,
     tr<"  Kotvička, která se zakousla do zábradlí. Visí na ní lano do šachty.",
        "  A grappling hook biting into the railing, with a rope down the shaft.">,
     tr<"  Kotvičku nevyprostíš. Lano je jiná věc.", "  You can't free the hook. The rope is another matter.">},
    {"Chodba1_1", tr<"informatikarka informatikarku informatikarky ucitelka ucitelku", "teacher">,
     tr<"  Informatikářka šplhá šachtou po laně, nebo už leží ve sklepě. Záleží na\n"
        "  tom, jestli máš sekeru a rozum.",
        "  The computer teacher is either climbing the rope up the shaft or lying in\n"
        "  the cellar. It depends on whether you have an axe and a brain.">,
     tr<"  Na informatikářku nedosáhneš. Na její lano ano.", "  You can't reach the computer teacher. Her rope, you can.">},
    {"Chodba1_1 Telocvicna", tr<"telocvicna telocvicnu", "gym">,
     tr<"  Tělocvična. Smrdí tam pot celých generací.", "  The gym. It reeks of the sweat of generations.">,
     tr<"  Tělocvičnu si nevezmeš. Leda smrad z ní.", "  You can't take the gym. Only its smell.">},
    {"Telocvicna", tr<"trenyrky trenek", "pants boxers shorts">,
     tr<"  Zapomenuté trenýrky na žebřinách. Vlají tu jako vlajka poražených.",
        "  Forgotten pants on the wall bars, flying like the flag of the defeated.">,
     tr<"  Cizí trenýrky? Nebuď hnusnej.", "  Someone else's pants? Don't be disgusting.">},
    {"Telocvicna", tr<"zebriny zebrin", "bars">,
     tr<"  Žebřiny, na kterých tělocvikář věšel neposlušné studenty.",
        "  Wall bars, where the PE teacher used to hang disobedient students.">,
     tr<"  Na žebřiny nelez, nikdo tě tu nehodnotí.", "  Don't climb the bars. Nobody's marking you now.">},
    {"Telocvicna", tr<"koza kozu kozy", "horse vaulting">,
     tr<"  Rozkopaná koza. Někdo si vybil vztek za všechny.",
        "  A vaulting horse kicked to bits. Someone took revenge for everyone.">,
     tr<"  Přes kozu už nikdo skákat nebude.", "  Nobody will ever vault that horse again.">},
    {"WCD_1", tr<"zrcadlo zrcadla napis napisu rtenka rtenku", "mirror lipstick writing">,
     tr<"  Na zrcadle je rtěnkou napsáno \"Bestie nás všechny sežere\". Pravdivé\n"
        "  a vkusně provedené.",
        "  \"The Beast will eat us all\" in lipstick on the mirror. True, and\n"
        "  tastefully done.">,
     tr<"  Nápis nesmazávej. Je to poslední vzkaz.", "  Don't wipe off the writing. It's a last message.">},
    {"Ucebna_1", tr<"jednicka jednicku hvezdicka hvezdicku", "mark excellent">,
     tr<"  Jednička s hvězdičkou za čtyřicet\n"
        "  sedm chyb. Tak se tu známkuje.",
        "  \"Excellent, 10/10!\" for forty-seven mistakes in one sentence. That's\n"
        "  the marking here.">,
     tr<"  Tu jedničku si nepřivlastňuj, nezasloužil sis ji.", "  That mark isn't yours. You didn't earn it.">},
    {"WCH_1", tr<"kachlicky kachlicka kachlicku obklad", "tiles tile">,
     tr<"  Kachličky padají ze zdí. Škola se rozpadá zevnitř.",
        "  Tiles falling off the walls. The school is crumbling from within.">,
     tr<"  Kachličky nech padat samy.", "  Let the tiles fall by themselves.">},
    {"WCH_1", tr<"nedopalky nedopalek vajgly vajgl", "ends cigarette cigarettes butts">,
     tr<"  Nedopalky. Tady se kouří, i když to zakázal sám ředitel.",
        "  Fag ends. People smoke here, though the head herself has banned it.">,
     tr<"  Vajgly nesbírej, nejsi na tom tak zle.", "  Don't pick up the fag ends. You're not that desperate.">},
    // the second floor
    {"Chodba2_7", tr<"strecha strechu strese", "roof">,
     tr<"  Na střechu se nedostaneš, tam tě nikdo nepustí.", "  You can't get onto the roof. Nobody lets you up there.">,
     tr<"  Střechu nech holubům.", "  Leave the roof to the pigeons.">},
    {"Chodba2_6", tr<"newton newtona portret portretu jablko jablka", "newton portrait apple">,
     tr<"  Newton s jablkem přibitým do čela. Gravitace ho tentokrát bolela.",
        "  Newton with an apple nailed to his forehead. Gravity hurt this time.">,
     tr<"  Newtona nech viset. Jablko taky, je shnilé.", "  Leave Newton hanging. The apple too; it's rotten.">},
    {"Chodba2_5", tr<"rozvrh rozvrhu", "lessons">,
     tr<"  Rozvrh: fyzika, chemie, fyzika, pohřeb. Aspoň poslední hodina nebude nudná.",
        "  Physics, Chemistry, Physics, Funeral. At least the last won't be boring.">,
     tr<"  Rozvrh nestrhávej, pohřeb se koná i bez něj.", "  Don't tear down the timetable. The funeral goes ahead regardless.">},
    {"Chodba2_4", tr<"vyveska vyvesku plakat plakatu smouha smouhu", "poster smudge">,
     tr<"  Černá šmouha ve tvaru mladého chemika. Pokus se nepovedl, nebo\n"
        "  povedl až moc.",
        "  A black smudge shaped like a young chemist. The experiment failed, or\n"
        "  succeeded too well.">,
     tr<"  Šmouhu neodrbeš. Mladý chemik tu zůstane navždy.", "  You can't scrub off the smudge. The young chemist stays forever.">},
    {"Chodba2_chemie", tr<"puch sira siru hnuj hnoje", "reek sulphur manure">,
     tr<"  Síra a koňský hnůj. Chemikář zřejmě není tak docela člověk.",
        "  Sulphur and horse manure. The chemistry teacher is clearly not quite human.">,
     tr<"  Ten puch si do kapsy nedáš, i když by ses ho rád zbavil.",
        "  You can't pocket the reek, much as you'd like to be rid of it.">},
    {"Chemie", tr<"stoly stul stolu", "benches bench">,
     tr<"  Stoly ožrané kyselinou, místy až na kostru.", "  Benches eaten by acid, in places down to the frame.">,
     tr<"  Na stoly nesahej, kyselina je ještě čerstvá.", "  Don't touch the benches. The acid is still fresh.">},
    {"Chemie", tr<"drez drezu", "sink">,
     tr<"  Ve dřezu cosi bublá. Nechceš vědět co.", "  Something bubbles in the sink. You don't want to know what.">,
     tr<"  Do dřezu nesahej, ještě by tě to sežralo.", "  Keep out of the sink. It might eat you.">},
    {"Kabinet_chemie", tr<"laborator laboratore laboratori laborka laborku laborce", "lab laboratory">,
     tr<"  Chemická laboratoř hned vedle. Vidíš do ní jen okénkem a železná trubka\n"
        "  do ní vede zdí.",
        "  The chemistry lab, next door. You see into it only through the little\n"
        "  window, and the iron pipe runs into it through the wall.">,
     tr<"  Do laboratoře se okénkem můžeš jen dívat. Trubka sahá dál.",
        "  Through the window you can only look at the lab. The pipe reaches further.">},
    {"Chemie Kabinet_chemie Chodba2_3", tr<"chemikar chemikare chemikari chemikarem kun kone konik zvire",
                                                 "chemist teacher horse pony animal">,
     tr<"  Chemikář je napůl kůň a napůl učitel a obě půlky kopou. Jestli už je\n"
        "  mrtvý, nekope ani jedna.",
        "  The chemistry teacher is half horse, half teacher, and both halves kick.\n"
        "  Once he's dead, neither does.">,
     tr<"  Chemikáře nechytej za ohon, kope jako kůň, protože je kůň.",
        "  Don't grab the chemistry teacher's tail. He kicks like a horse, being one.">},
    {"Chodba2_3 Chodba2_1", tr<"cedule ceduli cedulka cedulku blesk lebka lebku", "sign bolt lightning">,
     tr<"  Výstražná cedule. Kdo ji nečte, tomu se to vrátí.",
        "  A warning sign. Whoever ignores it will regret it.">,
     tr<"  Ceduli nech viset, ať varuje další.", "  Leave the sign up, to warn the next one.">},
    {"Kabinet_chemie", tr<"police polici policky", "shelves shelf">,
     tr<"  Police plné lahviček s lebkou a zkříženými hnáty. Na jedné leží něco,\n"
        "  co nemá rádo vodu.",
        "  Shelves full of little jars labelled POISON. On one lies something that\n"
        "  doesn't like water.">,
     tr<"  Police nech na místě, lahvičky by popadaly.", "  Leave the shelves be, or the jars will fall.">},
    {"Kabinet_chemie", tr<"lahvicky lahvicka lahvicku hnaty jed lebka lebku lebkou", "jars jar poison">,
     tr<"  Lahvičky s jedem. Na každé je lebka, na některých i jméno učitele.",
        "  Jars of poison. Each has a skull, some a teacher's name as well.">,
     tr<"  Jed neochutnávej, to je pro učitele.", "  Don't taste the poison. It's for teachers.">},
    {"Kabinet_chemie", tr<"okenko okenka okenkem okno", "window">,
     tr<"  Okénko do učebny chemie. Vidíš\n"
        "  jím, kde chemikář stojí.",
        "  A little window into the chemistry lab, through which you see where the\n"
        "  chemistry teacher stands.">,
     tr<"  Okénkem neprolezeš, je moc malé.", "  You won't fit through the little window.">},
    {"Kabinet_chemie", tr<"trubka trubku trubky trubce roura rouru", "pipe">,
     tr<"  Železná trubka vede zdí do vedlejší učebny, přesně tam, kde se o ni\n"
        "  rád opírá chemikář. Železo, jak víš z fyziky, dobře vede proud.",
        "  An iron pipe runs through the wall into the lab next door, right where the\n"
        "  chemistry teacher likes to lean. Iron, as physics teaches, conducts well.">,
     tr<"  Trubku neurveš, je zazděná.\n"
        "  Ale dá se do ní něco pustit.",
        "  You can't wrench out the pipe; it's walled in. But you could send\n"
        "  something down it.">},
    {"Chodba2_2", tr<"tabulka tabulku tabulce bestium", "table periodic beastium">,
     tr<"  Periodická tabulka s prvkem Bestium,\n"
        "  značka Bs. Prý nejtěžší a nejjedovatější.",
        "  A periodic table with the element Beastium added: the heaviest and most\n"
        "  poisonous of all, they say.">,
     tr<"  Tabulku nech viset, ať se studenti učí.", "  Leave the table up, so the students can learn.">},
    {"Kabinet_fyzika", tr<"civky civka magnety magnet voltmetry voltmetr", "coils coil magnets magnet voltmeters voltmeter">,
     tr<"  Cívky, magnety a rozbité voltmetry. Fyzikář si tu hrál na vynálezce.",
        "  Coils, magnets and broken voltmeters. The physics teacher played inventor.">,
     tr<"  To harampádí nech ležet, nic z toho nefunguje.", "  Leave that junk. None of it works.">},
    {"Kabinet_fyzika", tr<"knizky knizka zakovske zakovsku", "cards report">,
     tr<"  Ohořelé žákovské knížky. Fyzikář známkoval plamenometem.",
        "  Charred report cards. The physics teacher marked with a flamethrower.">,
     tr<"  Žákovské nech shořet. Ta tvoje je mezi nimi.", "  Let the report cards burn. Yours is among them.">},
    {"Kabinet_fyzika", tr<"fyzikar fyzikare fyzikari fyzikarem ostatky", "teacher physicist remains">,
     tr<"  Fyzikář buď leští plamenomet, nebo chladne na podlaze. Podle toho, jak\n"
        "  ses k němu zachoval.",
        "  The physics teacher is either polishing his flamethrower or cooling on the\n"
        "  floor, depending on how you treated him.">,
     tr<"  S fyzikářem se nepřetahuj, platí na něj jen výbušnina.",
        "  Don't wrestle the physics teacher. Only explosives work on him.">},
    {"Kabinet_fyzika", tr<"plamenomet plamenometu", "flamethrower">,
     tr<"  Fyzikářův plamenomet, vyleštěný do\n"
        "  lesku. Jeho pýcha a tvoje smrt.",
        "  The physics teacher's flamethrower, polished to a shine. His pride, your\n"
        "  death.">,
     tr<"  Na plamenomet nesahej, popálil by sis prsty a zbytek taky.",
        "  Hands off the flamethrower, or you'll burn your fingers and the rest.">},
    {"Kabinet_fyzika", tr<"regaly regal police polici", "shelves shelf">,
     tr<"  Regály plné harampádí: cívky, magnety, voltmetry. Nic k ničemu.",
        "  Shelves of junk: coils, magnets, voltmeters. Nothing of any use.">,
     tr<"  Regály nech stát.", "  Leave the shelves standing.">},
    {"WCD_2", tr<"kohoutek kohoutku voda vodu", "tap water">,
     tr<"  Z kohoutku teče hnědá voda. Pít se nedá, ani na to nemysli.",
        "  Brown water runs from the tap. Undrinkable; don't even think about it.">,
     tr<"  Tu vodu nepij, to není voda.", "  Don't drink that. It isn't water.">},
    {"WCD_2", tr<"cedulka cedulku", "sign">,
     tr<"  \"Mimo provoz od roku 1968.\" Od té doby tu nikdo nic nespravoval.",
        "  \"Out of order since 1968.\" Nobody has mended anything since.">,
     tr<"  Cedulku nech, kde je. Platí pořád.", "  Leave the sign. It still applies.">},
    {"Ucebna_2", tr<"tridnice tridnici katedra katedru", "register desk">,
     tr<"  Třídnice na katedře. Celá třída má pětku z chování. Ty taky, i když\n"
        "  do té třídy nechodíš.",
        "  The class register on the teacher's desk. The whole class has failed\n"
        "  conduct. So have you, though you're not even in it.">,
     tr<"  Třídnici nech ležet, ta tě nezachrání.", "  Leave the register. It won't save you.">},
    {"WCH_2", tr<"obrazek obrazku kresba kresbu", "picture drawing">,
     tr<"  Obrázek, který mi slušnost nedovoluje popsat. Vážně ne.",
        "  A picture that decency forbids me to describe. Really, no.">,
     tr<"  Obrázek nech na zdi, tam patří.", "  Leave the picture on the wall, where it belongs.">},
};

}  // namespace qxb::scenery
