#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/TouchDispatcher.h"
#include "engine/ui/Menu.h"
#include "game/CommonUI/ScreenFixture.h"

namespace commonui {
namespace {

// Claims every touch it is offered and counts them: what reaches the layers behind the screens.
class Behind : public eng::Layer {
public:
    static Behind* create(int priority) {
        auto* layer = new Behind();
        layer->init();
        layer->setTouchPriority(priority);
        layer->setTouchEnabled(true);
        layer->autorelease();
        return layer;
    }
    bool ccTouchBegan(eng::Touch*, eng::Event*) override {
        ++began;
        return true;
    }
    int began = 0;
};

class GameBaseLayerTouchTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        behind_ = Behind::create(0);
        root()->getParent()->addChild(behind_, -10);
    }
    eng::TouchDispatcher* dispatcher() const { return director()->getTouchDispatcher(); }
    // A shown screen without a button; modal ones claim the left half of the view.
    TestScreen* addShownScreen(bool modal) {
        TestScreen* screen = addScreen(0, false);
        screen->hasButton = false;
        screen->showUI();
        if (modal) screen->setModeDialog(true, eng::Rect(0.0f, 0.0f, 480.0f, 640.0f));
        return screen;
    }
    Behind* behind_ = nullptr;

    const eng::Point kButton = eng::Point(480.0f, 320.0f);
    const eng::Point kElsewhere = eng::Point(100.0f, 100.0f);
};

TEST_F(GameBaseLayerTouchTest, ScreensSitBeforeMenusAndDriveTheirOwnMenu) {
    TestScreen* screen = addScreen(0, false);
    screen->showUI();
    ASSERT_TRUE(dispatcher()->hasDelegate(screen));
    EXPECT_EQ(dispatcher()->getPriority(screen), kScreenTouchPriority);
    EXPECT_EQ(dispatcher()->getPriority(screen->menu), eng::kMenuHandlerPriority);
    std::vector<eng::TouchDelegate*> order = dispatcher()->delegatesInOrder();
    ASSERT_FALSE(order.empty());
    EXPECT_EQ(order.front(), static_cast<eng::TouchDelegate*>(screen));

    touch.begin(0, kButton);
    EXPECT_EQ(screen->getTouchedMenu(), screen->menu);
    touch.end(0, kButton);
    EXPECT_EQ(screen->presses, 1) << "pressed once: the menu never sees the touch itself";
    EXPECT_EQ(screen->getTouchedMenu(), nullptr);
    EXPECT_EQ(behind_->began, 0);

    // A non-modal screen claims nothing off its controls.
    touch.tap(kElsewhere);
    EXPECT_EQ(screen->began, 1);
    EXPECT_EQ(behind_->began, 1);
}

TEST_F(GameBaseLayerTouchTest, ResetTouchOrderPutsTheScreenAheadOfItsPeers) {
    TestScreen* older = addScreen(0, false);
    older->showUI();
    TestScreen* newer = addScreen(0, false);
    newer->showUI();  // its button lies over the older one's
    touch.tap(kButton);
    EXPECT_EQ(newer->presses, 1);
    EXPECT_EQ(older->presses, 0);
    older->resetTouchOrder();
    touch.tap(kButton);
    EXPECT_EQ(older->presses, 1);
    EXPECT_EQ(newer->presses, 1);
}

