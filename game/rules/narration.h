// Story text written at the cursor, and the few texts that more than one
// place of the rules tells word for word.
#pragma once

#include <initializer_list>
#include <string_view>

#include "game/core/words.h"
#include "textfiles/cptext.h"

namespace qxb {

// Writes the lines at the cursor, each followed by a line end; no key wait.
// A text may hold several lines parted by "\n".
void writeLines(std::initializer_list<std::string_view> lines);

// How many screen lines writeLines takes for these texts.
std::size_t lineCount(std::initializer_list<std::string_view> lines);

// The flat battery's end: told by the common move step when the fourth move
// drains it and by the biology room when the lesson ends with the walkman on.
inline constexpr std::string_view walkmanLeakText =
    tr<"  Vybitá baterie ve walkmanu vytekla, kyselina zkratovala všechny obvody\n"
       "  a walkman se rozloučil malým radioaktivním výbuchem. Je po něm.",
       "  The flat battery in the walkman has leaked, the acid has shorted every\n"
       "  circuit and the walkman bows out with a small radioactive blast. It's dead.">;

}  // namespace qxb
