#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/FuzzTarget.h"

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> inputsIn(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    if (!fs::is_directory(folder, error)) return files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Every target's seed corpus and every input that once found a fault, run as ordinary tests: a
// target that crashes, leaks or trips a sanitizer on one of them fails the run.
TEST(FuzzReplay, SeedsAndSavedCrashesRunCleanThroughEveryTarget) {
    const fs::path root = fs::path(VULD_SOURCE_DIR) / "tests" / "fuzz";
    ASSERT_FALSE(fuzz::targets().empty());
    for (const fuzz::Target& target : fuzz::targets()) {
        SCOPED_TRACE(target.name);
        std::vector<fs::path> seeds = inputsIn(root / "corpus" / target.name);
        EXPECT_FALSE(seeds.empty()) << "no seed corpus for " << target.name;
        std::vector<fs::path> crashes = inputsIn(root / "crashes" / target.name);
        seeds.insert(seeds.end(), crashes.begin(), crashes.end());
        for (const fs::path& file : seeds) {
            SCOPED_TRACE(file.filename().string());
            const std::string bytes = contents(file);
            EXPECT_EQ(target.entry(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), 0);
        }
    }
}

}  // namespace
