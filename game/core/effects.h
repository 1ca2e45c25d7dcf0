// The small effects every screen of the game uses: the frame that opens a
// full-screen page and the jingle of points won.
#pragma once

#include <cstdint>

namespace qxb {

// The frame that grows from the centre with a rising tone.
void expandFrame(int centreColumn, int centreRow, int horizontalLimit, int stepLimit);

// The frame every full page opens with: from the middle of the screen,
// column 40 and row 13, reaching 39 columns to either side. It grows down
// to rows 2 and 24 (the title, the story pages, the end screens) or to the
// screen's edges, rows 1 and 25 (the help and the save and load dialogs).
inline constexpr int pageFrameCentreColumn = 40;
inline constexpr int pageFrameCentreRow = 13;
inline constexpr int pageFrameReach = 39;
inline constexpr int pageFrameInside = 12;
inline constexpr int pageFrameToEdges = 13;

inline void expandPageFrame(int stepLimit)
{
    expandFrame(pageFrameCentreColumn, pageFrameCentreRow, pageFrameReach, stepLimit);
}
// Adds points (modulo 256) and plays the jingle.
void awardPoints(std::uint8_t points, std::uint8_t& score);

}  // namespace qxb
