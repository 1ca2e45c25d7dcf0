// The PC speaker on a sound card through SDL's own audio (the window's, so
// qxb-window loads no second sound library): the square wave of
// square_wave.h. SDL's audio thread plays silence even while its device is
// paused, and SDL's ALSA driver watches for new devices ten times a
// second, so SDL's audio is up only while a tone sounds or has just ended:
// a second of silence after the last tone, a thread of our own closes the
// device and SDL's audio, and an idle program gets no audio wake-ups. The
// next tone opens them again. Timing is not kept here: the caller's delays measure the
// wall clock, with or without sound.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

#include <SDL.h>

#include "console/speaker/speaker.h"
#include "console/speaker/square_wave.h"

namespace qxb::console::speaker {
namespace {

constexpr int sampleRate = 48000;
constexpr int bufferSamples = 512;  // 10.7 ms at 48 kHz
constexpr unsigned silentSamplesBeforeClose = sampleRate;

struct Speaker {
    bool started = false;
    bool noDevice = false;         // a device would not open: every tone is silent
    std::mutex deviceMutex;        // over `device`, never taken by the callback
    SDL_AudioDeviceID device = 0;  // SDL's audio is up while this is open
    std::atomic<std::uint32_t> command{0};  // hundredths of a hertz, 0 silent
    SquareWave wave;                        // the callback's while the device is open
    bool idleSaid = false;                  // the callback's: it has told the closer

    // The closer: sleeps until the callback says it is silent, then closes.
    std::thread closer;
    std::mutex idleMutex;
    std::condition_variable idleSignal;
    bool idle = false;      // under idleMutex
    bool quitting = false;  // under idleMutex

    // A program that ends without stop() leaves the closer asleep.
    ~Speaker()
    {
        if (closer.joinable()) closer.detach();
    }
};

Speaker speaker;

void closeDevice();

void squareWave(void*, Uint8* stream, int length)
{
    auto* out = reinterpret_cast<float*>(stream);
    const auto frames = static_cast<unsigned long>(length) / sizeof(float);
    speaker.wave.fill(out, frames, speaker.command, 0);
    if (speaker.wave.silentSamples == 0) speaker.idleSaid = false;
    if (speaker.wave.silentSamples >= silentSamplesBeforeClose && !speaker.idleSaid) {
        speaker.idleSaid = true;
        {
            const std::lock_guard lock(speaker.idleMutex);
            speaker.idle = true;
        }
        speaker.idleSignal.notify_one();
    }
}

void closeWhenSilent()
{
    for (;;) {
        {
            std::unique_lock lock(speaker.idleMutex);
            speaker.idleSignal.wait(lock, [] { return speaker.idle || speaker.quitting; });
            if (speaker.quitting) return;
            speaker.idle = false;
        }
        // A tone that came meanwhile keeps the device.
        const std::lock_guard lock(speaker.deviceMutex);
        if (speaker.device != 0 && speaker.command.load() == 0) closeDevice();
    }
}

// Under deviceMutex.
void closeDevice()
{
    SDL_CloseAudioDevice(speaker.device);
    speaker.device = 0;
    const QuietStderr quiet;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// SDL's audio up, the device open and playing; under deviceMutex. Without
// a device that opens, the speaker stays silent from then on.
void openDevice()
{
    SDL_AudioSpec wanted{};
    wanted.freq = sampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = bufferSamples;
    wanted.callback = squareWave;
    SDL_AudioSpec got{};
    const QuietStderr quiet;  // ALSA's chatter
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        speaker.noDevice = true;
        return;
    }
    speaker.device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (speaker.device == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        speaker.noDevice = true;
        return;
    }
    speaker.wave.reset();
    speaker.wave.sampleRate = got.freq;
    speaker.idleSaid = false;
    if (!speaker.closer.joinable()) speaker.closer = std::thread(closeWhenSilent);
    SDL_PauseAudioDevice(speaker.device, 0);
}

}  // namespace

// SDL's audio waits for the first tone.
void start()
{
    speaker.started = true;
    speaker.noDevice = false;
}

void on(unsigned hertz)
{
    if (!speaker.started || speaker.noDevice) return;
    const std::lock_guard lock(speaker.deviceMutex);
    const std::uint32_t hundredths = toneHundredths(hertz, speaker.device != 0 ? speaker.wave.sampleRate : sampleRate);
    speaker.command.store(hundredths);
    if (hundredths != 0 && speaker.device == 0) openDevice();
}

void off() { speaker.command.store(0); }

void stop()
{
    if (!speaker.started) return;
    if (speaker.closer.joinable()) {
        {
            const std::lock_guard lock(speaker.idleMutex);
            speaker.quitting = true;
        }
        speaker.idleSignal.notify_one();
        speaker.closer.join();
        speaker.quitting = false;
    }
    {
        const std::lock_guard lock(speaker.deviceMutex);
        if (speaker.device != 0) closeDevice();
    }
    speaker.command.store(0);
    speaker.started = false;
}

}  // namespace qxb::console::speaker
