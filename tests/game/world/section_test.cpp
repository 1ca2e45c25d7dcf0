// The section reader and the framed page: layout of words into lines, the
// end of a section, the limits, and every way a file can fail.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <random>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/virtual/virtual_console.h"
#include "game/core/game_state.h"
#include "game/world/world.h"
#include "world_fixture.h"

namespace qxb {
namespace {

using test::ScratchDirectory;

class SectionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        vcon::reset();
        console::start(CodePage::cp852);
        test::writeFile("lokace1.tex", test::encodeSource(test::fixtureSource("sections.txt")));
        file_ = "lokace1.tex";
    }

    // The lines 0..lineCount of a section, as UTF-8.
    std::vector<std::string> read(std::string_view label)
    {
        SectionLines lines;
        std::uint8_t lineCount = 0;
        readSection(file_, label, lines, lineCount);
        std::vector<std::string> text;
        for (std::size_t i = 0; i <= lineCount; ++i) text.push_back(vcon::utf8(lines[i]));
        return text;
    }

    ScratchDirectory scratch;
    std::string file_;  // the file read() reads
};

using Lines = std::vector<std::string>;

TEST_F(SectionTest, WordsFlowIntoDisplayLines)
{
    struct Case {
        const char* label;
        Lines lines;
    };
    const std::string fullLine = "  " + [] {
        std::string s;
        for (int i = 0; i < 18; ++i) s += "abc ";
        return s + "ab ";
    }();
    ASSERT_EQ(fullLine.size(), 77u);
    const Case cases[] = {
        // A source line break is a space; both lines land on line 0.
        {"Join", {"  První řádek druhý řádek "}},
        // A word that makes the line exactly 77 stays; the next one wraps.
        {"Wrap", {"  ", fullLine, "  z "}},
        // "%line" twice gives an empty line; a section that starts with it
        // has an empty line 0.
        {"Breaks", {"  ", "  ", "  text "}},
        // A control word inside a line vanishes; at the end of a line it
        // ends the section, so the next source line is not read.
        {"Control", {"  jedna dva tři "}},
        // A section that ends right after "%line" counts its empty last line.
        {"EndsAfterLine", {"  slovo ", "  "}},
        {"EmptyLines", {"  a b "}},
        // A "%" inside a word is text.
        {"Percent", {"  sleva 50% dnes "}},
        // Two spaces in a row make a word of one space.
        {"Spaces", {"  a  b "}},
        {"Zastavka", {"  sjv ", "  Stojíš na zastávce. "}},
        // Of two sections with one label the first is found.
        {"Dup", {"  první "}},
    };
    for (const Case& c : cases) EXPECT_EQ(read(c.label), c.lines) << "section " << c.label;
}

TEST_F(SectionTest, LimitsOfTheFormatAreKept)
{
    // Past 16 lines the rest of the section is dropped.
    const Lines overfull = read("Overfull");
    ASSERT_EQ(overfull.size(), sectionLines);
    EXPECT_EQ(overfull[0], "  ");
    EXPECT_EQ(overfull[15], "  řádek15 ");

    // A word longer than 31 characters keeps 30 of them and its space.
    EXPECT_EQ(read("LongWord"), Lines({"  a " + std::string(30, 'x') + " b "}));
}

TEST_F(SectionTest, ASectionThatIsNotThereEndsTheProgram)
{
    // Labels match with their case; a label over 31 characters matches
    // nothing, not even its first 31 characters.
    for (const std::string& label : {std::string("zastavka"), std::string("Nowhere"), std::string(32, 'L'),
                                    std::string(31, 'L'), std::string("")}) {
        vcon::reset();
        console::start(CodePage::cp852);
        EXPECT_EQ(test::exitCodeOf([&] { read(label); }), 100) << label;
        EXPECT_EQ(vcon::runtimeErrorReport(), "Runtime error 100: lokace1.tex") << label;
    }
}

TEST_F(SectionTest, FileFaultsAreRunTimeErrors)
{
    struct Case {
        const char* what;
        std::string content;  // written as "lokace1.tex" unless empty
        const char* fileName;
        int errorNumber;
    };
    const std::string closed = test::encodeSource("%A\nslovo\n%\n");
    const Case cases[] = {
        {"a body that no \"%\" line closes", test::encodeSource("%A\nslovo\nkonec\n"), "lokace1.tex", 100},
        {"a body cut off inside a word", test::encodeBytes("%A\nslovo"), "lokace1.tex", 100},
        {"half a code at the end", test::encodeSource("%A\nslovo\n") + "x", "lokace1.tex", 100},
        {"a file cut inside the header", test::encodeBytes("%A"), "lokace1.tex", 100},
        {"an empty file", std::string(), "lokace1.tex", 100},
        {"a file that vanished", closed, "lokace2.tex", 2},
        {"a path through a file", closed, "lokace1.tex/lokace1.tex", 3},
        {"a directory", closed, "adresar", 5},
    };
    ::mkdir("adresar", 0755);
    for (const Case& c : cases) {
        test::writeFile("lokace1.tex", c.content);
        vcon::reset();
        console::start(CodePage::cp852);
        file_ = c.fileName;
        EXPECT_EQ(test::exitCodeOf([&] { read("A"); }), c.errorNumber) << c.what;
        EXPECT_EQ(vcon::runtimeErrorReport(), "Runtime error " + std::to_string(c.errorNumber) + ": " + c.fileName)
            << c.what;
    }
}

