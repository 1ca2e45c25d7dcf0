// A picture as a PNG file, compressed with zlib: 4 bits a pixel over the 16
// colours of the VGA palette when every pixel is one of them (the screens),
// else 8-bit RGB (the small icons, whose pixels average several).
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace qxb::screenshots {

// The PNG of `pixels` (0xRRGGBB, row by row), `width` x `height`. Empty
// when the sizes do not fit or zlib fails.
std::string pngOfFrame(std::span<const std::uint32_t> pixels, int width, int height);

}  // namespace qxb::screenshots
