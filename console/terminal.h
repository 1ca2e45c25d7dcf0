// What the pieces of the terminal console share: the speaker (PortAudio)
// and the guard that keeps libraries' chatter on file descriptor 2 away
// from the screen. Nothing outside console/terminal*.cpp includes this.
#pragma once

namespace qxb::console::terminal {

// While one of these lives, file descriptor 2 points at /dev/null (nests).
class QuietStderr {
public:
    QuietStderr();
    ~QuietStderr();
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;
};

// Opens the sound device; without one every tone is silent. Never prints.
void speakerStart();
// Sounds `hertz` as the PC's timer would (0 is silence) until changed.
void speakerOn(unsigned hertz);
// Fades the tone out and lets the stream stop itself.
void speakerOff();
// Closes the device; safe to call more than once.
void speakerStop();

}  // namespace qxb::console::terminal
