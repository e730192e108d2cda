/*
 * Keeps the target list in a function-local static, so registrations during static initialisation
 * find it already built.
 */
#include "fuzz/FuzzTarget.h"

#include <cstdio>
#include <cstdlib>

namespace fuzz {

std::vector<Target>& targets() {
    static std::vector<Target> all;
    return all;
}

void fail(const char* target, const char* what) {
    std::fprintf(stderr, "fuzz target %s: check failed: %s\n", target, what);
    std::abort();
}

}  // namespace fuzz
