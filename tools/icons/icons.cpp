// qxb_icons: the program's icons, drawn as the PC shows them. The title's
// brown double frame on blue, grown by the game's own frame effect to 7 by
// 3 cells around "QXB" in the title's light red, is drawn by the VGA
// renderer in the PC's own font and cropped square: 64 by 64 pixels, the
// frame's 63 columns with a pixel of blue at either side and half a row of
// blue above and below.
//
// Usage: qxb_icons OUT_DIR
// Writes OUT_DIR/SIZExSIZE/qxb.png for the sizes 16, 32, 48, 64, 128 and
// 256, and OUT_DIR/qxb.svg, the 64 pixels as squares. The larger sizes
// repeat each pixel, the smaller ones average the pixels they cover. No
// font is needed to show any of them, and the same build gives the same
// files. Exit code 1 when a file cannot be written.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "console/console.h"
#include "console/vga/vga.h"
#include "console/virtual/virtual_console.h"
#include "game/core/effects.h"
#include "tools/screenshots/png.h"

namespace {

using namespace qxb;
namespace fs = std::filesystem;

constexpr int side = 64;  // the picture's own size, in pixels

// An RGB picture, 0x00RRGGBB, row by row from the top left.
struct Picture {
    int size = 0;
    std::vector<std::uint32_t> pixels;
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y * size + x)]; }
};

// The frame grows from the centre cell (5, 3) by three columns and a row
// and stops after its second step: columns 2 to 8, rows 2 to 4. Cells of
// 9x16 pixels put it at x 9..71, y 16..63; the square is x 8..71, y 8..71.
Picture drawIcon()
{
    constexpr int blue = 1, brown = 6, lightRed = 12;
    vcon::reset();
    console::start(CodePage::cp852);
    console::setBackground(blue);
    console::clearScreen();
    console::setTextColour(brown);
    expandFrame(5, 3, 7, 2);
    console::setTextColour(lightRed);
    console::gotoXY(4, 3);
    console::write("QXB");

    std::vector<std::uint32_t> frame(console::vga::framePixels);
    for (int row = 1; row <= 5; ++row)
        for (int column = 1; column <= 9; ++column)
            console::vga::renderCell(vcon::cell(column, row), CodePage::cp852, true, false, column, row, frame);
    console::stop();

    Picture icon{side, std::vector<std::uint32_t>(static_cast<std::size_t>(side * side))};
    constexpr int left = 8, top = 8;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            icon.pixels[static_cast<std::size_t>(y * side + x)] =
                frame[static_cast<std::size_t>((top + y) * console::vga::frameWidth + left + x)];
    return icon;
}

// The picture at `size` pixels: each pixel repeated for a multiple of its
// size, else each new pixel the average of the old ones it covers, in the
// share it covers them.
Picture scaled(const Picture& from, int size)
{
    Picture to{size, std::vector<std::uint32_t>(static_cast<std::size_t>(size * size))};
    if (size % from.size == 0) {
        const int factor = size / from.size;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                to.pixels[static_cast<std::size_t>(y * size + x)] = from.at(x / factor, y / factor);
        return to;
    }
    // In units of 1/size of an old pixel, new pixel k covers old pixels
    // from k * from.size to (k + 1) * from.size.
    const auto cover = [&](int k, int old) {
        const int begin = std::max(k * from.size, old * size);
        const int end = std::min((k + 1) * from.size, (old + 1) * size);
        return std::max(0, end - begin);
    };
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            std::array<long, 3> sum{};
            long total = 0;
            for (int oy = y * from.size / size; oy < from.size && oy * size < (y + 1) * from.size; ++oy)
                for (int ox = x * from.size / size; ox < from.size && ox * size < (x + 1) * from.size; ++ox) {
                    const long weight = static_cast<long>(cover(x, ox)) * cover(y, oy);
                    const std::uint32_t p = from.at(ox, oy);
                    for (int c = 0; c < 3; ++c) sum[static_cast<std::size_t>(c)] += weight * ((p >> (16 - 8 * c)) & 0xFF);
                    total += weight;
                }
            std::uint32_t p = 0;
            for (int c = 0; c < 3; ++c)
                p |= static_cast<std::uint32_t>((sum[static_cast<std::size_t>(c)] + total / 2) / total) << (16 - 8 * c);
            to.pixels[static_cast<std::size_t>(y * size + x)] = p;
        }
    return to;
}

std::string pngOf(const Picture& picture)
{
    return screenshots::pngOfFrame(picture.pixels, picture.size, picture.size);
}

std::string hexColour(std::uint32_t p)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(p & 0xFFFFFF));
    return text;
}

// The picture as SVG: its background, and one rectangle for each run of
// pixels of another colour in a row.
std::string svg(const Picture& picture)
{
    const std::uint32_t background = picture.at(0, 0);
    const std::string size = std::to_string(picture.size);
    std::string out = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + size + "\" height=\"" + size +
                      "\" viewBox=\"0 0 " + size + " " + size + "\" shape-rendering=\"crispEdges\">\n"
                      "<title>QXB</title>\n<rect width=\"" + size + "\" height=\"" + size + "\" fill=\"" +
                      hexColour(background) + "\"/>\n";
    for (int y = 0; y < picture.size; ++y)
        for (int x = 0; x < picture.size;) {
            const std::uint32_t p = picture.at(x, y);
            int end = x + 1;
            while (end < picture.size && picture.at(end, y) == p) ++end;
            if (p != background)
                out += "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" +
                       std::to_string(end - x) + "\" height=\"1\" fill=\"" + hexColour(p) + "\"/>\n";
            x = end;
        }
    out += "</svg>\n";
    return out;
}

bool writeFile(const fs::path& path, const std::string& bytes)
{
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    out.close();
    if (error || !out || bytes.empty()) {
        std::fprintf(stderr, "qxb_icons: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: qxb_icons OUT_DIR\n");
        return 2;
    }
    const fs::path outDir = argv[1];
    const Picture icon = drawIcon();
    bool written = writeFile(outDir / "qxb.svg", svg(icon));
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const std::string name = std::to_string(size) + "x" + std::to_string(size);
        written = writeFile(outDir / name / "qxb.png", pngOf(scaled(icon, size))) && written;
    }
    return written ? 0 : 1;
}
