/*
 * Opens the fusion room and checks that a teaching tip appears once on three of its tabs. A
 * property is set and the room event sent; then the tabs are walked in order, and on each the tip
 * is looked up under its owner node, tapped away, and the message sent to the server is compared
 * byte for byte. The expected bits pile up from tab to tab, so the order of the walk matters. A
 * second walk over the same tabs finds no tip.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Game/CommonUI/Views/HTabView.h"
#include "Game/Teach/HTipTeachLayer.h"
#include "Game/View/Cards/HFDeckView.h"
#include "Game/View/Cards/HFusionRoomLayer.h"
#include "facade/Facade.h"
#include "game/Teach/TipSupport.h"
#include "game/View/Cards/FusionRoomFixture.h"
#include "support/LabelQuery.h"
#include "support/NodeQuery.h"
#include "support/ScreenPicture.h"

namespace cardtest {
namespace {

using testsupport::MessageBuilder;

class GameFusionRoomTips : public FusionRoomFixture {};

// The mix, break-down and melting tabs each show their tip once, over the card list or the melting view;
// the tap that closes one reports the seen bits.
TEST_F(GameFusionRoomTips, EachTabShowsItsTipOnceAndTheTapReportsIt) {
    ASSERT_TRUE(tipteach::addTexts());
    setProp(86, 7);
    mvc::Facade::getInstance()->sendNotification("FUSIONROOM_CS_EVENT", nullptr, "0");
    run(0.2f);
    app_->pump();
    // Holds the head of the message and its 16-bit field but not the value, so it matches a report
    // whatever bits that report carries.
    const std::string teachFlag = MessageBuilder::message(5, 5).u16(4336).bytes();
    struct Case {
        int tab;
        int text;
        std::uint32_t reported;
    };
    // Each value keeps the bits of the tab before it: 0x1007, then 0x2000 more gives 0x3007, then
    // 0x4000 more gives 0x7007. Reordering the rows would break the expectations.
    const Case cases[] = {{HFusionRoomLayer::kTabMix, 10125, 0x1007},
                          {HFusionRoomLayer::kTabBreakDown, 10126, 0x3007},
                          {HFusionRoomLayer::kTabMelting, 10127, 0x7007}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        if (c.tab != HFusionRoomLayer::kTabMix) {
            room_->getTabView()->openTab(c.tab);
            run(0.05f);
            app_->pump();
        }
        // The melting tab hangs its tip on the tab's content, the two others on the deck view.
        eng::Node* owner = c.tab == HFusionRoomLayer::kTabMelting
                               ? room_->tabContent()
                               : static_cast<eng::Node*>(room_->getDeckView());
        ASSERT_NE(owner, nullptr);
        eng::Node* tip = owner->getChildByTag(HTipTeachLayer::kTag);
        ASSERT_NE(tip, nullptr);
        EXPECT_NE(testsupport::LabelQuery::findByText(tip, tipteach::text(c.text)), nullptr);
        testsupport::ScreenPicture::save("tip-tab-" + std::to_string(c.tab));
        touch.tap(eng::Point(480, 320));
        run(0.05f);
        EXPECT_EQ(owner->getChildByTag(HTipTeachLayer::kTag), nullptr);
        // Other traffic is filtered out. Comparing the whole list then demands exactly one report
        // for the tap.
        std::vector<std::string> flags;
        for (const std::string& frame : sentUpToMarker())
            if (frame.compare(0, teachFlag.size(), teachFlag) == 0) flags.push_back(frame);
        EXPECT_EQ(
            flags,
            (std::vector<std::string>{MessageBuilder::message(5, 5).u16(4336).u32(c.reported).bytes()}));
    }
    // Chosen again, no tab shows its tip.
    for (const Case& c : cases) {
        room_->getTabView()->openTab(c.tab);
        run(0.05f);
        app_->pump();
        for (eng::Node* owner : {static_cast<eng::Node*>(room_->getDeckView()), room_->tabContent()})
            EXPECT_TRUE(!owner || !owner->getChildByTag(HTipTeachLayer::kTag)) << c.tab;
    }
}

}  // namespace
}  // namespace cardtest
