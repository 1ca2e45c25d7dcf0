// The three opening screens: the typed title on a framed blue page, the
// "Help" rain with the premise and the credits, and the six story pages.
#include <array>
#include <string_view>

#include "console/console.h"
#include "game/core/effects.h"
#include "game/screens/screens.h"
#include "game/shell/shell.h"
#include "game/world/floors.h"
#include "game/world/world.h"
#include "textfiles/cptext.h"

namespace qxb {
namespace {

namespace con = console;

namespace colour = console::colour;

// --- The title screen ----------------------------------------------------

inline constexpr std::string_view titleLine = "* * *  O P E R A T I O N   T A R V O S K  II  * * *"_cp;
inline constexpr std::string_view subtitle = "---  Pelvard     Droskel  ---"_cp;
inline constexpr std::string_view creditLine = tr<"Zbastlila Ornavex Corporation roku 1996",
                                                  "Botched up by Ornavex Corporation, 1996">;
static_assert(creditLine.size() == 39, "the credit line fills 39 columns");

// Character i (from 1) of the title lands in column titleColumn + i - 1.
inline constexpr int titleColumn = 14;
inline constexpr int titleRow = 8;
inline constexpr unsigned titleHertz = 200;
inline constexpr unsigned titleToneMs = 50;
inline constexpr unsigned titlePauseMs = 50;

// Character i (from 1) of the subtitle lands in column subtitleBase + i.
inline constexpr int subtitleBase = 23;
inline constexpr int subtitleRow = 10;
inline constexpr unsigned subtitleHertz = 180;
inline constexpr unsigned subtitleToneMs = 50;
inline constexpr unsigned subtitlePauseMs = 40;

// Character j (from 1) of the credit line lands in column creditBase + j.
inline constexpr int creditBase = 20;
inline constexpr int creditRow = 22;
inline constexpr unsigned creditHertz = 250;
inline constexpr unsigned creditToneMs = 50;
inline constexpr unsigned creditPauseMs = 60;

inline constexpr unsigned afterFrameMs = 500;
inline constexpr unsigned afterTitleMs = 500;
inline constexpr unsigned afterSubtitleMs = 800;

// The shading that runs ahead of the typed texts.
inline constexpr char lightShade = cpChar<"▒">();
inline constexpr char darkShade = cpChar<"▓">();
inline constexpr char rightArrow = cpChar<"»">();
inline constexpr char leftArrow = cpChar<"«">();

// Writes one character that is decoration, not text.
void writeDecoration(int column, int row, char c)
{
    con::decoration(true);
    con::writeAt(column, row, c);
    con::decoration(false);
}

// Starts the tone for a character that is not a space.
void toneUnlessSpace(bool sounds, unsigned hertz)
{
    if (sounds) con::toneOn(hertz);
}

// The title line, typed from left to right with a shade running ahead.
void typeTitleLine()
{
    con::gotoXY(titleColumn, titleRow);
    con::setTextColour(colour::lightRed);
    for (std::size_t i = 0; i < titleLine.size(); ++i) {
        const char c = titleLine[i];
        toneUnlessSpace(c != ' ', titleHertz);
        con::delay(titleToneMs);
        con::decoration(isOrnament(titleLine, i));
        con::writeChar(c);
        con::decoration(false);
        con::toneOff();
        con::writeChar(lightShade);
        con::gotoXY(titleColumn + static_cast<int>(i) + 1, titleRow);  // back onto the shade
        con::delay(titlePauseMs);
    }
    con::writeChar(' ');  // over the last shade
}

// The subtitle, typed from right to left with a dark shade running ahead.
void typeSubtitle()
{
    for (int i = static_cast<int>(subtitle.size()); i >= 1; --i) {
        const char c = subtitle[static_cast<std::size_t>(i - 1)];
        toneUnlessSpace(c != ' ', subtitleHertz);
        con::delay(subtitleToneMs);
        con::decoration(isOrnament(subtitle, static_cast<std::size_t>(i - 1)));
        con::writeAt(subtitleBase + i, subtitleRow, c);
        con::decoration(false);
        con::toneOff();
        con::writeAt(subtitleBase + i - 1, subtitleRow, darkShade);
        con::delay(subtitlePauseMs);
    }
    con::writeAt(subtitleBase, subtitleRow, ' ');  // over the last shade
}

// The credit line, written from both ends at once; arrows run ahead of the
// two halves until they meet in the middle.
void typeCreditLine()
{
    const int length = static_cast<int>(creditLine.size());
    const int steps = (length + 1) / 2;
    for (int i = 1; i <= steps; ++i) {
        const int mirror = length - i + 1;  // the character coming from the right
        const char left = creditLine[static_cast<std::size_t>(i - 1)];
        const char right = creditLine[static_cast<std::size_t>(mirror - 1)];
        toneUnlessSpace(left != ' ' || right != ' ', creditHertz);
        con::delay(creditToneMs);
        con::writeAt(creditBase + i, creditRow, left);
        if (i != steps) writeDecoration(creditBase + i + 1, creditRow, rightArrow);
        // DEPARTS: the middle character of an odd length is written once, from
        // the left, not twice into the same cell; the screen is the same.
        if (mirror != i) {
            con::writeAt(creditBase + mirror, creditRow, right);
            if (i != steps) writeDecoration(creditBase + mirror - 1, creditRow, leftArrow);
        }
        con::toneOff();
        con::delay(creditPauseMs);
    }
}

// --- The intro screen ----------------------------------------------------

inline constexpr std::string_view rainWord = "Help"_cp;
// What the rain stands for, said once to a reader in its place.
inline constexpr std::string_view rainCry = "Help!"_cp;
inline constexpr int rainColours = 15;       // text colours 1 to 15
inline constexpr int rainWordsPerColour = 20;
inline constexpr unsigned rainColumns = 75;  // the word starts in column 1..75
inline constexpr unsigned rainRows = 23;     // on row 1..23
inline constexpr unsigned rainWordMs = 30;

// The premise in a yellow-on-blue box, each row filled to boxWidth.
inline constexpr int boxColumn = 20;
inline constexpr int boxFirstRow = 5;
inline constexpr std::size_t boxWidth = 42;
inline constexpr std::array<std::string_view, 5> boxRows = {
    ""_cp,
    tr<"  ...volají studenti Gymnázia Bradlavská", "  ...cry the students of Bradlavska">,
    tr<"     poté, co znovu obživl postrach", "     Grammar School, for their terror is">,
    tr<"     tohoto ústavu: OLGA KRYSÁKOVÁ & SPOL", "     back: OLGA RATTENBURY & CO">,
    ""_cp,
};

// The credits on a green band, each row filled to bandWidth; the empty
// rows show the background only.
inline constexpr int bandColumn = 18;
inline constexpr int bandFirstRow = 14;
inline constexpr std::size_t bandWidth = 47;
struct BandRow {
    std::string_view text;
    int colour;
};
inline constexpr std::array<BandRow, 5> bandRows = {{
    {""_cp, colour::red},
    {"        Ornavex Corporation presents:"_cp, colour::red},
    {""_cp, colour::red},
    {"  OPERATION  TARVOSK II - PELVARD  DROSKEL"_cp, colour::blue},
    {""_cp, colour::red},
}};

// DEPARTS: the English edition mends the original's English ("play
// introduction", "to yes") for its native readers, and moves the longer
// question two columns left so that it stays centred under the band.
inline constexpr std::string_view question =
    tr<"  Do you want to play introduction?  ", "  Do you want to play the introduction?  ">;
inline constexpr std::string_view yesHint = tr<"  'Y' to yes  ", "  'Y' for yes  ">;
inline constexpr int questionColumn = englishEdition ? 21 : 23;
inline constexpr int questionRow = 22;
inline constexpr int yesHintColumn = 33;
inline constexpr int yesHintRow = 23;
inline constexpr int answerColumn = 42;
inline constexpr int answerRow = 24;

template <std::size_t Rows>
constexpr bool rowsFit(const std::array<std::string_view, Rows>& rows, std::size_t width)
{
    for (auto row : rows)
        if (row.size() > width) return false;
    return true;
}
static_assert(rowsFit(boxRows, boxWidth), "a row of the intro box is wider than the box");
static_assert(bandRows[1].text.size() <= bandWidth && bandRows[3].text.size() <= bandWidth);

// Writes a text at a position and fills it with spaces to `width`.
void writeFilled(int column, int row, std::string_view text, std::size_t width)
{
    con::gotoXY(column, row);
    con::write(text);
    for (std::size_t n = text.size(); n < width; ++n) con::writeChar(' ');
}

// "Help" in every colour at random places until 300 words are out or a key
// waits; the key stays for the question.
void helpRain()
{
    for (int c = 1; c <= rainColours; ++c) {
        for (int word = 0; word < rainWordsPerColour; ++word) {
            con::seedRandomFromClock();
            const int column = 1 + static_cast<int>(con::randomBelow(rainColumns));
            const int row = 1 + static_cast<int>(con::randomBelow(rainRows));
            con::setTextColour(c);
            con::gotoXY(column, row);
            con::write(rainWord);
            con::delay(rainWordMs);
            if (con::keyWaiting()) return;
        }
    }
}

// --- The story pages -----------------------------------------------------

inline constexpr std::array<std::string_view, 6> storyLabels = {
    "Story_0"_cp, "Story_1"_cp, "Story_2"_cp, "Story_3"_cp, "Story_4"_cp, "Story_5"_cp,
};

// Every opening screen ends in white on black with the cursor shown.
void restoreColours()
{
    con::setTextColour(colour::white);
    con::setBackground(colour::black);
    con::showCursor();
}

}  // namespace

// The framed blue title page: the title typed in, the subtitle typed
// backwards, the credit line closing from both ends; then a key.
void titleScreen()
{
    con::hideCursor();
    con::setBackground(colour::blue);
    con::clearScreen();
    con::setTextColour(colour::brown);
    expandPageFrame(pageFrameInside);
    con::delay(afterFrameMs);

    typeTitleLine();
    con::delay(afterTitleMs);
    con::setTextColour(colour::magenta);
    typeSubtitle();
    con::delay(afterSubtitleMs);
    con::setTextColour(colour::cyan);
    typeCreditLine();

    // DEPARTS: no anti-tamper check guards the texts of this page.
    con::waitKey();
    restoreColours();  // the intro clears the screen, not this page
}

// The rain of "Help", the premise and the credits, and the question whether
// to play the introduction; true when the answer is Y, J or A.
bool introScreen()
{
    con::hideCursor();
    con::setBackground(colour::black);
    con::clearScreen();
    con::decoration(true, rainCry);
    helpRain();
    con::decoration(false);

    con::setTextColour(colour::yellow);
    con::setBackground(colour::blue);
    for (std::size_t i = 0; i < boxRows.size(); ++i)
        writeFilled(boxColumn, boxFirstRow + static_cast<int>(i), boxRows[i], boxWidth);

    con::setBackground(colour::green);
    for (std::size_t i = 0; i < bandRows.size(); ++i) {
        con::setTextColour(bandRows[i].colour);
        writeFilled(bandColumn, bandFirstRow + static_cast<int>(i), bandRows[i].text, bandWidth);
    }

    con::setBackground(colour::black);
    con::setTextColour(colour::yellow);
    con::gotoXY(questionColumn, questionRow);
    con::write(question);
    con::setTextColour(colour::blink + colour::magenta);
    con::gotoXY(yesHintColumn, yesHintRow);
    con::write(yesHint);

    // DEPARTS: no anti-tamper check guards the texts of this screen.
    con::gotoXY(answerColumn, answerRow);
    con::expectInput(con::Input::choice,
                     tr<"[Y, J nebo A = ano; Enter nebo jiná klávesa = ne]", "[Y, J or A = yes; Enter or any other key = no]">);
    unsigned char key = con::readKey();
    // DEPARTS: an arrow or function key is a no taken whole, both its codes,
    // so that its second code does not reach the next page or the prompt.
    if (key == con::key::extended) {
        con::readKey();
    } else if (key >= 'a' && key <= 'z') {
        key = static_cast<unsigned char>(key - 'a' + 'A');
    }
    const bool yes = key == 'Y' || key == 'J' || key == 'A';

    restoreColours();
    return yes;
}

// The six framed pages of "story.tex", each ended by a key.
void storyPages()
{
    con::hideCursor();
    con::setBackground(colour::blue);
    for (std::string_view label : storyLabels) {
        showSection(storyFile, label);
        con::waitKey();
    }
    con::setBackground(colour::black);
    con::setTextColour(colour::white);
    con::clearScreen();
    con::showCursor();
}

}  // namespace qxb
