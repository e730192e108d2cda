#include <gtest/gtest.h>
#include <zip.h>

#include <string>
#include <vector>

#include "Update/FileHelpers.h"
#include "engine/base/Log.h"
#include "support/TempDir.h"

namespace {

struct Entry {
    std::string name;  // ending in "/" for a directory
    std::string content;
};

// Writes a zip archive of the entries, in order; stored (not deflated) when
// `store` is set, so the test can find and change an entry's bytes.
bool writeZip(const std::string& path, const std::vector<Entry>& entries, bool store = false) {
    zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    if (!zip) return false;
    bool ok = true;
    for (const Entry& entry : entries) {
        zip_fileinfo info{};
        int method = store || entry.name.back() == '/' ? 0 : Z_DEFLATED;
        if (zipOpenNewFileInZip64(zip, entry.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, method,
                                  Z_DEFAULT_COMPRESSION, 0) != ZIP_OK) {
            ok = false;
            break;
        }
        if (!entry.content.empty() &&
            zipWriteInFileInZip(zip, entry.content.data(), static_cast<unsigned>(entry.content.size())) !=
                ZIP_OK)
            ok = false;
        zipCloseFileInZip(zip);
    }
    return zipClose(zip, nullptr) == ZIP_OK && ok;
}

class UpdateZipUnpack : public ::testing::Test {
protected:
    // The archive sits in pkg/ of a folder, as a package in the writable
    // directory does; anything written beside pkg/ has left it.
    UpdateZipUnpack() { dir.makeDir("pkg"); }
    std::string archive() const { return dir.file("pkg/update.zip"); }

    testsupport::TempDir dir;
};

TEST_F(UpdateZipUnpack, UnpacksDirectoriesAndFilesBesideTheArchive) {
    std::string large(3 * 8192 + 17, '\0');
    for (std::size_t i = 0; i < large.size(); ++i)
        large[i] = static_cast<char>(i * 31 + 7);
    ASSERT_TRUE(
        writeZip(archive(),
                 {{"d/", ""}, {"d/a.txt", "alpha"}, {"d/e/", ""}, {"d/e/big.bin", large}, {"top.txt", ""}}));
    eng::LogCapture log;

    EXPECT_TRUE(unCompress(archive()));

    EXPECT_EQ("alpha", dir.read("pkg/d/a.txt"));
    EXPECT_EQ(large, dir.read("pkg/d/e/big.bin"));
    EXPECT_EQ((std::vector<std::string>{"d", "top.txt", "update.zip"}), dir.list("pkg"));
    EXPECT_TRUE(log.contains("start uncompressing"));
    EXPECT_TRUE(log.contains("end uncompressing"));
}

TEST_F(UpdateZipUnpack, OverwritesExistingFilesAndDirectories) {
    ASSERT_TRUE(dir.write("pkg/d/a.txt", "an older and longer text"));
    ASSERT_TRUE(writeZip(archive(), {{"d/", ""}, {"d/a.txt", "new"}}));
    EXPECT_TRUE(unCompress(archive()));
    EXPECT_EQ("new", dir.read("pkg/d/a.txt"));
}

// An entry whose name leaves the archive's directory fails the archive;
// nothing lands outside it, and entries before it stay.
TEST_F(UpdateZipUnpack, RefusesEntriesLeavingTheArchiveDirectory) {
    const std::string absolute = dir.file("absolute.txt");
    const std::vector<std::string> bad = {"../evil.txt", "d/../../evil.txt", absolute, "..\\evil.txt", "../"};
    for (const std::string& name : bad) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(writeZip(archive(), {{"first.txt", "kept"}, {name, "evil"}, {"after.txt", "never"}}));
        eng::LogCapture log;

        EXPECT_FALSE(unCompress(archive()));

        EXPECT_TRUE(log.contains("refusing zip entry " + name));
        EXPECT_FALSE(log.contains("end uncompressing"));
        EXPECT_EQ("kept", dir.read("pkg/first.txt"));
        EXPECT_EQ("", dir.read("pkg/after.txt"));
        EXPECT_EQ((std::vector<std::string>{"pkg"}), dir.list());
    }
}

TEST_F(UpdateZipUnpack, RefusesAnEntryNamingTheArchiveItself) {
    for (const std::string& name : {std::string("update.zip"), std::string("./update.zip"), std::string(".//update.zip")}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(writeZip(archive(), {{"first.txt", "kept"}, {name, "not a zip any more"}}));
        const std::string before = dir.read("pkg/update.zip");
        eng::LogCapture log;

        EXPECT_FALSE(unCompress(archive()));

        EXPECT_EQ(before, dir.read("pkg/update.zip"));
        EXPECT_TRUE(log.contains("refusing zip entry " + name));
    }
}

TEST_F(UpdateZipUnpack, BrokenArchivesFailWithALogLine) {
    struct Case {
        const char* what;
        std::string bytes;
        const char* line;
    };
    const Case cases[] = {
        {"missing", "", "can not open downloaded zip file"},
        {"not a zip", "this is an error page, not a package", "can not open downloaded zip file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.bytes.empty()) {
            ASSERT_TRUE(dir.write("pkg/update.zip", c.bytes));
        }
        eng::LogCapture log;
        EXPECT_FALSE(unCompress(archive()));
        EXPECT_TRUE(log.contains(std::string(c.line) + " " + archive()));
    }
}

TEST_F(UpdateZipUnpack, CorruptEntryDataFails) {
    const std::string content = "PAYLOAD-PAYLOAD-PAYLOAD";
    ASSERT_TRUE(writeZip(archive(), {{"a.txt", content}}, true));
    std::string bytes = dir.read("pkg/update.zip");
    std::size_t at = bytes.find(content);
    ASSERT_NE(std::string::npos, at);
    bytes[at + 3] = 'X';
    ASSERT_TRUE(dir.write("pkg/update.zip", bytes));
    eng::LogCapture log;

    EXPECT_FALSE(unCompress(archive()));
    EXPECT_TRUE(log.contains("can not read zip file a.txt, error code is"));
}

TEST_F(UpdateZipUnpack, DirectoryEntryThatCannotBeMadeFails) {
    ASSERT_TRUE(dir.write("pkg/d", "a file in the way"));
    ASSERT_TRUE(writeZip(archive(), {{"d/", ""}, {"d/a.txt", "alpha"}}));
    eng::LogCapture log;
    EXPECT_FALSE(unCompress(archive()));
    EXPECT_TRUE(log.contains("can not create directory " + dir.file("pkg/d/")));
}

}  // namespace
