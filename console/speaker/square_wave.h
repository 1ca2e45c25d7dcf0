// The speaker's sound, whichever library plays it: the frequency the PC's
// timer makes of a tone, and a square wave from a phase accumulator, faded
// in and out over a millisecond and a half so a tone starts and stops
// without a click.
#pragma once

#include <atomic>
#include <cstdint>

namespace qxb::console::speaker {

inline constexpr double pitFrequency = 1193182.0;  // the PC timer's input clock, Hz

// The frequency the PC's timer makes of `hertz`: its clock divided by a
// whole 16-bit divisor.
inline double pcFrequency(unsigned hertz)
{
    unsigned divisor = static_cast<unsigned>(pitFrequency / hertz);
    if (divisor < 1) divisor = 1;
    if (divisor > 65535) divisor = 65535;
    return pitFrequency / divisor;
}

// What the audio thread is told to play: the PC's frequency of `hertz` in
// hundredths of a hertz, or 0 (silence) for 0 and for what lies above half
// the sample rate, where a square wave only aliases.
inline std::uint32_t toneHundredths(unsigned hertz, double sampleRate)
{
    if (hertz == 0) return 0;
    const double frequency = pcFrequency(hertz);
    return frequency * 2 >= sampleRate ? 0 : static_cast<std::uint32_t>(frequency * 100.0 + 0.5);
}

// Owned by the audio thread's callback.
struct SquareWave {
    static constexpr double fadeSeconds = 0.0015;
    static constexpr float volume = 0.18f;

    double sampleRate = 48000.0;
    double phase = 0.0;
    float level = 0.0f;
    unsigned silentSamples = 0;  // samples in a row at level 0

    // Fills `frames` samples, each at the frequency `command` holds then
    // (hundredths of a hertz; anything else than a tone is silence).
    void fill(float* out, unsigned long frames, const std::atomic<std::uint32_t>& command, std::uint32_t notTone)
    {
        const float step = static_cast<float>(1.0 / (fadeSeconds * sampleRate));
        for (unsigned long i = 0; i < frames; ++i) {
            const std::uint32_t hundredths = command.load(std::memory_order_relaxed);
            if (hundredths != 0 && hundredths != notTone) {
                phase += hundredths / 100.0 / sampleRate;
                if (phase >= 1.0) phase -= static_cast<int>(phase);
                level = level + step > 1.0f ? 1.0f : level + step;
                silentSamples = 0;
            } else {
                level = level - step < 0.0f ? 0.0f : level - step;
                if (level == 0.0f) ++silentSamples;
            }
            out[i] = (phase < 0.5 ? volume : -volume) * level;
        }
    }

    void reset()
    {
        phase = 0.0;
        level = 0.0f;
        silentSamples = 0;
    }
};

}  // namespace qxb::console::speaker
