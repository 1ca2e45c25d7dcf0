// A picture of the VGA screen as a PNG file: 4 bits a pixel over the 16
// colours of the VGA palette, compressed with zlib.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace qxb::screenshots {

// The PNG of `pixels` (0xRRGGBB, row by row, every one a colour of the VGA
// palette), `width` x `height`. Empty when a pixel is not one of them.
std::string pngOfFrame(std::span<const std::uint32_t> pixels, int width, int height);

}  // namespace qxb::screenshots
