/*
 * Runs the client against a scripted loopback server and lets tests read what comes out on both
 * sides. A derived fixture calls setUpWorld, then listen, then logInAs. After that the waiting
 * methods step frames, pump the app and hand out recorder lines that no earlier call returned.
 * read_ marks how far the lines have been handed out, and seen_ is the matching mark for the
 * client's frames.
 */
#include "game/Command/Social/SocialFixture.h"

#include <algorithm>

#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/Config/Core/CDataCenter.h"
#include "Game/Config/Settings/HConfig.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/Model/Objects/ThingTable.h"
#include "Game/Model/Objects/ThingTableProxy.h"
#include "Game/Teach/TeachManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/platform/FileUtils.h"
#include "facade/Facade.h"
#include "support/FrameStepper.h"
#include "support/HeroReset.h"
#include "support/MessageBuilder.h"
#include "support/SentRequests.h"

namespace socialtest {

std::string heroRecord(int actorId, const std::string& name) {
    // The id sits little-endian in bytes 4 to 7 and the name starts at byte 8: id 7 puts 7 in byte
    // 4 and zeros in 5 to 7. The replace overwrites as many bytes as the name has, so the record
    // keeps its size as long as the name fits behind offset 8.
    std::string record(Hero::kPrivateRecordSize, '\0');
    for (int i = 0; i < 4; ++i) record[static_cast<std::size_t>(4 + i)] = static_cast<char>(actorId >> (8 * i));
    record.replace(8, name.size(), name);
    return record;
}

void SocialFixture::setUpWorld(const std::string& sql, mvc::Proxy* own) {
    mvc::Facade::destroyInstance();
    eng::FileUtils* files = eng::FileUtils::getInstance();
    // Copied before the data centre is built and added back after it, so files under the earlier
    // paths can still be found.
    const std::vector<std::string> paths = files->getSearchPaths();
    centre_ = std::make_unique<gameconfig::DataCentre>(sql, true);
    // The localized texts of the build's resources.
    for (const std::string& path : paths) files->addSearchPath(path, false);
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
    facade->registerProxy(own);
    // One command object serves both names. It is a member of the fixture, so TearDown destroys
    // the facade while the command still exists.
    facade->registerCommand(HMainContextCommand::PRIVATE_NAME, &contextCommand_);
    facade->registerCommand(HMainContextCommand::PUBLIC_NAME, &contextCommand_);
}

void SocialFixture::listen(LineRecorder* recorder) {
    lineRecorder_ = recorder;
    read_ = 0;
    mvc::Facade::getInstance()->registerMediator(recorder);
}

void SocialFixture::TearDown() {
    // No server exists if the test never logged in. The failures are read here because the reset
    // below discards them.
    if (server_) {
        for (const std::string& failure : server_->failures()) ADD_FAILURE() << "fixture server: " << failure;
    }
    mvc::Facade::destroyInstance();
    server_.reset();
    TeachManager::destroyInstance();
    HConfig::destroyInstance();
    ThingTable::getInstance()->clear();
    CDataCenter::GetInstance()->clear();
    testsupport::resetHero();
    // Drained while app_, containers_ and centre_ still exist, so objects that die here can still
    // reach them.
    eng::AutoreleasePool::getInstance()->drain();
    app_.reset();
    containers_.reset();
    centre_.reset();
    HLocalizedStringGetter::reset();
    EngineFixture::TearDown();
}

void SocialFixture::logInAs(const std::string& name, int id, uint32_t uid, const std::string& record,
                            const std::function<void(testsupport::FixtureGameServer&)>& script) {
    server_ = std::make_unique<testsupport::FixtureGameServer>();
    server_->loginHandshake({{name, id, {0, 0, 0}}});
    server_->sendFrame(testsupport::MessageBuilder::message(5, 1).u32(uid).u16(1).u16(0).raw(record).bytes());
    if (script) script(*server_);
    server_->start();
    HConfig::getInstance()->SetServerIP("127.0.0.1", server_->port());
    proxy_->connect();
    // uid must differ from the one a reset hero reports, or the wait ends before the record has
    // come.
    ASSERT_TRUE(testsupport::FrameStepper().waitFor([this, uid] {
        app_->pump();
        return Hero::getInstance()->getUID() == uid;
    })) << ::testing::PrintToString(server_->failures());
}

Lines SocialFixture::until(const std::string& last) {
    // The search starts at read_, so an equal line handed out earlier does not end the wait. A
    // timeout is not reported here: the caller gets the lines so far, and its comparison shows the
    // gap.
    testsupport::FrameStepper().waitFor([&] {
        app_->pump();
        return std::find(lineRecorder_->lines.begin() + static_cast<long>(read_), lineRecorder_->lines.end(),
                         last) != lineRecorder_->lines.end();
    });
    return take();
}

Lines SocialFixture::lines(std::size_t count) {
    waitFor([&] { return lineRecorder_->lines.size() - read_ >= count; });
    return take();
}

bool SocialFixture::waitFor(const std::function<bool()>& done) {
    return testsupport::FrameStepper().waitFor([&] {
        app_->pump();
        return done();
    });
}

Lines SocialFixture::take() {
    // With 5 lines and read_ at 3, this returns the last two and moves read_ to 5, so a second
    // call returns nothing.
    Lines fresh(lineRecorder_->lines.begin() + static_cast<long>(read_), lineRecorder_->lines.end());
    read_ = lineRecorder_->lines.size();
    return fresh;
}

std::vector<std::string> SocialFixture::sent(std::size_t count) {
    return testsupport::sent::since(*server_, seen_, count);
}

::testing::AssertionResult SocialFixture::nothingSent() {
    return testsupport::sent::nothingBeforeMarker(proxy_, *server_, seen_);
}

}  // namespace socialtest
