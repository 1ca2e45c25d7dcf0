// Walking through the grid by direction letters.
#include "console/console.h"
#include "game/core/effects.h"
#include "game/world/floors.h"
#include "game/world/world.h"
#include "textfiles/cptext.h"

namespace qxb {

void movePlayer(char letter, const ExitSet& exits, Position& position, ShortString& locationFile)
{
    if (!exits.test(static_cast<unsigned char>(letter))) {
        console::write(tr<"  Hele, přečti si pořádně popis lokace!",
                          "  Oi, read the description of the place properly!">);
        console::lineEnd();
        console::write(tr<"  Tímhle směrem se jít nedá, ty pako!", "  You can't go that way, you plonker!">);
        console::lineEnd();
        console::waitKey();
        return;
    }

    // letter: s north, j south, v east, z west, n up, d down.
    switch (letter) {
    case 's': --position.row; break;
    case 'j': ++position.row; break;
    case 'v': ++position.column; break;
    case 'z': --position.column; break;
    case 'n': ++position.floor; break;
    case 'd': --position.floor; break;
    default: return;  // not a direction: nothing moves
    }

    if (letter == 'n' || letter == 'd') {
        const std::string_view file = floorFile(position.floor);
        if (!file.empty()) locationFile = file;
    }
}

}  // namespace qxb
