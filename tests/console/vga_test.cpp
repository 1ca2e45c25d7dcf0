// The VGA text mode's pixels: frames join across cells, the ninth column,
// the colours, the blink and the cursor, and a glyph for every byte of both
// code pages.
#include <gtest/gtest.h>

#include <set>
#include <string_view>
#include <vector>

#include "console/screen_model.h"
#include "console/vga/font.h"
#include "console/vga/vga.h"

namespace qxb {
namespace {

using console::ScreenModel;
using namespace console::vga;

// The tests on joined frames, the ninth column and the font loop over both pages; those on
// colours, blinking and the cursor draw with cp852 alone.
constexpr CodePage bothPages[] = {CodePage::cp852, CodePage::cp437};

// One picture of the whole screen, stored row by row. The vector gets its full size here because
// renderFrame draws into a buffer it is handed.
struct Frame {
    std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(framePixels);

    // x 0..8 and y 0..15 inside the cell at column, row (from 1).
    std::uint32_t at(int column, int row, int x, int y) const
    {
        // Cells count from 1 and pixels from 0, hence the two subtractions. With cells 9 wide and
        // 16 high, cell (2, 1) starts at index 9 and cell (1, 2) at 16 * frameWidth. Nothing
        // checks the range, so callers must stay on the screen.
        return pixels[static_cast<std::size_t>(((row - 1) * cellHeight + y) * frameWidth + (column - 1) * cellWidth + x)];
    }
};

Frame render(const ScreenModel& model, CodePage page, BlinkPhase phase = {})
{
    Frame frame;
    renderFrame(model, page, phase, frame.pixels);
    return frame;
}

// Bit 7 of a glyph line is its leftmost pixel: x 0 tests 0x80 and x 7 tests 0x01. A glyph has no
// ninth bit, so x 8 shifts the mask to nothing and reads as no ink; callers work out the ninth
// column themselves.
bool inked(const Glyph& glyph, int x, int y) { return (glyph[static_cast<std::size_t>(y)] & (0x80 >> x)) != 0; }

// A frame of double lines around one cell, and single lines around one,
// each written row by row as on the title screen.
ScreenModel framedBoxes()
{
    ScreenModel model;
    // Colour 15 is drawn as 0xFFFFFF, the exact value the joining test takes for ink.
    model.setTextColour(15);
    // The double box takes columns 1 to 4 and the single one columns 6 to 9, with column 5 blank
    // between them. The joining test finds the boxes by these positions, so a change here must be
    // made there too.
    const std::string_view rows[] = {
        "\xC9\xCD\xCD\xBB \xDA\xC4\xC4\xBF",
        "\xBA  \xBA \xB3  \xB3",
        "\xC8\xCD\xCD\xBC \xC0\xC4\xC4\xD9",
    };
    for (int r = 0; r < 3; ++r) {
        model.gotoXY(1, r + 1);
        model.write(rows[r]);
    }
    return model;
}

TEST(VgaFrame, FrameLinesJoinAcrossCellsInBothCodePages)
{
    // Writing the last row leaves the cursor in column 10, beyond the columns read below, so its
    // underline cannot be taken for a stroke of a frame.
    const ScreenModel model = framedBoxes();
    for (CodePage page : bothPages) {
        SCOPED_TRACE(page == CodePage::cp852 ? "cp852" : "cp437");
        const Frame frame = render(model, page);
        const auto ink = [&](int column, int row, int x, int y) { return frame.at(column, row, x, y) == 0xFFFFFF; };
        for (int firstColumn : {1, 6}) {
            // Along the top and bottom edges: where a line leaves a cell at
            // its eighth pixel it goes on through the ninth into the next
            // cell's first, and only there.
            for (int row : {1, 3})
                for (int column = firstColumn; column < firstColumn + 3; ++column) {
                    // Counting the lit lines keeps the comparisons from passing on nothing: two
                    // empty cells would agree on every line. The right corner is left out of the
                    // loop, since its line ends there and has no neighbour to enter.
                    int lines = 0;
                    for (int y = 0; y < cellHeight; ++y) {
                        const bool left = ink(column, row, 7, y);
                        lines += left ? 1 : 0;
                        EXPECT_EQ(ink(column, row, 8, y), left) << "column " << column << " row " << row << " line " << y;
                        EXPECT_EQ(ink(column + 1, row, 0, y), left) << "column " << column << " row " << row << " line " << y;
                    }
                    EXPECT_GT(lines, 0) << "column " << column << " row " << row;
                }
            // Down the sides: the strokes leaving a cell's last line enter
            // the next row's cell at its first.
            for (int column : {firstColumn, firstColumn + 3})
                for (int row = 1; row < 3; ++row) {
                    // Rows 1 and 2 are each compared with the row beneath, which covers both
                    // corners and the side between them. The count again rules out agreement
                    // between blank cells.
                    int strokes = 0;
                    for (int x = 0; x < cellWidth; ++x) {
                        const bool above = ink(column, row, x, cellHeight - 1);
                        strokes += above ? 1 : 0;
                        EXPECT_EQ(ink(column, row + 1, x, 0), above) << "column " << column << " row " << row << " x " << x;
                    }
                    EXPECT_GT(strokes, 0) << "column " << column << " row " << row;
                }
        }
        // The double lines are double.
        int strokes = 0;
        // Counts the right edges of strokes in the left side of the double box, halfway down the
        // cell: a lit pixel whose right neighbour is dark ends a stroke. Strokes at x 2 and x 5
        // would give 2, however thick they are, while a solid bar would give 1.
        for (int x = 0; x < glyphWidth; ++x) strokes += ink(1, 2, x, 8) && !ink(1, 2, x + 1, 8) ? 1 : 0;
        EXPECT_EQ(strokes, 2);
    }
}

TEST(VgaFrame, TheNinthColumnRepeatsTheEighthOnlyForLineGraphics)
{
    for (CodePage page : bothPages)
        for (int byte = 0; byte < 256; ++byte) {
            ScreenModel model;
            model.setTextColour(14);
            model.setBackground(1);
            model.setCursorVisible(false);
            // The test needs bytes such as 7, 10 and 13 to be stored as cells like the others, not
            // acted on as control codes.
            model.writeChar(static_cast<unsigned char>(byte));
            const Frame frame = render(model, page);
            const Glyph& glyph = glyphs(page)[static_cast<std::size_t>(byte)];
            const bool repeats = byte >= 0xC0 && byte <= 0xDF;
            for (int y = 0; y < cellHeight; ++y) {
                const std::uint32_t expected = repeats && inked(glyph, 7, y) ? colourRgb(14) : colourRgb(1);
                ASSERT_EQ(frame.at(1, 1, 8, y), expected) << "byte " << byte << " line " << y;
            }
        }
}

TEST(VgaFrame, EveryColourPairDrawsTheGlyphInItsColours)
{
    ScreenModel model;
    model.setCursorVisible(false);
    for (int background = 0; background < 8; ++background)
        for (int foreground = 0; foreground < 16; ++foreground) {
            model.setTextColour(foreground);
            model.setBackground(background);
            // The 128 pairs share one screen: the foreground gives the column and the background
            // the row, so 14 on 1 stands at column 15, row 2. The loops that check the pixels use
            // the same mapping.
            model.gotoXY(foreground + 1, background + 1);
            model.writeChar('W');
        }
    const Glyph& w = glyphs(CodePage::cp852)['W'];
    const Frame frame = render(model, CodePage::cp852);
    for (int background = 0; background < 8; ++background)
        for (int foreground = 0; foreground < 16; ++foreground)
            for (int y = 0; y < cellHeight; ++y)
                for (int x = 0; x < cellWidth; ++x) {
                    // 'W' is no line graphic, so its ninth column must show the background. Where
                    // foreground and background are equal the whole cell comes out in one colour.
                    const bool ink = x < glyphWidth && inked(w, x, y);
                    ASSERT_EQ(frame.at(foreground + 1, background + 1, x, y),
                              palette[static_cast<std::size_t>(ink ? foreground : background)])
                        << foreground << " on " << background << " at " << x << "," << y;
                }
}

TEST(VgaFrame, ThePaletteIsTheVgasWithItsBrown)
{
    EXPECT_EQ(palette[6], 0xAA5500u);  // not the dark yellow 0xAAAA00 of the raw 6-bit values
    EXPECT_EQ(palette[7], 0xAAAAAAu);
    EXPECT_EQ(palette[8], 0x555555u);
    EXPECT_EQ(palette[14], 0xFFFF55u);
    // A set drops duplicates, so a size of 16 proves that no two colours are the same.
    EXPECT_EQ(std::set<std::uint32_t>(palette.begin(), palette.end()).size(), 16u);
}

TEST(VgaBlink, TheHiddenPhaseHidesExactlyTheBlinkingCells)
{
    ScreenModel model;
    model.setCursorVisible(false);
    // Bit 7 of the text colour asks for blinking and the low four bits still hold the colour, so
    // the first word differs from the second in nothing but the blink. It fills columns 1 to 5,
    // its steady twin columns 6 to 10.
    model.setTextColour(13 | 0x80);
    model.setBackground(2);
    model.write("Hlava");
    model.setTextColour(13);
    model.write("Hlava");
    const Frame shown = render(model, CodePage::cp852, {.textShown = true, .cursorShown = true});
    const Frame hidden = render(model, CodePage::cp852, {.textShown = false, .cursorShown = true});
    for (int column = 1; column <= 10; ++column)
        for (int y = 0; y < cellHeight; ++y)
            for (int x = 0; x < cellWidth; ++x) {
                // Shown, a blinking cell looks as its steady twin.
                if (column <= 5) {
                    ASSERT_EQ(shown.at(column, 1, x, y), shown.at(column + 5, 1, x, y));
                }
                // A hidden cell falls back to its background, colour 2, over all its pixels, and
                // the steady cells must not change at all.
                const std::uint32_t expected = column <= 5 ? colourRgb(2) : shown.at(column, 1, x, y);
                ASSERT_EQ(hidden.at(column, 1, x, y), expected) << "column " << column << " at " << x << "," << y;
            }
    // With the cursor switched off in the model, its phase must make no difference to the picture.
    EXPECT_EQ(shown.pixels, render(model, CodePage::cp852, {.textShown = true, .cursorShown = false}).pixels);
}

TEST(VgaBlink, PhasesTurnAtTheVgasFrameCounts)
{
    // 70 frames a second: the text turns every 16 frames (228.57 ms), the
    // cursor every 8 (114.29 ms), and the cursor goes out with the text:
    // both shown, both hidden, the cursor alone, the text alone.
    struct Case {
        std::uint64_t ms;
        BlinkPhase phase;
    };
    // The times are the whole milliseconds on either side of a turn. Frame 8 begins at 114.29 ms,
    // so 114 still belongs to the old phase and 115 to the new one. The text first turns at frame
    // 8 and then every 16 frames, at 24 (342.86 ms) and 40 (571.43 ms).
    const Case cases[] = {
        {0, {true, true}},     {114, {true, true}},  {115, {false, false}}, {228, {false, false}},
        {229, {false, true}},  {342, {false, true}}, {343, {true, false}},  {457, {true, false}},
        {458, {true, true}},   {571, {true, true}},  {572, {false, false}},
    };
    for (const Case& c : cases) {
        const BlinkPhase phase = phaseAt(c.ms);
        EXPECT_EQ(phase.textShown, c.phase.textShown) << c.ms << " ms";
        EXPECT_EQ(phase.cursorShown, c.phase.cursorShown) << c.ms << " ms";
    }
    EXPECT_EQ(nextPhaseTurn(0, {.text = true, .cursor = false}), 115u);
    // 115 is itself the time of a turn. The answer must lie after the time asked about, or a
    // caller that sleeps until the next turn would wake at once, again and again.
    EXPECT_EQ(nextPhaseTurn(115, {.text = true, .cursor = false}), 343u);
    EXPECT_EQ(nextPhaseTurn(343, {.text = true, .cursor = false}), 572u);
    EXPECT_EQ(nextPhaseTurn(0, {.text = false, .cursor = true}), 115u);
    EXPECT_EQ(nextPhaseTurn(115, {.text = false, .cursor = true}), 229u);
    // When both blink, the nearer of the two turns counts.
    EXPECT_EQ(nextPhaseTurn(114, {.text = true, .cursor = true}), 115u);
    // With nothing blinking there is no turn to wait for, so the result is empty. The loop below
    // may dereference it because it always asks with something blinking.
    EXPECT_EQ(nextPhaseTurn(5000, {}), std::nullopt);
    // Every turn is a change of what shows, and nothing changes before it.
    for (std::uint64_t ms = 0; ms < 2000; ms += 7) {
        const std::uint64_t turn = *nextPhaseTurn(ms, {.text = true, .cursor = false});
        EXPECT_NE(phaseAt(turn).textShown, phaseAt(ms).textShown) << ms;
        EXPECT_EQ(phaseAt(turn - 1).textShown, phaseAt(ms).textShown) << ms;
        const std::uint64_t cursorTurn = *nextPhaseTurn(ms, {.text = false, .cursor = true});
        EXPECT_NE(phaseAt(cursorTurn).cursorShown, phaseAt(ms).cursorShown) << ms;
        EXPECT_EQ(phaseAt(cursorTurn - 1).cursorShown, phaseAt(ms).cursorShown) << ms;
    }
}

TEST(VgaBlink, OnlyAVisibleBlinkingGlyphOrTheCursorBlinks)
{
    struct Case {
        std::string_view what;
        unsigned char ch;
        int colour;
        int background;
        bool cursor;
        bool text;
    };
    // Blinking text counts when hiding it would change a pixel: a space has no ink to hide, and
    // colour 4 on background 4 looks the same in both phases. The cursor row has a steady space,
    // so the two answers are seen to be independent.
    const Case cases[] = {
        {"steady text", 'A', 15, 0, false, false},
        {"a blinking space", ' ', 15 | 0x80, 1, false, false},
        {"blinking text on its own colour", 'A', 4 | 0x80, 4, false, false},
        {"blinking text", 'A', 15 | 0x80, 0, false, true},
        {"the cursor", ' ', 7, 0, true, false},
    };
    for (const Case& c : cases) {
        ScreenModel model;
        model.setCursorVisible(c.cursor);
        model.setTextColour(c.colour);
        model.setBackground(c.background);
        model.gotoXY(40, 12);
        model.writeChar(c.ch);
        const Blinking blinking = whatBlinks(model, CodePage::cp852);
        EXPECT_EQ(blinking.text, c.text) << c.what;
        EXPECT_EQ(blinking.cursor, c.cursor) << c.what;
    }
}

TEST(VgaCursor, AnUnderlineOnItsCellInTheTextColourWhileShown)
{
    // The two characters take the two cases of the ninth column: under 'a' the underline is eight
    // pixels wide, under the line graphic 0xC4 it runs through the ninth as well.
    for (const unsigned char ch : {static_cast<unsigned char>('a'), static_cast<unsigned char>(0xC4)}) {
        ScreenModel model;
        model.setTextColour(12);
        model.setBackground(1);
        model.gotoXY(80, 24);
        model.writeChar(ch);
        // Writing in column 80 moved the cursor on to the next row, so it has to be put back on
        // the cell under test.
        model.gotoXY(80, 24);
        const Frame on = render(model, CodePage::cp852, {true, true});
        const Frame off = render(model, CodePage::cp852, {true, false});
        model.setCursorVisible(false);
        const Frame hidden = render(model, CodePage::cp852, {true, true});
        const Glyph& glyph = glyphs(CodePage::cp852)[ch];
        for (int y = 0; y < cellHeight; ++y)
            for (int x = 0; x < cellWidth; ++x) {
                // For x 8 the glyph has no pixel of its own: 0xC4 repeats its eighth there, and
                // 'a' has none.
                const bool glyphInk =
                    x < glyphWidth ? inked(glyph, x, y) : ch == 0xC4 && inked(glyph, glyphWidth - 1, y);
                const std::uint32_t plain = glyphInk ? colourRgb(12) : colourRgb(1);
                const bool underline = y >= 13 && y <= 14 && (x < glyphWidth || ch == 0xC4);
                ASSERT_EQ(on.at(80, 24, x, y), underline ? colourRgb(12) : plain) << ch << " at " << x << "," << y;
                ASSERT_EQ(off.at(80, 24, x, y), plain) << ch << " at " << x << "," << y;
                ASSERT_EQ(hidden.at(80, 24, x, y), plain) << ch << " at " << x << "," << y;
            }
        // Nowhere else.
        for (int column = 1; column < 80; ++column) ASSERT_EQ(on.at(column, 24, 3, 14), colourRgb(0)) << column;
        // Its box, for a cursor drawn apart from the frame (the page's), is
        // exactly the pixels it changes, in their colour.
        const CursorBox box = cursorBox(model.cell(80, 24), 80, 24);
        EXPECT_EQ(box.rgb, colourRgb(12)) << ch;
        for (int y = 0; y < frameHeight; ++y)
            for (int x = 0; x < frameWidth; ++x) {
                // The box is half open: its right and bottom edges lie outside. For 'a' at (80,
                // 24) it starts at x 79 * 9 = 711 and y 23 * 16 + 13 = 381 and is 8 by 2 pixels.
                const bool inside = x >= box.x && x < box.x + box.width && y >= box.y && y < box.y + box.height;
                const std::size_t i = static_cast<std::size_t>(y) * frameWidth + static_cast<std::size_t>(x);
                ASSERT_EQ(on.pixels[i], inside ? box.rgb : off.pixels[i]) << ch << " at " << x << "," << y;
            }
    }
    // It blinks at the frame counter's rate.
    EXPECT_TRUE(phaseAt(static_cast<std::uint64_t>(cursorBlinkMs)).cursorShown);
    // The turn falls at 114.29 ms; the cast cuts that to 114, where the cursor still shows, and
    // one millisecond later it is gone.
    EXPECT_FALSE(phaseAt(static_cast<std::uint64_t>(cursorBlinkMs) + 1).cursorShown);
}

// Drawn in place into a larger picture (a window's pixels): each cell at
// 1x, 2x and 3x is the frame's cell scaled, at its place after the
// picture's margin and pitch, and not one pixel outside the cells is
// touched.
TEST(VgaTarget, CellsDrawnInPlaceAreTheFrameScaledAtTheirPlace)
{
    ScreenModel model;
    model.setTextColour(14);
    model.setBackground(4);
    model.write("Wq");
    // 0xC5 has a ninth column to scale, and the full block in cell (80, 25) reaches the far
    // corner, where drawing past the end would show in the margin.
    model.writeChar(0xC5);
    model.gotoXY(80, 25);
    model.writeChar(0xDB);
    model.gotoXY(2, 1);
    const Frame frame = render(model, CodePage::cp437, {true, true});
    // A value that is none of the VGA's colours, so a stray pixel in the margin cannot pass for an
    // untouched one.
    constexpr std::uint32_t untouched = 0x123456;
    for (int scale = 1; scale <= 3; ++scale) {
        // The 13 extra pixels are 7 to the left of the frame and 6 to the right; the 2 extra rows
        // are one above and one below.
        const std::size_t width = static_cast<std::size_t>(frameWidth * scale) + 13;  // a pitch wider than the frame
        const std::size_t height = static_cast<std::size_t>(frameHeight * scale) + 2;
        std::vector<std::uint32_t> picture(width * height, untouched);
        const Target target{picture.data() + width + 7, width, scale};  // from (7, 1)
        for (int row = 1; row <= ScreenModel::rows; ++row)
            for (int column = 1; column <= ScreenModel::columns; ++column) {
                // renderCell draws one cell and is told whether the cursor stands there, so the
                // loop works out what renderFrame finds from the model.
                const bool cursor = column == model.cursorColumn() && row == model.cursorRow();
                renderCell(model.cell(column, row), CodePage::cp437, true, cursor, column, row, target);
            }
        for (std::size_t y = 0; y < height; ++y)
            for (std::size_t x = 0; x < width; ++x) {
                const bool inside = y >= 1 && y < 1 + static_cast<std::size_t>(frameHeight * scale) && x >= 7 &&
                                    x < 7 + static_cast<std::size_t>(frameWidth * scale);
                // Dividing by the scale maps each picture pixel back to the frame pixel it
                // enlarges. At scale 3, x 34 is 27 past the margin and 27 / 3 = 9, the first pixel
                // of the second cell.
                const std::uint32_t expected =
                    inside ? frame.pixels[(y - 1) / static_cast<std::size_t>(scale) * frameWidth +
                                          (x - 7) / static_cast<std::size_t>(scale)]
                           : untouched;
                ASSERT_EQ(picture[y * width + x], expected) << "scale " << scale << " at " << x << "," << y;
            }
    }
}

TEST(VgaFont, EveryByteOfBothCodePagesHasItsOwnGlyph)
{
    for (CodePage page : bothPages) {
        const auto& table = unicodeTable(page);
        std::vector<std::pair<char32_t, int>> seen;  // character, its first byte
        for (int byte = 0; byte < 256; ++byte) {
            const char32_t u = table[static_cast<std::size_t>(byte)];
            ScreenModel model;
            model.setCursorVisible(false);
            model.writeChar(static_cast<unsigned char>(byte));
            const Frame frame = render(model, page);
            int lit = 0;
            for (int y = 0; y < cellHeight; ++y)
                for (int x = 0; x < cellWidth; ++x) lit += frame.at(1, 1, x, y) != 0 ? 1 : 0;
            // The space and the non-breaking space are the two characters that must be empty; for
            // any other, an empty cell means its glyph is absent.
            const bool blank = u == U' ' || u == 0x00A0;
            EXPECT_EQ(lit == 0, blank) << "byte " << byte << " of " << (page == CodePage::cp852 ? 852 : 437);
            // Two characters never share a glyph: no stand-in fills a gap.
            for (const auto& [other, otherByte] : seen) {
                // Bytes that stand for the same character may share a glyph, so they are not
                // compared.
                if (other != u && !blank) {
                    EXPECT_NE(glyphs(page)[static_cast<std::size_t>(byte)],
                              glyphs(page)[static_cast<std::size_t>(otherByte)])
                        << "bytes " << otherByte << " and " << byte;
                }
            }
            // Blanks stay out of the list, since they rightly look alike.
            if (!blank) seen.emplace_back(u, byte);
        }
    }
}

}  // namespace
}  // namespace qxb
