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

// Canonical words the original lacked, which only the newcomer's reading
// of a line gives (never under --classic): attacking a person, talking to
// one, a diagonal direction the map never has, going or climbing with no
// direction said, everything lying here.
namespace newcomer {
inline constexpr std::string_view attackVerb = "zabij";
inline constexpr std::string_view talkVerb = "mluv";
inline constexpr std::string_view diagonalVerb = "sikmo";
inline constexpr std::string_view goVerb = "jdi";
inline constexpr std::string_view climbVerb = "lez";
inline constexpr std::string_view everythingNoun = "vse";
inline constexpr std::string_view selfNoun = "sam";
}  // namespace newcomer

}  // namespace qxb
