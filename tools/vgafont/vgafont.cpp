// qxb_vgafont: the PC's 8x16 text-mode font for both code pages, taken from
// Debian's VGA console fonts and written as the C++ source
// console/vga/font_glyphs.cpp, which is kept in the tree so that building
// the game needs no font package.
//
// Usage: qxb_vgafont FONT.psf.gz... OUT.cpp
//
// The fonts are PSF1 (gzip'ed) with a Unicode table. Each byte of code page
// 852 and 437 is mapped to the Unicode character it shows on a PC, then to
// the glyph the font's table gives for it: the first font that has one. The
// build gives FullGreek-VGA16 first: of Debian's VGA fonts it alone draws
// the double and mixed frame lines as such (Uni2-VGA16 and Lat2-VGA16 draw
// them with single lines) and has the PC's pictures below 0x20; Uni2-VGA16
// then gives the Czech letters. Two pointers none of them has are drawn
// here as the VGA draws them. A character neither font nor this list
// has stops the tool with exit code 1, naming it; a font it cannot read
// stops it with 2.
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

// What the console fonts lack, drawn here in the VGA's style: the two
// pointers of codes 0x10 and 0x11. '#' is a pixel.
struct Drawn {
    char32_t character;
    std::array<const char*, 16> rows;
};

const Drawn drawnHere[] = {
    {U'\u25BA',  // ► pointer right
     {
      "........",
      "#.......",
      "##......",
      "###.....",
      "####....",
      "#####...",
      "#######.",
      "#####...",
      "####....",
      "###.....",
      "##......",
      "#.......",
      "........",
      "........",
      "........",
      "........",
     }},
    {U'\u25C4',  // ◄ pointer left
     {
      "........",
      "......#.",
      ".....##.",
      "....###.",
      "...####.",
      "..#####.",
      "#######.",
      "..#####.",
      "...####.",
      "....###.",
      ".....##.",
      "......#.",
      "........",
      "........",
      "........",
      "........",
     }},
};

Glyph fromPicture(const std::array<const char*, 16>& picture)
{
    Glyph g{};
    for (std::size_t row = 0; row < 16; ++row)
        for (int x = 0; x < 8; ++x)
            if (picture[row][x] == '#') g[row] = static_cast<std::uint8_t>(g[row] | 0x80 >> x);
    return g;
}

std::optional<Glyph> glyphFor(char32_t u, const std::vector<Font>& fonts)
{
    for (const Font& font : fonts) {
        const auto found = font.byCharacter.find(u);
        if (found != font.byCharacter.end()) return font.glyphs[found->second];
    }
    for (const Drawn& drawn : drawnHere)
        if (drawn.character == u) return fromPicture(drawn.rows);
    return std::nullopt;
}

bool appendPage(std::string& out, const char* name, const std::array<char32_t, 256>& page,
                const std::vector<Font>& fonts)
{
    out += "const std::array<Glyph, 256> ";
    out += name;
    out += " = {{\n";
    for (int byte = 0; byte < 256; ++byte) {
        const char32_t u = page[static_cast<std::size_t>(byte)];
        const auto glyph = glyphFor(u, fonts);
        if (!glyph) {
            std::fprintf(stderr, "qxb_vgafont: no glyph for byte 0x%02X (U+%04X) of %s\n", static_cast<unsigned>(byte),
                         static_cast<unsigned>(u), name);
            return false;
        }
        char line[160];
        int length = std::snprintf(line, sizeof line, "    {{");
        for (std::size_t row = 0; row < 16; ++row)
            length += std::snprintf(line + length, sizeof line - static_cast<std::size_t>(length), "0x%02X%s",
                                    (*glyph)[row], row < 15 ? ", " : "");
        std::snprintf(line + length, sizeof line - static_cast<std::size_t>(length), "}},  // %02X U+%04X\n",
                      static_cast<unsigned>(byte), static_cast<unsigned>(u));
        out += line;
    }
    out += "}};\n";
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: qxb_vgafont FONT.psf.gz... OUT.cpp\n");
        return 2;
    }
    std::vector<Font> fonts;
    for (int i = 1; i < argc - 1; ++i) {
        auto font = readPsf1(argv[i]);
        if (!font) {
            std::fprintf(stderr, "qxb_vgafont: %s is no 8x16 PSF1 font with a Unicode table\n", argv[i]);
            return 2;
        }
        fonts.push_back(std::move(*font));
    }
    std::string out =
        "// The PC's 8x16 text-mode font for code pages 852 and 437: 16 rows a\n"
        "// glyph, top first, bit 7 the leftmost pixel. Written by tools/vgafont\n"
        "// from Debian's console fonts FullGreek-VGA16 and Uni2-VGA16 (console-\n"
        "// setup-linux, from u_vga16.bdf), with two glyphs they lack drawn by\n"
        "// the tool; do not edit, build the target qxb_update_font.\n"
        "#include \"console/vga/font.h\"\n\n"
        "namespace qxb::console::vga {\n\n";
    if (!appendPage(out, "cp852Glyphs", qxb::cp852ToUnicode, fonts)) return 1;
    out += '\n';
    if (!appendPage(out, "cp437Glyphs", qxb::cp437ToUnicode, fonts)) return 1;
    out += "\n}  // namespace qxb::console::vga\n";
    std::FILE* file = std::fopen(argv[argc - 1], "wb");
    if (file == nullptr || std::fwrite(out.data(), 1, out.size(), file) != out.size() || std::fclose(file) != 0) {
        std::fprintf(stderr, "qxb_vgafont: cannot write %s\n", argv[argc - 1]);
        return 2;
    }
    return 0;
}
