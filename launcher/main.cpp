// Orbilo's entry point: everything is built and wired in app/.
#include "app/LauncherApp.h"

int main(int argc, char* argv[]) {
    return orbilo::RunLauncher(argc, argv);
}
