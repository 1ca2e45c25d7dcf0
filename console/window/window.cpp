// The window console: the one screen model drawn by the VGA renderer
// straight into the window's software surface when the picture stands
// there at a whole factor (the window as it opens), else into a frame of
// its own that is scaled onto the surface. What the
// console asks of a realisation (console/backend.h) happens here at the
// blocking points: the picture is brought up to date, then the program
// waits in SDL_WaitEvent(Timeout), until a key, the window or the next
// blink wakes it.
#include "console/window/window.h"

#include <pthread.h>
#include <signal.h>

#include <SDL.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "console/backend.h"
#include "console/console.h"
#include "console/pc_keys.h"
#include "console/realisations.h"
#include "console/recorder.h"
#include "console/screen_model.h"
#include "console/speaker/speaker.h"
#include "console/vga/vga.h"
#include "textfiles/codepages.h"

namespace qxb::console {
namespace {

constexpr const char* windowTitle = "QXB - Operation Tarvosk II";
constexpr int monitorHeight = vga::frameWidth * 3 / 4;  // 540: the 4:3 picture's height at 720 wide

struct Window {
    bool started = false;
    WindowOptions options;
    CodePage page = CodePage::cp852;
    ScreenModel& model = screenModel();
    SDL_Window* window = nullptr;
    // The frame for a picture the window scales (a resized window, the
    // monitor's shape) or a surface of another pixel format; made when
    // first needed.
    SDL_Surface* frameSurface = nullptr;
    std::vector<std::uint32_t> frame;
    bool direct = false;  // the cells are drawn into the window's surface, not the frame
    SDL_Rect changed{};  // the part of the frame that differs from what the window shows
    // What each cell of the frame shows: its cell, the cursor, the blink.
    struct Drawn {
        Cell cell;
        bool cursor = false;
        bool textShown = true;
        friend bool operator==(const Drawn&, const Drawn&) = default;
    };
    std::array<Drawn, static_cast<std::size_t>(ScreenModel::columns * ScreenModel::rows)> drawn{};
    std::uint64_t clockStart = 0;  // the blink counts from here
    const char* frameFile = nullptr;
    std::FILE* keyLog = nullptr;
    bool extendedNext = false;  // the key log's 0 waits for its code

    // What the frame shows.
    bool frameValid = false;
    std::uint64_t shownChanges = 0;
    int shownColumn = 0;
    int shownRow = 0;
    bool shownCursor = false;
    vga::BlinkPhase shownPhase;
    bool windowStale = true;  // the window lacks the frame (resized, uncovered)
    std::uint64_t nextTurn = 0;  // when the blink turns next; 0: nothing blinks

