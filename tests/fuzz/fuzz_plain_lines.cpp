// The plain console's reading of its standard input, on arbitrary input:
// lines at every kind of input, key names among them. Keys come whole (a 0
// with the code of a key that has a name), a line of text gives its bytes
// and one Enter, and the end of the input at the prompt is F10.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "console/console.h"
#include "console/key_lines.h"
#include "console/plain/plain.h"
#include "fuzz_common.h"

namespace {

bool atEnd()
{
    const int c = std::fgetc(stdin);
    if (c == EOF) return true;
    std::ungetc(c, stdin);
    return false;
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
    if (std::freopen("input", "rb", stdin) == nullptr) std::abort();
    usePlainText(false);
    start(data[0] & 1 ? CodePage::cp437 : CodePage::cp852);

    // The kinds of input in turn, as the first byte orders them; at the
    // end of the input only the prompt reads, which takes it as F10.
    unsigned order = data[0] >> 1;
    for (int reads = 0; reads < 100000; ++reads) {
        const bool end = atEnd();
        const Input kind = end ? Input::command : static_cast<Input>(order % 4);
        order = order * 5 + 1;
        expectInput(kind);
        const unsigned char k = readKey();
        if (k == key::extended) {
            const unsigned char code = readKey();
            if (keyName(code).empty()) std::abort();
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