TEST_F(GameBaseLayerTouchTest, ModalRectDecidesTheClaim) {
    struct Case {
        const char* title;
        bool modal;
        bool withRect;
        eng::Point at;
        bool claimed;
    };
    const std::vector<Case> cases = {
        {"non-modal", false, false, eng::Point(300.0f, 300.0f), false},
        {"modal, whole window", true, false, eng::Point(900.0f, 600.0f), true},
        {"modal rect, inside", true, true, eng::Point(150.0f, 150.0f), true},
        {"modal rect, outside", true, true, eng::Point(350.0f, 150.0f), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        TestScreen* screen = addScreen(0, false);
        screen->hasButton = false;
        screen->showUI();
        if (c.withRect)
            screen->setModeDialog(c.modal, eng::Rect(100.0f, 100.0f, 200.0f, 200.0f));
        else
            screen->setModeDialog(c.modal);
        const int before = behind_->began;
        touch.tap(c.at);
        EXPECT_EQ(behind_->began - before, c.claimed ? 0 : 1);
        screen->removeUI();
    }
}

// The modal rect starts as the layer's bounding box at init: the window for a layer at the origin, the
// moved and scaled box for one its constructor placed.
TEST_F(GameBaseLayerTouchTest, ModalRectStartsAsTheBoundingBoxAtInit) {
    struct Placed : HBaseLayer {
        Placed() {
            setPosition(eng::Point(10.0f, 20.0f));
            setScale(2.0f);
        }
    };
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    EXPECT_EQ(HBaseLayer::create()->getModeRect(), eng::Rect(0.0f, 0.0f, win.width, win.height));
    auto* placed = eng::initAndAutorelease(new Placed(), &Placed::init);
    ASSERT_NE(placed, nullptr);
    const eng::Rect rect = placed->getModeRect();
    EXPECT_FLOAT_EQ(rect.origin.x, 10.0f - win.width / 2.0f);
    EXPECT_FLOAT_EQ(rect.origin.y, 20.0f - win.height / 2.0f);
    EXPECT_FLOAT_EQ(rect.size.width, 2.0f * win.width);
    EXPECT_FLOAT_EQ(rect.size.height, 2.0f * win.height);
}

TEST_F(GameBaseLayerTouchTest, HiddenLayersClaimNothing) {
    struct Case {
        const char* title;
        bool hideSelf;
        bool hideParent;
        bool belowTop;
    };
    const std::vector<Case> cases = {
        {"hidden itself", true, false, false},
        {"hidden ancestor", false, true, false},
        {"shown window hidden below the top", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        eng::Node* parent = eng::Node::create();
        root()->addChild(parent);
        TestScreen* screen = TestScreen::create(true);
        parent->addChild(screen);
        screen->showUI();
        screen->setModeDialog(true);
        TestScreen* top = nullptr;
        if (c.belowTop) {
            top = addScreen(0, true);
            top->hasButton = false;
            top->showUI();
            top->setModeDialog(true, eng::Rect(0.0f, 0.0f, 10.0f, 10.0f));
        }
        if (c.hideSelf) screen->setVisible(false);
        if (c.hideParent) parent->setVisible(false);

        const int before = behind_->began;
        touch.tap(kButton);  // on the hidden screen's button and inside its modal rect
        EXPECT_EQ(behind_->began - before, 1);
        EXPECT_EQ(screen->presses, 0);
        EXPECT_EQ(screen->began, 0);

        if (top) top->removeUI();
        screen->removeUI();
        parent->removeFromParent();
    }
}

TEST_F(GameBaseLayerTouchTest, ShownLayerPutBackOnTheTreeTakesTouchesAgain) {
    TestScreen* screen = addScreen(0, false);
    screen->retain();
    screen->showUI();
    screen->removeFromParentAndCleanup(false);
    EXPECT_FALSE(dispatcher()->hasDelegate(screen));
    root()->addChild(screen);
    EXPECT_TRUE(dispatcher()->hasDelegate(screen));
    touch.tap(kButton);
    EXPECT_EQ(screen->presses, 1);

    // A closed layer stays off.
    screen->removeUI();
    screen->removeFromParentAndCleanup(false);
    root()->addChild(screen);
    EXPECT_FALSE(dispatcher()->hasDelegate(screen));
    screen->release();
}

TEST_F(GameBaseLayerTouchTest, LayersThatSawTheBeginGetTheMovesAndOneEndPerTouch) {
    // The modal screen claims; the screen registered after it sees the touch first and gets the rest of
    // it through the claimer.
    TestScreen* modal = addShownScreen(true);
    TestScreen* watcher = addShownScreen(false);

    touch.drag(eng::Point(100.0f, 100.0f), eng::Point(120.0f, 100.0f), 3);
    EXPECT_EQ(watcher->began, 1);
    EXPECT_EQ(watcher->moved, 3);
    EXPECT_EQ(watcher->ended, 1);
    EXPECT_EQ(modal->ended, 1);

    // Touches no screen claims (here the layer behind the screens takes them) still end, once each, for
    // every screen that saw them begin, and leave nothing that a later claimed touch would end again.
    for (int i = 0; i < 5; ++i) touch.tap(eng::Point(800.0f, 100.0f));
    EXPECT_EQ(watcher->began, 6);
    EXPECT_EQ(watcher->ended, 6);
    EXPECT_EQ(modal->ended, 6);
    EXPECT_EQ(behind_->began, 5);
    touch.tap(eng::Point(100.0f, 100.0f));
    EXPECT_EQ(watcher->began, 7);
    EXPECT_EQ(watcher->ended, 7);

    // A cancel travels the same way, claimed or not.
    touch.begin(0, eng::Point(100.0f, 100.0f));
    touch.cancel(0, eng::Point(100.0f, 100.0f));
    EXPECT_EQ(watcher->cancelled, 1);
    touch.begin(0, eng::Point(800.0f, 100.0f));
    touch.cancel(0, eng::Point(800.0f, 100.0f));
    EXPECT_EQ(watcher->cancelled, 2);
    EXPECT_EQ(modal->cancelled, 2);
    EXPECT_EQ(watcher->ended, 7);

    // With nothing at all to claim it, the touch ends the same way when the finger leaves.
    behind_->setTouchEnabled(false);
    touch.begin(0, eng::Point(800.0f, 100.0f));
    EXPECT_EQ(watcher->ended, 7);
    touch.end(0, eng::Point(800.0f, 100.0f));
    EXPECT_EQ(watcher->ended, 8);
}

// Chains longer than the forwarding keeps on the stack, two fingers at once, and the same fingers again
// (each chain starting from what the last one left): every layer gets each move and one end per touch.
TEST_F(GameBaseLayerTouchTest, LongAndRepeatedChainsReachEveryLayer) {
    TestScreen* modal = addShownScreen(true);
    std::vector<TestScreen*> watchers;
    for (int i = 0; i < 10; ++i)
        watchers.push_back(addShownScreen(false));
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        touch.drag(eng::Point(100.0f, 100.0f), eng::Point(120.0f, 100.0f), 3);
        touch.beginMany({{1, eng::Point(100.0f, 200.0f)}, {2, eng::Point(200.0f, 200.0f)}});
        touch.moveMany({{1, eng::Point(110.0f, 200.0f)}, {2, eng::Point(210.0f, 200.0f)}});
        touch.end(2, eng::Point(210.0f, 200.0f));
        touch.move(1, eng::Point(120.0f, 200.0f));
        touch.cancel(1, eng::Point(120.0f, 200.0f));
        for (TestScreen* watcher : watchers) {
            EXPECT_EQ(watcher->began, 3 * round);
            EXPECT_EQ(watcher->moved, 6 * round);
            EXPECT_EQ(watcher->ended, 2 * round);
            EXPECT_EQ(watcher->cancelled, round);
        }
        EXPECT_EQ(modal->moved, 6 * round);
        EXPECT_EQ(modal->ended, 2 * round);
        EXPECT_EQ(modal->cancelled, round);
    }
}

// Fingers put down in any order of ids (after, before and between those down) keep chains of their own.
TEST_F(GameBaseLayerTouchTest, FingersInAnyIdOrderKeepTheirOwnChains) {
    TestScreen* modal = addShownScreen(true);
    TestScreen* watcher = addShownScreen(false);
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        touch.begin(5, eng::Point(100.0f, 100.0f));
        touch.begin(2, eng::Point(100.0f, 200.0f));
        touch.begin(3, eng::Point(100.0f, 300.0f));
        touch.move(3, eng::Point(110.0f, 300.0f));
        touch.move(2, eng::Point(110.0f, 200.0f));
        touch.end(2, eng::Point(110.0f, 200.0f));
        touch.move(5, eng::Point(110.0f, 100.0f));
        touch.move(3, eng::Point(120.0f, 300.0f));
        touch.cancel(5, eng::Point(110.0f, 100.0f));
        touch.end(3, eng::Point(120.0f, 300.0f));
        for (TestScreen* screen : {watcher, modal}) {
            EXPECT_EQ(screen->moved, 4 * round);
            EXPECT_EQ(screen->ended, 2 * round);
            EXPECT_EQ(screen->cancelled, round);
        }
        EXPECT_EQ(watcher->began, 3 * round);
    }
}

