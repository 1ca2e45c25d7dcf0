// The words the command input and the rules agree on, and the marker the
// entry events leave for the turn loop.
#pragma once

#include <string_view>

namespace qxb {

// The word a verb or noun becomes when no table knows it.
// KEPT: spelt "unknow_", as the original spelt it.
inline constexpr std::string_view unknownVerb = "unknow_operation";
inline constexpr std::string_view unknownNoun = "unknow_subject";

// The single letters that move the player: down, south, up, north, east, west.
inline constexpr std::string_view directionLetters = "djnsvz";

// What the death rows of the entry events leave in line 0 of the description.
inline constexpr std::string_view deathMarker = "  halt ";

}  // namespace qxb
