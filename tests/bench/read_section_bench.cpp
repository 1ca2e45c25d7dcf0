// readSection of the last section of the largest built location file: the
// worst case of a turn that enters a new location (open, scan, close).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "console/console.h"
#include "console/virtual/virtual_console.h"
#include "game/core/game_state.h"
#include "game/world/world.h"
#include "textfiles/codec.h"

namespace {

namespace fs = std::filesystem;

// The largest lokace*.tex of the Czech edition.
fs::path largestLocationFile()
{
    fs::path largest;
    std::uintmax_t size = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(QXB_DIST_DIR) / "cs")) {
        const std::string name = entry.path().filename().string();
        // Files of equal size are skipped too, so the first one met stays, and an empty file is
        // never chosen because size starts at 0.
        if (name.rfind("lokace", 0) != 0 || entry.file_size() <= size) continue;
        size = entry.file_size();
        largest = entry.path();
    }
    return largest;
}

// The label of the last section header of an encoded file.
std::string lastLabel(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string line, last;
    // Two bytes make a code, low byte first: 34 12 in hex gives 0x1234. The bound leaves out an
    // odd last byte.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto code = static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[i]) |
                                                     (static_cast<unsigned char>(bytes[i + 1]) << 8));
        if (code != qxb::lineEndCode) {
            line.push_back(static_cast<char>(qxb::decodeChar(code)));
            continue;
        }
        // A lone % or a line starting with %line is no label. Lines are tested only at a line end
        // code, so an unterminated last line is ignored.
        if (line.size() > 1 && line[0] == '%' && line.rfind("%line", 0) != 0) last = line.substr(1);
        line.clear();
    }
    return last;
}

void readLastSection(benchmark::State& state)
{
    const fs::path file = largestLocationFile();
    if (file.empty()) {
        state.SkipWithError("no built location files: build the target qxb_dist first");
        return;
    }
    const std::string label = lastLabel(file);
    // The section is read by bare file name, so its directory must be current. The change outlasts
    // this call, and later repetitions look up QXB_DIST_DIR again, so that path has to be
    // absolute.
    fs::current_path(file.parent_path());
    qxb::vcon::reset();
    qxb::console::start(qxb::CodePage::cp852);
    const std::string name = file.filename().string();
    state.SetLabel(file.filename().string() + " " + label);

    qxb::SectionLines lines;
    std::uint8_t lineCount = 0;
    for (auto _ : state) {
        qxb::readSection(name, label, lines, lineCount);
        benchmark::DoNotOptimize(lines);
        benchmark::DoNotOptimize(lineCount);
    }
    // The rate counts the whole file for each read, taking the way to the last section as a pass
    // over all of it.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fs::file_size(file)));
}
// Each repetition runs the function afresh, setup included; only the aggregates over the fifteen
// are reported.
BENCHMARK(readLastSection)->Unit(benchmark::kMicrosecond)->Repetitions(15)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
