/*
 * Sends container open and close requests and album award requests over a connected proxy, then
 * compares the messages that went out with hand-built ones. The manager checks its own containers
 * first, so a repeated, unknown or pointless request produces no traffic. Once the connection
 * closes, and again once the facade is gone, the same calls must leave the container closed.
 */
#include "Game/Model/Objects/CContainerMgr.h"
#include "Game/Model/Objects/CardManualPart.h"
#include "Game/Model/Objects/IContainer.h"
#include "net/ConnectedProxy.h"
#include "support/MessageBuilder.h"

namespace {

using testsupport::MessageBuilder;

class GameThingRequestTest : public testsupport::ConnectedProxyFixture {
protected:
    void TearDown() override {
        manager_.reset();
        ConnectedProxyFixture::TearDown();
    }
    std::unique_ptr<CContainerMgr> manager_ = std::make_unique<CContainerMgr>();
};

TEST_F(GameThingRequestTest, ContainersAndAwardsAskTheServerOnceAndOnlyWhenConnected) {
    IContainer* bag = manager_->CreateContainer(901, 75, true, true, 1);
    manager_->CreateContainer(900, 75, true, true, 1);
    CardManualPart* album = CardManualPart::create();

    manager_->requestOpen(901);
    manager_->requestOpen(901);
    manager_->requestOpen(555);
    manager_->requestClose(900);  // not open
    EXPECT_FALSE(album->takeAward(0));
    EXPECT_FALSE(album->takeAward(-3));
    EXPECT_TRUE(album->takeAward(2));
    // Seven requests give two messages: the repeated open of 901, the unknown 555, the close of
    // 900 and awards 0 and -3 add nothing.
    EXPECT_EQ(sent(2), (std::vector<std::string>{MessageBuilder::message(5, 7).u16(5).u32(901).bytes(),
                                                 MessageBuilder::message(5, 5).u16(4399).i32(2).bytes()}));
    EXPECT_TRUE(bag->GetOpen());

    manager_->requestClose(901);
    manager_->requestClose(901);
    manager_->requestOpen(900);
    // In the container message the first u16 tells the direction: 5 opens, 6 closes.
    EXPECT_EQ(sent(2), (std::vector<std::string>{MessageBuilder::message(5, 7).u16(6).u32(901).bytes(),
                                                 MessageBuilder::message(5, 7).u16(5).u32(900).bytes()}));
    EXPECT_FALSE(bag->GetOpen());

    // Without a connection nothing goes out and the container stays closed.
    proxy_->doClosed();
    manager_->requestOpen(901);
    EXPECT_FALSE(bag->GetOpen());
    EXPECT_FALSE(album->takeAward(2));
    mvc::Facade::destroyInstance();
    manager_->requestOpen(901);
    EXPECT_FALSE(bag->GetOpen());
}

}  // namespace
