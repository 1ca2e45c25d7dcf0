// The PC speaker on a sound card through PortAudio (the terminal's and the
// plain stream's): the square wave of square_wave.h. The
// stream runs only while a tone sounds or fades; once silent, the callback
// ends it, so an idle program gets no audio wake-ups. Timing is not kept
// here: the caller's delays measure the wall clock, with or without sound.
#include <atomic>
#include <cstdint>

#include <portaudio.h>

#ifdef QXB_HAVE_ALSA
#include <alsa/asoundlib.h>
#endif

#include "console/speaker/speaker.h"
#include "console/speaker/square_wave.h"

namespace qxb::console::speaker {

namespace {

constexpr double sampleRates[] = {48000.0, 44100.0};
constexpr unsigned silentSamplesBeforeStop = 2048;

// The word the main thread and the audio callback share: the frequency in
// hundredths of a hertz (0 = silent), or `streamEnded` once the callback
// has ended the stream and it must be started again for the next tone.
constexpr std::uint32_t streamEnded = 0xFFFFFFFFu;

struct Speaker {
    PaStream* stream = nullptr;
    bool initialised = false;
    std::atomic<std::uint32_t> command{streamEnded};
    SquareWave wave;  // owned by the callback while the stream runs
};

Speaker speaker;

int squareWave(const void*, void* output, unsigned long frames, const PaStreamCallbackTimeInfo*,
               PaStreamCallbackFlags, void*)
{
    speaker.wave.fill(static_cast<float*>(output), frames, speaker.command, streamEnded);
    if (speaker.wave.silentSamples >= silentSamplesBeforeStop) {
        // End the stream only if no new tone came in meanwhile.
        std::uint32_t silent = 0;
        if (speaker.command.compare_exchange_strong(silent, streamEnded)) return paComplete;
    }
    return paContinue;
}

#ifdef QXB_HAVE_ALSA
void alsaSilence(const char*, int, const char*, int, const char*, ...) {}
#endif

}  // namespace

void start()
{
    if (speaker.initialised) return;
    QuietStderr quiet;
#ifdef QXB_HAVE_ALSA
    snd_lib_error_set_handler(alsaSilence);
#endif
    if (Pa_Initialize() != paNoError) return;
    speaker.initialised = true;
    for (double rate : sampleRates) {
        if (Pa_OpenDefaultStream(&speaker.stream, 0, 1, paFloat32, rate, paFramesPerBufferUnspecified,
                                 squareWave, nullptr) == paNoError) {
            speaker.wave.sampleRate = rate;
            return;
        }
        speaker.stream = nullptr;
    }
}

void on(unsigned hertz)
{
    const std::uint32_t hundredths = toneHundredths(hertz, speaker.wave.sampleRate);
    if (hundredths == 0 || speaker.stream == nullptr) {
        off();
        return;
    }
    if (speaker.command.exchange(hundredths) != streamEnded) return;
    QuietStderr quiet;
    Pa_StopStream(speaker.stream);  // ended by the callback: finish it off
    speaker.wave.reset();
    if (Pa_StartStream(speaker.stream) != paNoError) speaker.command.store(streamEnded);
}

void off()
{
    std::uint32_t now = speaker.command.load();
    while (now != 0 && now != streamEnded && !speaker.command.compare_exchange_weak(now, 0)) {
    }
}

void stop()
{
    if (!speaker.initialised) return;
    QuietStderr quiet;
    if (speaker.stream != nullptr) {
        Pa_AbortStream(speaker.stream);
        Pa_CloseStream(speaker.stream);
        speaker.stream = nullptr;
    }
    Pa_Terminate();
    speaker.initialised = false;
    speaker.command.store(streamEnded);
}

}  // namespace qxb::console::speaker
