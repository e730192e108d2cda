/*
 * Checks the file helpers against real temporary directories: making a folder chain or one level,
 * renaming, deleting, and judging relative names. Each test that touches the disk builds its own
 * directory, so no state passes between tests.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "Update/FileHelpers.h"
#include "support/TempDir.h"

namespace {

bool isDirectory(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

TEST(UpdateDownloadFiles, CreateFullDirectorMakesTheWholeChain) {
    testsupport::TempDir dir;
    std::string path = dir.path() + "\\Images\\Data/deeper";
    EXPECT_TRUE(createFullDirector(path));
    // The argument is rewritten in place: backslashes become slashes and a closing slash is added,
    // so the second call below gets the cleaned form.
    EXPECT_EQ(dir.path() + "/Images/Data/deeper/", path);
    EXPECT_TRUE(isDirectory(dir.file("Images/Data/deeper")));
    // Existing chains are fine.
    EXPECT_TRUE(createFullDirector(path));

    ASSERT_TRUE(dir.write("file", "x"));
    std::string blocked = dir.file("file/below/");
    EXPECT_FALSE(createFullDirector(blocked));
}

TEST(UpdateDownloadFiles, CreateDirectoryMakesOneLevelUnderTheUmask) {
    // No folder of the writable directory is open to other local users.
    const struct {
        mode_t mask;
        // Expected bits are 0777 with the mask's bits cleared, for example 0777 & ~022 = 0755.
        mode_t mode;
    } cases[] = {{022, 0755}, {077, 0700}, {002, 0775}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mask);
        testsupport::TempDir dir;
        mode_t old = ::umask(c.mask);
        EXPECT_TRUE(createDirectory(dir.file("one")));
        // umask() returns the mask it replaces, so one call both checks and restores.
        EXPECT_EQ(c.mask, ::umask(old));  // the process's mask is left alone
        struct stat info;
        ASSERT_EQ(0, ::stat(dir.file("one").c_str(), &info));
        EXPECT_EQ(c.mode, info.st_mode & 0777);
        EXPECT_TRUE(createDirectory(dir.file("one")));
        EXPECT_FALSE(createDirectory(dir.file("missing/two")));
    }
}

TEST(UpdateDownloadFiles, DeleteAndRename) {
    testsupport::TempDir dir;
    ASSERT_TRUE(dir.write("a.bak", "new"));
    ASSERT_TRUE(dir.write("a", "old"));
    // The target exists already and is replaced.
    EXPECT_TRUE(renameFile(dir.file("a.bak"), dir.file("a")));
    EXPECT_EQ("new", dir.read("a"));
    EXPECT_TRUE(deleteFile(dir.file("a")));
    EXPECT_FALSE(deleteFile(dir.file("a")));
    EXPECT_TRUE(dir.list().empty());
}

TEST(UpdateDownloadFiles, SafeRelativePaths) {
    struct Case {
        const char* name;
        bool safe;
    };
    // A part such as "b..c" or "..d" passes because it is not exactly "..", and backslashes
    // separate parts just as slashes do.
    const Case cases[] = {
        {"a.png", true},        {"Images/Card/a.png", true},
        {"./a/b..c/..d", true}, {"", false},
        {"/etc/passwd", false}, {"..", false},
        {"../a", false},        {"a/../../b", false},
        {"a/..", false},        {"a\\..\\..\\b", false},
        {"\\abs", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.safe, isSafeRelativePath(c.name)) << c.name;
    // The explicit length keeps what follows the zero byte, which a plain C string would cut off.
    EXPECT_FALSE(isSafeRelativePath(std::string("a\0/../../b", 10)));
}

}  // namespace
