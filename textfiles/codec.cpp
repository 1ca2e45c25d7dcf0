#include "textfiles/codec.h"

#include <chrono>
#include <cstdint>
#include <ctime>

namespace qxb {
namespace {

// Hundredths of a second since midnight, local time: the DOS clock that the
// original seeded its generator from.
std::uint32_t timeOfDaySeed()
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    const auto hundredths =
        duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000 / 10;
    return static_cast<std::uint32_t>(((local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec) * 100 + hundredths);
}

// One even draw from 0..n-1 by one step of a linear congruential generator.
unsigned draw(std::uint32_t& state, unsigned n)
{
    state = state * 134775813u + 1u;
    return static_cast<unsigned>((static_cast<std::uint64_t>(state) * n) >> 32);
}

// One even draw from 0..n-1 by a generator seeded afresh from the clock.
unsigned clockSeededDraw(unsigned n)
{
    std::uint32_t seed = timeOfDaySeed();
    return draw(seed, n);
}

// The build's seed without SOURCE_DATE_EPOCH.
constexpr std::uint32_t fixedBuildSeed = 19970301u;

}  // namespace

std::uint16_t encodeChar(unsigned char c)
{
    const unsigned r0 = clockSeededDraw(9);
    const unsigned r3 = clockSeededDraw(7);
    return encodeCharWith(c, r0, r3);
}

std::uint16_t encodeChar(unsigned char c, NoiseGenerator& noise)
{
    const unsigned r0 = draw(noise.state, 9);
    const unsigned r3 = draw(noise.state, 7);
    return encodeCharWith(c, r0, r3);
}

std::optional<std::uint32_t> buildNoiseSeed(const char* sourceDateEpoch)
{
    if (sourceDateEpoch == nullptr || *sourceDateEpoch == '\0') return fixedBuildSeed;
    std::uint32_t seed = 0;
    for (const char* p = sourceDateEpoch; *p != '\0'; ++p) {
        if (*p < '0' || *p > '9') return std::nullopt;
        seed = seed * 10u + static_cast<std::uint32_t>(*p - '0');  // wraps modulo 2^32
    }
    return seed;
}

}  // namespace qxb
