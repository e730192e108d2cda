/*
 * Plays server replies to the work skill command and checks which notification, type and body come
 * out of each. A recorder registered with the facade turns what it hears into one text line per
 * notification, so a whole run is compared as a single ordered list. Replies that must be ignored
 * are mixed in with the good ones and show only by leaving no line. The conversion from minutes to
 * seconds is also checked alone, up to the ends of the int range.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "Game/Command/Character/HWorkSkillCommand.h"
#include "Net/ByteArray.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "facade/Facade.h"
#include "facade/Mediator.h"
#include "facade/Notification.h"
#include "game/View/Character/SmithyFixture.h"

namespace smithy {
namespace {

// "<name>|<type>|<body>": the bytes left in a packet body, the card list and seconds of a melting
// dictionary, or an integer.
class ReplyRecorder : public mvc::Mediator {
public:
    ReplyRecorder() : mvc::Mediator("ReplyRecorder") {}
    std::vector<std::string> listNotificationInterests() override {
        return {"WORKSKILL_EQUIP_QIANGHUA_RESULT", "WORKSKILL_EQUIP_HECHENG_RESULT", "FUSIONROOM_SC_EVENT"};
    }
    // Name and type together decide what the body is cast to, and the casts are unchecked, so a
    // new kind of body needs its own branch. The last branch reads a packet and uses it up: the
    // integers 2 and 0 become "2.0.0.0.0.0.0.0.", low byte first.
    void handleNotification(mvc::Notification* note) override {
        std::string body;
        if (note->getName() == "FUSIONROOM_SC_EVENT" && note->getType() == "0") {
            auto* info = static_cast<eng::Dictionary*>(note->getBody());
            for (eng::Ref* card : *static_cast<eng::Array*>(info->objectForKey("cardList")))
                body += std::to_string(static_cast<eng::Integer*>(card)->getValue()) + ",";
            body += std::to_string(static_cast<eng::Integer*>(info->objectForKey("leftSeconds"))->getValue());
        } else if (note->getName() == "FUSIONROOM_SC_EVENT" && note->getType() == "1") {
            body = std::to_string(static_cast<eng::Integer*>(note->getBody())->getValue());
        } else {
            auto* packet = static_cast<ByteArray*>(note->getBody());
            while (packet->leftLength() > 0) body += std::to_string(packet->readByte()) + ".";
        }
        lines.push_back(note->getName() + "|" + note->getType() + "|" + body);
    }
    std::vector<std::string> lines;
};

class GameWorkSkillCommand : public SmithyFixture {
protected:
    void SetUp() override {
        SmithyFixture::SetUp();
        recorder_ = new ReplyRecorder();
        mvc::Facade::getInstance()->registerMediator(recorder_);
    }
    ReplyRecorder* recorder_ = nullptr;
};

TEST_F(GameWorkSkillCommand, EveryOperationReachesItsScreen) {
    const std::vector<testsupport::MessageBuilder> replies = {
        workSkill(1).i32(2).i32(0),
        workSkill(2).u8(7),
        workSkill(3).i32(1).i32(77),
        workSkill(4).u8(8),
        workSkill(5).u8(1).i32(11).i32(12).i32(13).i32(14).i32(15).i32(90),
        workSkill(5).u8(2).i32(4321),
        workSkill(5).u8(3).i32(1),
        workSkill(5).u8(1).i32(11),  // a card list cut short
        workSkill(5).u8(1).i32(11).i32(12).i32(13).i32(14).i32(15),  // five cards, no minutes: 20 bytes
        workSkill(6).u8(9),
        workSkill(7).u8(1),
        // Minutes whose seconds do not fit 32 bits are held to the int range.
        workSkill(5).u8(1).i32(1).i32(2).i32(3).i32(4).i32(5).i32(INT_MAX / 30),
        workSkill(5).u8(1).i32(1).i32(2).i32(3).i32(4).i32(5).i32(INT_MIN / 30),
    };
    // Thirteen replies go out and nine lines are due: operation 3 of reply 5, the two short card
    // lists and reply 7 give none. Two good replies come last, so the ignored ones have had their
    // turn before the ninth line arrives.
    ASSERT_TRUE(serverSends(replies, [&] { return recorder_->lines.size() >= 9; }));
    // 90 minutes become 5400 seconds. INT_MAX / 30 is 71582788 minutes or 4294967280 seconds,
    // which would wrap to -16 in 32 bits, so INT_MAX is expected instead.
    EXPECT_EQ(recorder_->lines,
              (std::vector<std::string>{
                  "WORKSKILL_EQUIP_QIANGHUA_RESULT||2.0.0.0.0.0.0.0.",
                  "FUSIONROOM_SC_EVENT|3|7.",
                  "WORKSKILL_EQUIP_HECHENG_RESULT||1.0.0.0.77.0.0.0.",
                  "FUSIONROOM_SC_EVENT|2|8.",
                  "FUSIONROOM_SC_EVENT|0|11,12,13,14,15,5400",
                  "FUSIONROOM_SC_EVENT|1|4321",
                  "FUSIONROOM_SC_EVENT|4|9.",
                  "FUSIONROOM_SC_EVENT|0|1,2,3,4,5," + std::to_string(INT_MAX),
                  "FUSIONROOM_SC_EVENT|0|1,2,3,4,5," + std::to_string(INT_MIN),
              }));
}

TEST(GameWorkSkillSeconds, MinutesAreConvertedWithoutOverflow) {
    EXPECT_EQ(HWorkSkillCommand::minutesToSeconds(0), 0);
    EXPECT_EQ(HWorkSkillCommand::minutesToSeconds(90), 5400);
    EXPECT_EQ(HWorkSkillCommand::minutesToSeconds(-2), -120);
    // INT_MAX / 60 is 35791394, and its 2147483640 seconds still fit. One minute more makes
    // 2147483700, past the limit of 2147483647, so the result stops at INT_MAX.
    EXPECT_EQ(HWorkSkillCommand::minutesToSeconds(INT_MAX / 60), (INT_MAX / 60) * 60);
    EXPECT_EQ(HWorkSkillCommand::minutesToSeconds(INT_MAX / 60 + 1), INT_MAX);
    EXPECT_EQ(HWorkSkillCommand::minutesToSeconds(INT_MIN), INT_MIN);
}

}  // namespace
}  // namespace smithy
