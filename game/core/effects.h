// The small effects every screen of the game uses: the frame that opens a
// full-screen page and the jingle of points won.
#pragma once

#include <cstdint>

namespace qxb {

// The frame that grows from the centre with a rising tone.
void expandFrame(int centreColumn, int centreRow, int horizontalLimit, int stepLimit);
// Adds points (modulo 256) and plays the jingle.
void awardPoints(std::uint8_t points, std::uint8_t& score);

}  // namespace qxb
