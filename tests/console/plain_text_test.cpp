// How the screen reads to a listener (the plain-text console and the web
// page's live region): rows as words and paragraphs, the status line once
// per change, the words a decoration stands for, an answer's echo taken as
// read, and each wait's line.
#include <gtest/gtest.h>

#include <string>

#include "console/plain_text.h"
#include "console/screen_model.h"

namespace qxb {
namespace {

using namespace console;

// Checks the text made from a screen for someone who hears it. The first test needs no screen; the
// others draw on a ScreenModel and let tellChanges compare it with what the Reader remembers, so
// that only new words come back. Where a wait takes an answer, takeAsRead follows the telling, so
// that the echo is not told later. Model and Reader both carry state from one call to the next, so
// the expectations within a test depend on their order, and a step put in the middle can change
// those after it.
TEST(PlainTextTest, RowsReadAsWords)
{
    // A single space between spaced capitals is dropped, while a wider gap parts two words: the
    // three spaces in "G O O D   B Y E," leave one. The stars are not letters and keep their
    // spaces.
    const struct {
        const char* row;
        const char* reads;
    } cases[] = {
        {"             * * *  O P E R A T I O N   T A R V O S K  II  * * *", "* * * OPERATION TARVOSK II * * *"},
        {"    G O O D   B Y E,   B A S T A R D    ", "GOOD BYE, BASTARD"},
        {"  C O N G R A T U L A T I O N  ", "CONGRATULATION"},
        {"F1               Help", "F1 Help"},
        {"  Na sever i na jih a v tom", "Na sever i na jih a v tom"},  // small single letters are words
        {"A B", "A B"},                                                // two capitals are not spaced letters
        {"   ", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(plain::speechText(c.row), c.reads) << c.row;
}

// Draws `rows` (column, row, text) on a fresh model and tells what changed.
struct Drawn {
    int column;
    int row;
    const char* text;
};

// Nothing is cleared here: the model is fresh only because the caller has just made it, and a
// second call would draw over the first one's rows.
std::string told(ScreenModel& model, plain::Reader& reader, std::initializer_list<Drawn> rows)
{
    for (const Drawn& d : rows) {
        model.gotoXY(d.column, d.row);
        model.write(d.text);
    }
    // Told once, after all the rows are drawn. A call for each row would hand them over one by
    // one, and no row could be joined to the one before it.
    return plain::tellChanges(reader, model, Input::key);
}

TEST(PlainTextTest, RowsThatGoOnAreOneParagraphAndABlankRowPartsThem)
{
    ScreenModel model;
    plain::Reader reader = plain::newReader(CodePage::cp852);
    // Rows 3 and 4, 8 and 9, and 11 and 12 are each joined, the second row going on in a small
    // letter, even where its column differs (10 and 12). Row 5 starts with a capital and gets its
    // own line with no blank row before it, and so do the items under "Inventory:".
    const std::string text =
        told(model, reader,
             {{1, 3, "  Stojis na tramvajove zastavce kousek od Gymnazia Bradlavska. Na sloupku visi"},
              {1, 4, "  zrezivela cedule."},
              {1, 5, "  Takze: Sorry."},
              {10, 8, "Tato hra pouziva slova bez ohledu"},
              {12, 9, "na interpunkci"},
              {1, 11, "  Hele, ty pako"},
              {1, 12, "  jdi pryc."},
              {1, 14, "  Inventory:"},
              {1, 15, "    Klic od sklepa"},
              {1, 16, "    Fanta"}});
    // Rows 6 and 7 are both blank, yet they leave a single empty line in the text.
    EXPECT_EQ(text,
              "Stojis na tramvajove zastavce kousek od Gymnazia Bradlavska. Na sloupku visi zrezivela cedule.\n"
              "Takze: Sorry.\n"
              "\n"
              "Tato hra pouziva slova bez ohledu na interpunkci\n"
              "\n"
              "Hele, ty pako jdi pryc.\n"
              "\n"
              "Inventory:\n"
              "Klic od sklepa\n"
              "Fanta\n");
    EXPECT_EQ(plain::tellChanges(reader, model, Input::key), "") << "what was told is not told again";
}

TEST(PlainTextTest, TheStatusLineIsToldOnlyWhereItChanges)
{
    ScreenModel model;
    plain::Reader reader = plain::newReader(CodePage::cp852);
    auto header = [&](const char* points) {
        model.clear();
        // The mark applies to what is written from here on, so it is set before both parts of the
        // header.
        model.setMarking(ScreenModel::Mark::status);
        model.gotoXY(3, 1);
        model.write("Operation Tarvosk II");
        model.gotoXY(59, 1);
        model.write(points);
        // Back to text before returning: the "SAVE" written further down sets no mark of its own
        // and must count as ordinary text.
        model.setMarking(ScreenModel::Mark::text);
        return plain::tellChanges(reader, model, Input::key);
    };
    // The parts at columns 3 and 59 are read as one line, the gap between them shrunk to a space,
    // and an empty line sets the status off from what follows.
    EXPECT_EQ(header("Points: 0 of 255"), "Operation Tarvosk II Points: 0 of 255\n\n");
    model.clear();
    model.gotoXY(34, 4);
    model.write("SAVE");
    EXPECT_EQ(plain::tellChanges(reader, model, Input::key), "SAVE\n") << "a dialog in between";
    // The dialog wiped the header off the screen, so this holds only if the status is compared
    // with the last status told and not with the last screen.
    EXPECT_EQ(header("Points: 0 of 255"), "") << "the same header after the dialog";
    // Each case is compared with the one before it, the first with "Points: 0 of 255", so their
    // order matters. From 0 to 5 the shared ending "of 255" is dropped and "Points: 5" is left;
    // from 255 to 300 the last word differs, nothing is shared at the end, and the part is told
    // whole. The title at column 3 never changes and is not repeated.
    const struct {
        const char* points;
        const char* told;
        const char* what;
    } cases[] = {
        {"Points: 5 of 255", "Points: 5\n\n", "only the part that changed, without the words it ended with before"},
        {"Points: 10 of 255", "Points: 10\n\n", "the same again"},
        {"Points: 10 of 300", "Points: 10 of 300\n\n", "its last word changed: the part whole"},
        {"Points: 11 of 301", "Points: 11 of 301\n\n", "every word but the first changed"},
    };
    for (const auto& c : cases) EXPECT_EQ(header(c.points), c.told) << c.what;
}

TEST(PlainTextTest, DecorationIsLeftOutAndTheWordsItStandsForAreToldInItsPlace)
{
    ScreenModel model;
    plain::Reader reader = plain::newReader(CodePage::cp852);
    model.setDecorating(true);
    model.say("Help!");
    // Seven copies, in rows 1, 4 and so on to 19, and none of them is told: the single "Help!"
    // given to say stands for them all.
    for (int row = 1; row <= 20; row += 3) {
        model.gotoXY(row * 3, row);
        model.write("Help");
    }
    model.setDecorating(false);
    model.gotoXY(10, 6);
    model.write("Possible files:");
    for (const char* name : {"aa.sav", "hra-s-dlouhym-jmenem.sav"}) {
        // The cursor is moved to the name's row before say, and the names are told below the
        // heading of row 6, in the order of their rows.
        model.gotoXY(12, name[0] == 'a' ? 7 : 8);
        model.setDecorating(true);
        model.say(name);
        // Both rows show the same shortened text, so the full names expected below can come only
        // from say. In row 7 it covers columns 12 to 23 and leaves the "p" of an earlier "Help" at
        // column 24, which must not be told either.
        model.write("hra-s-dlouh\xaf");
        model.setDecorating(false);
    }
    EXPECT_EQ(plain::tellChanges(reader, model, Input::key),
              "Help!\n\nPossible files:\naa.sav\nhra-s-dlouhym-jmenem.sav\n");
    // Telling changes the model too: it uses up the words given to say.
    EXPECT_EQ(model.saidCount(), 0u) << "the words are told once";
}

TEST(PlainTextTest, TheAnswerEchoedAtAChoiceCountsAsRead)
{
    ScreenModel model;
    plain::Reader reader = plain::newReader(CodePage::cp852);
    model.gotoXY(10, 10);
    model.write("Overwrite ('N'-->No)? ");
    EXPECT_EQ(plain::tellChanges(reader, model, Input::choice), "Overwrite ('N'-->No)?\n");
    // Called after the prompt has been told and before the answer is echoed. The glyph then lands
    // behind the prompt in the same row, and that addition alone does not make the row new.
    plain::takeAsRead(reader, model, Input::choice);
    model.writeChar(13);  // Enter echoed as its glyph
    model.gotoXY(25, 15);
    model.write("Hotovo");
    EXPECT_EQ(plain::tellChanges(reader, model, Input::key), "Hotovo\n");

    // Where the answer's row changed otherwise, the row is told.
    model.gotoXY(10, 12);
    model.write("Name? ");
    (void)plain::tellChanges(reader, model, Input::choice);
    plain::takeAsRead(reader, model, Input::choice);
    // Writes over the prompt itself, so the row no longer begins with what was read and cannot
    // pass for an echo.
    model.gotoXY(10, 12);
    model.write("Jmeno: x");
    EXPECT_EQ(plain::tellChanges(reader, model, Input::key), "Jmeno: x\n");
}

// A turn's screen: the place's description (rows 3 and 4) with its brief
// form, an event below it, and the prompt.
std::string turn(ScreenModel& model, plain::Reader& reader, const char* first, const char* brief, bool again = false,
                 const char* event = "  Na zemi lezi penize.")
{
    model.clear();
    model.setMarking(ScreenModel::Mark::place);
    // An empty brief form leaves nothing to shorten the place to, so the description is told
    // whole; again set to true asks for it even if it has not changed.
    model.describePlace(brief, again);
    model.gotoXY(1, 3);
    model.write(first);
    model.gotoXY(1, 4);
    model.write("  Na vychode je chodnik.");
    // Only rows 3 and 4 belong to the place. The event must be ordinary text, or it would be left
    // out together with the place.
    model.setMarking(ScreenModel::Mark::text);
    model.gotoXY(1, 5);
    model.write(event);
    model.gotoXY(1, 7);
    model.write("> ");
    const std::string text = plain::tellChanges(reader, model, Input::command);
    plain::takeAsRead(reader, model, Input::command);
    return text;
}

TEST(PlainTextTest, APlaceIsToldWholeOrBrieflyAndALookTellsItAgain)
{
    ScreenModel model;
    plain::Reader reader = plain::newReader(CodePage::cp852);
    const std::string zastavka = "Stojis na zastavce.\nNa vychode je chodnik.\nNa zemi lezi penize.\n";
    EXPECT_EQ(turn(model, reader, "  Stojis na zastavce.", ""), zastavka) << "a new place";
    EXPECT_EQ(turn(model, reader, "  Stojis na zastavce.", ""), "") << "the same screen drawn again";
    EXPECT_EQ(turn(model, reader, "  Stojis na zastavce.", "", true), zastavka) << "a look: the screen once more";
    EXPECT_EQ(turn(model, reader, "  Stojis na zastavce.", ""), "") << "the look is told once";
    // The name line stands for rows 3 and 4. The event in row 5 is the same as in the turn before,
    // so it is not told.
    EXPECT_EQ(turn(model, reader, "  Jdes po chodniku.", "Po chodniku."),
              "Po chodniku.\n") << "a place seen before, its rows all new: its name line";
    EXPECT_EQ(turn(model, reader, "  Jdes po chodniku.", "Po chodniku.", false, "  Nic."),
              "Nic.\n") << "only the event changed: the place is not told";
    // The event is told here because the turn before had "Nic." in its row.
    EXPECT_EQ(turn(model, reader, "  Stojis na placku.", ""), "Stojis na placku.\nNa vychode je chodnik.\nNa zemi lezi penize.\n")
        << "a row the same as the last place's is told with the rest";

    // A dialog over the place, then the place drawn again as it was: the
    // listener has not moved, the place is not told; what else it covered is.
    auto dialog = [&] {
        model.clear();
        model.gotoXY(34, 4);
        model.write("SAVE");
        return plain::tellChanges(reader, model, Input::key);
    };
    EXPECT_EQ(dialog(), "SAVE\n");
    // The dialog covered both place and event, but only the event is told again: the place is
    // remembered apart from the rows on the screen.
    EXPECT_EQ(turn(model, reader, "  Stojis na placku.", ""), "Na zemi lezi penize.\n") << "after a dialog";
    EXPECT_EQ(turn(model, reader, "  Stojis na placku.", "", false, "  Nic."), "Nic.\n") << "an answer below it";
    EXPECT_EQ(dialog(), "SAVE\n");
    EXPECT_EQ(turn(model, reader, "  Stojis na placku.", "Na placku.", false, "  Nic."), "Nic.\n")
        << "after a dialog, in brief: no name line either";
    EXPECT_EQ(turn(model, reader, "  Stojis na rozkopanem placku.", "Na rozkopanem placku.", false, "  Nic."),
              "Na rozkopanem placku.\n") << "the description changed on the spot: told";
    EXPECT_EQ(dialog(), "SAVE\n");
    EXPECT_EQ(turn(model, reader, "  Stojis na rozkopanem placku.", "", true, "  Nic."),
              "Stojis na rozkopanem placku.\nNa vychode je chodnik.\nNic.\n") << "a look after a dialog: whole";

    // An event written over the whole description: the brief form has
    // nothing to stand for.
    model.clear();
    model.setMarking(ScreenModel::Mark::place);
    model.describePlace("V samoobsluze.", false);
    model.gotoXY(1, 3);
    model.write("  Jsi v samoobsluze.");
    model.setMarking(ScreenModel::Mark::text);
    model.gotoXY(1, 3);
    // These 27 characters cover all 20 of the description, so nothing marked as place is left on
    // the screen and "V samoobsluze." is not told.
    model.write("  Vesel jsi do samoobsluhy.");
    EXPECT_EQ(plain::tellChanges(reader, model, Input::key), "Vesel jsi do samoobsluhy.\n");
}

TEST(PlainTextTest, EachWaitSaysWhatItTakes)
{
    ScreenModel model;
    plain::Reader reader = plain::newReader(CodePage::cp852);
    model.gotoXY(1, 8);
    model.write("  >  ");
    // Puts the cursor just behind the five characters of the prompt, where the command would be
    // typed.
    model.gotoXY(6, 8);
    EXPECT_EQ(plain::tellChanges(reader, model, Input::command), "") << "the prompt's row is the wait line";
    EXPECT_EQ(plain::waitLine(reader, model, Input::command, ""), ">");
    EXPECT_EQ(plain::hintLine(reader, Input::command, "[F1 napoveda]"), "[F1 napoveda]");
    // The Reader remembers that the hint was given, so the same call with the same text now
    // returns nothing.
    EXPECT_EQ(plain::hintLine(reader, Input::command, "[F1 napoveda]"), "") << "the hint once";
    // With an empty text a key wait falls back on "[Enter]"; the choice below gives back the text
    // passed to it.
    EXPECT_EQ(plain::waitLine(reader, model, Input::key, ""), "[Enter]");
    EXPECT_EQ(plain::waitLine(reader, model, Input::choice, "[Y = ano]"), "[Y = ano]");
}

}  // namespace
}  // namespace qxb