TEST_F(SectionTest, FileNamesMatchWithoutRegardToCase)
{
    test::writeFile("LOKACE10.TEX", test::encodeSource("%A\nvelké\n%\n"));
    file_ = "lokace10.tex";
    EXPECT_EQ(read("A"), Lines({"  velké "}));

    // An exact match wins over one that differs in case.
    test::writeFile("lokace10.tex", test::encodeSource("%A\nmalé\n%\n"));
    EXPECT_EQ(read("A"), Lines({"  malé "}));
}

std::vector<std::size_t> fillerSizes()
{
    std::vector<std::size_t> sizes;
    for (std::size_t around : {std::size_t{8192}, std::size_t{16384}})
        for (std::size_t size = around - 60; size < around + 20; size += 2) sizes.push_back(size);
    return sizes;
}

TEST_F(SectionTest, ReadsAcrossTheReadBuffer)
{
    // The wanted section after filler of every length around the buffer
    // size, so the buffer ends at each place of the header and the words.
    std::string body;
    for (int i = 0; i < 40; ++i) body += "slovo" + std::to_string(i) + " ";
    const std::string wanted = test::encodeSource("%Hledany\n" + body + "\n%\n");
    SectionLines expectedLines;
    std::uint8_t expectedCount = 0;
    test::writeFile("lokace1.tex", wanted);
    readSection(file_, "Hledany", expectedLines, expectedCount);
    ASSERT_GT(expectedCount, 0);

    // The reader's buffer is 16 KB; 8 KB is tried as well.
    for (std::size_t filler : fillerSizes()) {
        std::string file = test::encodeSource("%Vata");
        while (file.size() < filler) test::putCode(file, encodeChar('v'));
        test::putCode(file, lineEndCode);
        test::writeFile("lokace1.tex", file + wanted);
        SectionLines lines;
        std::uint8_t lineCount = 0;
        readSection(file_, "Hledany", lines, lineCount);
        ASSERT_EQ(lineCount, expectedCount) << "filler " << filler;
        for (std::size_t i = 0; i <= lineCount; ++i) ASSERT_EQ(lines[i], expectedLines[i]) << "filler " << filler;
    }
}

TEST_F(SectionTest, AnyBytesGiveLinesWithinTheLimitsOrARunTimeError)
{
    std::mt19937 random(20240601);
    const std::string alphabet = "%% %%line ab\n";
    for (int run = 0; run < 3000; ++run) {
        std::string file;
        const std::size_t size = random() % 600;
        if (run % 2 == 0) {
            // Codes built from the characters that steer the reader.
            std::string text;
            for (std::size_t i = 0; i < size; ++i) text.push_back(alphabet[random() % alphabet.size()]);
            file = test::encodeBytes("%A\n" + text);
        } else {
            for (std::size_t i = 0; i < size; ++i) file.push_back(static_cast<char>(random()));
        }
        test::writeFile("lokace1.tex", file);
        vcon::reset();
        console::start(CodePage::cp852);
        SectionLines lines;
        std::uint8_t lineCount = 0;
        const int exitCode = test::exitCodeOf([&] { readSection("lokace1.tex", "A", lines, lineCount); });
        ASSERT_TRUE(exitCode == -1 || exitCode == 100) << "run " << run << " exit " << exitCode;
        if (exitCode != -1) continue;
        ASSERT_LT(lineCount, sectionLines);
        for (std::size_t i = 0; i <= lineCount; ++i) {
            ASSERT_LE(lines[i].size(), lineWidth);
            ASSERT_EQ(lines[i].view().substr(0, 2), "  ");
        }
    }
}

TEST_F(SectionTest, ShowSectionDrawsTheFramedPage)
{
    std::string source = "%Story_9\n";
    for (int i = 0; i < 16; ++i) source += "řádek" + std::to_string(i) + " %line\n";
    test::writeFile("story.tex", test::encodeSource(source + "konec\n%\n"));
    console::setBackground(1);
    showSection("story.tex", "Story_9");

    // The frame, magenta on blue, rows 1 and 25 empty.
    EXPECT_EQ(vcon::rowText(1), "");
    EXPECT_EQ(vcon::rowText(25), "");
    EXPECT_EQ(vcon::rowText(2), "╔" + [] {
        std::string s;
        for (int i = 0; i < 78; ++i) s += "═";
        return s;
    }() + "╗");
    EXPECT_EQ(vcon::regionText(1, 24, 1), "╚");
    EXPECT_EQ(vcon::regionText(80, 24, 1), "╝");
    for (int row = 3; row <= 23; ++row) {
        EXPECT_EQ(vcon::regionText(1, row, 1), "║") << row;
        EXPECT_EQ(vcon::regionText(80, row, 1), "║") << row;
    }
    EXPECT_EQ(vcon::cell(1, 2).foreground, 5);
    EXPECT_EQ(vcon::cell(1, 2).background, 1);

    // Sixteen lines from row 6 to row 21, from column 2, in white; the 17th
    // is beyond the lines array and is dropped.
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(vcon::regionText(2, 6 + i, 20), "  řádek" + std::to_string(i)) << "line " << i;
    EXPECT_EQ(vcon::cell(4, 6).foreground, 15);
    EXPECT_EQ(vcon::rowText(22).find("konec"), std::string::npos);
    EXPECT_EQ(vcon::regionText(2, 22, 78), "");
}

}  // namespace
}  // namespace qxb