// A layer that writes every hook call into a journal and may act from its move hook.
class Relay : public HBaseLayer {
public:
    static Relay* create(std::vector<std::string>* journal, const char* name) {
        auto* layer = eng::initAndAutorelease(new Relay(), &Relay::init);
        layer->journal_ = journal;
        layer->name_ = name;
        return layer;
    }
    bool onTouchBegan(eng::Touch* touch, eng::Event*) override {
        note("began", touch);
        return false;
    }
    void onTouchMoved(eng::Touch* touch, eng::Event*) override {
        note("moved", touch);
        if (onMoved) onMoved(touch);
    }
    void onTouchEnded(eng::Touch* touch, eng::Event*) override { note("ended", touch); }
    void onTouchCancelled(eng::Touch* touch, eng::Event*) override { note("cancelled", touch); }
    std::function<void(eng::Touch*)> onMoved;

private:
    void note(const char* what, eng::Touch* touch) {
        journal_->push_back(name_ + "." + what + std::to_string(touch->getID()));
    }
    std::vector<std::string>* journal_ = nullptr;
    std::string name_;
};

// Touches sent from a hook while a chain forwards a move: another finger's moves and end go through its
// own chain as usual, and a cancel of the forwarded touch itself ends its chain once for every layer.
TEST_F(GameBaseLayerTouchTest, EventsSentWhileAChainForwardsAMoveKeepEveryChainWhole) {
    std::vector<std::string> journal;
    Relay* modal = Relay::create(&journal, "modal");
    root()->addChild(modal);
    modal->showUI();
    modal->setModeDialog(true, eng::Rect(0.0f, 0.0f, 480.0f, 640.0f));
    Relay* middle = Relay::create(&journal, "middle");
    root()->addChild(middle);
    middle->showUI();
    Relay* front = Relay::create(&journal, "front");
    root()->addChild(front);
    front->showUI();
    using Journal = std::vector<std::string>;

    bool sent = false;
    middle->onMoved = [&](eng::Touch* t) {
        if (t->getID() != 1 || sent) return;
        sent = true;
        touch.begin(2, eng::Point(200.0f, 200.0f));
        touch.move(2, eng::Point(210.0f, 200.0f));
        touch.end(2, eng::Point(210.0f, 200.0f));
    };
    touch.begin(1, eng::Point(100.0f, 100.0f));
    EXPECT_EQ(journal, (Journal{"front.began1", "middle.began1", "modal.began1"}));
    journal.clear();
    touch.move(1, eng::Point(110.0f, 100.0f));
    EXPECT_EQ(journal, (Journal{"modal.moved1", "front.moved1", "middle.moved1", "front.began2",
                                "middle.began2", "modal.began2", "modal.moved2", "front.moved2",
                                "middle.moved2", "modal.ended2", "middle.ended2", "front.ended2"}));
    journal.clear();
    touch.end(1, eng::Point(110.0f, 100.0f));
    EXPECT_EQ(journal, (Journal{"modal.ended1", "middle.ended1", "front.ended1"}));

    // The forwarded touch cancelled from the first hook it reaches: its chain ends once for every layer, and
    // the layer after still gets the move under way.
    journal.clear();
    front->onMoved = [&](eng::Touch* t) {
        if (t->getID() == 3) dispatcher()->cancelAllTouches();
    };
    touch.begin(3, eng::Point(100.0f, 100.0f));
    touch.move(3, eng::Point(120.0f, 100.0f));
    EXPECT_EQ(journal, (Journal{"front.began3", "middle.began3", "modal.began3", "modal.moved3", "front.moved3",
                                "modal.cancelled3", "middle.cancelled3", "front.cancelled3", "middle.moved3"}));
    EXPECT_EQ(dispatcher()->activeTouchCount(), 0);
    journal.clear();
    front->onMoved = nullptr;
    touch.drag(eng::Point(100.0f, 100.0f), eng::Point(120.0f, 100.0f), 1, 4);
    EXPECT_EQ(journal, (Journal{"front.began4", "middle.began4", "modal.began4", "modal.moved4", "front.moved4",
                                "middle.moved4", "modal.ended4", "middle.ended4", "front.ended4"}));
}

