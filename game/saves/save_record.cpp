// The save record: one list of its fields serves writing and reading, so
// the two ways can never drift apart; and the check that a record read from
// a file describes a place of this game.
#include "game/saves/save_record.h"

#include <string_view>

#include "game/world/floors.h"
#include "game/world/world.h"
#include "textfiles/ascii.h"

namespace qxb::saves {
namespace {

enum class Direction { toRecord, fromRecord };

// How many bytes of the record each kind of field takes.
constexpr std::size_t slotSize(const ShortString*) { return textSlotSize; }
constexpr std::size_t slotSize(const Position*) { return positionSize; }
constexpr std::size_t slotSize(const std::uint8_t*) { return 1; }
template <std::size_t N>
constexpr std::size_t slotSize(const std::array<std::uint8_t, N>*)
{
    return N;
}

void exchange(Direction way, unsigned char* slot, std::uint8_t& value)
{
    if (way == Direction::toRecord)
        *slot = value;
    else
        value = *slot;
}

template <std::size_t N>
void exchange(Direction way, unsigned char* slot, std::array<std::uint8_t, N>& values)
{
    for (std::size_t i = 0; i < N; ++i) exchange(way, slot + i, values[i]);
}

void exchange(Direction way, unsigned char* slot, Position& position)
{
    exchange(way, slot, position.row);
    exchange(way, slot + 1, position.column);
    exchange(way, slot + 2, position.floor);
}

// A text slot: the length byte, then the characters; the record is zeroed
// before writing, so the positions behind the text stay zero.
void exchange(Direction way, unsigned char* slot, ShortString& text)
{
    if (way == Direction::toRecord) {
        slot[0] = static_cast<unsigned char>(text.size());
        for (std::size_t i = 0; i < text.size(); ++i) slot[1 + i] = static_cast<unsigned char>(text[i]);
    } else {
        text.assign(std::string_view(reinterpret_cast<const char*>(slot + 1), slot[0]));
    }
}

template <RecordField Field, typename Member>
void field(Direction way, RecordBytes& record, Member& member)
{
    static_assert(slotSize(static_cast<const Member*>(nullptr)) == Field.size, "field and slot differ in size");
    exchange(way, record.data() + Field.offset, member);
}

// Every field of the record with its place, in the order of the file.
void transfer(Direction way, SavedGame& game, RecordBytes& record)
{
    field<labelField>(way, record, game.label);
    field<locationFileField>(way, record, game.locationFile);
    field<positionField>(way, record, game.position);
    field<carriedField>(way, record, game.carried);
    field<worldField>(way, record, game.world);
    field<scoreField>(way, record, game.score);
}

// The playground's second section: no cell carries it, and the player
// stands on the playground's cell while it is shown.
constexpr std::string_view runningLabel = "Beh";
constexpr std::string_view runningCell = "Hriste";

bool floorMatchesFile(const SavedGame& game)
{
    // DEPARTS: the file a save names is matched to its floor's without regard
    // to case, as the game matches its file names everywhere; a save naming
    // "LOKACE10.TEX" was refused here alone.
    const Floor* floor = findFloor(game.position.floor);
    return floor != nullptr && sameIgnoringCase(game.locationFile, floor->file);
}

// The label must be the label of the record's cell; "Beh" stands on the
// playground's cell of the street.
bool placeOnGrid(const SavedGame& game)
{
    const Position& p = game.position;
    if (p.row < 1 || p.row > gridRows || p.column < 1 || p.column > gridColumns) return false;
    const ShortString cell = gridLabel(p);
    if (cell.empty()) return false;
    if (game.label == runningLabel) return p.floor == streetFloor && cell == runningCell;
    return game.label == cell;
}

}  // namespace

RecordBytes encodeRecord(const SavedGame& game)
{
    RecordBytes record{};
    SavedGame copy = game;
    transfer(Direction::toRecord, copy, record);
    return record;
}

SavedGame decodeRecord(const RecordBytes& record)
{
    SavedGame game;
    RecordBytes copy = record;
    transfer(Direction::fromRecord, game, copy);
    return game;
}

RecordFault checkSavedGame(const SavedGame& game)
{
    if (!floorMatchesFile(game)) return RecordFault::floor;
    if (!placeOnGrid(game)) return RecordFault::place;
    for (std::uint8_t flag : game.carried)
        if (flag > 1) return RecordFault::carried;
    for (const world::Values& entry : world::values)
        if (game.world[entry.entry] < entry.lowest || game.world[entry.entry] > entry.highest)
            return RecordFault::world;
    return RecordFault::none;
}

SavedGame savedGameOf(const GameState& state, const ShortString& label)
{
    SavedGame game;
    game.label = label;
    game.locationFile = state.locationFile;
    game.position = state.position;
    game.carried = state.carried;
    game.world = state.world;
    game.score = state.score;
    return game;
}

void restoreSavedGame(const SavedGame& game, GameState& state, ShortString& label)
{
    label = game.label;
    // DEPARTS: the file comes from the floor table, in the floor's own
    // spelling (the area rules are chosen by it), never from the save: the
    // game never opens a file a save names.
    state.locationFile = floorFile(game.position.floor);
    state.position = game.position;
    state.carried = game.carried;
    state.world = game.world;
    state.score = game.score;
    state.placesSeen.reset();  // the loaded game has seen none of its places yet
    state.describeWhole = true;  // and a listener hears its place whole, even where he stood
}

}  // namespace qxb::saves
