// The whole game on arbitrary key streams: the turn loop with its editor,
// dialogs, rules and end screens, on the real data files.
#include "fuzz_common.h"
#include "game/core/effects.h"
#include "game/core/game_state.h"
#include "game/input/input.h"
#include "game/screens/screens.h"
#include "game/shell/shell.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace qxb;
    const fuzz::ScratchInput scratch;
    fuzz::copyDataFiles();
    vcon::reset();
    console::start(CodePage::cp852);
    // The first byte picks the target: the bare line editor, or the game.
    if (size == 0) return 0;
    for (std::size_t i = 1; i < size; ++i) vcon::typeKey(data[i]);
    GameState state;
    if (data[0] & 1) {
        ShortString line = "seber klic";
        fuzz::runGameCode([&] { editLine(6, 10, 50, line, state); });
        if (line.size() > 50 && line != "inventory") std::abort();
    } else {
        fuzz::runGameCode([&] { playGame(state); });
    }
    // The game leaves its data files and whole saves, never a temporary.
    for (const auto& entry : std::filesystem::directory_iterator(".")) {
        const std::string name = entry.path().filename().string();
        const bool save = name.size() >= 4 && name.compare(name.size() - 4, 4, ".sav") == 0;
        if (!save && name.compare(0, 6, "lokace") != 0 && name != "story.tex") std::abort();
    }
    return 0;
}
