// QXB in a web page: the game with the browser's console. The page passes
// no command line; the program's file is "qxb" in the game's folder.
#include "game/shell/shell.h"

int main() { qxb::gameMain("qxb"); }
