// The line format of the key recorder and the plain console, on arbitrary
// bytes: recorded bytes read back as the same bytes, a line names a key only
// by its exact name, and whatever the recorder writes for any keys at any
// kind of input reads back without a character lost.
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

#include "console/key_lines.h"
#include "console/recorder.h"
#include "fuzz_common.h"
#include "textfiles/ascii.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace qxb;
    using namespace qxb::console;
    if (size == 0 || size > 2000) return 0;
    const CodePage page = data[0] & 1 ? CodePage::cp437 : CodePage::cp852;
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);

    // Bytes the editor can hold (no Enter, no line end) make the round trip.
    std::string typed;
    for (char c : bytes)
        if (c != '\0' && c != '\n' && c != '\r') typed += c;
    if (lineBytes(lineText(typed, page), page) != typed) std::abort();

    // Any line: its bytes, written again, read back as the same bytes; a
    // name is the name of what it names.
    const std::string read = lineBytes(bytes, page);
    if (read.find('\0') != std::string::npos || lineBytes(lineText(read, page), page) != read) std::abort();
    if (const unsigned char code = namedKey(bytes, false); code != 0 && !sameIgnoringCase(keyName(code), bytes))
        std::abort();
    if (const unsigned char control = namedControlKey(bytes); control != 0 && !sameIgnoringCase(controlKeyName(control), bytes))
        std::abort();

    // The recorder: pairs of bytes, the kind of input asked for or a key.
    const fuzz::ScratchInput scratch;
    std::string reason;
    if (!recorder::open("record.txt", page, reason)) std::abort();
    for (std::size_t i = 1; i + 1 < size; i += 2) {
        if (data[i] % 5 == 0)
            recorder::expect(static_cast<Input>(data[i + 1] % 4));
        else if (data[i + 1] != '\n')  // no console gives a line end as a key: it is Enter
            recorder::key(data[i + 1]);
    }
    recorder::expect(Input::command);
    std::ifstream in("record.txt", std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (line.find('\r') != std::string::npos) std::abort();  // a line end inside a line
        if (lineText(lineBytes(line, page), page) != line) std::abort();  // a character that would not replay
    }
    return 0;
}
