// The whole game on arbitrary key streams: the turn loop with its editor,
// dialogs, rules and end screens, on the real data files.
#include <filesystem>

#include "fuzz_common.h"
#include "game/core/effects.h"
#include "game/core/game_state.h"
#include "game/input/input.h"
#include "game/screens/screens.h"
#include "game/shell/shell.h"

namespace {

void copyDataFiles()
{
    static bool done = false;
    if (done) return;
    namespace fs = std::filesystem;
    for (const char* name : {"story.tex", "lokace10.tex", "lokace0.tex", "lokace1.tex", "lokace2.tex", "lokace3.tex"})
        fs::copy_file(fs::path(QXB_DIST_DIR) / "cs" / name, name, fs::copy_options::overwrite_existing);
    done = true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace qxb;
    fuzz::enterScratchDirectory();
    copyDataFiles();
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
        if (state.score > 255) std::abort();
    }
    return 0;
}
