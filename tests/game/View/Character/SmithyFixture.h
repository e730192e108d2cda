#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Game/Command/Character/HWorkSkillCommand.h"
#include "Game/Command/Objects/HContainerCommand.h"
#include "Game/Command/Objects/HMainActionCommand.h"
#include "game/CommonUI/GoodsScreenFixture.h"
#include "support/FixtureGameServer.h"
#include "support/MessageBuilder.h"
#include "support/SentRequests.h"
#include "support/TestGameApp.h"

class HSocketProxy;

namespace smithy {

// Goods of the smithy fixture, besides those of the goods fixture.
enum SmithyGoods {
    kStone1 = 6001,    // strengthening stone, rank 1
    kStone2 = 6002,    // rank 2
    kStone3 = 6003,    // rank 3
    kStone4 = 6004,    // rank 4
    kSword = 6101,     // equipment of rank 2, max strengthen 19, synthesis into 6102 at 2500
    kGreatSword = 6102, // rank 3, max strengthen 25, no next equipment
    kRecipeScroll = 6201,  // recipe scroll (kind 3, sub-class 2) of rank 2 for recipe 31 (rune 6301)
    kRareScroll = 6202,    // rank 4, recipe 32 (rune 6302)
    kLostScroll = 6203,    // a recipe scroll without a recipe
    kFireRune = 6301,      // rune (equipment of sub-class 10)
    kIceRune = 6302,
};

// The goods fixture with the smithy's tables (strengthen levels 0 to 19, three stone offers and one of
// another goods type, two recipes), an equipment container (902, 75 places) beside the bag (901), the hero's
// container ids, gold, silver and crystal set, the work-skill, thing-action and container commands bound,
// and a socket proxy connected to a fixture game server that records every request.
class SmithyFixture : public commonui::GoodsScreenFixture {
protected:
    static constexpr unsigned int kEquipId = 902;

    void SetUp() override;
    void TearDown() override;
    std::string moreSql() const override;

    // Requests sent since the last call, waiting for at least `count` of them.
    std::vector<std::string> sent(std::size_t count = 0);
    // Success when nothing was sent since the last call: a marker request sent now is the next frame.
    ::testing::AssertionResult nothingSent();
    // A fresh fixture server takes the connection and sends the messages (ids and bodies); the client pumps
    // until `done` holds (false when it never did). Later requests go to that server.
    bool serverSends(const std::vector<testsupport::MessageBuilder>& messages, const std::function<bool()>& done);
    // A work-skill reply with its operation.
    static testsupport::MessageBuilder workSkill(uint16_t operation);
    // A container message (5, 7) of one slot.
    static testsupport::MessageBuilder containerSlot(unsigned int container, unsigned int uid, int location);
    IContainer* equipment() const { return equipment_; }
    static void setProp(int id, int value);
    // Frames until the time passed.
    void frames(int count);

    HSocketProxy* proxy_ = nullptr;

private:
    bool connectTo(testsupport::FixtureGameServer* server);

    std::unique_ptr<testsupport::FixtureGameServer> server_;
    std::unique_ptr<testsupport::TestGameApp> app_;
    std::size_t seen_ = 0;
    std::size_t received_ = 0;
    IContainer* equipment_ = nullptr;
    HWorkSkillCommand workSkill_;
    HMainActionCommand action_;
    HContainerCommand container_;
};

using testsupport::hex;

}  // namespace smithy
