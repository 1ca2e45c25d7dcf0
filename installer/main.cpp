// The installer program: run from the distribution folder, no arguments.
#include "console/console.h"
#include "console/realisations.h"
#include "installer/installer.h"

int main()
{
    qxb::console::useBackend(qxb::console::terminalConsole());
    qxb::console::start(qxb::CodePage::cp852);
    qxb::console::endProgram(qxb::installer::installMain());
}
