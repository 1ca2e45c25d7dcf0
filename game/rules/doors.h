// The locked doors west of three corridors (the computer room, the head's
// office and the chemistry office): the same refusal everywhere, and the same
// silent step through the door for whoever carries the right key.
#pragma once

#include "game/rules/areas.h"
#include "game/world/world.h"
#include "textfiles/cptext.h"

namespace qxb {

inline constexpr std::string_view lockedDoorText = "  Dveře jsou zamčeny a ty nemáš vhodný klíč."_cp;

// One cell west through the unlocked door, without a word or a key wait; the
// move is the rule's own, so the walkman's battery is not drained by it.
inline void walkWestThroughDoor(GameState& state, Command& command)
{
    --state.position.column;
    state.label = gridLabel(state.position);
    command.verb = neutralWord;
}

}  // namespace qxb
