// Saves pass between the editions: the universal and the English edition
// (this test is built for both) load a record laid out byte for byte as the
// Czech edition writes it, and write the same bytes for the same game.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "console/console.h"
#include "console/virtual/virtual_console.h"
#include "game/core/game_state.h"
#include "game/saves/saves.h"
#include "textfiles/cptext.h"

namespace {

using namespace qxb;
namespace vc = qxb::vcon;

static_assert(universalEdition || englishEdition);

constexpr std::array<std::uint8_t, 12> carried = {1, 0, 1, 0, 0, 1, 0, 0, 0, 0, 1, 0};
constexpr std::array<std::uint8_t, 19> world = {2, 3, 1, 2, 1, 1, 2, 1, 1, 1, 2, 1, 1, 1, 3, 1, 1, 1, 4};

// A game on the first floor in the Czech teacher's office, as a Czech
// edition's save file: two text slots of a length byte and 255 characters
// (zeros behind the text), then row, column, floor, the inventory flags, the
// world states and the score.
std::vector<unsigned char> czechRecord()
{
    std::vector<unsigned char> r(547, 0);
    const std::string label = "Kabinet_cestinarky";
    const std::string file = "lokace1.tex";
    r[0] = static_cast<unsigned char>(label.size());
    std::copy(label.begin(), label.end(), r.begin() + 1);
    r[256] = static_cast<unsigned char>(file.size());
    std::copy(file.begin(), file.end(), r.begin() + 257);
    r[512] = 4;  // row
    r[513] = 2;  // column
    r[514] = 1;  // floor
    std::copy(carried.begin(), carried.end(), r.begin() + 515);
    std::copy(world.begin(), world.end(), r.begin() + 527);
    r[546] = 42;  // score
    return r;
}

class SaveCompat : public ::testing::Test {
protected:
    void SetUp() override
    {
        vc::reset();
        console::start(CodePage::cp437);
        dir_ = std::filesystem::temp_directory_path() / ("qxb-savecompat-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_);
    }
    void TearDown() override
    {
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(dir_);
        console::stop();
    }
    std::filesystem::path dir_;
    std::filesystem::path previous_;
};

TEST_F(SaveCompat, ThisEditionLoadsACzechSave)
{
    const auto record = czechRecord();
    std::ofstream("hra.sav", std::ios::binary).write(reinterpret_cast<const char*>(record.data()), 547);

    GameState state;
    ShortString label = "Zastavka";
    state.locationFile = "lokace10.tex";
    vc::typeLine("hra");
    vc::typeKey(' ');
    loadGame(state, label);

    EXPECT_EQ(label, "Kabinet_cestinarky");
    EXPECT_EQ(state.locationFile, "lokace1.tex");
    EXPECT_EQ(state.position, (Position{4, 2, 1}));
    EXPECT_EQ(state.carried, carried);
    EXPECT_EQ(state.world, world);
    EXPECT_EQ(state.score, 42);
    const char* success = englishEdition ? "Process completed successfully" : "Proces byl úspesne ukoncen";
    EXPECT_NE(vc::screenText().find(success), std::string::npos) << vc::screenText();
}

TEST_F(SaveCompat, ThisEditionWritesTheCzechEditionsBytes)
{
    GameState state;
    state.position = {4, 2, 1};
    state.carried = carried;
    state.world = world;
    state.score = 42;
    state.locationFile = "lokace1.tex";
    vc::typeLine("kopie");
    vc::typeKey(' ');
    saveGame(state, ShortString("Kabinet_cestinarky"));

    std::ifstream in("kopie.sav", std::ios::binary);
    const std::vector<unsigned char> written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(written, czechRecord());
}

}  // namespace