    std::array<unsigned char, 256> queue{};
    std::size_t first = 0;
    std::size_t count = 0;
    // The key just pressed gave a key of its own: the text that comes with
    // it (Alt+X's "x"), as the very next event, does not count.
    bool swallowText = false;
    bool fullScreen = false;
};

Window w;

// The signals that end the program as they end the terminal game: taken by
// a thread of their own (sigwait), which tells the event loop; the loop
// ends the program by the signal once the window is closed.
constexpr int quitSignals[] = {SIGTERM, SIGHUP, SIGQUIT, SIGINT};
volatile sig_atomic_t quitSignal = 0;

std::uint64_t now() { return SDL_GetTicks64() - w.clockStart; }

void push(unsigned char byte)
{
    if (w.count == w.queue.size()) return;  // a full buffer takes no more, as the PC's beeped
    w.queue[(w.first + w.count) % w.queue.size()] = byte;
    ++w.count;
}

unsigned char pop()
{
    const unsigned char byte = w.queue[w.first];
    w.first = (w.first + 1) % w.queue.size();
    --w.count;
    return byte;
}

void pushExtended(unsigned char code)
{
    if (w.count + 2 > w.queue.size()) return;  // both bytes or neither
    push(key::extended);
    push(code);
}

// --- the picture -------------------------------------------------------------------

// The frame as binary PPM, written whole under a temporary name first:
// the renderer's own frame of the screen the window now shows.
void writeFrameFile(vga::BlinkPhase phase)
{
    std::vector<std::uint32_t> frame(vga::framePixels);
    vga::renderFrame(w.model, w.page, phase, frame);
    const std::string temporary = std::string(w.frameFile) + ".part";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (file == nullptr) return;
    std::fprintf(file, "P6\n%d %d\n255\n", vga::frameWidth, vga::frameHeight);
    std::vector<unsigned char> rgb;
    rgb.reserve(frame.size() * 3);
    for (std::uint32_t pixel : frame) {
        rgb.push_back(static_cast<unsigned char>(pixel >> 16));
        rgb.push_back(static_cast<unsigned char>(pixel >> 8));
        rgb.push_back(static_cast<unsigned char>(pixel));
    }
    const bool written = std::fwrite(rgb.data(), 1, rgb.size(), file) == rgb.size();
    if (std::fclose(file) == 0 && written) std::rename(temporary.c_str(), w.frameFile);
}

// Where the picture goes in a window of `width` x `height`: as large as it
// fits in its shape, centred.
SDL_Rect placement(int width, int height)
{
    const int shapeHeight = w.options.monitorShape ? monitorHeight : vga::frameHeight;
    int pictureWidth = width;
    int pictureHeight = static_cast<int>(static_cast<long>(width) * shapeHeight / vga::frameWidth);
    if (pictureHeight > height) {
        pictureHeight = height;
        pictureWidth = static_cast<int>(static_cast<long>(height) * vga::frameWidth / shapeHeight);
    }
    return {(width - pictureWidth) / 2, (height - pictureHeight) / 2, pictureWidth, pictureHeight};
}

// The whole window: black bars, the frame scaled into its place.
void showFrame()
{
    SDL_Surface* surface = SDL_GetWindowSurface(w.window);
    if (surface == nullptr) return;
    SDL_Rect place = placement(surface->w, surface->h);
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    if (place.w == vga::frameWidth && place.h == vga::frameHeight)
        SDL_BlitSurface(w.frameSurface, nullptr, surface, &place);
    else
        SDL_BlitScaled(w.frameSurface, nullptr, surface, &place);
    SDL_UpdateWindowSurface(w.window);
    w.windowStale = false;
    w.changed = {};
}

// Only the part of the frame that changed (a word of the rain, a typed
// letter, the cursor's blink), when the picture stands at a whole factor,
// where the part's pixels are exactly those of the whole; else the whole.
void showChanged()
{
    SDL_Surface* surface = SDL_GetWindowSurface(w.window);
    if (surface == nullptr) return;
    const SDL_Rect place = placement(surface->w, surface->h);
    const int factor = place.w / vga::frameWidth;
    if (factor < 1 || place.w != factor * vga::frameWidth || place.h != factor * vga::frameHeight) {
        showFrame();
        return;
    }
    SDL_Rect part = w.changed;
    SDL_Rect target{place.x + part.x * factor, place.y + part.y * factor, part.w * factor, part.h * factor};
    if (factor == 1)
        SDL_BlitSurface(w.frameSurface, &part, surface, &target);
    else
        SDL_BlitScaled(w.frameSurface, &part, surface, &target);
    SDL_UpdateWindowSurfaceRects(w.window, &target, 1);
    w.changed = {};
}

// The whole factor the picture stands at in the window, or 0.
int wholeFactor(const SDL_Rect& place)
{
    const int factor = place.w / vga::frameWidth;
    return factor >= 1 && place.w == factor * vga::frameWidth && place.h == factor * vga::frameHeight ? factor : 0;
}

bool makeFrame()
{
    if (w.frameSurface != nullptr) return true;
    w.frame.assign(vga::framePixels, 0);
    w.frameSurface = SDL_CreateRGBSurfaceWithFormatFrom(w.frame.data(), vga::frameWidth, vga::frameHeight, 32,
                                                        vga::frameWidth * 4, SDL_PIXELFORMAT_RGB888);
    return w.frameSurface != nullptr;
}

// Brings the window up to date with the model and the blink.
void draw()
{
    if (!w.started) return;
    SDL_Surface* surface = SDL_GetWindowSurface(w.window);
    if (surface == nullptr) return;
    const SDL_Rect place = placement(surface->w, surface->h);
    const int factor = wholeFactor(place);
    // Drawn in place where the surface's pixels are the renderer's.
    const bool direct = factor > 0 && surface->format->format == SDL_PIXELFORMAT_RGB888;
    if (direct != w.direct || (direct && w.windowStale)) w.frameValid = false;
    w.direct = direct;
    if (!direct && !makeFrame()) return;
    const vga::Blinking blinking = vga::whatBlinks(w.model, w.page);
    const std::uint64_t t = now();
    vga::BlinkPhase phase = vga::phaseAt(t);
    // What does not blink has no phase to follow.
    if (!blinking.text) phase.textShown = true;
    if (!blinking.cursor) phase.cursorShown = true;
    const auto turn = vga::nextPhaseTurn(t, blinking);
    w.nextTurn = turn ? *turn : 0;
    const bool changed = !w.frameValid || w.model.changeCount() != w.shownChanges ||
                         w.model.cursorColumn() != w.shownColumn || w.model.cursorRow() != w.shownRow ||
                         w.model.cursorVisible() != w.shownCursor || !(phase == w.shownPhase);
    if (changed) {
        const bool whole = !w.frameValid;
        vga::Target target{w.frame.data(), vga::frameWidth, 1};
        const bool locked = direct && SDL_MUSTLOCK(surface);
        if (locked && SDL_LockSurface(surface) != 0) return;
        if (direct) {
            if (whole) SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));  // the bars
            const auto pitch = static_cast<std::size_t>(surface->pitch) / sizeof(std::uint32_t);
            target = {static_cast<std::uint32_t*>(surface->pixels) + static_cast<std::size_t>(place.y) * pitch +
                          static_cast<std::size_t>(place.x),
                      pitch, factor};
        }
        // The cells that show something else than they did, each drawn anew.
        for (int row = 1; row <= ScreenModel::rows; ++row)
            for (int column = 1; column <= ScreenModel::columns; ++column) {
                const Cell& cell = w.model.cell(column, row);
                const bool cursor = w.model.cursorVisible() && phase.cursorShown &&
                                    column == w.model.cursorColumn() && row == w.model.cursorRow();
                const Window::Drawn now{cell, cursor, !cell.blink || phase.textShown};
                auto& shown = w.drawn[static_cast<std::size_t>((row - 1) * ScreenModel::columns + column - 1)];
                if (w.frameValid && shown == now) continue;
                vga::renderCell(cell, w.page, now.textShown, cursor, column, row, target);
                shown = now;
                SDL_Rect box{(column - 1) * vga::cellWidth, (row - 1) * vga::cellHeight, vga::cellWidth,
                             vga::cellHeight};
                if (w.changed.w > 0) SDL_UnionRect(&w.changed, &box, &box);
                w.changed = box;
            }
        if (locked) SDL_UnlockSurface(surface);
        w.frameValid = true;
        w.shownChanges = w.model.changeCount();
        w.shownColumn = w.model.cursorColumn();
        w.shownRow = w.model.cursorRow();
        w.shownCursor = w.model.cursorVisible();
        w.shownPhase = phase;
        if (w.frameFile != nullptr && w.changed.w > 0) writeFrameFile(phase);
        if (direct) {
            if (whole) {
                SDL_UpdateWindowSurface(w.window);
            } else if (w.changed.w > 0) {
                const SDL_Rect part{place.x + w.changed.x * factor, place.y + w.changed.y * factor,
                                    w.changed.w * factor, w.changed.h * factor};
                SDL_UpdateWindowSurfaceRects(w.window, &part, 1);
            }
            w.windowStale = false;
            w.changed = {};
            return;
        }
    }
    if (direct) return;
    if (w.windowStale)
        showFrame();
    else if (w.changed.w > 0)
        showChanged();
}

