// TEMPORARY while the subsystems are written in parallel: weak definitions
// that let every program link. Each real definition overrides its entry
// here; this file goes once all of them exist.
#include "game/input/input.h"
#include "game/rules/areas.h"
#include "game/rules/rules.h"
#include "game/saves/saves.h"
#include "game/shell/shell.h"
#include "game/world/world.h"

namespace qxb {
// The linker prefers an ordinary definition to a weak one of the same symbol. Parameter types are
// part of a C++ function's symbol, so an entry gives way only to a definition with exactly its
// signature.
#define QXB_WEAK [[gnu::weak]]
QXB_WEAK bool fileExists(std::string_view) { return false; }
QXB_WEAK void checkDataFiles(std::string_view) {}
QXB_WEAK void playGame() {}
QXB_WEAK void playGame(GameState&) {}
QXB_WEAK void expandFrame(int, int, int, int) {}
// The sum is formed as an int and cut back to 8 bits, so it wraps: 250 plus 10 gives 4.
QXB_WEAK void awardPoints(std::uint8_t p, std::uint8_t& s) { s = static_cast<std::uint8_t>(s + p); }
QXB_WEAK void waitKey() {}
QXB_WEAK void titleScreen() {}
QXB_WEAK bool introScreen() { return false; }
QXB_WEAK void storyPages() {}
QXB_WEAK void deathScreen(GameState&) {}
QXB_WEAK void victoryScreen(std::uint8_t) {}
QXB_WEAK void helpScreen() {}
QXB_WEAK void editLine(int, int, int, ShortString&, GameState&) {}
QXB_WEAK void readCommand(GameState&) {}
QXB_WEAK void foldDiacritics(ShortString&) {}
QXB_WEAK void lowerCase(ShortString&) {}
QXB_WEAK void splitCommand(const ShortString&, ShortString&, ShortString&) {}
QXB_WEAK void normaliseVerb(ShortString&) {}
QXB_WEAK void normaliseNoun(ShortString&) {}
QXB_WEAK void readSection(std::string_view, SectionLines&, std::uint8_t&) {}
QXB_WEAK void showSection(std::string_view) {}
// An empty label makes moveStep put the player back, so with this entry in use no step changes the
// position.
QXB_WEAK ShortString gridLabel(const Position&) { return {}; }
QXB_WEAK void newGame(GameState&) {}
QXB_WEAK void movePlayer(char, const ExitSet&, Position&) {}
QXB_WEAK void locationEvents(GameState&) {}
QXB_WEAK void handleAction(GameState&, ShortString, ShortString) {}
QXB_WEAK void rebukeUnrecognised() {}
QXB_WEAK void saveGame(GameState&, ShortString) {}
QXB_WEAK void loadGame(GameState&, ShortString&) {}
QXB_WEAK ShortString completeSaveName(std::string_view) { return {}; }
QXB_WEAK ShortString locationFile;
QXB_WEAK void answer(std::initializer_list<std::string_view>) {}
QXB_WEAK void answerAndDie(GameState&, std::initializer_list<std::string_view>) {}
// These three leave the command as it is, so handleAction passes the verb and noun unchanged to
// the common commands.
QXB_WEAK void streetRules(GameState&, Command&) {}
QXB_WEAK void groundRules(GameState&, Command&) {}
QXB_WEAK void upperRules(GameState&, Command&) {}
#undef QXB_WEAK
}  // namespace qxb

