/*
 * Checks how FileUtils finds, reads, writes and removes files, working on real files in temporary
 * folders. The tests share one FileUtils instance, so the fixture puts its search paths and lookup
 * table back around every test. A name travels through the lookup table and the search paths to a
 * full path, which the instance caches; some tests change one of these inputs and ask again.
 * Failure tests check the number of log lines a LogCapture sees as well as the returned value. The
 * environment test goes further and destroys the instance, then sets the earlier writable path on
 * the new one.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/platform/FileUtils.h"
#include "engine/base/Integer.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "support/FileSizeLimit.h"
#include "support/TempDir.h"

namespace {

using eng::FileUtils;

// Each test gets a fresh folder as its "resources" and another as the
// writable path; search paths and the lookup table are restored afterwards.
class EngineFileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedSearchPaths_ = files()->getSearchPaths();
        // Cleared before the test as well as after it, so entries registered outside this fixture
        // cannot redirect a name.
        files()->clearFilenameLookup();
    }
    void TearDown() override {
        files()->setSearchPaths(savedSearchPaths_);
        files()->clearFilenameLookup();
        // The tests do not release the arrays, dictionaries, strings and integers they obtain, so
        // the pool is drained here.
        eng::AutoreleasePool::getInstance()->drain();
    }
    // Asks for the instance on every call. A pointer kept in the fixture would dangle once a test
    // calls destroyInstance().
    static FileUtils* files() { return FileUtils::getInstance(); }

    testsupport::TempDir res_;
    testsupport::ScopedWritableDir writable_;

private:
    std::vector<std::string> savedSearchPaths_;
};

TEST_F(EngineFileUtilsTest, LookupTableIsTriedInEverySearchPathBeforeThePlainSearch) {
    struct Case {
        const char* what;
        std::vector<std::string> files;                           // created under res_, content = own path
        std::vector<std::string> searchPaths;                     // under res_
        std::vector<std::pair<std::string, std::string>> lookup;  // name -> folder (relative to each root)
        std::string name;
        std::string expected;  // relative to res_; "" = not found
    };
    // In the fifth case the roots are a and b and x.png is registered under Images/. The table is
    // tried in both roots first: a/Images/x.png is missing, b/Images/x.png exists and wins,
    // although a/x.png would have matched the plain search. The folder may be registered with or
    // without a trailing slash.
    const Case cases[] = {
        {"plain search, first root wins", {"a/x.png", "b/x.png"}, {"a", "b"}, {}, "x.png", "a/x.png"},
        {"plain search falls through to the next root", {"b/x.png"}, {"a", "b"}, {}, "x.png", "b/x.png"},
        {"plain search keeps the name's own folder",
         {"a/Images/x.png"},
         {"a"},
         {},
         "Images/x.png",
         "a/Images/x.png"},
        {"registered folder beats the plain file of the same root",
         {"a/x.png", "a/Images/Hero/x.png"},
         {"a"},
         {{"x.png", "Images/Hero"}},
         "x.png",
         "a/Images/Hero/x.png"},
        {"registered folder in a later root beats the plain file of an earlier root",
         {"a/x.png", "b/Images/x.png"},
         {"a", "b"},
         {{"x.png", "Images/"}},
         "x.png",
         "b/Images/x.png"},
        {"the last path component is what the table is keyed by",
         {"a/Other/x.png", "a/Images/x.png"},
         {"a"},
         {{"x.png", "Other"}},
         "Images/x.png",
         "a/Other/x.png"},
        {"registered folder without the file falls back to the plain search",
         {"b/x.png"},
         {"a", "b"},
         {{"x.png", "Nowhere"}},
         "x.png",
         "b/x.png"},
        {"entries for other names change nothing",
         {"a/x.png", "a/Images/x.png"},
         {"a"},
         {{"y.png", "Images"}},
         "x.png",
         "a/x.png"},
        {"a folder with the name is not a file", {"b/x.png/inner"}, {"a", "b"}, {}, "x.png", ""},
        {"not anywhere", {"a/y.png"}, {"a", "b"}, {{"x.png", "Images"}}, "x.png", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A root of its own for every case keeps files of an earlier case from satisfying a later
        // one. The relative paths in the table are resolved against this root.
        testsupport::TempDir root;
        // Every file holds its own relative path as content, so reading it back tells which of
        // several files with the same name was picked.
        for (const std::string& file : c.files)
            ASSERT_TRUE(root.write(file, file));
        std::vector<std::string> paths;
        for (const std::string& path : c.searchPaths)
            paths.push_back(root.file(path));
        files()->setSearchPaths(paths);
        // Entries of the previous case would otherwise still apply to x.png.
        files()->clearFilenameLookup();
        for (const auto& entry : c.lookup)
            files()->addFilenameLookup(entry.first, entry.second);

        std::string full = files()->fullPathForFilename(c.name);
        // A relative name that cannot be resolved gives an empty string, not the name itself.
        if (c.expected.empty()) {
            EXPECT_EQ(full, "");
            EXPECT_FALSE(files()->isFileExist(c.name));
        } else {
            EXPECT_EQ(full, root.file(c.expected));
            EXPECT_TRUE(files()->isFileExist(c.name));
            // Reading takes the short name too, so it has to resolve to the same file as
            // fullPathForFilename().
            EXPECT_EQ(files()->getStringFromFile(c.name), c.expected);
        }
    }
}

TEST_F(EngineFileUtilsTest, AbsoluteLookupFolderAndAbsoluteNames) {
    // Both folders hold an x.png, so a lookup folder wrongly appended to the search path would
    // fall back to plain/x.png and show up as the wrong result.
    ASSERT_TRUE(res_.write("plain/x.png", "plain"));
    ASSERT_TRUE(res_.write("abs/x.png", "abs"));
    files()->setSearchPaths({res_.file("plain")});
    files()->addFilenameLookup("x.png", res_.file("abs"));
    EXPECT_EQ(files()->fullPathForFilename("x.png"), res_.file("abs/x.png"));

    // Absolute names come back as they are, found or not.
    EXPECT_EQ(files()->fullPathForFilename(res_.file("plain/x.png")), res_.file("plain/x.png"));
    // A non-empty result is therefore no proof that an absolute file exists; isFileExist() has to
    // be asked for that.
    EXPECT_EQ(files()->fullPathForFilename("/no/such/file"), "/no/such/file");
    EXPECT_FALSE(files()->isFileExist("/no/such/file"));
    EXPECT_FALSE(files()->isFileExist(res_.path()));  // a folder
    EXPECT_FALSE(files()->isFileExist(""));
    EXPECT_EQ(files()->fullPathForFilename(""), "");
}

TEST_F(EngineFileUtilsTest, CacheHoldsResolvedPathsUntilPurged) {
    ASSERT_TRUE(res_.write("b/x.png", "b"));
    // Root a is listed first but holds no x.png yet, so the first lookup falls through to b and
    // that answer is cached.
    files()->setSearchPaths({res_.file("a"), res_.file("b")});
    EXPECT_EQ(files()->fullPathForFilename("x.png"), res_.file("b/x.png"));

    // A file appearing in an earlier root is not seen until the cache is purged.
    ASSERT_TRUE(res_.write("a/x.png", "a"));
    EXPECT_EQ(files()->fullPathForFilename("x.png"), res_.file("b/x.png"));
    files()->purgeCachedEntries();
    EXPECT_EQ(files()->fullPathForFilename("x.png"), res_.file("a/x.png"));

    // Adding a lookup entry or clearing the table resolves again.
    ASSERT_TRUE(res_.write("b/Images/x.png", "img"));
    files()->addFilenameLookup("x.png", "Images");
    // a/Images/x.png does not exist, so the registered folder matches in b, ahead of the plain
    // a/x.png.
    EXPECT_EQ(files()->fullPathForFilename("x.png"), res_.file("b/Images/x.png"));
    files()->clearFilenameLookup();
    EXPECT_EQ(files()->fullPathForFilename("x.png"), res_.file("a/x.png"));

    // Changing the search paths resolves again.
    files()->addSearchPath(res_.file("b"), true);
    // The true argument puts b in front of a, which turns the earlier answer a/x.png into b/x.png.
    EXPECT_EQ(files()->fullPathForFilename("x.png"), res_.file("b/x.png"));
    files()->setSearchPaths({res_.file("a")});
    EXPECT_EQ(files()->fullPathForFilename("x.png"), res_.file("a/x.png"));

    // Misses are not cached: a file that arrives later is found at once.
    EXPECT_EQ(files()->fullPathForFilename("late.png"), "");
    ASSERT_TRUE(res_.write("a/late.png", "late"));
    EXPECT_EQ(files()->fullPathForFilename("late.png"), res_.file("a/late.png"));
}

TEST_F(EngineFileUtilsTest, SearchPathsAreStoredWithTrailingSlash) {
    files()->setSearchPaths({"/r1", "/r2/", ""});
    files()->addSearchPath("/front", true);
    files()->addSearchPath("/back");
    // An empty path stays empty: adding a slash to it would turn it into the root of the file
    // system. Without the second argument a path is appended at the end.
    EXPECT_EQ(files()->getSearchPaths(), (std::vector<std::string>{"/front/", "/r1/", "/r2/", "", "/back/"}));
}

TEST_F(EngineFileUtilsTest, ReadsWholeFilesAndPropertyLists) {
    // The length is passed because the text contains a zero byte; without it the string would end
    // after "a". The zero, the 0xff and the newline also show that reading neither stops early nor
    // converts anything.
    const std::string binary("a\0b\xff\n", 5);
    ASSERT_TRUE(res_.write("bin.dat", binary));
    ASSERT_TRUE(res_.write("list.plist",
                           "<?xml version=\"1.0\"?><plist version=\"1.0\"><array><string>one</string>"
                           "<integer>2</integer></array></plist>"));
    files()->setSearchPaths({res_.path()});

    std::vector<uint8_t> data = files()->getFileData("bin.dat");
    EXPECT_EQ(std::string(data.begin(), data.end()), binary);
    // The same bytes must come back through the string call and through an absolute name.
    EXPECT_EQ(files()->getStringFromFile(res_.file("bin.dat")), binary);

    eng::Array* list = files()->createArrayWithContentsOfFile("list.plist");
    // Stops the test here if the count is wrong, before elements are taken by index.
    ASSERT_EQ(list->count(), 2u);
    auto* first = dynamic_cast<eng::String*>(list->objectAtIndex(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->str(), "one");

    // A dictionary written atomically reads back the same.
    eng::Dictionary* dict = eng::Dictionary::create();
    // The characters &, < and > have a meaning in XML, so they must be escaped on writing and
    // restored on reading.
    dict->setObject(eng::String::create("Tom & <Jerry>"), "name");
    dict->setObject(eng::Integer::create(42), "9level");
    ASSERT_TRUE(files()->writeToFile(dict, writable_.path() + "saved.plist"));
    // The full path is needed because the writable folder is not among the search paths set above.
    eng::Dictionary* back = files()->createDictionaryWithContentsOfFile(writable_.path() + "saved.plist");
    // Keys come back in the order they were inserted. Sorted order would put "9level" first, since
    // digits come before letters.
    EXPECT_EQ(back->allKeys(), (std::vector<std::string>{"name", "9level"}));
    EXPECT_EQ(back->valueForKey("name")->str(), "Tom & <Jerry>");
    EXPECT_EQ(back->valueForKey("9level")->intValue(), 42);
}

TEST_F(EngineFileUtilsTest, MissingOrBrokenFilesGiveEmptyResultsAndOneLogLine) {
    files()->setSearchPaths({res_.path()});
    ASSERT_TRUE(res_.write("broken.plist", "<plist><dict><key>a</key>"));
    ASSERT_TRUE(res_.write("empty.plist", ""));
    ASSERT_TRUE(res_.write("dict.plist", "<plist><dict><key>a</key><string>b</string></dict></plist>"));
    ASSERT_TRUE(res_.write("array.plist", "<plist><array><string>b</string></array></plist>"));
    ASSERT_TRUE(res_.makeDir("folder.plist"));

    struct Case {
        const char* name;
        bool asArray;
    };
    // Besides missing, cut-off and empty files, the table covers a well-formed list whose root is
    // of the other kind: array.plist read as a dictionary and dict.plist read as an array.
    const Case cases[] = {
        {"missing.plist", false}, {"missing.plist", true}, {"broken.plist", false},
        {"broken.plist", true},   {"empty.plist", false},  {"empty.plist", true},
        {"array.plist", false},   {"dict.plist", true},    {"folder.plist", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.asArray ? " as array" : " as dictionary"));
        eng::LogCapture capture;
        // The result is used without a null check because even a failed load has to return an
        // object, one with no elements.
        std::size_t count = c.asArray ? files()->createArrayWithContentsOfFile(c.name)->count()
                                      : files()->createDictionaryWithContentsOfFile(c.name)->count();
        EXPECT_EQ(count, 0u);
        // Exactly one line: a failure must not go unreported, nor be reported again by a second
        // layer.
        EXPECT_EQ(capture.count(), 1u);
    }

    eng::LogCapture capture;
    EXPECT_TRUE(files()->getFileData("missing.bin").empty());
    EXPECT_EQ(files()->getStringFromFile(res_.file("missing.bin")), "");
    EXPECT_EQ(files()->getStringFromFile(res_.file("folder.plist")), "");
    // One line for each of the three failed reads above; a missing file and a folder count alike.
    EXPECT_EQ(capture.count(), 3u);
}

// Leaves the target as it was and no temporary file behind.
TEST_F(EngineFileUtilsTest, FailedAtomicWriteKeepsTheOldFile) {
    // Far more than the 64 bytes the first case allows, so that write cannot complete.
    const std::string big(4096, 'n');
    struct Case {
        const char* what;
        std::string target;  // relative to res_
        bool limitFileSize;
    };
    const Case cases[] = {
        {"write fails half-way", "settings.xml", true},
        {"target is a folder", "folder", false},
        {"parent folder missing", "nowhere/settings.xml", false},
        {"target names a folder", "folder/", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::TempDir dir;
        ASSERT_TRUE(dir.write("settings.xml", "old settings"));
        ASSERT_TRUE(dir.write("folder/inside.txt", "inside"));
        // Comparing the whole listing afterwards reveals a leftover temporary file whatever its
        // name is.
        const std::vector<std::string> before = dir.list();

        bool written;
        eng::LogCapture capture;
        {
            // The limit exists just for the write. It ends with this block, before the results are
            // checked, so it cannot disturb anything the checks or the test output write.
            std::optional<testsupport::FileSizeLimit> limit;
            if (c.limitFileSize) limit.emplace(64);
            written = files()->writeFileAtomically(dir.file(c.target), big);
        }
        EXPECT_FALSE(written);
        EXPECT_EQ(capture.count(), 1u);
        EXPECT_EQ(dir.list(), before);
        EXPECT_EQ(dir.read("settings.xml"), "old settings");
        EXPECT_EQ(dir.read("folder/inside.txt"), "inside");
    }
}

TEST_F(EngineFileUtilsTest, AtomicWriteReplacesTheFile) {
    ASSERT_TRUE(res_.write("settings.xml", "old settings"));
    EXPECT_TRUE(files()->writeFileAtomically(res_.file("settings.xml"), std::string("new")));
    // A target that does not exist yet is created, and a byte vector is accepted as well as a
    // string.
    EXPECT_TRUE(files()->writeFileAtomically(res_.file("fresh.bin"), std::vector<uint8_t>{0, 1, 2}));
    EXPECT_EQ(res_.read("settings.xml"), "new");
    // The explicit length keeps the leading zero byte; without it the expected string would be
    // empty.
    EXPECT_EQ(res_.read("fresh.bin"), std::string("\0\1\2", 3));
    EXPECT_EQ(res_.list(), (std::vector<std::string>{"fresh.bin", "settings.xml"}));
}

// Creating never replaces: a file already there stays whole, no temporary file is left, and only real
// failures log.
TEST_F(EngineFileUtilsTest, CreatingAtomicallyWritesOnlyWhereNoFileIs) {
    using Result = eng::FileUtils::CreateResult;
    ASSERT_TRUE(res_.write("settings.xml", "old settings"));
    const std::string data = "new";
    // This capture spans the whole test, so its count adds up: 0 after the successful and refused
    // creations, 3 after the failed ones and 5 after the two failed reads.
    eng::LogCapture capture;
    EXPECT_EQ(eng::FileUtils::createFileAtomically(res_.file("fresh.bin"), data.data(), data.size()),
              Result::Written);
    EXPECT_EQ(eng::FileUtils::createFileAtomically(res_.file("settings.xml"), data.data(), data.size()),
              Result::AlreadyThere);
    // A file made by the same call a moment ago is protected as well, even though the new content
    // differs.
    EXPECT_EQ(eng::FileUtils::createFileAtomically(res_.file("fresh.bin"), "other", 5), Result::AlreadyThere);
    EXPECT_EQ(capture.count(), 0u);
    EXPECT_EQ(res_.read("settings.xml"), "old settings");
    EXPECT_EQ(res_.read("fresh.bin"), "new");
    EXPECT_EQ(res_.list(), (std::vector<std::string>{"fresh.bin", "settings.xml"}));

    // A relative path fails here, unlike in writeFileAtomically(), which places it under the
    // writable path.
    EXPECT_EQ(eng::FileUtils::createFileAtomically("relative.bin", data.data(), data.size()), Result::Failed);
    EXPECT_EQ(eng::FileUtils::createFileAtomically(res_.file("nowhere/x.bin"), data.data(), data.size()),
              Result::Failed);
    {
        // One byte less than the three of "new". The listing below then shows that no big.bin with
        // partial content stays behind.
        testsupport::FileSizeLimit limit(2);
        EXPECT_EQ(eng::FileUtils::createFileAtomically(res_.file("big.bin"), data.data(), data.size()),
                  Result::Failed);
    }
    EXPECT_EQ(capture.count(), 3u);
    EXPECT_EQ(res_.list(), (std::vector<std::string>{"fresh.bin", "settings.xml"}));

    EXPECT_EQ(eng::FileUtils::readAbsoluteFile(res_.file("fresh.bin")),
              (std::vector<uint8_t>{'n', 'e', 'w'}));
    EXPECT_TRUE(eng::FileUtils::readAbsoluteFile(res_.file("missing.bin")).empty());
    // A relative name gives empty data and a log line, just as a missing file does.
    EXPECT_TRUE(eng::FileUtils::readAbsoluteFile("fresh.bin").empty());
    EXPECT_EQ(capture.count(), 5u);
}

TEST_F(EngineFileUtilsTest, RelativeWritesGoUnderTheWritablePath) {
    // One call creates both levels, and repeating it for an existing folder still counts as
    // success.
    EXPECT_TRUE(files()->createDirectories("Images/Data"));
    EXPECT_TRUE(files()->createDirectories("Images/Data"));  // already there
    EXPECT_TRUE(files()->writeFileAtomically("Images/Data/db.bin", std::string("db")));
    // Read through the folder helper instead of FileUtils, so a wrong location cannot be hidden by
    // writing and reading agreeing with each other.
    EXPECT_EQ(writable_.dir().read("Images/Data/db.bin"), "db");
    EXPECT_TRUE(files()->isFileExist(writable_.path() + "Images/Data/db.bin"));

    EXPECT_TRUE(files()->removeFile("Images/Data/db.bin"));
    EXPECT_FALSE(files()->isFileExist(writable_.path() + "Images/Data/db.bin"));
    {
        eng::LogCapture capture;
        EXPECT_FALSE(files()->removeFile("Images/Data/db.bin"));  // gone: no log line
        EXPECT_EQ(capture.count(), 0u);
    }
    // A plain file where a parent folder is needed, so no folder can be created below it.
    ASSERT_TRUE(writable_.dir().write("blocker", "file"));
    eng::LogCapture capture;
    EXPECT_FALSE(files()->createDirectories("blocker/sub"));
    EXPECT_FALSE(files()->removeFile("Images"));  // a folder
    EXPECT_EQ(capture.count(), 2u);
}

TEST_F(EngineFileUtilsTest, WritablePath) {
    files()->setWritablePath(res_.path());
    // One slash is added if it is missing, and the call below shows that an existing one is not
    // doubled. Callers can therefore append a name directly.
    EXPECT_EQ(files()->getWritablePath(), res_.path() + "/");
    files()->setWritablePath(res_.path() + "/");
    EXPECT_EQ(files()->getWritablePath(), res_.path() + "/");
    {
        eng::LogCapture capture;
        files()->setWritablePath("");
        // An empty path is refused with a log line and the previous folder stays in force.
        EXPECT_EQ(capture.count(), 1u);
        EXPECT_EQ(files()->getWritablePath(), res_.path() + "/");
    }
    // Relative folders are made absolute.
    files()->setWritablePath("relative/dir");
    std::string made = files()->getWritablePath();
    EXPECT_EQ(made.front(), '/');
    // "/relative/dir/" is 14 characters long. Just the end is compared, because what comes before
    // depends on where the path is anchored.
    EXPECT_EQ(made.substr(made.size() - 14), "/relative/dir/");
}

TEST_F(EngineFileUtilsTest, DefaultWritablePathComesFromTheEnvironment) {
    struct Env {
        const char* name;
        // Tells a variable that was not set from one set to an empty string, so that both can be
        // restored exactly. The value is copied because later setenv() calls may invalidate what
        // getenv() returned.
        std::optional<std::string> saved;
    };
    // The order must match the values array in the loop below, which is paired with this one by
    // index.
    Env env[] = {{"VULD_WRITABLE_DIR", {}}, {"XDG_DATA_HOME", {}}, {"HOME", {}}};
    for (Env& e : env) {
        if (const char* value = std::getenv(e.name)) e.saved = value;
    }
    // destroyInstance() discards the folder set by the fixture, so it is remembered here and set
    // again on the last instance.
    const std::string writable = files()->getWritablePath();
    struct Case {
        const char* vuld;
        const char* xdg;
        const char* home;
        std::string expected;
    };
    // The first usable variable wins. In the third case the first one is empty and the second is
    // relative, so both are passed over and /home/u yields /home/u/.local/share/vuld/. The folder
    // named by the first variable is used directly, while the other two get a subfolder.
    const Case cases[] = {
        {"/w/vuld-dir", "/xdg", "/home/u", "/w/vuld-dir/"},
        {nullptr, "/xdg/", "/home/u", "/xdg/vuld/"},
        {"", "relative-xdg", "/home/u", "/home/u/.local/share/vuld/"},
        {nullptr, nullptr, "/home/u", "/home/u/.local/share/vuld/"},
    };
    for (const Case& c : cases) {
        const char* values[] = {c.vuld, c.xdg, c.home};
        for (int i = 0; i < 3; ++i) {
            if (values[i]) {
                ::setenv(env[i].name, values[i], 1);
            } else {
                ::unsetenv(env[i].name);
            }
        }
        // A new instance is needed for every case, so that the default is worked out from the
        // variables just set.
        FileUtils::destroyInstance();
        EXPECT_EQ(files()->getWritablePath(), c.expected);
    }
    for (Env& e : env) {
        if (e.saved) {
            ::setenv(e.name, e.saved->c_str(), 1);
        } else {
            ::unsetenv(e.name);
        }
    }
    // Drops the instance that was built from the last case's variables, now that the real ones are
    // back.
    FileUtils::destroyInstance();
    files()->setWritablePath(writable);
}

}  // namespace