void toggleFullScreen()
{
    w.fullScreen = !w.fullScreen;
    SDL_SetWindowFullscreen(w.window, w.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    w.windowStale = true;
}

// --- keys and the window's events ----------------------------------------------------

[[noreturn]] void ctrlBreak();
[[noreturn]] void windowClosed();

void keyDown(const SDL_KeyboardEvent& event)
{
    const SDL_Keymod mod = static_cast<SDL_Keymod>(event.keysym.mod);
    const SDL_Scancode scancode = event.keysym.scancode;
    if ((mod & KMOD_ALT) != 0 && (scancode == SDL_SCANCODE_RETURN || scancode == SDL_SCANCODE_KP_ENTER)) {
        if (event.repeat == 0) toggleFullScreen();
        w.swallowText = true;
        return;
    }
    pckeys::Modifiers modifiers;
    modifiers.shift = (mod & KMOD_SHIFT) != 0;
    modifiers.ctrl = (mod & KMOD_CTRL) != 0;
    modifiers.alt = (mod & KMOD_LALT) != 0;  // the right Alt is AltGr on most layouts: it types
    modifiers.numLock = (mod & KMOD_NUM) != 0;
    const pckeys::Press press = pckeys::fromUsage(static_cast<unsigned>(scancode), modifiers);
    w.swallowText = press.kind != pckeys::Kind::none;
    switch (press.kind) {
    case pckeys::Kind::none: break;
    case pckeys::Kind::byte: push(press.code); break;
    case pckeys::Kind::extended: pushExtended(press.code); break;
    case pckeys::Kind::breakKey: ctrlBreak();
    }
}

void textInput(const char* text)
{
    if (w.swallowText) {
        w.swallowText = false;
        return;
    }
    const std::string keys = pckeys::typedKeys(text, w.page);
    if (w.count + keys.size() > w.queue.size()) return;  // the whole text or none of it
    for (char k : keys) push(static_cast<unsigned char>(k));
}

void handle(const SDL_Event& event)
{
    if (event.type != SDL_TEXTINPUT && event.type != SDL_KEYDOWN) w.swallowText = false;
    switch (event.type) {
    case SDL_QUIT: windowClosed();
    case SDL_KEYDOWN: keyDown(event.key); break;
    case SDL_TEXTINPUT: textInput(event.text.text); break;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE: windowClosed();
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED: w.windowStale = true; break;
        default: break;
        }
        break;
    default: break;
    }
}

