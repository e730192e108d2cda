/*
 * Checks that UserDefault keeps typed settings in UserDefault.xml in the writable folder and finds
 * them again after a restart. A restart is played by destroying the shared instance and asking for
 * a new one, which has to read the file again. Setters save at once, so a test can look at the
 * file right after a set call. The later tests damage, block or move the file between calls and
 * expect defaults for lost values, a fixed number of log lines and no harm to what was on disk.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <filesystem>
#include <fstream>
#include <climits>
#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/platform/UserDefault.h"
#include "support/FileSizeLimit.h"
#include "support/TempDir.h"

namespace {

using eng::UserDefault;

class EngineUserDefaultTest : public ::testing::Test {
protected:
    // Asks for the instance on each call, so a test does not hold on to one that restarted() has
    // destroyed since.
    static UserDefault* settings() { return UserDefault::getInstance(); }
    // Reads the settings again from disk, as a new run of the program would.
    static UserDefault* restarted() {
        UserDefault::destroyInstance();
        return UserDefault::getInstance();
    }
    // Reads the file without going through UserDefault, so its content can be compared before and
    // after a failed write.
    std::string fileText() const { return writable_.dir().read("UserDefault.xml"); }

    // The fixture is built anew for each test, so each one starts with a writable folder of its
    // own.
    testsupport::ScopedWritableDir writable_;
};

TEST_F(EngineUserDefaultTest, AbsentKeysGiveDefaults) {
    eng::LogCapture capture;  // the missing file is reported once
    // Without a default, the zero value of the type comes back. The ten reads below share a single
    // log line, so a failed load must be remembered and not tried again on each read.
    EXPECT_FALSE(settings()->getBoolForKey("MUTESOUND"));
    EXPECT_TRUE(settings()->getBoolForKey("MUTESOUND", true));
    EXPECT_EQ(settings()->getIntegerForKey("ver"), 0);
    EXPECT_EQ(settings()->getIntegerForKey("ver", -3), -3);
    EXPECT_EQ(settings()->getFloatForKey("BACKGROUNDVOLUME"), 0.0f);
    EXPECT_EQ(settings()->getFloatForKey("BACKGROUNDVOLUME", 0.5f), 0.5f);
    EXPECT_EQ(settings()->getDoubleForKey("d"), 0.0);
    EXPECT_EQ(settings()->getDoubleForKey("d", 2.25), 2.25);
    EXPECT_EQ(settings()->getStringForKey("LOGINNAME"), "");
    EXPECT_EQ(settings()->getStringForKey("LOGINNAME", "guest"), "guest");
    EXPECT_EQ(capture.count(), 1u);
}

TEST_F(EngineUserDefaultTest, TypedValuesSurviveARestart) {
    settings()->setBoolForKey("on", true);
    settings()->setBoolForKey("off", false);
    settings()->setIntegerForKey("min", INT_MIN);
    settings()->setIntegerForKey("max", INT_MAX);
    // The floats are compared exactly after the restart, so the file must hold enough digits for
    // 0.1f and for FLT_MIN, the smallest normal float.
    settings()->setFloatForKey("float", 0.1f);
    settings()->setFloatForKey("tiny", FLT_MIN);
    settings()->setDoubleForKey("double", 0.1);
    settings()->setDoubleForKey("big", -1.0e300);
    settings()->setStringForKey("text", "4000");

    UserDefault* back = restarted();
    EXPECT_TRUE(back->getBoolForKey("on", false));
    EXPECT_FALSE(back->getBoolForKey("off", true));
    EXPECT_EQ(back->getIntegerForKey("min"), INT_MIN);
    EXPECT_EQ(back->getIntegerForKey("max"), INT_MAX);
    EXPECT_EQ(back->getFloatForKey("float"), 0.1f);
    EXPECT_EQ(back->getFloatForKey("tiny"), FLT_MIN);
    EXPECT_EQ(back->getDoubleForKey("double"), 0.1);
    EXPECT_EQ(back->getDoubleForKey("big"), -1.0e300);
    // A stored value is read as whatever type is asked for.
    EXPECT_EQ(back->getIntegerForKey("text", 7), 4000);
    // The same entry reads as its decimal digits when asked for as a string, and as true when
    // asked for as a bool.
    EXPECT_EQ(back->getStringForKey("max"), "2147483647");
    EXPECT_TRUE(back->getBoolForKey("max"));
    EXPECT_FALSE(back->getBoolForKey("text-absent"));

    // Overwriting keeps one entry with the newest value.
    back->setIntegerForKey("max", 5);
    // Destroys the instance that back points to, so back must not be used after this line.
    EXPECT_EQ(restarted()->getIntegerForKey("max"), 5);
}

TEST_F(EngineUserDefaultTest, AnyTextIsAKeyOrValue) {
    // These would fail as XML element names, as format strings or as unescaped text. The
    // characters 1 and 31 are not allowed in XML 1.0 even as character references, so they cannot
    // be stored as plain XML text.
    const std::vector<std::string> texts = {
        "10086",     "10086TeachID",    "%d",        "%d_%s",         "12_PVE",   "a<b>&c\"d'e", "with space",
        "",          "日本語",          "tab\there", "line\nbreak\r", "</entry>", "\x01\x1f",    "&amp;",
        "  padded ", "UserDefault.xml",
    };
    for (std::size_t i = 0; i < texts.size(); ++i) {
        settings()->setStringForKey(texts[i].c_str(), "value of " + texts[i]);
        // The prefix gives each text a second key of another type: the first one stores a string
        // under 10086 and the number 0 under n10086. No text in the list starts with n, so the two
        // sets of keys cannot meet.
        settings()->setIntegerForKey(("n" + texts[i]).c_str(), static_cast<int>(i));
    }
    UserDefault* back = restarted();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(texts[i]);
        EXPECT_EQ(back->getStringForKey(texts[i].c_str(), "absent"), "value of " + texts[i]);
        EXPECT_EQ(back->getIntegerForKey(("n" + texts[i]).c_str(), -1), static_cast<int>(i));
    }
}

TEST_F(EngineUserDefaultTest, FollowsTheWritablePath) {
    settings()->setIntegerForKey("ver", 5);
    testsupport::TempDir other;
    // No reload follows, so the change of path alone must make the next read look in the new
    // folder, where ver is absent and the default -1 comes back.
    eng::FileUtils::getInstance()->setWritablePath(other.path());
    EXPECT_EQ(settings()->getIntegerForKey("ver", -1), -1);
    settings()->setIntegerForKey("ver", 9);
    EXPECT_EQ(other.read("UserDefault.xml").empty(), false);

    // Back in the first folder ver is 5 again, not the 9 saved in the other one. The reload
    // afterwards gives 5 too, which shows that the value is on disk there.
    eng::FileUtils::getInstance()->setWritablePath(writable_.path());
    EXPECT_EQ(settings()->getIntegerForKey("ver", -1), 5);
    settings()->reload();
    EXPECT_EQ(settings()->getIntegerForKey("ver", -1), 5);
}

TEST_F(EngineUserDefaultTest, FailedFlushKeepsThePreviousFileWhole) {
    settings()->setStringForKey("LOGINNAME", "tom");
    settings()->setIntegerForKey("ver", 3);
    const std::string before = fileText();
    ASSERT_FALSE(before.empty());
    {
        // Too small for the settings file, so each write in this block fails. The limit ends with
        // the block, before the file is read back.
        testsupport::FileSizeLimit limit(16);
        eng::LogCapture capture;
        settings()->setIntegerForKey("ver", 4);  // writes at once, and fails
        EXPECT_FALSE(settings()->flush());
        // One line comes from the setter's own write and one from the call to flush.
        EXPECT_EQ(capture.count(), 2u);
    }
    EXPECT_EQ(settings()->getIntegerForKey("ver"), 4);  // still held in memory
    // The old file is unchanged and alone in the folder, so a failed write leaves behind neither
    // half a file nor a temporary one.
    EXPECT_EQ(fileText(), before);
    EXPECT_EQ(writable_.dir().list(), (std::vector<std::string>{"UserDefault.xml"}));

    // The 4 lived only in memory. Getting 3 back also shows that destroying the instance does not
    // save pending values, although the limit is gone by now.
    UserDefault* back = restarted();
    EXPECT_EQ(back->getStringForKey("LOGINNAME"), "tom");
    EXPECT_EQ(back->getIntegerForKey("ver"), 3);
}

TEST_F(EngineUserDefaultTest, FlushFailsWhenTheWritableFolderCannotBeMade) {
    testsupport::TempDir other;
    ASSERT_TRUE(other.write("file", "in the way"));
    // The path leads through a regular file, so no folder can be created below it.
    eng::FileUtils::getInstance()->setWritablePath(other.file("file/settings"));
    eng::LogCapture capture;
    settings()->getIntegerForKey("ver");  // missing file: one line
    // Drops the line about the missing file, so the count below covers flush alone.
    capture.clear();
    EXPECT_FALSE(settings()->flush());
    EXPECT_EQ(capture.count(), 1u);
}

TEST_F(EngineUserDefaultTest, BrokenSettingsFileIsMovedAsideWithOneLogLine) {
    settings()->setStringForKey("LOGINNAME", "tom");
    settings()->setIntegerForKey("12TeachID", 512);
    const std::string good = fileText();
    ASSERT_GT(good.size(), 40u);

    // present tells whether the file exists when reload runs, and movedAside whether it must then
    // turn up as UserDefault.xml.broken. A missing or empty file has no content to keep, so it is
    // only logged.
    struct Case {
        const char* what;
        bool present;
        bool movedAside;
        std::string text;
    };
    // The cuts are taken from the valid file: find('>') + 1 keeps everything up to the end of the
    // declaration, and the cut at LOGINNAME stops inside an entry. The binary text needs its
    // length of 3 because it begins with a zero byte.
    const Case cases[] = {
        {"missing", false, false, ""},
        {"empty", true, false, ""},
        {"cut before the end", true, true, good.substr(0, good.size() - 4)},
        {"cut in an entry", true, true, good.substr(0, good.find("LOGINNAME"))},
        {"cut after the declaration", true, true, good.substr(0, good.find('>') + 1)},
        {"not XML", true, true, "LOGINNAME=tom\n"},
        {"binary", true, true, std::string("\0\xff\x01", 3)},
        {"another XML document", true, true, "<plist><dict><key>LOGINNAME</key><string>x</string></dict></plist>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writable_.dir().write("UserDefault.xml", c.text);
        // The write above has just created the file, so the missing case takes it away again,
        // along with anything an earlier case saved there.
        if (!c.present) eng::FileUtils::getInstance()->removeFile(writable_.path() + "UserDefault.xml");
        {
            eng::LogCapture capture;
            settings()->reload();
            // Nothing is rescued from a broken file, even where its text contains LOGINNAME. In
            // the first case tom and 512 are still in memory before the reload, so the defaults
            // also show that reload drops old values.
            EXPECT_EQ(settings()->getStringForKey("LOGINNAME", "none"), "none");
            EXPECT_EQ(settings()->getIntegerForKey("12TeachID", -1), -1);
            EXPECT_EQ(capture.count(), 1u);
        }
        if (c.movedAside) {
            EXPECT_EQ(writable_.dir().list(), (std::vector<std::string>{"UserDefault.xml.broken"}));
            EXPECT_EQ(writable_.dir().read("UserDefault.xml.broken"), c.text);
        } else {
            EXPECT_EQ(writable_.dir().list().size(), c.present ? 1u : 0u);
        }
        // The next write starts a valid file again; the broken one stays aside.
        settings()->setIntegerForKey("ver", 2);
        EXPECT_EQ(restarted()->getIntegerForKey("ver"), 2);
        EXPECT_EQ(settings()->getStringForKey("LOGINNAME", "none"), "none");
        if (c.movedAside) {
            EXPECT_EQ(writable_.dir().read("UserDefault.xml.broken"), c.text);
            // Frees the name for the next case, whose broken file would otherwise be given a
            // numbered one, as the next test shows.
            eng::FileUtils::getInstance()->removeFile(writable_.path() + "UserDefault.xml.broken");
        }
    }
}

TEST_F(EngineUserDefaultTest, ASecondBrokenFileIsMovedAsideWithoutReplacingTheFirst) {
    writable_.dir().write("UserDefault.xml", "first<");
    settings()->reload();
    settings()->setIntegerForKey("ver", 1);
    writable_.dir().write("UserDefault.xml", "second<");
    settings()->reload();
    EXPECT_EQ(writable_.dir().read("UserDefault.xml.broken"), "first<");
    // The first name is taken, so the second file gets a suffix and both texts survive.
    EXPECT_EQ(writable_.dir().read("UserDefault.xml.broken-1"), "second<");
    EXPECT_EQ(settings()->getIntegerForKey("ver", -1), -1);
}

TEST_F(EngineUserDefaultTest, UnreadableSettingsFileIsNeverWrittenOver) {
    const std::string path = writable_.path() + "UserDefault.xml";
    // make puts an obstacle at the path and unchanged checks that it is still there as made. The
    // lambdas capture nothing, so they convert to these plain function pointers.
    struct Case {
        const char* what;
        void (*make)(const std::string& path);
        bool (*unchanged)(const std::string& path);
    };
    const Case cases[] = {
        {"a link to itself",
         [](const std::string& p) { std::filesystem::create_symlink("UserDefault.xml", p); },
         [](const std::string& p) {
             // Following the link leads back to itself without end, so opening it fails;
             // is_symlink and read_symlink look at the link and do not follow it.
             return std::filesystem::is_symlink(p) && std::filesystem::read_symlink(p) == "UserDefault.xml";
         }},
        {"a folder",
         [](const std::string& p) {
             std::filesystem::create_directory(p);
             std::ofstream(p + "/inside") << "kept";
         },
         [](const std::string& p) { return std::filesystem::is_directory(p) && std::filesystem::exists(p + "/inside"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.make(path);
        {
            eng::LogCapture capture;
            settings()->reload();
            EXPECT_EQ(settings()->getStringForKey("LOGINNAME", "none"), "none");
            EXPECT_EQ(capture.count(), 1u);
            capture.clear();
            settings()->setStringForKey("LOGINNAME", "tom");  // held, not written
            EXPECT_FALSE(settings()->flush());
            // The failed load was reported once above; the blocked setter and flush add no line of
            // their own, and only the false from flush tells the caller.
            EXPECT_EQ(capture.count(), 0u);
        }
        EXPECT_EQ(settings()->getStringForKey("LOGINNAME"), "tom");
        EXPECT_TRUE(c.unchanged(path));
        // Unlike a broken file, an unreadable one is not moved aside, so the folder still lists
        // the original name alone.
        EXPECT_EQ(writable_.dir().list(), (std::vector<std::string>{"UserDefault.xml"}));
        // Removes the link itself or the folder with its content. The reload that follows makes
        // the instance look at the path again, so that saving is no longer held back.
        std::filesystem::remove_all(path);
        // Once it is gone, saving works again.
        settings()->reload();
        settings()->setStringForKey("LOGINNAME", "ann");
        EXPECT_EQ(restarted()->getStringForKey("LOGINNAME"), "ann");
        // Deletes the file just saved, so the next case can put its obstacle at the same path.
        std::filesystem::remove_all(path);
    }
}

TEST_F(EngineUserDefaultTest, NullKeyIsRefused) {
    settings()->getIntegerForKey("ver");  // settle the first read
    // The two getters hand back the caller's default, and the setter has no value to return; each
    // of the three calls logs one line.
    eng::LogCapture capture;
    EXPECT_EQ(settings()->getIntegerForKey(nullptr, 8), 8);
    EXPECT_EQ(settings()->getStringForKey(nullptr, "d"), "d");
    settings()->setBoolForKey(nullptr, true);
    EXPECT_EQ(capture.count(), 3u);
}

}  // namespace
