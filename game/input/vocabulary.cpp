// The canonical verb and noun of a command.
#include <span>

#include "game/input/input.h"
#include "game/input/tables.h"

namespace qxb {
namespace {

const Synonym* find(std::span<const Synonym> table, std::string_view word)
{
    for (const Synonym& entry : table)
        if (word == entry.word) return &entry;
    return nullptr;
}

// Replaces `word` by its canonical word when the table knows it.
bool lookUp(std::span<const Synonym> table, ShortString& word)
{
    const Synonym* entry = find(table, word.view());
    if (entry != nullptr) word.assign(entry->canonical);
    return entry != nullptr;
}

// No word stands twice in the tables one edition reads.
consteval bool eachWordOnce(std::span<const Synonym> a, std::span<const Synonym> b)
{
    for (std::size_t i = 0; i < a.size() + b.size(); ++i)
        for (std::size_t k = i + 1; k < a.size() + b.size(); ++k)
            if ((i < a.size() ? a[i] : b[i - a.size()]).word == (k < a.size() ? a[k] : b[k - a.size()]).word)
                return false;
    return true;
}
static_assert(eachWordOnce(verbSynonyms, englishVerbSynonyms));
static_assert(eachWordOnce(nounSynonyms, englishNounSynonyms));
static_assert(eachWordOnce(englishVerbSynonyms, englishDirections));

}  // namespace

// A known verb becomes its canonical verb; a direction letter and the empty
// word stay; anything else becomes the unknown verb. The English edition
// knows its own words too, and its directions become the rules' letters.
void normaliseVerb(ShortString& word)
{
    if (lookUp(verbSynonyms, word)) return;
    if constexpr (englishEdition) {
        if (lookUp(englishVerbSynonyms, word)) return;
        if (lookUp(englishDirections, word)) return;
    } else {
        if (word.size() == 1 && directionLetters.find(word[0]) != std::string_view::npos) return;
    }
    if (word.empty()) return;
    word.assign(unknownVerb);
}

// A known noun becomes its canonical noun; the empty word stays; anything
// else becomes the unknown noun, as the original had it (the newcomer's
// reading of the line keeps a word of the scenery itself).
void normaliseNoun(ShortString& word)
{
    if (lookUp(nounSynonyms, word)) return;
    if constexpr (englishEdition)
        if (lookUp(englishNounSynonyms, word)) return;
    if (word.empty()) return;
    word.assign(unknownNoun);
}

bool knownNoun(std::string_view word)
{
    return find(nounSynonyms, word) != nullptr || (englishEdition && find(englishNounSynonyms, word) != nullptr);
}

bool englishDirection(std::string_view word)
{
    return find(englishDirections, word) != nullptr;
}

}  // namespace qxb
