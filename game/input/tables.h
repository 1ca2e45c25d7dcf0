// The fixed tables of command input: the fold of accented letters and the
// synonyms of the command words.
#pragma once

#include <array>
#include <string_view>

#include "game/core/words.h"
#include "textfiles/cptext.h"

namespace qxb {

// The fold of accented letters to their base letters. Legend: {typed
// character, the letter it becomes}. The keys are character constants of
// the edition, so in the universal edition the letters it writes as base
// letters have become keys that fold to themselves and change nothing.
struct FoldEntry {
    char from;
    char to;
};

inline constexpr std::array<FoldEntry, 30> foldTable{{
    {cpChar<"á">(), 'a'}, {cpChar<"č">(), 'c'}, {cpChar<"ď">(), 'd'}, {cpChar<"é">(), 'e'},
    {cpChar<"ě">(), 'e'}, {cpChar<"í">(), 'i'}, {cpChar<"ň">(), 'n'}, {cpChar<"ó">(), 'o'},
    {cpChar<"ř">(), 'r'}, {cpChar<"š">(), 's'}, {cpChar<"ť">(), 't'}, {cpChar<"ú">(), 'u'},
    {cpChar<"ů">(), 'u'}, {cpChar<"ý">(), 'y'}, {cpChar<"ž">(), 'z'},
    {cpChar<"Á">(), 'A'}, {cpChar<"Č">(), 'C'}, {cpChar<"Ď">(), 'D'}, {cpChar<"É">(), 'E'},
    {cpChar<"Ě">(), 'E'}, {cpChar<"Í">(), 'I'}, {cpChar<"Ň">(), 'N'}, {cpChar<"Ó">(), 'O'},
    {cpChar<"Ř">(), 'R'}, {cpChar<"Š">(), 'S'}, {cpChar<"Ť">(), 'T'}, {cpChar<"Ú">(), 'U'},
    {cpChar<"Ů">(), 'U'}, {cpChar<"Ý">(), 'Y'}, {cpChar<"Ž">(), 'Z'},
}};

// A synonym table. Legend: {word as it comes from the folded, lower-cased
// command line, the canonical word it becomes}. Groups stand in the order
// of testing, each opened by its canonical word; no word is in two groups.
struct Synonym {
    std::string_view word;
    std::string_view canonical;
};

inline constexpr Synonym verbSynonyms[] = {
    // examine, look, read
    {"prozkoumej", "prozkoumej"}, {"pro", "prozkoumej"}, {"podivej", "prozkoumej"},
    {"prohledni", "prozkoumej"}, {"prohledej", "prozkoumej"}, {"cti", "prozkoumej"},
    {"precti", "prozkoumej"}, {"read", "prozkoumej"}, {"look", "prozkoumej"},
    // use, give, throw, show
    {"pouzij", "pouzij"}, {"dej", "pouzij"}, {"use", "pouzij"}, {"give", "pouzij"}, {"hod", "pouzij"},
    {"throw", "pouzij"}, {"ukaz", "pouzij"}, {"show", "pouzij"}, {"odjisti", "pouzij"},
    // pick up
    {"seber", "seber"}, {"vezmi", "seber"}, {"vem", "seber"}, {"zvedni", "seber"}, {"take", "seber"},
    {"get", "seber"},
    // list what is carried
    {"inventar", "inventar"}, {"inv", "inventar"}, {"inventory", "inventar"},
    // put down
    {"poloz", "poloz"}, {"drop", "poloz"},
    // pay
    {"zaplat", "zaplat"}, {"plat", "zaplat"}, {"pay", "zaplat"},
    // unlock
    {"odemkni", "odemkni"}, {"odemci", "odemkni"}, {"unlock", "odemkni"},
    // buy
    {"kup", "kup"}, {"nakup", "kup"}, {"buy", "kup"},
    // break open
    {"vylom", "vylom"}, {"vyraz", "vylom"}, {"rozbij", "vylom"}, {"ulom", "vylom"}, {"urvi", "vylom"},
    {"uraz", "vylom"}, {"break", "vylom"},
    // drink
    {"pij", "pij"}, {"vypij", "pij"}, {"drink", "pij"},
    // wait
    {"cekej", "cekej"}, {"wait", "cekej"},
    // jump the queue
    {"predbihej", "predbihej"}, {"predbehni", "predbihej"}, {"tlac", "predbihej"}, {"cpi", "predbihej"},
    {"podvadej", "predbihej"}, {"cheat", "predbihej"}, {"outrun", "predbihej"}, {"jump", "predbihej"},
    // eat
    {"jez", "jez"}, {"zer", "jez"}, {"jist", "jez"}, {"eat", "jez"},
    // cut through
    {"presekni", "presekni"}, {"pretni", "presekni"}, {"prerizni", "presekni"}, {"cut", "presekni"},
    // knock
    {"zaklep", "zaklep"}, {"zaklepej", "zaklep"}, {"klep", "zaklep"}, {"knock", "zaklep"},
    // yes
    {"ano", "ano"}, {"jo", "ano"}, {"yes", "ano"}, {"ja", "ano"},
    // no (the answer; the noun table does not know the word)
    {"ne", "ne"}, {"no", "ne"}, {"nein", "ne"},
};

inline constexpr Synonym nounSynonyms[] = {
    // money
    {"penize", "penize"}, {"prachy", "penize"}, {"many", "penize"}, {"money", "penize"},
    // the drink
    {"fanta", "fanta"}, {"fantu", "fanta"},
    // gladly, liking
    {"rad", "rad"}, {"time", "rad"}, {"order", "rad"}, {"like", "rad"},
    // lock, gate, door
    {"zamek", "zamek"}, {"brana", "zamek"}, {"branu", "zamek"}, {"dvere", "zamek"}, {"lock", "zamek"},
    // meal ticket
    {"stravenka", "stravenka"}, {"stravenku", "stravenka"},
    // food
    {"jidlo", "jidlo"}, {"blevajz", "jidlo"}, {"talir", "jidlo"}, {"zradlo", "jidlo"}, {"food", "jidlo"},
    // key, also under the names the inventory lists the keys by
    {"klic", "klic"}, {"klic_pocitace", "klic"}, {"klic_chemie", "klic"}, {"klic_reditelna", "klic"},
    {"key", "klic"},
    // axe
    {"sekera", "sekera"}, {"sekeru", "sekera"}, {"sekyra", "sekera"}, {"sekyru", "sekera"}, {"axe", "sekera"},
    // head
    {"hlava", "hlava"}, {"hlavu", "hlava"}, {"head", "hlava"},
    // books
    {"knihy", "knihy"}, {"kniha", "knihy"}, {"knihu", "knihy"}, {"books", "knihy"}, {"book", "knihy"},
    // notice board
    {"nastenka", "nastenka"}, {"nastenku", "nastenka"}, {"board", "nastenka"},
    // walkman
    {"walkman", "walkman"}, {"walkmana", "walkman"}, {"walkmen", "walkman"},
    // paper
    {"papir", "papir"}, {"paper", "papir"},
    // excrement
    {"hovno", "hovno"}, {"shit", "hovno"},
    // rope
    {"lano", "lano"}, {"provaz", "lano"}, {"rope", "lano"},
    // hand grenade
    {"granat", "granat"}, {"handgranate", "granat"}, {"grenade", "granat"},
    // generator
    {"generator", "generator"},
    // francium
    {"francium", "francium"}, {"fr", "francium"},
    // reluctantly, disliking
    {"nerad", "nerad"}, {"dislike", "nerad"},
    // no object: the reflexive pronouns and the queue
    {"se", "no"}, {"si", "no"}, {"fronta", "no"}, {"frontu", "no"},
};

// The English edition's words beside the tables above, which it keeps: the
// commands a player of English text adventures tries first and the things
// its texts name. Legend as above; no word is in two groups or in the table
// above.
inline constexpr Synonym englishVerbSynonyms[] = {
    // examine, look, read
    {"examine", "prozkoumej"}, {"x", "prozkoumej"}, {"l", "prozkoumej"}, {"inspect", "prozkoumej"},
    {"check", "prozkoumej"}, {"search", "prozkoumej"}, {"study", "prozkoumej"}, {"view", "prozkoumej"},
    {"watch", "prozkoumej"}, {"observe", "prozkoumej"}, {"describe", "prozkoumej"},
    // use, give, throw, show, and the ways of doing a teacher in
    {"hand", "pouzij"}, {"offer", "pouzij"}, {"present", "pouzij"}, {"toss", "pouzij"}, {"hurl", "pouzij"},
    {"chuck", "pouzij"}, {"lob", "pouzij"}, {"fling", "pouzij"}, {"hit", "pouzij"}, {"kill", "pouzij"},
    {"attack", "pouzij"}, {"strike", "pouzij"}, {"fight", "pouzij"}, {"swing", "pouzij"}, {"stab", "pouzij"},
    {"murder", "pouzij"}, {"behead", "pouzij"}, {"fire", "pouzij"}, {"shoot", "pouzij"}, {"pull", "pouzij"},
    {"unpin", "pouzij"}, {"switch", "pouzij"}, {"turn", "pouzij"}, {"play", "pouzij"}, {"wear", "pouzij"},
    {"listen", "pouzij"}, {"apply", "pouzij"}, {"electrocute", "pouzij"}, {"zap", "pouzij"},
    {"shock", "pouzij"}, {"plug", "pouzij"}, {"connect", "pouzij"}, {"pour", "pouzij"}, {"feed", "pouzij"},
    // pick up
    {"pick", "seber"}, {"grab", "seber"}, {"collect", "seber"}, {"steal", "seber"}, {"snatch", "seber"},
    {"lift", "seber"}, {"nick", "seber"}, {"pocket", "seber"}, {"loot", "seber"}, {"remove", "seber"},
    // list what is carried
    {"i", "inventar"}, {"invent", "inventar"}, {"items", "inventar"}, {"possessions", "inventar"},
    // put down
    {"put", "poloz"}, {"discard", "poloz"}, {"leave", "poloz"}, {"abandon", "poloz"},
    // pay
    {"purchase", "kup"},
    // unlock
    {"open", "odemkni"},
    // break open
    {"smash", "vylom"}, {"force", "vylom"}, {"kick", "vylom"}, {"snap", "vylom"}, {"rip", "vylom"},
    {"tear", "vylom"}, {"wrench", "vylom"}, {"yank", "vylom"},
    // drink
    {"sip", "pij"}, {"swig", "pij"}, {"quaff", "pij"}, {"gulp", "pij"},
    // wait
    {"z", "cekej"}, {"queue", "cekej"}, {"stand", "cekej"},
    // jump the queue
    {"push", "predbihej"}, {"shove", "predbihej"}, {"barge", "predbihej"}, {"skip", "predbihej"},
    {"elbow", "predbihej"}, {"overtake", "predbihej"},
    // eat
    {"devour", "jez"}, {"taste", "jez"}, {"swallow", "jez"}, {"chew", "jez"}, {"munch", "jez"},
    {"scoff", "jez"},
    // cut through
    {"chop", "presekni"}, {"slice", "presekni"}, {"sever", "presekni"}, {"hack", "presekni"},
    {"saw", "presekni"},
    // knock
    {"rap", "zaklep"}, {"tap", "zaklep"}, {"bang", "zaklep"},
    // yes
    {"y", "ano"}, {"yeah", "ano"}, {"yep", "ano"}, {"sure", "ano"}, {"ok", "ano"}, {"okay", "ano"},
    {"aye", "ano"}, {"certainly", "ano"}, {"absolutely", "ano"},
    // no
    {"nope", "ne"}, {"nah", "ne"}, {"never", "ne"},
};

inline constexpr Synonym englishNounSynonyms[] = {
    // money
    {"cash", "penize"}, {"coins", "penize"}, {"coin", "penize"}, {"crowns", "penize"}, {"dough", "penize"},
    {"change", "penize"},
    // the drink
    {"bottle", "fanta"}, {"lemonade", "fanta"}, {"soda", "fanta"}, {"drink", "fanta"}, {"pop", "fanta"},
    // liking, and the timetable ("rad" is both)
    {"love", "rad"}, {"enjoy", "rad"}, {"adore", "rad"}, {"yes", "rad"}, {"do", "rad"}, {"timetable", "rad"},
    {"schedule", "rad"},
    // lock, gate, door
    {"padlock", "zamek"}, {"gate", "zamek"},
    // meal ticket
    {"ticket", "stravenka"}, {"meal_ticket", "stravenka"}, {"voucher", "stravenka"}, {"coupon", "stravenka"},
    // food
    {"plate", "jidlo"}, {"slop", "jidlo"}, {"grub", "jidlo"}, {"portion", "jidlo"}, {"meat", "jidlo"},
    {"rice", "jidlo"},
    // key, also under the names the inventory lists the keys by
    {"keys", "klic"}, {"computer_key", "klic"}, {"chemistry_key", "klic"}, {"headmaster_key", "klic"},
    // axe
    {"ax", "sekera"}, {"hatchet", "sekera"},
    // head
    {"skull", "hlava"},
    // notice board
    {"notice", "nastenka"}, {"noticeboard", "nastenka"}, {"notices", "nastenka"}, {"banners", "nastenka"},
    {"banner", "nastenka"}, {"flyers", "nastenka"},
    // walkman
    {"headphones", "walkman"}, {"tape", "walkman"}, {"cassette", "walkman"}, {"music", "walkman"},
    // paper
    {"sheet", "papir"}, {"typewriter", "papir"}, {"note", "papir"},
    // excrement
    {"turd", "hovno"}, {"poo", "hovno"}, {"crap", "hovno"}, {"dung", "hovno"},
    // hand grenade
    {"bomb", "granat"}, {"pin", "granat"},
    // generator
    {"dynamo", "generator"},
    // francium
    {"metal", "francium"},
    // reluctantly, disliking
    {"hate", "nerad"}, {"loathe", "nerad"}, {"don't", "nerad"}, {"dont", "nerad"}, {"not", "nerad"},
    {"no", "nerad"}, {"never", "nerad"},
    // no object: the queue, and the doors, which open by their rules or not
    // at all ("knock on the door" is a knock)
    {"line", "no"}, {"queue", "no"}, {"door", "no"}, {"doors", "no"},
};

// The English edition's directions: what the player types, the direction
// letter the rules know it by (s north, j south, v east, z west, n up, d
// down). The English letters clash with those: "n" is north here, up in the
// Czech edition.
inline constexpr Synonym englishDirections[] = {
    {"n", "s"},     {"north", "s"}, {"s", "j"},    {"south", "j"},    {"e", "v"},  {"east", "v"},
    {"w", "z"},     {"west", "z"},  {"u", "n"},    {"up", "n"},       {"upstairs", "n"}, {"d", "d"},
    {"down", "d"},  {"downstairs", "d"},
};

// The verbs that take a direction after them: "go north", "climb down".
inline constexpr std::string_view englishGoVerbs[] = {"go", "walk", "run", "move", "head", "climb", "step", "exit",
                                                   "slide", "enter"};

// "Cut" before one of these is jumping the queue ("cut in line"), not cutting.
inline constexpr std::string_view englishQueueWords[] = {"in", "queue", "line"};

// The words that make an answer a no wherever they stand: "I do not", "I
// don't like it".
inline constexpr std::string_view englishNegations[] = {"not", "don't", "dont", "never", "hate"};

// The lines that look at the place itself, which every turn shows anyway.
inline constexpr std::string_view englishLookAround[] = {"l", "look", "look around", "l around", "look about"};

// The English edition's commands of the game itself, as the function keys
// give them: typed alone on the line.
enum class GameCommand { none, help, save, load, restart, quit };
struct GameCommandWord {
    std::string_view word;
    GameCommand command;
};
inline constexpr GameCommandWord englishGameCommands[] = {
    {"help", GameCommand::help},       {"save", GameCommand::save},   {"load", GameCommand::load},
    {"restore", GameCommand::load},    {"restart", GameCommand::restart}, {"quit", GameCommand::quit},
    {"q", GameCommand::quit},
};

}  // namespace qxb

