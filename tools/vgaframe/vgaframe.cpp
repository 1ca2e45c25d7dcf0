// Frames of the VGA renderer for the page: its tests' reference frames and
// its icons.
//
//   qxb_vgaframe frame cp852|cp437 < SCREEN > FRAME.rgba
//       SCREEN is a screen as the page shows it: a line "column row
//       cursorVisible textShown cursorShown", then a line of 8000 hex
//       digits, the 80x25 cells row by row as character byte and DOS
//       attribute (text colour, background in bits 4-6, blink in bit 7).
//       FRAME.rgba is the renderer's frame, 720x400 RGBA, row by row.
//   qxb_vgaframe icon SIZE OUT.png
//       The page's icon, SIZE pixels square: "QXB" in a double frame, yellow
//       on the VGA blue, cells of the renderer enlarged without smoothing.
//   qxb_vgaframe manifest OUT.webmanifest
//       The page's web app manifest: its name, the icons, the VGA blue as
//       its theme colour, a window of its own.
#include <zlib.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <span>
#include <string>
#include <vector>

#include "console/screen_model.h"
#include "console/vga/vga.h"
#include "textfiles/codepages.h"

namespace {

using namespace qxb::console;

std::vector<std::uint8_t> rgbaOf(std::span<const std::uint32_t> pixels)
{
    std::vector<std::uint8_t> out;
    out.reserve(pixels.size() * 4);
    for (std::uint32_t p : pixels) {
        out.push_back(static_cast<std::uint8_t>(p >> 16));
        out.push_back(static_cast<std::uint8_t>(p >> 8));
        out.push_back(static_cast<std::uint8_t>(p));
        out.push_back(0xFF);
    }
    return out;
}

int frame(const char* pageName)
{
    const qxb::CodePage page = std::strcmp(pageName, "cp437") == 0 ? qxb::CodePage::cp437 : qxb::CodePage::cp852;
    int column = 0, row = 0, visible = 0, textShown = 1, cursorShown = 1;
    std::string hex;
    if (!(std::cin >> column >> row >> visible >> textShown >> cursorShown >> hex) ||
        hex.size() != static_cast<std::size_t>(ScreenModel::columns * ScreenModel::rows * 4)) {
        std::fprintf(stderr, "qxb_vgaframe: no screen on standard input\n");
        return 2;
    }
    std::vector<std::uint32_t> pixels(vga::framePixels);
    const bool cursorDrawn = visible != 0 && cursorShown != 0;
    std::size_t at = 0;
    const auto byte = [&] {
        const unsigned value = std::stoul(hex.substr(at, 2), nullptr, 16);
        at += 2;
        return static_cast<std::uint8_t>(value);
    };
    // As renderFrame draws a screen model, cell by cell.
    for (int r = 1; r <= ScreenModel::rows; ++r)
        for (int c = 1; c <= ScreenModel::columns; ++c) {
            Cell cell;
            cell.ch = byte();
            const std::uint8_t attribute = byte();
            cell.foreground = attribute & 0x0F;
            cell.background = (attribute >> 4) & 0x07;
            cell.blink = (attribute & 0x80) != 0;
            vga::renderCell(cell, page, textShown != 0, cursorDrawn && c == column && r == row, c, r, pixels);
        }
    const std::vector<std::uint8_t> rgba = rgbaOf(pixels);
    std::fwrite(rgba.data(), 1, rgba.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}

void chunk(std::FILE* f, const char* type, const std::vector<std::uint8_t>& data)
{
    const auto be32 = [&](std::uint32_t v) {
        const std::uint8_t b[4] = {static_cast<std::uint8_t>(v >> 24), static_cast<std::uint8_t>(v >> 16),
                                   static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)};
        std::fwrite(b, 1, 4, f);
    };
    be32(static_cast<std::uint32_t>(data.size()));
    std::fwrite(type, 1, 4, f);
    if (!data.empty()) std::fwrite(data.data(), 1, data.size(), f);
    uLong crc = crc32(0, reinterpret_cast<const Bytef*>(type), 4);
    if (!data.empty()) crc = crc32(crc, data.data(), static_cast<uInt>(data.size()));
    be32(static_cast<std::uint32_t>(crc));
}

bool writePng(const char* path, int size, const std::vector<std::uint8_t>& rgba)
{
    std::vector<std::uint8_t> raw;
    for (int y = 0; y < size; ++y) {
        raw.push_back(0);  // no filter
        raw.insert(raw.end(), rgba.begin() + y * size * 4, rgba.begin() + (y + 1) * size * 4);
    }
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 9) != Z_OK) return false;
    packed.resize(packedSize);
    std::FILE* f = std::fopen(path, "wb");
    if (!f) return false;
    static const std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::fwrite(signature, 1, 8, f);
    std::vector<std::uint8_t> header(13, 0);
    for (int i = 0; i < 4; ++i) {
        header[i] = static_cast<std::uint8_t>(size >> (24 - 8 * i));
        header[4 + i] = header[i];
    }
    header[8] = 8;  // bits per channel
    header[9] = 6;  // RGBA
    chunk(f, "IHDR", header);
    chunk(f, "IDAT", packed);
    chunk(f, "IEND", {});
    return std::fclose(f) == 0;
}

