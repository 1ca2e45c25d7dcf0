// qxb_screenshots: plays the real game on the virtual console with scripted
// keys and writes the screen as a PNG picture at three moments: the title
// screen, a location with the prompt, and the death screen. The pictures
// are the VGA renderer's frames, pixel for pixel what the window shows
// (the blink in its first phase: blinking text and the cursor shown).
//
// Usage: qxb_screenshots DATA_DIR OUT_DIR
// DATA_DIR holds the Czech edition's data files; the pictures go to
// OUT_DIR/title.png, location.png and death.png. Each moment is where the
// game waits for a key that the script no longer has: the virtual console
// then throws KeysExhausted and the screen is taken as it stands. The
// virtual clock and its random generator make every picture the same on
// every run. Exit code 1 when a screen does not show what it should.
//
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <vector>
#include <system_error>

#include <unistd.h>

#include "console/console.h"
#include "console/virtual/virtual_console.h"
#include "game/core/effects.h"
#include "game/core/game_state.h"
#include "game/screens/screens.h"
#include "game/shell/shell.h"
#include "textfiles/cptext.h"
#include "console/backend.h"
#include "console/vga/vga.h"
#include "tools/screenshots/png.h"

namespace {

using namespace qxb;
namespace fs = std::filesystem;

struct Shot {
    std::string_view file;
    std::string_view mustShow;  // UTF-8 text the finished screen must contain
    std::function<void()> play;  // scripts keys and runs the game until it waits
};

// Runs one moment on a fresh console and writes its picture.
bool takeShot(const Shot& shot, const fs::path& outDir)
{
    vcon::reset();
    console::start(CodePage::cp852);
    bool waiting = false;
    try {
        shot.play();
    } catch (const vcon::KeysExhausted&) {
        waiting = true;
    } catch (const vcon::ProgramEnded& ended) {
        std::fprintf(stderr, "qxb_screenshots: %s: the game ended (exit code %d)\n", std::string(shot.file).c_str(),
                     ended.exitCode);
    }
    const std::string screen = vcon::screenText();
    std::vector<std::uint32_t> frame(console::vga::framePixels);
    console::vga::renderFrame(console::screenModel(), CodePage::cp852, {}, frame);
    const std::string png = screenshots::pngOfFrame(frame, console::vga::frameWidth, console::vga::frameHeight);
    console::stop();

    if (!waiting) {
        std::fprintf(stderr, "qxb_screenshots: %s: the game did not stop to wait for a key\n",
                     std::string(shot.file).c_str());
        return false;
    }
    if (screen.find(shot.mustShow) == std::string::npos) {
        std::fprintf(stderr, "qxb_screenshots: %s: the screen lacks \"%s\":\n%s", std::string(shot.file).c_str(),
                     std::string(shot.mustShow).c_str(), screen.c_str());
        return false;
    }
    const fs::path path = outDir / shot.file;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << png;
    out.close();
    if (!out || png.empty()) {
        std::fprintf(stderr, "qxb_screenshots: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

// The title screen as it waits for its key.
void titleMoment() { titleScreen(); }

// The square before the shop, reached from the tram stop, with the money on
// the ground and a command half typed at the prompt.
void locationMoment()
{
    for (std::string_view step : {"v", "s", "v"}) vcon::typeLine(step);
    vcon::typeKeys("seber pen"_cp);
    GameState state;
    playGame(state);
}

// The money picked up on the square (5 points), back to the tram stop and
// a step north onto the rails: one key after the description, and the
// death screen waits for its choice.
void deathMoment()
{
    for (std::string_view step : {"v", "s", "v"}) vcon::typeLine(step);
    vcon::typeLine("seber penize");
    vcon::typeKey(' ');
    for (std::string_view step : {"z", "j", "z", "s"}) vcon::typeLine(step);
    vcon::typeKey(' ');
    GameState state;
    playGame(state);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: qxb_screenshots DATA_DIR OUT_DIR\n");
        return 2;
    }
    std::error_code error;
    const fs::path outDir = fs::absolute(argv[2], error);
    fs::create_directories(outDir, error);
    if (error || chdir(argv[1]) != 0) {
        std::fprintf(stderr, "qxb_screenshots: cannot use %s and %s\n", argv[1], argv[2]);
        return 2;
    }

    const Shot shots[] = {
        {"title.png", "O P E R A T I O N   T A R V O S K", titleMoment},
        {"location.png", "seber pen", locationMoment},
        {"death.png", "Your score is 5 points", deathMoment},
    };
    bool ok = true;
    for (const Shot& shot : shots) ok = takeShot(shot, outDir) && ok;
    return ok ? 0 : 1;
}
