// Desktop program. Until the game's entry points exist it only starts, reads its
// options and stops cleanly.
#include <cstdio>
#include <cstring>
#include <string>

namespace {

void printUsage() {
    std::printf(
        "usage: vuld [options]\n"
        "  --writable DIR     folder for stored settings and downloads\n"
        "  --resources DIR    application package folder\n"
        "  --headless         run without a window\n"
        "  --frames N         stop after N frames\n"
        "  --help             show this text\n");
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            printUsage();
            return 0;
        }
    }
    std::printf("vuld: started (resources %s); nothing to run yet, stopping\n", VULD_DEFAULT_RESOURCE_DIR);
    return 0;
}
