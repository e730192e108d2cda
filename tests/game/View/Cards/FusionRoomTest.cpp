/*
 * Plays the fusion room through taps and a scripted local server, covering mixing, breaking down,
 * transfiguring and melting. The usual path is a press, a request compared byte for byte with one
 * built by the helpers below, a scripted reply, then checks on slots, labels, toasts and the card
 * list. The room must be opened first, and a tab's view can be fetched only while that tab is
 * shown. Work-skill replies carry just the result, so tests change the collection by hand right
 * after the press. Hero values go in through setProp: 95 is the alchemy room level, 84 silver, 62
 * gold and 51 the VIP level.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Game/Config/Settings/HConfig.h"
#include "Game/Model/Objects/Card.h"
#include "Game/Model/Objects/HCardPartProxy.h"
#include "Game/View/Cards/HCardPageViewCell.h"
#include "Game/View/Cards/HCardSprite.h"
#include "Game/View/Cards/HFBreakDownView.h"
#include "Game/View/Cards/HFCardSprite.h"
#include "Game/View/Cards/HFDeckView.h"
#include "Game/View/Cards/HFMaterialView.h"
#include "Game/View/Cards/HFMeltingView.h"
#include "Game/View/Cards/HFMixView.h"
#include "Game/View/Cards/HFTransfiguredView.h"
#include "Game/View/Cards/HFusionRoomLayer.h"
#include "engine/base/Array.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/MenuItemToggle.h"
#include "Net/HSocketProxy.h"
#include "facade/Facade.h"
#include "game/View/Cards/FusionRoomFixture.h"
#include "support/FrameStepper.h"
#include "support/NotificationRecorder.h"
#include "support/ScreenPicture.h"

namespace cardtest {
namespace {

using testsupport::MessageBuilder;

// A missing label reads as "-", so a comparison fails with a readable message instead of crashing
// on null.
std::string text(eng::LabelTTF* label) { return label ? label->getString() : "-"; }

// Card ids in the order the list holds them. A null view, as on the melting tab, gives an empty
// result.
std::vector<int> listed(HFDeckView* view) {
    std::vector<int> ids;
    for (std::size_t i = 0; view && i < view->getCards()->count(); ++i)
        ids.push_back(static_cast<Card*>(view->getCards()->objectAtIndex(i))->getID());
    return ids;
}

bool contains(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// Operation 2 with the card in two bytes, then the copies and the gold value in one byte each. The
// casts cut larger values down silently, so a count above 255 would not arrive as given.
std::string mixRequest(int card, int count, int gold) {
    return MessageBuilder::message(5, 5).u16(4163).u16(2).u16(static_cast<uint16_t>(card)).u8(static_cast<uint8_t>(count))
        .u8(static_cast<uint8_t>(gold)).bytes();
}

// Operation 4. Unlike in a mix request, the number of copies takes two bytes here.
std::string breakRequest(int card, int count) {
    return MessageBuilder::message(5, 5).u16(4163).u16(4).u16(static_cast<uint16_t>(card)).u16(static_cast<uint16_t>(count))
        .bytes();
}

// Operation 5, whose first byte picks the action: 1 asks for the recipe list, 2 melts and 3 renews
// the recipes for gold. What follows depends on the action, so the caller passes the bytes as they
// are.
std::string meltingRequest(std::vector<uint8_t> bytes) {
    MessageBuilder m = MessageBuilder::message(5, 5).u16(4163).u16(5);
    for (uint8_t b : bytes) m.u8(b);
    return m.bytes();
}

class GameFusionRoom : public FusionRoomFixture {
protected:
    // These four casts give null when another tab is shown, which lets a test prove which tab is
    // open. A wait condition must test the result before using it, because the view may not be
    // there yet.
    HFMixView* mix() const { return dynamic_cast<HFMixView*>(room_->tabContent()); }
    HFBreakDownView* breakDown() const { return dynamic_cast<HFBreakDownView*>(room_->tabContent()); }
    HFTransfiguredView* transfigure() const { return dynamic_cast<HFTransfiguredView*>(room_->tabContent()); }
    HFMeltingView* melting() const { return dynamic_cast<HFMeltingView*>(room_->tabContent()); }

    // The server's refusal: a system text.
    static MessageBuilder refusal() { return MessageBuilder::message(7, 0).eucText("Refused", 256); }
    // A fresh scripted server takes the connection, reads the request that `act` makes the client send and
    // closes the connection; true when that request came and `done` held before the wall-clock bound.
    bool closesAfter(const std::string& request, const std::function<void()>& act, const std::function<bool()>& done) {
        auto next = std::make_unique<testsupport::FixtureGameServer>();
        next->accept();
        // The connection's opening frame is accepted whatever it holds. Only the second frame is
        // compared with the request.
        next->expectFrame();
        next->expectFrame(request);
        next->closeConnection();
        next->start();
        HConfig::getInstance()->SetServerIP("127.0.0.1", next->port());
        proxy_->connect();
        testsupport::FrameStepper stepper;
        testsupport::FixtureGameServer* server = next.get();
        // The opening frame has to be in before the press, so that the request is the second frame
        // the script reads. If it never comes, the new server is dropped and the one held in
        // scripted_ stays.
        if (!stepper.waitFor([&] {
                app_->pump();
                return server->frameCount() >= 1;
            }))
            return false;
        // The fixture takes ownership so that the server outlives this call. The raw pointer taken
        // above still points at the same object after the move.
        scripted_ = std::move(next);
        act();
        const bool settled = stepper.waitFor([&] {
            app_->pump();
            return done();
        });
        // Differences found by the server's script are reported here with their own text, since
        // the returned bool alone would not say what went wrong.
        for (const std::string& failure : server->failures()) ADD_FAILURE() << failure;
        // Two frames are needed, the opening one and the request. Without this check, done() could
        // hold although the request never reached the server.
        return settled && server->frameCount() >= 2 && server->failures().empty();
    }
};

TEST_F(GameFusionRoom, OpensOnTheMixTabWithTheWholeCollectionAndClosesOnItsButton) {
    // The recorder is made before the room opens, or the first announcement would be missed and
    // the count below would start one too low.
    testsupport::NotificationRecorder shown({"ShowHFusionRoom_E"}, "FusionShown");
    openRoom();
    ASSERT_TRUE(room_->isShowUI());
    EXPECT_EQ(room_->selectedTab(), HFusionRoomLayer::kTabMix);
    ASSERT_NE(mix(), nullptr);
    EXPECT_EQ(deckView()->getMode(), HFDeckView::kModeMix);
    EXPECT_EQ(listed(deckView()), (std::vector<int>{7101, 7102, 7104, 7108, 7107, 7109, 7103}));
    // The list is a copy of the collection, not the collection's own array.
    EXPECT_NE(deckView()->getCards(), cards_->getCards());
    EXPECT_EQ(shown.count("ShowHFusionRoom_E"), 1u);
    // Only cards with a next card and more than one copy are bright.
    ASSERT_NE(deckView()->cellOf(0), nullptr);
    // Cell 0 is 7101, with three copies and 7104 as its next card. Cell 1 is 7102, which has no
    // next card and so stays gray.
    EXPECT_FALSE(deckView()->cellOf(0)->getCardSprite()->isGray());
    EXPECT_TRUE(deckView()->cellOf(1)->getCardSprite()->isGray());
    // Opening again while shown builds nothing new but announces it again.
    eng::Node* content = room_->tabContent();
    openRoom();
    EXPECT_EQ(room_->tabContent(), content);
    EXPECT_EQ(shown.count("ShowHFusionRoom_E"), 2u);
    testsupport::ScreenPicture::save("fusion-room-mix-empty");
    tapNode(room_->getChildByTag(HFusionRoomLayer::kTagMenu)->getChildByTag(HFusionRoomLayer::kTagClose));
    EXPECT_FALSE(room_->isShowUI());
}

TEST_F(GameFusionRoom, TheFilterSurvivesTabChangesButNotTheMeltingTab) {
    openRoom();
    // The first argument is one above the quality it selects: 3 gives quality 2, as getQuality()
    // confirms after the tab change.
    deckView()->CardFiltrerQualityAndRace(3, 21);  // quality 2
    EXPECT_EQ(listed(deckView()), (std::vector<int>{7101}));
    openTab(HFusionRoomLayer::kTabBreakDown);
    EXPECT_EQ(deckView()->getQuality(), 2);
    EXPECT_EQ(listed(deckView()), (std::vector<int>{7101}));
    openTab(HFusionRoomLayer::kTabTransfigure);
    EXPECT_EQ(listed(deckView()), (std::vector<int>{7101}));
    EXPECT_EQ(deckView()->getMode(), HFDeckView::kModeTransfigure);
    openTab(HFusionRoomLayer::kTabMelting);
    // The melting tab has no card list, so deckView() is null and the filter has nowhere to live
    // on. The list built for the next tab starts unfiltered, which getQuality() reports as 7.
    EXPECT_EQ(deckView(), nullptr);
    openTab(HFusionRoomLayer::kTabMix);
    EXPECT_EQ(deckView()->getQuality(), 7);
    EXPECT_EQ(listed(deckView()).size(), 7u);
}

TEST_F(GameFusionRoom, MixingSendsTheCopiesAndASuccessAddsTheNextCard) {
    openRoom();
    HFMixView* view = mix();
    tapCard(7101);
    // The first copy is the one being raised and adds no chance. Rate and silver stay at zero and
    // the button stays shut until a second copy is in.
    EXPECT_EQ(view->getCount(), 1);
    EXPECT_EQ(text(view->rateLabel()), "Rate:0.0%");
    EXPECT_EQ(text(view->silverLabel()), "0");
    EXPECT_FALSE(view->mixButton()->isEnabled());
    tapCard(7101);
    tapCard(7101);
    // Three copies count as n = 3 - 1 = 2 towards the rate, each worth the table's 20 %.
    EXPECT_EQ(view->getCount(), 3);
    // n = 2: base 40 %, alchemy 40 x 12 x 2.5 % = 12 %.
    EXPECT_EQ(text(view->rateLabel()), "Rate:52.0%");
    EXPECT_EQ(text(view->silverLabel()), "900");
    EXPECT_EQ(text(view->goldLabel()), "8");
    EXPECT_TRUE(view->mixButton()->isEnabled());
    // Three copies owned: a fourth tap is refused.
    tapCard(7101);
    EXPECT_EQ(view->getCount(), 3);
    EXPECT_EQ(toasts().back(), "No more copies");
    testsupport::ScreenPicture::save("fusion-room-mix");
    const std::size_t collection = cards_->getCards()->count();
    ASSERT_TRUE(exchange({mixRequest(7101, 3, 0)}, {workSkill(2).u16(1)},
                         [&] {
                             // The press comes first, so the request is built from the three
                             // copies still held. The collection is then changed before the reply
                             // is handled, because the list refreshed by that reply is read from
                             // it.
                             tapNode(view->mixButton());
                             // The server's card messages: two copies used up, the new card in.
                             cards_->getCard(7101)->setNum(0);
                             cards_->addCardID(7104, 1, 0);
                         },
                         [&] { return view->getCount() == 0; }));
    // A card whose number is 0 drops out of the list although its entry stays in the collection.
    const std::vector<int> ids = listed(deckView());
    EXPECT_FALSE(contains(ids, 7101));
    EXPECT_TRUE(contains(ids, 7104));
    // The collection keeps its own entries: the list never removes from it.
    EXPECT_NE(cards_->getCard(7101), nullptr);
    EXPECT_EQ(cards_->getCards()->count(), collection);
    EXPECT_EQ(view->sourceSlot()->getCard(), nullptr);
    ASSERT_NE(view->resultSlot()->getCard(), nullptr);
    EXPECT_EQ(view->resultSlot()->getCard()->getID(), 7104);
}

TEST_F(GameFusionRoom, AFailedMixListsTheGoodsBoundedByTheBytesLeft) {
    struct Case {
        const char* name;
        MessageBuilder reply;
        int boxesFilled;
    };
    // A failed mix replies with a 0 flag, a count, and then pairs of goods id and number. The
    // count is read as signed: 0xFFFFFFF0 is -16 and gives nothing, though a whole pair follows.
    // One million with a single pair behind it fills one box, since reading stops where the bytes
    // end. Five pairs fill only four boxes.
    const std::vector<Case> cases = {
        {"two goods", workSkill(2).u16(0).u32(2).u32(5101).u32(3).u32(5102).u32(1), 2},
        {"five goods wrap", workSkill(2).u16(0).u32(5).u32(5101).u32(1).u32(5101).u32(1).u32(5101).u32(1).u32(5101).u32(1)
                                .u32(5102).u32(1), 4},
        {"count beyond the bytes", workSkill(2).u16(0).u32(1000000).u32(5101).u32(3), 1},
        {"negative count", workSkill(2).u16(0).u32(0xFFFFFFF0u).u32(5101).u32(3), 0},
        {"no count at all", workSkill(2).u16(0), 0},
    };
    openRoom();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HFMixView* view = mix();
        // The replies leave the collection untouched, so 7108 has its copies again in each round
        // and one room serves all the cases.
        tapCard(7108);
        tapCard(7108);
        ASSERT_EQ(view->getCount(), 2);
        ASSERT_TRUE(exchange({mixRequest(7108, 2, 0)}, {c.reply}, [&] { tapNode(view->mixButton()); },
                             [&] { return view->getCount() == 0; }));
        EXPECT_TRUE(view->goodsPanel()->isVisible());
        EXPECT_FALSE(view->ratePanel()->isVisible());
        int filled = 0;
        for (int i = 0; i < HFMaterialView::kBoxes; ++i)
            if (view->goodsPanel()->box(i)->getChildrenCount() > 0) ++filled;
        EXPECT_EQ(filled, c.boxesFilled);
        // The next tap brings the rate panel back.
        tapCard(7108);
        EXPECT_TRUE(view->ratePanel()->isVisible());
        EXPECT_FALSE(view->goodsPanel()->isVisible());
        // The tap above has already put one copy in. Without the cancel, the next round's two taps
        // would not start from an empty slot and its count would not be 2.
        view->onCancel(nullptr);
    }
}

TEST_F(GameFusionRoom, TheAlchemyLevelBoundsTheQualityAndIsClampedToTheTable) {
    struct Case {
        int level;
        int quality;
    };
    // The result does not simply grow with the level: 20 allows quality 4, while 21 and above give
    // 0. The values -5 and 100000 check that a level far outside the table still gives 0 instead
    // of reading beyond it.
    for (const Case& c : std::vector<Case>{{-5, 0}, {0, 0}, {3, 1}, {7, 2}, {12, 3}, {20, 4}, {21, 0}, {24, 0},
                                           {25, 0}, {100000, 0}}) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(HFMixView::maxQualityFor(c.level), c.quality);
    }
    // The level is lowered before the room opens, so the tab is set up with it from the start.
    setProp(95, 3);
    openRoom();
    tapCard(7101);  // quality 2 above level 3's quality 1
    EXPECT_EQ(mix()->getCount(), 0);
    EXPECT_EQ(toasts().back(), "Alchemy room too low");
    tapCard(7102);  // no next card
    EXPECT_EQ(toasts().back(), "No next card");
    EXPECT_EQ(mix()->sourceSlot()->getCard(), nullptr);
}

TEST_F(GameFusionRoom, AResultAfterATabSwitchStillUpdatesTheCardList) {
    openRoom();
    HFMixView* view = mix();
    tapCard(7108);
    tapCard(7108);
    // No reply is scripted and the wait ends at once, which leaves the mix pending for the steps
    // that follow.
    ASSERT_TRUE(exchange({mixRequest(7108, 2, 0)}, {},
                         [&] { tapNode(view->mixButton()); }, [] { return true; }));
    // While the request is pending the slots do not change.
    EXPECT_TRUE(view->isPending());
    tapCard(7101);
    EXPECT_EQ(view->sourceSlot()->getCard()->getID(), 7108);
    openTab(HFusionRoomLayer::kTabBreakDown);
    HFBreakDownView* shown = breakDown();
    ASSERT_NE(shown, nullptr);
    // Two different changes are made so that the refreshed list shows both: 7108 must vanish at
    // zero copies, and 7101 must show its new number.
    cards_->getCard(7108)->setNum(0);
    cards_->getCard(7101)->setNum(4);
    // The reply belongs to the mix but arrives while the break-down view is shown. The card list
    // has to follow it, yet the slot and goods of the visible tab must stay empty.
    ASSERT_TRUE(exchange({}, {workSkill(2).u16(1)}, [] {},
                         [&] { return !contains(listed(deckView()), 7108); }));
    // The break-down tab shows nothing of the mix.
    EXPECT_EQ(shown->cardSlot()->getCard(), nullptr);
    EXPECT_EQ(shown->goodsPanel()->box(0)->getChildrenCount(), 0u);
    const int index = deckView()->indexOf(7101);
    ASSERT_NE(deckView()->cellOf(index), nullptr);
    EXPECT_EQ(text(deckView()->cellOf(index)->getCountLabel()), "X4");
}

TEST_F(GameFusionRoom, AMixWithoutItsReplyTakesInputAgainOnARefusalALostConnectionOrATimeOut) {
    openRoom();
    HFMixView* view = mix();
    tapCard(7108);
    tapCard(7108);
    const std::string request = mixRequest(7108, 2, 0);
    const auto press = [&] { tapNode(view->mixButton()); };
    const auto unlocked = [&] { return !view->isPending(); };
    struct Case {
        const char* name;
        std::function<bool()> sendAndLose;
    };
    const Case cases[] = {
        {"a refusal", [&] { return exchange({request}, {refusal()}, press, unlocked); }},
        {"a lost connection", [&] { return closesAfter(request, press, unlocked); }},
        {"no answer", [&] {
             if (!exchange({request}, {}, press, [&] { return view->isPending(); })) return false;
             // Half a second before the limit the lock must still hold. The further full second
             // ends half a second past it, so small differences in frame time do not decide the
             // outcome.
             run(HFusionPending::kReplySeconds - 0.5f);
             EXPECT_TRUE(view->isPending());
             run(1.0f);
             return unlocked();
         }},
    };
    // Each case sends the request anew: the one before left the tab taking input.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.sendAndLose());
        // The card and its two copies stay in place after a request without a result. That is why
        // the next case can press the button straight away and expect the same bytes.
        EXPECT_EQ(view->getCount(), 2);
        EXPECT_EQ(view->sourceSlot()->getCard()->getID(), 7108);
    }
    // After all of them a request and its reply go as ever.
    ASSERT_TRUE(exchange({request}, {workSkill(2).u16(1)}, press, [&] { return view->getCount() == 0; }));
    EXPECT_FALSE(view->isPending());
}

TEST_F(GameFusionRoom, BreakDownAndTransfigureTakeInputAgainAfterARefusal) {
    // Level 5 is the lowest at which breaking down is allowed.
    setProp(95, 5);
    openRoom();
    openTab(HFusionRoomLayer::kTabBreakDown);
    HFBreakDownView* breaking = breakDown();
    tapCard(7101);
    // The request and its refusal are split over two exchanges so that the disabled button can be
    // checked in between.
    ASSERT_TRUE(exchange({breakRequest(7101, 1)}, {}, [&] { tapNode(breaking->breakButton()); },
                         [&] { return breaking->isPending(); }));
    EXPECT_FALSE(breaking->breakButton()->isEnabled());
    ASSERT_TRUE(exchange({}, {refusal()}, [] {}, [&] { return !breaking->isPending(); }));
    EXPECT_TRUE(breaking->breakButton()->isEnabled());
    // This request gets no reply, so the tab is changed below with a break-down still outstanding.
    ASSERT_TRUE(exchange({breakRequest(7101, 1)}, {}, [&] { tapNode(breaking->breakButton()); },
                         [&] { return breaking->isPending(); }));

    openTab(HFusionRoomLayer::kTabTransfigure);
    HFTransfiguredView* view = transfigure();
    tapCard(7101);
    setProp(84, 20000);
    // onOK makes the view work out the silver due and its button again, now against the raised
    // silver.
    view->onOK(nullptr);
    // Operation 6 holds the main card, the number of different material cards, and then a card and
    // a copy count for each. With no materials it ends after the 0, and silver alone pays the
    // price.
    const std::string request = MessageBuilder::message(5, 5).u16(4163).u16(6).u16(7101).u16(0).bytes();
    ASSERT_TRUE(exchange({request}, {refusal()}, [&] { tapNode(view->transfigureButton()); },
                         [&] { return !view->isPending(); }));
    EXPECT_TRUE(view->transfigureButton()->isEnabled());
    ASSERT_NE(view->mainSlot()->getCard(), nullptr);
    ASSERT_TRUE(exchange({request}, {}, [&] { tapNode(view->transfigureButton()); }, [&] { return view->isPending(); }));
}

TEST_F(GameFusionRoom, BreakingDownNeedsLevelFiveCountsCopiesAndListsTheGoods) {
    setProp(95, 4);
    openRoom();
    openTab(HFusionRoomLayer::kTabBreakDown);
    tapCard(7101);
    EXPECT_EQ(toasts().back(), "Break down needs level 5");
    EXPECT_TRUE(deckView()->cellOf(0)->getCardSprite()->isGray());
    setProp(95, 5);
    // Leaving the tab and coming back sets it up again under level 5. The view pointer is taken
    // only after that, as it must belong to the tab now shown.
    openTab(HFusionRoomLayer::kTabMix);
    openTab(HFusionRoomLayer::kTabBreakDown);
    HFBreakDownView* view = breakDown();
    view->onHandle(view->breakButton());  // any count button without a card
    EXPECT_EQ(toasts().back(), "Choose a card first");
    tapCard(7101);
    EXPECT_EQ(view->getCount(), 1);
    EXPECT_EQ(view->getCostPerCopy(), 40);
    // The preview: only goods with a least count of 1.
    EXPECT_GT(view->goodsPanel()->box(0)->getChildrenCount(), 0u);
    EXPECT_EQ(view->goodsPanel()->box(1)->getChildrenCount(), 0u);
    // The count goes from 1 to 2 to 3, and the last of these taps is refused because just three
    // copies are owned.
    tapCard(7101);
    tapCard(7101);
    tapCard(7101);
    EXPECT_EQ(view->getCount(), 3);
    EXPECT_EQ(toasts().back(), "No more copies");
    // Three copies at 40 each.
    EXPECT_EQ(text(view->costLabel()), "120");
    testsupport::ScreenPicture::save("fusion-room-break-down");
    // The reply holds the number of goods and then id and number pairs: two of 5101 and one of
    // 5102, which become the toast's "Dust X 2  Ore X 1".
    ASSERT_TRUE(exchange({breakRequest(7101, 3)},
                         {workSkill(4).i32(2).i32(5101).i32(2).i32(5102).i32(1)},
                         [&] {
                             tapNode(view->breakButton());
                             cards_->getCard(7101)->setNum(0);
                         },
                         [&] { return !view->isPending(); }));
    EXPECT_EQ(toasts().back(), "Dust X 2  Ore X 1");
    EXPECT_EQ(text(view->goodsPanel()->titleLabel()), "Received");
    EXPECT_EQ(view->cardSlot()->getCard(), nullptr);
    EXPECT_FALSE(view->breakButton()->isEnabled());
    EXPECT_FALSE(contains(listed(deckView()), 7101));
}

TEST_F(GameFusionRoom, HostileBreakDownListsGiveNoGoodsAndNoToast) {
    setProp(95, 5);
    openRoom();
    openTab(HFusionRoomLayer::kTabBreakDown);
    HFBreakDownView* view = breakDown();
    // The first reply has a count of -3 followed by a complete pair, which must not be shown. The
    // second has a count of 0 and ends there. Both must still release the tab.
    for (const MessageBuilder& reply : {workSkill(4).i32(-3).i32(5101).i32(2), workSkill(4).i32(0)}) {
        tapCard(7101);
        const std::size_t before = toasts().size();
        ASSERT_TRUE(exchange({breakRequest(7101, 1)}, {reply}, [&] { tapNode(view->breakButton()); },
                             [&] { return !view->isPending(); }));
        EXPECT_EQ(toasts().size(), before);
        EXPECT_EQ(view->goodsPanel()->box(0)->getChildrenCount(), 0u);
        // Copies remain: the card stays with a count of 1.
        EXPECT_EQ(view->getCount(), 1);
        // The card is still in the slot with one copy, so without the cancel the next tap would
        // make it two and the expected request for one copy would not match.
        view->onCancel(nullptr);
    }
}

TEST_F(GameFusionRoom, TransfiguringWithTwentyMaterials) {
    // With 25 copies the limit of 20 materials is reached before the copies run out, so the
    // refused 21st tap can only come from the limit.
    cards_->getCard(7108)->setNum(25);
    openRoom();
    openTab(HFusionRoomLayer::kTabTransfigure);
    HFTransfiguredView* view = transfigure();
    view->onAddCard(nullptr);
    EXPECT_EQ(toasts().back(), "Choose a main card");
    tapCard(7101);
    ASSERT_NE(view->mainSlot()->getCard(), nullptr);
    EXPECT_EQ(view->resultSlot()->getCard()->getID(), 7104);
    EXPECT_EQ(view->getRequired(), 10000);
    // Level 12: discount 600, silver due 9400, above the hero's 5000.
    EXPECT_EQ(text(view->discountLabel()), "-600");
    EXPECT_EQ(text(view->silverLabel()), "9400");
    EXPECT_FALSE(view->transfigureButton()->isEnabled());
    testsupport::ScreenPicture::save("fusion-room-transfigure");
    tapNode(view->addButton());
    ASSERT_TRUE(view->materialPanelShown());
    // 7107: quality 1 has no conversion row.
    tapCard(7107);
    EXPECT_EQ(toasts().back(), "Cannot add");
    EXPECT_EQ(view->getEntries(), 0);
    for (int i = 0; i < 20; ++i) tapCard(7108);
    EXPECT_EQ(view->getEntries(), 20);
    // Each copy of 7108 is worth 50 points, so twenty give 1000.
    EXPECT_EQ(view->getPoints(), 1000);
    tapCard(7108);
    EXPECT_EQ(toasts().back(), "20 materials");
    testsupport::ScreenPicture::save("fusion-room-transfigure-materials");
    tapNode(view->okButton());
    setProp(84, 20000);
    view->onOK(nullptr);
    // Every point saves one silver: 10000 required, less 1000 points and the discount of 600,
    // leaves 8400.
    EXPECT_EQ(text(view->silverLabel()), "8400");
    EXPECT_TRUE(view->transfigureButton()->isEnabled());
    // The view counts twenty entries, one for each copy, but the request groups them: one material
    // card, 7108, with 20 copies.
    const std::string request =
        MessageBuilder::message(5, 5).u16(4163).u16(6).u16(7101).u16(1).u16(7108).u16(20).bytes();
    ASSERT_TRUE(exchange({request}, {workSkill(6).i32(7104)},
                         [&] {
                             tapNode(view->transfigureButton());
                             // One copy of 7101 goes as the main card, from 3 to 2, and twenty of
                             // 7108 go as materials, from 25 to 5.
                             cards_->getCard(7101)->setNum(2);
                             cards_->getCard(7108)->setNum(5);
                             cards_->addCardID(7104, 1, 0);
                         },
                         [&] { return !view->isPending(); }));
    run(0.1f);
    EXPECT_EQ(toasts().back(), "Got Scout");
    EXPECT_EQ(view->mainSlot()->getCard(), nullptr);
    EXPECT_EQ(view->getEntries(), 0);
    const int index = deckView()->indexOf(7108);
    ASSERT_GE(index, 0);
    EXPECT_EQ(text(deckView()->cellOf(index)->getCountLabel()), "X5");
}

TEST_F(GameFusionRoom, ANewCardWithoutARecordShowsNoToast) {
    openRoom();
    openTab(HFusionRoomLayer::kTabTransfigure);
    HFTransfiguredView* view = transfigure();
    tapCard(7101);
    setProp(84, 20000);
    view->onOK(nullptr);
    const std::size_t before = toasts().size();
    const std::string request = MessageBuilder::message(5, 5).u16(4163).u16(6).u16(7101).u16(0).bytes();
    // Id 9999 has no card record and therefore no name to announce. The result must still end the
    // wait and empty the main slot.
    ASSERT_TRUE(exchange({request}, {workSkill(6).i32(9999)}, [&] { tapNode(view->transfigureButton()); },
                         [&] { return !view->isPending(); }));
    EXPECT_EQ(toasts().size(), before);
    EXPECT_EQ(view->mainSlot()->getCard(), nullptr);
}

TEST_F(GameFusionRoom, MeltingSlotsLocksCostAndOneRefreshTimer) {
    openRoom();
    // A list reply holds the action byte 1, five card ids with 0 for an empty slot, and the
    // minutes until the next refresh.
    const auto list = [](std::vector<int> ids, int minutes) {
        MessageBuilder m = workSkill(5).u8(1);
        for (int id : ids) m.i32(id);
        return m.i32(minutes);
    };
    // Opening the tab sends the list request by itself, so the tab change is the action here.
    ASSERT_TRUE(exchange({meltingRequest({1})}, {list({7101, 7104, 7101, 0, 7101}, 62)},
                         [&] { openTab(HFusionRoomLayer::kTabMelting); },
                         [&] { return melting() && melting()->getSecondsLeft() > 0; }));
    HFMeltingView* view = melting();
    // The cost is 10 gold for each slot with a card: four of the five ids are not 0, which gives
    // 40. The later lists with one and two cards cost 10 and 20.
    EXPECT_EQ(view->getForceCost(), 40);
    EXPECT_EQ(text(view->costLabel()), "40");
    EXPECT_FALSE(view->refreshButton()->isEnabled());
    // While the countdown runs the recipes can be renewed at once for gold.
    EXPECT_TRUE(view->forceButton()->isEnabled());
    // Slot 3 keeps its lock.
    EXPECT_EQ(view->slot(3)->getCardId(), 0);
    EXPECT_EQ(text(view->slot(3)->lockLabel()), "Alchemy room level 14");
    // The bag holds nothing: no melting without the fill option.
    EXPECT_FALSE(view->slot(0)->meltButton()->isEnabled());
    // Two Dust at 7 and one Ore at 11 are missing, 25 gold in all.
    EXPECT_EQ(view->slot(0)->missingTotal(), 2 * 7 + 11);
    // A goods need of 0 hides the item: slot 1 has enough.
    EXPECT_TRUE(view->slot(1)->meltButton()->isEnabled());
    testsupport::ScreenPicture::save("fusion-room-melting");
    const int left = view->getSecondsLeft();
    run(1.02f);
    EXPECT_EQ(view->getSecondsLeft(), left - 1);
    // A second list replaces the countdown: one timer. Gold below its cost closes the force refresh.
    setProp(62, 5);
    // The new cost is part of the condition because it shows that this list, and not the first
    // one, has been taken in.
    ASSERT_TRUE(exchange({}, {list({7101, 0, 0, 0, 0}, 1)}, [] {},
                         [&] { return view->getSecondsLeft() <= 60 && view->getForceCost() == 10; }));
    EXPECT_EQ(view->timersStarted(), 2);
    EXPECT_FALSE(view->forceButton()->isEnabled());
    setProp(62, 100);
    const int after = view->getSecondsLeft();
    run(2.02f);
    // If the first list's timer were still running beside the second, the same time would take off
    // more than two seconds.
    EXPECT_EQ(view->getSecondsLeft(), after - 2);
    EXPECT_TRUE(view->timerRunning());
    // A list at 0 seconds stops it and opens both refresh buttons at level 5 or more.
    ASSERT_TRUE(exchange({}, {list({7101, 7101, 0, 0, 0}, 0)}, [] {},
                         [&] { return view->getSecondsLeft() == 0 && view->getForceCost() == 20; }));
    EXPECT_FALSE(view->timerRunning());
    EXPECT_TRUE(view->refreshButton()->isEnabled());
    EXPECT_TRUE(view->forceButton()->isEnabled());
    ASSERT_TRUE(exchange({meltingRequest({3, 1})}, {}, [&] { tapNode(view->forceButton()); }, [] { return true; }));
}

TEST_F(GameFusionRoom, TheFillOptionNeedsVipEightAndOpensThePaymentBox) {
    openRoom();
    ASSERT_TRUE(exchange({meltingRequest({1})},
                         {workSkill(5).u8(1).i32(7101).i32(0).i32(0).i32(0).i32(0).i32(0)},
                         [&] { openTab(HFusionRoomLayer::kTabMelting); },
                         [&] { return melting() && melting()->slot(0)->getCardId() == 7101; }));
    HFMeltingView* view = melting();
    tapNode(view->fillBox());
    EXPECT_FALSE(view->getFill());
    EXPECT_EQ(toasts().back(), "VIP 8 fills goods");
    // The box has to go back to its off state after the refused tap, or it would disagree with
    // getFill().
    EXPECT_EQ(view->fillBox()->getSelectedIndex(), 0u);
    setProp(51, 8);
    tapNode(view->fillBox());
    EXPECT_TRUE(view->getFill());
    // With the fill option on, missing goods no longer shut the button, since gold can stand in
    // for them.
    ASSERT_TRUE(view->slot(0)->meltButton()->isEnabled());
    const std::size_t before = server_.frameCount();
    tapNode(view->slot(0)->meltButton());
    // The payment box, not a request.
    eng::Node* box = nullptr;
    // The box is added to the root node, not to the room, so it is searched for among the root's
    // children by type.
    for (eng::Ref* child : *root()->getChildren())
        if (dynamic_cast<QivAlertView*>(child)) box = static_cast<eng::Node*>(child);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(server_.frameCount(), before);
    testsupport::ScreenPicture::save("fusion-room-melting-fill");
    // Gold 100 pays the 25 due: melt slot 1 with the fill flag.
    auto* alert = static_cast<QivAlertView*>(box);
    // The box's answer is delivered by a direct call, with button 0 as the consent. Slots count
    // from 0 in the view but from 1 in the request, so slot(0) is sent as 1.
    ASSERT_TRUE(exchange({meltingRequest({2, 1, 1})}, {},
                         [&] { view->slot(0)->didClickQivAlertViewButton(alert, alert->m_mainTag, 0); },
                         [] { return true; }));
    setProp(62, 10);
    // The same consent with 10 gold falls short of the 25 due and ends in a toast.
    view->slot(0)->didClickQivAlertViewButton(alert, alert->m_mainTag, 0);
    EXPECT_EQ(toasts().back(), "Not enough gold");
}

TEST_F(GameFusionRoom, AMeltedCardShowsItsNameWhateverTheTabAndNothingWithoutARecord) {
    openRoom();
    // The mix tab is shown here and no melting view was ever opened, so the name must come from
    // handling that does not depend on that view.
    ASSERT_TRUE(exchange({}, {workSkill(5).u8(2).i32(7101)}, [] {}, [&] { return !toasts().empty(); }));
    EXPECT_EQ(toasts().back(), "Melted Knight!");
    const std::size_t before = toasts().size();
    // A toast that must not appear cannot be waited for. The reply for 7104 follows the one for
    // 9999 and serves as the end mark: once its toast is there, the earlier reply has been handled
    // too, and exactly one new toast proves it stayed silent.
    ASSERT_TRUE(exchange({}, {workSkill(5).u8(2).i32(9999), workSkill(5).u8(2).i32(7104)}, [] {},
                         [&] { return toasts().size() > before; }));
    EXPECT_EQ(toasts().size(), before + 1);
    EXPECT_EQ(toasts().back(), "Melted Scout!");
}

}  // namespace
}  // namespace cardtest
