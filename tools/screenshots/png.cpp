// PNG by hand: the signature, IHDR, PLTE with the VGA palette, one IDAT of
// the rows (filter 0, two pixels a byte) deflated by zlib, IEND.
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
    const std::size_t rowBytes = 1 + (static_cast<std::size_t>(width) + 1) / 2;
    std::vector<unsigned char> raw(rowBytes * static_cast<std::size_t>(height), 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int index = paletteIndex(pixels[static_cast<std::size_t>(y) * width + x]);
            if (index < 0) return {};
            unsigned char& byte = raw[static_cast<std::size_t>(y) * rowBytes + 1 + static_cast<std::size_t>(x) / 2];
            byte = static_cast<unsigned char>(byte | (x % 2 == 0 ? index << 4 : index));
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
    header += '\x04';  // 4 bits a pixel
    header += '\x03';  // colours from the palette
    header += std::string(3, '\0');  // deflate, adaptive filters, no interlace
    std::string palette;
    for (std::uint32_t rgb : console::vga::palette)
        for (int shift : {16, 8, 0}) palette += static_cast<char>((rgb >> shift) & 0xFF);

    std::string png = "\x89PNG\r\n\x1a\n";
    appendChunk(png, "IHDR", header);
    appendChunk(png, "PLTE", palette);
    appendChunk(png, "IDAT", packed);
    appendChunk(png, "IEND", "");
    return png;
}

}  // namespace qxb::screenshots
