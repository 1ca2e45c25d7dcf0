// Build tool: makes the universal edition's data files from the Czech ones
// with the installer's own conversion, on the virtual console (the progress
// dots go nowhere). Usage: qxb_convert_tex SOURCE TARGET
#include <cstdio>

#include "console/console.h"
#include "console/virtual/virtual_console.h"
#include "installer/installer.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SOURCE TARGET\n", argv[0]);
        return 2;
    }
    qxb::console::start(qxb::CodePage::cp852);
    try {
        qxb::installer::convertTextFile(argv[1], argv[2]);
    } catch (const qxb::vcon::ProgramEnded& ended) {
        std::fprintf(stderr, "%s: %s\n", argv[0], qxb::vcon::runtimeErrorReport().c_str());
        return ended.exitCode;
    }
    return 0;
}
