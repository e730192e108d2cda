/*
 * Exercises one timed activity at a time: how it takes server messages, copies itself, reads its
 * configuration, and turns time texts into days. Most tests build a configured prototype, clone
 * it, push a status and body through onReceive, then compare the stored status, the six texts of
 * its time record and the notification lines the fixture recorded. Clones share the prototype's
 * configuration object but have their own time record, and several tests depend on that split. The
 * pool is drained after each of these tests, so no pooled object may be kept from one test to the
 * next. The time tests use a second fixture that fixes both zone and clock.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "Game/Config/TimedActivity/TimedActivityInfo.h"
#include "Game/Model/Shop/TimeActivityKinds.h"
#include "Game/Model/Shop/TimedActivityVO.h"
#include "Net/ByteArray.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Clock.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "game/Config/DataCentreFixture.h"
#include "game/Model/Shop/TimedActivityEvents.h"
#include "support/MessageBuilder.h"
#include "support/TestGameApp.h"

namespace {

using testsupport::MessageBuilder;

// The body is copied because the buffer takes a writable pointer, and that copy lives only until
// this call returns. An empty body becomes a null pointer with length 0, yet the activity still
// gets a real ByteArray; the case with no buffer at all calls onReceive directly.
void receive(ITimeActivity* activity, int status, const std::string& body = std::string()) {
    std::string bytes = body;
    ByteArray buffer(bytes.empty() ? nullptr : &bytes[0], static_cast<int>(bytes.size()), true);
    activity->onReceive(status, &buffer);
}

// Status 4 or 9: the new status, four 20-byte times and two 9-byte texts.
std::string timeRecord(int status, const std::string& show = "2026-12-01 10:00:00",
                       const std::string& end = "2026-12-08 10:00:00") {
    // The order on the wire is show, close, start, end, the order in which times() prints them.
    // The four default times all differ, so two swapped fields would be noticed.
    return MessageBuilder()
        .u8(static_cast<uint8_t>(status))
        .eucText(show, 20)
        .eucText("2026-12-09 10:00:00", 20)
        .eucText("2026-12-02 10:00:00", 20)
        .eucText(end, 20)
        .eucText("初日", 9)
        .text("ex2", 9)
        .bytes();
}

// Keeps a text that was never set ("<null>") apart from one that was read as empty (""). The cut
// time record relies on this difference.
std::string text(const eng::String* value) {
    return value ? value->str() : "<null>";
}

// Needs an activity that still has its time record, since the pointer is used unchecked.
std::string times(const TimeActivity* activity) {
    const TimedActivityVO* r = activity->getActVO();
    return text(r->getShowTime()) + "|" + text(r->getCloseTime()) + "|" + text(r->getStartTime()) + "|" +
           text(r->getEndTime()) + "|" + text(r->getTimeEx1()) + "|" + text(r->getTimeEx2());
}

// The template id must be an Integer object and the rest String objects.
// ConfigurationIsMadeOnceAndFilledFromTheDictionary reads the same four values back from the info
// object.
eng::Dictionary* config(int templet, const char* name) {
    eng::Dictionary* values = eng::Dictionary::create();
    values->setObject(eng::Integer::create(templet), "templetid");
    values->setObject(eng::String::create(name), "name");
    values->setObject(eng::String::create("bg_packs"), "background");
    values->setObject(eng::String::create("Open packs."), "rule");
    return values;
}

// A prototype of the client type configured for the template.
TimeActivity* prototype(int clientType, int templet) {
    TimeActivity* activity = TimeActivity::createForClientType(clientType);
    activity->initConfig(config(templet, "Packs"));
    return activity;
}

// A clone starts with the prototype's activity id, so the id is set afterwards to tell clones of
// one template apart in "remove 7" and "remove 8".
TimeActivity* cloneOf(const TimeActivity* from, int id) {
    auto* activity = static_cast<TimeActivity*>(from->clone());
    activity->setActivityID(id);
    return activity;
}

class GameTimeActivity : public ::testing::Test {
protected:
    void TearDown() override { eng::AutoreleasePool::getInstance()->drain(); }
    // The test framework builds a new fixture object for each test, so the recorder listens from
    // before the test body until after TearDown.
    timedactivitytest::Events events_;
};

TEST_F(GameTimeActivity, CommonMessagesSetTheStatusAndTellTheHall) {
    const std::string kRecordTimes =
        "2026-12-01 10:00:00|2026-12-09 10:00:00|2026-12-02 10:00:00|2026-12-08 10:00:00|初日|ex2";
    // Both outcomes end by taking icon 15 away; they differ in the first line. The 7 in the
    // removal is the id that cloneOf() gives each activity below.
    const std::vector<std::string> update = {"update", "remove icon 15"};
    const std::vector<std::string> removal = {"remove 7", "remove icon 15"};
    // "stored" is the status expected afterwards. It equals the message status for 0, 1, 3 and 10,
    // comes from the first body byte for 4 and 9, and stays at the preset 2 for ignored messages.
    struct Case {
        const char* what;
        int status;
        std::string body;
        int stored;
        std::vector<std::string> lines;
        std::string times;
    };
    // In the cut record 12 bytes follow the status. None of the four 20-byte times fits, so they
    // read as empty. The first 9-byte text does fit and yields "2026-12-", eight characters
    // without the ninth byte. That leaves 3 bytes, too few for the last text, which is empty too.
    const Case cases[] = {
        {"time record that opens", 4, timeRecord(2), 2, update, kRecordTimes},
        {"time record that leaves it closed", 9, timeRecord(0), 0, update, kRecordTimes},
        {"time record with bytes after it", 4, timeRecord(3) + "tail", 3, update, kRecordTimes},
        // Fields that no longer fit are skipped; a shorter one after them still reads.
        {"time record cut after its status", 4, MessageBuilder().u8(1).text("2026-12-01", 12).bytes(), 1,
         update, "||||2026-12-|"},
        {"open", 1, "", 1, update, "<null>|<null>|<null>|<null>|<null>|<null>"},
        {"open 3", 3, "", 3, update, "<null>|<null>|<null>|<null>|<null>|<null>"},
        {"ended", 0, "", 0, removal, "<null>|<null>|<null>|<null>|<null>|<null>"},
        {"closed", 10, "", 10, removal, "<null>|<null>|<null>|<null>|<null>|<null>"},
        {"ignored 7", 7, "", 2, {}, "<null>|<null>|<null>|<null>|<null>|<null>"},
        {"ignored 11", 11, "", 2, {}, "<null>|<null>|<null>|<null>|<null>|<null>"},
        {"ignored 200", 200, timeRecord(1), 2, {}, "<null>|<null>|<null>|<null>|<null>|<null>"},
        {"ignored below 0", -1, timeRecord(1), 2, {}, "<null>|<null>|<null>|<null>|<null>|<null>"},
        {"progress of a plain activity",
         5,
         "\x01\x00\x00\x00\x00\x00",
         2,
         {},
         "<null>|<null>|<null>|<null>|<null>|<null>"},
    };
    // One prototype serves every case, so a message that leaked from a clone into it would show in
    // the check after the loop.
    TimeActivity* templet = prototype(0, 1301);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TimeActivity* activity = cloneOf(templet, 7);
        // Starts from 2, not the default 0, so that an ignored message can be told from one that
        // resets the status.
        activity->getActVO()->setStatus(2);
        // The recorder outlives the loop pass; without this the lines of earlier cases would pile
        // up.
        events_.clear();
        receive(activity, c.status, c.body);
        EXPECT_EQ(activity->getStatus(), c.stored);
        EXPECT_EQ(events_.lines(), c.lines);
        EXPECT_EQ(times(activity), c.times);
    }
    EXPECT_EQ(templet->getStatus(), 0);
}

TEST_F(GameTimeActivity, AnActivityWithoutATimeRecordIgnoresMessages) {
    TimeActivity* activity = cloneOf(prototype(1, 1301), 7);
    // Takes the time record away from this clone. getStatus() must then answer 0 rather than
    // follow the null pointer, and neither a plain status nor a full record may notify the hall.
    activity->setActVO(nullptr);
    for (int status : {0, 1, 4, 5, 10})
        receive(activity, status, timeRecord(2));
    EXPECT_EQ(activity->getStatus(), 0);
    EXPECT_TRUE(events_.lines().empty());
    // A record's status is read only from a body.
    TimeActivity* bodiless = cloneOf(prototype(1, 1301), 8);
    // Here the buffer pointer itself is null, unlike the empty buffer that receive() makes.
    bodiless->onReceive(4, nullptr);
    EXPECT_EQ(bodiless->getStatus(), 0);
    EXPECT_TRUE(events_.lines().empty());
}

TEST_F(GameTimeActivity, ActivitiesOfOneTemplateShareOnlyTheConfiguration) {
    TimeActivity* templet = prototype(1, 1301);
    // The static casts hold only if client type 1 makes an OpenCardPackageAct and clone() keeps
    // that class. The assertion two lines on stops the test before any method of the derived class
    // is called.
    auto* first = static_cast<OpenCardPackageAct*>(cloneOf(templet, 7));
    auto* second = static_cast<OpenCardPackageAct*>(cloneOf(templet, 8));
    ASSERT_EQ(typeid(*first), typeid(OpenCardPackageAct));

    receive(first, 4, timeRecord(2));
    receive(second, 4, timeRecord(1, "2026-12-20 00:00:00", "2026-12-27 00:00:00"));
    // Progress goes to the first clone alone: two single bytes, then the 32-bit count 6 that
    // getFinishNum() returns below.
    receive(first, 5, MessageBuilder().u8(1).u8(0).i32(6).bytes());
    // Ending the second activity changes its status to 0 but leaves its times in place, as the end
    // time check shows.
    receive(second, 0);

    EXPECT_EQ(first->getStatus(), 2);
    EXPECT_EQ(text(first->getActVO()->getEndTime()), "2026-12-08 10:00:00");
    EXPECT_EQ(first->getFinishNum(), 6);
    EXPECT_EQ(second->getStatus(), 0);
    EXPECT_EQ(text(second->getActVO()->getEndTime()), "2026-12-27 00:00:00");
    EXPECT_EQ(second->getFinishNum(), 0);
    EXPECT_EQ(second->getBufStep(), 0);
    EXPECT_EQ(templet->getStatus(), 0);
    EXPECT_EQ(templet->getActVO()->getEndTime(), nullptr);

    // These compare pointers, not contents: both clones refer to the prototype's own configuration
    // object, so a change made through one is seen by all.
    EXPECT_EQ(first->getActInfo(), templet->getActInfo());
    EXPECT_EQ(second->getActInfo(), templet->getActInfo());
    EXPECT_EQ(first->getTempletID(), 1301);
    EXPECT_EQ(first->getActivityID(), 7);
    EXPECT_EQ(second->getActivityID(), 8);
    // The two time records give a pair of lines each, the progress message a single "update" with
    // no icon line, and the end of activity 8 the last pair.
    EXPECT_EQ(events_.lines(),
              (std::vector<std::string>{"update", "remove icon 15", "update", "remove icon 15", "update",
                                        "remove 8", "remove icon 15"}));
}

TEST_F(GameTimeActivity, ClonesStartFromThePrototype) {
    TimeActivity* templet = prototype(1, 1301);
    templet->setActivityID(3);
    templet->getActVO()->setStatus(2);
    templet->getActVO()->setEndTime(eng::String::create("2026-12-08 10:00:00"));
    // The finished count is the one value set here that a clone does not take over: 4 on the
    // prototype, 0 on the copy. Id, status and end time are carried over, the latter two in a
    // separate record.
    static_cast<OpenCardPackageAct*>(templet)->setFinishNum(4);
    auto* copy = static_cast<OpenCardPackageAct*>(templet->clone());
    EXPECT_EQ(copy->getActivityID(), 3);
    EXPECT_EQ(copy->getStatus(), 2);
    EXPECT_EQ(text(copy->getActVO()->getEndTime()), "2026-12-08 10:00:00");
    EXPECT_NE(copy->getActVO(), templet->getActVO());
    EXPECT_EQ(copy->getFinishNum(), 0);

    // The log-in kind differs from the pack kind in that its step and step status do survive
    // cloning.
    auto* login = static_cast<ContinueLoginAct*>(prototype(9, 1302));
    login->setBufStep(2);
    login->setBufStatus(1);
    auto* day = static_cast<ContinueLoginAct*>(login->clone());
    EXPECT_EQ(day->getBufStep(), 2);
    EXPECT_EQ(day->getBufStatus(), 1);

    // Every kind clones to its own class.
    for (int type : {1, 2, 3, 4, 6, 8, 9, 14, 16, 17, 19, 22, 51, 0}) {
        // No configuration is set here, so clone() must also work while getActInfo() is null.
        // typeid on the dereferenced pointers compares the real classes, which catches a kind that
        // inherits its parent's clone().
        TimeActivity* kind = TimeActivity::createForClientType(type);
        ITimeActivity* made = kind->clone();
        ASSERT_NE(made, nullptr) << type;
        EXPECT_EQ(typeid(*made), typeid(*kind)) << type;
    }
}

TEST_F(GameTimeActivity, ConfigurationIsMadeOnceAndFilledFromTheDictionary) {
    TimeActivity* activity = TimeActivity::create();
    EXPECT_EQ(activity->getActInfo(), nullptr);
    EXPECT_EQ(activity->getTempletID(), 0);
    // A null dictionary still creates the info object and leaves the template id at 0. The next
    // call must fill that same object, because clones may already point to it.
    activity->initConfig(nullptr);
    TimedActivityInfo* info = activity->getActInfo();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(activity->getTempletID(), 0);
    activity->initConfig(config(1301, "Packs"));
    EXPECT_EQ(activity->getActInfo(), info);
    EXPECT_EQ(info->getTempletID(), 1301);
    EXPECT_EQ(info->getActName(), "Packs");
    EXPECT_EQ(info->getBackground(), "bg_packs");
    EXPECT_EQ(info->getRule(), "Open packs.");
}

TEST_F(GameTimeActivity, PrizeReadyLooksTheTemplateUpInTheStaticData) {
    // Declared before the application object so that it outlives it; the application is given only
    // a pointer to the centre.
    gameconfig::DataCentre centre("", false);
    ASSERT_TRUE(centre.db().ok());
    auto* activity = static_cast<OpenCardPackageAct*>(cloneOf(prototype(1, 1), 7));
    activity->setFinishNum(5);
    // The count of 5 would be enough for the first target, so the false comes from the missing
    // application alone.
    EXPECT_FALSE(activity->isPrizeReady()) << "no application object";
    {
        testsupport::TestGameApp app;
        app.setConfigDataCenter(centre.centre());
        // The shipped sample row: template 1, five packs for the first target.
        EXPECT_TRUE(activity->isPrizeReady());
        activity->setFinishNum(4);
        EXPECT_FALSE(activity->isPrizeReady());
        activity->setFinishNum(5);
        // Changes the shared configuration in place while the count stays at 5, so only the failed
        // lookup can turn the answer to false.
        activity->getActInfo()->setTempletID(999);
        EXPECT_FALSE(activity->isPrizeReady()) << "no row for the template";
    }
}

// Times are read in the device's zone; these cases run in UTC.
class GameTimeActivityTimes : public ::testing::Test {
protected:
    void SetUp() override {
        // The old zone is copied into a string because setenv may invalidate the pointer from
        // getenv. A separate flag remembers whether TZ existed, since set but empty is not the
        // same as unset.
        const char* zone = std::getenv("TZ");
        hadZone_ = zone != nullptr;
        if (hadZone_) savedZone_ = zone;
        setenv("TZ", "UTC", 1);
        tzset();
        // The test clock counts microseconds, hence the factor of one million in 64-bit
        // arithmetic.
        eng::Clock::setTestTime(kNow * 1000000LL);
    }
    // Zone and clock belong to the whole process, so both are put back for the tests that follow.
    // tzset() is needed again for the C library to pick up the restored zone.
    void TearDown() override {
        eng::Clock::useSystemTime();
        if (hadZone_)
            setenv("TZ", savedZone_.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    // 2023-11-14 22:13:20 UTC.
    static constexpr long long kNow = 1700000000LL;

private:
    bool hadZone_ = false;
    std::string savedZone_;
};

TEST_F(GameTimeActivityTimes, TimeTextsParseToLocalTime) {
    struct Case {
        const char* text;
        int result;
        long long time;
    };
    // Midnight at the start of 2014-05-01 in UTC, which is why the fixture must set the zone
    // first.
    const long long may1 = 1398902400LL;
    // Missing hours, minutes and seconds count as 0, and digits need no leading zero: "2014-5-1 7"
    // is may1 + 25200. A date without a day, or one written with slashes, is refused.
    const Case cases[] = {
        {"2014-05-01 10:20:30", 0, may1 + 10 * 3600 + 20 * 60 + 30},
        {"2014-05-01", 0, may1},
        {"2014-5-1 7", 0, may1 + 7 * 3600},
        {"2014-05-01 07:45", 0, may1 + 7 * 3600 + 45 * 60},
        {"2014/05/01 10:00:00", -1, -5},
        {"2014-05", -1, -5},
        {"", -1, -5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The -5 is a marker: a failed parse must return -1 and leave the caller's variable
        // untouched.
        std::time_t parsed = -5;
        EXPECT_EQ(API_StringToTimeEX(c.text, &parsed), c.result);
        EXPECT_EQ(static_cast<long long>(parsed), c.time);
    }
    EXPECT_EQ(API_StringToTimeEX(nullptr, nullptr), -1);
}

TEST_F(GameTimeActivityTimes, DaysLeftCountFromNowAndPastTimesAreMinusOne) {
    // From 22:13:20 on the 14th to 10:13:20 on the 16th is 36 hours, or 1.5 days. A time one
    // second past gives exactly -1, not a small negative fraction, and so does a text that cannot
    // be parsed, so callers cannot tell the two apart.
    EXPECT_FLOAT_EQ(TimedActivityVO::leftDays("2023-11-16 10:13:20"), 1.5f);
    EXPECT_FLOAT_EQ(TimedActivityVO::leftDays("2023-11-14 22:13:20"), 0.0f);
    EXPECT_FLOAT_EQ(TimedActivityVO::leftDays("2023-11-14 22:13:19"), -1.0f);
    EXPECT_FLOAT_EQ(TimedActivityVO::leftDays("2023/11/20 00:00:00"), -1.0f);
    EXPECT_FLOAT_EQ(TimedActivityVO::leftDays(""), -1.0f);
    eng::Clock::advance(0.75);
    EXPECT_FLOAT_EQ(TimedActivityVO::leftDays("2023-11-14 22:13:20"), 0.0f) << "within the same second";
}

}  // namespace
