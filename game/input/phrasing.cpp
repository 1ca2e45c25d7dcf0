// How a newcomer's line is read: the original's first and last word when
// they say what the player meant, and otherwise the word that does. Under
// --classic the line is read as the original read it, and nothing more.
#include <algorithm>
#include <array>
#include <span>

#include "game/input/input.h"
#include "game/input/tables.h"
#include "game/world/people.h"
#include "game/world/scenery.h"

namespace qxb {
namespace {

bool among(std::span<const std::string_view> words, std::string_view word)
{
    return std::find(words.begin(), words.end(), word) != words.end();
}

const Synonym* find(std::span<const Synonym> table, std::string_view word)
{
    for (const Synonym& entry : table)
        if (word == entry.word) return &entry;
    return nullptr;
}

// The words after the first, in order.
struct Words {
    std::array<std::string_view, 26> word{};
    std::size_t count = 0;
};

Words wordsAfterFirst(std::string_view line)
{
    Words out;
    std::size_t at = line.find(' ', 1);
    while (at != std::string_view::npos && out.count < out.word.size()) {
        const std::size_t start = at + 1;
        at = line.find(' ', start);
        const std::string_view word = line.substr(start, at == std::string_view::npos ? at : at - start);
        if (!word.empty()) out.word[out.count++] = word;
    }
    return out;
}

// The canonical noun a word stands for in the original's tables or the
// newcomer's cases; empty when neither knows it.
ShortString tableNoun(std::string_view word)
{
    if (word.empty()) return {};
    if (knownNoun(word)) {
        ShortString noun(word);
        normaliseNoun(noun);
        return noun;
    }
    if (const Synonym* entry = find(newcomer::nouns, word)) return ShortString(entry->canonical);
    return {};
}

bool namesThingHere(std::string_view word) { return isSceneryWord(word) || isPersonWord(word); }

// The things the player can carry, by their canonical nouns.
constexpr std::string_view itemNouns[] = {"penize", "fanta",   "stravenka", "klic",      "sekera",
                                          "hlava",  "walkman", "granat",    "generator", "francium"};

// The noun word of a line whose last word the original's table does not
// know: the nearest word before it that the table knows, then the same with
// the newcomer's cases of the words, then the last word that names a thing
// or a person here and the nearest such word before it, else the last word
// itself. So "dej fantu tělocvikáři" gives "fantu", "přesekni lano sekerou"
// "lano".
std::string_view nearestNoun(const Words& words)
{
    if (words.count == 0) return {};
    const auto nearest = [&](auto known) -> std::string_view {
        for (std::size_t i = words.count; i-- > 0;)
            if (known(words.word[i])) return words.word[i];
        return {};
    };
    for (const auto known : {+[](std::string_view w) { return knownNoun(w); },
                             +[](std::string_view w) { return !tableNoun(w).empty(); }, &namesThingHere}) {
        const std::string_view word = nearest(known);
        if (!word.empty()) return word;
    }
    return words.word[words.count - 1];
}

std::string_view firstPerson(const Words& words)
{
    for (std::size_t i = 0; i < words.count; ++i)
        if (isPersonWord(words.word[i])) return words.word[i];
    return {};
}

// The item an attack is made with: one named after "with" (or in the
// instrumental case, "sekerou"); any item but the head names it without.
ShortString instrumentOf(const Words& words)
{
    bool afterWith = false;
    for (std::size_t i = 0; i < words.count; ++i) {
        const ShortString noun = tableNoun(words.word[i]);
        if (among(newcomer::withWords, words.word[i])) afterWith = true;
        if (noun.empty() || !among(itemNouns, noun.view())) continue;
        if (noun != "hlava" || afterWith) return noun;
    }
    return {};
}

// Whether the line points at a person, a head, or at nothing the tables know.
bool aimsAtSomeone(const Words& words)
{
    bool knownThing = false;
    for (std::size_t i = 0; i < words.count; ++i) {
        if (isPersonWord(words.word[i]) || tableNoun(words.word[i]) == "hlava") return true;
        knownThing = knownThing || !tableNoun(words.word[i]).empty() || isSceneryWord(words.word[i]);
    }
    return !knownThing;
}

bool namesRope(const Words& words)
{
    for (std::size_t i = 0; i < words.count; ++i)
        if (tableNoun(words.word[i]) == "lano") return true;
    return false;
}

}  // namespace

bool lineIsOneOf(const ShortString& line, std::span<const std::string_view> lines)
{
    return among(lines, line.view());
}

void understandCommand(GameState& state)
{
    state.lookAround = false;
    state.unknownWord.clear();
    state.unknownIsVerb = false;
    // KEPT: under --classic the first and the last word through the
    // original's tables, and nothing else.
    if (!state.classicParser && lineIsOneOf(state.inputLine, newcomer::lookAroundLines)) {
        // DEPARTS: looking around, which the original answered with "you
        // have nothing of the sort" or its rebuke, says the place again.
        state.verb.assign("prozkoumej");
        state.noun.clear();
        state.lookAround = true;
        return;
    }
    splitCommand(state.inputLine, state.verb, state.noun);
    const ShortString typedVerb = state.verb;
    const ShortString typedNoun = state.noun;
    normaliseVerb(state.verb);
    normaliseNoun(state.noun);
    if (state.classicParser) return;

    // DEPARTS: what follows reads the lines the original did not
    // understand: a line whose first and last word it knew keeps its
    // meaning, so every command that moved, scored, changed or killed does
    // the same; a word it did not know lets the words between count.
    const Words words = wordsAfterFirst(state.inputLine.view());
    const std::string_view first = typedVerb.view();
    ShortString verb = state.verb;
    std::string_view nounWord = typedNoun.view();
    const bool originalKnewBoth = verb != unknownVerb && state.noun != unknownNoun;

    if (englishEdition && among(newcomer::englishDiagonals, first)) verb.assign(newcomer::diagonalVerb);
    if (verb == unknownVerb) {
        if (const Synonym* entry = find(newcomer::verbs, first)) verb.assign(entry->canonical);
        if (englishEdition && among(newcomer::englishTalkVerbs, first)) verb.assign(newcomer::talkVerb);
    }
    // DEPARTS: going, in words, which the original rebuked: "jdi na sever"
    // is "s" (the English edition's "go north" is read with its first and
    // last word).
    if (verb == newcomer::goVerb)
        for (std::size_t i = 0; i < words.count; ++i)
            if (const Synonym* entry = find(newcomer::directionWords, words.word[i])) {
                state.verb.assign(entry->canonical);
                state.noun.clear();
                return;
            }
    // Plain ifs on the edition: both readings are compiled in every edition.
    if (!englishEdition) {
        if (!originalKnewBoth) nounWord = nearestNoun(words);
    } else if (tableNoun(nounWord).empty() && !namesThingHere(nounWord)) {
        // The English reading took the last word for want of a known one.
        for (std::size_t i = 0; i < words.count; ++i)
            if (!tableNoun(words.word[i]).empty() || namesThingHere(words.word[i])) {
                nounWord = words.word[i];
                break;
            }
    }
    if (englishEdition && first == "put")
        for (std::size_t i = 0; i < words.count; ++i)
            if (among(newcomer::englishIntoWords, words.word[i])) verb.assign("pouzij");

    if (verb == newcomer::talkVerb) {
        const std::string_view person = firstPerson(words);
        if (!person.empty()) nounWord = person;
    }
    // Attacks: with a weapon named, its use; with the axe held, the axe's
    // use on whoever is meant. The English edition reads its attacks so
    // always; the other editions only where the original knew no word.
    const bool mayReread = englishEdition || !originalKnewBoth;
    const bool attack = verb == newcomer::attackVerb || (englishEdition && among(newcomer::englishAttackVerbs, first));
    const bool cutting = among(newcomer::cuttingVerbs, first);
    const bool axeHeld = state.carried[carried::axe] != 0;
    ShortString noun;
    if (mayReread && attack && !instrumentOf(words).empty()) {
        verb.assign("pouzij");
        noun = instrumentOf(words);
    } else if (mayReread && (attack || (cutting && !namesRope(words))) && axeHeld && aimsAtSomeone(words)) {
        verb.assign("pouzij");
        noun.assign("sekera");
    } else {
        // Bare-handed, an attack is an attack (the English edition's
        // attacking verbs were using verbs).
        if (attack) verb.assign(newcomer::attackVerb);
        // A word the original did not know that names a thing of this
        // place's scenery is that thing, before any case of a rule's noun
        // ("lana", the ropes that hang here, not the rope of a rule).
        if (!knownNoun(nounWord) && sceneryAt(state.label.view(), nounWord) != nullptr)
            noun.assign(nounWord);
        else
            noun = tableNoun(nounWord);
        if (noun.empty() && namesThingHere(nounWord)) noun.assign(nounWord);
        if (noun.empty() && !nounWord.empty()) noun.assign(unknownNoun);
    }
    state.verb = verb;
    state.noun = noun;
    if (verb == unknownVerb) {
        state.unknownWord = typedVerb;
        state.unknownIsVerb = true;
    } else if (noun == unknownNoun) {
        state.unknownWord.assign(nounWord);
    }
}

}  // namespace qxb
