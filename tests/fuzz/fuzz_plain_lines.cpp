// The plain console's reading of its standard input, on arbitrary input:
// lines at every kind of input, key names among them. Keys come whole (a 0
// with the code of a key), a line of text gives its bytes
// and one Enter, and the end of the input at the prompt is F10.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "console/console.h"
#include "console/key_lines.h"
#include "console/plain/plain.h"
#include "console/realisations.h"
#include "fuzz_common.h"

namespace {

bool atEnd()
{
    const int c = std::fgetc(stdin);
    if (c == EOF) return true;
    std::ungetc(c, stdin);
    return false;
}

// Whether a choice surely takes the next line of the input (`text`, read
// from where standard input stands): an empty line or one plain character.
// A choice refuses other lines and reads on, and an input that ends at a
// choice ends the program (its own exit code), which would end the run.
bool choiceTakesNextLine(std::string_view text)
{
    const long at = std::ftell(stdin);
    if (at < 0 || static_cast<std::size_t>(at) >= text.size()) return false;
    std::string_view line = text.substr(static_cast<std::size_t>(at));
    line = line.substr(0, line.find('\n'));
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line.empty() || (line.size() == 1 && line[0] >= 0x20 && line[0] < 0x7F);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace qxb;
    using namespace qxb::console;
    static const bool quiet = [] {
        // What the plain console writes goes nowhere.
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        return null >= 0 && ::dup2(null, 1) == 1;
    }();
    if (!quiet || size == 0 || size > 512) return 0;  // each line costs a look at the whole screen
    const fuzz::ScratchInput scratch;
    fuzz::writeFile("input", data + 1, size - 1);
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    if (std::freopen("input", "rb", stdin) == nullptr) std::abort();
    useBackend(plainConsole(false));
    start(data[0] & 1 ? CodePage::cp437 : CodePage::cp852);

    // The kinds of input in turn, as the first byte orders them; at the
    // end of the input only the prompt reads, which takes it as F10.
    unsigned order = data[0] >> 1;
    for (int reads = 0; reads < 100000; ++reads) {
        const bool end = atEnd();
        Input kind = end ? Input::command : static_cast<Input>(order % 4);
        if (kind == Input::choice && !choiceTakesNextLine(text)) kind = Input::text;
        order = order * 5 + 1;
        expectInput(kind);
        const unsigned char k = readKey();
        if (k == key::extended) {
            // Its code: a key by name, or whatever key a terminal's own
            // sequence on the line makes (Alt+X has no name of its own).
            const unsigned char code = readKey();
            if (code == key::f10 && atEnd()) break;
            continue;
        }
        if (k == 0 || k == '\n') std::abort();
        if (kind == Input::command || kind == Input::text) {
            // The rest of the line, up to its one Enter.
            unsigned char b = k;
            while (b != key::enter) {
                b = readKey();
                if (b == 0 || b == '\n') std::abort();
            }
        }
    }
    stop();
    return 0;
}
