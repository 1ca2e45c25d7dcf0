// The universal edition's data files: each encoded text file decoded,
// transliterated and encoded afresh, one word at a time.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <string>

#include "console/console.h"
#include "filesys/filesys.h"
#include "installer/file_io.h"
#include "installer/installer.h"
#include "textfiles/codec.h"
#include "textfiles/transliterate.h"

namespace qxb::installer {
namespace {

constexpr std::size_t bufferWords = 4096;

// The conversion, with the noise of the clock when `noise` is null.
void convert(std::string_view source, std::string_view target, NoiseGenerator* noise)
{
    console::write(source);
    console::write(" ");
    console::showNow();

    const std::string from = fsys::hostPath(source);
    // DEPARTS: an earlier installation's file in another case ("story.tex")
    // is replaced, not left beside the new one.
    const std::string to = fsys::hostPath(hostTargetPath(target));
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) console::runtimeError(fsys::openErrorNumber(errno), source);
    const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (out < 0) {
        const int error = errno;
        ::close(in);
        console::runtimeError(fsys::createErrorNumber(error), target);
    }

    // KEPT: the count of line ends is one byte and wraps after 255, so the
    // 256th line end shows a dot too, as in the original.
    std::uint8_t lineEnds = 0;
    unsigned char buffer[bufferWords * 2];
    for (;;) {
        const ssize_t got = readFully(in, buffer, sizeof buffer);
        if (got < 0) {
            ::close(in);
            ::close(out);
            console::runtimeError(fsys::dosError::accessDenied, source);
        }
        if (got == 0) break;
        const std::size_t whole = static_cast<std::size_t>(got) & ~std::size_t{1};
        for (std::size_t i = 0; i < whole; i += 2) {
            const auto word = static_cast<std::uint16_t>(buffer[i] | (buffer[i + 1] << 8));
            std::uint16_t written = word;
            if (word == lineEndCode) {
                ++lineEnds;
                if (lineEnds % 5 == 0) {
                    console::write(".");
                    console::showNow();
                }
            } else {
                const unsigned char c = transliterate(decodeChar(word));
                written = noise != nullptr ? encodeChar(c, *noise) : encodeChar(c);
            }
            buffer[i] = static_cast<unsigned char>(written & 0xFF);
            buffer[i + 1] = static_cast<unsigned char>(written >> 8);
        }
        if (!writeFully(out, buffer, whole)) {
            const int error = errno;
            ::close(in);
            ::close(out);
            console::runtimeError(fsys::createErrorNumber(error), target);
        }
        if (whole != static_cast<std::size_t>(got)) {
            // Half a word at the end: reading the rest of it reads past the end.
            ::close(in);
            ::close(out);
            console::runtimeError(fsys::dosError::readPastEnd, source);
        }
        if (static_cast<std::size_t>(got) < sizeof buffer) break;
    }
    ::close(in);
    if (::close(out) != 0) console::runtimeError(fsys::dosError::diskWrite, target);
    console::lineEnd();
    console::showNow();
}

}  // namespace

void convertTextFile(std::string_view source, std::string_view target)
{
    convert(source, target, nullptr);
}

void convertTextFile(std::string_view source, std::string_view target, NoiseGenerator& noise)
{
    convert(source, target, &noise);
}

}  // namespace qxb::installer
