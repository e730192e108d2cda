/*
 * Tests the card album: which cards it lists for a version or filter, which of them are grey, and
 * how its pages, filter picker and awards button react. The album is opened by notification
 * through its mediator, with 7101 and 7103 as the collected cards. Some steps are real touches at
 * screen positions, others call the layer's handlers directly. The card list is read from the
 * layer's data, while greyness is read from the sprites in the grid.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/Config/Album/CardIndexInfo.h"
#include "Game/Model/Objects/Card.h"
#include "Game/View/Cards/HCardSprite.h"
#include "Game/View/Cards/HFigureDisFilterBarView.h"
#include "Game/View/Cards/HFigureDisLayer.h"
#include "Game/View/Cards/HFigureDisMediator.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/text/LabelTTF.h"
#include "facade/Facade.h"
#include "game/View/Cards/AlbumFixture.h"
#include "support/NotificationRecorder.h"
#include "support/NodeQuery.h"
#include "support/ScreenPicture.h"

namespace cardtest {
namespace {

class GameFigureDis : public AlbumFixture {
protected:
    // The pictures are written before the layer and its mediator are added. The layer is not open
    // yet; each test calls open().
    void SetUp() override {
        AlbumFixture::SetUp();
        writePicture(pictures() + "/FigureDisbackground.jpg", 960, 640, 50);
        writePicture(pictures() + "/Fig_card_xuanzheBtn.png", 240, 44, 90);
        writePicture(pictures() + "/Deck_Filter_table_backgroud.jpg", 280, 460, 70);
        writePicture(pictures() + "/Deck_btn_queding.png", 120, 50, 200);
        writePicture(pictures() + "/FigureDis_btn_Award.png", 100, 100, 180);
        layer_ = addScreenWithMediator<HFigureDisLayer, HFigureDisMediator>(0);
        owned({1, 3});  // 7101 and 7103
    }
    // This also runs after the test that has already closed the album, so removeUI() has to accept
    // a layer that is no longer shown.
    void TearDown() override {
        layer_->removeUI();
        AlbumFixture::TearDown();
    }
    // The wait covers the slide-in, after which the layer rests at x = 0; touches at fixed
    // positions depend on that.
    void open() {
        mvc::Facade::getInstance()->sendNotification("ShowHFigureDisLayer_E");
        run(0.3f);
    }
    // Reads the layer's list, so cards on pages without built cells are included. The list is null
    // once the album is closed, so call this only while it is open.
    std::vector<int> shownIds() const {
        std::vector<int> ids;
        for (eng::Ref* card : *layer_->getCards()) ids.push_back(static_cast<Card*>(card)->getID());
        return ids;
    }
    // Gives null both when the grid has no cell at the index and when the cell holds no card
    // sprite.
    HCardSprite* widgetAt(int index) const {
        eng::Node* cell = layer_->getPageView()->getCellAtIndex(index);
        return cell ? dynamic_cast<HCardSprite*>(cell->getChildByTag(kFigureCardTag)) : nullptr;
    }
    eng::Node* awardsButton() const {
        return layer_->getChildByTag(kFigureMenuTag)->getChildByTag(kFigureAwardsButtonTag);
    }
    // A null result means that no picker is open, which the tests use to see that confirming has
    // closed it.
    HFigureDisFilterBarView* picker() const {
        return dynamic_cast<HFigureDisFilterBarView*>(layer_->getChildByTag(kFigurePickerTag));
    }
    // The label's parent is the strip, so the point is given in strip coordinates and stays right
    // if the strip moves.
    void openPicker() {
        eng::Node* strip = layer_->getFilterLabel()->getParent();
        touch.tap(strip->convertToWorldSpace(eng::Point(123.5f, 23.0f)));
        run(0.1f);
    }
    // This is a fixed screen position where the picker's confirm button lies, so it only makes
    // sense while a picker is open.
    void confirm() {
        touch.tap(eng::Point(864.0f, 64.0f));
        run(0.1f);
    }
    HFigureDisLayer* layer_ = nullptr;
};

TEST_F(GameFigureDis, TheFirstVersionShowsCollectedCardsInColourAndMissingOnesGrey) {
    open();
    ASSERT_TRUE(layer_->isShowUI());
    EXPECT_FLOAT_EQ(layer_->getPositionX(), 0.0f);
    // The first version joins the lists of its filter entries: eight cards of Page A, five of Page
    // B and one of Mages, 14 in all. Cards found in several entries are repeated, not merged.
    EXPECT_EQ(shownIds(), (std::vector<int>{7101, 7102, 7103, 7104, 7106, 7108, 7109, 7105, 7102, 7104, 7106, 7108,
                                            7109, 7103}));
    ASSERT_NE(widgetAt(0), nullptr);
    EXPECT_FALSE(widgetAt(0)->isGray());  // 7101 in the album
    EXPECT_TRUE(widgetAt(1)->isGray());   // 7102 not
    EXPECT_FALSE(widgetAt(2)->isGray());
    EXPECT_EQ(layer_->getPageView()->getPageCount(), 2u);
    EXPECT_TRUE(awardsButton()->isVisible());
    EXPECT_EQ(layer_->getFilterLabel()->getString(), HLocalizedStringGetter::getStringByKey("All"));
    // The first row of cells lies wholly under the filter strip.
    const eng::Rect strip = testsupport::NodeQuery::worldBoundingBox(layer_->getChildByTag(kFigureStripTag));
    // Six cells make up the first row. The y axis points up, so a cell lies under the strip when
    // its top is no higher than the strip's bottom.
    for (int i = 0; i < 6; ++i) {
        eng::Node* cell = layer_->getPageView()->getCellAtIndex(i);
        ASSERT_NE(cell, nullptr) << i;
        const eng::Rect box = testsupport::NodeQuery::worldBoundingBox(cell);
        EXPECT_LE(box.getMaxY(), strip.getMinY()) << i;
    }
    testsupport::ScreenPicture::save("album");

    // Dragged past the first page and past the last one, the grid stays on its pages.
    touch.drag(eng::Point(200.0f, 300.0f), eng::Point(700.0f, 300.0f), 6);
    // Gives the grid time to settle back on a page before the page number, which starts at 1, is
    // read.
    run(0.6f);
    EXPECT_EQ(layer_->getPageView()->getCurrentPage(), 1u);
    // Three drags for two pages, so at least the last one pulls beyond the end.
    for (int i = 0; i < 3; ++i) {
        touch.drag(eng::Point(800.0f, 300.0f), eng::Point(100.0f, 300.0f), 6);
        run(0.6f);
    }
    EXPECT_EQ(layer_->getPageView()->getCurrentPage(), 2u);
    EXPECT_LE(layer_->getPageView()->getContentOffset().x, 0.0f);

    // A tap on a card shows it large in the middle.
    layer_->PageCellTouched(layer_->getPageView(), layer_->getPageView()->getCellAtIndex(0), nullptr);
    // The grid's sprites sit inside cells, so a direct child of the layer that is not small and
    // lies at z-order 201 can only be the enlarged card.
    bool large = false;
    for (eng::Ref* child : *layer_->getChildren())
        if (auto* card = dynamic_cast<HCardSprite*>(child)) large = large || (!card->isSmall() && card->getZOrder() == 201);
    EXPECT_TRUE(large);
}

TEST_F(GameFigureDis, VersionsSwitchOnceAndHideTheAwardsWithoutNodes) {
    open();
    // The recorder has to exist before the button's handler runs, or the notification would be
    // missed.
    testsupport::NotificationRecorder awards({"ShowHViewAwardsLayer_E"}, "AlbumAwards");
    layer_->onViewAwardsMenu(nullptr);
    ASSERT_EQ(awards.entries().size(), 1u);
    // The body is the version row as text, here still row 0.
    EXPECT_EQ(awards.entries()[0].bodyText, "0");
    layer_->SelectTouched(1);
    EXPECT_EQ(layer_->getVersionRow(), 1);
    EXPECT_EQ(shownIds(), std::vector<int>{7103});
    EXPECT_FALSE(awardsButton()->isVisible());
    // The same version again, and one beyond the roots, change nothing.
    layer_->getCards()->removeAllObjects();
    // The list was emptied by hand just above, so any reload would show up as cards coming back.
    // Row 1 is already current, and 7 and -1 are out of range.
    layer_->SelectTouched(1);
    layer_->SelectTouched(7);
    layer_->SelectTouched(-1);
    EXPECT_TRUE(shownIds().empty());
    EXPECT_EQ(layer_->getVersionRow(), 1);
    // The version's picker has no nodes: confirming reports nothing.
    openPicker();
    ASSERT_NE(picker(), nullptr);
    EXPECT_EQ(picker()->getParentList()->count(), 0u);
    // With an empty list there is nothing to report: the picker closes and the label keeps "All".
    confirm();
    EXPECT_EQ(picker(), nullptr);
    EXPECT_EQ(layer_->getFilterLabel()->getString(), HLocalizedStringGetter::getStringByKey("All"));
}

TEST_F(GameFigureDis, ThePickerReportsTheChosenChildOrTheNodeItselfWithRowsCutToTheLists) {
    open();
    openPicker();
    ASSERT_NE(picker(), nullptr);
    // The two parents are Knights and Mages, and the two children belong to Knights, the row
    // selected at the start.
    ASSERT_EQ(picker()->getParentList()->count(), 2u);
    EXPECT_EQ(picker()->getChildrenList()->count(), 2u);
    testsupport::ScreenPicture::save("picker");
    // Knights has children: its first child is reported.
    confirm();
    EXPECT_EQ(picker(), nullptr);
    EXPECT_EQ(layer_->getFilterLabel()->getString(), "Page A");
    EXPECT_EQ(shownIds(), (std::vector<int>{7101, 7102, 7103, 7104, 7106, 7108, 7109, 7105}));
    EXPECT_TRUE(widgetAt(1)->isGray());

    // Rows beyond both lists are cut to the last entries: Mages, which has no children, reports itself.
    HFigureDisFilterBarView* view = HFigureDisFilterBarView::create();
    // Both rows are out of range. Parent row 9 is cut to 1, the last of two, and since Mages has
    // no children the child row no longer matters.
    view->setParentRow(9);
    view->setChildRow(9);
    view->setFilterDelegate(layer_);
    // The layer's own picker tag lets picker() find this view, just like one opened by touch.
    layer_->addChild(view, 210, kFigurePickerTag);
    view->showUI();
    confirm();
    EXPECT_EQ(layer_->getFilterLabel()->getString(), "Mages");
    EXPECT_EQ(shownIds(), std::vector<int>{7103});
    EXPECT_EQ(layer_->getParentRow(), 1);

    // A child row past Knights' children picks the last child.
    view = HFigureDisFilterBarView::create();
    view->setParentRow(0);
    view->setChildRow(5);
    view->setFilterDelegate(layer_);
    layer_->addChild(view, 210, kFigurePickerTag);
    view->showUI();
    // The handler is called directly. Child row 5 is cut to 1, the last of Knights' two children,
    // which is Page B.
    view->onConfirm(nullptr);
    EXPECT_EQ(layer_->getFilterLabel()->getString(), "Page B");
    EXPECT_EQ(layer_->getChildRow(), 1);
    EXPECT_EQ(shownIds(), (std::vector<int>{7102, 7104, 7106, 7108, 7109}));
}

TEST_F(GameFigureDis, TouchingAPickerRowCentresItAndReadsTheRowsAgain) {
    open();
    openPicker();
    ASSERT_NE(picker(), nullptr);
    HTableView* left = picker()->getLeftTable();
    // Table row 4 is the second entry (three empty rows above the content).
    HTableCell* mages = left->cellAtIndex(4);
    ASSERT_NE(mages, nullptr);
    // The cell's anchor point is converted to the screen, so the tap hits the row wherever the
    // table has placed it.
    touch.tap(mages->convertToWorldSpaceAR(eng::Point(0.0f, 0.0f)));
    run(0.6f);
    // The first entry is centred at the minimum offset, so the second one is centred exactly one
    // row height further.
    EXPECT_FLOAT_EQ(left->getContentOffset().y, left->minContainerOffset().y + kFigureFilterRowHeight);
    EXPECT_EQ(picker()->getParentRow(), 1);
    // The child list already follows the new parent when the scrolling stops, before anything is
    // confirmed.
    EXPECT_EQ(picker()->getChildrenList()->count(), 0u);  // Mages has no children
    confirm();
    EXPECT_EQ(layer_->getFilterLabel()->getString(), "Mages");
    EXPECT_EQ(layer_->getParentRow(), 1);
}

TEST_F(GameFigureDis, TheCloseButtonSlidesOutAndRemovesTheAlbum) {
    open();
    layer_->onClose(nullptr);
    // Waits for the slide-out to end. The list and the grid are then released, while the layer
    // object itself can still be asked about its state.
    run(0.3f);
    EXPECT_FALSE(layer_->isShowUI());
    EXPECT_EQ(layer_->getCards(), nullptr);
    EXPECT_EQ(layer_->getPageView(), nullptr);
}

}  // namespace
}  // namespace cardtest
