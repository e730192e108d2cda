/*
 * Drives the port screen and its slider through real taps, drags and notifications, and checks
 * what is shown and which requests go out. In the port tests a tap on the expedition button only
 * produces a request; the server's answer is played by started() and ended(), which send the
 * MATOU_OPERATE notification that the mediator and layer react to. The expedition lives in the
 * mediator, so it outlasts closing the screen, while selection, clock and result are read from the
 * layer. The hero's properties decide which islands are locked, and they are set before the screen
 * is shown. The slider tests leave the port out and record the values reported to a delegate.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/Config/Castle/JostIslandInfo.h"
#include "Game/Model/Objects/ArrayVO.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/Model/Objects/ThingActionVO.h"
#include "Game/Teach/HTipTeachLayer.h"
#include "game/Teach/TipSupport.h"
#include "Game/View/Hall/HPortLayer.h"
#include "Game/View/Hall/HPortMediator.h"
#include "Game/View/Hall/JostSliderView.h"
#include "engine/base/String.h"
#include "engine/platform/Image.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/graphics/Sprite.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/scene/Director.h"
#include "facade/Facade.h"
#include "facade/Notification.h"
#include "game/View/Hall/CampaignFixture.h"
#include "support/LabelQuery.h"
#include "support/NodeQuery.h"
#include "support/ScreenPicture.h"

namespace {

using campaign::MessageBuilder;
using testsupport::LabelQuery;
using testsupport::NodeQuery;
using Names = std::vector<std::string>;

// Builds one row of the island table. Every value is quoted, numbers included, and the texts are
// inserted unescaped, so they must not contain an apostrophe. An island is spread over several
// rows with the same id, each carrying one param with its star and value, or a luck number with
// its picture.
std::string islandRow(int id, int type, const std::string& name, int port, int hours, const std::string& pic,
                      int level, const std::string& param, int star, int value, int luck = 0,
                      const std::string& luckPic = "") {
    return "INSERT INTO ChuZhengMaTou VALUES ('" + std::to_string(id) + "', '" + std::to_string(type) + "', '" + name +
           "', '" + std::to_string(port) + "', '" + std::to_string(hours) + "', '0', '" + pic + "', '0', '" +
           std::to_string(level) + "', '" + param + "', '" + std::to_string(star) + "', '" + std::to_string(value) +
           "', '" + std::to_string(luck) + "', '', '', '" + luckPic + "');";
}

class GamePort : public campaign::CampaignFixture {
protected:
    std::string sql() const override {
        // Island 11 needs port level 3 and lasts 2 hours at most. Its three reward rows differ in
        // their stars, 1, 2 and 3, so a mix-up of the rewards would show; the fourth row only adds
        // luck 7.
        return islandRow(11, 1, "Coast", 3, 2, "czgkdt", 0, "exp", 1, 10) +
               islandRow(11, 1, "Coast", 3, 2, "czgkdt", 0, "silver", 2, 10) +
               islandRow(11, 1, "Coast", 3, 2, "czgkdt", 0, "crystal", 3, 10) +
               islandRow(11, 1, "Coast", 3, 2, "czgkdt", 0, "x", 0, 0, 7, "luck_seven") +
               islandRow(12, 2, "Exchange", 0, 4, "exchange", 0, "convertype", 0, 3) +
               islandRow(12, 2, "Exchange", 0, 4, "exchange", 0, "max", 0, 1000) +
               islandRow(12, 2, "Exchange", 0, 4, "exchange", 0, "rate", 0, 150) +
               islandRow(13, 1, "Mountain", 0, 6, "cangjingzhihu", 30, "exp", 4, 10);
    }
    void SetUp() override {
        CampaignFixture::SetUp();
        picture("port_background.jpg", 960, 640, 0x203040);
        // Every island's picture must exist under its pic name, including the one of island 1,
        // which is not among the rows above.
        for (const char* island : {"sampleisland", "czgkdt", "exchange", "cangjingzhihu"})
            picture(std::string(island) + ".jpg", 222, 98, 0x407060);
        picture("port_button_expedition.png", 180, 60, 0x30a040);
        picture("port_button_end.png", 180, 60, 0xa04030);
        picture("tower_button_taopaigenghuan.png", 120, 50, 0x506070);
        picture("task_btn_close_n.png", 60, 60, 0xa03030);
        picture("port_slider_background.png", 220, 20, 0x303030);
        picture("port_slider_button_2.png", 20, 30, 0xe0e0e0);
        picture("port_slider_button_1.png", 30, 30, 0x808080);
        picture("castle_icon_lock.png", 24, 24, 0xc0c0c0);
        picture("luck_seven.png", 80, 80, 0xe0c040);
        picture("FrameEffect.png", 40, 40, 0xf0d040);
        Hero* hero = Hero::getInstance();
        hero->setPropNum(33, 4);   // shown level 5
        hero->setPropNum(97, 5);   // port level
        // The hero's properties are set before this so that the screen never sees another level.
        layer_ = addScreenWithMediator<HPortLayer, HPortMediator>(0);
        // With the tip marked as seen, the taps of the other tests reach the port itself instead
        // of the tip lying over it. The test of the tip turns this off again.
        tipteach::setSeen(7, true);
    }
    // The cast is unchecked, so this may only be used while the port's mediator is registered
    // under its NAME.
    HPortMediator* mediator() {
        return static_cast<HPortMediator*>(mvc::Facade::getInstance()->retrieveMediator(HPortMediator::NAME));
    }
    // Plays the server's word that an expedition is running. The order counts: island first, then
    // the minutes already spent.
    void started(int island, int minutes) {
        ArrayVO* values = ArrayVO::create();
        values->Add(island);
        values->Add(minutes);
        mvc::Facade::getInstance()->sendNotification("MATOU_OPERATE", values, "MATOU_OPERATE_TYPE_START");
    }
    // Passes the address of its own parameter, so the record exists only until the notification
    // returns. A receiver that wants it later has to copy it.
    void ended(MatouEndVO record) {
        mvc::Facade::getInstance()->sendNotification("MATOU_OPERATE", &record, "MATOU_OPERATE_TYPE_END");
    }
    // A failed assertion here returns only from this helper and the test goes on, which is why
    // tests check the selected island after tapping where it matters.
    void tapIsland(int id) {
        JostPortView* tile = layer_->getIslandsView()->tileOf(id);
        ASSERT_NE(nullptr, tile);
        const eng::Rect box = NodeQuery::worldBoundingBox(tile);
        touch.tap(eng::Point(box.getMidX(), box.getMidY()));
    }
    std::string clock() {
        return LabelQuery::textOf(NodeQuery::findByTag(layer_->getTimeNode(), HPortLayer::kClockLabelTag));
    }
    // The expected bytes of a start request. The amount is what the slider would spend; for an
    // island without conversion it is 0.
    static std::string start(int island, int amount) {
        return MessageBuilder::message(5, 5).u16(4356).u8(1).i32(island).i32(amount).bytes();
    }
    // The end request names no island, so it differs from a start in its last byte and carries
    // nothing after it.
    static std::string end() { return MessageBuilder::message(5, 5).u16(4356).u8(2).bytes(); }
    std::string text(const char* key) { return HLocalizedStringGetter::getStringByKey(key); }

    HPortLayer* layer_ = nullptr;
};

TEST_F(GamePort, IslandsAreSortedLockedLastAndTheFirstIsSelected) {
    // Has to happen before the screen is shown, since SetUp marked the tip as seen.
    tipteach::setSeen(7, false);
    ASSERT_TRUE(tipteach::addTexts());
    send("ShowHPortLayer_E");
    ASSERT_TRUE(layer_->isShowUI());
    // The port's one-time tip comes first with its two texts; the tap after the second takes it away and
    // reports it seen.
    eng::Node* tip = layer_->getChildByTag(HTipTeachLayer::kTag);
    ASSERT_NE(nullptr, tip);
    EXPECT_NE(nullptr, LabelQuery::findByText(tip, tipteach::text(10128)));
    testsupport::ScreenPicture::save("tip-1");
    touch.tap(eng::Point(480, 320));
    run(0.1f);
    // The same node must still be there: the first tap changes the text and does not replace the
    // tip.
    ASSERT_EQ(tip, layer_->getChildByTag(HTipTeachLayer::kTag));
    EXPECT_NE(nullptr, LabelQuery::findByText(tip, tipteach::text(10129)));
    testsupport::ScreenPicture::save("tip-2");
    touch.tap(eng::Point(480, 320));
    run(0.1f);
    EXPECT_EQ(nullptr, layer_->getChildByTag(HTipTeachLayer::kTag));
    EXPECT_EQ(sent(1), (std::vector<std::string>{MessageBuilder::message(5, 5).u16(4336).i32(0x8000).bytes()}));
    std::vector<int> order;
    eng::Array* list = layer_->getIslandInfoList();
    for (std::size_t i = 0; i < list->count(); ++i) order.push_back(static_cast<JostIslandInfo*>(list->objectAtIndex(i))->islandId);
    // The first three are open at level 5 and port level 5 and come in order of id; 13 stands last
    // because it is locked.
    EXPECT_EQ(order, (std::vector<int>{1, 11, 12, 13}));
    EXPECT_EQ(layer_->getSelectedIslandID(), 1);
    EXPECT_TRUE(layer_->getExpeditionButton()->isEnabled());
    // The level-locked island stays selectable but cannot be sent to.
    tapIsland(13);
    EXPECT_EQ(layer_->getSelectedIslandID(), 13);
    EXPECT_FALSE(layer_->getExpeditionButton()->isEnabled());
    // Tapping the disabled button proves that the lock also holds back the request, not just the
    // look of the button.
    tapNode(layer_->getExpeditionButton());
    EXPECT_TRUE(nothingSent());
    // A port-locked island is open at port level 5.
    JostIslandInfo* coast = layer_->getIslandInfoByID(11);
    EXPECT_FALSE(coast->locked);
    // Index 2 is the crystal row, the third reward of island 11, with 3 stars.
    EXPECT_EQ(coast->stars[2], 3);
    // The screen is taken away and shown again because the lock is expected to follow the port
    // level at the time of showing. With level 2 against the needed 3 the island is now locked.
    send("RemoveHPortLayer_E");
    Hero::getInstance()->setPropNum(97, 2);
    send("ShowHPortLayer_E");
    EXPECT_TRUE(layer_->getIslandInfoByID(11)->locked);
    EXPECT_EQ(layer_->getIslandInfoByID(11)->needPortLevel, 3);
}

TEST_F(GamePort, ExpeditionsStartRepeatAndEndWithTheServer) {
    send("ShowHPortLayer_E");
    tapIsland(11);
    run(0.3f);
    testsupport::ScreenPicture::save("port-island");
    tapNode(layer_->getExpeditionButton());
    // The coast has no conversion, so the amount sent is 0.
    EXPECT_EQ(sent(1), Names{start(11, 0)});
    EXPECT_FALSE(layer_->isRunning()) << "running only once the server says so";
    started(11, 15);
    EXPECT_TRUE(layer_->isRunning());
    // Read straight after the notification with no time run in between, so the clock shows exactly
    // the 15 minutes given.
    EXPECT_EQ(clock(), text("AccumulatedAdventureTime") + ":              00:15:00");
    // A repeated start keeps it running and restarts the clock from the new minutes.
    started(11, 20);
    EXPECT_TRUE(layer_->isRunning());
    EXPECT_EQ(clock(), text("AccumulatedAdventureTime") + ":              00:20:00");
    run(0.3f);
    testsupport::ScreenPicture::save("port-running");
    // Leaving is allowed; the mediator keeps the expedition and the clock comes back on reopening.
    tapNode(NodeQuery::findByTag(layer_, HPortLayer::kCloseTag));
    EXPECT_FALSE(layer_->isShowUI());
    // The screen is closed here, so this can only come from the mediator.
    EXPECT_EQ(mediator()->getIsland(), 11);
    send("ShowHPortLayer_E");
    EXPECT_TRUE(layer_->isRunning());
    EXPECT_EQ(layer_->getSelectedIslandID(), 11);
    EXPECT_EQ(clock(), text("AccumulatedAdventureTime") + ":              00:20:00");
    // Ending: the request, then the result with the luck picture.
    tapNode(layer_->getExpeditionButton());
    EXPECT_EQ(sent(1), Names{end()});
    // The record holds island, type, luck, percent, minutes and then three amounts. At 150 percent
    // the amounts 100, 200 and 300 become 150, 300 and 450, and luck 7 matches the island's luck
    // row.
    ended(MatouEndVO{{11, 1, 7, 150, 10, 100, 200, 300}});
    EXPECT_FALSE(layer_->isRunning());
    EXPECT_EQ(mediator()->getIsland(), 0);
    eng::Node* result = NodeQuery::findByTag(layer_->getTimeNode(), HPortLayer::kResultTag);
    ASSERT_NE(nullptr, result);
    EXPECT_EQ(LabelQuery::textOf(result->getChildByTag(2)),
              text("Get") + text("Experience") + ": 150 \n" + text("Get") + text("Silver") + ": 300 \n" + text("Get") +
                  text("Crystal") + ": 450");
    EXPECT_NE(nullptr, layer_->getChildByTag(HPortLayer::kLuckTag));
    run(0.3f);
    testsupport::ScreenPicture::save("port-result");
    // Back after 9 minutes: no rewards.
    started(11, 0);
    // The same record as before except for 9 minutes instead of 10, so the time alone decides that
    // nothing is paid.
    ended(MatouEndVO{{11, 1, 7, 150, 9, 100, 200, 300}});
    EXPECT_FALSE(layer_->isRunning());
    // This also shows that the result drawn by the earlier return has gone.
    EXPECT_EQ(nullptr, NodeQuery::findByTag(layer_->getTimeNode(), HPortLayer::kResultTag));
}

TEST_F(GamePort, TheDeckButtonOpensTheDeckManager) {
    send("ShowHPortLayer_E");
    eng::Node* deck = NodeQuery::findByTag(layer_, HPortLayer::kDeckTag);
    ASSERT_NE(nullptr, deck);
    tapNode(deck);
    // The button is judged by the notifications heard after the tap, so the deck screen itself
    // need not exist.
    const Names names = heardNames();
    EXPECT_NE(std::find(names.begin(), names.end(), "DECK_GET_DECKITEMS"), names.end());
    // Without a default deck no deck labels are drawn.
    send("DECK_REAL_UPDATE");
    EXPECT_EQ(nullptr, layer_->getChildByTag(HPortLayer::kDeckNameTag));
}

TEST_F(GamePort, TheClockStopsAtTheIslandsMaximumHours) {
    send("ShowHPortLayer_E");
    started(11, 500);  // 2 hours at most
    // 500 minutes would be 8 hours 20 minutes; the island's 2 hours cut this to 7200 seconds.
    EXPECT_EQ(layer_->getElapsedSeconds(), 2 * 3600);
    EXPECT_EQ(clock(), text("AccumulatedAdventureTime") + ":              02:00:00");
    // Long enough for a whole second to pass, so a clock that still counted would go beyond the
    // cap.
    run(1.5f);
    EXPECT_EQ(layer_->getElapsedSeconds(), 2 * 3600);
}

TEST_F(GamePort, AConversionIslandSpendsTheSliderAmount) {
    send("ShowHPortLayer_E");
    tapIsland(12);
    JostSliderView* slider = layer_->getSlider();
    ASSERT_NE(nullptr, slider);
    // The slider starts at its right end, so the full maximum of 1000 is offered at first.
    EXPECT_FLOAT_EQ(slider->getPercent(), 1.0f);
    EXPECT_EQ(layer_->getAmount(), 1000);
    const std::string spend = text("Spend");
    // 1000 at 150 percent gives 1500. The search is for a part of the label, because more text may
    // stand around it.
    EXPECT_NE(LabelQuery::textOf(layer_->getConversionLabel()).find(spend + "      1000," + text("GetAtLeast") + "     1500,"),
              std::string::npos);
    run(0.3f);
    // The text and its two icons lie on the screen.
    const float winWidth = eng::Director::getInstance()->getWinSize().width;
    eng::LabelTTF* conversion = layer_->getConversionLabel();
    ASSERT_NE(nullptr, conversion);
    EXPECT_GE(testsupport::NodeQuery::worldBoundingBox(conversion).getMinX(), 0.0f);
    // The icons are children of the label and lie beside its text, so the label's own box does not
    // cover them and each needs its own check against the right edge.
    ASSERT_EQ(2u, conversion->getChildrenCount());
    for (eng::Ref* child : *conversion->getChildren())
        EXPECT_LE(testsupport::NodeQuery::worldBoundingBox(static_cast<eng::Node*>(child)).getMaxX(), winWidth);
    testsupport::ScreenPicture::save("port-conversion");
    slider->setPercent(0.5f);
    // Half of 1000 is 500, and at 150 percent that brings 750. The label must follow the slider
    // without the screen being reopened.
    EXPECT_EQ(layer_->getAmount(), 500);
    EXPECT_NE(LabelQuery::textOf(layer_->getConversionLabel()).find("     750,"), std::string::npos);
    tapNode(layer_->getExpeditionButton());
    EXPECT_EQ(sent(1), Names{start(12, 500)});
    // Nothing to spend: no request.
    slider->setPercent(0);
    tapNode(layer_->getExpeditionButton());
    EXPECT_TRUE(nothingSent());
    // The conversion result.
    started(12, 30);
    // For a conversion the last three figures are the amount gained, the amount spent and the
    // amount taken along. Tag 4 shows 600 at 100 percent, tag 5 the 100 spent, and tag 3 what is
    // left over: 500 - 100 = 400.
    ended(MatouEndVO{{12, 2, 0, 100, 30, 600, 100, 500}});
    eng::Node* result = NodeQuery::findByTag(layer_->getTimeNode(), HPortLayer::kResultTag);
    ASSERT_NE(nullptr, result);
    EXPECT_EQ(LabelQuery::textOf(result->getChildByTag(3)->getChildByTag(1)), "400");
    EXPECT_EQ(LabelQuery::textOf(result->getChildByTag(4)->getChildByTag(1)), "600");
    EXPECT_EQ(LabelQuery::textOf(result->getChildByTag(5)->getChildByTag(1)), "100");
}

TEST_F(GamePort, AResultIsDrawnForTheIslandOfTheServersRecord) {
    send("ShowHPortLayer_E");
    // The conversion island returns while the coast is selected: its icons, not none.
    started(12, 30);
    // Another island can be selected while an expedition runs, so the selection must not be used
    // to tell which island returns.
    tapIsland(11);
    ASSERT_EQ(layer_->getSelectedIslandID(), 11);
    ended(MatouEndVO{{12, 2, 0, 100, 30, 600, 100, 500}});
    eng::Node* result = NodeQuery::findByTag(layer_->getTimeNode(), HPortLayer::kResultTag);
    ASSERT_NE(nullptr, result);
    ASSERT_NE(nullptr, result->getChildByTag(3));
    EXPECT_EQ(LabelQuery::textOf(result->getChildByTag(3)->getChildByTag(1)), "400");
    EXPECT_EQ(LabelQuery::textOf(result->getChildByTag(4)->getChildByTag(1)), "600");
    // The record's luck is 0, and the selected coast's own luck must not slip in.
    EXPECT_EQ(nullptr, layer_->getChildByTag(HPortLayer::kLuckTag));
    // The coast returns with its luck while the exchange is selected: the coast's luck picture.
    started(11, 30);
    tapIsland(12);
    ASSERT_EQ(layer_->getSelectedIslandID(), 12);
    // Luck 7 belongs to island 11. Looked up on the selected exchange, which has no luck row, it
    // would find no picture.
    ended(MatouEndVO{{11, 1, 7, 100, 30, 10, 20, 30}});
    EXPECT_NE(nullptr, layer_->getChildByTag(HPortLayer::kLuckTag));
}

TEST_F(GamePort, TheServersLargestFiguresAreShownWhole) {
    constexpr int kMax = 2147483647;
    send("ShowHPortLayer_E");
    // Minutes far past the island's hours: the clock sits at its cap.
    started(11, kMax);
    // The minutes times 60 do not fit in 32 bits, so the cap must be applied without an overflow
    // on the way to seconds.
    EXPECT_EQ(layer_->getElapsedSeconds(), 2 * 3600);
    EXPECT_EQ(clock(), text("AccumulatedAdventureTime") + ":              02:00:00");
    // The mediator keeps the server's figure uncapped; only the clock is limited.
    EXPECT_EQ(mediator()->getMinutes(), kMax);
    struct Case {
        MatouEndVO record;
        int tag;
        // A null text selects the check of the whole reward and time labels; otherwise this is the
        // number expected beside the icon under the tag.
        const char* shown;
    };
    // At 150 percent 2147483647 gives 3221225470.5, shown with the fraction cut off. The left-over
    // amount is 2147483647 - (-5) = 2147483652. Both lie above the largest int.
    const Case cases[] = {
        // Amount times percent and the spent minutes in seconds pass 32 bits.
        {MatouEndVO{{11, 1, 0, 200, kMax, kMax, 1, 1}}, 2, nullptr},
        {MatouEndVO{{12, 2, 0, 150, 30, kMax, -5, kMax}}, 4, "3221225470"},
        {MatouEndVO{{12, 2, 0, 150, 30, kMax, -5, kMax}}, 3, "2147483652"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        // Each return is given a running expedition of its own island first, so no case depends on
        // what the one before left behind.
        started(c.record.values[0], 10);
        ended(c.record);
        eng::Node* result = NodeQuery::findByTag(layer_->getTimeNode(), HPortLayer::kResultTag);
        ASSERT_NE(nullptr, result);
        ASSERT_NE(nullptr, result->getChildByTag(c.tag));
        if (c.shown) {
            EXPECT_EQ(LabelQuery::textOf(result->getChildByTag(c.tag)->getChildByTag(1)), c.shown);
        } else {
            // At 200 percent the experience is twice 2147483647, and the two amounts of 1 become
            // 2.
            EXPECT_EQ(LabelQuery::textOf(result->getChildByTag(c.tag)),
                      text("Get") + text("Experience") + ": 4294967294 \n" + text("Get") + text("Silver") + ": 2 \n" +
                          text("Get") + text("Crystal") + ": 2");
            // Unlike the clock, the returned time is not capped: 2147483647 minutes are 35791394
            // hours and 7 minutes.
            EXPECT_EQ(LabelQuery::textOf(result->getChildByTag(1)),
                      text("HookExpeditionReturned") + "!\n" + text("AccumulatedHangTime") + ":35791394:07:00");
        }
    }
}

TEST_F(GamePort, ALogOutForgetsTheRunningExpedition) {
    send("ShowHPortLayer_E");
    started(11, 15);
    ASSERT_TRUE(layer_->isRunning());
    send("LOGOUT_CLEARDATA");
    EXPECT_FALSE(layer_->isShowUI());
    // Island 0 stands for no expedition, the same value the mediator holds after a normal return.
    EXPECT_EQ(mediator()->getIsland(), 0);
    EXPECT_EQ(mediator()->getMinutes(), 0);
    // The next account opens the port with nothing running.
    send("ShowHPortLayer_E");
    EXPECT_FALSE(layer_->isRunning());
    // With nothing running, the selection falls back to the first island of the sorted list
    // instead of staying on 11.
    EXPECT_EQ(layer_->getSelectedIslandID(), 1);
}

// The slider alone, on the root node.
class GameJostSlider : public commonui::ScreenFixture {
protected:
    // Keeps every reported value in order, so tests can check how often the slider reports as well
    // as what it reports last.
    class Listener : public JostSliderViewDelegate {
    public:
        void jostSliderView(JostSliderView* slider, float value) override {
            (void)slider;
            values.push_back(value);
        }
        std::vector<float> values;
    };
    void SetUp() override {
        ScreenFixture::SetUp();
        picture("slider_back.png", 220, 20);
        picture("slider_knob.png", 20, 30);
        picture("slider_step.png", 30, 30);
    }
    // All four bytes of every pixel are 200, so the picture is a plain, slightly see-through grey.
    // The writable folder is added to the search path because the slider is given bare file names.
    void picture(const std::string& name, int w, int h) {
        std::vector<unsigned char> pixels(static_cast<std::size_t>(w * h * 4), 200);
        eng::Image image;
        ASSERT_TRUE(image.initWithRawData(w, h, pixels.data()));
        ASSERT_TRUE(image.saveToFile(writablePath() + name));
        eng::FileUtils::getInstance()->addSearchPath(writablePath(), true);
    }
    // The pictures, size and delegate are set before showUI, which lays out the row from them. The
    // size of 400 is wider than the row of buttons and background, so the centring can be checked.
    JostSliderView* make(bool withKnob = true) {
        JostSliderView* slider = JostSliderView::create();
        slider->setContentSize(eng::Size(400, 40));
        slider->setPosition(280, 300);
        slider->setsliderBackground(eng::String::create("slider_back.png"));
        if (withKnob) slider->setslider(eng::String::create("slider_knob.png"));
        slider->setexpandButton(eng::String::create("slider_step.png"));
        slider->setDelegate(&listener_);
        root()->addChild(slider, 5);
        slider->showUI();
        return slider;
    }
    void tapNode(eng::Node* node) { touch.tap(NodeQuery::worldPosition(node)); }
    // Turns an x in the slider's own space into a screen point at the height of the knob's way, so
    // drags can be written in the same units as trackLeft and trackWidth.
    eng::Point world(JostSliderView* slider, float x) { return slider->convertToWorldSpace(eng::Point(x, slider->trackY())); }
    Listener listener_;
};

TEST_F(GameJostSlider, StepButtonsMoveATenthAndStopAtTheEnds) {
    JostSliderView* slider = make();
    // Row: 30 + 220 + 30 centred in 400 from 60: the knob's way runs from 90 + 10, 200 long.
    EXPECT_FLOAT_EQ(slider->trackLeft(), 100.0f);
    EXPECT_FLOAT_EQ(slider->trackWidth(), 200.0f);
    // Both step buttons use the one step picture, and the right one is mirrored.
    EXPECT_TRUE(slider->getRightButton()->isFlipX());
    for (int i = 0; i < 10; ++i) tapNode(slider->getRightButton());
    // Ten float steps of 0.1 need not add up to exactly 1, hence the tolerance. The eleventh tap
    // below is clamped, so there the value has to be exact.
    EXPECT_NEAR(slider->getPercent(), 1.0f, 1e-4);
    tapNode(slider->getRightButton());
    EXPECT_FLOAT_EQ(slider->getPercent(), 1.0f);
    // Eleven taps, eleven reports: a step at the end is reported although the value hardly moves,
    // and showing the slider reports nothing.
    EXPECT_EQ(listener_.values.size(), 11u);
    EXPECT_NE(nullptr, slider->getChildByTag(JostSliderView::kPressedTag));
    run(0.2f);
    // The pressed picture is taken away by time and not by lifting the finger, so some time has to
    // run first.
    EXPECT_EQ(nullptr, slider->getChildByTag(JostSliderView::kPressedTag));
    tapNode(slider->getLeftButton());
    EXPECT_NEAR(slider->getPercent(), 0.9f, 1e-4);
    slider->setPercent(0);
    tapNode(slider->getLeftButton());
    EXPECT_FLOAT_EQ(slider->getPercent(), 0.0f);
    testsupport::ScreenPicture::save("slider");
}

TEST_F(GameJostSlider, ADragOnTheKnobMovesItByTheFingersMovementOnly) {
    JostSliderView* slider = make();
    slider->setPercent(0.5f);  // knob at 200
    // Grab the knob 5 points right of its centre and move 40 points: 0.7, not the finger's place.
    touch.drag(world(slider, 205), world(slider, 245), 4);
    // 40 of the 200 points are 0.2, added to 0.5. Jumping to the finger at 245 would give 0.725,
    // which the tolerance tells apart.
    EXPECT_NEAR(slider->getPercent(), 0.7f, 1e-3);
    // A second drag starts from where the knob is now.
    touch.drag(world(slider, 240), world(slider, 220), 4);
    // At 0.7 the knob stands at 100 + 0.7 * 200 = 240, and 20 points back take away 0.1.
    EXPECT_NEAR(slider->getPercent(), 0.6f, 1e-3);
    // Past the end it is clamped.
    touch.drag(world(slider, 220), world(slider, 900), 4);
    EXPECT_FLOAT_EQ(slider->getPercent(), 1.0f);
    EXPECT_FLOAT_EQ(listener_.values.back(), 1.0f);
}

TEST_F(GameJostSlider, AWayOfNoLengthReportsZero) {
    // Without a knob picture the way is the background; with a knob as wide as it there is none.
    JostSliderView* slider = JostSliderView::create();
    // The same 20 point wide picture serves as background and knob, so the way is 20 - 20 = 0
    // long.
    slider->setsliderBackground(eng::String::create("slider_knob.png"));
    slider->setslider(eng::String::create("slider_knob.png"));
    slider->setDelegate(&listener_);
    root()->addChild(slider, 5);
    slider->showUI();
    EXPECT_FLOAT_EQ(slider->trackWidth(), 0.0f);
    slider->setPercent(0.7f);
    // Any percent on a way without length becomes 0, which also keeps a division by that length
    // from reaching the delegate as a meaningless number.
    EXPECT_FLOAT_EQ(slider->getPercent(), 0.0f);
    // back() on an empty vector is undefined, so the test must stop here if nothing was reported.
    ASSERT_FALSE(listener_.values.empty());
    EXPECT_FLOAT_EQ(listener_.values.back(), 0.0f);
}

}  // namespace
