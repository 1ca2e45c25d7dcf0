// The plain-text console: the game as a stream of text lines, for screen
// readers, scripts and transcripts (`qxb --plain`).
//
// Where the program waits for input, what changed on the screen since it
// last took input is written to standard output as UTF-8 lines, read as a
// listener reads them, then one line says what the wait takes: the prompt,
// "[Enter]" at a key wait, a choice's keys and what they pick (see
// console/plain_text.h, which the web page's live region shares).
// All of it, the wait line too, is out before the program waits, so a
// listener at the other end of a pipe hears each answer before typing on.
// With standard input not a terminal, the line that answered a prompt, a
// line of text or a choice is written behind its wait line, so that a
// transcript reads as a game.
//
// Input is read from standard input in the line format of
// console/key_lines.h; a terminal's own function key sequences (F1 as
// ESC O P, Esc and a digit) are read as those keys. Beyond it:
// - at a key wait, a line that is not blank ends the wait and is kept as
//   the next command at the prompt, so nothing typed is lost;
// - at a choice, a line of more than one character is refused: the choice's
//   line is said again;
// - at the prompt, F3 on a line of its own recalls the last command and
//   runs it;
// - a line longer than the game can use is cut, the rest read away.
// Delays are not waited for and tones are silent, unless sound is asked
// for: then the tones sound and the delays keep their time. The same input
// gives the same output byte for byte.
//
// Its table is plainConsole (console/realisations.h).
//
// Exit codes: 0 when the game ends (the victory, F10, the death screen's
// quit) or the input ends at the command prompt (it is F10 there); 255 after
// Ctrl+C; a run-time error's number (2, 3, 5, 100) after a failed file
// operation; and those of plainExit, each after a message on standard error.
#pragma once

namespace qxb::console {

namespace plainExit {
inline constexpr int endOfInput = 65;   // the input ended where the game waits for anything but a command
inline constexpr int inputError = 66;   // standard input cannot be read (a directory, an I/O error)
inline constexpr int outputError = 74;  // standard output cannot be written (a closed pipe, a full disk)
}  // namespace plainExit

}  // namespace qxb::console
