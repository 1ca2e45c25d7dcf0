// What the fuzz targets share: a private working directory and the outcome
// of running game code on the virtual console.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "console/console.h"
#include "console/virtual/virtual_console.h"

namespace qxb::fuzz {

// Moves into a fresh directory of its own, once per fuzzing process.
inline void enterScratchDirectory()
{
    static bool done = false;
    if (done) return;
    char pattern[] = "/tmp/qxb-fuzz-XXXXXX";
    if (::mkdtemp(pattern) == nullptr || ::chdir(pattern) != 0) std::abort();
    done = true;
}

inline void writeFile(const char* name, const std::uint8_t* data, std::size_t size)
{
    std::FILE* f = std::fopen(name, "wb");
    if (f == nullptr) std::abort();
    if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
    std::fclose(f);
}

// Runs `body`; the program ending (a run-time error report, a quit) and the
// key script running out are ordinary ends of a run.
template <typename Body>
void runGameCode(Body&& body)
{
    try {
        body();
    } catch (const vcon::ProgramEnded&) {
    } catch (const vcon::KeysExhausted&) {
    }
}

}  // namespace qxb::fuzz
