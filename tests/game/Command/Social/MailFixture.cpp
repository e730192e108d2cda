/*
 * Builds mail messages field by field, plays them to the client from a loopback server, and turns
 * the resulting notifications into text lines that a test can compare. SetUp creates the world
 * first, then registers the mail command and the recorder on the new facade. logIn brings the hero
 * in and then skips the frames and lines that the log-in itself caused. From there a test calls
 * send and checks the lines, the client's requests and held().
 */
#include "game/Command/Social/MailFixture.h"

#include <algorithm>

#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/Config/Core/CDataCenter.h"
#include "Game/Config/Settings/HConfig.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/Model/Objects/ThingTable.h"
#include "Game/Model/Objects/ThingTableProxy.h"
#include "Game/Model/Social/HMailProxy.h"
#include "Game/Model/Social/MailVO.h"
#include "Game/Teach/TeachManager.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "engine/platform/FileUtils.h"
#include "facade/Facade.h"
#include "facade/Mediator.h"
#include "facade/Notification.h"
#include "support/FrameStepper.h"
#include "support/HeroReset.h"
#include "support/SentRequests.h"

namespace mailtest {

const char* const kHeroName = "Kai";

namespace {

constexpr uint32_t kHeroUid = 0x80000010u;
const int kTextIds[] = {30535, 30536, 30537, 30538, 30539, 30541, 30542, 30543};

std::string rows() {
    std::string sql;
    for (int id : kTextIds)
        sql += "INSERT INTO StringRes VALUES ('" + std::to_string(id) + "', '" + resText(id) + "', '{0,0}');";
    // These two ids carry plain names instead of the "t<id>" pattern, so resText gives the wrong
    // text for them.
    sql += "INSERT INTO StringRes VALUES ('30551', 'Keeper', '{0,0}');";
    sql += "INSERT INTO StringRes VALUES ('30552', 'Herald', '{0,0}');";
    return sql;
}

// -999 stands for a body that is missing or is no Integer, so the recorder then writes for example
// "sign:-999". The cast from void* holds only for bodies that were passed on as eng::Ref*.
int valueOf(void* body) {
    auto* integer = dynamic_cast<eng::Integer*>(static_cast<eng::Ref*>(body));
    return integer ? integer->getValue() : -999;
}

}  // namespace

std::string resText(int id) {
    return "t" + std::to_string(id);
}

// Field order and widths follow the wire layout. Fields that Record lacks get fixed fillers (77,
// then 5, 6, 7, 8, the effects 1 to 5, and 9), so a reader that slips by a field picks up a value
// that belongs elsewhere.
MessageBuilder& operator<<(MessageBuilder& message, const Record& record) {
    message.u32(record.id).eucText(record.sender, 32).text("ignored", 32).i32(77).eucText(record.title, 32);
    message.i32(record.flags).eucText(record.content, 256).text("2026-12-30 01:02:03", 20).i32(record.itemId);
    message.i16(5).u8(6).u8(7).i32(8);
    for (int16_t effect = 1; effect <= 5; ++effect)
        message.i16(effect);
    return message.i32(9).i32(record.currency).i32(record.read);
}

MessageBuilder page(int32_t total, int32_t number, const std::vector<Record>& mails) {
    // The record count comes from the vector while the total is passed separately, so a page can
    // carry 2 mails out of a total of 12.
    MessageBuilder message = reply(0).i32(total).i32(number).i32(static_cast<int32_t>(mails.size()));
    for (const Record& record : mails)
        message << record;
    return message;
}

class MailFixture::Recorder : public socialtest::LineRecorder {
public:
    Recorder() : socialtest::LineRecorder("MailRecorder") {}
    std::vector<std::string> listNotificationInterests() override {
        return {"MAIL_SC_RESPONSE_PAGE_MSG", "MAIL_SC_RESPONSE_DELETE_MSG", "MAIL_SC_RESPONSE_GETGOODS_MSG",
                "MAIL_NEW_SIGN_MSG"};
    }
    void handleNotification(mvc::Notification* note) override {
        const std::string& name = note->getName();
        if (name == "MAIL_SC_RESPONSE_PAGE_MSG") lines.push_back("page");
        if (name == "MAIL_SC_RESPONSE_DELETE_MSG")
            lines.push_back("deleted:" + std::to_string(valueOf(note->getBody())));
        if (name == "MAIL_SC_RESPONSE_GETGOODS_MSG")
            lines.push_back("taken:" + std::to_string(valueOf(note->getBody())));
        if (name == "MAIL_NEW_SIGN_MSG") lines.push_back("sign:" + std::to_string(valueOf(note->getBody())));
    }
};

void MailFixture::SetUp() {
    SocialFixture::SetUp();
    setUpWorld(rows(), new HMailProxy());
    mvc::Facade* facade = mvc::Facade::getInstance();
    // setUpWorld has replaced the facade, so commands registered any earlier would be lost.
    for (const char* name :
         {"MAIL_MSG", "MAIL_CS_REQUEST_PAGE_MSG", "MAIL_CS_REQUEST_DELETE_MSG",
          "MAIL_CS_REQUEST_GETGOODS_MSG", "MAIL_CS_REQUEST_READ_MSG", "MAIL_CS_REQUEST_SEND_MAIL"})
        facade->registerCommand(name, &mailCommand_);
    listen(new Recorder());
    seen_ = 0;
    // Runs last, so an override finds the proxies, the commands and the recorder in place.
    registerMore();
}

void MailFixture::logIn(const std::function<void(FixtureGameServer&)>& script) {
    logInAs(kHeroName, kHeroId, kHeroUid, socialtest::heroRecord(kHeroId, kHeroName), script);
    // A failed ASSERT in logInAs leaves only that method, so the failure is checked here before
    // the hero is read.
    if (HasFatalFailure()) return;
    ASSERT_EQ(kHeroName, Hero::getInstance()->getName()->str());
    seen_ = server_->frameCount();
    take();
}

void MailFixture::send(const std::string& name, eng::Ref* body) {
    mvc::Facade::getInstance()->sendNotification(name, body);
}

HMailProxy* MailFixture::mails() const {
    return dynamic_cast<HMailProxy*>(mvc::Facade::getInstance()->retrieveProxy(HMailProxy::NAME));
}

std::string MailFixture::held() const {
    std::string ids;
    for (eng::Ref* object : *mails()->getMailList())
        ids += (ids.empty() ? "" : " ") + std::to_string(static_cast<MailVO*>(object)->getID());
    return ids;
}

}  // namespace mailtest
