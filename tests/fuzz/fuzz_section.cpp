// The section reader on arbitrary files, as a location file and as the
// story file (showSection).
#include "fuzz_common.h"
#include "game/core/game_state.h"
#include "game/world/world.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace qxb;
    const fuzz::ScratchInput scratch;
    fuzz::writeFile("lokace1.tex", data, size);
    vcon::reset();
    console::start(CodePage::cp852);
    for (const char* label : {"Chodba_1", "A", ""}) {
        SectionLines lines;
        std::uint8_t lineCount = 0;
        fuzz::runGameCode([&] { readSection("lokace1.tex", label, lines, lineCount); });
        if (lineCount >= sectionLines) std::abort();
        for (const auto& line : lines)
            if (line.size() > lineWidth) std::abort();
    }
    fuzz::runGameCode([] { showSection("lokace1.tex", "Story_0"); });
    return 0;
}
