/*
 * Runs the installer on a virtual console, both in parts (text conversion, progress dots, target
 * paths, directory creation) and as whole sessions. Text files are sequences of 16-bit codes
 * stored low byte first. One character can have several codes, so results are compared as decoded
 * text where the codes may differ and code by code where they must not. A whole session queues its
 * keys first, then starts the installer, and is judged by its exit code, the files on disk and the
 * screen rows. A program that halts shows up as a thrown ProgramEnded.
 */
#include <gtest/gtest.h>

#include "scratch_directory.h"
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/virtual/virtual_console.h"
#include "installer/installer.h"
#include "textfiles/codec.h"

namespace qxb::installer {
namespace {

namespace fs = std::filesystem;

// Each test runs in a fresh directory that also serves as $HOME, with a
// small distribution in it.
class InstallerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Copied into a string before setenv, because the pointer from getenv need not survive a
        // change of the variable.
        oldHome_ = std::getenv("HOME") ? std::getenv("HOME") : "";
        ::setenv("HOME", dir_.c_str(), 1);
        vcon::reset();
        console::start(CodePage::cp852);
    }
    // The environment belongs to the whole process, so a later test would otherwise inherit the
    // scratch directory as its home.
    void TearDown() override { ::setenv("HOME", oldHome_.c_str(), 1); }

    // Low byte first whatever the host's byte order: 0x1234 is written as 34 12.
    static void writeWords(const std::string& name, const std::vector<std::uint16_t>& words)
    {
        std::ofstream out(name, std::ios::binary);
        for (auto w : words) {
            out.put(static_cast<char>(w & 0xFF));
            out.put(static_cast<char>(w >> 8));
        }
    }
    // The low byte is held in an int, so that a 0xFF byte is not mistaken for the end of the file.
    static std::vector<std::uint16_t> readWords(const std::string& name)
    {
        std::ifstream in(name, std::ios::binary);
        std::vector<std::uint16_t> words;
        int lo = 0;
        while ((lo = in.get()) != EOF) {
            const int hi = in.get();
            words.push_back(static_cast<std::uint16_t>(lo | (hi << 8)));
        }
        return words;
    }
    // Drops whatever the encoding varies, so two files with different codes for the same
    // characters compare equal.
    static std::string decoded(const std::vector<std::uint16_t>& words)
    {
        std::string text;
        for (auto w : words) text += w == lineEndCode ? '\n' : static_cast<char>(decodeChar(w));
        return text;
    }
    // The distribution: two programs and six small text files.
    static void makeDistribution()
    {
        // The temporary stream closes at the end of its statement, so the program is complete on
        // disk before its mode is set.
        std::ofstream("QXB-C.EX_") << "czech program";
        std::ofstream("QXB-U.EX_") << "universal program";
        ::chmod("QXB-C.EX_", 0755);
        ::chmod("QXB-U.EX_", 0755);
        for (const char* name : {"STORY.TE_", "LOKACE10.TE_", "LOKACE0.TE_", "LOKACE1.TE_", "LOKACE2.TE_", "LOKACE3.TE_"})
            writeWords(name, {encodeCharWith('%', 1, 1), encodeCharWith('X', 2, 2), lineEndCode,
                              encodeCharWith(0xd8, 3, 3), encodeCharWith(0xa0, 4, 4), lineEndCode});
    }

    // Must stay declared above dir_: members are initialised in declaration order, and dir_ takes
    // its path from here.
    test::ScratchDirectory scratch_;
    std::string dir_ = scratch_.path().string();
    std::string oldHome_;
};

