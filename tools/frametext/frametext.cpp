// qxb_frametext: reads a 720x400 picture of the PC's text screen (binary
// PPM, as the window shows it) back into its 25 rows of text, by finding
// in each cell the glyph of the code page whose pixels it shows in two
// colours. Prints the rows as UTF-8, trailing blanks cut; a cell no glyph
// explains (the cursor's, a damaged picture) is '?'.
//
// Usage: qxb_frametext [--cp437] FILE.ppm   (- for standard input)
// Exit code 0, or 2 when the file is no picture of that size.
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "console/screen_model.h"
#include "console/vga/font.h"
#include "console/vga/vga.h"
#include "textfiles/codepages.h"

namespace {

using namespace qxb;
using namespace qxb::console::vga;

// One number of the PPM header, past white space and # comments.
std::optional<int> headerNumber(std::FILE* file)
{
    int c = std::fgetc(file);
    for (;;) {
        if (c == '#') {
            while (c != '\n' && c != EOF) c = std::fgetc(file);
        } else if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            c = std::fgetc(file);
        } else {
            break;
        }
    }
    int n = 0;
    bool digits = false;
    for (; c >= '0' && c <= '9'; c = std::fgetc(file)) {
        n = n * 10 + (c - '0');
        digits = true;
        if (n > 100000) return std::nullopt;
    }
    // The character after the number is the one white space before the data.
    return digits ? std::optional<int>(n) : std::nullopt;
}

std::optional<std::vector<std::uint32_t>> readPpm(std::FILE* file)
{
    if (std::fgetc(file) != 'P' || std::fgetc(file) != '6') return std::nullopt;
    const auto width = headerNumber(file);
    const auto height = headerNumber(file);
    const auto maximum = headerNumber(file);
    if (width != frameWidth || height != frameHeight || maximum != 255) return std::nullopt;
    std::vector<unsigned char> rgb(framePixels * 3);
    if (std::fread(rgb.data(), 1, rgb.size(), file) != rgb.size()) return std::nullopt;
    std::vector<std::uint32_t> pixels(framePixels);
    for (std::size_t i = 0; i < framePixels; ++i)
        pixels[i] = static_cast<std::uint32_t>(rgb[3 * i]) << 16 | static_cast<std::uint32_t>(rgb[3 * i + 1]) << 8 |
                    rgb[3 * i + 2];
    return pixels;
}

// Whether the cell at `left`, `top` shows `byte`: one colour where the
// glyph has pixels (the ninth column by the line-graphics rule), another
// everywhere else.
bool shows(const std::vector<std::uint32_t>& pixels, int left, int top, const Glyph& glyph, unsigned char byte)
{
    std::optional<std::uint32_t> ink;
    std::optional<std::uint32_t> paper;
    for (int y = 0; y < cellHeight; ++y)
        for (int x = 0; x < cellWidth; ++x) {
            const unsigned bits = glyph[static_cast<std::size_t>(y)];
            const bool set = x < glyphWidth ? (bits & (0x80u >> x)) != 0 : repeatsEighthColumn(byte) && (bits & 1u) != 0;
            const std::uint32_t pixel = pixels[static_cast<std::size_t>((top + y) * frameWidth + left + x)];
            auto& colour = set ? ink : paper;
            if (!colour) colour = pixel;
            if (*colour != pixel) return false;
        }
    return !ink || !paper || *ink != *paper;
}

}  // namespace

int main(int argc, char** argv)
{
    CodePage page = CodePage::cp852;
    int arg = 1;
    if (arg < argc && std::strcmp(argv[arg], "--cp437") == 0) {
        page = CodePage::cp437;
        ++arg;
    }
    if (arg + 1 != argc) {
        std::fprintf(stderr, "usage: qxb_frametext [--cp437] FILE.ppm\n");
        return 2;
    }
    std::FILE* file = std::strcmp(argv[arg], "-") == 0 ? stdin : std::fopen(argv[arg], "rb");
    const auto pixels = file != nullptr ? readPpm(file) : std::nullopt;
    if (!pixels) {
        std::fprintf(stderr, "qxb_frametext: %s is no %dx%d binary PPM\n", argv[arg], frameWidth, frameHeight);
        return 2;
    }
    // The order glyphs are tried in: a blank cell is a space, not a block
    // in its own colour; letters before the pictures of the low codes.
    std::vector<int> order;
    for (int b = 0x20; b < 0x7F; ++b) order.push_back(b);
    for (int b = 0x80; b < 0x100; ++b) order.push_back(b);
    for (int b = 1; b < 0x20; ++b) order.push_back(b);
    order.push_back(0x7F);
    const auto& font = glyphs(page);
    const auto& table = unicodeTable(page);
    for (int row = 0; row < qxb::console::ScreenModel::rows; ++row) {
        std::string line;
        std::size_t kept = 0;
        for (int column = 0; column < qxb::console::ScreenModel::columns; ++column) {
            char32_t shown = U'?';
            for (int b : order)
                if (shows(*pixels, column * cellWidth, row * cellHeight, font[static_cast<std::size_t>(b)],
                          static_cast<unsigned char>(b))) {
                    shown = table[static_cast<std::size_t>(b)];
                    break;
                }
            appendUtf8(line, shown == 0xA0 ? U' ' : shown);
            if (shown != U' ' && shown != 0xA0) kept = line.size();
        }
        line.resize(kept);
        std::printf("%s\n", line.c_str());
    }
    return 0;
}
