// quiettex: an encoded text file (.tex) again with every noise digit 0, for
// the web page. The game reads such a file as it reads the original: each
// word still decodes to its character (encodeCharWith with the noise digits
// 0 and 0), and the line ends stay. The noise is what keeps the files from
// being read as text; the page's files travel compressed, and without it
// they compress to a third.
//
//   quiettex SOURCE.tex TARGET.tex
//
// DEPARTS: the page's data files carry no noise digits; the programs' and
// the package's keep theirs.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "textfiles/codec.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: quiettex SOURCE.tex TARGET.tex\n";
        return 2;
    }
    std::ifstream source(argv[1], std::ios::binary);
    if (!source) {
        std::cerr << argv[1] << ": cannot be read\n";
        return 1;
    }
    const std::string bytes{std::istreambuf_iterator<char>(source), std::istreambuf_iterator<char>()};
    if (bytes.size() % 2 != 0) {
        std::cerr << argv[1] << ": an odd number of bytes, no encoded text file\n";
        return 1;
    }
    std::string quiet;
    quiet.reserve(bytes.size());
    for (std::size_t at = 0; at < bytes.size(); at += 2) {
        auto word = static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                               static_cast<unsigned char>(bytes[at + 1]) << 8);
        if (word != qxb::lineEndCode) {
            const unsigned char c = qxb::decodeChar(word);
            word = qxb::encodeCharWith(c, 0, 0);
            if (qxb::decodeChar(word) != c || word == qxb::lineEndCode) {
                std::cerr << argv[1] << ": word " << at / 2 << " has no quiet form\n";
                return 1;
            }
        }
        quiet.push_back(static_cast<char>(word & 0xFF));
        quiet.push_back(static_cast<char>(word >> 8));
    }
    const std::string temporary = std::string(argv[2]) + ".part";
    {
        std::ofstream target(temporary, std::ios::binary | std::ios::trunc);
        target.write(quiet.data(), static_cast<std::streamsize>(quiet.size()));
        if (!target.flush()) {
            std::cerr << temporary << ": cannot be written\n";
            std::remove(temporary.c_str());
            return 1;
        }
    }
    if (std::rename(temporary.c_str(), argv[2]) != 0) {
        std::cerr << argv[2] << ": cannot be written\n";
        std::remove(temporary.c_str());
        return 1;
    }
    return 0;
}
