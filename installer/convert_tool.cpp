// Build tool: makes the universal edition's data files from the Czech ones
// with the installer's own conversion, on the virtual console (the progress
// dots go nowhere). Usage: qxb_convert_tex SOURCE TARGET
// The noise digits come from a generator seeded from SOURCE_DATE_EPOCH, or
// from a fixed seed when it is unset, as in mktex: the same Czech files give
// the same universal ones on every build.
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "console/console.h"
#include "console/realisations.h"
#include "console/virtual/virtual_console.h"
#include "installer/installer.h"
#include "textfiles/codec.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SOURCE TARGET\n", argv[0]);
        return 2;
    }
    const std::optional<std::uint32_t> seed = qxb::buildNoiseSeed(std::getenv("SOURCE_DATE_EPOCH"));
    if (!seed) {
        std::fprintf(stderr, "%s: SOURCE_DATE_EPOCH is not a number of seconds: %s\n", argv[0],
                     std::getenv("SOURCE_DATE_EPOCH"));
        return 2;
    }
    qxb::NoiseGenerator noise{*seed};
    qxb::console::useBackend(qxb::console::virtualConsole());
    qxb::console::start(qxb::CodePage::cp852);
    try {
        qxb::installer::convertTextFile(argv[1], argv[2], noise);
    } catch (const qxb::vcon::ProgramEnded& ended) {
        std::fprintf(stderr, "%s: %s\n", argv[0], qxb::vcon::runtimeErrorReport().c_str());
        return ended.exitCode;
    }
    return 0;
}
