// qxb_vgafont: the PC's 8x16 text-mode font for both code pages, taken from
// Debian's console fonts (package console-data) and written as the C++
// source console/vga/font_glyphs.cpp, which is kept in the tree so that
// building the game needs no font package.
//
// Usage: qxb_vgafont CP437.psf.gz LETTERS.psf.gz OUT.cpp
//
// The fonts are PSF1 (gzip'ed) with a Unicode table. Each byte of code page
// 852 and 437 is mapped to the Unicode character it shows on a PC, then to
// the glyph the font's table gives for it. The build gives default8x16
// first, a copy of the VGA's own font: it gives code page 437, all but four
// glyphs, which are drawn here as the PC draws them. Code page 852 takes
// every character code page 437 has from there, so the two pages draw it
// alike; its other letters come from lat2-sun16, drawn in the same hand. A
// character the fonts lack stops the tool with exit code 1, naming it; a
// font it cannot read stops it with 2.
#include <array>
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <zlib.h>

#include "textfiles/codepages.h"

namespace {

using Glyph = std::array<std::uint8_t, 16>;

struct Font {
    std::vector<Glyph> glyphs;
    std::map<char32_t, std::size_t> byCharacter;  // the first glyph the table gives
};

std::optional<std::vector<unsigned char>> readGzip(const char* path)
{
    gzFile file = gzopen(path, "rb");
    if (file == nullptr) return std::nullopt;
    std::vector<unsigned char> bytes;
    unsigned char buffer[4096];
    int n = 0;
    while ((n = gzread(file, buffer, sizeof buffer)) > 0) bytes.insert(bytes.end(), buffer, buffer + n);
    const bool failed = n < 0;
    gzclose(file);
    if (failed) return std::nullopt;
    return bytes;
}

// A PSF1 font of 8x16 glyphs: magic 36 04, a mode byte (1: 512 glyphs,
// 2: a Unicode table follows), the glyph height, the glyphs, then per glyph
// its 16-bit characters up to FFFF, FFFE opening sequences that are skipped.
std::optional<Font> readPsf1(const char* path)
{
    const auto bytes = readGzip(path);
    if (!bytes || bytes->size() < 4 || (*bytes)[0] != 0x36 || (*bytes)[1] != 0x04) return std::nullopt;
    const unsigned mode = (*bytes)[2];
    const std::size_t height = (*bytes)[3];
    const std::size_t count = (mode & 1) != 0 ? 512 : 256;
    if (height != 16 || (mode & 2) == 0 || bytes->size() < 4 + count * height) return std::nullopt;
    Font font;
    font.glyphs.resize(count);
    for (std::size_t g = 0; g < count; ++g)
        for (std::size_t row = 0; row < height; ++row) font.glyphs[g][row] = (*bytes)[4 + g * height + row];
    std::size_t at = 4 + count * height;
    std::size_t glyph = 0;
    bool inSequence = false;
    while (glyph < count && at + 1 < bytes->size()) {
        const char32_t u = (*bytes)[at] | (*bytes)[at + 1] << 8;
        at += 2;
        if (u == 0xFFFF) {
            ++glyph;
            inSequence = false;
        } else if (u == 0xFFFE) {
            inSequence = true;
        } else if (!inSequence) {
            font.byCharacter.emplace(u, glyph);
        }
    }
    return font;
}

// Glyphs drawn here, '#' a pixel. Four of default8x16's are not the PC's:
// the hyphen (a pixel shorter on the left), the zero (slashed, where the
// PC's has a dot in its middle), the @ (a line higher) and the top half of
// the integral (its hook a line longer). Those below are the PC's own, read
// pixel by pixel from DOSBox's VGA (machine=vgaonly, which draws the VGA's
// built-in font) showing the reference screen of
// tests/e2e/window/test_vga_reference.sh. lat2-sun16 draws l with acute
// and l with caron on the upright of its L, not on the VGA's l: they are
// drawn here on the VGA's l, with the acute of lat2-sun16's capitals over
// it a line shorter, and an apostrophe as its L with caron has.
struct Drawn {
    char32_t character;
    std::array<const char*, 16> rows;
};

const Drawn drawnHere[] = {
    {U'-',  // - hyphen
     {
      "........",
      "........",
      "........",
      "........",
      "........",
      "........",
      "........",
      "#######.",
      "........",
      "........",
      "........",
      "........",
      "........",
      "........",
      "........",
      "........",
     }},
    {U'0',  // 0 zero
     {
      "........",
      "........",
      "..####..",
      ".##..##.",
      "##....##",
      "##....##",
      "##.##.##",
      "##.##.##",
      "##....##",
      "##....##",
      ".##..##.",
      "..####..",
      "........",
      "........",
      "........",
      "........",
     }},
    {U'@',  // @ commercial at
     {
      "........",
      "........",
      "........",
      ".#####..",
      "##...##.",
      "##...##.",
      "##.####.",
      "##.####.",
      "##.####.",
      "##.###..",
      "##......",
      ".#####..",
      "........",
      "........",
      "........",
      "........",
     }},
    {U'\u2320',  // ⌠ top half integral
     {
      "........",
      "........",
      "....###.",
      "...##.##",
      "...##.##",
      "...##...",
      "...##...",
      "...##...",
      "...##...",
      "...##...",
      "...##...",
      "...##...",
      "...##...",
      "...##...",
      "...##...",
      "...##...",
     }},
    {U'\u013A',  // ĺ l with acute
     {
      "....##..",
      "...##...",
      "........",
      "..###...",
      "...##...",
      "...##...",
      "...##...",
      "...##...",
      "...##...",
      "...##...",
      "...##...",
      "..####..",
      "........",
      "........",
      "........",
      "........",
     }},
    {U'\u013E',  // ľ l with caron
     {
      "........",
      "......##",
      "..###.##",
      "...##.#.",
      "...##...",
      "...##...",
      "...##...",
      "...##...",
      "...##...",
      "...##...",
      "...##...",
      "..####..",
      "........",
      "........",
      "........",
      "........",
     }},
};

std::optional<Glyph> drawn(char32_t u)
{
    for (const Drawn& d : drawnHere) {
        if (d.character != u) continue;
        Glyph g{};
        for (std::size_t row = 0; row < 16; ++row)
            for (int x = 0; x < 8; ++x)
                if (d.rows[row][x] == '#') g[row] = static_cast<std::uint8_t>(g[row] | 0x80 >> x);
        return g;
    }
    return std::nullopt;
}

std::optional<Glyph> fromFont(const Font& font, char32_t u, std::size_t byte, int codePage)
{
    const auto found = font.byCharacter.find(u);
    if (found != font.byCharacter.end()) return font.glyphs[found->second];
    std::fprintf(stderr, "qxb_vgafont: no glyph for byte 0x%02X (U+%04X) of code page %d\n",
                 static_cast<unsigned>(byte), static_cast<unsigned>(u), codePage);
    return std::nullopt;
}

using Page = std::array<Glyph, 256>;

// Code page 437: each byte's character in the PC's font, or drawn here.
std::optional<Page> pc437(const Font& font)
{
    Page page{};
    for (std::size_t byte = 0; byte < 256; ++byte) {
        const char32_t u = qxb::cp437ToUnicode[byte];
        const auto glyph = drawn(u) ? drawn(u) : fromFont(font, u, byte, 437);
        if (!glyph) return std::nullopt;
        page[byte] = *glyph;
    }
    return page;
}

// Code page 852: a character code page 437 has too gets its glyph there;
// the others, the Czech and other Central European letters, are drawn here
// or come from the second font.
std::optional<Page> pc852(const Page& cp437, const Font& letters)
{
    std::map<char32_t, std::size_t> in437;
    for (std::size_t byte = 0; byte < 256; ++byte) in437.emplace(qxb::cp437ToUnicode[byte], byte);
    Page page{};
    for (std::size_t byte = 0; byte < 256; ++byte) {
        const char32_t u = qxb::cp852ToUnicode[byte];
        const auto shared = in437.find(u);
        const auto glyph = shared != in437.end() ? cp437[shared->second]
                           : drawn(u)            ? drawn(u)
                                                 : fromFont(letters, u, byte, 852);
        if (!glyph) return std::nullopt;
        page[byte] = *glyph;
    }
    return page;
}

void appendPage(std::string& out, const char* name, const std::array<char32_t, 256>& characters, const Page& page)
{
    out += "const std::array<Glyph, 256> ";
    out += name;
    out += " = {{\n";
    for (std::size_t byte = 0; byte < 256; ++byte) {
        char line[160];
        int length = std::snprintf(line, sizeof line, "    {{");
        for (std::size_t row = 0; row < 16; ++row)
            length += std::snprintf(line + length, sizeof line - static_cast<std::size_t>(length), "0x%02X%s",
                                    page[byte][row], row < 15 ? ", " : "");
        std::snprintf(line + length, sizeof line - static_cast<std::size_t>(length), "}},  // %02X U+%04X\n",
                      static_cast<unsigned>(byte), static_cast<unsigned>(characters[byte]));
        out += line;
    }
    out += "}};\n";
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: qxb_vgafont CP437.psf.gz LETTERS.psf.gz OUT.cpp\n");
        return 2;
    }
    std::vector<Font> fonts;
    for (int i = 1; i <= 2; ++i) {
        auto font = readPsf1(argv[i]);
        if (!font) {
            std::fprintf(stderr, "qxb_vgafont: %s is no 8x16 PSF1 font with a Unicode table\n", argv[i]);
            return 2;
        }
        fonts.push_back(std::move(*font));
    }
    const auto cp437 = pc437(fonts[0]);
    if (!cp437) return 1;
    const auto cp852 = pc852(*cp437, fonts[1]);
    if (!cp852) return 1;
    std::string out =
        "// The PC's 8x16 text-mode font for code pages 852 and 437: 16 rows a\n"
        "// glyph, top first, bit 7 the leftmost pixel. Written by tools/vgafont\n"
        "// from Debian's console fonts default8x16 (the VGA's own font, with\n"
        "// four glyphs drawn by the tool as the PC draws them) and, for the\n"
        "// letters code page 437 lacks, lat2-sun16 (package console-data); do\n"
        "// not edit, build the target qxb_update_font.\n"
        "#include \"console/vga/font.h\"\n\n"
        "namespace qxb::console::vga {\n\n";
    appendPage(out, "cp852Glyphs", qxb::cp852ToUnicode, *cp852);
    out += '\n';
    appendPage(out, "cp437Glyphs", qxb::cp437ToUnicode, *cp437);
    out += "\n}  // namespace qxb::console::vga\n";
    std::FILE* file = std::fopen(argv[3], "wb");
    if (file == nullptr || std::fwrite(out.data(), 1, out.size(), file) != out.size() || std::fclose(file) != 0) {
        std::fprintf(stderr, "qxb_vgafont: cannot write %s\n", argv[3]);
        return 2;
    }
    return 0;
}
