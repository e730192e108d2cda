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
    sql += "INSERT INTO StringRes VALUES ('30551', 'Keeper', '{0,0}');";
    sql += "INSERT INTO StringRes VALUES ('30552', 'Herald', '{0,0}');";
    return sql;
}

int valueOf(void* body) {
    auto* integer = dynamic_cast<eng::Integer*>(static_cast<eng::Ref*>(body));
    return integer ? integer->getValue() : -999;
}

}  // namespace

std::string resText(int id) {
    return "t" + std::to_string(id);
}

MessageBuilder& operator<<(MessageBuilder& message, const Record& record) {
    message.u32(record.id).eucText(record.sender, 32).text("ignored", 32).i32(77).eucText(record.title, 32);
    message.i32(record.flags).eucText(record.content, 256).text("2026-12-30 01:02:03", 20).i32(record.itemId);
    message.i16(5).u8(6).u8(7).i32(8);
    for (int16_t effect = 1; effect <= 5; ++effect)
        message.i16(effect);
    return message.i32(9).i32(record.currency).i32(record.read);
}

MessageBuilder page(int32_t total, int32_t number, const std::vector<Record>& mails) {
    MessageBuilder message = reply(0).i32(total).i32(number).i32(static_cast<int32_t>(mails.size()));
    for (const Record& record : mails)
        message << record;
    return message;
}

class MailFixture::Recorder : public mvc::Mediator {
public:
    Recorder() : mvc::Mediator("MailRecorder") {}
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
    Lines lines;
};

void MailFixture::SetUp() {
    EngineFixture::SetUp();
    mvc::Facade::destroyInstance();
    eng::FileUtils* files = eng::FileUtils::getInstance();
    const std::vector<std::string> paths = files->getSearchPaths();
    centre_ = std::make_unique<gameconfig::DataCentre>(rows(), true);
    for (const std::string& path : paths)
        files->addSearchPath(path, false);
    HLocalizedStringGetter::reset();
    containers_ = std::make_unique<CContainerMgr>();
    ThingTable::getInstance()->clear();
    CDataCenter::GetInstance()->clear();
    testsupport::resetHero();
    app_ = std::make_unique<testsupport::TestGameApp>();
    mvc::Facade* facade = mvc::Facade::getInstance();
    proxy_ = new HSocketProxy();
    facade->registerProxy(proxy_);
    facade->registerProxy(new ThingTableProxy());
    facade->registerProxy(new HMailProxy());
    facade->registerCommand(HMainContextCommand::PRIVATE_NAME, &contextCommand_);
    facade->registerCommand(HMainContextCommand::PUBLIC_NAME, &contextCommand_);
    for (const char* name :
         {"MAIL_MSG", "MAIL_CS_REQUEST_PAGE_MSG", "MAIL_CS_REQUEST_DELETE_MSG",
          "MAIL_CS_REQUEST_GETGOODS_MSG", "MAIL_CS_REQUEST_READ_MSG", "MAIL_CS_REQUEST_SEND_MAIL"})
        facade->registerCommand(name, &mailCommand_);
    recorder_ = new Recorder();
    facade->registerMediator(recorder_);
    seen_ = 0;
    read_ = 0;
    registerMore();
}

void MailFixture::TearDown() {
    if (server_) {
        for (const std::string& failure : server_->failures())
            ADD_FAILURE() << "fixture server: " << failure;
    }
    mvc::Facade::destroyInstance();
    server_.reset();
    TeachManager::destroyInstance();
    HConfig::destroyInstance();
    ThingTable::getInstance()->clear();
    CDataCenter::GetInstance()->clear();
    testsupport::resetHero();
    eng::AutoreleasePool::getInstance()->drain();
    app_.reset();
    containers_.reset();
    centre_.reset();
    HLocalizedStringGetter::reset();
    EngineFixture::TearDown();
}

void MailFixture::logIn(const std::function<void(FixtureGameServer&)>& script) {
    server_ = std::make_unique<FixtureGameServer>();
    server_->loginHandshake({{kHeroName, kHeroId, {0, 0, 0}}});
    std::string record(Hero::kPrivateRecordSize, '\0');
    for (int i = 0; i < 4; ++i)
        record[static_cast<std::size_t>(4 + i)] = static_cast<char>(kHeroId >> (8 * i));
    record.replace(8, std::string(kHeroName).size(), kHeroName);
    server_->sendFrame(MessageBuilder::message(5, 1).u32(kHeroUid).u16(1).u16(0).raw(record).bytes());
    if (script) script(*server_);
    server_->start();
    HConfig::getInstance()->SetServerIP("127.0.0.1", server_->port());
    proxy_->connect();
    ASSERT_TRUE(waitFor([] { return Hero::getInstance()->getUID() == kHeroUid; }))
        << ::testing::PrintToString(server_->failures());
    ASSERT_EQ(kHeroName, Hero::getInstance()->getName()->str());
    seen_ = server_->frameCount();
    take();
}

bool MailFixture::waitFor(const std::function<bool()>& done) {
    return testsupport::FrameStepper().waitFor([&] {
        app_->pump();
        return done();
    });
}

Lines MailFixture::until(const std::string& last) {
    waitFor([&] {
        return std::find(recorder_->lines.begin() + static_cast<long>(read_), recorder_->lines.end(), last) !=
               recorder_->lines.end();
    });
    return take();
}

Lines MailFixture::lines(std::size_t count) {
    waitFor([&] { return recorder_->lines.size() - read_ >= count; });
    return take();
}

Lines MailFixture::take() {
    Lines fresh(recorder_->lines.begin() + static_cast<long>(read_), recorder_->lines.end());
    read_ = recorder_->lines.size();
    return fresh;
}

std::vector<std::string> MailFixture::sent(std::size_t count) {
    return testsupport::sent::since(*server_, seen_, count);
}

::testing::AssertionResult MailFixture::nothingSent() {
    return testsupport::sent::nothingBeforeMarker(proxy_, *server_, seen_);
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
