// Every realisation of the console, each one table of what it does
// (console/backend.h), built in a library of its own over the one core
// (console.cpp and the model). A program's start-up takes the table of the
// one it plays on and gives it to useBackend before console::start; no
// library chooses for it. Only what the program links may be named:
//   terminalConsole   console/terminal/, qxb_console_terminal (ncursesw, PortAudio)
//   plainConsole      console/plain/, qxb_console_plain (lines through pipes)
//   windowConsole     console/window/, qxb_console_window (SDL2, in qxb-window only)
//   virtualConsole    console/virtual/, qxb_console_virtual (the tests and the tools)
//   browserConsole    console/browser/, qxb_console_browser (the web build only)
#pragma once

#include "console/backend.h"

namespace qxb::console {

const Backend& terminalConsole();

// `sound`: the tones sound and the delays keep their time.
const Backend& plainConsole(bool sound);

struct WindowOptions {
    bool monitorShape = false;  // the picture in the 4:3 shape of a PC's monitor
};
const Backend& windowConsole(WindowOptions options);

const Backend& virtualConsole();

const Backend& browserConsole();

}  // namespace qxb::console
