// The codec over a 64 KB file's worth of codes.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "textfiles/codec.h"

namespace {

// Times decoding and encoding separately over 32768 two-byte codes, 65536 bytes in all. Both loops
// report bytes of codes, so their rates compare directly.
constexpr std::size_t codesIn64KB = 32768;

void decodeCharOver64KB(benchmark::State& state)
{
    std::vector<std::uint16_t> codes(codesIn64KB);
    // Filled before the timed loop, so only decoding is measured. The cast wraps i * 7 at 256, and
    // as 7 is odd, every character value turns up.
    for (std::size_t i = 0; i < codes.size(); ++i)
        codes[i] = qxb::encodeCharWith(static_cast<unsigned char>(i * 7), i % 9, i % 7);
    for (auto _ : state) {
        unsigned sum = 0;
        for (auto code : codes) sum += qxb::decodeChar(code);
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * codes.size() * 2));
}
BENCHMARK(decodeCharOver64KB);

void encodeCharOver64KB(benchmark::State& state)
{
    std::vector<std::uint16_t> codes(codesIn64KB);
    for (auto _ : state) {
        // The cast wraps at 256, so each pass encodes every character value 128 times.
        for (std::size_t i = 0; i < codes.size(); ++i) codes[i] = qxb::encodeChar(static_cast<unsigned char>(i));
        benchmark::DoNotOptimize(codes.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * codes.size() * 2));
}
BENCHMARK(encodeCharOver64KB);

}  // namespace

BENCHMARK_MAIN();
