// The section reader of the encoded text files and the framed page that
// shows one section.
//
// A file is a stream of 16-bit codes, low byte first: 30000 ends a source
// line, every other code is one character (decodeChar). A "%" starts a label
// that runs to the line end; the body of the section with the wanted label
// follows that line and is re-flowed word by word into display lines of at
// most 77 characters, until a source line whose last word is a control word
// other than "%line" (in practice the header line of the next section).
//
// DEPARTS: the reader never trusts a file; what it does with data outside
// the format:
// - a word longer than 31 characters, its space included, keeps its first 30
//   characters and its space; the rest of the word is dropped;
// - a label longer than 31 characters matches no wanted label;
// - a section that needs more than 16 display lines fills lines 0 to 15 and
//   drops the rest, which is still read to the end of the section;
// - a file that ends inside the search, a label or a body (a missing label,
//   a body that is not closed, half a code at the end) is a read past the
//   end: run-time error 100 with the file's name;
// - a file that cannot be opened is run-time error 2 (not found), 3 (path not
//   found) or 5 (access denied); a failed read is error 5.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <string>

#include "console/console.h"
#include "filesys/filesys.h"
#include "game/core/effects.h"
#include "game/world/world.h"
#include "textfiles/codec.h"
#include "textfiles/cptext.h"

namespace qxb {
namespace {

inline constexpr std::size_t readBufferBytes = 16384;
inline constexpr std::uint8_t lastLineIndex = sectionLines - 1;

using fsys::dosError::accessDenied;
using fsys::dosError::readPastEnd;

inline constexpr std::string_view lineIndent = "  ";
inline constexpr std::string_view newLineWord = "%line ";

using Word = FixedText<maxWordLength>;

// An encoded text file opened for reading, with its read buffer.
struct CodeFile {
    int fd = -1;
    std::string_view name;  // the name as the game knows it, for the error report
    std::size_t at = 0;
    std::size_t filled = 0;
    unsigned char bytes[readBufferBytes];

    CodeFile() = default;
    CodeFile(const CodeFile&) = delete;
    CodeFile& operator=(const CodeFile&) = delete;
    ~CodeFile() { closeFile(); }