int icon(int size, const char* path)
{
    if (size < 16 || size > 4096) return 2;
    // Three rows of five cells: the frame and the name.
    ScreenModel model;
    model.setBackground(1);  // blue
    model.clear();
    model.setTextColour(14);  // yellow
    const char* rows[] = {"\xC9\xCD\xCD\xCD\xBB", "\xBAQXB\xBA", "\xC8\xCD\xCD\xCD\xBC"};
    for (int r = 0; r < 3; ++r) {
        model.gotoXY(1, r + 1);
        model.write(rows[r]);
    }
    model.setCursorVisible(false);
    std::vector<std::uint32_t> pixels(vga::framePixels);
    vga::renderFrame(model, qxb::CodePage::cp437, {}, pixels);
    // The 45x48 picture of those cells, centred on a square of blue.
    const int width = 5 * vga::cellWidth;
    const int height = 3 * vga::cellHeight;
    const int side = height + 8;
    const std::uint32_t blue = vga::colourRgb(1);
    std::vector<std::uint32_t> square(static_cast<std::size_t>(side * side), blue);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            square[static_cast<std::size_t>((y + 4) * side + x + (side - width) / 2)] =
                pixels[static_cast<std::size_t>(y * vga::frameWidth + x)];
    std::vector<std::uint32_t> scaled(static_cast<std::size_t>(size * size));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            scaled[static_cast<std::size_t>(y * size + x)] = square[static_cast<std::size_t>((y * side / size) * side + x * side / size)];
    return writePng(path, size, rgbaOf(scaled)) ? 0 : 1;
}

int manifest(const char* path)
{
    std::FILE* f = std::fopen(path, "w");
    if (!f) return 1;
    char blue[8];
    std::snprintf(blue, sizeof blue, "#%06x", static_cast<unsigned>(vga::colourRgb(1)));
    std::fprintf(f,
                 "{\n"
                 "  \"name\": \"Operation Tarvosk II - Pelvard Droskel\",\n"
                 "  \"short_name\": \"QXB\",\n"
                 "  \"start_url\": \"./\",\n"
                 "  \"scope\": \"./\",\n"
                 "  \"display\": \"standalone\",\n"
                 "  \"theme_color\": \"%s\",\n"
                 "  \"background_color\": \"#%06x\",\n"
                 "  \"icons\": [\n"
                 "    {\"src\": \"icon-192.png\", \"sizes\": \"192x192\", \"type\": \"image/png\"},\n"
                 "    {\"src\": \"icon-512.png\", \"sizes\": \"512x512\", \"type\": \"image/png\"}\n"
                 "  ]\n"
                 "}\n",
                 blue, static_cast<unsigned>(vga::colourRgb(0)));
    return std::fclose(f) == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "manifest") == 0) return manifest(argv[2]);
    if (argc == 3 && std::strcmp(argv[1], "frame") == 0) return frame(argv[2]);
    if (argc == 4 && std::strcmp(argv[1], "icon") == 0) return icon(std::atoi(argv[2]), argv[3]);
    std::fprintf(stderr, "usage: qxb_vgaframe frame cp852|cp437 < SCREEN > FRAME.rgba\n"
                         "       qxb_vgaframe icon SIZE OUT.png\n"
                         "       qxb_vgaframe manifest OUT.webmanifest\n");
    return 2;
}
