// The VGA colours as a 256-colour and a direct-colour terminal receive them,
// and the choice between them and the terminal's own palette.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "console/screen_model.h"
#include "console/terminal/terminal_paint.h"
#include "console/vga/vga.h"

namespace {

using qxb::console::Cell;
using qxb::console::ScreenModel;
using namespace qxb::console::terminal;

std::array<wchar_t, 256> asciiGlyphs()
{
    std::array<wchar_t, 256> glyph{};
    for (std::size_t b = 0; b < glyph.size(); ++b) glyph[b] = b >= 32 && b < 127 ? static_cast<wchar_t>(b) : L'?';
    glyph[0xCD] = L'\u2550';  // ═
    return glyph;
}

TEST(TerminalPaint, TheVgaColoursAndTheirNearestTableEntries)
{
    // Cube entries (levels 0, 95, 135, 175, 215, 255) and, for the two greys,
    // the grey ramp (88 and 168 lie nearer than the cube's 95 and 175).
    const int entry[16] = {16, 19, 34, 37, 124, 127, 130, 248, 240, 63, 83, 87, 203, 207, 227, 231};
    for (int c = 0; c < 16; ++c) EXPECT_EQ(entry[c], nearestCubeEntry(qxb::console::vga::colourRgb(c))) << "colour " << c;
}

TEST(TerminalPaint, WhichColoursGoOut)
{
    struct Row {
        ColourFacts facts;
        ColourOutput expected;
    };
    const Row rows[] = {
        {{256, false, nullptr, nullptr}, ColourOutput::cube256},
        {{256, false, "truecolor", nullptr}, ColourOutput::direct},
        {{256, false, "24bit", nullptr}, ColourOutput::direct},
        {{8, false, "TrueColor", nullptr}, ColourOutput::direct},
        {{256, true, nullptr, nullptr}, ColourOutput::direct},        // terminfo's RGB
        {{0x1000000, false, nullptr, nullptr}, ColourOutput::direct},  // a *-direct entry
        {{256, false, "yes", nullptr}, ColourOutput::cube256},
        {{16, false, nullptr, nullptr}, ColourOutput::palette},
        {{8, false, nullptr, nullptr}, ColourOutput::palette},
        {{0, false, "truecolor", nullptr}, ColourOutput::palette},  // no colours at all
        {{256, false, "truecolor", "terminal"}, ColourOutput::palette},
        {{256, true, nullptr, "Terminal"}, ColourOutput::palette},
        {{8, false, nullptr, "256"}, ColourOutput::cube256},
        {{256, false, nullptr, "rgb"}, ColourOutput::direct},
        {{256, false, "truecolor", "something"}, ColourOutput::direct},  // an unknown choice is no choice
    };
    for (const Row& r : rows)
        EXPECT_EQ(r.expected, chooseColourOutput(r.facts))
            << r.facts.colours << " colours, rgb " << r.facts.rgb << ", COLORTERM "
            << (r.facts.colorterm != nullptr ? r.facts.colorterm : "-") << ", QXB_PALETTE "
            << (r.facts.choice != nullptr ? r.facts.choice : "-");
}

// A title-screen cell: brown frame on blue, the way both kinds of terminal
// receive it, and a change of only the text colour afterwards.
TEST(TerminalPaint, ChangedCellsGoOutInTheVgaColours)
{
    const auto glyph = asciiGlyphs();
    for (const ColourOutput output : {ColourOutput::cube256, ColourOutput::direct}) {
        const bool direct = output == ColourOutput::direct;
        ScreenModel model;
        PaintState state;
        std::string out;
        paint(model, glyph, output, state, out, false);
        // The first painting: every cell, from an unknown pen.
        EXPECT_EQ(0u, out.find(direct ? "\033[1;1H\033[0;38;2;170;170;170;48;2;0;0;0m " : "\033[1;1H\033[0;38;5;248;48;5;16m "))
            << out.substr(0, 40);
        EXPECT_EQ(std::string::npos, out.find("\033[1m")) << "bold";

        // Nothing changed: nothing goes out.
        out.clear();
        paint(model, glyph, output, state, out, false);
        EXPECT_EQ("", out);

        model.setTextColour(6);
        model.setBackground(1);
        model.gotoXY(7, 2);
        model.writeChar(0xCD);
        model.setTextColour(14);
        model.writeChar('X');
        paint(model, glyph, output, state, out, false);
        EXPECT_EQ(direct ? "\033[2;7H\033[38;2;170;85;0;48;2;0;0;170m\u2550\033[38;2;255;255;85mX"
                         : "\033[2;7H\033[38;5;130;48;5;19m\u2550\033[38;5;227mX",
                  out);

        // Blink on and off again, and the cursor hidden.
        out.clear();
        model.setTextColour(14 | 0x80);
        model.gotoXY(20, 3);
        model.writeChar('B');
        model.setTextColour(14);
        model.writeChar('b');
        model.setCursorVisible(false);
        paint(model, glyph, output, state, out, false);
        EXPECT_EQ("\033[3;20H\033[5mB\033[25mb\033[?25l", out);
    }
}

// A screen model and what its terminal shows; each repaint gives the bytes
// that went out.
struct Screen {
    std::array<wchar_t, 256> glyph = asciiGlyphs();
    ScreenModel model;
    PaintState state;
    bool eraseFills = false;

