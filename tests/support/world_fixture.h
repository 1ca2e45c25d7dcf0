// What the world tests share: encoded text files made from readable UTF-8
// sources in the test itself, and a scratch directory to put them in.
#pragma once

#include "scratch_directory.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "console/console.h"
#include "console/virtual/virtual_console.h"
#include "textfiles/codec.h"
#include "textfiles/codepages.h"

namespace qxb::test {

inline void putCode(std::string& file, std::uint16_t code)
{
    file.push_back(static_cast<char>(code & 0xFF));
    file.push_back(static_cast<char>(code >> 8));
}

// The encoded file of code page 852 bytes: each '\n' becomes the line end.
inline std::string encodeBytes(std::string_view bytes)
{
    std::string file;
    for (char c : bytes) putCode(file, c == '\n' ? lineEndCode : encodeChar(static_cast<unsigned char>(c)));
    return file;
}

// The code page 852 bytes of a UTF-8 text (the tests write only characters
// the page has).
inline std::string toCp852(std::string_view utf8)
{
    std::string bytes;
    for (std::size_t at = 0; at < utf8.size();) {
        const auto b0 = static_cast<unsigned char>(utf8[at]);
        const std::size_t length = b0 < 0x80 ? 1 : b0 >= 0xF0 ? 4 : b0 >= 0xE0 ? 3 : 2;
        char32_t ch = length == 1 ? b0 : b0 & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) ch = (ch << 6) | (static_cast<unsigned char>(utf8[at + k]) & 0x3F);
        const int byte = unicodeToByte(CodePage::cp852, ch);
        EXPECT_GE(byte, 0) << "character outside code page 852 in a test text";
        bytes.push_back(static_cast<char>(byte));
        at += length;
    }
    return bytes;
}

// The encoded file of a UTF-8 source: one line end after every line.
inline std::string encodeSource(std::string_view utf8)
{
    std::string text = toCp852(utf8);
    if (!text.empty() && text.back() != '\n') text.push_back('\n');
    return encodeBytes(text);
}

inline std::string readWholeFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in.good()) << "cannot read " << path;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::string fixtureSource(std::string_view name)
{
    return readWholeFile(std::filesystem::path(QXB_FIXTURE_DIR) / name);
}

inline void writeFile(const std::filesystem::path& path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << "cannot write " << path;
}

// A fresh directory that is the current one while the test runs.
// Runs game code that is expected to end the program; gives its exit code,
// or -1 when it returned.
template <typename Body>
int exitCodeOf(Body&& body)
{
    try {
        body();
    } catch (const vcon::ProgramEnded& ended) {
        return ended.exitCode;
    }
    return -1;
}

}  // namespace qxb::test
