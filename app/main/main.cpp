// Entry point of both executables; INCROCI_DEVELOPER_BUILD decides whether the developer keys act.
#include "app/Game.hpp"

int main(int argc, char** argv) { return app::main(argc, argv, INCROCI_DEVELOPER_BUILD != 0); }
