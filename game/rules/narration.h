// Story text written at the cursor, and the few texts that more than one
// place of the rules tells word for word.
#pragma once

#include <array>
#include <initializer_list>
#include <string_view>

#include "game/core/words.h"
#include "textfiles/cptext.h"

namespace qxb {

// Writes the lines at the cursor, each followed by a line end; no key wait.
void writeLines(std::initializer_list<std::string_view> lines);

// The flat battery's end: told by the common move step when the fourth move
// drains it and by the biology room when the lesson ends with the walkman on.
inline constexpr std::array<std::string_view, 2> walkmanLeakText = {
    "  Vybitá baterie ve walkmanu vytekla, kyselina zkratovala všechny obvody"_cp,
    "  a walkman se rozloučil malým radioaktivním výbuchem. Je po něm."_cp,
};

}  // namespace qxb