// Takes every event that is there already.
void takeEvents()
{
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) handle(event);
}

// Sleeps until an event comes, the blink turns or `deadline` (0: none)
// passes, and takes the events.
void wait(std::uint64_t deadline)
{
    draw();
    std::uint64_t until = w.nextTurn;
    if (deadline != 0 && (until == 0 || deadline < until)) until = deadline;
    SDL_Event event;
    int got = 0;
    if (until == 0) {
        got = SDL_WaitEvent(&event);
    } else {
        const std::uint64_t t = now();
        got = until > t ? SDL_WaitEventTimeout(&event, static_cast<int>(until - t)) : SDL_PollEvent(&event);
    }
    if (got != 0) handle(event);
    takeEvents();
}

// --- what the console asks of the window ------------------------------------------------

void logKey(unsigned char k)
{
    if (w.keyLog == nullptr) return;
    if (k == key::extended && !w.extendedNext) {
        w.extendedNext = true;
        return;
    }
    std::fprintf(w.keyLog, w.extendedNext ? "0 %u\n" : "%u\n", static_cast<unsigned>(k));
    std::fflush(w.keyLog);
    w.extendedNext = false;
}

void stop()
{
    if (!w.started) return;
    w.started = false;
    {
        const speaker::QuietStderr quiet;
        speaker::stop();
    }
    SDL_StopTextInput();
    SDL_FreeSurface(w.frameSurface);
    w.frameSurface = nullptr;
    w.frame = {};
    SDL_DestroyWindow(w.window);
    w.window = nullptr;
    SDL_Quit();
}

[[noreturn]] void endProgram(int exitCode)
{
    stop();
    std::exit(exitCode);
}

// Ctrl+Break: the typed keys go, "^C" and a line end are shown, exit 255.
// DEPARTS: as in the terminal, at once, also during a delay or a tone.
void ctrlBreak()
{
    w.count = 0;
    showBreak();
    draw();
    endProgram(breakExitCode);
}

// DEPARTS: the PC had no window to close; closing it is quitting, as F10 is.
// A quit signal comes the same way (see takeQuitSignals): the window goes,
// then the signal ends the program as its default does.
void windowClosed()
{
    const int sig = quitSignal;
    if (sig == 0) endProgram(0);
    stop();
    signal(sig, SIG_DFL);
    sigset_t one;
    sigemptyset(&one);
    sigaddset(&one, sig);
    pthread_sigmask(SIG_UNBLOCK, &one, nullptr);
    raise(sig);
    std::_Exit(128 + sig);
}