TEST_F(GameBaseLayerTouchTest, MenuFoundEndsTheTouchForTheLayersThatSawIt) {
    TestScreen* withButton = addScreen(0, false);
    withButton->showUI();
    TestScreen* front = addScreen(0, false);
    front->hasButton = false;
    front->showUI();
    touch.begin(0, kButton);
    EXPECT_EQ(front->began, 1);
    EXPECT_EQ(front->ended, 1);
    touch.move(0, kButton);
    touch.end(0, kButton);
    EXPECT_EQ(front->moved, 0);
    EXPECT_EQ(front->ended, 1);
    EXPECT_EQ(withButton->presses, 1);
}

TEST_F(GameBaseLayerTouchTest, SecondTouchLeavesTheHeldMenuToItsOwnTouch) {
    TestScreen* screen = addScreen(0, false);
    screen->showUI();
    screen->setModeDialog(true);
    touch.begin(0, kButton);
    ASSERT_EQ(screen->getTouchedMenu(), screen->menu);
    // A second finger on the same button does not search again and does not end the first.
    touch.begin(1, kButton);
    EXPECT_EQ(screen->began, 1);
    touch.end(1, kButton);
    EXPECT_EQ(screen->presses, 0);
    EXPECT_EQ(screen->getTouchedMenu(), screen->menu);
    touch.end(0, kButton);
    EXPECT_EQ(screen->presses, 1);
}

