/*
 * Checks how a menu turns touches into item activations, mostly by calling its touch entries
 * directly with hand-made touches and then reading its state, its selected item and the senders a
 * recording handler collected. The tests share a fixture with one menu at the origin of a running
 * scene and two plain items, so an item's position is also its point on the scene until the menu
 * is moved. A touch must be begun and accepted before a move, end or cancel has an effect. Two
 * tests place another layer beside the menu and send touches through the dispatcher to check who
 * gets them first. The rest cover alignment and the toggle, sprite, image, label and font items.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Director.h"
#include "engine/platform/Image.h"
#include "engine/text/LabelTTF.h"
#include "engine/scene/Layer.h"
#include "engine/base/Log.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/MenuItemFont.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/MenuItemLabel.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/MenuItemToggle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Touch.h"
#include "support/EngineFixture.h"
#include "support/LabelQuery.h"
#include "support/TouchInjector.h"

namespace {

using eng::Menu;
using eng::MenuItem;
using eng::MenuItemToggle;
using eng::Node;
using eng::Point;
using eng::Size;

// A touch made by hand, for driving touch entries directly as a layer that
// forwards its touches does. Points are design points.
class HandTouch {
public:
    // The id tells touches apart: a test that needs two at once gives the second one id 1, while
    // the first keeps 0.
    explicit HandTouch(const Point& at, int id = 0)
        : touch_(new eng::Touch()), event_(new eng::Event()), id_(id) {
        moveTo(at);
    }
    // Gives back the references that the two new calls in the constructor created. Touch and event
    // are reference counted, so they are released and not deleted.
    ~HandTouch() {
        touch_->release();
        event_->release();
    }
    // A copy would release the same touch and event a second time.
    HandTouch(const HandTouch&) = delete;
    HandTouch& operator=(const HandTouch&) = delete;

    // The touch is fed pixels, so the design point is converted first. The id stays as it was, so
    // the menu sees the same touch at a new place and not another touch.
    void moveTo(const Point& at) {
        Point pixel = testsupport::TouchInjector::designToPixel(at);
        touch_->setTouchInfo(id_, pixel.x, pixel.y);
    }
    eng::Touch* touch() const { return touch_; }
    eng::Event* event() const { return event_; }

private:
    eng::Touch* touch_;
    eng::Event* event_;
    int id_;
};

// Records activations, with what the sender looked like at that moment.
class Handler : public eng::Ref {
public:
    // Reads a toggle's index during the callback, not after it, which is what lets a test tell
    // whether the toggle switched before or after calling back.
    void onItem(eng::Ref* sender) {
        senders.push_back(sender);
        if (auto* toggle = dynamic_cast<MenuItemToggle*>(sender))
            indexes.push_back(toggle->getSelectedIndex());
    }
    // Kept only to compare addresses; the handler does not retain the senders.
    std::vector<eng::Ref*> senders;
    // Gets an entry for toggles only, so it can be shorter than senders.
    std::vector<unsigned int> indexes;
};

// Gives each test a running scene whose only child is a menu with two enabled items. The scene
// holds the menu and the menu holds the items; the handler alone is owned by the fixture.
class EngineMenu : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene_ = runScene();
        handler_ = new Handler();
        menu_ = Menu::create();
        // A new menu sits at the window centre. Moving it to the origin makes item positions equal
        // to scene points, which the touch points in the tests rely on.
        menu_->setPosition(Point(0, 0));
        scene_->addChild(menu_);
        // Two 100 x 40 items with their centres at (100, 100) and (300, 100).
        left_ = addItem(Point(100, 100));
        right_ = addItem(Point(300, 100));
    }
    void TearDown() override {
        // Matches the new in SetUp. The scene, menu and items need no release here, as the fixture
        // took no reference to them.
        handler_->release();
        EngineFixture::TearDown();
    }

    // The position is the item's centre, so the 100 x 40 item reaches 50 to each side and 20 up
    // and down. Without a menu argument the item goes into the fixture's menu.
    MenuItem* addItem(const Point& centre, Menu* menu = nullptr) {
        MenuItem* item = MenuItem::create(handler_, menu_selector(Handler::onItem));
        item->setContentSize(Size(100, 40));
        item->setPosition(centre);
        (menu ? menu : menu_)->addChild(item);
        return item;
    }

    // Begin and end at one point through the touch entries.
    bool tapDirectly(const Point& at) {
        HandTouch t(at);
        // A refused touch gets no end, just as a dispatcher follows up only claimed touches. The
        // result therefore says whether the menu claimed the touch, not whether an item was
        // activated.
        if (!menu_->ccTouchBegan(t.touch(), t.event())) return false;
        menu_->ccTouchEnded(t.touch(), t.event());
        return true;
    }

    eng::Scene* scene_ = nullptr;
    Handler* handler_ = nullptr;
    // Held by the scene, not retained here, so it must not be used once a test has removed it from
    // the scene.
    Menu* menu_ = nullptr;
    MenuItem* left_ = nullptr;
    MenuItem* right_ = nullptr;
};

// Follows one touch through its whole life: waiting, tracking with the item selected, then waiting
// again with exactly one activation.
TEST_F(EngineMenu, StateFollowsATouchDrivenFromOutside) {
    EXPECT_EQ(Menu::State::Waiting, menu_->getState());
    // Off the centre on purpose, but inside the left item, which covers x 50 to 150 and y 80 to
    // 120.
    HandTouch t(Point(110, 105));
    ASSERT_TRUE(menu_->ccTouchBegan(t.touch(), t.event()));
    EXPECT_EQ(Menu::State::TrackingTouch, menu_->getState());
    EXPECT_TRUE(menu_->isTrackingTouch());
    EXPECT_TRUE(left_->isSelected());
    EXPECT_EQ(left_, menu_->getSelectedItem());

    // A second touch is refused while one is tracked.
    HandTouch second(Point(300, 100), 1);
    // The point is on the enabled right item, so the refusal comes from the tracked touch and not
    // from a missed hit.
    EXPECT_FALSE(menu_->ccTouchBegan(second.touch(), second.event()));
    EXPECT_TRUE(handler_->senders.empty());

    // The activation happens at the end and not at the begin, which is why the list was still
    // empty above.
    menu_->ccTouchEnded(t.touch(), t.event());
    EXPECT_EQ(Menu::State::Waiting, menu_->getState());
    EXPECT_FALSE(left_->isSelected());
    ASSERT_EQ(1u, handler_->senders.size());
    EXPECT_EQ(left_, handler_->senders[0]);

    // An end without a tracked touch does nothing.
    menu_->ccTouchEnded(t.touch(), t.event());
    EXPECT_EQ(1u, handler_->senders.size());
    // Between the items nothing is claimed.
    HandTouch gap(Point(200, 100));
    EXPECT_FALSE(menu_->ccTouchBegan(gap.touch(), gap.event()));
    EXPECT_EQ(Menu::State::Waiting, menu_->getState());
}

// The item's edges belong to it. The left item covers x 50 to 150 and y 80 to 120, so the corners
// (50, 80) and (150, 120) hit, while x 49 and y 121 miss by one point.
TEST_F(EngineMenu, HitTestUsesTheItemRectInWorldSpace) {
    struct Case {
        Point at;
        MenuItem* expected;
    } cases[] = {
        {Point(50, 80), left_},     {Point(150, 120), left_},  {Point(49, 100), nullptr},
        {Point(100, 121), nullptr}, {Point(350, 100), right_}, {Point(351, 100), nullptr},
    };
    for (const Case& c : cases) {
        HandTouch t(c.at);
        EXPECT_EQ(c.expected, menu_->itemForTouch(t.touch())) << c.at.x << "," << c.at.y;
    }
    // The menu's own position and scale move and grow the items.
    menu_->setPosition(Point(10, 0));
    // Scaling works around the item's centre, now at (310, 100). The 100 x 40 item becomes 200 x
    // 80 and covers x 210 to 410 and y 60 to 140, so (400, 130) hits; unscaled it would end at x
    // 360 and y 120.
    right_->setScale(2.0f);
    HandTouch moved(Point(105, 100));
    EXPECT_EQ(left_, menu_->itemForTouch(moved.touch()));
    HandTouch grown(Point(400, 130));
    EXPECT_EQ(right_, menu_->itemForTouch(grown.touch()));
}

TEST_F(EngineMenu, DisabledItemsAndMenusIgnoreTouches) {
    left_->setEnabled(false);
    EXPECT_FALSE(tapDirectly(Point(100, 100)));
    // Calling activate from code skips the hit test, so this shows that the item itself also
    // checks whether it is enabled.
    left_->activate();
    EXPECT_TRUE(handler_->senders.empty());

    left_->setEnabled(true);
    menu_->setEnabled(false);
    EXPECT_FALSE(tapDirectly(Point(100, 100)));
    menu_->setEnabled(true);
    // The same tap works once both flags are back on, so the two refusals above came from the
    // flags and not from the point.
    EXPECT_TRUE(tapDirectly(Point(100, 100)));
    EXPECT_EQ(1u, handler_->senders.size());

    // An item disabled while the finger is on it is not activated.
    HandTouch t(Point(300, 100));
    ASSERT_TRUE(menu_->ccTouchBegan(t.touch(), t.event()));
    // The menu is already tracking the touch here, so the end must still bring it back to waiting
    // even though no item is activated. The count stays at 1 from the earlier tap.
    right_->setEnabled(false);
    menu_->ccTouchEnded(t.touch(), t.event());
    EXPECT_EQ(1u, handler_->senders.size());
    EXPECT_EQ(Menu::State::Waiting, menu_->getState());
}

TEST_F(EngineMenu, InvisibleItemsOrAncestorsIgnoreTouches) {
    left_->setVisible(false);
    EXPECT_FALSE(tapDirectly(Point(100, 100)));
    left_->setVisible(true);

    // An item hidden behind an invisible ancestor of the menu.
    Node* holder = Node::create();
    Menu* inner = Menu::create();
    // Moved off the window centre for the same reason as the fixture's menu: the item at (500,
    // 300) must lie under the touch at (500, 300).
    inner->setPosition(Point(0, 0));
    holder->addChild(inner);
    scene_->addChild(holder);
    addItem(Point(500, 300), inner);
    HandTouch t(Point(500, 300));
    // The inner menu and its item are themselves still visible, so the menu has to look up its
    // chain of parents to refuse the touch.
    holder->setVisible(false);
    EXPECT_FALSE(inner->ccTouchBegan(t.touch(), t.event()));
    holder->setVisible(true);
    inner->setVisible(false);
    EXPECT_FALSE(inner->ccTouchBegan(t.touch(), t.event()));
    inner->setVisible(true);
    // The same touch is offered for the third time. The two refused begins left nothing tracked,
    // so this one can be accepted.
    EXPECT_TRUE(inner->ccTouchBegan(t.touch(), t.event()));
    inner->ccTouchEnded(t.touch(), t.event());
    EXPECT_EQ(1u, handler_->senders.size());
}

TEST_F(EngineMenu, MovingOffUnselectsAndMovingOnSelectsAgain) {
    HandTouch t(Point(100, 100));
    ASSERT_TRUE(menu_->ccTouchBegan(t.touch(), t.event()));
    t.moveTo(Point(200, 100));
    menu_->ccTouchMoved(t.touch(), t.event());
    EXPECT_FALSE(left_->isSelected());
    EXPECT_EQ(nullptr, menu_->getSelectedItem());
    // The menu keeps the touch although no item is selected, so the finger can still slide onto an
    // item. Ending it here activates nothing.
    EXPECT_TRUE(menu_->isTrackingTouch());
    menu_->ccTouchEnded(t.touch(), t.event());
    EXPECT_TRUE(handler_->senders.empty());
    EXPECT_EQ(Menu::State::Waiting, menu_->getState());

    // Sliding onto the other item selects it, and the end activates it.
    t.moveTo(Point(100, 100));
    ASSERT_TRUE(menu_->ccTouchBegan(t.touch(), t.event()));
    t.moveTo(Point(300, 100));
    // One move does both steps: it unselects the item that was left and selects the one now under
    // the finger.
    menu_->ccTouchMoved(t.touch(), t.event());
    EXPECT_FALSE(left_->isSelected());
    EXPECT_TRUE(right_->isSelected());
    menu_->ccTouchEnded(t.touch(), t.event());
    ASSERT_EQ(1u, handler_->senders.size());
    EXPECT_EQ(right_, handler_->senders[0]);

    // A cancel only unselects.
    ASSERT_TRUE(menu_->ccTouchBegan(t.touch(), t.event()));
    // The touch still rests on the right item and was begun there again, so there is a selection
    // to drop. The count stays at 1 from the slide before.
    menu_->ccTouchCancelled(t.touch(), t.event());
    EXPECT_FALSE(right_->isSelected());
    EXPECT_EQ(Menu::State::Waiting, menu_->getState());
    EXPECT_EQ(1u, handler_->senders.size());
}

TEST_F(EngineMenu, ToggleSwitchesBeforeItsCallback) {
    MenuItem* off = MenuItem::create();
    off->setContentSize(Size(60, 30));
    MenuItem* on = MenuItem::create();
    // Differs from the other sub-item's size, so the toggle's own size shows which of the two is
    // in place.
    on->setContentSize(Size(80, 50));
    // The order of the sub-items gives their indexes, off as 0 and on as 1, and the null pointer
    // ends the list.
    MenuItemToggle* toggle =
        MenuItemToggle::createWithTarget(handler_, menu_selector(Handler::onItem), off, on, nullptr);
    ASSERT_NE(nullptr, toggle);
    toggle->setPosition(Point(600, 400));
    menu_->addChild(toggle);
    EXPECT_EQ(0u, toggle->getSelectedIndex());
    EXPECT_EQ(off, toggle->selectedItem());
    EXPECT_EQ(Size(60, 30), toggle->getContentSize());

    ASSERT_TRUE(tapDirectly(Point(600, 400)));
    ASSERT_TRUE(tapDirectly(Point(600, 400)));
    // The index goes from 0 to 1 and back to 0, and the handler sees the value after each switch.
    // A callback made before the switch would have recorded 0 and then 1.
    EXPECT_EQ((std::vector<unsigned int>{1, 0}), handler_->indexes);

    // Activating from code switches and calls back just as a tap does, so it adds the third
    // recorded index.
    toggle->activate();
    EXPECT_EQ(1u, toggle->getSelectedIndex());
    // Only the shown sub-item is a child, and the toggle takes its size.
    EXPECT_EQ(on, toggle->selectedItem());
    EXPECT_EQ(toggle, on->getParent());
    EXPECT_EQ(nullptr, off->getParent());
    EXPECT_EQ(Size(80, 50), toggle->getContentSize());

    // Setting the index from code calls nothing; a bad index changes nothing.
    toggle->setSelectedIndex(0);
    EXPECT_EQ(3u, handler_->indexes.size());
    // With two sub-items only 0 and 1 are valid, so 2 is ignored and the index stays at the 0 set
    // just before.
    toggle->setSelectedIndex(2);
    EXPECT_EQ(0u, toggle->getSelectedIndex());

    // Disabled, a toggle neither switches nor calls back.
    toggle->setEnabled(false);
    // The toggle passes the disabled state on to the sub-item it shows.
    EXPECT_FALSE(off->isEnabled());
    toggle->activate();
    EXPECT_EQ(0u, toggle->getSelectedIndex());
    EXPECT_EQ(3u, handler_->indexes.size());
}

TEST_F(EngineMenu, DispatcherTouchesReachTheMenuBeforeLowerLayers) {
    struct CountingLayer : eng::Layer {
        int began = 0;
        // Claims every touch it is offered, so the counter tells how many touches the menu let
        // through.
        bool ccTouchBegan(eng::Touch*, eng::Event*) override {
            ++began;
            return true;
        }
    };
    auto* layer = new CountingLayer();
    layer->init();
    layer->setTouchEnabled(true);
    scene_->addChild(layer);
    // The scene holds the layer now, so the reference from new is given back. The plain pointer
    // stays usable below because the layer stays in the scene.
    layer->release();
    step();

    testsupport::TouchInjector touches;
    // This tap lands on the left item and stops at the menu; the next one hits no item, so the
    // menu refuses it and the layer gets it.
    touches.tap(Point(100, 100));
    EXPECT_EQ(1u, handler_->senders.size());
    EXPECT_EQ(0, layer->began);
    touches.tap(Point(200, 300));
    EXPECT_EQ(1, layer->began);
    EXPECT_EQ(1u, handler_->senders.size());
}

TEST_F(EngineMenu, LayerAheadOfTheMenuCanDriveIt) {
    // A screen layer at -129 that claims the touch for the menu and forwards
    // the rest, as the game's base layer does.
    struct ForwardingLayer : eng::Layer {
        Menu* menu = nullptr;
        // Returning the menu's own answer means the layer claims a touch only when an item was
        // hit; other touches go on to whoever comes next.
        bool ccTouchBegan(eng::Touch* t, eng::Event* e) override { return menu->ccTouchBegan(t, e); }
        void ccTouchMoved(eng::Touch* t, eng::Event* e) override { menu->ccTouchMoved(t, e); }
        void ccTouchEnded(eng::Touch* t, eng::Event* e) override {
            if (menu->isTrackingTouch()) menu->ccTouchEnded(t, e);
        }
    };
    auto* layer = new ForwardingLayer();
    layer->init();
    // The touch methods use this pointer unchecked, so it must be set before the first touch
    // arrives.
    layer->menu = menu_;
    // Lower numbers are served first, so this layer is asked before the menu.
    layer->setTouchPriority(-129);
    layer->setTouchEnabled(true);
    scene_->addChild(layer);
    layer->release();
    step();

    testsupport::TouchInjector touches;
    touches.drag(Point(100, 100), Point(300, 100));
    // Exactly one activation shows that the menu did not also handle the touch through the
    // dispatcher. The right item as sender shows that the moves were forwarded, since the drag
    // began on the left one.
    ASSERT_EQ(1u, handler_->senders.size());
    EXPECT_EQ(right_, handler_->senders[0]);
}

// The callback runs inside the menu's own handling of the touch end, so menu and item must survive
// until that call has unwound, even though the callback takes the menu out of the scene.
TEST_F(EngineMenu, CallbackMayRemoveTheMenu) {
    bool called = false;
    // Captures by reference, which holds because the callback runs during the tap below, while the
    // test's locals still exist.
    MenuItem* item = MenuItem::create([&](eng::Ref*) {
        called = true;
        menu_->removeFromParentAndCleanup(true);
    });
    item->setContentSize(Size(50, 50));
    item->setPosition(Point(700, 500));
    menu_->addChild(item);
    ASSERT_EQ(1u, scene_->getChildrenCount());
    testsupport::TouchInjector touches;
    touches.tap(Point(700, 500));
    EXPECT_TRUE(called);
    EXPECT_EQ(0u, scene_->getChildrenCount());
    // One more frame must pass without the removed menu being used; from here on the test no
    // longer touches it either.
    step();
}

TEST_F(EngineMenu, AlignmentCentresItemsOnTheOrigin) {
    Menu* menu = Menu::create();
    MenuItem* a = MenuItem::create();
    a->setContentSize(Size(40, 40));
    MenuItem* b = MenuItem::create();
    b->setContentSize(Size(60, 60));
    b->setScale(0.5f);  // counts as 30 x 30
    MenuItem* c = MenuItem::create();
    c->setContentSize(Size(20, 20));
    menu->addChild(a);
    menu->addChild(b);
    menu->addChild(c);

    // The stack runs from y 55 down to -55. The first item takes 55 to 15 with its centre at 35,
    // the second 5 to -25 with its centre at -10, the third -35 to -55 with its centre at -45.
    menu->alignItemsVerticallyWithPadding(10);
    // Total 40 + 30 + 20 + 2 x 10 = 110, the first on top.
    EXPECT_EQ(Point(0, 35), a->getPosition());
    EXPECT_EQ(Point(0, -10), b->getPosition());
    EXPECT_EQ(Point(0, -45), c->getPosition());

    // Without an argument the padding is 5. The row starts at x -50, so the centres are -50 + 20 =
    // -30, then -5 + 15 = 10, then 30 + 10 = 40. The y values of the earlier column are reset to
    // 0.
    menu->alignItemsHorizontally();
    // Total 40 + 30 + 20 + 2 x 5 = 100, the first on the left.
    EXPECT_EQ(Point(-30, 0), a->getPosition());
    EXPECT_EQ(Point(10, 0), b->getPosition());
    EXPECT_EQ(Point(40, 0), c->getPosition());
}

TEST_F(EngineMenu, MenuSitsAtTheWindowCentreByItsOrigin) {
    Menu* menu = Menu::create();
    EXPECT_EQ(Point(480, 320), menu->getPosition());
    EXPECT_EQ(eng::kMenuHandlerPriority, menu->getTouchPriority());
    MenuItem* item = MenuItem::create();
    item->setContentSize(Size(10, 10));
    menu->addChild(item);
    scene_->addChild(menu);
    // The item was left at the menu's (0, 0), so it lands exactly on the menu's position: children
    // are placed from that point, with no offset for the menu's size.
    EXPECT_EQ(Point(480, 320), item->convertToWorldSpaceAR(Point(0, 0)));
}

TEST_F(EngineMenu, SpriteItemShowsOneImagePerState) {
    Node* normal = Node::create();
    normal->setContentSize(Size(30, 20));
    Node* selected = Node::create();
    Node* disabled = Node::create();
    auto* item = eng::MenuItemSprite::create(normal, selected, disabled);
    ASSERT_NE(nullptr, item);
    // The size comes from the normal image; the other two were given none.
    EXPECT_EQ(Size(30, 20), item->getContentSize());
    // Spells the visible images in the order normal, selected, disabled, so one letter among
    // dashes means exactly one is shown.
    auto shown = [&] {
        std::string s;
        s += normal->isVisible() ? "N" : "-";
        s += selected->isVisible() ? "S" : "-";
        s += disabled->isVisible() ? "D" : "-";
        return s;
    };
    EXPECT_EQ("N--", shown());
    item->selected();
    EXPECT_EQ("-S-", shown());
    item->unselected();
    item->setEnabled(false);
    EXPECT_EQ("--D", shown());
    item->setDisabledImage(nullptr);
    EXPECT_EQ(nullptr, disabled->getParent());
    // The disabled image no longer belongs to the item, so its own visible flag says nothing and
    // only the first two letters count. The item is still disabled and falls back to the normal
    // image.
    EXPECT_EQ("N-", shown().substr(0, 2));
    item->setEnabled(true);
    item->setSelectedImage(nullptr);
    // With no selected image, the selected state shows the normal one instead of nothing.
    item->selected();
    EXPECT_TRUE(normal->isVisible());

    eng::LogCapture capture;
    EXPECT_EQ(nullptr, eng::MenuItemSprite::create(nullptr, nullptr));
    EXPECT_EQ(1u, capture.count());
}

TEST_F(EngineMenu, ImageItemNeedsItsNormalPicture) {
    // Four bytes for each of the 16 x 8 pixels, 512 in all.
    std::vector<uint8_t> pixels(16 * 8 * 4, 255);
    eng::Image* picture = eng::Image::create();
    ASSERT_TRUE(picture->initWithRawData(16, 8, pixels.data()));
    const std::string file = writablePath() + "button.png";
    ASSERT_TRUE(picture->saveToFile(file));

    eng::LogCapture capture;
    auto* item = eng::MenuItemImage::create(file, file, handler_, menu_selector(Handler::onItem));
    ASSERT_NE(nullptr, item);
    EXPECT_EQ(Size(16, 8), item->getContentSize());
    ASSERT_NE(nullptr, item->getSelectedImage());
    EXPECT_EQ(nullptr, item->getDisabledImage());
    EXPECT_EQ(0u, capture.count());
    item->activate();
    EXPECT_EQ(1u, handler_->senders.size());

    // A missing normal picture fails with the sprite's one log line; a
    // missing selected one is left out.
    EXPECT_EQ(nullptr, eng::MenuItemImage::create("no_such_picture.png", ""));
    EXPECT_EQ(1u, capture.count());
    // Only the normal picture is required: the item is still created, just without a selected
    // image.
    item = eng::MenuItemImage::create(file, "no_such_picture.png");
    ASSERT_NE(nullptr, item);
    EXPECT_EQ(nullptr, item->getSelectedImage());
}

TEST_F(EngineMenu, LabelItemShowsTheDisabledColour) {
    eng::LabelTTF* label = eng::LabelTTF::create("Start", "Arial", 24);
    label->setColor(eng::Color3B(10, 20, 30));
    auto* item = eng::MenuItemLabel::create(label, handler_, menu_selector(Handler::onItem));
    ASSERT_NE(nullptr, item);
    EXPECT_EQ(label->getContentSize(), item->getContentSize());
    item->setEnabled(false);
    // The grey is the default disabled colour. Setting another one while the item is disabled
    // recolours the label at once.
    EXPECT_EQ(eng::Color3B(126, 126, 126), label->getColor());
    item->setDisabledColor(eng::Color3B(1, 2, 3));
    EXPECT_EQ(eng::Color3B(1, 2, 3), label->getColor());
    item->setEnabled(true);
    // The colour the label had before it was disabled comes back, so the item must have kept it.
    EXPECT_EQ(eng::Color3B(10, 20, 30), label->getColor());

    item->selected();
    // A selected label item shows its state by growing to 1.2 times its scale, and unselecting
    // must bring it back to exactly 1.
    EXPECT_FLOAT_EQ(1.2f, item->getScale());
    item->unselected();
    EXPECT_FLOAT_EQ(1.0f, item->getScale());

    item->setString("Start the game");
    // The item follows the label's new size; otherwise its touch area would still fit the old,
    // shorter text.
    EXPECT_EQ(label->getContentSize(), item->getContentSize());
    menu_->addChild(item);
    // The search starts at the scene, so the item has to be in the menu first. The same text finds
    // both the item and the label inside it.
    EXPECT_EQ(item, testsupport::LabelQuery::findMenuItem(scene_, "Start the game"));
    EXPECT_EQ(label, testsupport::LabelQuery::findLabel(scene_, "Start the game"));
}

TEST_F(EngineMenu, FontItemUsesTheSharedDefaults) {
    auto* item = eng::MenuItemFont::create("Options");
    ASSERT_NE(nullptr, item);
    auto* label = dynamic_cast<eng::LabelTTF*>(item->getLabel());
    ASSERT_NE(nullptr, label);
    // Compared with the shared values and not with fixed ones, so the test holds whatever the
    // defaults are.
    EXPECT_EQ(eng::MenuItemFont::fontName(), label->getFontName());
    EXPECT_EQ(eng::MenuItemFont::fontSize(), label->getFontSize());
    // Changes this item's label after creation, and the item has to take the label's new size
    // along with it.
    item->setFontSizeObj(12);
    EXPECT_EQ(label->getContentSize(), item->getContentSize());
    EXPECT_EQ(12.0f, label->getFontSize());
}

}  // namespace
