// The five levels of the game, written once: their numbers, their location
// files and their grids of labels. Movement, a new game, the check of a
// saved game and the start-up check of the data files all read this table.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace qxb {

inline constexpr std::size_t gridRows = 8;
inline constexpr std::size_t gridColumns = 7;

// The labels of one floor: one line per grid row (row 1 at the top, rows
// growing southwards), one entry per grid column (column 1 on the left,
// columns growing eastwards); "" is a cell without a label.
using FloorGrid = std::array<std::array<std::string_view, gridColumns>, gridRows>;

struct Floor {
    std::uint8_t number;    // position.floor: 0..3 inside, 10 outside
    std::string_view file;  // its location file
    FloorGrid grid;
};

inline constexpr std::uint8_t streetFloor = 10;
inline constexpr std::uint8_t groundFloorNumber = 1;
inline constexpr std::string_view storyFile = "story.tex";

// Legend: floor number, location file, grid. The order is the order in which
// the start-up check looks for the files (after "story.tex").
inline constexpr std::array<Floor, 5> floors = {{
    // The street level outside the school.
    {streetFloor, "lokace10.tex", {{
        {"", "Pred_gymnaziem", "", "Hriste", "Pred_hristem", "", ""},
        {"Salina", "Ulice_vozovka", "Ulice_gymnazium", "Ulice_hriste", "Rozcesti", "", ""},
        {"Salina", "Chodnik_Ospap", "Ospap_plac", "", "", "", ""},
        {"Zastavka", "Chodnik_Union", "Union_plac", "", "", "", ""},
        {"Salina", "", "Union", "", "", "", ""},
        {"", "", "", "", "", "", ""},
        {"", "", "", "", "", "", ""},
        {"", "", "", "", "", "", ""},
    }}},
    // The cellar.
    {0, "lokace0.tex", {{
        {"", "", "", "", "", "", ""},
        {"", "", "", "", "", "", ""},
        {"", "", "", "", "", "", ""},
        {"", "", "Sklad", "", "", "", ""},
        {"", "", "Lana", "", "", "", ""},
        {"", "", "", "", "", "", ""},
        {"Kotelna", "Satny_1", "Satny_2", "Satny_3", "Satny_4", "Satny_5", "Satny_6"},
        {"", "", "", "", "", "", ""},
    }}},
    // The ground floor.
    {groundFloorNumber, "lokace1.tex", {{
        {"", "", "Jidelna", "", "", "", ""},
        {"", "", "Jidelna_vchod", "Satna_divky", "", "", ""},
        {"Pocitace", "Chodba_pocitace", "Chodba_krizovatka", "Chodba_hriste", "", "", ""},
        {"", "Kabinet_cestinarky", "Chodba_1", "Satna_hosi", "", "", ""},
        {"", "Reditelna", "Chodba_2", "", "", "", ""},
        {"", "Vchod_reditelna", "Chodba_3", "WC_divky", "Pisarna", "WC_hosi", ""},
        {"", "Vstupni_hala", "Chodba_trida_A", "Chodba_WCd", "Chodba_pisarna", "Chodba_WCh", "Chodba_schody"},
        {"", "Vratnice", "Trida_A", "Trida_B", "", "", ""},
    }}},
    // The first floor.
    {2, "lokace2.tex", {{
        {"", "", "", "", "", "", ""},
        {"", "", "", "", "", "", ""},
        {"", "", "Telocvicna", "", "", "", ""},
        {"", "", "Chodba1_1", "", "", "", ""},
        {"", "Biologie", "Chodba1_2", "", "", "", ""},
        {"", "", "Chodba1_3", "WCD_1", "Ucebna_1", "WCH_1", ""},
        {"", "", "Chodba1_roh", "Chodba1_4", "Chodba1_5", "Chodba1_6", "Chodba1_7"},
        {"", "", "", "", "", "", ""},
    }}},
    // The second floor.
    {3, "lokace3.tex", {{
        {"", "", "", "", "", "", ""},
        {"", "", "", "", "", "", ""},
        {"", "", "Kabinet_fyzika", "", "", "", ""},
        {"", "", "Chodba2_1", "", "", "", ""},
        {"", "", "Chodba2_2", "", "", "", ""},
        {"", "Kabinet_chemie", "Chodba2_3", "WCD_2", "Ucebna_2", "WCH_2", ""},
        {"", "Chemie", "Chodba2_chemie", "Chodba2_4", "Chodba2_5", "Chodba2_6", "Chodba2_7"},
        {"", "", "", "", "", "", ""},
    }}},
}};

// The floor of a number; null for a number no floor has.
constexpr const Floor* findFloor(std::uint8_t number)
{
    for (const Floor& floor : floors)
        if (floor.number == number) return &floor;
    return nullptr;
}

// The location file of a floor; empty for a number no floor has.
constexpr std::string_view floorFile(std::uint8_t number)
{
    const Floor* floor = findFloor(number);
    return floor == nullptr ? std::string_view{} : floor->file;
}

}  // namespace qxb
