// The installer's conversion on arbitrary files.
#include "fuzz_common.h"
#include "installer/installer.h"

// Converts the input bytes as a file; the scratch folder is entered first because both file names
// are relative to it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace qxb;
    const fuzz::ScratchInput scratch;
    fuzz::writeFile("IN.TE_", data, size);
    vcon::reset();
    console::start(CodePage::cp852);
    fuzz::runGameCode([] { installer::convertTextFile("IN.TE_", "OUT.TEX"); });
    return 0;
}