    void closeFile()
    {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
};

// Closes the file and ends the program with the run-time error report.
[[noreturn]] void fail(CodeFile& file, int errorNumber)
{
    file.closeFile();
    console::runtimeError(errorNumber, file.name);
}

void openCodeFile(CodeFile& file, std::string_view name)
{
    file.name = name;
    const std::string path = fsys::hostPath(name);
    file.fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file.fd < 0) console::runtimeError(fsys::openErrorNumber(errno), name);
}

// Makes at least one whole code available in the buffer, or fails.
[[gnu::noinline]] void refill(CodeFile& file)
{
    std::size_t left = file.filled - file.at;
    if (left > 0) file.bytes[0] = file.bytes[file.at];  // at most one byte of a code is left
    file.at = 0;
    file.filled = left;
    while (file.filled < 2) {
        const ssize_t got = ::read(file.fd, file.bytes + file.filled, readBufferBytes - file.filled);
        if (got < 0) {
            if (errno == EINTR) continue;
            fail(file, accessDenied);
        }
        if (got == 0) fail(file, readPastEnd);
        file.filled += static_cast<std::size_t>(got);
    }
}

inline std::uint16_t codeAt(const unsigned char* bytes)
{
    return static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
}

inline std::uint16_t nextCode(CodeFile& file)
{
    if (file.filled - file.at < 2) refill(file);
    const std::uint16_t code = codeAt(file.bytes + file.at);
    file.at += 2;
    return code;
}

// Reads on until the line end that closes the header of `wanted`. The scan
// runs over the buffer itself and compares each label with the wanted one
// while it is read; a label longer than 31 characters matches nothing.
void findSection(CodeFile& file, std::string_view wanted)
{
    const bool wantable = wanted.size() <= maxWordLength;
    bool inLabel = false;
    bool matching = false;  // the label read so far is the start of `wanted`
    std::size_t length = 0;
    for (;;) {
        if (file.filled - file.at < 2) refill(file);
        const std::size_t codes = (file.filled - file.at) / 2;
        const unsigned char* bytes = file.bytes + file.at;
        for (std::size_t i = 0; i < codes; ++i) {
            const std::uint16_t code = codeAt(bytes + 2 * i);
            if (!inLabel) {
                if (code != lineEndCode && decodeChar(code) == '%') {
                    inLabel = true;
                    matching = wantable;
                    length = 0;
                }
            } else if (code == lineEndCode) {
                if (matching && length == wanted.size()) {
                    file.at += 2 * (i + 1);
                    return;
                }
                inLabel = false;
            } else if (matching) {
                matching = length < wanted.size() && static_cast<char>(decodeChar(code)) == wanted[length];
                ++length;
            }
        }
        file.at += 2 * codes;
    }
}

// Reads one word starting at `code`, which is not a line end. Afterwards
// `code` is the code after the word: the start of the next word, or the
// line end that ended this one.
void readWord(CodeFile& file, std::uint16_t& code, Word& word)
{
    word.clear();
    for (;;) {
        const char c = static_cast<char>(decodeChar(code));
        // The last place is kept for the space, so every word ends with one.
        if (c == ' ' || word.size() < maxWordLength - 1) word.push_back(c);
        code = nextCode(file);
        if (c == ' ') return;
        if (code == lineEndCode) {
            word.push_back(' ');
            return;
        }
    }
}

// The body after the header line, re-flowed into `lines`.
void readBody(CodeFile& file, SectionLines& lines, std::uint8_t& lineCount)
{
    std::uint8_t count = 0;
    lines[0] = lineIndent;
    bool full = false;           // line 15 is done; the rest is dropped
    bool endsSection = false;    // the last word treated closes the section at a line end
    Word word;

    // Starts the next display line, or drops the rest once line 15 is done.
    auto startLine = [&] {
        if (count == lastLineIndex) {
            full = true;
            return;
        }
        ++count;
        lines[count] = lineIndent;
    };

    std::uint16_t code = nextCode(file);
    for (;;) {
        if (code == lineEndCode) {
            if (endsSection) break;
            code = nextCode(file);
            continue;
        }
        readWord(file, code, word);
        if (word[0] == '%') {
            endsSection = word != newLineWord;
            if (!endsSection && !full) startLine();
            continue;
        }
        endsSection = false;
        if (full) continue;
        if (lines[count].size() + word.size() > lineWidth) startLine();
        if (!full) lines[count].append(word);
    }
    lineCount = count;
}

}  // namespace

void readSection(std::string_view fileName, std::string_view label, SectionLines& lines, std::uint8_t& lineCount)
{
    CodeFile file;
    openCodeFile(file, fileName);
    findSection(file, label);
    readBody(file, lines, lineCount);
    file.closeFile();
}

void showSection(std::string_view file, std::string_view label)
{
    constexpr int frameColour = console::colour::magenta;
    constexpr int textColour = console::colour::white;
    constexpr int top = 2;
    constexpr int bottom = 24;
    constexpr int left = 1;
    constexpr int right = console::screenColumns;

    console::clearScreen();
    console::setTextColour(frameColour);
    expandPageFrame(pageFrameInside);
    console::clearScreen();

    console::writeAt(left, top, cpChar<"╔">());
    console::writeAt(right, top, cpChar<"╗">());
    console::writeAt(left, bottom, cpChar<"╚">());
    console::writeAt(right, bottom, cpChar<"╝">());
    for (int column = left + 1; column < right; ++column) {
        console::writeAt(column, top, cpChar<"═">());
        console::writeAt(column, bottom, cpChar<"═">());
    }
    for (int row = top + 1; row < bottom; ++row) {
        console::writeAt(left, row, cpChar<"║">());
        console::writeAt(right, row, cpChar<"║">());
    }

    console::setTextColour(textColour);
    console::gotoXY(1, 5);
    SectionLines lines;
    std::uint8_t lineCount = 0;
    readSection(file, label, lines, lineCount);
    for (std::size_t i = 0; i <= lineCount; ++i) {
        console::gotoXY(2, console::cursorRow() + 1);
        console::write(lines[i]);
    }
}

}  // namespace qxb
