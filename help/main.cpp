// OrbiloHelp's entry point: everything is built and wired in app/.
#include "app/HelpApp.h"

int main(int argc, char* argv[]) {
    return orbilo::help::RunHelp(argc, argv);
}