void* waitForQuitSignals(void* arg)
{
    const sigset_t* signals = static_cast<const sigset_t*>(arg);
    for (;;) {
        int sig = 0;
        if (sigwait(signals, &sig) != 0) continue;
        quitSignal = sig;
        SDL_Event event{};
        event.type = SDL_QUIT;
        SDL_PushEvent(&event);  // wakes the event wait
    }
    return nullptr;
}

// The quit signals go to one thread that only waits for them; every thread
// started later (SDL's, the speaker's) keeps them blocked.
void takeQuitSignals()
{
    static sigset_t signals;
    sigemptyset(&signals);
    for (int sig : quitSignals) sigaddset(&signals, sig);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    pthread_t thread{};
    if (pthread_create(&thread, nullptr, waitForQuitSignals, &signals) == 0) pthread_detach(thread);
}

// --- a window that cannot be opened, or goes -------------------------------------------

// DEPARTS: the PC's screen could not fail; a window can. Each failure ends
// the program with exit code 1 and one plain line on standard error.
[[noreturn]] void cannotOpen(const std::string& why)
{
    std::fprintf(stderr, "qxb: cannot open a window: %s\n", why.c_str());
    std::fflush(stderr);
    SDL_Quit();
    std::exit(1);
}

// Said from Xlib's handlers, where nothing of the display may be used any
// more: the line, and the end.
[[noreturn]] void windowLost(const char* why)
{
    std::fprintf(stderr, "qxb: the window was lost: %s\n", why);
    std::fflush(stderr);
    std::_Exit(1);
}

int onXConnectionLost(Display*) { windowLost("the connection to the display broke"); }

int onXError(Display* display, XErrorEvent* error)
{
    char text[160] = "";
    XGetErrorText(display, error->error_code, text, sizeof text);
    const std::string why = std::string("the display refused a request of the window (") + text + ")";
    windowLost(why.c_str());
}

bool showsAWindow(const char* driver)
{
    return driver != nullptr && (std::strcmp(driver, "x11") == 0 || std::strcmp(driver, "wayland") == 0);
}

const char* environment(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

// SDL's video on a driver that shows a window: X11 on DISPLAY, else Wayland
// on WAYLAND_DISPLAY, never one that draws unseen (offscreen, dummy) or on
// the bare console (kmsdrm). A driver the player named in SDL_VIDEODRIVER
// is tried as it is and must be one of those two.
void openVideo()
{
    if (const char* named = environment("SDL_VIDEODRIVER")) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            cannotOpen(std::string("SDL_VIDEODRIVER=") + named + ": " + SDL_GetError());
    } else {
        const char* display = environment("DISPLAY");
        const char* wayland = environment("WAYLAND_DISPLAY");
        if (display == nullptr && wayland == nullptr) cannotOpen("no display to open it on (DISPLAY and WAYLAND_DISPLAY are unset)");
        std::string tried;
        bool open = false;
        for (const auto& [driver, name] : {std::pair{"x11", display}, std::pair{"wayland", wayland}}) {
            if (name == nullptr) continue;
            SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
            if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
                open = true;
                break;
            }
            if (!tried.empty()) tried += "; ";
            tried += std::string("the display ") + name + " cannot be opened";
        }
        if (!open) cannotOpen(tried);
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!showsAWindow(driver))
        cannotOpen(std::string("SDL's video driver ") + (driver != nullptr ? driver : "(none)") +
                   " shows no window; only x11 and wayland do");
    if (std::strcmp(driver, "x11") == 0) {
        // Xlib's own handlers would print its raw report and exit.
        XSetIOErrorHandler(onXConnectionLost);
        XSetErrorHandler(onXError);
    }
}

