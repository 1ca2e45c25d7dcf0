// The grid of locations on the five levels, and the start of a new game.
#include <string_view>

#include "game/world/world.h"

namespace qxb {
namespace {

inline constexpr std::size_t gridRows = 8;
inline constexpr std::size_t gridColumns = 7;
inline constexpr std::uint8_t streetFloor = 10;

using FloorGrid = std::string_view[gridRows][gridColumns];

// The labels of one floor: one line per grid row (row 1 at the top, rows
// growing southwards), one entry per grid column (column 1 on the left,
// columns growing eastwards); "" is a cell without a label.

// Floor 10, the street level outside the school ("lokace10.tex").
constexpr FloorGrid street = {
    {"", "Pred_gymnaziem", "", "Hriste", "Pred_hristem", "", ""},
    {"Salina", "Ulice_vozovka", "Ulice_gymnazium", "Ulice_hriste", "Rozcesti", "", ""},
    {"Salina", "Chodnik_Ospap", "Ospap_plac", "", "", "", ""},
    {"Zastavka", "Chodnik_Union", "Union_plac", "", "", "", ""},
    {"Salina", "", "Union", "", "", "", ""},
    {"", "", "", "", "", "", ""},
    {"", "", "", "", "", "", ""},
    {"", "", "", "", "", "", ""},
};

// Floor 0, the cellar ("lokace0.tex").
constexpr FloorGrid cellar = {
    {"", "", "", "", "", "", ""},
    {"", "", "", "", "", "", ""},
    {"", "", "", "", "", "", ""},
    {"", "", "Sklad", "", "", "", ""},
    {"", "", "Lana", "", "", "", ""},
    {"", "", "", "", "", "", ""},
    {"Kotelna", "Satny_1", "Satny_2", "Satny_3", "Satny_4", "Satny_5", "Satny_6"},
    {"", "", "", "", "", "", ""},
};

// Floor 1, the ground floor ("lokace1.tex").
constexpr FloorGrid groundFloor = {
    {"", "", "Jidelna", "", "", "", ""},
    {"", "", "Jidelna_vchod", "Satna_divky", "", "", ""},
    {"Pocitace", "Chodba_pocitace", "Chodba_krizovatka", "Chodba_hriste", "", "", ""},
    {"", "Kabinet_cestinarky", "Chodba_1", "Satna_hosi", "", "", ""},
    {"", "Reditelna", "Chodba_2", "", "", "", ""},
    {"", "Vchod_reditelna", "Chodba_3", "WC_divky", "Pisarna", "WC_hosi", ""},
    {"", "Vstupni_hala", "Chodba_trida_A", "Chodba_WCd", "Chodba_pisarna", "Chodba_WCh", "Chodba_schody"},
    {"", "Vratnice", "Trida_A", "Trida_B", "", "", ""},
};

// Floor 2, the first floor ("lokace2.tex").
constexpr FloorGrid firstFloor = {
    {"", "", "", "", "", "", ""},
    {"", "", "", "", "", "", ""},
    {"", "", "Telocvicna", "", "", "", ""},
    {"", "", "Chodba1_1", "", "", "", ""},
    {"", "Biologie", "Chodba1_2", "", "", "", ""},
    {"", "", "Chodba1_3", "WCD_1", "Ucebna_1", "WCH_1", ""},
    {"", "", "Chodba1_roh", "Chodba1_4", "Chodba1_5", "Chodba1_6", "Chodba1_7"},
    {"", "", "", "", "", "", ""},
};

// Floor 3, the second floor ("lokace3.tex").
constexpr FloorGrid secondFloor = {
    {"", "", "", "", "", "", ""},
    {"", "", "", "", "", "", ""},
    {"", "", "Kabinet_fyzika", "", "", "", ""},
    {"", "", "Chodba2_1", "", "", "", ""},
    {"", "", "Chodba2_2", "", "", "", ""},
    {"", "Kabinet_chemie", "Chodba2_3", "WCD_2", "Ucebna_2", "WCH_2", ""},
    {"", "Chemie", "Chodba2_chemie", "Chodba2_4", "Chodba2_5", "Chodba2_6", "Chodba2_7"},
    {"", "", "", "", "", "", ""},
};

const FloorGrid* floorGrid(std::uint8_t floor)
{
    switch (floor) {
    case 0: return &cellar;
    case 1: return &groundFloor;
    case 2: return &firstFloor;
    case 3: return &secondFloor;
    case streetFloor: return &street;
    default: return nullptr;
    }
}

}  // namespace

ShortString gridLabel(const Position& position)
{
    const FloorGrid* grid = floorGrid(position.floor);
    if (grid == nullptr || position.row < 1 || position.row > gridRows || position.column < 1 ||
        position.column > gridColumns)
        return {};
    return ShortString((*grid)[position.row - 1][position.column - 1]);
}

void newGame(GameState& state)
{
    state.position = {.row = 4, .column = 1, .floor = streetFloor};
    state.label = gridLabel(state.position);
    locationFile = "lokace10.tex";
    state.score = 0;
    state.inputLine.clear();
    state.carried.fill(0);
    state.world.fill(1);
}

}  // namespace qxb
