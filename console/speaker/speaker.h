// The PC speaker on the sound card, shared by the realisations that sound
// tones on this machine, and the guard that keeps libraries' chatter on
// file descriptor 2 away from the screen. Two libraries play it, one
// chosen at link time: PortAudio (speaker.cpp: the terminal and the plain
// stream) and SDL's own audio (speaker_sdl.cpp: the window).
#pragma once

namespace qxb::console::speaker {

// While one of these lives, file descriptor 2 points at /dev/null (nests).
class QuietStderr {
public:
    QuietStderr();
    ~QuietStderr();
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;
};

// Opens the sound device; without one every tone is silent. Never prints.
void start();
// Sounds `hertz` as the PC's timer would (0 is silence) until changed.
void on(unsigned hertz);
// Fades the tone out and lets the stream stop itself.
void off();
// Closes the device; safe to call more than once.
void stop();

}  // namespace qxb::console::speaker
