/*
 * Checks how a password is kept between runs: sealed text under LOGINPASSWORD in the settings, and
 * the key in a file of its own. The tests write and read through HStoredPassword, then look past
 * it at the raw setting, the key file's mode and size, and the log. Whatever cannot be opened has
 * to read as an empty password with a log line, and never show the clear text.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Game/Config/Settings/HStoredPassword.h"
#include "engine/base/Log.h"
#include "engine/platform/UserDefault.h"
#include "support/EngineFixture.h"

namespace {

class GameStoredPassword : public testsupport::EngineFixture {
protected:
    // Binary mode keeps the bytes as they are on disk; a file that cannot be opened gives an empty
    // string.
    static std::string fileText(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static std::string stored() { return eng::UserDefault::getInstance()->getStringForKey("LOGINPASSWORD"); }
};

TEST_F(GameStoredPassword, RoundTripsUnderAKeyOnlyTheOwnerCanRead) {
    eng::LogCapture log;
    // The lengths are 11, 1, 16 and 3 bytes, and the last one holds bytes outside ASCII.
    for (const std::string& password :
         std::vector<std::string>{"s3cret-pass", "a", std::string(16, 'x'), std::string("\xe6\x97\xa5", 3)}) {
        SCOPED_TRACE(password);
        ASSERT_TRUE(HStoredPassword::write(password));
        EXPECT_EQ(password, HStoredPassword::read());
        // Short passwords are left out because a single letter such as "a" can turn up by chance
        // in the hex digits.
        if (password.size() > 3) {
            EXPECT_EQ(std::string::npos, stored().find(password));
        }
    }
    // Each write seals afresh: the same password never gives the same text twice.
    HStoredPassword::write("again1");
    const std::string first = stored();
    HStoredPassword::write("again1");
    EXPECT_NE(first, stored());

    struct stat info {};
    ASSERT_EQ(0, ::stat(HStoredPassword::keyFilePath().c_str(), &info));
    // The mask removes the file type from st_mode, leaving only the permission bits.
    EXPECT_EQ(0600u, info.st_mode & 0777u);
    EXPECT_EQ(32, info.st_size);

    // Without the flush the file on disk might not hold the latest values, and the search below
    // would prove nothing.
    eng::UserDefault::getInstance()->flush();
    const std::string settings = fileText(eng::UserDefault::filePath());
    EXPECT_NE(std::string::npos, settings.find("LOGINPASSWORD"));
    for (const char* clear : {"s3cret-pass", "again1"}) EXPECT_EQ(std::string::npos, settings.find(clear));
    for (const std::string& line : log.lines()) EXPECT_EQ(std::string::npos, line.find("again1")) << line;
}

TEST_F(GameStoredPassword, AValueThatDoesNotOpenReadsEmptyWithALogLine) {
    ASSERT_TRUE(HStoredPassword::write("hunter22"));
    const std::string good = stored();
    std::string tampered = good;
    // Swaps the last digit for one that surely differs, "0" for "1" and anything else for "0". The
    // text stays valid hex of the same length, so only the opening itself can reject it.
    tampered.back() = tampered.back() == '0' ? '1' : '0';
    struct Case {
        const char* what;
        std::string text;
    };
    // Cutting two digits removes one whole byte and leaves proper hex, while adding one digit
    // leaves half a byte over. The two cases thus fail for different reasons.
    const Case cases[] = {
        {"an old clear text", "hunter22"},
        {"one changed byte", tampered},
        {"cut short", good.substr(0, good.size() - 2)},
        {"odd hex", good + "a"},
        {"not hex", "s1:zz"},
        {"prefix only", "s1:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::UserDefault::getInstance()->setStringForKey("LOGINPASSWORD", c.text);
        // A new capture each round, so the line found belongs to this case.
        eng::LogCapture log;
        EXPECT_EQ("", HStoredPassword::read());
        EXPECT_TRUE(log.contains("cannot be opened"));
        for (const std::string& line : log.lines()) EXPECT_EQ(std::string::npos, line.find("hunter22")) << line;
    }

    // Another install's key: the value no longer opens; a new password is stored under the new key.
    eng::UserDefault::getInstance()->setStringForKey("LOGINPASSWORD", good);
    ASSERT_EQ(0, std::remove(HStoredPassword::keyFilePath().c_str()));
    EXPECT_EQ("", HStoredPassword::read());
    EXPECT_TRUE(HStoredPassword::write("fresh-one"));
    EXPECT_EQ("fresh-one", HStoredPassword::read());

    // An empty password is stored empty and reads empty without complaint.
    eng::LogCapture quiet;
    EXPECT_TRUE(HStoredPassword::write(""));
    EXPECT_EQ("", stored());
    EXPECT_EQ("", HStoredPassword::read());
    EXPECT_EQ(0u, quiet.count());
}

TEST_F(GameStoredPassword, AKeyFileOfTheWrongSizeIsReplacedAndAWideOneNarrowed) {
    {
        // The inner block closes the stream, so the five bytes are on disk before write() looks at
        // the file.
        std::ofstream out(HStoredPassword::keyFilePath(), std::ios::binary);
        out << "short";
    }
    EXPECT_TRUE(HStoredPassword::write("pw-123"));
    EXPECT_EQ("pw-123", HStoredPassword::read());
    // The password still opens after this, so the file's mode is narrowed and its key kept;
    // reading alone is enough to do it.
    ASSERT_EQ(0, ::chmod(HStoredPassword::keyFilePath().c_str(), 0644));
    EXPECT_EQ("pw-123", HStoredPassword::read());
    struct stat info {};
    ASSERT_EQ(0, ::stat(HStoredPassword::keyFilePath().c_str(), &info));
    EXPECT_EQ(0600u, info.st_mode & 0777u);
    EXPECT_EQ(32, info.st_size);
}

}  // namespace
