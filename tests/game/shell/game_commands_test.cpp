// The English edition's typed commands of the game itself: "save",
// "restore", "restart", "help" and "quit" alone on the line do what the
// function keys do, in the turn loop on the English data files.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "console/console.h"
#include "console/virtual/virtual_console.h"
#include "game/core/game_state.h"
#include "game/shell/shell.h"
#include "scratch_directory.h"
#include "textfiles/cptext.h"

namespace qxb {
namespace {

static_assert(englishEdition);

class GameCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const auto& entry : std::filesystem::directory_iterator(QXB_DIST_DIR "/en"))
            std::filesystem::copy(entry.path(), dir_.path());
        vcon::reset();
        console::start(CodePage::cp437);
    }

    // Plays the typed lines (a line of one space is a key) up to the end of
    // the keys; gives the state there.
    GameState play(std::initializer_list<const char*> lines)
    {
        for (const char* line : lines) {
            if (std::string(line) == " ")
                vcon::typeKeys(" ");
            else
                vcon::typeLine(line);
        }
        GameState state;
        try {
            playGame(state);
        } catch (const vcon::KeysExhausted&) {
        } catch (const vcon::ProgramEnded& ended) {
            exitCode_ = ended.exitCode;
        }
        return state;
    }

    test::ScratchDirectory dir_;
    int exitCode_ = -1;
};

TEST_F(GameCommands, SaveRestoreRestartAndHelpDoWhatTheirKeysDo)
{
    // Walk two cells, save, walk on, restore: back where the save was made.
    GameState state = play({"e", "n", "save", "here", " ", "e", "restore", "here", " "});
    EXPECT_TRUE(std::filesystem::exists("here.sav"));
    EXPECT_EQ(state.label, "Chodnik_Ospap");

    vcon::reset();
    console::start(CodePage::cp437);
    state = play({"e", "n", "e", "take the money", " ", "restart"});
    EXPECT_EQ(state.label, "Zastavka");
    EXPECT_EQ(state.score, 0);

    vcon::reset();
    console::start(CodePage::cp437);
    play({"help"});
    EXPECT_NE(vcon::screenText().find("* H E L P *"), std::string::npos) << vcon::screenText();
}

TEST_F(GameCommands, QuitEndsTheGameAndAWordAroundItIsACommandAgain)
{
    play({"quit"});
    EXPECT_EQ(exitCode_, 0);
    EXPECT_NE(vcon::screenText().find("Thank you for playing"), std::string::npos) << vcon::screenText();

    vcon::reset();
    console::start(CodePage::cp437);
    exitCode_ = -1;
    play({"save the day"});  // not the command alone: the rebuke, which waits for its key
    EXPECT_EQ(exitCode_, -1);
    EXPECT_NE(vcon::screenText().find("Sorry wolle error"), std::string::npos) << vcon::screenText();
}

}  // namespace
}  // namespace qxb
