// The terminal's key decoder on arbitrary bytes, pauses and reads: a key
// is never split, and no byte once queued changes its meaning. The input
// is pairs of bytes: what to do, and with what.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "console/console.h"
#include "console/terminal_keys.h"

namespace {

using qxb::console::terminal::KeyDecoder;
namespace key = qxb::console::key;

// What the queue holds, oldest first.
std::vector<unsigned char> queued(const KeyDecoder& d)
{
    std::vector<unsigned char> bytes(d.queued());
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = d.queuedByte(i);
    return bytes;
}

// Every 0 has its code behind it.
void checkWhole(const std::vector<unsigned char>& bytes)
{
    for (std::size_t i = 0; i < bytes.size(); ++i)
        if (bytes[i] == key::extended && ++i == bytes.size()) std::abort();
}

bool startsWith(const std::vector<unsigned char>& bytes, const std::vector<unsigned char>& start, std::size_t n)
{
    if (bytes.size() < n) return false;
    for (std::size_t i = 0; i < n; ++i)
        if (bytes[i] != start[i]) return false;
    return true;
}

// `after` is `before` with keys added behind it; or, when `before` ended in
// an unread Esc, without that Esc and with the function key it became.
void checkKept(const std::vector<unsigned char>& before, const std::vector<unsigned char>& after)
{
    if (startsWith(after, before, before.size())) return;
    const std::size_t n = before.size();
    if (n > 0 && before[n - 1] == key::escape && startsWith(after, before, n - 1) && after.size() >= n + 1 &&
        after[n - 1] == key::extended && after[n] >= key::f1 && after[n] <= key::f10)
        return;
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0 || size > 2048) return 0;
    KeyDecoder d(data[0] & 1 ? qxb::CodePage::cp437 : qxb::CodePage::cp852, 50);
    long long now = 1000;
    std::vector<unsigned char> before;
    for (std::size_t i = 1; i + 1 < size; i += 2) {
        const unsigned op = data[i] % 8;
        const unsigned char arg = data[i + 1];
        if (op <= 4) {
            d.takeByte(arg, now);
        } else if (op == 5) {
            now += arg;
            d.expire(now);
        } else {
            // Read whole keys, as the console does.
            for (unsigned k = 0; k < 1u + arg % 4 && d.hasKey(); ++k) {
                const unsigned char first = d.nextKey();
                if (before.empty() || first != before.front()) std::abort();
                before.erase(before.begin());
                if (first == key::extended) {
                    if (!d.hasKey()) std::abort();
                    if (d.nextKey() != before.front()) std::abort();
                    before.erase(before.begin());
                }
            }
        }
        if (d.breakPressed()) {
            d.clear();
            before.clear();
        }
        if (d.suspendPressed()) d.takeSuspend();
        const std::vector<unsigned char> after = queued(d);
        if (after.size() > KeyDecoder::capacity()) std::abort();
        checkWhole(after);
        checkKept(before, after);
        before = after;
    }
    d.expire(now + 1000);
    if (d.midSequence()) std::abort();
    checkWhole(queued(d));
    return 0;
}
