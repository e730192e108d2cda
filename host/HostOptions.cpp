/*
 * Turns the command line into a HostOptions and holds the help text. parse() walks the arguments
 * once, splits off a value attached with '=', and passes numbers through parseInt() and sizes
 * through parseSize(), which enforce the ranges. It prints nothing itself: the first problem ends
 * the walk with false and a message for the caller to show.
 */
#include "host/HostOptions.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>

namespace {

// The upper limit for a width or a height, wherever one can be given.
const int kMaxSide = 16384;

bool parseInt(const std::string& text, int lo, int hi, int& out) {
    // strtol would accept leading spaces and a sign, so " 5", "+5" and "-5" are turned away here
    // by asking for a digit first.
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text[0]))) return false;
    errno = 0;
    char* end = nullptr;
    long value = std::strtol(text.c_str(), &end, 10);
    // errno reports a number too large for long, and a character left at end means trailing text,
    // as in "12px". The output is written only after all tests pass.
    if (errno != 0 || *end != '\0' || value < lo || value > hi) return false;
    out = static_cast<int>(value);
    return true;
}

bool parseSize(const std::string& text, int& width, int& height) {
    // "800x600" splits into "800" and "600". With "8x6x4" the second part is "6x4", which
    // parseInt() refuses, and "x600" fails on its empty first part.
    std::size_t x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    return parseInt(text.substr(0, x), 1, kMaxSide, width) &&
           parseInt(text.substr(x + 1), 1, kMaxSide, height);
}

}  // namespace

const char* HostOptions::usage() {
    return "usage: vuld [options]\n"
           "  --writable DIR      folder for stored settings and downloads\n"
           "                      (default: $VULD_WRITABLE_DIR, else ~/.local/share/vuld)\n"
           "  --resources DIR     application package folder (default: the build's Resources)\n"
           "  --headless          draw off-screen, open no window\n"
           "  --frames N          stop after N frames\n"
           "  --frame-log         write when each frame ended and how long it took\n"
           "  --screenshot FILE   write the last frame as a PNG\n"
           "  --size WxH          window (or off-screen frame) size in pixels, default 960x640\n"
           "  --width N, --height N\n"
           "  --login NAME        answer the publisher log-in with this account name and the\n"
           "                      token in $VULD_LOGIN_TOKEN (which must be set), without the\n"
           "                      log-in form\n"
           "  --help              show this text\n";
}

bool HostOptions::parse(int argc, char** argv, HostOptions& out, std::string& error) {
    // Starts from the defaults, whatever the caller passed in. When an option is repeated the last
    // one wins, and after a failure the options read so far remain in out.
    out = HostOptions();
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        std::string value;
        bool inlineValue = false;
        // Only the first '=' separates, so "--login=a=b" gives the value "a=b". Arguments that do
        // not begin with "--" are left whole.
        std::size_t eq = arg.find('=');
        if (arg.compare(0, 2, "--") == 0 && eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg.resize(eq);
            inlineValue = true;
        }
        // Captures i by reference: taking the next argument as the value also moves the loop past
        // it, so it is not read again as an option.
        auto takeValue = [&]() {
            if (inlineValue) return true;
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return false;
            }
            value = argv[++i];
            return true;
        };
        // Turns down "--headless=1" and the like, so a value is not silently dropped.
        auto flag = [&]() {
            if (!inlineValue) return true;
            error = arg + " takes no value";
            return false;
        };

        if (arg == "--help" || arg == "-h") {
            if (!flag()) return false;
            out.help = true;
        } else if (arg == "--headless") {
            if (!flag()) return false;
            out.headless = true;
        } else if (arg == "--frame-log") {
            if (!flag()) return false;
            out.frameLog = true;
        } else if (arg == "--login") {
            if (!takeValue()) return false;
            // An empty name is what HostOptions uses for no scripted log-in, so accepting one
            // would quietly ignore the option.
            if (value.empty()) {
                error = "--login needs an account name";
                return false;
            }
            out.login = value;
        } else if (arg == "--writable" || arg == "--resources" || arg == "--screenshot") {
            if (!takeValue()) return false;
            if (value.empty()) {
                error = arg + " needs a non-empty value";
                return false;
            }
            std::string& target =
                arg == "--writable" ? out.writable : (arg == "--resources" ? out.resources : out.screenshot);
            target = value;
        } else if (arg == "--frames") {
            if (!takeValue()) return false;
            // Zero is refused because in frames it stands for running until quit.
            if (!parseInt(value, 1, 1000000000, out.frames)) {
                error = "--frames needs a positive whole number, not \"" + value + "\"";
                return false;
            }
        } else if (arg == "--size") {
            if (!takeValue()) return false;
            if (!parseSize(value, out.width, out.height)) {
                error = "--size needs WIDTHxHEIGHT in pixels, not \"" + value + "\"";
                return false;
            }
        } else if (arg == "--width" || arg == "--height") {
            if (!takeValue()) return false;
            if (!parseInt(value, 1, kMaxSide, arg == "--width" ? out.width : out.height)) {
                error = arg + " needs a positive number of pixels, not \"" + value + "\"";
                return false;
            }
        } else {
            // Quotes the argument as typed; arg has already lost any "=value" part.
            error = "unknown option \"" + std::string(argv[i]) + "\"";
            return false;
        }
    }
    return true;
}
