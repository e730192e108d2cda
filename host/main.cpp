// The desktop program: the stand-in for the phone's activity.
#include <cstdio>
#include <string>

#include "host/Host.h"
#include "host/HostOptions.h"

int main(int argc, char** argv) {
    HostOptions options;
    std::string error;
    if (!HostOptions::parse(argc, argv, options, error)) {
        std::fprintf(stderr, "vuld: %s\n%s", error.c_str(), HostOptions::usage());
        return Host::kExitUsage;
    }
    // Help that was asked for goes to standard output and counts as success; after a bad command
    // line the same text goes to standard error. Neither creates a Host.
    if (options.help) {
        std::fputs(HostOptions::usage(), stdout);
        return Host::kExitOk;
    }
    Host host(options);
    return host.run();
}
