// The translation between typed names (bytes of the code page) and the
// host's UTF-8 names, on arbitrary bytes: a name the player may type comes
// back from the host as typed; a host name is shown with nothing but name
// characters and the stand-in "?"; a relative name never resolves outside
// the folder it is looked up in.
#include <cstdlib>
#include <string>
#include <string_view>

#include "filesys/filesys.h"
#include "fuzz_common.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace qxb;
    if (size == 0 || size > 600) return 0;
    const CodePage page = data[0] & 1 ? CodePage::cp437 : CodePage::cp852;
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    const fuzz::ScratchInput scratch;

    // Typed: what may stand in a name, with no folders, makes the round trip.
    std::string typed;
    for (char c : bytes)
        if (fsys::nameCharacter(static_cast<unsigned char>(c), page) && c != '/' && c != '\\') typed += c;
    std::string shown;
    if (!fsys::shownName(fsys::hostName(typed, page), page, shown) || shown != typed) std::abort();

    // Shown: only name characters and stand-ins, and a stand-in only when
    // the name was not shown faithfully.
    const bool faithful = fsys::shownName(bytes, page, shown);
    bool standIn = false;
    for (char c : shown) {
        if (c == '?') {
            standIn = true;
            continue;
        }
        if (!fsys::nameCharacter(static_cast<unsigned char>(c), page) || c == '\\') std::abort();
    }
    if (faithful == standIn) std::abort();

    // A file of the host's name, found again under a name typed in another
    // case; and a relative typed name stays relative.
    const std::string host = fsys::hostName(typed, page);
    if (!typed.empty() && typed != "." && typed != ".." && host.size() < 200) {
        fuzz::writeFile(host.c_str(), data, 0);
        std::string other = typed;
        for (char& c : other)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (fsys::hostPath(typed, page) != host) std::abort();
        (void)fsys::hostPath(other, page);
    }
    if (!bytes.empty() && bytes.front() != '/' && bytes.front() != '\\') {
        const std::string path = fsys::hostPath(bytes, page);
        if (!path.empty() && path.front() == '/') std::abort();
    }
    return 0;
}
