// The scenery of the street level ("lokace10.tex"). Legend: the places, the
// words that name the thing, looking at it, any other verb on it.
#pragma once

#include "game/world/scenery.h"
#include "textfiles/cptext.h"

namespace qxb::scenery {

// Constant replies for things a player can name but that are mere backdrop, chosen by place and
// word together. One word may stand in several rows with different places: "vchod" is the shop
// doorway at Union, the boarded main entrance at Pred_gymnaziem and the back door at Hriste, so
// keep such place lists disjoint or the word becomes ambiguous. Place names contain one another
// (Union, Union_plac, Chodnik_Union), so the spaces between them matter. Czech words are spelt
// without accents, with inflected forms written out. The texts carry their own indent and line
// breaks, and the two languages may wrap differently.
inline constexpr SceneryThing street[] = {
    // the tram stop
    {"Zastavka", tr<"sloupek sloupku sloupkem", "post pole">,
     tr<"  Rezavý sloupek, na kterém visí jízdní řád. Opírali se o něj už tvoji\n"
        "  praprarodiče, když čekali na šalinu, která nikdy nepřijela.",
        "  A rusty post with the timetable hanging on it. Your great-grandparents\n"
        "  leant on it too, waiting for a tram that never came.">,
     tr<"  Nech ten sloupek na pokoji, nic ti neudělal.", "  Leave the post alone, it never did anything to you.">},
    {"Zastavka Pred_gymnaziem", tr<"cedule ceduli cedulka cedulku cedulky napis", "sign">,
     tr<"  Cedule je plná nápisů, kterým rozumí jen dopravní podnik a pánbůh, a ten\n"
        "  se k tomu radši nevyjadřuje.",
        "  The sign is covered in writing that only the Transport Company and God\n"
        "  understand, and God isn't saying.">,
     tr<"  Cedule visí pevně. Nech ji viset.", "  The sign is fixed on tight. Leave it hanging.">},
    {"Zastavka Chodnik_Ospap Ulice_vozovka", tr<"koleje kolej koleji kolejich prazce prazec", "tracks track rails rail sleepers">,
     tr<"  Koleje se lesknou jako nové, protože šaliny po nich jen sviští a nikdy\n"
        "  nebrzdí. Kdo na ně vleze, z toho bude placka.",
        "  The rails shine like new, because the trams only whizz along them and never\n"
        "  brake. Step on them and you'll end up as a pancake.">,
     tr<"  Na koleje nesahej. Šalina by ti ruce ráda přejela.",
        "  Keep your hands off the tracks. A tram would love to run them over.">},
    {"Zastavka", tr<"salina salinu saliny salin tramvaj tramvaje tramvaji", "tram trams">,
     tr<"  Šaliny se tu řítí jako splašené a řidiči se u toho škodolibě usmívají.\n"
        "  Zastavit? To by musel být svátek.",
        "  The trams tear past like runaway horses, their drivers grinning nastily.\n"
        "  Stop here? Not in your lifetime.">,
     tr<"  Šalinu nezastavíš, ta nezastaví nikomu.", "  You won't stop a tram. They stop for nobody.">},
    {"Zastavka Chodnik_Union", tr<"zastavka zastavku zastavce", "stop">,
     tr<"  Zastávka jako každá jiná: sloupek, cedule a nikdo, kdo by na ni čekal.",
        "  A tram stop like any other: a post, a sign and nobody waiting.">,
     tr<"  Se zastávkou nic neuděláš. Stojí tu a nic nedělá, jako ty.",
        "  There's nothing to do with the stop. It just stands here, like you.">},
    {"Zastavka Chodnik_Union Chodnik_Ospap Union_plac Ulice_vozovka", tr<"chodnik chodniku chodnikem", "pavement sidewalk">,
     tr<"  Chodník je rozbitý, jako by po něm pochodovala tanková divize.",
        "  The pavement is smashed up, as if a tank division had marched over it.">,
     tr<"  Chodník nech, kde je. Po něm se chodí.", "  Leave the pavement where it is. It's for walking on.">},
    {"Zastavka Chodnik_Union Union_plac Chodnik_Ospap Union", tr<"samoobsluha samoobsluhu samoobsluhy samoobsluze union unionu obchod",
                                                          "supermarket union shop store">,
     tr<"  Samoobsluha Union. Kdysi se tu dalo koupit všechno, dnes tu zbylo jen to,\n"
        "  co nechtějí ani studenti.",
        "  The Union supermarket. Once you could buy anything there; now only what\n"
        "  even the students won't touch is left.">,
     tr<"  Obchod neukradneš, na to je moc velký. Jdi dovnitř.",
        "  You can't nick the whole shop, it's too big. Go inside.">},
    {"Zastavka Ulice_vozovka Ulice_gymnazium Ulice_hriste Rozcesti Pred_gymnaziem Hriste",
     tr<"gymnazium gymnazia skola skolu skoly budova budovu", "school building">,
     tr<"  Gymnázium Bradlavská, chlouba města\n"
        "  a hrob mládí. Vládne mu Bestie.",
        "  Bradlavska Grammar School, the pride of the town and the grave of youth.\n"
        "  The Beast rules it.">,
     tr<"  Se školou nic nenaděláš. Zatím.", "  There's nothing you can do to the school. Yet.">},
    // the pavements and the squares
    {"Chodnik_Union", tr<"hovinka hovinko hovinek lejna lejno", "dirt mess">,
     tr<"  Psí hovínka všech velikostí a stáří. Některá tu leží déle, než ty chodíš\n"
        "  do školy.",
        "  Dog dirt of every size and vintage. Some of it has been here longer than\n"
        "  you've been at school.">,
     tr<"  Do toho nesahej, prase!", "  Don't touch that, you pig!">},
    {"Chodnik_Union", tr<"zvykacky zvykacka zvykacku zvykacek", "gum chewing">,
     tr<"  Staré žvýkačky přišlapané do chodníku. Tvoří tu pestrou mozaiku, která\n"
        "  by se neztratila ani v galerii moderního umění.",
        "  Old gum trodden into the pavement, a colourful mosaic fit for a gallery\n"
        "  of modern art.">,
     tr<"  Žvýkačku z chodníku? To nemyslíš vážně.", "  Gum off the pavement? You can't be serious.">},
    {"Chodnik_Union Union_plac Ospap_plac Chodnik_Ospap Ulice_gymnazium", tr<"placek placku plac namesti", "square">,
     tr<"  Plácek, na kterém se nic neděje. Jako obvykle.", "  A little square where nothing happens. As usual.">,
     tr<"  Plácek je plácek. Ten si do kapsy nedáš.", "  A square is a square. It won't fit in your pocket.">},
    {"Union_plac", tr<"lavicka lavicku lavicce lavicky", "bench">,
     tr<"  Oprýskaná lavička, na které chrápe bezdomovec. Je to jeho ložnice, obývák\n"
        "  i kancelář.",
        "  A peeling bench with the tramp snoring on it. It's his bedroom, lounge\n"
        "  and office.">,
     tr<"  Lavička je obsazená. Bezdomovec by tě kousl.", "  The bench is taken. The tramp would bite you.">},
    {"Union_plac", tr<"bezdomovec bezdomovce bezdomovci bezdomovcem vandrak vandraka", "tramp bum vagrant homeless">,
     tr<"  Místní bezdomovec. Chrápe, smrdí a ve spánku si mumlá něco o tom, že on\n"
        "  taky kdysi chodil na gympl. Je to varování.",
        "  The local tramp. He snores, he stinks, and in his sleep he mumbles that he\n"
        "  went to the grammar school too, once. Let that be a warning.">,
     tr<"  Nech bezdomovce být. Nechce tvoje peníze ani tvoje pěsti, jen klid\n"
        "  a další lahváč.",
        "  Leave the tramp be. He wants neither your money nor your fists, just\n"
        "  peace and another can.">},
    {"Union_plac Union", tr<"vchod vchodu", "entrance">,
     tr<"  Vchod do samoobsluhy. Dveře jsou vyvrácené, aby se líp rabovalo.",
        "  The way into the supermarket. The doors are ripped off, for easier looting.">,
     tr<"  Vchodem se chodí, nic jiného s ním nedělej.", "  An entrance is for going through. That's all.">},
    // the shop
    {"Union", tr<"regal regaly regalu regalech police polici", "racks rack shelves shelf">,
     tr<"  Prázdné regály. Hladoví studenti z nich slízali i cenovky.",
        "  Bare racks. The starving students even licked the price tags off.">,
     tr<"  Regály jsou přišroubované. Prodavač si je hlídá bazukou.",
        "  The racks are bolted down, and the assistant guards them with a bazooka.">},
    {"Union", tr<"pokladna pokladnu pokladne kasa kasu", "till checkout register">,
     tr<"  Pokladna je zamčená a prodavač za ní vypadá, že by za ni zabíjel.\n"
        "  Vlastně to tak i je.",
        "  The till is locked, and the assistant behind it looks ready to kill for it.\n"
        "  Actually, he is.">,
     tr<"  Do pokladny nesahej, jestli chceš mít ruce.", "  Hands off the till, if you want to keep them.">},
    {"Union", tr<"prodavac prodavace prodavaci prodavacem", "assistant shopkeeper cashier man">,
     tr<"  Prodavač. Tlustý, zpocený a s bazukou na rameni. Sleduje tě očima, jako\n"
        "  bys byl zloděj. Vlastně má pravdu.",
        "  The shop assistant: fat, sweaty, a bazooka on his shoulder. He watches you\n"
        "  as if you were a thief. Which, to be fair, you are.">,
     tr<"  Prodavač se s tebou bavit nebude. Jen po tobě střílet.",
        "  The assistant won't chat with you. He'll only shoot you.">},
    {"Union", tr<"bazuka bazuku bazukou bazuky", "bazooka">,
     tr<"  Bazuka tak velká, že by ses do ní vešel celý. Prodavač ji drží s láskou,\n"
        "  jakou jiní chovají k dětem.",
        "  A bazooka of a calibre you could climb into. The assistant holds it the way\n"
        "  other men hold their children.">,
     tr<"  Bazuku ti prodavač nedá. Leda do obličeje.", "  He won't give you the bazooka. Except in the face.">},
    {"Union", tr<"lahev lahve lahvi limonada limonadu", "bottles">,
     tr<"  Jediná láhev široko daleko je fanta. Když něco chceš, řekni to jménem.",
        "  The only bottle for miles around is the Fanta. If you want it, say so.">,
     tr<"  Láhvi se tady říká fanta. Zkus to znova.", "  Around here a bottle is called Fanta. Try again.">},
    // Ospap and the streets
    {"Chodnik_Ospap", tr<"vyloha vylohu vyloze okno", "window shopwindow">,
     tr<"  Ve výloze leží zaprášené sešity z minulé pětiletky. Nikdo je nekoupil,\n"
        "  protože do sešitů se píše, a to studenti nedělají.",
        "  Dusty notebooks from the last five-year plan lie in the window. Nobody\n"
        "  bought them: notebooks are for writing in, and students don't.">,
     tr<"  Výlohu nerozbíjej, za ní stejně nic není.", "  Don't smash the window. There's nothing behind it worth having.">},
    {"Chodnik_Ospap", tr<"sesity sesit sesitu", "notebooks notebook">,
     tr<"  Sešity jsou za sklem a tak zaprášené, že nepoznáš, jestli mají linky.",
        "  The notebooks are behind glass, so dusty you can't tell if they're ruled.">,
     tr<"  Sešity jsou za sklem. A k čemu by ti byly?", "  The notebooks are behind glass. And what would you want them for?">},
    {"Chodnik_Ospap Ospap_plac Ulice_gymnazium", tr<"ospap prodejna prodejnu prodejny papirnictvi", "ospap stationer's stationers">,
     tr<"  Prodejna Ospap, papírnictví. Zavřeno od minulé pětiletky.",
        "  Ospap, the stationer's. Closed since the last five-year plan.">,
     tr<"  Ospap je zavřený. Tam nic nepořídíš.", "  Ospap is shut. You'll get nothing there.">},
    {"Ospap_plac", tr<"dlazba dlazbu dlazdice kostky kostka kostku kostkami", "paving cobbles cobble stones">,
     tr<"  Rozkopaná dlažba. Dělníci tu před\n"
        "  deseti lety začali a pak šli na pivo.",
        "  The paving is dug up. Workmen started here ten years ago, then went down\n"
        "  the pub.">,
     tr<"  Kostky nech ležet, na házení po učitelích jsou moc malé.",
        "  Leave the cobbles. They're too small to throw at teachers.">},
    {"Ospap_plac", tr<"plevel plevele bylina byliny", "weeds weed">,
     tr<"  Plevel tu bují jako nikde jinde.\n"
        "  Jediné, co v tomhle městě roste.",
        "  The weeds thrive here like nowhere else. The only thing in this town that\n"
        "  grows.">,
     tr<"  Plevel trhat nebudeš, nejsi na brigádě.", "  You're not weeding. This isn't a school work party.">},
    {"Ulice_vozovka Ulice_gymnazium Ulice_hriste Chodnik_Ospap Ospap_plac Rozcesti Pred_gymnaziem Hriste",
     tr<"vozovka vozovku vozovce silnice silnici ulice ulici", "road street">,
     tr<"  Rozbitá silnice plná děr. Auta tu jezdí, jako by řidiči dostávali body\n"
        "  za každého sraženého studenta.",
        "  A road full of potholes. Cars drive here as if the drivers scored points\n"
        "  for every student they hit.">,
     tr<"  Se silnicí nic nenaděláš. Leda bys chtěl skončit pod koly.",
        "  There's nothing to do with the road, unless you fancy the wheels.">},
    {"Ulice_vozovka Ulice_gymnazium Ulice_hriste Chodnik_Ospap Ospap_plac Rozcesti Pred_gymnaziem",
     tr<"auto auta aut aute ridic ridici ridice", "cars car traffic drivers driver">,
     tr<"  Auta troubí a kličkují kolem tebe. Jeden řidič ti ukázal prostředníček.",
        "  Cars hoot and swerve round you. One driver gives you the finger.">,
     tr<"  Auto nestopuj, nikdo nezastaví.", "  Don't try to thumb a lift. Nobody will stop.">},
    {"Ulice_vozovka Pred_gymnaziem", tr<"vchod vchodu", "entrance">,
     tr<"  Hlavní vchod gymnázia je zatlučený prkny. Bestie si přeje, abys šel\n"
        "  zadem.",
        "  The school's main entrance is boarded up. The Beast wants you round the\n"
        "  back.">,
     tr<"  Hlavním vchodem se dovnitř nedostaneš. Zkus to zadem přes hřiště.",
        "  You won't get in by the main entrance. Try the back, across the playground.">},
    {"Ulice_gymnazium", tr<"zed zdi", "wall">,
     tr<"  Šedivá zeď gymnázia, počmáraná\n"
        "  vzkazy od generací zoufalců.",
        "  The school's grey wall, scrawled with messages from generations of the\n"
        "  desperate.">,
     tr<"  Zeď nepřelezeš, je vysoká a okna mají mříže.", "  You can't climb the wall. It's high, and the windows are barred.">},
    {"Ulice_gymnazium", tr<"okna okno oken mrize mrizi", "windows window bars">,
     tr<"  Zamřížovaná okna jako ve věznici. Ne náhodou.",
        "  Barred windows, like a prison's. That's no accident.">,
     tr<"  Přes mříže se nedostaneš. Ani ven, ani dovnitř.", "  You won't get through the bars. Neither in nor out.">},
    {"Ulice_gymnazium", tr<"studenti studenty studentu student tvare tvar",
                                             "students student faces face">,
     tr<"  Zoufalé tváře studentů. Někteří ti mávají, jiní jen tiše pláčou.",
        "  The students' despairing faces. Some wave at you; others just weep quietly.">,
     tr<"  Studentům teď nepomůžeš. Napřed musíš zabít Bestii.",
        "  You can't help the students yet. First you must kill the Beast.">},
    {"Ulice_hriste Rozcesti Pred_hristem", tr<"plot plotu plotem", "fence">,
     tr<"  Vysoký plot s ostnatým drátem. Postavili ho, aby studenti neutíkali\n"
        "  z tělocviku, ne aby se dovnitř nedostali cizí.",
        "  A high fence topped with barbed wire. It was built to keep students in\n"
        "  during PE, not to keep strangers out.">,
     tr<"  Přes plot se nedostaneš, ani kdybys byl opice. Zkus to bránou.",
        "  You won't climb the fence, not even if you were a monkey. Use the gate.">},
    {"Ulice_hriste", tr<"drat dratu ostnaty", "wire barbed">,
     tr<"  Ostnatý drát, na kterém visí cáry studentských kalhot.",
        "  Barbed wire, hung with shreds of students' trousers.">,
     tr<"  Na ostnatý drát sahat nebudeš, nejsi fakír.", "  You won't touch the barbed wire. You're not a yogi.">},
    {"Ulice_hriste Rozcesti Pred_hristem Hriste", tr<"hriste hristi", "playground">,
     tr<"  Školní hřiště. Místo, kde tělocvikář lidi učí umírat po kolečkách.",
        "  The school playground, where the PE teacher teaches people to die by laps.">,
     tr<"  Na hřiště se jde bránou, ne přes plot.", "  You get onto the playground through the gate, not over the fence.">},
    {"Rozcesti", tr<"holub holuba holubovi holubi", "pigeon pigeons bird">,
     tr<"  Vypasený holub. Dívá se na tebe jako\n"
        "  inspektor, který už ví, že propadneš.",
        "  A well-fed pigeon. It eyes you like an inspector who already knows you'll\n"
        "  fail.">,
     tr<"  Holub ti uletí a ještě se ti vysere na hlavu.", "  The pigeon would fly off and crap on your head for good measure.">},
    {"Rozcesti", tr<"patnik patniku", "bollard">,
     tr<"  Patník. Sedí na něm holub a je to to nejzajímavější, co tu je.",
        "  A bollard with a pigeon on it. That's the most exciting thing here.">,
     tr<"  Patník je zabetonovaný. A holub si ho nedá.", "  The bollard is set in concrete, and the pigeon won't give it up.">},
    {"Rozcesti", tr<"zatacka zatacku rozcesti cesta cestu", "bend crossroads way">,
     tr<"  Rozcestí, které je spíš zatáčka. Na sever k hřišti, na západ zpátky.",
        "  A crossroads that's really a bend. North to the playground, west back.">,
     tr<"  Po cestě se chodí, do kapsy si ji nedáš.", "  A way is for walking, not for carrying.">},
    // the playground
    {"Pred_hristem Hriste Chodba1_3", tr<"pistalka pistalku pistalky hvizdani", "whistle">,
     tr<"  Tělocvikářova píšťalka. Její hvizd zná každý student z nočních můr.",
        "  The PE teacher's whistle. Every student knows its shriek from nightmares.">,
     tr<"  Na píšťalku nedosáhneš. A pískat na ni by ses stejně neodvážil.",
        "  You can't reach the whistle. And you'd never dare blow it anyway.">},
    {"Pred_hristem Hriste", tr<"studenti studenty studentu student kolecka kolecko", "students student laps lap">,
     tr<"  Studenti se potácejí po škvárové dráze, kolečko za kolečkem. Plíce jim\n"
        "  došly už ve druhé hodině, běží jen ze strachu.",
        "  Students stagger round the cinder track, lap after lap. Their lungs gave\n"
        "  out in the second lesson; only fear keeps them going.">,
     tr<"  Studentům teď nepomůžeš. Napřed musíš zabít Bestii.",
        "  You can't help the students yet. First you must kill the Beast.">},
    {"Pred_hristem", tr<"krev krve skvrny skvrna", "blood bloodstains bloodstain stains">,
     tr<"  Zaschlá krev u brány. Ten chudák pilku nedotáhl, zámek ano.",
        "  Dried blood by the gate. The poor wretch gave out before the padlock did.">,
     tr<"  Krev nech zasychat. Tvoje by se k ní hodila.",
        "  Leave the blood to dry. Yours would go nicely with it.">},
    {"Hriste", tr<"telocvikar telocvikare telocvikari telocvikarem gorila ucitel ucitele", "teacher gorilla coach">,
     tr<"  Tělocvikář. Svaly má i na uších, mozek nikde. Pořád něco chlastá,\n"
        "  nejradši fantu.",
        "  The PE teacher. He has muscles on his ears and a brain nowhere. He's always\n"
        "  swigging something, Fanta for preference.">,
     tr<"  S tělocvikářem se nepřeháněj. Ten chce jen jednu věc, a ta je oranžová.",
        "  Don't mess with the PE teacher. He wants just one thing, and it's orange.">},
    {"Hriste", tr<"stopky stopkami", "stopwatch">,
     tr<"  Stopky v tělocvikářově tlapě. Měří jimi, jak dlouho ti trvá umřít.",
        "  The stopwatch in the PE teacher's paw. He times how long you take to die.">,
     tr<"  Stopky ti nedá. Leda s tlapou.", "  He won't give you the stopwatch. Not without the paw.">},
    {"Hriste", tr<"draha drahu skvara skvaru", "track cinder cinders">,
     tr<"  Škvárová dráha, prosáklá potem a krví mnoha generací.",
        "  A cinder track soaked with the sweat and blood of generations.">,
     tr<"  Na dráhu nevlez, nebo poběžíš kolečka.", "  Stay off the track, or you'll be running laps.">},
    {"Hriste", tr<"vchod vchodu", "entrance">,
     tr<"  Zadní vchod do školy, hned za tělocvikářem. Kdyby se tak na chvíli\n"
        "  zabral do něčeho jiného.",
        "  The school's back door, right behind the PE teacher. If only he were busy\n"
        "  with something else for a moment.">,
     tr<"  K vchodu se nedostaneš, dokud tu tělocvikář hlídá.",
        "  You can't get to the door while the PE teacher is on guard.">},
    {"Pred_gymnaziem", tr<"prkna prkno prken", "planks plank boards">,
     tr<"  Prkna jsou přitlučená hřebíky velkými jako tvůj prst. Bestie si dala\n"
        "  záležet.",
        "  The planks are nailed on with nails the size of your finger. The Beast\n"
        "  took pains.">,
     tr<"  Prkna neurveš. Tudy ne.", "  You won't tear the planks off. Not this way.">},
};

}  // namespace qxb::scenery