TEST_F(InstallerTest, ConvertTransliteratesEncodesAfreshAndKeepsLineEnds)
{
    // The second and third arguments vary the code but not the character it decodes to.
    writeWords("SRC.TE_", {encodeCharWith(0xd8, 0, 0), encodeCharWith(0xa0, 8, 6), lineEndCode, encodeCharWith('A', 5, 5)});
    convertTextFile("SRC.TE_", "OUT.TEX");
    const auto out = readWords("OUT.TEX");
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(decodeChar(out[0]), 'e');  // ě becomes e
    EXPECT_EQ(decodeChar(out[1]), 0xa0); // á stays á
    EXPECT_EQ(out[2], lineEndCode);
    EXPECT_EQ(decodeChar(out[3]), 'A');
    EXPECT_EQ(vcon::rowText(1), "SRC.TE_");
    // Converting the result again decodes to the same text.
    convertTextFile("OUT.TEX", "AGAIN.TEX");
    EXPECT_EQ(decoded(readWords("AGAIN.TEX")), decoded(out));
}

TEST_F(InstallerTest, ConvertWithASeededGeneratorRepeatsItsWords)
{
    // All 256 characters, with the variation cycling through 0 to 8 and 0 to 6, so the repeat
    // check does not rest on a few codes.
    std::vector<std::uint16_t> source;
    for (unsigned c = 0; c < 256; ++c) source.push_back(encodeCharWith(static_cast<unsigned char>(c), c % 9, c % 7));
    source.push_back(lineEndCode);
    writeWords("SRC.TE_", source);
    NoiseGenerator first{1766361600u};
    NoiseGenerator second{1766361600u};
    convertTextFile("SRC.TE_", "ONE.TEX", first);
    convertTextFile("SRC.TE_", "TWO.TEX", second);
    EXPECT_EQ(readWords("ONE.TEX"), readWords("TWO.TEX"));
    // Without a generator passed in, the codes may come out differently, so only the decoded text
    // is compared.
    convertTextFile("SRC.TE_", "CLOCK.TEX");
    EXPECT_EQ(decoded(readWords("ONE.TEX")), decoded(readWords("CLOCK.TEX")));
}

TEST_F(InstallerTest, ProgressDotsCountEveryFifthLineEndWithAnEightBitCounter)
{
    struct Case {
        int lineEnds;
        std::string dots;
    };
    // 39 line ends give 39 / 5 = 7 dots and 255 give 51. The 256th wraps the eight-bit counter to
    // 0, which is again a multiple of five, hence a 52nd dot.
    for (const Case& c : {Case{0, ""}, Case{4, ""}, Case{5, "."}, Case{39, "......."}, Case{255, std::string(51, '.')},
                          Case{256, std::string(52, '.')}}) {
        // Each case looks at row 1 and expects the cursor on row 2, so the screen has to start
        // afresh.
        vcon::reset();
        writeWords("L.TE_", std::vector<std::uint16_t>(static_cast<std::size_t>(c.lineEnds), lineEndCode));
        convertTextFile("L.TE_", "L.TEX");
        EXPECT_EQ(vcon::regionBytes(1, 1, 80).substr(0, 6 + c.dots.size()), "L.TE_ " + c.dots) << c.lineEnds;
        EXPECT_EQ(vcon::cursorVisible(), true);
        EXPECT_EQ(console::cursorRow(), 2) << "a line end closes the progress line";
        EXPECT_EQ(readWords("L.TEX").size(), static_cast<std::size_t>(c.lineEnds));
    }
}

TEST_F(InstallerTest, ConvertFailuresEndWithTheRuntimeErrorReport)
{
    // Three bytes are one whole code and half of another; the read of the missing half is what
    // fails.
    std::ofstream("ODD.TE_", std::ios::binary) << "abc";
    try {
        convertTextFile("ODD.TE_", "ODD.TEX");
        FAIL() << "an odd-length source must fail";
    } catch (const vcon::ProgramEnded& e) {
        EXPECT_EQ(e.exitCode, 100);
    }
    try {
        convertTextFile("MISSING.TE_", "M.TEX");
        FAIL() << "a missing source must fail";
    } catch (const vcon::ProgramEnded& e) {
        EXPECT_EQ(e.exitCode, 2);
        EXPECT_NE(vcon::runtimeErrorReport().find("MISSING.TE_"), std::string::npos);
    }
    writeWords("GOOD.TE_", {lineEndCode});
    try {
        // The backslash separates directories here too, so this names a file inside NODIR, which
        // does not exist.
        convertTextFile("GOOD.TE_", "NODIR\\GOOD.TEX");
        FAIL() << "a target in a missing directory must fail";
    } catch (const vcon::ProgramEnded& e) {
        EXPECT_EQ(e.exitCode, 3) << "path not found";
        EXPECT_NE(vcon::runtimeErrorReport().find("NODIR"), std::string::npos);
    }
}

