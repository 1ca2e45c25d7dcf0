// A translated text whose English half is empty: the English edition's
// build must refuse it (the Czech one takes it).
#include "textfiles/cptext.h"

constexpr std::string_view text = qxb::tr<"  Kams dal oči? Nic takového nemáš!", "">;

int main() { return static_cast<int>(text.size()); }