void start(CodePage page)
{
    if (w.started) return;
    w.page = page;
    w.frameFile = std::getenv("QXB_WINDOW_FRAME");
    if (w.frameFile != nullptr && *w.frameFile == '\0') w.frameFile = nullptr;
    const char* keyFile = std::getenv("QXB_WINDOW_KEYS");
    if (keyFile != nullptr && *keyFile != '\0') w.keyLog = std::fopen(keyFile, "a");
    // WORKAROUND: the program stays in the C locale. SDL 2.26 reads a key's
    // release through XLookupString and converts what it gives from
    // Latin-1; in a UTF-8 locale that is UTF-8 already, and the conversion
    // reads past its buffer (SDL issue 7766). Typed text comes through the
    // input method's UTF-8 all the same.
    // The window's own surface, drawn by the processor: no OpenGL, which
    // would load the graphics driver for a picture of 720x400.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // The window's class is the game's, qxb (the desktop entry's), not the
    // name of the program that draws it.
    setenv("SDL_VIDEO_X11_WMCLASS", "qxb", 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", "qxb", 0);
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The quit signals are the program's (takeQuitSignals), not SDL's; a
    // write to a display that has gone is an error Xlib reports, not death.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    signal(SIGPIPE, SIG_IGN);
    takeQuitSignals();
    openVideo();
    const int shapeHeight = w.options.monitorShape ? monitorHeight : vga::frameHeight;
    int factor = 1;
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0)
        factor = std::max(1, std::min(usable.w / vga::frameWidth, usable.h / shapeHeight));
    w.window = SDL_CreateWindow(windowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, vga::frameWidth * factor,
                                shapeHeight * factor, SDL_WINDOW_RESIZABLE);
    if (w.window == nullptr) cannotOpen(SDL_GetError());
    SDL_SetWindowMinimumSize(w.window, vga::frameWidth / 4, shapeHeight / 4);
    SDL_StartTextInput();
    {
        const speaker::QuietStderr quiet;  // the sound libraries' chatter
        speaker::start();
    }
    w.model = ScreenModel{};
    w.clockStart = SDL_GetTicks64();
    w.frameValid = false;
    w.windowStale = true;
    w.count = 0;
    w.started = true;
    if (quitSignal != 0) windowClosed();  // a signal that came before SDL could take its event
}

void present()
{
    if (!w.started) return;
    takeEvents();
    draw();
}

unsigned char readKey()
{
    if (!w.started) return key::enter;
    for (;;) {
        takeEvents();
        if (w.count > 0) {
            const unsigned char k = pop();
            recorder::key(k);
            logKey(k);
            return k;
        }
        wait(0);
    }
}

bool keyWaiting()
{
    if (!w.started) return false;
    takeEvents();
    return w.count > 0;
}

// Keys typed meanwhile wait; the break and the window's close act at once.
void delay(unsigned milliseconds)
{
    if (!w.started) {
        SDL_Delay(milliseconds);
        return;
    }
    const std::uint64_t deadline = now() + milliseconds;
    while (now() < deadline) wait(deadline);
}

void expectInput(Input kind) { recorder::expect(kind); }

// The report goes where the PC put it, on the screen, and to standard
// error; the window stays until a key or its close, so a player who
// started the game from a menu reads it.
[[noreturn]] void runtimeError(int errorNumber, std::string_view fileName)
{
    if (w.started) {
        const std::string text = runtimeErrorText(errorNumber, fileName);
        w.model.setTextColour(colour::lightGrey);
        w.model.setBackground(colour::black);
        w.model.lineEnd();
        w.model.write(text);
        w.model.lineEnd();
        w.count = 0;
        while (w.count == 0) {
            SDL_Event event;
            draw();
            if (SDL_WaitEvent(&event) == 0) break;
            if (event.type == SDL_QUIT ||
                (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE))
                break;
            if (event.type == SDL_KEYDOWN) break;
            if (event.type == SDL_WINDOWEVENT) w.windowStale = true;
        }
        stop();
    }
    reportRuntimeError(errorNumber, fileName);
    std::exit(errorNumber);
}

constexpr Backend backend = {
    .start = start,
    .stop = stop,
    .present = present,
    .readKey = readKey,
    .keyWaiting = keyWaiting,
    .toneOn = speaker::on,
    .toneOff = speaker::off,
    .delay = delay,
    .seedClock = timeOfDaySeed,
    .endProgram = endProgram,
    .runtimeError = runtimeError,
    .expectInput = expectInput,
};

}  // namespace

const Backend& windowConsole(WindowOptions options)
{
    w.options = options;
    return backend;
}

}  // namespace qxb::console
