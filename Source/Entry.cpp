#include "ApplicationMain.h"

int main(int argc, char** argv) {
    return brisq::ApplicationMain::main({argv + 1, argv + argc});
}
