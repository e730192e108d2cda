#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "Game/CommonUI/Views/HPageListView.h"
#include "Game/CommonUI/Views/HPageView.h"
#include "engine/base/Array.h"
#include "game/CommonUI/CellFace.h"
#include "game/CommonUI/ViewsFixture.h"

namespace commonui {
namespace {

struct ListRecorder : HPageViewDataSource {
    void reloadDataForCell(HPageView*, eng::Node* cell) override { ++filled[cell->getTag()]; }
    void PageCellTouched(HPageView*, eng::Node* cell, eng::Touch*) override { selected.push_back(cell->getTag()); }
    std::map<int, int> filled;
    std::vector<int> selected;
};

// Items 200 wide and 100 high in a 600 x 200 list at (480, 320); the current item lies right of the origin.
class GamePageListViewTest : public ViewsFixture {
protected:
    void make(int items) {
        list_ = HPageListView::create(eng::Size(200.0f, 100.0f), eng::Size(600.0f, 200.0f));
        list_->setPosition(eng::Point(480.0f, 320.0f));
        host()->addChild(list_);
        auto* adaptor = new HDataSourceAdaptor(list_, &recorder_);
        eng::Array* nodes = eng::Array::create();
        for (int i = 0; i < items; ++i) {
            eng::Node* node = eng::Node::create();
            node->setTag(i);
            node->addChild(cellFace("Chapter " + std::to_string(i + 1), eng::Size(200.0f, 100.0f), true));
            nodes->addObject(node);
        }
        adaptor->setItemArray(nodes);
        list_->setAdaptor(adaptor);
        frames(1);
    }
    // A flick of dx points taking the given frames.
    void flick(float dx, int frameCount) {
        touch.begin(0, eng::Point(480.0f, 320.0f));
        frames(frameCount);
        touch.move(0, eng::Point(480.0f + dx, 320.0f));
        touch.end(0, eng::Point(480.0f + dx, 320.0f));
        frames(60);
    }
    int litDot() const {
        for (eng::Ref* child : *list_->getSubscript()->getChildren()) {
            auto* dot = static_cast<eng::Node*>(child);
            if (dot->getColor() == eng::Color3B(255, 255, 255)) return dot->getTag();
        }
        return -1;
    }

    ListRecorder recorder_;
    HPageListView* list_ = nullptr;
};

TEST_F(GamePageListViewTest, EveryItemIsShownOnceAndFilledOnceEvenWhenTheViewSpansMoreThanAllItems) {
    make(4);
    // Five places span the view; four items: none is asked to be in two places.
    EXPECT_EQ(list_->getItemContainer()->getChildrenCount(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(recorder_.filled[i], 1) << i;
    EXPECT_EQ(litDot(), 0);
    list_->moveToItem(2, false);
    frames(1);
    list_->moveToItem(0, false);
    frames(1);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(recorder_.filled[i], 1) << i;
}

TEST_F(GamePageListViewTest, FlicksMoveBySpeedAndLoopOrStopAtTheEnds) {
    make(4);
    list_->moveToItem(3, false);
    frames(2);
    ASSERT_EQ(list_->getCurrentIndex(), 3);
    flick(-100.0f, 6);  // 100 points in 0.1 s: one item; from the last one the next is item 0
    EXPECT_EQ(list_->getCurrentIndex(), 4);
    EXPECT_EQ(litDot(), 0);

    flick(-300.0f, 6);  // 300 points in 0.1 s: two items
    EXPECT_EQ(list_->getCurrentIndex(), 6);
    EXPECT_EQ(litDot(), 2);

    flick(-40.0f, 60);  // slow: no item to move, springs back
    EXPECT_EQ(list_->getCurrentIndex(), 6);
    EXPECT_FLOAT_EQ(list_->getItemContainer()->getPositionX(), -1200.0f);

    // A flick released in the frame it began is timed as a millisecond, and moves at most all the items.
    flick(-400.0f, 0);
    EXPECT_EQ(list_->getCurrentIndex(), 10);

    list_->setLoopMode(false);
    frames(2);
    EXPECT_EQ(list_->getCurrentIndex(), 2);
    list_->moveToItem(3, false);
    frames(2);
    flick(-100.0f, 6);
    EXPECT_EQ(list_->getCurrentIndex(), 3);
}

TEST_F(GamePageListViewTest, ATapBringsASideItemToTheMiddleAndATapOnTheCurrentOneSelectsIt) {
    make(4);
    touch.tap(eng::Point(480.0f + 300.0f, 320.0f));  // item 1
    frames(60);
    EXPECT_EQ(list_->getCurrentIndex(), 1);
    EXPECT_TRUE(recorder_.selected.empty());
    touch.tap(eng::Point(480.0f + 100.0f, 320.0f));  // item 1, now current
    EXPECT_EQ(recorder_.selected, std::vector<int>({1}));
    touch.tap(eng::Point(480.0f + 100.0f, 320.0f + 80.0f));  // above the items: nothing
    EXPECT_EQ(recorder_.selected.size(), 1u);
}

TEST_F(GamePageListViewTest, AnEmptyListDrawsNothing) {
    make(0);
    frames(3);
    flick(-300.0f, 6);
    touch.tap(eng::Point(580.0f, 320.0f));
    EXPECT_EQ(list_->getItemContainer()->getChildrenCount(), 0u);
    EXPECT_EQ(list_->getSubscript()->getChildrenCount(), 0u);
    EXPECT_EQ(loopIndex(5, 0), 0);
    EXPECT_EQ(loopIndex(-1, 4), 3);
    EXPECT_EQ(loopIndex(-4, 4), 0);
}

}  // namespace
}  // namespace commonui
