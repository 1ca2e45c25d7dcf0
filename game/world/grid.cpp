// The grid of locations on the five levels, and the start of a new game.
#include <string_view>

#include "game/world/floors.h"
#include "game/world/world.h"

namespace qxb {

ShortString gridLabel(const Position& position)
{
    const Floor* floor = findFloor(position.floor);
    if (floor == nullptr || position.row < 1 || position.row > gridRows || position.column < 1 ||
        position.column > gridColumns)
        return {};
    return ShortString(floor->grid[position.row - 1][position.column - 1]);
}

void newGame(GameState& state)
{
    state.position = {.row = 4, .column = 1, .floor = streetFloor};
    state.label = gridLabel(state.position);
    state.locationFile = floorFile(streetFloor);
    state.score = 0;
    state.inputLine.clear();
    state.carried.fill(0);
    state.world.fill(1);
    state.placesSeen.reset();
    state.describeWhole = true;  // a listener hears the new game's first place whole, even where it stood
}

}  // namespace qxb
