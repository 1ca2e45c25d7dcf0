// The game in a window of its own (SDL2): the PC's screen as the VGA shows
// it (console/vga), drawn on a software surface, keys from the keyboard's
// physical keys (console/pc_keys.h) and typed text, tones from the speaker.
//
// - The window is 720x400 times the largest whole factor that fits the
//   screen; it can be resized and keeps the screen's shape, black around
//   it. With `monitorShape` the picture has the 4:3 shape of a PC's
//   monitor (720x540 and its multiples) instead of square pixels.
// - Alt+Enter switches between the window and the full screen.
// - Ctrl+C and Ctrl+Break are the break: "^C", exit code 255.
// - Closing the window ends the program at once with exit code 0, as F10
//   at the prompt does. Nothing is lost: the window is only looked at
//   where the program waits, never in the middle of a save.
// - The picture is drawn again only when the screen changed or a blink
//   turned while something blinks or the cursor shows; in between the
//   program sleeps in the window system's event wait.
// - For tests: with QXB_WINDOW_FRAME set to a file name, every frame drawn
//   is written there too (binary PPM, 720x400), to compare what the window
//   shows with the renderer's picture; with QXB_WINDOW_KEYS, every key the
//   program reads is added to that file as a line: its byte, or 0 and the
//   extended code ("0 59" for F1).
// Its table is windowConsole (console/realisations.h).
#pragma once

#include "console/realisations.h"
