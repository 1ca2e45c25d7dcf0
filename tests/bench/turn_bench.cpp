// The cost of one turn of the game on the virtual console, with the real
// data files: the delays and tones of the virtual clock cost nothing, so
// what is left is the game's own work (drawing, reading, the rules).
//
//   EmptyCommandTurn   an empty command line at the tram stop: no answer,
//                      the screen redrawn from the lines in memory
//   MovingTurn         a step east and back, every turn reading a new
//                      description from lokace10.tex
//   FirstTurn          a new game up to its first prompt: the state reset,
//                      the first description read and drawn
//
// Run it with --benchmark_repetitions=N --benchmark_report_aggregates_only
// for the median; the counter per_turn is the time of one turn.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include <unistd.h>

#include "console/console.h"
#include "console/virtual/virtual_console.h"
#include "game/core/effects.h"
#include "game/core/game_state.h"
#include "game/screens/screens.h"
#include "game/shell/shell.h"

namespace {

using namespace qxb;

constexpr int turnsPerRun = 1000;

// Plays a fresh game until the scripted keys run out at the prompt.
void playUntilKeysRunOut()
{
    GameState state;
    try {
        playGame(state);
    } catch (const vcon::KeysExhausted&) {
    }
}

// Runs the script `typeTurns` on a fresh console each iteration; only the
// game itself is timed.
template <typename TypeTurns>
void runTurns(benchmark::State& bench, int turns, TypeTurns typeTurns)
{
    for (auto _ : bench) {
        bench.PauseTiming();
        vcon::reset();
        console::start(CodePage::cp852);
        typeTurns();
        bench.ResumeTiming();
        playUntilKeysRunOut();
        bench.PauseTiming();
        if (vcon::keysLeft() != 0) bench.SkipWithError("the game did not take every scripted key");
        console::stop();
        bench.ResumeTiming();
    }
    if (turns > 0)
        bench.counters["per_turn"] =
            benchmark::Counter(turns, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void EmptyCommandTurn(benchmark::State& bench)
{
    runTurns(bench, turnsPerRun, [] {
        for (int i = 0; i < turnsPerRun; ++i) vcon::typeKey(console::key::enter);
    });
}
BENCHMARK(EmptyCommandTurn)->Unit(benchmark::kMillisecond);

void MovingTurn(benchmark::State& bench)
{
    runTurns(bench, turnsPerRun, [] {
        for (int i = 0; i < turnsPerRun; ++i) vcon::typeLine(i % 2 == 0 ? "v" : "z");
    });
}
BENCHMARK(MovingTurn)->Unit(benchmark::kMillisecond);

void FirstTurn(benchmark::State& bench)
{
    runTurns(bench, 0, [] {});
}
BENCHMARK(FirstTurn)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    // The game reads its data files from the current directory.
    if (chdir(QXB_DIST_DIR "/cs") != 0) {
        std::perror(QXB_DIST_DIR "/cs");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
