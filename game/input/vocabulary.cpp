// The canonical verb and noun of a command.
#include <span>

#include "game/input/input.h"
#include "game/input/tables.h"

namespace qxb {
namespace {

// Replaces `word` by its canonical word when the table knows it.
bool lookUp(std::span<const Synonym> table, ShortString& word)
{
    for (const Synonym& entry : table) {
        if (word == entry.word) {
            word.assign(entry.canonical);
            return true;
        }
    }
    return false;
}

}  // namespace

// A known verb becomes its canonical verb; a direction letter and the empty
// word stay; anything else becomes the unknown verb.
void normaliseVerb(ShortString& word)
{
    if (lookUp(verbSynonyms, word)) return;
    if (word.size() == 1 && directionLetters.find(word[0]) != std::string_view::npos) return;
    if (word.empty()) return;
    word.assign(unknownVerb);
}

// A known noun becomes its canonical noun; the empty word stays; anything
// else becomes the unknown noun.
void normaliseNoun(ShortString& word)
{
    if (lookUp(nounSynonyms, word)) return;
    if (word.empty()) return;
    word.assign(unknownNoun);
}

}  // namespace qxb