// A drive prefix, in either case and with either slash, is replaced by the home directory.
// Absolute host paths and relative ones keep their place, and backslashes become slashes. A
// closing separator is dropped.
TEST_F(InstallerTest, TargetsMapToTheHost)
{
    EXPECT_EQ(hostTargetPath("C:\\ORNAVEX\\QXB\\"), dir_ + "/ORNAVEX/QXB");
    EXPECT_EQ(hostTargetPath("d:/games/qxb"), dir_ + "/games/qxb");
    EXPECT_EQ(hostTargetPath("C:\\"), dir_);
    EXPECT_EQ(hostTargetPath("/tmp/x\\y\\"), "/tmp/x/y");
    EXPECT_EQ(hostTargetPath("HRY\\QXB\\"), "HRY/QXB");
    EXPECT_EQ(hostTargetPath("q\\"), "q");
}

TEST_F(InstallerTest, MakesEveryMissingLevelButNeverARoot)
{
    makeTargetDirectories("C:\\");
    // Checked before anything else is made: the home directory is also the working directory, so
    // "q" would already count as content.
    EXPECT_TRUE(fs::is_empty(dir_));
    makeTargetDirectories("q\\");  // a one-letter relative directory is made too
    EXPECT_TRUE(fs::is_directory("q"));
    makeTargetDirectories("C:\\A\\B\\C\\");
    EXPECT_TRUE(fs::is_directory(dir_ + "/A/B/C"));
    makeTargetDirectories("C:\\A\\B\\C\\");  // existing levels are fine
    std::ofstream("FILE") << "x";
    try {
        makeTargetDirectories("FILE\\SUB\\");
        FAIL() << "a level that is a file must fail";
    } catch (const vcon::ProgramEnded& e) {
        EXPECT_EQ(e.exitCode, 5);
        EXPECT_NE(vcon::runtimeErrorReport().find("FILE"), std::string::npos);
    }
}

// Plays the installer through: edition key, target line, the joke's key, the
// sound answer, the closing key.
int runInstaller(std::string_view edition, std::string_view target, std::string_view sound = "1")
{
    // All keys are queued before the installer starts, in the order it asks for them; typeLine
    // adds the Enter that ends a line.
    vcon::typeKeys(edition);
    vcon::typeLine(target);
    vcon::typeKey(' ');
    vcon::typeLine(sound);
    vcon::typeKey(' ');
    try {
        return installMain();
    } catch (const vcon::ProgramEnded& e) {
        // The offset keeps a halt apart from a normal return: halting with code 1 gives 1001,
        // returning 1 gives 1.
        return 1000 + e.exitCode;
    }
}

TEST_F(InstallerTest, CzechEditionCopiesEverythingIntoTheDefaultTarget)
{
    makeDistribution();
    EXPECT_EQ(runInstaller("c", ""), 0);
    const std::string t = dir_ + "/ORNAVEX/QXB/";
    for (const char* name : {"QXB.EXE", "STORY.TEX", "LOKACE10.TEX", "LOKACE0.TEX", "LOKACE1.TEX", "LOKACE2.TEX", "LOKACE3.TEX"})
        EXPECT_TRUE(fs::is_regular_file(t + name)) << name;
    // Compared code by code: this edition copies the text files unchanged, where the universal one
    // encodes them again.
    EXPECT_EQ(readWords(t + "STORY.TEX"), readWords("STORY.TE_"));
    EXPECT_TRUE(fs::status(t + "QXB.EXE").permissions() == (fs::perms::owner_all | fs::perms::group_read |
                                                             fs::perms::group_exec | fs::perms::others_read |
                                                             fs::perms::others_exec));
    EXPECT_EQ(vcon::rowText(4), "  Program byl nainstalovan do C:\\ORNAVEX\\QXB.");
}

