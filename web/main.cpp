// QXB in a web page: the game with the browser's console. The program's
// file is "qxb" in the game's folder. The page's command line holds at
// most "--classic" (the module's `arguments`), the original's parser alone
// as on the terminal; anything else is left alone.
//
// The page's "Saves…" asks the game itself what an uploaded file may be
// called and whether it is a save the game loads, so the rules are the
// game's and the page holds no copy of them.
#include <emscripten.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "console/realisations.h"
#include "game/saves/saves.h"
#include "game/shell/shell.h"
#include "textfiles/codepages.h"
#include "textfiles/cptext.h"
#include "textfiles/transliterate.h"

namespace {

constexpr qxb::CodePage page = qxb::editionPage;

// A text of the code page as UTF-8.
std::string utf8Of(std::string_view text)
{
    std::string out;
    for (char c : text) qxb::appendUtf8(out, unicodeTable(page)[static_cast<unsigned char>(c)]);
    return out;
}

// The answer handed to the page; it copies it before it calls again.
std::string answer;

}  // namespace

extern "C" {

// The name an upload called `fileName` (UTF-8) is stored under: "+" and
// the name, or "-" and why the save dialog would refuse it. A letter is
// taken as typed (the universal edition folds the Czech ones); a
// character no name may hold, a directory sign included, is refused.
EMSCRIPTEN_KEEPALIVE const char* qxb_upload_name(const char* fileName)
{
    const std::string_view name = fileName;
    std::string typed;
    for (std::size_t at = 0; at < name.size();) {
        const auto ch = qxb::nextUtf8(name, at);
        const int byte = ch && *ch != '/' && *ch != '\\' ? qxb::typedByte(page, *ch) : -1;
        typed += byte < 0 ? '\x01' : static_cast<char>(byte);
    }
    std::string host;
    qxb::ShortString reason;
    answer = qxb::saveFileName(typed, host, reason) ? "+" + host : "-" + utf8Of(reason.view());
    return answer.c_str();
}

// Why the load dialog would refuse a file of these bytes (UTF-8), or "".
EMSCRIPTEN_KEEPALIVE const char* qxb_save_trouble(const unsigned char* bytes, int size)
{
    answer = utf8Of(qxb::recordTrouble({bytes, static_cast<std::size_t>(size < 0 ? 0 : size)}).view());
    return answer.c_str();
}

}  // extern "C"

int main(int argc, char** argv)
{
    qxb::console::useBackend(qxb::console::browserConsole());
    bool classicParser = false;
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == "--classic") classicParser = true;
    qxb::gameMain("qxb", classicParser);
}
