// The line format shared by the plain-text console and the key recorder:
// what the recorder writes for the keys a player presses, what a line of
// input names, and the screen model's marks of decoration that the plain
// console leaves out.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "console/key_lines.h"
#include "console/recorder.h"
#include "console/screen_model.h"
#include "scratch_directory.h"

namespace qxb {
namespace {

using namespace console;

// One input the game asks for and the keys the player presses at it;
// "\x01" stands for an extended key whose code follows.
struct Wait {
    // The kind decides how the same keys are recorded: an arrow moves the cursor at a command, is
    // dropped in a line of text and is written by name at a choice.
    Input kind;
    std::string keys;
};

// A byte 1 in a script is sent as key::extended, so a script cannot send the control key with code
// 1 itself. Zero bytes built by keys() pass through unchanged.
constexpr char ext = '\x01';

// Plays the waits into a new recording and gives back the file's whole text. The file is read with
// no call that ends the recording, so the recorder must have put each finished line into the file
// by then.
std::string record(const std::vector<Wait>& waits)
{
    test::ScratchDirectory scratch;
    std::string reason;
    // EXPECT rather than ASSERT, because GoogleTest's ASSERT macros work only in functions that
    // return void. After a failed open the keys are still sent and the comparison in the caller
    // fails too.
    EXPECT_TRUE(recorder::open("record.txt", CodePage::cp852, reason)) << reason;
    for (const Wait& wait : waits) {
        recorder::expect(wait.kind);
        // The cast keeps bytes from 0x80 up, such as the Czech letters of code page 852, positive
        // where char is signed.
        for (char c : wait.keys) recorder::key(c == ext ? key::extended : static_cast<unsigned char>(c));
    }
    std::ifstream in("record.txt");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Builds the string from a counted list because the codes contain zero bytes: a string literal
// turned into std::string would end at the first one.
std::string keys(std::initializer_list<unsigned char> codes) { return std::string(codes.begin(), codes.end()); }

TEST(KeyRecorderTest, WritesEachInputAsTheLineThePlainConsoleReads)
{
    const std::string enter(1, static_cast<char>(key::enter));
    const std::string backspace(1, static_cast<char>(key::backspace));
    // The arrows case, traced: after "fnta" three steps left put the cursor behind "f"; "a" gives
    // "fanta" with the cursor before "n"; "zx" gives "fazxnta"; one step left and Del remove the
    // "x", leaving "faznta". Where "\x15" is followed by "b", the literal is split because "b" is
    // a hex digit and would otherwise join the escape.
    const struct {
        const char* what;
        std::vector<Wait> waits;
        std::string lines;
    } cases[] = {
        {"Backspace mends the command", {{Input::command, "vezmi penizx" + backspace + "e" + enter}}, "vezmi penize\n"},
        {"the arrows and Del edit inside it",
         {{Input::command, "fnta" + keys({0, key::left, 0, key::left, 0, key::left}) + "a" + "zx" +
                               keys({0, key::left, 0, key::del}) + enter}},
         "faznta\n"},
        {"a function key drops what was typed and is a line of its own",
         {{Input::command, "abc" + keys({0, key::f5})}, {Input::text, "hra" + enter}}, "F5\nhra\n"},
        {"keys the editor ignores are not written", {{Input::command, keys({0, key::f2, 0, key::up}) + "s" + enter}},
         "s\n"},
        {"F3 then Enter runs the recalled command: F3 alone", {{Input::command, keys({0, key::f3}) + enter}}, "F3\n"},
        {"a line of text takes no arrows and no function keys",
         {{Input::text, "ab" + keys({0, key::left, 0, key::f5}) + "c" + enter}}, "abc\n"},
        {"a key wait: any key, a function key too, is an empty line (a word there is a command)",
         {{Input::key, "a"}, {Input::key, enter}, {Input::key, keys({0, key::f1})}}, "\n\n\n"},
        {"a key without a name at a key wait goes on as Enter does",
         {{Input::key, keys({0, key::shiftF1})}, {Input::key, keys({0, key::altX})}}, "\n\n"},
        {"a choice: letters and the arrows by name",
         {{Input::choice, keys({0, key::down})}, {Input::choice, "q"}}, "Down\nq\n"},
        {"a key at a key wait as an empty line, control keys at a choice by name",
         {{Input::key, "\x1b"}, {Input::choice, "\x1b"}, {Input::choice, "\x15"}, {Input::choice, "\t"}},
         "\nEsc\nCtrl+U\nTab\n"},
        {"a control key in a command as the control character, not as its glyph",
         {{Input::command, "a\x15" "b" + enter}}, "a\x15" "b\n"},
        {"§ typed as itself", {{Input::command, "\xf5" + enter}}, "§\n"},
        {"Czech letters as UTF-8", {{Input::command, "\xfd\x85\x82" + enter}}, "řůé\n"},
        {"each command prompt starts empty", {{Input::command, "ab"}, {Input::command, "c" + enter}}, "c\n"},
    };
    // Each case opens the recorder again, so nothing half typed in one case may show up in the
    // next one's lines.
    for (const auto& c : cases) EXPECT_EQ(record(c.waits), c.lines) << c.what;
}

TEST(KeyRecorderTest, AFileThatCannotBeWrittenIsRefusedWithTheReason)
{
    std::string reason;
    EXPECT_FALSE(recorder::open("/nonexistent-dir/record.txt", CodePage::cp852, reason));
    // The reason is the C library's text for ENOENT, passed on unchanged: the directory is
    // missing, so the file cannot be created in it.
    EXPECT_EQ(reason, "No such file or directory");
}

// The second argument tells whether the line stands at the command prompt. There the arrow's name
// is refused, so that "up" stays a command, while function keys are recognised in either case of
// letters. 0 means that the line names no key, and a trailing space is enough for that.
TEST(KeyLinesTest, ALineNamesAKeyOnlyWhenItIsExactlyItsName)
{
    EXPECT_EQ(namedKey("F10", true), key::f10);
    EXPECT_EQ(namedKey("f1", true), key::f1);
    EXPECT_EQ(namedKey("F11", true), 0) << "the game has no F11";
    EXPECT_EQ(namedKey("F1 ", true), 0);
    EXPECT_EQ(namedKey("up", true), 0) << "at the prompt \"up\" is a command";
    EXPECT_EQ(namedKey("up", false), key::up);
    EXPECT_EQ(namedKey("PgDn", false), key::pageDown);
    EXPECT_EQ(namedKey("", false), 0);
}

TEST(KeyLinesTest, LinesBecomeBytesOfTheProgramsCodePage)
{
    // The literal is split before "d" because "d" is a hex digit: written together, "\xa0d" would
    // be read as one escape too large for a char.
    EXPECT_EQ(lineBytes("řád", CodePage::cp852), "\xfd\xa0" "d");
    EXPECT_EQ(lineBytes("řád", CodePage::cp437), "r\xa0" "d") << "a letter code page 437 lacks is its base letter";
    // 0xff never occurs in UTF-8, and 0xc3 at the end is a lead byte without its continuation;
    // both vanish and the text before them stays.
    EXPECT_EQ(lineBytes("a\xff\xc3", CodePage::cp852), "a") << "broken UTF-8 is left out";
    EXPECT_EQ(lineBytes("a€b", CodePage::cp852), "ab") << "a character the page lacks is left out";
    EXPECT_EQ(bytesUtf8("\xfd\xa0" "d", CodePage::cp852), "řád");
}

// What one line gives at each kind of wait: a key wait goes on and keeps a
// command (a function key by its name) for the next prompt, a choice takes
// one key or refuses the line, a line of text is its bytes and Enter.
TEST(KeyLinesTest, ALineGivesTheKeysOfItsWaitAndAKeyWaitKeepsTheCommand)
{
    const std::string enter(1, static_cast<char>(key::enter));
    const std::string f3 = {static_cast<char>(key::extended), static_cast<char>(key::f3)};
    struct Case {
        std::string_view line;
        Input kind;
        // False when the wait refuses the line; keys and kept are then not compared.
        bool taken;
        std::string keys;
        // What is held back for the next command prompt. Here only key waits fill it: "f3" is kept
        // as "F3", the key's proper spelling, and a line of nothing but blanks leaves it empty.
        std::string kept;
    };
    // The same "F3" differs by wait: at a command it is followed by Enter, so the recalled command
    // runs, while at a line of text it is the key alone. "Down" names a key at a choice but is
    // ordinary text at a text wait. A choice refuses "nevím", which is more than one key, and "€",
    // which the code page lacks.
    const Case cases[] = {
        {"inventář", Input::key, true, enter, "inventář"},
        {"  ", Input::key, true, enter, ""},
        {"", Input::key, true, enter, ""},
        {"f3", Input::key, true, enter, "F3"},
        {"a", Input::choice, true, "a", ""},
        {"", Input::choice, true, enter, ""},
        {"esc", Input::choice, true, "\x1b", ""},
        {"nevím", Input::choice, false, "", ""},
        {"€", Input::choice, false, "", ""},
        {"Down", Input::choice, true, {static_cast<char>(key::extended), static_cast<char>(key::down)}, ""},
        {"vezmi řád", Input::command, true, "vezmi \xfd\xa0" "d" + enter, ""},
        {"F3", Input::command, true, f3 + enter, ""},
        {"F3", Input::text, true, f3, ""},
        {"Down", Input::text, true, "Down" + enter, ""},
    };
    for (const Case& c : cases) {
        const LineKeys given = keysOfLine(c.line, c.kind, CodePage::cp852);
        EXPECT_EQ(given.taken, c.taken) << c.line;
        if (!c.taken) continue;
        EXPECT_EQ(given.keys, c.keys) << c.line;
        EXPECT_EQ(given.kept, c.kept) << c.line;
    }
    // The line holds the characters a terminal sends for the up arrow. With the key passed as the
    // fourth argument, the result is that key alone, without the characters and without Enter.
    const std::string up = {static_cast<char>(key::extended), static_cast<char>(key::up)};
    EXPECT_EQ(keysOfLine("\x1b[A", Input::command, CodePage::cp852, key::up).keys, up)
        << "the key a terminal's sequence is comes before the line's text";
}

// What the recorder writes, the plain console reads back as the same bytes:
// every byte the line editor can take, in both code pages, and every
// control key by its name.
TEST(KeyLinesTest, EveryByteAndControlKeyReadsBackAsItWasRecorded)
{
    // Byte 0 is left out since it introduces an extended key in the scripts. Both directions use
    // the same page, so two bytes of a page shown as the same character would make this check
    // fail.
    for (CodePage page : {CodePage::cp852, CodePage::cp437})
        for (int b = 1; b < 256; ++b) {
            if (b == '\n' || b == '\r') continue;  // Enter ends a line, it is never in one
            const std::string byte(1, static_cast<char>(b));
            EXPECT_EQ(lineBytes(lineText(byte, page), page), byte) << "byte " << b;
        }
    for (int b = 1; b < 32; ++b) {
        const std::string_view name = controlKeyName(static_cast<unsigned char>(b));
        // 3 is Ctrl+C, the break, and 10 and 13 end a line, so these three must have no name.
        if (b == 3 || b == '\n' || b == '\r') {
            EXPECT_EQ(name, "") << "byte " << b << " is no key of its own";
            continue;
        }
        // ASSERT ends the test here, since an empty name could not be looked up in the next step.
        ASSERT_NE(name, "") << "control key " << b << " has no name";
        EXPECT_EQ(namedControlKey(name), b);
    }
    // 21 is the place of U in the alphabet, which is how control characters are numbered. Upper
    // and lower case do not matter, but an added space makes the name unknown.
    EXPECT_EQ(namedControlKey("ctrl+u"), 21) << "names in any case";
    EXPECT_EQ(namedControlKey("Ctrl+U "), 0);
}

TEST(ScreenModelTest, DecorationMarksLastUntilTextIsWrittenOverThemAndMoveWithTheirRows)
{
    // Columns and rows count from 1, column first. "Help" marks columns 1 to 4 of row 3, and the
    // "x" then clears the mark of column 3 alone.
    ScreenModel model;
    model.gotoXY(1, 3);
    model.setDecorating(true);
    model.write("Help");
    // Decorating must be off before the "x" is written, or that character would be marked as well.
    model.setDecorating(false);
    model.gotoXY(3, 3);
    model.write("x");
    EXPECT_TRUE(model.decorated(1, 3));
    EXPECT_TRUE(model.decorated(2, 3));
    EXPECT_FALSE(model.decorated(3, 3)) << "text written over decoration is text";
    EXPECT_TRUE(model.decorated(4, 3));

    // Deleting row 2 pulls row 3 up into its place, and row 3 takes over the unmarked row below
    // it.
    model.gotoXY(1, 2);
    model.deleteLine();
    EXPECT_TRUE(model.decorated(1, 2)) << "the mark moves up with its row";
    EXPECT_FALSE(model.decorated(1, 3));

    // Row 25 is the bottom of the screen, so the line end there moves every row up by one and the
    // marks go from row 2 to row 1.
    model.gotoXY(1, 25);
    model.lineEnd();  // scrolls
    EXPECT_TRUE(model.decorated(1, 1));
    model.clear();
    EXPECT_FALSE(model.decorated(1, 1));
}

}  // namespace
}  // namespace qxb
