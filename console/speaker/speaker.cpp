// The PC speaker on a sound card: a square wave from a phase accumulator,
// at the frequency the PC's timer would give, faded in and out over a
// millisecond and a half so a tone starts and stops without a click. The
// stream runs only while a tone sounds or fades; once silent, the callback
// ends it, so an idle program gets no audio wake-ups. Timing is not kept
// here: the caller's delays measure the wall clock, with or without sound.
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>

#include <portaudio.h>

#ifdef QXB_HAVE_ALSA
#include <alsa/asoundlib.h>
#endif

#include "console/speaker/speaker.h"

namespace qxb::console::speaker {

// --- file descriptor 2 kept quiet ----------------------------------------------

namespace {
int quietDepth = 0;
int savedStderr = -1;
}  // namespace

QuietStderr::QuietStderr()
{
    if (quietDepth++ > 0) return;
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null < 0) return;
    savedStderr = ::fcntl(2, F_DUPFD_CLOEXEC, 10);
    ::dup2(null, 2);
    ::close(null);
}

QuietStderr::~QuietStderr()
{
    if (--quietDepth > 0 || savedStderr < 0) return;
    ::dup2(savedStderr, 2);
    ::close(savedStderr);
    savedStderr = -1;
}

// --- the speaker ------------------------------------------------------------------

namespace {

constexpr double pitFrequency = 1193182.0;  // the PC timer's input clock, Hz
constexpr double sampleRates[] = {48000.0, 44100.0};
constexpr double fadeSeconds = 0.0015;
constexpr float volume = 0.18f;
constexpr unsigned silentSamplesBeforeStop = 2048;

// The word the main thread and the audio callback share: the frequency in
// hundredths of a hertz (0 = silent), or `streamEnded` once the callback
// has ended the stream and it must be started again for the next tone.
constexpr std::uint32_t streamEnded = 0xFFFFFFFFu;

struct Speaker {
    PaStream* stream = nullptr;
    bool initialised = false;
    double sampleRate = 48000.0;
    std::atomic<std::uint32_t> command{streamEnded};
    // Owned by the callback while the stream runs.
    double phase = 0.0;
    float level = 0.0f;
    unsigned silentSamples = 0;
};

Speaker speaker;

int squareWave(const void*, void* output, unsigned long frames, const PaStreamCallbackTimeInfo*,
               PaStreamCallbackFlags, void*)
{
    auto* out = static_cast<float*>(output);
    const float step = static_cast<float>(1.0 / (fadeSeconds * speaker.sampleRate));
    for (unsigned long i = 0; i < frames; ++i) {
        const std::uint32_t hundredths = speaker.command.load(std::memory_order_relaxed);
        const bool sounding = hundredths != 0 && hundredths != streamEnded;
        if (sounding) {
            speaker.phase += hundredths / 100.0 / speaker.sampleRate;
            if (speaker.phase >= 1.0) speaker.phase -= static_cast<int>(speaker.phase);
            speaker.level = speaker.level + step > 1.0f ? 1.0f : speaker.level + step;
            speaker.silentSamples = 0;
        } else {
            speaker.level = speaker.level - step < 0.0f ? 0.0f : speaker.level - step;
            if (speaker.level == 0.0f) ++speaker.silentSamples;
        }
        out[i] = (speaker.phase < 0.5 ? volume : -volume) * speaker.level;
    }
    if (speaker.silentSamples >= silentSamplesBeforeStop) {
        // End the stream only if no new tone came in meanwhile.
        std::uint32_t silent = 0;
        if (speaker.command.compare_exchange_strong(silent, streamEnded)) return paComplete;
    }
    return paContinue;
}

#ifdef QXB_HAVE_ALSA
void alsaSilence(const char*, int, const char*, int, const char*, ...) {}
#endif

// The frequency the PC's timer makes of `hertz`: its clock divided by a
// whole 16-bit divisor.
double pcFrequency(unsigned hertz)
{
    unsigned divisor = static_cast<unsigned>(pitFrequency / hertz);
    if (divisor < 1) divisor = 1;
    if (divisor > 65535) divisor = 65535;
    return pitFrequency / divisor;
}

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
            speaker.sampleRate = rate;
            return;
        }
        speaker.stream = nullptr;
    }
}

void on(unsigned hertz)
{
    if (hertz == 0) {
        off();
        return;
    }
    if (speaker.stream == nullptr) return;
    const double frequency = pcFrequency(hertz);
    // Above half the sample rate a square wave only aliases: keep silent.
    const std::uint32_t hundredths =
        frequency * 2 >= speaker.sampleRate ? 0 : static_cast<std::uint32_t>(frequency * 100.0 + 0.5);
    if (hundredths == 0) {
        off();
        return;
    }
    if (speaker.command.exchange(hundredths) != streamEnded) return;
    QuietStderr quiet;
    Pa_StopStream(speaker.stream);  // ended by the callback: finish it off
    speaker.phase = 0.0;
    speaker.level = 0.0f;
    speaker.silentSamples = 0;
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
