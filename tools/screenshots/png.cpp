// PNG by hand: the signature, IHDR, PLTE with the VGA palette (or none for
// RGB), one IDAT of the rows (filter 0; two pixels a byte, or three bytes a
// pixel) deflated by zlib, IEND. No time or text chunk: the same picture
// gives the same file.
#include "tools/screenshots/png.h"

#include <vector>

#include <zlib.h>

#include "console/vga/vga.h"

namespace qxb::screenshots {
namespace {

void appendBigEndian(std::string& out, std::uint32_t value)
{
    for (int shift : {24, 16, 8, 0}) out += static_cast<char>((value >> shift) & 0xFF);
}

void appendChunk(std::string& out, const char* type, const std::string& data)
{
    appendBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::string typed = std::string(type, 4) + data;
    out += typed;
    appendBigEndian(out, static_cast<std::uint32_t>(
                             crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()))));
}

int paletteIndex(std::uint32_t pixel)
{
    for (std::size_t i = 0; i < console::vga::palette.size(); ++i)
        if (console::vga::palette[i] == pixel) return static_cast<int>(i);
    return -1;
}

}  // namespace

std::string pngOfFrame(std::span<const std::uint32_t> pixels, int width, int height)
{
    if (width <= 0 || height <= 0 || pixels.size() < static_cast<std::size_t>(width) * height) return {};
    bool indexed = true;
    for (std::size_t i = 0; indexed && i < static_cast<std::size_t>(width) * height; ++i)
        indexed = paletteIndex(pixels[i]) >= 0;
    const std::size_t rowBytes = 1 + (indexed ? (static_cast<std::size_t>(width) + 1) / 2 : 3 * static_cast<std::size_t>(width));
    std::vector<unsigned char> raw(rowBytes * static_cast<std::size_t>(height), 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::uint32_t pixel = pixels[static_cast<std::size_t>(y) * width + x];
            unsigned char* row = &raw[static_cast<std::size_t>(y) * rowBytes + 1];
            if (indexed) {
                const int index = paletteIndex(pixel);
                unsigned char& byte = row[static_cast<std::size_t>(x) / 2];
                byte = static_cast<unsigned char>(byte | (x % 2 == 0 ? index << 4 : index));
            } else {
                for (int c = 0; c < 3; ++c)
                    row[3 * static_cast<std::size_t>(x) + static_cast<std::size_t>(c)] =
                        static_cast<unsigned char>((pixel >> (16 - 8 * c)) & 0xFF);
            }
        }
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(packedSize, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 9) !=
        Z_OK)
        return {};
    packed.resize(packedSize);

    std::string header;
    appendBigEndian(header, static_cast<std::uint32_t>(width));
    appendBigEndian(header, static_cast<std::uint32_t>(height));
    header += indexed ? '\x04' : '\x08';  // bits a pixel, or a colour
    header += indexed ? '\x03' : '\x02';  // colours from the palette, or RGB
    header += std::string(3, '\0');        // deflate, adaptive filters, no interlace

    std::string png = "\x89PNG\r\n\x1a\n";
    appendChunk(png, "IHDR", header);
    if (indexed) {
        std::string palette;
        for (std::uint32_t rgb : console::vga::palette)
            for (int shift : {16, 8, 0}) palette += static_cast<char>((rgb >> shift) & 0xFF);
        appendChunk(png, "PLTE", palette);
    }
    appendChunk(png, "IDAT", packed);
    appendChunk(png, "IEND", "");
    return png;
}

}  // namespace qxb::screenshots
