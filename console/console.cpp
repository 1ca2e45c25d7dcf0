// The console operations, written once for every realisation: the screen,
// the cursor and the colours are the one model's; what blocks goes to the
// realisation in use, after it has brought the player's view up to date.
#include "console/backend.h"

#include <sys/time.h>

#include <cstdio>
#include <cstdlib>

#include "console/console.h"
#include "console/screen_model.h"

namespace qxb::console {
namespace {

// The one instance, c, is the state all these functions share. The backend is kept as a pointer,
// so the object given to useBackend must outlive every later call.
struct Console {
    const Backend* backend = nullptr;  // the program's start-up chooses it
    ScreenModel model;
    std::uint32_t randomState = 1;
    ShortString inputSays;
};

Console c;

// Calls that only touch the model don't pass through here, so they work before a backend is
// chosen; the rest stop the program at once.
const Backend& realisation()
{
    if (c.backend == nullptr) {
        std::fputs("qxb: the program chose no console before it used one\n", stderr);
        std::abort();
    }
    return *c.backend;
}

}  // namespace

void useBackend(const Backend& backend) { c.backend = &backend; }
ScreenModel& screenModel() { return c.model; }
std::string_view inputSays() { return c.inputSays.view(); }

// Back to the starting state, with the same random sequence again; the chosen backend stays.
void resetScreen()
{
    c.model = ScreenModel{};
    c.randomState = 1;
    c.inputSays.clear();
}

std::uint64_t timeOfDaySeed()
{
    timeval tv{};
    gettimeofday(&tv, nullptr);
    // Microseconds since the epoch, widened before the multiplication: 2 s and 5 us give 2000005.
    return static_cast<std::uint64_t>(tv.tv_sec) * 1000000u + static_cast<std::uint64_t>(tv.tv_usec);
}

std::string runtimeErrorText(int errorNumber, std::string_view fileName)
{
    std::string text = "Runtime error " + std::to_string(errorNumber);
    if (!fileName.empty()) text.append(": ").append(fileName);
    return text;
}

void reportRuntimeError(int errorNumber, std::string_view fileName)
{
    std::fprintf(stderr, "%s\n", runtimeErrorText(errorNumber, fileName).c_str());
    std::fflush(stderr);
}

void showBreak()
{
    c.model.write("^C");
    c.model.lineEnd();
}

void start(CodePage page) { realisation().start(page); }
void stop() { realisation().stop(); }

void clearScreen() { c.model.clear(); }
void setTextColour(int colour) { c.model.setTextColour(colour); }
void setBackground(int colour) { c.model.setBackground(colour); }
int textColour() { return c.model.textColour(); }
int background() { return c.model.background(); }
void gotoXY(int column, int row) { c.model.gotoXY(column, row); }
int cursorColumn() { return c.model.cursorColumn(); }
int cursorRow() { return c.model.cursorRow(); }
void write(std::string_view bytes) { c.model.write(bytes); }
// Where char is signed, a byte above 127 would be negative without the cast.
void writeChar(char ch) { c.model.writeChar(static_cast<unsigned char>(ch)); }
void lineEnd() { c.model.lineEnd(); }
void deleteLine() { c.model.deleteLine(); }
unsigned char charAtCursor() { return c.model.charAtCursor(); }
void hideCursor() { c.model.setCursorVisible(false); }
void showCursor() { c.model.setCursorVisible(true); }
void decoration(bool on, std::string_view says)
{
    c.model.setDecorating(on);
    if (on && !says.empty()) c.model.say(says);
}

// The model holds one mark at a time, shared with placeDescription: switching either off goes back
// to text, so the two don't nest.
void statusLine(bool on) { c.model.setMarking(on ? ScreenModel::Mark::status : ScreenModel::Mark::text); }

void placeDescription(bool on, std::string_view brief, bool again)
{
    c.model.setMarking(on ? ScreenModel::Mark::place : ScreenModel::Mark::text);
    if (on) c.model.describePlace(brief, again);
}

void showNow() { realisation().present(); }

void expectInput(Input kind, std::string_view says)
{
    // Stored before the realisation is told, so inputSays() already gives the new text inside its
    // expectInput. An empty text replaces the last one too.
    c.inputSays.assign(says);
    realisation().expectInput(kind);
}

// As with the other waits below, present comes first, or the player would face a screen without
// the latest writes.
unsigned char readKey()
{
    const Backend& b = realisation();
    b.present();
    return b.readKey();
}

bool keyWaiting()
{
    const Backend& b = realisation();
    b.present();
    return b.keyWaiting();
}

void toneOn(unsigned hertz)
{
    const Backend& b = realisation();
    b.present();
    b.toneOn(hertz);
}

void toneOff()
{
    const Backend& b = realisation();
    b.present();
    b.toneOff();
}

void delay(unsigned milliseconds)
{
    const Backend& b = realisation();
    b.present();
    b.delay(milliseconds);
}

// Only the low 32 bits are kept; a clock of 0 gives state 1.
void seedRandomFromClock() { c.randomState = static_cast<std::uint32_t>(realisation().seedClock() * 2654435761u + 1u); }

unsigned randomBelow(unsigned n)
{
    // Wraps modulo 2^32, and moves on even when n is 0.
    c.randomState = c.randomState * 134775813u + 1u;
    // Scales the state to 0..n-1 by its high bits, without a division: from state 1 the next is
    // 134775814, and with n = 100 the result is 3. The product needs 64 bits.
    return n == 0 ? 0 : static_cast<unsigned>((static_cast<std::uint64_t>(c.randomState) * n) >> 32);
}

void endProgram(int exitCode)
{
    realisation().endProgram(exitCode);
    std::abort();  // a realisation that came back
}

void runtimeError(int errorNumber, std::string_view fileName)
{
    realisation().runtimeError(errorNumber, fileName);
    // Keeps the [[noreturn]] promise should the realisation return.
    std::abort();
}

}  // namespace qxb::console
