// Save names in the universal edition: typed in code page 437, where the
// console gives a Czech letter that 437 lacks as its base letter. The
// Czech edition's files are shown and found the same way.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "scratch_directory.h"

#include "console/console.h"
#include "console/virtual/virtual_console.h"
#include "game/core/game_state.h"
#include "game/saves/saves.h"
#include "textfiles/cptext.h"

namespace qxb {
namespace {

static_assert(universalEdition);

const std::string successText = "Proces byl úspesne ukoncen";

std::set<std::string> entries()
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(".")) names.insert(entry.path().filename().string());
    return names;
}

std::string fileBytes(const std::string& name)
{
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class SaveNamesUs : public ::testing::Test {
protected:
    void SetUp() override
    {
        vcon::reset();
        console::start(CodePage::cp437);
    }
    void save(GameState& state, std::string_view typed, std::string_view answer = "")
    {
        vcon::reset();
        console::start(CodePage::cp437);
        vcon::typeLine(typed);
        vcon::typeKeys(answer);
        vcon::typeKey(' ');
        saveGame(state, "Zastavka");
    }
    test::ScratchDirectory scratch_;
};

TEST_F(SaveNamesUs, CzechLettersOfCodePage437MakeTheSameFileAsInTheCzechEdition)
{
    GameState state;
    state.locationFile = "lokace10.tex";
    save(state, "záloha"_cp);  // á is in code page 437 too
    EXPECT_EQ(vcon::regionText(25, 15, 26), successText);
    EXPECT_EQ(entries(), std::set<std::string>{"záloha.sav"});
    EXPECT_EQ(fileBytes("záloha.sav").size(), 547u);
}

// A Czech edition's "čau.sav" is "cau.sav" here: listed so, found by the
// letters the console gives for "čau", replaced under its own name.
TEST_F(SaveNamesUs, CzechEditionsNamesShowAsTheUniversalEditionWritesThem)
{
    GameState state;
    state.locationFile = "lokace10.tex";
    std::ofstream("čau.sav").write(std::string(547, '\0').data(), 547);
    std::ofstream("ŕ.sav").put('x');  // a Slovak letter: no base letter in the table
    vcon::typeLine("");
    vcon::typeKey(' ');
    loadGame(state, state.label);
    const std::set<std::string> listed = {vcon::regionText(12, 7, 14), vcon::regionText(12, 8, 14)};
    EXPECT_EQ(listed, (std::set<std::string>{"cau.sav", "?.sav"}));

    save(state, "čau"_cp, "y");
    EXPECT_EQ("čau"_cp, "cau");
    EXPECT_EQ(vcon::regionText(10, 10, 27), "File cau.sav already exist.");
    EXPECT_EQ(vcon::regionText(25, 15, 26), successText);
    EXPECT_EQ(entries(), (std::set<std::string>{"čau.sav", "ŕ.sav"}));
    EXPECT_EQ(fileBytes("čau.sav").substr(0, 9), "\x08Zastavka");
}

}  // namespace
}  // namespace qxb
