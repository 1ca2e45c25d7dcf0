// A Czech text written as a text of every edition: the English edition's
// build must refuse it (the Czech one takes it).
#include "textfiles/cptext.h"

using namespace qxb;

constexpr std::string_view text = "  Kams dal oči? Nic takového nemáš!"_cp;

int main() { return static_cast<int>(text.size()); }
