// The installer's screens, from the choice of the edition to the closing
// screen. Its texts are plain ASCII, but for the line of Czech test letters.
#include <string>

#include "console/console.h"
#include "filesys/filesys.h"
#include "installer/installer.h"
#include "textfiles/ascii.h"
#include "textfiles/cptext.h"

namespace qxb::installer {
namespace {

using namespace console;

constexpr std::string_view defaultTarget = "C:\\ORNAVEX\\QXB";

// One file of the distribution and the name it is installed under.
struct DistributionFile {
    std::string_view source;
    std::string_view installed;
};

constexpr DistributionFile czechProgram{"QXB-C.EX_", "QXB.EXE"};
constexpr DistributionFile universalProgram{"QXB-U.EX_", "QXB.EXE"};
constexpr DistributionFile textFiles[] = {
    {"STORY.TE_", "STORY.TEX"},     {"LOKACE10.TE_", "LOKACE10.TEX"}, {"LOKACE0.TE_", "LOKACE0.TEX"},
    {"LOKACE1.TE_", "LOKACE1.TEX"}, {"LOKACE2.TE_", "LOKACE2.TEX"},   {"LOKACE3.TE_", "LOKACE3.TEX"},
};

// The Czech letters whose look tells the edition: all letters on a code
// page 852 screen, letters mixed with symbols on a code page 437 screen.
constexpr std::string_view testLine = "ě š č ř ž ý á í é ú ů"_cp;

// Writes at a cell in a colour of its own.
void writeAt(int column, int row, int ink, std::string_view text)
{
    setTextColour(ink);
    console::writeAt(column, row, text);
}

void writeLine(std::string_view text)
{
    write(text);
    lineEnd();
}

void headingLines()
{
    writeAt(29, 4, colour::cyan, "Instalacni program pro");
    writeAt(30, 5, colour::magenta, "Operation Tarvosk II");
    writeAt(31, 6, colour::lightRed, "Pelvard Droskel");
    writeAt(28, 7, colour::green, "by Ornavex Corporation");
}

void editionScreen()
{
    clearScreen();
    headingLines();
    writeAt(29, 12, colour::lightGreen, testLine);
    writeAt(5, 14, colour::white, "Pokud jsou svetle zelena ceska pismena prokladana znaky, stisknete 'U'");
    writeAt(5, 15, colour::white, " pro univerzalni verzi QXB.");
    writeAt(5, 16, colour::white, "Pokud svetle zeleny text tvori jen pismena s diakritikou, stisknete 'C'");
    writeAt(5, 17, colour::white, " pro diakritickou verzi QXB.");
    writeAt(5, 19, colour::white, "Pro zruseni instalace stisknete jakoukoli jinou klavesu.");
}

[[noreturn]] void cancelScreen()
{
    setTextColour(colour::yellow);
    lineEnd();
    writeLine("  Instalace zrusena uzivatelem.");
    waitKey();
    setTextColour(colour::white);
    endProgram(0);
}

std::string askTarget()
{
    headingLines();
    writeAt(10, 13, colour::red, "Nainstalovat do: C:\\ORNAVEX\\QXB");
    writeAt(10, 15, colour::red, "Zadej cestu [Enter pro navolenou]: ");
    setTextColour(colour::yellow);
    gotoXY(45, 15);
    const ShortString typed = readLine();
    setTextColour(colour::white);
    std::string target = typed.empty() ? std::string(defaultTarget) : std::string(typed.view());
    if (target.back() != '\\') target += '\\';
    return target;
}

void jokeScreen()
{
    clearScreen();
    setTextColour(colour::cyan);
    gotoXY(1, 8);
    writeLine("  Minule jsi si na tomto miste nadsene vybral grafiku, aby te potom");
    writeLine("  malem trefil infarkt, kdyz na tebe na uvod zazaril trapny, graficky");
    writeLine("  vyvedeny napis a po dalsi grafice jakoby se harddisk slehl.");
    writeLine("  V QXB je grafika na stejne vysoke urovni jako v minulem dilu - jedno");
    writeLine("  pismenko jako druhe (o petistemdvacatemtretim nemluve).");
    writeLine("  Presto ti nechci nicit nervy vyberem grafickeho adapteru, a proto");
    writeLine("  ted...");
    waitKey();
}

// KEPT: the three answers name the same speaker and the answer is used for
// nothing, as in the original.
void soundMenu()
{
    for (;;) {
        clearScreen();
        setTextColour(colour::lightGreen);
        gotoXY(1, 4);
        write("    ...vyber zvukovy adapter: ");
        lineEnd();
        lineEnd();
        lineEnd();
        setTextColour(colour::green);
        writeLine("                  '1': PC internal speaker");
        writeLine("                  '2': PC speaker");
        writeLine("                  '3': PC beeper");
        setTextColour(colour::cyan);
        gotoXY(31, 4);
        long answer = 0;
        if (readNumber(answer) && answer >= 1 && answer <= 3) return;
    }
}

// One copy the way the command interpreter showed it: a line for a failure,
// the count of files copied otherwise. Gives false when it failed.
// DEPARTS: a failed copy names its file and the reason on one line, and the
// installation goes on.
bool copyWithReport(std::string_view source, const std::string& targetDir, std::string_view installed)
{
    std::string reason;
    // DEPARTS: an earlier installation's file of the same name in another case
    // is replaced, not left beside the new one for the game to find first.
    const std::string target = fsys::hostPath(hostTargetPath(targetDir + std::string(installed)));
    const bool copied = copyFile(source, target, reason);
    if (copied)
        writeLine("        1 soubor(u) zkopirovano.");
    else
        writeLine(std::string(source) + ": " + reason + " - 0 soubor(u) zkopirovano.");
    showNow();
    return copied;
}

bool copyAll(bool universal, const std::string& targetDir)
{
    clearScreen();
    setTextColour(colour::lightCyan);
    gotoXY(1, 5);
    // DEPARTS: the console draws only where the program waits, so each copy
    // line (and each progress dot of the conversion) is shown as it happens.
    showNow();
    bool allCopied = copyWithReport(universal ? universalProgram.source : czechProgram.source, targetDir,
                                    czechProgram.installed);
    if (!universal) {
        for (const DistributionFile& file : textFiles)
            allCopied = copyWithReport(file.source, targetDir, file.installed) && allCopied;
        return allCopied;
    }
    clearScreen();
    gotoXY(1, 5);
    writeLine("Odstranuji cestinu z textovych souboru. To se nacekas!");
    lineEnd();
    showNow();
    for (const DistributionFile& file : textFiles) convertTextFile(file.source, targetDir + std::string(file.installed));
    return allCopied;
}

void closingScreen(std::string targetDir)
{
    targetDir.pop_back();  // the final backslash
    clearScreen();
    lineEnd();
    setTextColour(colour::yellow);
    writeLine("  Instalace Operation Tarvosk II - Pelvard Droskel ukoncena.");
    lineEnd();
    setTextColour(colour::green);
    writeLine("  Program byl nainstalovan do " + targetDir + ".");
    writeLine("  Pokud doslo k chybe, zkus uvolnit pamet a zpustit instalaci znovu.");
    writeLine("  Aktivni disk musi byt jednotka s instalacni disketou.");
    // KEPT: a target long enough to wrap pushes the two lines after it down
    // to row 8 and beyond, where the text from row 8 overwrites them, as in
    // the original.
    gotoXY(1, 8);
    setTextColour(colour::magenta);
    writeLine("  Hru spustis v adresari, kam jsi ji nainstaloval. Kdyz se ti nebude libit,");
    writeLine("  nic si z toho nedelej - nam se taky nelibi, a presto jsme ji dopsali.");
    lineEnd();
    lineEnd();
    setTextColour(colour::red);
    writeLine("  Preju hodne zabavy pri vyhlazovani ucitelskeho sboru!");
    lineEnd();
    writeLine("                                      Ornavex Corporation");
    lineEnd();
    lineEnd();
    setTextColour(colour::cyan);
    writeLine("  Vzkaz vsem, kterym se QXA nelibilo: bez obav tento dil nahrajte - je");
    writeLine("  stejne blby jako predchozi. Rozhodne butete mit na co nadavat.");
    lineEnd();
    lineEnd();
    setTextColour(colour::lightBlue);
    writeLine("P.S.:   Pokud nebudes rozumet nekterym vtipum ve hre, nic si z toho nedelej.");
    writeLine("        Jsou spojeny s udalostmi znamymi jen autorovi a jeho blizkemu okoli.");
    writeLine("P.P.S.: Pokud budes nadavat na pomale nahravani popisu lokaci, kup si");
    writeLine("        rychlejsi harddisk a v klidu nadavej dal.");
    waitKey();
    setTextColour(colour::white);
}

}  // namespace

int installMain()
{
    editionScreen();
    const unsigned char edition = upperCase(readKey());
    clearScreen();
    if (edition != 'U' && edition != 'C') cancelScreen();

    const std::string targetDir = askTarget();
    makeTargetDirectories(targetDir);
    jokeScreen();
    soundMenu();
    const bool allCopied = copyAll(edition == 'U', targetDir);
    closingScreen(targetDir);
    // DEPARTS: a failed copy still gets the closing screen, but the installer
    // ends with exit code 1, not 0, so whoever ran it learns of the failure.
    return allCopied ? 0 : 1;
}

}  // namespace qxb::installer