namespace qxb::newcomer {

// The words of a newcomer beside the original's tables, read only when the
// game is not played with the original's parser (--classic). Each edition
// reads them all; the English edition's own come last.

// Lines that look at the place itself.
inline constexpr std::string_view lookAroundLines[] = {
    "look", "l", "look around", "l around", "look about", "podivej se", "podivej se kolem", "rozhledni se",
    "rozhledni", "rozhlednout se", "rozhlizej se", "koukni se", "prozkoumej", "podivej", "x", "examine", "search"};

// Lines the turn loop takes itself: take back the last command, repeat it,
// say the score.
inline constexpr std::string_view undoLines[] = {"undo", "zpet", "vrat", "vrat se"};
inline constexpr std::string_view againLines[] = {"g", "again", "znovu", "opakuj"};
inline constexpr std::string_view scoreLines[] = {"score", "skore", "body", "points"};

// Verbs the original did not know, and the canonical verb each leads to.
inline constexpr Synonym verbs[] = {
    // use: switch on, let play, hand over, shove in
    {"zapni", "pouzij"}, {"zapnout", "pouzij"}, {"pust", "pouzij"}, {"pustit", "pouzij"}, {"podej", "pouzij"},
    {"nabidni", "pouzij"}, {"daruj", "pouzij"}, {"vhod", "pouzij"}, {"strc", "pouzij"},
    // attack a person
    {"zabij", "zabij"}, {"zabit", "zabij"}, {"sekni", "zabij"}, {"seknout", "zabij"}, {"zautoc", "zabij"},
    {"utoc", "zabij"}, {"napadni", "zabij"}, {"rozsekej", "zabij"}, {"zmlat", "zabij"}, {"uhod", "zabij"},
    {"bodni", "zabij"}, {"podrizni", "zabij"}, {"setni", "zabij"}, {"stat", "zabij"},
    // talk
    {"mluv", "mluv"}, {"promluv", "mluv"}, {"zeptej", "mluv"}, {"ptej", "mluv"}, {"oslov", "mluv"},
    {"pozdrav", "mluv"}, {"rekni", "mluv"}, {"poprosit", "mluv"}, {"popros", "mluv"}, {"vzbud", "mluv"},
    {"probud", "mluv"}, {"wake", "mluv"}, {"rouse", "mluv"},
    // open: the door's own answer, as unlocking it
    {"otevri", "odemkni"}, {"otevrit", "odemkni"}, {"otevrete", "odemkni"},
    // wait
    {"pockej", "cekej"}, {"cekat", "cekej"},
    // DEPARTS: going with no direction said, which the original rebuked:
    // the answer names the ways of saying one
    {"jdi", "jdi"}, {"bez", "jdi"}, {"vejdi", "jdi"}, {"vstup", "jdi"}, {"pojd", "jdi"}, {"go", "jdi"},
    {"walk", "jdi"}, {"run", "jdi"}, {"enter", "jdi"}, {"exit", "jdi"}, {"move", "jdi"}, {"head", "jdi"},
    {"step", "jdi"}, {"slide", "jdi"}, {"out", "jdi"}, {"in", "jdi"}, {"inside", "jdi"}, {"outside", "jdi"},
    // DEPARTS: climbing, which the original rebuked: over a thing of the
    // scenery, its refusal; else as going
    {"lez", "lez"}, {"prelez", "lez"}, {"vylez", "lez"}, {"slez", "lez"}, {"vyslapni", "lez"},
    {"splhej", "lez"}, {"vysplhej", "lez"}, {"climb", "lez"}, {"scale", "lez"}, {"clamber", "lez"},
};

// Nouns the original did not know: the cases a sentence puts its things
// in, and everything.
inline constexpr Synonym nouns[] = {
    {"sekerou", "sekera"},     {"sekyrou", "sekera"},  {"penezi", "penize"},        {"fantou", "fanta"},
    {"fanty", "fanta"},        {"granatem", "granat"}, {"granatu", "granat"},       {"generatorem", "generator"},
    {"generatoru", "generator"}, {"franciem", "francium"}, {"walkmanem", "walkman"}, {"klicem", "klic"},
    {"hlavou", "hlava"},       {"lanem", "lano"},      {"lana", "lano"},            {"papirem", "papir"},
    {"stravenkou", "stravenka"}, {"zamku", "zamek"},   {"zamkem", "zamek"},
    {"fronte", "no"},          {"frontou", "no"},
    {"vse", "vse"},            {"vsechno", "vse"},     {"all", "vse"},              {"everything", "vse"},
    {"sebe", "sam"},           {"sebou", "sam"},       {"me", "sam"},               {"myself", "sam"},
    {"self", "sam"},           {"yourself", "sam"},
};

// The directions a verb of going names in words: "jdi na sever", "běž
// dolů". Legend: the word, the direction letter of the rules.
inline constexpr Synonym directionWords[] = {
    {"sever", "s"},   {"severu", "s"}, {"jih", "j"},    {"jihu", "j"},      {"vychod", "v"}, {"vychodu", "v"},
    {"zapad", "z"},   {"zapadu", "z"}, {"nahoru", "n"}, {"dolu", "d"},
};

// The English edition's: verbs of attacking (with a weapon held they use
// it), of talking, the cutting verbs that behead a person with the axe,
// the diagonals, and "put ... in" as using.
inline constexpr std::string_view englishAttackVerbs[] = {
    "kill", "attack", "hit", "strike", "fight", "murder", "stab", "behead", "slay", "punch", "whack", "smack",
    "decapitate", "slaughter", "assault"};
inline constexpr std::string_view cuttingVerbs[] = {"chop", "cut", "hack", "slice", "sever", "saw", "presekni",
                                                    "pretni", "prerizni", "usekni", "useknout"};
inline constexpr std::string_view englishTalkVerbs[] = {"talk", "speak", "ask", "chat", "greet", "tell", "say",
                                                        "question", "interrogate"};
inline constexpr std::string_view englishDiagonals[] = {"ne", "nw", "se", "sw", "northeast", "northwest",
                                                        "southeast", "southwest"};
inline constexpr std::string_view englishIntoWords[] = {"in", "into", "inside", "onto", "on", "at"};
// The words that send the instrument of an attack: "with the axe",
// "sekerou" needs none.
inline constexpr std::string_view withWords[] = {"with", "using", "s", "se"};

}  // namespace qxb::newcomer
