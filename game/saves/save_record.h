// The saved game as it lies in a file: one record of 547 bytes, the same in
// every edition and the same as the DOS game wrote it, so saves pass every
// way between them.
//
// Record layout (offset, size, content); every byte is unsigned:
//     0  256  label: length byte 0..255, then 255 character positions
//   256  256  locationFile: the same kind of text slot
//   512    3  row, column, floor
//   515   12  carried[0] .. carried[11]
//   527   19  world[0] .. world[18]
//   546    1  score
// Character positions past a text's length are written as zeros and ignored
// when read.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "game/core/game_state.h"

namespace qxb::saves {

// One field's place in the record.
struct RecordField {
    std::size_t offset;
    std::size_t size;
};

inline constexpr std::size_t textSlotSize = 1 + shortStringCapacity;  // length byte + characters
inline constexpr std::size_t positionSize = 3;

inline constexpr RecordField labelField{0, textSlotSize};
inline constexpr RecordField locationFileField{labelField.offset + labelField.size, textSlotSize};
inline constexpr RecordField positionField{locationFileField.offset + locationFileField.size, positionSize};
inline constexpr RecordField carriedField{positionField.offset + positionField.size, carriedCount};
inline constexpr RecordField worldField{carriedField.offset + carriedField.size, worldCount};
inline constexpr RecordField scoreField{worldField.offset + worldField.size, 1};

inline constexpr std::size_t recordSize = scoreField.offset + scoreField.size;
static_assert(recordSize == 547, "the DOS game's save files are 547 bytes long");

using RecordBytes = std::array<unsigned char, recordSize>;

// The persistent half of the game state, as a save holds it: read into this
// staging copy first, so the running game is touched only by a good record.
struct SavedGame {
    ShortString label;
    ShortString locationFile;
    Position position;
    std::array<std::uint8_t, carriedCount> carried{};
    std::array<std::uint8_t, worldCount> world{};
    std::uint8_t score = 0;
};

RecordBytes encodeRecord(const SavedGame& game);
SavedGame decodeRecord(const RecordBytes& record);

// What is wrong with a record that does not describe a place of this game.
// DEPARTS: a loaded record is checked; the original took its values as they
// were, and a label or file that does not exist ended the program later.
enum class RecordFault {
    none,
    floor,     // no such floor, or the location file is not that floor's file
    place,     // the label and position are not a cell of that floor's grid
    carried,   // an inventory flag other than 0 or 1
    world,     // a world state outside the values it can take
};

RecordFault checkSavedGame(const SavedGame& game);

// The staging copy of the running game, and the running game made from it.
SavedGame savedGameOf(const GameState& state, const ShortString& label);
void restoreSavedGame(const SavedGame& game, GameState& state, ShortString& label);

}  // namespace qxb::saves
