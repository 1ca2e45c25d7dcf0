// The load dialog on arbitrary files of 0 to 2000 bytes: a refused file
// leaves the state exactly as it was; an accepted one describes a place.
#include <cstring>

#include "fuzz_common.h"
#include "game/core/game_state.h"
#include "game/saves/saves.h"
#include "game/world/world.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace qxb;
    if (size > 2000) return 0;
    const fuzz::ScratchInput scratch;
    fuzz::writeFile("f.sav", data, size);
    vcon::reset();
    console::start(CodePage::cp852);
    GameState state;
    newGame(state);
    const GameState before = state;
    vcon::typeLine("f");
    vcon::typeKey(' ');
    vcon::typeKey(' ');
    fuzz::runGameCode([&] { loadGame(state, state.label); });
    const bool unchanged = std::memcmp(&before.world, &state.world, sizeof state.world) == 0 &&
                           before.label == state.label && before.position == state.position &&
                           before.score == state.score && before.locationFile == state.locationFile;
    if (!unchanged) {
        // Loaded: it must be a real place of the game.
        if (gridLabel(state.position).empty()) std::abort();
        for (auto c : state.carried)
            if (c > 1) std::abort();
    }
    return 0;
}
