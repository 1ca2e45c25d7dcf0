// The locked doors west of three corridors (the computer room, the head's
// office and the chemistry office): the same refusal everywhere, and the same
// silent step through the door for whoever carries the right key.
#pragma once

#include "game/rules/areas.h"
#include "game/world/world.h"
#include "textfiles/cptext.h"

namespace qxb {

inline constexpr std::string_view lockedDoorText = tr<"  Dveře jsou zamčeny a ty nemáš vhodný klíč.",
                                                      "  The door is locked and you haven't got the right key.">;

// The rows of one locked door to the west, `key` being the carried item
// that opens it. Its rows in the rule tables: the first, "z" with the key,
// is one cell west through the door, without a word or a key wait (the move
// is the rule's own, so the walkman's battery is not drained by it); the
// second, "z" without the key, is the refusal.
inline void lockedDoorWest(GameState& state, Command& command, carried::Item key)
{
    if (command.verb != "z") return;
    if (state.carried[key] == 1) {
        --state.position.column;
        state.label = gridLabel(state.position);
        command.verb = neutralWord;
        return;
    }
    if (state.carried[key] == 0) {
        command.verb = neutralWord;
        answer({lockedDoorText});
    }
}

}  // namespace qxb
