// The scenery of the ground floor ("lokace1.tex"). Legend: the places, the
// words that name the thing, looking at it, any other verb on it.
#pragma once

#include "game/world/scenery.h"
#include "textfiles/cptext.h"

namespace qxb::scenery {

// Supplies the ground-floor rows that scenery.cpp copies into its joined table, where a row is
// found by place and word together. The same word may therefore recur with other answers: "stul"
// has separate rows for the dining hall, the Czech teacher's office, the lodge and the typing
// office. Names are matched whole and exactly, so they stay unaccented and lower-case, and a
// compound needs a hyphen, as in "machine-gun". Where a place list runs over two literals, the
// first must end in a space, or "Chodba_WCd" and "Chodba_pisarna" would fuse and neither would
// match.
inline constexpr SceneryThing ground[] = {
    // the corridors
    {"Chodba_hriste Chodba_krizovatka Chodba_pocitace Chodba_1 Chodba_2 Chodba_3 Chodba_trida_A Chodba_WCd "
     "Chodba_pisarna Chodba_WCh Chodba_schody Vstupni_hala",
     tr<"chodba chodbu chodby chodbe chodbou", "corridor corridors">,
     tr<"  Školní chodba: oprýskané zdi, smrad\n"
        "  z jídelny a ozvěna tvých kroků.",
        "  A school corridor: peeling walls, the reek of the dining hall and the echo\n"
        "  of your footsteps.">,
     tr<"  S chodbou nic neuděláš. Choď po ní.", "  There's nothing to do with a corridor but walk along it.">},
    {"Chodba_hriste Chodba1_3", tr<"mrtvola mrtvolu mrtvoly telocvikar telocvikare telocvikari telo", "corpse body teacher">,
     tr<"  Tělocvikářova mrtvola. Ve smrti vypadá inteligentněji než zaživa.",
        "  The PE teacher's corpse. He looks more intelligent dead than he did alive.">,
     tr<"  Na mrtvého tělocvikáře nesahej, ještě by tě poslal na kolečka.",
        "  Don't touch the dead PE teacher. He might still send you off on laps.">},
    {"Chodba_krizovatka", tr<"kabinety kabinet kabinetu", "rooms staff">,
     tr<"  Kabinety učitelů. Za každými dveřmi číhá něco, co tě chce zabít.",
        "  The staff rooms. Behind every door lurks something that wants you dead.">,
     tr<"  Kabinety jsou na jihu. Tam si dojdi.", "  The staff rooms are south. Go there yourself.">},
    // the changing rooms
    {"Satna_divky", tr<"ubory ubor uboru obleceni hadry", "kit clothes">,
     tr<"  Propocené cvičební úbory, tuhé jako prkno. Některé by se postavily samy.",
        "  Sweaty gym kit, stiff as a board. Some of it could stand up on its own.">,
     tr<"  Na ty hadry nesahej, jsou radioaktivní.", "  Don't touch that kit. It's radioactive.">},
    {"Satna_divky Satna_hosi Chodba_WCh", tr<"smrad puch oder zapach", "stink smell fume">,
     tr<"  Smrad tak hustý, že by se dal krájet. Radši dýchej pusou.",
        "  A stink so thick you could slice it. Better breathe through your mouth.">,
     tr<"  Smrad si s sebou nevezmeš. On si vezme tebe.", "  You can't take the stink with you. It will take you.">},
    {"Satna_divky", tr<"okno okna oknem", "window">,
     tr<"  Otevřené okno, kterým děvčata utekla. Je moc vysoko a moc malé pro\n"
        "  tebe.",
        "  The open window the girls fled through. It's too high and too small\n"
        "  for you.">,
     tr<"  Oknem neutečeš. Máš tu ještě práci.", "  You won't escape through the window. You still have work to do.">},
    {"Satna_divky", tr<"devcata devcat holky holka holek", "girls girl">,
     tr<"  Po děvčatech ani stopy. Ta měla rozum.", "  Not a trace of the girls. They had the sense to run.">,
     tr<"  Děvčata utekla. Škoda, co?", "  The girls have fled. Shame, eh?">},
    {"Satna_hosi", tr<"boty bota botu bot", "trainers trainer shoes shoe">,
     tr<"  Rozházené boty, ze kterých stoupá jedovatý puch. Chemikář by z nich\n"
        "  vyráběl bojové látky.",
        "  Scattered trainers giving off a toxic fume. The chemistry teacher could\n"
        "  brew nerve gas from them.">,
     tr<"  Tyhle boty si neobuješ, ani kdyby ti šlo o život.",
        "  You wouldn't put those trainers on to save your life.">},
    // the dining hall
    {"Jidelna_vchod Jidelna", tr<"studenti studenty studentu student dav hladovci hladovce stravnici",
                                 "students student mob">,
     tr<"  Vyhladovělí studenti. Zarostlí, zelení a s pohledem kanibalů.",
        "  Starving students, overgrown, green and with the eyes of cannibals.">,
     tr<"  Se studenty se nepřetahuj, sežrali by tě.", "  Don't tangle with the students. They'd eat you.">},
    {"Jidelna_vchod", tr<"lisejnik lisejniku vousy vousu", "lichen beards beard">,
     tr<"  Lišejník a vousy. Ve frontě se roste, jen ne dopředu.",
        "  Lichen and beards. Things grow in this queue, except the queue itself.">,
     tr<"  Lišejník ze studentů neškrab, je to jediné, co je drží pohromadě.",
        "  Don't scrape the lichen off. It's all that holds them together.">},
    {"Jidelna", tr<"stul stolu stole", "table">,
     tr<"  Umaštěný stůl. Tolik tuku neviděla ani kuchařčina pánev.",
        "  A greasy table. Not even the cook's griddle has seen this much fat.">,
     tr<"  Stůl je k podlaze přilepený mastnotou. Nech ho být.", "  The table is glued to the floor by grease. Leave it.">},
    {"Jidelna WC_hosi", tr<"mouchy moucha mouchu much roj hejno", "flies fly swarm">,
     tr<"  Mouchy. Tlusté, spokojené a jediné, komu tu chutná.",
        "  Flies: fat, happy, and the only ones here who enjoy the food.">,
     tr<"  Mouchy nechytíš. Jsou rychlejší a chytřejší než ty.",
        "  You won't catch the flies. They're quicker and cleverer than you.">},
    {"Jidelna", tr<"kucharka kucharku kucharce kucharkou kucharky", "cook">,
     tr<"  Kuchařka. Váží metrák a prohlíží si tě jako kus masa na zítřek.",
        "  The cook. She weighs a ton and eyes you like tomorrow's joint.">,
     tr<"  Kuchařku nech být, nebo z tebe bude guláš.", "  Leave the cook alone, or you'll be goulash.">},
    {"Jidelna_vchod Jidelna", tr<"okenko okenka okenku vydejna vydejnu vydejne", "hatch counter">,
     tr<"  Výdejní okénko. Za ním chrochtá kuchařka a nad ním visí cedule, která\n"
        "  slibuje jídlo, jaké jsi ještě nejedl.",
        "  The serving hatch. Behind it the cook grunts, and above it hangs a sign\n"
        "  promising food like you have never eaten before.">,
     tr<"  Do okénka nelez, kuchařka by tě naporcovala.", "  Keep out of the hatch. The cook would carve you up.">},
    {"Jidelna_vchod Jidelna", tr<"cedule ceduli cedulka cedulku napis", "sign">,
     tr<"  Cedule nad okénkem: TAKOVÉ JÍDLO JSTE JEŠTĚ NEJEDLI! A má pravdu.",
        "  The sign above the hatch: FOOD LIKE YOU HAVE NEVER EATEN BEFORE! True.">,
     tr<"  Cedule visí vysoko a drží pevně. Nech ji.", "  The sign hangs high and holds fast. Leave it.">},
    {"Jidelna", tr<"cervi cervy cerv cervu", "maggots maggot worms">,
     tr<"  Červi. Tlustí a spokojení, jediná čerstvá věc v celé jídelně.",
        "  Maggots, fat and content: the only fresh thing in the dining hall.">,
     tr<"  Červy nech na pokoji, jsou to tu jediní štamgasti.", "  Leave the maggots be. They're the only regulars here.">},
    {"Jidelna", tr<"varnice varnici hrnec hrnce", "vat cauldron">,
     tr<"  Obrovská várnice, kterou kuchařka\n"
        "  zatarasila dveře. Nikdo s ní nehne.",
        "  A huge soup vat that the cook has pushed against the door. Nobody can\n"
        "  shift it.">,
     tr<"  Várnicí nepohneš. Najdi napřed, co hledáš.", "  You can't shift the vat. Find what you came for first.">},
    // the computer room and the Czech teacher's office
    {"Chodba_pocitace", tr<"plech plechu", "steel plating">,
     tr<"  Dveře pobité plechem, aby se dovnitř nedostal nikdo s rozumem.",
        "  A door plated with steel, to keep anyone with any sense out.">,
     tr<"  Plech neurveš. Na to potřebuješ klíč.", "  You can't tear off the steel. You need a key.">},
    {"Chodba_pocitace", tr<"formalin formalinu", "formaldehyde">,
     tr<"  Z kabinetu češtinářky je cítit\n"
        "  formalín. Asi se tam konzervuje.",
        "  The Czech teacher's office reeks of formaldehyde. She must keep herself\n"
        "  pickled.">,
     tr<"  Formalín nech češtinářce, ta ho potřebuje víc.", "  Leave the formaldehyde to the Czech teacher. She needs it more.">},
    {"Chodba_pocitace Kabinet_cestinarky", tr<"kabinet kabinetu", "office">,
     tr<"  Kabinet češtinářky. Ze všech míst ve škole to nejnebezpečnější.",
        "  The Czech teacher's office. The most dangerous place in the school.">,
     tr<"  Kabinet je kabinet. Dovnitř se jde, nebo nejde.", "  An office is an office. You go in, or you don't.">},
    {"Pocitace", tr<"monitory monitor monitoru obrazovky obrazovka", "monitors monitor screens screen">,
     tr<"  Rozštípané monitory. Na těch už nic nespadne.",
        "  Smashed monitors. Nothing will crash on those again.">,
     tr<"  Na střepy z monitorů nesahej, pořežeš se.", "  Don't touch the bits of monitor. You'll cut yourself.">},
    {"Pocitace", tr<"klavesnice klavesnici klavesnic trisky", "keyboards keyboard splinters">,
     tr<"  Klávesnice rozsekané na třísky. Na téhle už nikdo nenapíše referát.",
        "  Keyboards chopped to splinters. Nobody will type an essay on these again.">,
     tr<"  Třísky nesbírej, nejsi na táboře.", "  Don't gather splinters. This isn't scout camp.">},
    {"Pocitace", tr<"pocitace pocitac pocitacu drt drti kremik", "computers computer grit silicon">,
     tr<"  Hromada křemíkové drti. Kdysi to byly počítače, dnes je to písek na\n"
        "  posypání chodníků.",
        "  A heap of silicon grit. Once it was computers; now it's good for gritting\n"
        "  pavements.">,
     tr<"  Z drti si nic nesložíš. Nejsi informatikářka.", "  You can't rebuild that grit. You're not the computer teacher.">},
    {"Pocitace", tr<"viry virus viru", "virus viruses">,
     tr<"  Viry tu už nejsou. Sekera je nejlepší antivir.", "  The viruses are gone. An axe is the best antivirus.">,
     tr<"  Viry neuvidíš, ani nechytíš. Tedy doufejme.", "  You can't see viruses, or catch them. Let's hope.">},
    {"Kabinet_cestinarky", tr<"portrety portret portretu klasici klasiky klasiku", "portraits portrait writers">,
     tr<"  Portréty klasiků. Tváří se, jako by je bolely zuby, nebo jako by četli\n"
        "  tvoje slohovky.",
        "  Portraits of the great writers, pulling faces as if they had toothache, or\n"
        "  had read your essays.">,
     tr<"  Klasiky nech viset. Zasloužili si to.", "  Leave the classics hanging. They deserve it.">},
    {"Kabinet_cestinarky", tr<"police polici", "shelves shelf">,
     tr<"  Police se prohýbají pod knihami. Nevypadají, že by je někdo četl.",
        "  The shelves sag under the books. Nobody seems to have read any.">,
     tr<"  Police nech na pokoji. Na knihy taky radši nesahej.",
        "  Leave the shelves alone. And you'd better not touch the books either.">},
    {"Kabinet_cestinarky", tr<"stul stolu stole", "desk">,
     tr<"  Psací stůl s hromadou červených propisek. Pod ním se dá schovat\n"
        "  protitankový raketomet.",
        "  A writing desk with a heap of red pens. There's room under it for an\n"
        "  anti-tank rocket launcher.">,
     tr<"  Stůl neuneseš a pod něj se nevejdeš.", "  You can't lift the desk, and you won't fit under it.">},
    {"Kabinet_cestinarky", tr<"propisky propiska propisku propisek", "pens pen">,
     tr<"  Červené propisky, všechny ohryzané. Těmi ti češtinářka psala pětky.",
        "  Red pens, all chewed. The ones she used to fail you with.">,
     tr<"  Propisky nech být. Ty už nikomu pětku nenapíšou.", "  Leave the pens. They won't fail anyone ever again.">},
    {"Kabinet_cestinarky", tr<"cestinarka cestinarku cestinarce cestinarkou ucitelka ucitelku zombie mrtvola mrtvolu telo",
                              "teacher woman zombie corpse body">,
     tr<"  Na češtinářku je lepší moc nezírat: živá střílí z raketometu a mrtvá\n"
        "  slizí po parketách.",
        "  Better not stare at the Czech teacher: alive she fires rockets, dead she\n"
        "  oozes slime over the parquet.">,
     tr<"  S češtinářkou se nevybavuj. Na tu platí jen sekera.",
        "  Don't chat with the Czech teacher. Only an axe works on her.">},
    {"Kabinet_cestinarky", tr<"raketomet raketometu strela strelu", "launcher rocket">,
     tr<"  Protitankový raketomet, nebo to, co z něj zbylo. Češtinářka s ním\n"
        "  opravovala diktáty.",
        "  An anti-tank rocket launcher, or what's left of it. The Czech teacher used\n"
        "  it for marking dictations.">,
     tr<"  Raketomet nech být. Na tebe je moc těžký.", "  Leave the launcher alone. It's too heavy for you.">},
    {"Vchod_reditelna", tr<"koberec koberce", "carpet">,
     tr<"  Koberec nasáklý vodou. Páchne jako akvárium, ve kterém uhynulo všechno.",
        "  A soaked carpet. It stinks like an aquarium where everything has died.">,
     tr<"  Mokrý koberec si nevezmeš, vážil by metrák.", "  You're not taking a soaked carpet. It weighs a ton.">},
    {"Kabinet_cestinarky", tr<"koberec koberce", "carpet">,
     tr<"  Koberec? Žádný tu není, kdyby ses chtěl schovávat. Smůla.",
        "  Carpet? There's none to hide under here. Hard luck.">,
     tr<"  Koberec tu není, tak co s ním chceš dělat?", "  There is no carpet. What do you want to do with it?">},
    {"Kabinet_cestinarky", tr<"sliz slizu slizem", "slime ooze">,
     tr<"  Zelený sliz mrtvé češtinářky.\n"
        "  Kam kápne, tam se propálí parkety.",
        "  The dead Czech teacher's green slime. Wherever it drips, it burns through\n"
        "  the parquet.">,
     tr<"  Slizu se nedotýkej, propálil by ti ruce.", "  Don't touch the slime. It would burn through your hands.">},
    {"Kabinet_cestinarky", tr<"srdce srdci", "heart">,
     tr<"  Srdce češtinářky, jestli nějaké měla. Na konci jí ho vyrveš a stejně\n"
        "  nebude k ničemu.",
        "  The Czech teacher's heart, if she ever had one. It comes out in the end\n"
        "  and is still no use to anyone.">,
     tr<"  Srdce si nech, hlava je lepší trofej.", "  Forget the heart. The head is a better trophy.">},
    {"Kabinet_cestinarky", tr<"parkety parket parketach podlaha podlahu podlaze zem", "parquet floor">,
     tr<"  Nové parkety, na které byla češtinářka tak pyšná. Sliz z nich zbytek\n"
        "  ještě sežere.",
        "  The new parquet the Czech teacher was so proud of. The slime will eat\n"
        "  the rest of it yet.">,
     tr<"  Parkety nech, ty už to mají spočítané.", "  Leave the parquet. Its days are numbered.">},
    // the corridors of the offices
    {"Chodba_1", tr<"tabla tablo tabel fotky fotka", "photos photo photographs">,
     tr<"  Tabla maturantů, kteří to nepřežili. Pod každou fotkou je křížek.",
        "  Photos of school-leavers who didn't survive. There's a cross under each.">,
     tr<"  Tabla nech viset. Ať se na tebe dívají.", "  Leave the photos hanging. Let them watch you.">},
    {"Chodba_1 Sklad Chodba1_1", tr<"sachta sachtu sachty vytah vytahu", "shaft lift elevator">,
     tr<"  Šachta starého výtahu. Výtah zmizel\n"
        "  i s ředitelem a nikdo ho nehledá.",
        "  The old lift shaft. The lift vanished with the headmaster, and nobody is\n"
        "  looking for either.">,
     tr<"  Do šachty se neleze. Po hladkých stěnách bys sjel dolů po hlavě.",
        "  You don't climb into the shaft. On those smooth walls you'd go head first.">},
    {"Chodba_2 Lana", tr<"poklop poklopu dira diru", "trapdoor hatch hole">,
     tr<"  Otevřený poklop do sklepa. Vede jím šplhací lano.",
        "  An open trapdoor into the cellar, with a climbing rope through it.">,
     tr<"  Poklop nech otevřený. Leze se po laně.", "  Leave the trapdoor open. You climb by the rope.">},
    {"Chodba_2", tr<"lana lan", "ropes">,
     tr<"  Stará šplhací lana. Jedno vede\n"
        "  poklopem mezi sklepem a přízemím.",
        "  Old climbing ropes. One runs through the trapdoor between the cellar and\n"
        "  the ground floor.">,
     tr<"  Lana nech viset. Po tom jednom se dá lézt nahoru nebo dolů.",
        "  Leave the ropes hanging. You can climb up or down by the one.">},
    {"Chodba_3", tr<"cedulka cedulku cedulce", "nameplate">,
     tr<"  Zlatá cedulka s nápisem \"Ředitelna\". Jediné zlato ve škole.",
        "  A gold nameplate: \"Headmaster\". The only gold in the school.">,
     tr<"  Cedulku neodšroubuješ. Bestie by si všimla.", "  You can't unscrew the nameplate. The Beast would notice.">},
    {"Chodba_3 Vchod_reditelna", tr<"voda vodu vody splouchani chrochtani cakani", "water splashing grunts grunting">,
     tr<"  Zpoza dveří se ozývá šplouchání a chrochtání. Bestie se koupe.",
        "  Splashing and grunting from behind the door. The Beast is having a bath.">,
     tr<"  Vodu si v hrsti neodneseš.", "  You can't carry water in your hands.">},
    {"Reditelna", tr<"bestie bestii olga krysakova krysa krysu hlodavec hlodavce", "beast olga rattenbury rodent rat">,
     tr<"  Bestie Olga Krysáková: hlodavec velký jako tele, žluté zuby, krysí\n"
        "  ocas a oči jako uhlíky. A chystá se ke skoku.",
        "  The Beast, Olga Rattenbury: a rodent the size of a calf, yellow teeth, a\n"
        "  rat's tail and eyes like coals. And she's about to pounce.">,
     tr<"  Na Bestii platí jen chemie, a hodně prudká.", "  Only chemistry works on the Beast, and very violent chemistry.">},
    {"Reditelna", tr<"bazen bazenu bazene voda vodu vody", "pool water">,
     tr<"  Kalná smradlavá voda, ve které se Bestie ráda cáká. Co asi dělá s vodou\n"
        "  prudký alkalický kov?",
        "  Murky, stinking water the Beast loves to splash in. What does a violent\n"
        "  alkali metal do to water, now?">,
     tr<"  Do bazénu nelez. Leda bys tam něco hodil.", "  Don't get in the pool. Throwing something in is another matter.">},
    // the classrooms, the hall and the lodge
    {"Chodba_trida_A", tr<"linoleum lino podlaha podlahu", "lino floor">,
     tr<"  Linoleum ošlapané tisíci zoufalých nohou. Místy prosvítá beton.",
        "  Lino worn by a thousand desperate feet. Concrete shows through in places.">,
     tr<"  Linoleum nech ležet, to je jeho práce.", "  Leave the lino lying there. That's its job.">},
    {"Trida_A Trida_B Sklad", tr<"lavice lavici lavic lavicemi", "desks desk">,
     tr<"  Lavice počmárané sprostými slovy. Pár jich sis zapamatoval na později.",
        "  Desks covered in rude words. You memorise a few for later.">,
     tr<"  Lavici si neodneseš, a tu přišroubovanou už vůbec ne.",
        "  You won't carry off a desk, least of all a bolted one.">},
    {"Trida_A Ucebna_1", tr<"tabule tabuli diktat diktatu chyby chyba veta vetu", "blackboard dictation mistakes sentence">,
     tr<"  Na tabuli je text plný chyb. Nikdo se ho neodvážil smazat.",
        "  The blackboard holds writing full of mistakes. Nobody dared wipe it off.">,
     tr<"  Tabuli nemaž, ještě by sis ji musel opsat.", "  Don't wipe the board, or you'll have to copy it out.">},
    {"Trida_A", tr<"zbytky zbytku suplujici suplujiciho suplenta katedra katedru", "remains supply teacher">,
     tr<"  Pod katedrou se válí zbytky posledního suplujícího. Poznáš ho podle\n"
        "  kravaty.",
        "  Under the teacher's desk lie the remains of the last supply teacher. You\n"
        "  can tell by the tie.">,
     tr<"  Na suplenta nesahej, mohl by to být ty.", "  Don't touch the supply teacher. It could have been you.">},
    {"Trida_A Trida_B", tr<"studenti studenty studentu student trida tridu zaci", "students student class pupils">,
     tr<"  Zdeptaní studenti. Čekají, až se pro ně něco změní. Třeba díky tobě.",
        "  Crushed students, waiting for something to change. Perhaps you'll do it.">,
     tr<"  Studenty nech být, mají svých starostí dost.", "  Leave the students alone. They have troubles enough.">},
    {"Trida_A", tr<"literatura literaturu literatury", "literature">,
     tr<"  Literatura, kterou studenti šprtají. Nikomu z nich to nepomůže.",
        "  The literature the students are cramming. It won't help any of them.">,
     tr<"  Literaturu nech šprtům.", "  Leave the literature to the swots.">},
    {"Vstupni_hala", tr<"vchod vchodu hrebiky hrebik", "entrance nails">,
     tr<"  Hlavní vchod je zevnitř zabedněný a zatlučený hřebíky. Tudy ne.",
        "  The main entrance is boarded up and nailed shut from inside. Not this way.">,
     tr<"  Hřebíky nevytáhneš. Bestie je zatloukala zuby.", "  You can't pull the nails. The Beast drove them in with her teeth.">},
    {"Vstupni_hala", tr<"plakaty plakat plakatu", "posters poster">,
     tr<"  Barevné plakáty na nástěnce. Jestli tě zajímá, co hlásají, prostuduj\n"
        "  nástěnku.",
        "  Coloured posters on the notice board. If you want to know what they say,\n"
        "  study the board.">,
     tr<"  Plakáty nestrhávej, jsou přilepené slinami učitelů.",
        "  Don't rip down the posters. They're stuck on with teachers' spit.">},
    {"Vratnice", tr<"caj caje hrnek hrnku hrnecek", "tea cup mug">,
     tr<"  Vystydlý čaj s blánou, na které by se dalo bruslit.",
        "  Cold tea with a skin on it you could skate on.">,
     tr<"  Čaj nepij, je starší než ty.", "  Don't drink the tea. It's older than you are.">},
    {"Vratnice", tr<"noviny novin", "newspaper newspapers">,
     tr<"  Loňské noviny. Na titulní straně: BESTIE ZNOVU ŘEDITELKOU, NIKDO\n"
        "  NEBYL PROTI. Ti, co byli proti, už nejsou.",
        "  Last year's paper. The headline: BEAST REAPPOINTED HEAD, NOBODY AGAINST.\n"
        "  Those who were against are no longer with us.">,
     tr<"  Noviny jsou rozečtené. Nech je vrátnému, kdyby se vrátil.",
        "  The paper is half read. Leave it for the porter, in case he comes back.">},
    {"Vratnice", tr<"stolek stolku stul stolu", "table">,
     tr<"  Stolek s čajem a novinami. Vrátný tu odpočíval, dokud ho nesnědli.",
        "  A table with tea and a paper. The porter rested here until he was eaten.">,
     tr<"  Stolek nech stát.", "  Leave the table where it stands.">},
    {"Vratnice", tr<"vratny vratneho vratnemu vratnym", "porter">,
     tr<"  Vrátný tu není. Zbyla po něm jen\n"
        "  čepice a pár kůstek pod židlí.",
        "  The porter isn't here. All that's left is his cap and a few small bones\n"
        "  under the chair.">,
     tr<"  Vrátného nezavoláš, ten už je v Bestii.", "  You can't call the porter. He's inside the Beast now.">},
    {"Chodba_WCd", tr<"inspektor inspektora inspektorovi vitrina vitrinu", "inspector case">,
     tr<"  Vycpaný školní inspektor ve vitríně. Výraz má pořád přísný, jen oči\n"
        "  jsou skleněné.",
        "  A stuffed school inspector in a glass case. His face is still stern; only\n"
        "  the eyes are glass.">,
     tr<"  Inspektora nech ve vitríně, tam je nejužitečnější.",
        "  Leave the inspector in his case. He's most useful there.">},
    {"WC_divky", tr<"mrtvola mrtvolu mrtvoly studentka studentku telo", "corpse body girl">,
     tr<"  Mrtvola studentky, která se učila na chemii a topila se zároveň. Hlavu\n"
        "  má ještě v míse.",
        "  The corpse of a girl who revised for chemistry and drowned at once. Her\n"
        "  head is still in the bowl.">,
     tr<"  Mrtvolu nech být, ta už má svoje za sebou.", "  Leave the corpse be. She's been through enough.">},
    {"WC_divky WCD_2", tr<"kabinky kabinka kabinku kabinek", "cubicles cubicle">,
     tr<"  Kabinky. Dveře nejdou zavřít, zámky nikdo neviděl.",
        "  Cubicles. The doors won't shut and nobody has ever seen a lock.">,
     tr<"  Na záchod se ti teď nechce.", "  You don't need a cubicle just now.">},
    {"WC_divky WC_hosi", tr<"misa misu mise misy zachod zachody umyvadla umyvadlo", "bowl bowls toilet toilets basins basin">,
     tr<"  Ucpané mísy a utržená umyvadla. Hygiena tu zemřela dřív než studenti.",
        "  Blocked bowls and ripped-off basins. Hygiene died here before the students.">,
     tr<"  Do mísy nesahej, to ani omylem.", "  Keep your hands out of the bowl. Not even by mistake.">},
    {"Trida_B", tr<"reproduktor reproduktoru rozhlas rozhlasu amplion", "loudspeaker speaker radio">,
     tr<"  Reproduktor školního rozhlasu. Bestie\n"
        "  z něj řve a střílí, kdy se jí zachce.",
        "  The school radio loudspeaker. The Beast roars and shoots from it when she\n"
        "  likes.">,
     tr<"  Reproduktor je vysoko a kulomet v něm taky. Radši odpověz.",
        "  The speaker is high up, and so is the machine-gun in it. Better answer.">},
    {"Trida_B", tr<"portret portretu ram ramu obraz bestie bestii", "portrait frame picture beast">,
     tr<"  Portrét Bestie ve zlaceném rámu. Malíř\n"
        "  ji vylepšil a stejně je to hnus.",
        "  A portrait of the Beast in a gilded frame. The painter flattered her, and\n"
        "  it's still revolting.">,
     tr<"  Na portrét nesahej, Bestie má všude oči.", "  Don't touch the portrait. The Beast has eyes everywhere.">},
    {"Trida_B", tr<"kulomet kulometu", "machine-gun gun">,
     tr<"  Kulomet v reproduktoru. Bestie jím dává najevo, že otázka není řečnická.",
        "  The machine-gun in the loudspeaker. It shows the question isn't rhetorical.">,
     tr<"  Na kulomet nedosáhneš. On na tebe ano.", "  You can't reach the machine-gun. It can reach you.">},
    {"Chodba_pisarna", tr<"pristroj pristroje hasicak hasicaku", "extinguisher">,
     tr<"  Hasicí přístroj, samozřejmě prázdný. Školník ho vypil.",
        "  A fire extinguisher, empty of course. The janitor drank it.">,
     tr<"  Hasicák je prázdný, k ničemu ti nebude.", "  The extinguisher is empty. No use to you.">},
    {"Pisarna", tr<"stroj stroje psaci", "machine">,
     tr<"  Starý psací stroj. Je v něm založený popsaný papír.",
        "  An old typewriter with a typed sheet of paper still in it.">,
     tr<"  Stroj nech být, zajímavý je jen ten papír v něm.",
        "  Leave the machine alone. Only the paper in it is of interest.">},
    {"Pisarna", tr<"stul stolu stole", "desk">,
     tr<"  Stůl sekretářek. Na něm psací stroj a v něm papír.",
        "  The secretaries' desk, with the typewriter on it and a sheet in that.">,
     tr<"  Stůl nech stát. Zajímavější je ten papír.", "  Leave the desk. The paper is more interesting.">},
    {"Pisarna", tr<"prach prachu", "dust">,
     tr<"  Prach, centimetr tlustý. Kdo tu uklízel, toho už nikdo neviděl.",
        "  Dust an inch thick. Whoever cleaned here was never seen again.">,
     tr<"  Prach neutírej, nejsi uklízečka.", "  Don't dust. You're not the cleaner.">},
    {"Pisarna", tr<"sekretarky sekretarka kafe kava kavu", "secretaries secretary coffee">,
     tr<"  Sekretářky i jejich kafe jsou dávno pryč. Zbyl jen prach.",
        "  The secretaries and their coffee are long gone. Only dust is left.">,
     tr<"  Kafe ani sekretářky tu nejsou. Smůla.", "  No coffee and no secretaries. Hard luck.">},
    {"Chodba_schody Chodba_WCh Chodba1_7 Chodba2_7 Satny_6", tr<"schody schodiste schodu", "stairs staircase steps">,
     tr<"  Schody. Vedou tam, kam vedou, a nikam jinam, jak je u schodů zvykem.",
        "  Stairs. They lead where they lead and nowhere else, as stairs do.">,
     tr<"  Po schodech se chodí, nahoru nebo dolů.", "  Stairs are for walking, up or down.">},
};

}  // namespace qxb::scenery