// A screen closed and dropped from its own button while its menu handles the touch: nothing else holds
// it, so a use after free shows under the address sanitizer.
TEST_F(GameBaseLayerTouchTest, ScreenClosedFromItsOwnButton) {
    struct Case {
        const char* title;
        bool fullScreen;
        bool dropFromParent;
    };
    for (const Case& c : {Case{"close", false, false}, Case{"close and drop", false, true},
                          Case{"full-screen close and drop", true, true}}) {
        SCOPED_TRACE(c.title);
        TestScreen* under = addScreen(0, true);
        under->hasButton = false;
        under->showUI();
        TestScreen* screen = addScreen(1, c.fullScreen);
        const bool drop = c.dropFromParent;
        int closed = 0;
        screen->onPress = [drop, &closed](TestScreen* self) {
            ++closed;
            self->removeUI();
            if (drop) self->removeFromParentAndCleanup(true);
        };
        screen->showUI();
        step();  // the pool lets go: the root node holds the only reference
        touch.tap(kButton);
        EXPECT_EQ(closed, 1);
        if (!drop) {
            EXPECT_FALSE(screen->isShowUI());
            EXPECT_EQ(screen->getTouchedMenu(), nullptr);
            screen->removeFromParentAndCleanup(true);
        }
        EXPECT_TRUE(under->isVisible());
        under->removeUI();
        step();
    }
}

}  // namespace
}  // namespace commonui
