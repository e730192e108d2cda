#pragma once

// One fuzz target per decoder of outside input. A target file defines its entry with
// VULD_FUZZ_TARGET(Name) { ... use data, size ...; return 0; }
// Built by scripts/fuzz.sh (VULD_FUZZ_STANDALONE) the entry is libFuzzer's; built into the test
// binary it registers under its name, and the replay test runs the target's seed corpus and saved
// crash inputs (tests/fuzz/corpus/<Name>/, tests/fuzz/crashes/<Name>/) through it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fuzz {

using Entry = int (*)(const std::uint8_t* data, std::size_t size);

struct Target {
    std::string name;
    Entry entry;
};

std::vector<Target>& targets();

struct Registration {
    Registration(const char* name, Entry entry) { targets().push_back({name, entry}); }
};

// Fails the process the way a fuzzer expects: a message and abort().
[[noreturn]] void fail(const char* target, const char* what);

}  // namespace fuzz

#define VULD_FUZZ_CHECK(target, condition) \
    do {                                   \
        if (!(condition)) ::fuzz::fail(#target, #condition); \
    } while (0)

#ifdef VULD_FUZZ_STANDALONE
#define VULD_FUZZ_TARGET(name) extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
#else
#define VULD_FUZZ_TARGET(name)                                                          \
    static int name##FuzzEntry(const std::uint8_t* data, std::size_t size);             \
    static const ::fuzz::Registration name##FuzzRegistration(#name, name##FuzzEntry);   \
    static int name##FuzzEntry(const std::uint8_t* data, std::size_t size)
#endif
