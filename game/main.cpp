// QXB: the game program. It reads no command line; its own name is all it
// takes from it, to find its own file beside the data files.
#include "game/shell/shell.h"

int main(int argc, char** argv)
{
    qxb::gameMain(argc > 0 && argv[0] != nullptr ? argv[0] : "");
}
