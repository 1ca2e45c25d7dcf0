// The story played from a new game to the victory: the commands a player
// types and the keys his answers wait for, walking the map of the built
// location files. Shared by the walkthrough and the monkey test.
#pragma once

#include <string_view>
#include <vector>

namespace qxb::story {

// One typed command and the key presses its answers and the next location's
// events wait for. Optional steps give points but the story does not need them.
struct Step {
    std::string_view command;
    int keys;
    bool optional = false;
};

constexpr bool optional = true;
constexpr int victoryPages = 3;
constexpr int victoryKeys = victoryPages + 1;  // the pages, then the congratulation

// Legend: typed command, keys, optional. Moves by direction letter are silent
// unless the walkman plays; each answer waits for one key.
inline const std::vector<Step> route = {
    // The street: the money, the fanta paid for, the gate, the PE teacher.
    {"v", 0}, {"s", 0}, {"v", 0},           // Chodnik_Union, Chodnik_Ospap, Ospap_plac
    {"Vezmi PENIZE", 1},                    // +5
    {"j", 0}, {"j", 0},                     // Union_plac, Union
    {"seber fanta", 1},                     // +5
    {"zaplat", 1},                          // +10
    {"s", 0}, {"s", 0}, {"s", 0},           // Union_plac, Ospap_plac, Ulice_gymnazium
    {"v", 0}, {"v", 0}, {"s", 0},           // Ulice_hriste, Rozcesti, Pred_hristem
    {"vylom zamek", 1},                     // +10
    {"z", 0},                               // Hriste, through the gate
    {"dej fantu", 1},                       // +20, into the school: Chodba_hriste

    // The ground floor: ticket, queue, key, axe, the language teacher.
    {"s", 0},                               // Satna_divky
    {"seber stravenku", 1},                 // +5
    {"j", 0}, {"z", 0}, {"s", 0},           // Chodba_hriste, Chodba_krizovatka, Jidelna_vchod
    {"cekej", 1, optional},                 // +5
    {"predbihej frontu", 1},                // +10, into Jidelna
    {"prozkoumej jidlo", 1},                // +2
    {"seber klic", 1},                      // +3, out to Chodba_krizovatka
    {"z", 0}, {"z", 0},                     // Chodba_pocitace, Pocitace (unlocked)
    {"seber sekeru", 1},                    // +5
    {"v", 0}, {"j", 0},                     // Chodba_pocitace, Kabinet_cestinarky
    {"pouzij sekeru", 1},                   // +25
    {"seber hlavu", 1},                     // +5
    {"s", 0}, {"v", 0},                     // Chodba_pocitace, Chodba_krizovatka
    {"j", 0}, {"j", 0}, {"j", 0}, {"j", 0}, // Chodba_1, Chodba_2, Chodba_3, Chodba_trida_A
    {"j", 0},                               // Trida_A
    {"ukaz hlavu", 1},                      // +10, the chemistry-office key
    {"s", 0},                               // Chodba_trida_A
    {"z", 0, optional},                     // Vstupni_hala
    {"precti nastenku", 1, optional},       // +3
    {"v", 0, optional},                     // Chodba_trida_A
    {"v", 0},                               // Chodba_WCd
    {"j", 0, optional},                     // Trida_B
    {"ano", 1, optional},                   // +5
    {"s", 0, optional},                     // Chodba_WCd
    {"s", 0},                               // WC_divky
    {"seber walkman", 1},                   // +5
    {"j", 0}, {"v", 0},                     // Chodba_WCd, Chodba_pisarna
    {"s", 0, optional},                     // Pisarna
    {"precti papir", 1, optional},          // +2
    {"j", 0, optional},                     // Chodba_pisarna
    {"v", 0}, {"v", 0},                     // Chodba_WCh, Chodba_schody

    // The first floor: the biology lesson with the walkman on, the rope.
    {"n", 0},                               // Chodba1_7
    {"z", 0}, {"z", 0}, {"z", 0}, {"z", 0}, // Chodba1_6, Chodba1_5, Chodba1_4, Chodba1_roh
    {"s", 0},                               // Chodba1_3
    {"pouzij walkman", 1},                  // +5
    {"s", 1},                               // Chodba1_2, the battery drains
    {"z", 2},                               // Biologie: the battery, the stroke, +15
    {"seber klic", 1},                      // +5, the head's-office key
    {"v", 0}, {"s", 0},                     // Chodba1_2, Chodba1_1
    {"presekni lano", 1},                   // +15
    {"j", 0}, {"j", 0}, {"j", 0},           // Chodba1_2, Chodba1_3, Chodba1_roh
    {"v", 0}, {"v", 0}, {"v", 0}, {"v", 0}, // Chodba1_4 ... Chodba1_7
    {"d", 0},                               // Chodba_schody

    // The cellar: the grenade.
    {"z", 0}, {"z", 0}, {"z", 0}, {"z", 0}, // Chodba_WCh ... Chodba_trida_A
    {"s", 0}, {"s", 0},                     // Chodba_3, Chodba_2
    {"d", 0}, {"s", 0},                     // Lana, Sklad
    {"seber granat", 1},                    // +5
    {"j", 0}, {"n", 0},                     // Lana, Chodba_2
    {"j", 0}, {"j", 0},                     // Chodba_3, Chodba_trida_A
    {"v", 0}, {"v", 0}, {"v", 0}, {"v", 0}, // Chodba_WCd ... Chodba_schody
    {"n", 0}, {"n", 0},                     // Chodba1_7, Chodba2_7

    // The second floor: physics, then chemistry.
    {"z", 0}, {"z", 0}, {"z", 0}, {"z", 0}, // Chodba2_6 ... Chodba2_chemie
    {"s", 0}, {"s", 0}, {"s", 0},           // Chodba2_3, Chodba2_2, Chodba2_1
    {"zaklep", 1},                          // +5
    {"s", 0},                               // Kabinet_fyzika
    {"hod granat", 1},                      // +15
    {"seber generator", 1},                 // +5
    {"j", 0}, {"j", 0}, {"j", 0},           // Chodba2_1, Chodba2_2, Chodba2_3
    {"z", 0},                               // Kabinet_chemie (unlocked)
    {"pouzij generator", 1},                // +15
    {"seber francium", 1},                  // +5
    {"v", 0}, {"j", 0},                     // Chodba2_3, Chodba2_chemie
    {"v", 0}, {"v", 0}, {"v", 0}, {"v", 0}, // Chodba2_4 ... Chodba2_7
    {"d", 0}, {"d", 0},                     // Chodba1_7, Chodba_schody

    // The head's office: the Beast.
    {"z", 0}, {"z", 0}, {"z", 0}, {"z", 0}, // Chodba_WCh ... Chodba_trida_A
    {"s", 0}, {"z", 0}, {"s", 0},           // Chodba_3, Vchod_reditelna (unlocked), Reditelna
    {"hod francium", 1 + victoryKeys},      // +30, the victory
};

constexpr int optionalPoints = 5 + 3 + 5 + 2;  // queue, notice board, the Beast's question, paper

}  // namespace qxb::story
