// An English text with a character that code page 437 lacks: the English
// edition's build must refuse it (the Czech one never compiles it).
#include "textfiles/cptext.h"

constexpr std::string_view text = qxb::tr<"  Kams dal oči?", "  Where are your eyes, Čapek?">;

int main() { return static_cast<int>(text.size()); }