    std::string repaint()
    {
        std::string out;
        paint(model, glyph, ColourOutput::cube256, state, out, eraseFills);
        return out;
    }
    // Writes `text` at column, row and puts the cursor home again.
    void writeAt(int column, int row, const char* text)
    {
        model.gotoXY(column, row);
        model.write(text);
        model.gotoXY(1, 1);
    }
};

TEST(TerminalPaint, TheCursorIsPlacedAgainAfterTheLastColumnAndForAMove)
{
    Screen screen;
    screen.repaint();
    // The last cell of row 1 and the first of row 2: after column 80 the
    // terminal's cursor waits to wrap, so row 2 is addressed.
    screen.model.gotoXY(80, 1);
    screen.model.write("ab");
    EXPECT_EQ("\033[1;80Ha\033[2;1Hb", screen.repaint());
    // Only the cursor moves.
    screen.model.gotoXY(40, 13);
    EXPECT_EQ("\033[13;40H", screen.repaint());
    // Everything forgotten (a resize): the whole screen again, the pen anew.
    screen.state = PaintState{};
    const std::string out = screen.repaint();
    EXPECT_EQ(0u, out.find("\033[1;1H\033[0;38;5;248;48;5;16m"));
    EXPECT_NE(std::string::npos, out.find("\033[?25h"));
}

// Shorter ways for the same picture: a blank end of a row as one erase
// where the erase fills with the current background, a short unchanged gap
// written again instead of a cursor move.
TEST(TerminalPaint, BlankEndsOfRowsAreErasedAndShortGapsWrittenThrough)
{
    Screen screen;
    screen.model.setBackground(1);
    screen.model.clear();
    // Without bce every cell is written.
    EXPECT_GT(screen.repaint().size(), 2000u);
    screen.state = PaintState{};
    screen.eraseFills = true;
    const std::string out = screen.repaint();
    EXPECT_EQ(0u, out.find("\033[1;1H\033[0;38;5;248;48;5;19m\033[K\033[2;1H\033[K")) << out.substr(0, 60);
    EXPECT_LT(out.size(), 25u * 12u + 40u);

    // A row of text, then a shorter one in its place: the rest is erased.
    screen.writeAt(1, 3, "abcdefghijklmnopqrstuvwxyz");
    screen.repaint();
    screen.writeAt(1, 3, "ABC                       ");
    EXPECT_EQ("\033[3;1HABC\033[K\033[1;1H", screen.repaint());
    // Two changes two cells apart: the gap goes again, no cursor move; far
    // apart, the cursor moves.
    screen.writeAt(10, 5, "x  y");
    EXPECT_EQ("\033[5;10Hx  y\033[1;1H", screen.repaint());
    screen.writeAt(30, 5, "p");
    screen.writeAt(40, 5, "q");
    EXPECT_EQ("\033[5;30Hp\033[5;40Hq\033[1;1H", screen.repaint());
}

}  // namespace
