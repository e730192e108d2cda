/*
 * Tests how CCAppConfig starts up: reading appconfig.plist, choosing between shipped and updated
 * files, resolving the global address and registering the directories of files.xml. Each test
 * writes its input into the fixture's package folder, runs init() or configPath() on a new config,
 * and checks the getters together with the shared FileUtils state. That state outlives a config
 * object, so tests that loop over cases set the search paths again where an earlier case would
 * have changed them.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Update/CCAppConfig.h"
#include "Update/HSqlLite.h"
#include "engine/platform/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/platform/UserDefault.h"
#include "update/AppConfigFixture.h"

namespace {

using appconfigtest::AppConfigFixture;

class UpdateAppConfigInit : public AppConfigFixture {};

const char kShippedFiles[] = "<files><file name=\"a.png\" path=\"Shipped\"/></files>";
const char kUpdatedFiles[] = "<files><file name=\"a.png\" path=\"Updated\"/></files>";

// Whether an update is installed decides which copy of a file wins and
// whether the copies left in the writable folder are dropped.
TEST_F(UpdateAppConfigInit, StoredVersionDecidesWhichFilesWin) {
    struct Case {
        const char* what;
        int stored;  // -1: no stored "ver"
        int expectedVer;
        bool updateInstalled;
    };
    // The shipped version is 3, written below. Only a stored version above it counts as an
    // installed update: 5 wins over 3, while an equal 3 does not.
    const Case cases[] = {
        {"stored above shipped", 5, 5, true},
        {"stored equals shipped", 3, 3, false},
        {"stored below shipped", 2, 3, false},
        {"nothing stored", -1, 3, false},
    };
    writeConfig(1, 0, 3, 21, "");
    ASSERT_TRUE(package.write("files.xml", kShippedFiles));
    // Copies at the top of the writable folder, which are dropped when no update is installed.
    const char* writableFiles[] = {"files.xml", "VULDSqlite.db"};

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder with empty settings for each case; otherwise the "nothing stored" case
        // would see the version and files of the one before.
        testsupport::ScopedWritableDir writable;
        eng::FileUtils* files = eng::FileUtils::getInstance();
        files->clearFilenameLookup();
        files->setSearchPaths({package.path()});
        ASSERT_TRUE(writable.dir().write("files.xml", kUpdatedFiles));
        ASSERT_TRUE(writable.dir().write("VULDSqlite.db", "db"));
        ASSERT_TRUE(writable.dir().write("Images/Data/VULDSqlite.db", "db"));
        if (c.stored >= 0) eng::UserDefault::getInstance()->setIntegerForKey("ver", c.stored);

        CCAppConfig config;
        ASSERT_TRUE(config.init());

        EXPECT_EQ(c.expectedVer, config.getVer());
        for (const char* name : writableFiles) {
            EXPECT_EQ(c.updateInstalled, files->isFileExist(writable.path() + name)) << name;
        }
        // The working copy of the database stays until its new copy is in place.
        EXPECT_EQ("db", writable.dir().read("Images/Data/VULDSqlite.db"));
        // With no update installed, the working copy is marked for renewal instead of being
        // deleted at once.
        EXPECT_EQ(!c.updateInstalled, HSqlLite::isRenewing("Images/Data/VULDSqlite.db"));
        const std::vector<std::string>& paths = files->getSearchPaths();
        ASSERT_EQ(2u, paths.size());
        // The folder searched first wins, so the writable folder leads only with an update
        // installed and otherwise comes after the package.
        EXPECT_EQ(writable.path(), c.updateInstalled ? paths.front() : paths.back());
        // The updated files.xml wins only while its update is installed.
        EXPECT_EQ(c.updateInstalled ? "Updated/" : "Shipped/", config.getFileDirectory("a.png"));
        // init() must leave the writable folder itself as it was; dir().path() has no closing
        // slash, hence the one added.
        EXPECT_EQ(std::string(writable.dir().path() + "/"), files->getWritablePath());
    }
}

TEST_F(UpdateAppConfigInit, ReadsEveryKeyAndMissingKeysAsZero) {
    writeConfig(7, 3, 120, 5, "http://127.0.0.1:1/lists");
    CCAppConfig config;
    ASSERT_TRUE(config.init());
    EXPECT_EQ(7, config.getSite());
    EXPECT_EQ(3, config.getChannel());
    EXPECT_EQ(120, config.getVer());
    EXPECT_EQ(5, config.getType());
    ASSERT_NE(nullptr, config.getGlobalUrl());
    EXPECT_EQ("http://127.0.0.1:1/lists", config.getGlobalUrl()->str());

    // The site is given as a string element here and must still be read as the number 2.
    ASSERT_TRUE(package.write(
        "appconfig.plist", "<plist version=\"1.0\"><dict><key>site</key><string>2</string></dict></plist>"));
    CCAppConfig sparse;
    ASSERT_TRUE(sparse.init());
    EXPECT_EQ(2, sparse.getSite());
    EXPECT_EQ(0, sparse.getChannel());
    EXPECT_EQ(0, sparse.getVer());
    // A missing key overwrites the initial value: the type is 21 before a successful init(), as
    // the failing cases of the next test show, and 0 after this one.
    EXPECT_EQ(0, sparse.getType());
    // A missing address gives an empty string object, not null; null is what remains after a
    // failed init().
    ASSERT_NE(nullptr, sparse.getGlobalUrl());
    EXPECT_EQ("", sparse.getGlobalUrl()->str());
}

TEST_F(UpdateAppConfigInit, UnreadableConfigFailsAndChangesNothing) {
    struct Case {
        const char* what;
        const char* text;  // null: no file
    };
    const Case cases[] = {
        {"missing", nullptr},
        {"empty", ""},
        {"not XML", "site=1 <<"},
        {"cut off", "<plist version=\"1.0\"><dict><key>site</key><integer>1"},
        {"array root", "<plist version=\"1.0\"><array><integer>1</integer></array></plist>"},
    };
    // No version is stored, so an init() that got as far as the clean-up would drop this file. Its
    // survival shows that a failure stops before that step.
    ASSERT_TRUE(writableDir().write("VULDSqlite.db", "db"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.text) {
            ASSERT_TRUE(package.write("appconfig.plist", c.text));
        } else {
            // For the missing case there may be nothing to remove, so the result is ignored.
            std::remove(package.file("appconfig.plist").c_str());
        }
        eng::LogCapture capture;
        CCAppConfig config;
        EXPECT_FALSE(config.init());
        EXPECT_GE(capture.count(), 1u);
        EXPECT_EQ(0, config.getSite());
        // Site 0, type 21 and a null address are the values of a config that has read nothing.
        EXPECT_EQ(21, config.getType());
        EXPECT_EQ(nullptr, config.getGlobalUrl());
        // The package folder alone, with the slash that FileUtils adds: the writable folder must
        // not have been appended.
        EXPECT_EQ(std::vector<std::string>{package.path() + "/"},
                  eng::FileUtils::getInstance()->getSearchPaths());
        EXPECT_TRUE(eng::FileUtils::getInstance()->isFileExist(writablePath() + "VULDSqlite.db"));
    }
}

TEST_F(UpdateAppConfigInit, RelativeFileAddressResolvesAgainstThePackage) {
    struct Case {
        const char* url;
        const char* folder;
        const char* expected;
    };
    // A folder with or without its closing slash gives the same single slash in the result.
    // Characters of the folder are escaped, a space as %20 and a percent sign as %25. Addresses
    // that already have an absolute path, a localhost part or another scheme come back unchanged,
    // as does an empty one.
    const Case cases[] = {
        {"file://update", "/opt/vuld/Resources/", "file:///opt/vuld/Resources/update"},
        {"file://update/lists", "/opt/vuld/Resources", "file:///opt/vuld/Resources/update/lists"},
        {"file://update", "/opt/my vuld/Res%/", "file:///opt/my%20vuld/Res%25/update"},
        {"file:///srv/lists", "/opt/vuld/Resources/", "file:///srv/lists"},
        {"file://localhost/srv/lists", "/opt/vuld/Resources/", "file://localhost/srv/lists"},
        {"http://127.0.0.1:8080/lists", "/opt/vuld/Resources/", "http://127.0.0.1:8080/lists"},
        {"", "/opt/vuld/Resources/", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, CCAppConfig::resolveFileUrl(c.url, c.folder)) << c.url << " in " << c.folder;
    }

    // Through init and libcurl, from a package folder whose name needs escaping.
    const std::string folder = "my package";
    ASSERT_TRUE(package.write(folder + "/appconfig.plist",
                              "<plist version=\"1.0\"><dict><key>site</key><integer>1</integer>"
                              "<key>globalurl</key><string>file://update</string></dict></plist>"));
    ASSERT_TRUE(package.write(folder + "/update/serverlist.xml",
                              "<list><server siteid=\"1\" id=\"4\" name=\"here\"/></list>"));
    eng::FileUtils::getInstance()->setSearchPaths({package.file(folder)});
    CCAppConfig config;
    ASSERT_TRUE(config.init());
    // Only the subfolder's space is written escaped here, so the temporary folder's own path must
    // hold no character that needs escaping.
    EXPECT_EQ("file://" + package.path() + "/my%20package/update", config.getGlobalUrl()->str());
    // The address has to be unescaped again on the way to the file; finding the server named
    // "here" proves the round trip.
    ASSERT_TRUE(config.downloadServerlist());
    ASSERT_EQ(1u, config.getServerList().size());
    EXPECT_EQ("here", config.getServerList()[0].name);
}

TEST_F(UpdateAppConfigInit, FilesListRegistersDirectoriesThatStayInside) {
    // Only a.png and h.png are accepted. Refused are b.png, which climbs out, c.png, which is
    // absolute, ../d.png for its name, e.png for its empty path, and f.png, whose backslashes
    // count as separators. The "other" element is passed over without a refusal.
    ASSERT_TRUE(package.write("files.xml",
                              "<files>"
                              "<file name=\"a.png\" path=\"Images/Card\"/>"
                              "<file name=\"b.png\" path=\"../outside\"/>"
                              "<file name=\"c.png\" path=\"/etc\"/>"
                              "<file name=\"../d.png\" path=\"Images\"/>"
                              "<file name=\"e.png\" path=\"\"/>"
                              "<file name=\"f.png\" path=\"Images\\..\\..\"/>"
                              "<other name=\"g.png\" path=\"Images\"/>"
                              "<file name=\"h.png\" path=\"Images/Sub\"/>"
                              "</files>"));
    ASSERT_TRUE(package.write("Images/Card/a.png", "a"));
    // A plain search of the package would find this copy first; the registered directory has to
    // take precedence.
    ASSERT_TRUE(package.write("a.png", "shadowed"));

    eng::LogCapture capture;
    CCAppConfig config;
    config.configPath(true);

    eng::FileUtils* files = eng::FileUtils::getInstance();
    EXPECT_EQ(package.file("Images/Card/a.png"), files->fullPathForFilename("a.png"));
    EXPECT_EQ("Images/Card/", config.getFileDirectory("a.png"));
    // Registered although no such file or folder was written: the entry is judged by its text, not
    // by what is on disk.
    EXPECT_EQ("Images/Sub/", config.getFileDirectory("h.png"));
    for (const char* name : {"b.png", "c.png", "../d.png", "e.png", "f.png", "g.png"}) {
        EXPECT_EQ("", config.getFileDirectory(name)) << name;
    }
    std::size_t refused = 0;
    for (const std::string& line : capture.lines()) {
        if (line.find("refusing files.xml entry") != std::string::npos) ++refused;
    }
    // Five and not six, since g.png sits in an element that is ignored and logs no refusal.
    EXPECT_EQ(5u, refused);
    // Passing true puts the writable folder last in the search order; the next test passes false
    // and finds it first.
    EXPECT_EQ(writablePath(), files->getSearchPaths().back());
}

TEST_F(UpdateAppConfigInit, MissingOrMalformedFilesListRegistersNothing) {
    struct Case {
        const char* what;
        const char* text;  // null: no file
        const char* line;
    };
    // Each failure has its own log line, so the three can be told apart: no file, XML that does
    // not parse, and XML that parses but has no root element.
    const Case cases[] = {
        {"missing", nullptr, "read files.xml error"},
        {"malformed", "<files><file name=\"a.png\" path=\"Images\">", "is not a valid document"},
        {"no root element", "<?xml version=\"1.0\"?><!-- nothing -->", "read files error 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::FileUtils* files = eng::FileUtils::getInstance();
        // configPath() adds the writable folder to the shared search paths, so each case starts
        // again from the package alone.
        files->setSearchPaths({package.path()});
        if (c.text) {
            ASSERT_TRUE(package.write("files.xml", c.text));
        } else {
            std::remove(package.file("files.xml").c_str());
        }
        eng::LogCapture capture;
        CCAppConfig config;
        config.configPath(false);
        EXPECT_TRUE(capture.contains(c.line)) << testing::PrintToString(capture.lines());
        EXPECT_EQ("", config.getFileDirectory("a.png"));
        // The search order is set up even when the list cannot be used.
        EXPECT_EQ(writablePath(), files->getSearchPaths().front());
    }
}

}  // namespace