TEST_F(InstallerTest, UniversalEditionConvertsAndReplacesExistingFiles)
{
    makeDistribution();
    fs::create_directories("GAME");
    // Longer than the new program on purpose: if the file were overwritten without being cut, the
    // old tail would show in the comparison below.
    std::ofstream("GAME/QXB.EXE") << "an old program that is much longer than the new one";
    EXPECT_EQ(runInstaller("U", "GAME\\", "abc\r3"), 0);  // "abc" is no number: the menu comes again
    std::ifstream program("GAME/QXB.EXE");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(program), {}), "universal program");
    // The source holds 0xd8 and 0xa0 after "%X"; the first is transliterated to "e", the second
    // stays.
    EXPECT_EQ(decoded(readWords("GAME/LOKACE2.TEX")), "%X\ne\xa0\n");
    EXPECT_EQ(vcon::rowText(4), "  Program byl nainstalovan do GAME.");
}

TEST_F(InstallerTest, ReinstallingReplacesTheFilesWhateverTheirCase)
{
    makeDistribution();
    fs::create_directories("GAME");
    std::ofstream("GAME/qxb.exe") << "old";
    writeWords("GAME/story.tex", {encodeCharWith('o', 1, 1)});
    EXPECT_EQ(runInstaller("u", "GAME"), 0);
    // Relies on a file system that tells case apart; there the upper-case name exists only if a
    // second file was made.
    EXPECT_FALSE(fs::exists("GAME/QXB.EXE")) << "the old file is replaced, not joined by another";
    EXPECT_FALSE(fs::exists("GAME/STORY.TEX"));
    std::ifstream program("GAME/qxb.exe");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(program), {}), "universal program");
    EXPECT_EQ(decoded(readWords("GAME/story.tex")), "%X\ne\xa0\n");
}

TEST_F(InstallerTest, AFailedCopyIsShownAndReportedByTheExitCode)
{
    makeDistribution();
    fs::remove("LOKACE0.TE_");
    // A plain 1, not 1001: the installer goes on to its normal end and returns the failure.
    EXPECT_EQ(runInstaller("C", "X"), 1);
    EXPECT_TRUE(fs::is_regular_file("X/LOKACE3.TEX")) << "the copies after the failed one are still made";
    EXPECT_FALSE(fs::exists("X/LOKACE0.TEX"));
}

TEST_F(InstallerTest, AnyOtherKeyCancelsAndWritesNothing)
{
    makeDistribution();
    // Another letter, Enter, and 0, which is the first code of an extended key.
    for (const int k : {int{'x'}, int{'\r'}, 0}) {
        vcon::reset();
        vcon::typeKey(static_cast<unsigned char>(k));
        vcon::typeKey(k == 0 ? 81 : ' ');  // an extended key's second code ends the wait
        try {
            installMain();
            FAIL();
        } catch (const vcon::ProgramEnded& e) {
            EXPECT_EQ(e.exitCode, 0);
        }
        EXPECT_EQ(vcon::rowText(2), "  Instalace zrusena uzivatelem.");
        // No key may stay queued, so an extended key has to be taken with both of its codes.
        EXPECT_EQ(vcon::keysLeft(), 0u);
    }
    EXPECT_FALSE(fs::exists(dir_ + "/ORNAVEX"));
}

}  // namespace
}  // namespace qxb::installer
