// What one section of an encoded text file can hold as the game shows it:
// the reader and the tool that writes the files keep to the same limits.
#pragma once

#include <cstddef>

namespace qxb {

// A word with its space; a label.
inline constexpr std::size_t maxWordLength = 31;
// A display line of a description or a story page.
inline constexpr std::size_t lineWidth = 77;
// The display lines of one section: line 0 (the exits) and lines 1..15.
inline constexpr std::size_t sectionLines = 16;

}  // namespace qxb
