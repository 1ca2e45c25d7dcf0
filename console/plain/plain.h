// The plain-text console: the game as a stream of text lines, for screen
// readers, scripts and transcripts (`qxb --plain`).
//
// Where the program waits for input, the text that changed on the screen
// since it last took input is written to standard output, row by row, as
// UTF-8 lines: trailing spaces dropped, frame and shading characters and
// the cells the game marks as decoration left out, rows holding nothing
// else skipped, a row that did not change not written again. What the game
// echoes of a line it reads counts as read: the typed command is not
// written back, the prompt after it is. Input is read from
// standard input in the line format of console/key_lines.h; a key wait says
// so in one line. Delays are not waited for and tones are silent, unless
// sound is asked for: then the tones sound and the delays keep their time.
// The same input gives the same output byte for byte.
//
// End of input: at the command prompt it is F10 (the game says goodbye and
// ends with exit code 0); at any other wait the program ends at once with
// exit code 0 too, after "qxb: end of input" on standard error.
#pragma once

namespace qxb::console {

// Makes the plain-text console the one in use. Before console::start.
void usePlainText(bool sound);

}  // namespace qxb::console
