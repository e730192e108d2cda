/*
 * Exercises the item slot, the written number and the goods pictures and labels that open a detail
 * popup when tapped. A slot keeps its picture, count, marks and frames as tagged child nodes, so
 * those tests change the slot and look the children up by tag. The tappable widgets are driven by
 * simulated touches; what they open hangs under the root node with the tag kRootTagItemPopup, and
 * a static opener() tells which widget it belongs to. Closing the popup or removing the widget has
 * to clear that opener.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/CommonUI/Items/CItemViewBox.h"
#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Items/HEquipInfoLayer.h"
#include "Game/CommonUI/Text/HNumberWithImage.h"
#include "Game/CommonUI/Views/HScrollView.h"
#include "Game/CommonUI/Items/ItemBoxSprite.h"
#include "Game/Model/Objects/CContainerGoodsItem.h"
#include "Game/Model/Objects/IContainerGoods.h"
#include "Game/View/Cards/HCardSprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/MenuItemSprite.h"
#include "game/CommonUI/GoodsScreenFixture.h"
#include "support/ScreenPicture.h"
#include "support/LabelQuery.h"
#include "support/NodeQuery.h"

namespace commonui {
namespace {

using testsupport::LabelQuery;
using testsupport::NodeQuery;

class GameItemWidgetsTest : public GoodsScreenFixture {
protected:
    // A fully transparent slot of 100 by 100, owned by the host node, so the tests need not
    // release it.
    CItemViewBox* slot() {
        CItemViewBox* box = CItemViewBox::create(eng::Color4B(0, 0, 0, 0), 100.0f, 100.0f);
        host()->addChild(box);
        return box;
    }
    // Wraps a bag entry in the Item type that slots take. Without SetContext the item has no
    // goods, a state one of the tests uses on purpose.
    static Item* itemOf(IContainerGoods* entry) {
        CContainerGoodsItem* item = CContainerGoodsItem::creat();
        item->SetContext(entry);
        return item;
    }
    // Null when nothing is open, and also when the node with that tag is another type, such as the
    // card widget. The label test therefore looks that one up by tag itself.
    HEquipInfoLayer* popup() const {
        return dynamic_cast<HEquipInfoLayer*>(root()->getChildByTag(kRootTagItemPopup));
    }
    // Without a parent the sprite goes on the host node; the scroll and reparenting tests pass
    // their own.
    ItemBoxSprite* goodsSprite(int goodsId, const eng::Point& at, eng::Node* parent = nullptr) {
        ItemBoxSprite* sprite = ItemBoxSprite::create("goods_icon.png");
        sprite->SetGoodsID(goodsId);
        sprite->setPosition(at);
        (parent ? parent : host())->addChild(sprite);
        return sprite;
    }
};

TEST_F(GameItemWidgetsTest, SlotShowsPictureQualityFrameAndCountAboveOne) {
    CItemViewBox* box = slot();
    box->ShowGoods(kBlade, 1);
    ASSERT_NE(box->getChildByTag(CItemViewBox::kPictureTag), nullptr);
    // A count of 1 is not written, so the label does not exist yet; it appears with the 2 potions
    // below.
    EXPECT_EQ(box->getChildByTag(CItemViewBox::kCountTag), nullptr);
    EXPECT_EQ(box->GetItemGoodsID(), kBlade);
    // The quality frame is tinted by rank 2.
    eng::Node* frame = box->getChildByTag(CItemViewBox::kPictureTag)->getChildren()->count() > 0
                           ? static_cast<eng::Node*>(box->getChildByTag(CItemViewBox::kPictureTag)->getChildren()->objectAtIndex(0))
                           : nullptr;
    // The frame is the first child of the picture, and the expression above gives null when the
    // picture has no children.
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getColor().r, g_strEquipQualityColor[2].r);
    box->ShowGoods(kPotion, 2);
    testsupport::ScreenPicture::save("slot");
    EXPECT_EQ(LabelQuery::textOf(box->getChildByTag(CItemViewBox::kCountTag)), "2");
    // Hides the label and does not remove it, which is why the child is still looked up and asked
    // for its visibility.
    box->ShowRightNum(false);
    EXPECT_FALSE(box->getChildByTag(CItemViewBox::kCountTag)->isVisible());
    // Unknown goods only change the shown id.
    box->ShowGoods(424242, 3);
    // The potion's picture is taken away while 424242 is kept, so an id in a slot does not mean
    // that goods are drawn there.
    EXPECT_EQ(box->getChildByTag(CItemViewBox::kPictureTag), nullptr);
    EXPECT_EQ(box->GetItemGoodsID(), 424242);
}

TEST_F(GameItemWidgetsTest, FadeInOnlyForADifferentGoodsId) {
    CItemViewBox* box = slot();
    box->ShowGoods(kBlade, 1);
    // A picture that fades in starts at opacity 55, and this is read before any time has passed.
    EXPECT_EQ(box->getChildByTag(CItemViewBox::kPictureTag)->getOpacity(), 55);
    // Long enough for the fade to end. Showing the same id again then leaves the picture at 255,
    // while the helm below starts over at 55.
    run(0.2f);
    box->ShowGoods(kBlade, 1);
    EXPECT_EQ(box->getChildByTag(CItemViewBox::kPictureTag)->getOpacity(), 255);
    box->ShowGoods(kHelm, 1);
    EXPECT_EQ(box->getChildByTag(CItemViewBox::kPictureTag)->getOpacity(), 55);
}

TEST_F(GameItemWidgetsTest, SetItemFillItemAndItemsWithoutGoods) {
    CItemViewBox* box = slot();
    IContainerGoods* potions = addToBag(9003, kPotion, 2, 4);
    Item* item = itemOf(potions);
    // The frame and the mark are added first to show that SetItem clears what belonged to the
    // previous item.
    box->AddSelectedFrame();
    box->AddHeroEquipIcon();
    box->SetItem(item);
    testsupport::ScreenPicture::save("slot");
    EXPECT_FALSE(box->IsSelected());
    EXPECT_EQ(box->getChildByTag(CItemViewBox::kEquippedTag), nullptr);
    EXPECT_EQ(box->GetItem(), item);
    EXPECT_EQ(LabelQuery::textOf(box->getChildByTag(CItemViewBox::kCountTag)), "4");

    // An item without goods empties the slot and is stored.
    Item* empty = CContainerGoodsItem::creat();
    box->SetItem(empty);
    EXPECT_EQ(box->getChildByTag(CItemViewBox::kPictureTag), nullptr);
    EXPECT_EQ(box->getChildByTag(CItemViewBox::kCountTag), nullptr);
    EXPECT_EQ(box->GetItem(), empty);

    // A filled item is held apart from a set one: GetItem() gives null and getPItem() gives the
    // item, and the slot carries the fill mark.
    box->FillItem(item);
    EXPECT_TRUE(box->IsFilledItem());
    EXPECT_EQ(box->GetItem(), nullptr);
    EXPECT_EQ(box->getPItem(), item);
    EXPECT_NE(box->getChildByTag(CItemViewBox::kFillTag), nullptr);

    // Null clears both kinds of content, the filled item included.
    box->SetItem(nullptr);
    EXPECT_FALSE(box->IsFilledItem());
    EXPECT_EQ(box->getPItem(), nullptr);
    EXPECT_EQ(box->getChildByTag(CItemViewBox::kPictureTag), nullptr);
}

TEST_F(GameItemWidgetsTest, SelectionFramesMarksAndClone) {
    CItemViewBox* box = slot();
    box->setPosition(eng::Point(200.0f, 200.0f));
    box->AddSelectedFrame();
    // The second call must not stack another frame, or removing one would leave the slot looking
    // selected.
    box->AddSelectedFrame();
    EXPECT_TRUE(box->IsSelected());
    EXPECT_EQ(NodeQuery::findAll(box, [](eng::Node* n) { return n->getTag() == CItemViewBox::kSelectedFrameTag; }).size(),
              1u);
    box->PlaySelectedEffect();
    // Counted with the effect frame still there. After 0.6 seconds exactly one child fewer must
    // remain, which leaves the selection frame in place.
    const unsigned int withEffect = box->getChildrenCount();
    run(0.6f);
    EXPECT_EQ(box->getChildrenCount(), withEffect - 1) << "the effect frame removes itself";
    box->RemoveSelectedFrame();
    EXPECT_FALSE(box->IsSelected());
    // Uses the same tag as the normal selection frame and is told apart by its opacity of 100.
    box->AddSelectedEffectLayer();
    EXPECT_EQ(box->getChildByTag(CItemViewBox::kSelectedFrameTag)->getOpacity(), 100);

    box->ShowGoods(kBlade, 1);
    box->AddHeroEquipIcon();
    box->AddExpireEquipIcon();
    box->AddFillEquipIcon();
    // The marks are drawn over the goods picture.
    eng::Node* picture = box->getChildByTag(CItemViewBox::kPictureTag);
    ASSERT_NE(picture, nullptr);
    for (int tag : {CItemViewBox::kEquippedTag, CItemViewBox::kExpireTag})
        EXPECT_GT(box->getChildByTag(tag)->getZOrder(), picture->getZOrder()) << tag;
    EXPECT_EQ(LabelQuery::textOf(box->getChildByTag(CItemViewBox::kEquippedTag)), "E");
    EXPECT_EQ(LabelQuery::textOf(box->getChildByTag(CItemViewBox::kExpireTag)), "Expired");
    box->RemoveBoxSign();
    for (int tag : {CItemViewBox::kEquippedTag, CItemViewBox::kExpireTag, CItemViewBox::kFillTag})
        EXPECT_EQ(box->getChildByTag(tag), nullptr) << tag;

    // The slot reaches from 200 to 300 on both axes, so (250, 250) is inside and (350, 250) is 50
    // to the right of it.
    EXPECT_TRUE(box->CheckTapBoxWithTouchPos(eng::Point(250.0f, 250.0f)));
    EXPECT_FALSE(box->CheckTapBoxWithTouchPos(eng::Point(350.0f, 250.0f)));

    box->SetItem(itemOf(addToBag(9003, kPotion, 2, 4)));
    // The copy takes over position and goods but starts invisible, and its count label is hidden
    // although the slot holds 4 potions.
    CItemViewBox* copy = box->clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getOpacity(), 0);
    EXPECT_FLOAT_EQ(copy->getPositionX(), 200.0f);
    EXPECT_EQ(copy->GetItemGoodsID(), kPotion);
    EXPECT_FALSE(copy->getChildByTag(CItemViewBox::kCountTag)->isVisible());
}

// No digit pictures ship here: the number is written out (the card tests lay out real digit pictures).
TEST_F(GameItemWidgetsTest, NumberWithoutDigitPicturesIsWrittenOut) {
    HNumberWithImage* number = HNumberWithImage::create(305);
    host()->addChild(number);
    EXPECT_TRUE(NodeQuery::findAllOf<eng::Sprite>(number).empty());
    EXPECT_EQ(LabelQuery::allTexts(number), std::vector<std::string>{"305"});
    EXPECT_GT(number->getContentSize().width, 0.0f);
    EXPECT_GT(number->getContentSize().height, 0.0f);
    // The sign is dropped, so -7 reads "7". Zero must still give one digit and not an empty text.
    number->setNumber(-7);
    EXPECT_EQ(LabelQuery::allTexts(number), std::vector<std::string>{"7"});
    number->setNumber(0);
    EXPECT_EQ(LabelQuery::allTexts(number), std::vector<std::string>{"0"});
}

TEST_F(GameItemWidgetsTest, TapOpensThePopupOnTheOtherHalfAndADragOpensNothing) {
    ItemBoxSprite* left = goodsSprite(kBlade, eng::Point(100.0f, 300.0f));
    touch.tap(eng::Point(100.0f, 300.0f));
    ASSERT_NE(popup(), nullptr);
    EXPECT_EQ(popup()->getZOrder(), kRootZOrderItemPopup);
    // The popup goes to the middle of the half that was not tapped: with the centre at 480, a tap
    // at x 100 opens it at 720 and the tap at 800 below opens it at 240.
    EXPECT_FLOAT_EQ(popup()->getPositionX(), 720.0f);
    EXPECT_FLOAT_EQ(popup()->getPositionY(), 320.0f);
    EXPECT_EQ(ItemBoxSprite::opener(), left);
    // A popup opened by a tap is for reading: it has no delegate, and without one the panel gets
    // no buttons.
    EXPECT_EQ(popup()->getdelegate(), nullptr);
    EXPECT_TRUE(NodeQuery::findAllOf<eng::MenuItemSprite>(popup()).empty()) << "no delegate, no buttons";

    // A second tappable item replaces the popup.
    HEquipInfoLayer* first = popup();
    goodsSprite(kPotion, eng::Point(800.0f, 300.0f));
    touch.tap(eng::Point(800.0f, 300.0f));
    ASSERT_NE(popup(), nullptr);
    EXPECT_NE(popup(), first);
    EXPECT_FLOAT_EQ(popup()->getPositionX(), 240.0f);
    frame();

    // A drag before lifting opens nothing.
    ItemBoxSprite::RemoveDetailUI();
    // The finger starts on the blade and moves by just 10 and 5, so even a short move turns the
    // tap into a drag.
    touch.drag(eng::Point(100.0f, 300.0f), eng::Point(110.0f, 305.0f));
    EXPECT_EQ(popup(), nullptr);
}

TEST_F(GameItemWidgetsTest, TouchOutsideTheOpenerClosesItsPopupAndAGoneOpenerIsForgotten) {
    ItemBoxSprite* sprite = goodsSprite(kBlade, eng::Point(100.0f, 300.0f));
    touch.tap(eng::Point(100.0f, 300.0f));
    ASSERT_NE(popup(), nullptr);
    testsupport::ScreenPicture::save("popup");
    touch.tap(eng::Point(300.0f, 100.0f));
    EXPECT_EQ(popup(), nullptr);
    EXPECT_EQ(ItemBoxSprite::opener(), nullptr);

    touch.tap(eng::Point(100.0f, 300.0f));
    EXPECT_EQ(ItemBoxSprite::opener(), sprite);
    // The opener goes while its popup is still open, so the static pointer has to be cleared or it
    // would point at a removed sprite.
    sprite->removeFromParentAndCleanup(true);
    frame();
    EXPECT_EQ(ItemBoxSprite::opener(), nullptr) << "cleared when the slot goes";
    // Nothing is compared after this tap. It makes the touch handling run with no opener left,
    // which must not reach the removed sprite.
    touch.tap(eng::Point(300.0f, 100.0f));
}

TEST_F(GameItemWidgetsTest, ASpriteMovedToAnotherParentKeepsItsGoodsAndTouch) {
    eng::Node* first = eng::Node::create();
    eng::Node* second = eng::Node::create();
    host()->addChild(first);
    host()->addChild(second);
    ItemBoxSprite* sprite = goodsSprite(kBlade, eng::Point(100.0f, 300.0f), first);
    // The extra reference keeps the sprite alive while it has no parent. It is given back once the
    // second node holds the sprite.
    sprite->retain();
    sprite->removeFromParentAndCleanup(false);
    second->addChild(sprite);
    sprite->release();
    EXPECT_EQ(sprite->GetGoodsID(), kBlade);
    // Both parents stand at the same place, so the sprite is still at (100, 300). The tap shows
    // that it takes touches again after the move.
    touch.tap(eng::Point(100.0f, 300.0f));
    EXPECT_NE(popup(), nullptr);
}

TEST_F(GameItemWidgetsTest, LabelOpensGoodsOrCardAndAnUnknownCardOpensNothing) {
    ItemBoxLabel* goods = ItemBoxLabel::create("[Potion]", "Arial", 20.0f, 0.0f, eng::Color3B(255, 255, 255));
    goods->SetGoodsID(kPotion);
    goods->setPosition(eng::Point(100.0f, 100.0f));
    host()->addChild(goods);
    // The tap aims at the middle of the drawn text, because the width of the text depends on the
    // font.
    const eng::Point onGoods = centreOf(goods->getLabel());
    touch.tap(onGoods);
    ASSERT_NE(popup(), nullptr);
    EXPECT_EQ(ItemBoxLabel::opener(), goods);
    touch.tap(eng::Point(600.0f, 600.0f));
    EXPECT_EQ(popup(), nullptr);
    EXPECT_EQ(ItemBoxLabel::opener(), nullptr);

    ItemBoxLabel* card = ItemBoxLabel::create("[Fire rune]", "Arial", 20.0f, 0.0f, eng::Color3B(255, 255, 255));
    card->SetCardID(7001);
    card->setPosition(eng::Point(100.0f, 400.0f));
    host()->addChild(card);
    touch.tap(centreOf(card->getLabel()));
    // A label with a card id opens a card widget under the same root tag, and at the centre of the
    // screen, not on the opposite half.
    auto* widget = dynamic_cast<HCardSprite*>(root()->getChildByTag(kRootTagItemPopup));
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->getCardId(), 7001);
    EXPECT_FLOAT_EQ(widget->getPositionX(), 480.0f);
    EXPECT_FLOAT_EQ(widget->getPositionY(), 320.0f);
    ItemBoxLabel::RemoveDetailUI();
    frame();

    // The same label with an id that has no card. Neither a popup nor an opener may be left
    // behind, or a later touch would act on a popup that does not exist.
    card->SetCardID(99999);
    touch.tap(centreOf(card->getLabel()));
    EXPECT_EQ(root()->getChildByTag(kRootTagItemPopup), nullptr);
    EXPECT_EQ(ItemBoxLabel::opener(), nullptr);
}

// A 200 x 100 view at (100, 100) over a 600 x 100 strip: a label or picture at strip x 450 lies right of the
// view until it scrolls by 300.
TEST_F(GameItemWidgetsTest, AWidgetScrolledOutOfViewOpensNothing) {
    HScrollView* strip = HScrollView::create(eng::Size(200.0f, 100.0f), nullptr);
    strip->setPosition(eng::Point(100.0f, 100.0f));
    strip->setDirection(kHScrollViewDirectionHorizontal);
    strip->setContentSize(eng::Size(600.0f, 100.0f));
    host()->addChild(strip);
    ItemBoxLabel* label = ItemBoxLabel::create("[Potion]", "Arial", 20.0f, 0.0f, eng::Color3B(255, 255, 255));
    label->SetGoodsID(kPotion);
    label->setPosition(eng::Point(450.0f, 50.0f));
    strip->getContainer()->addChild(label);
    // Strip x 450 is screen x 550, well past the view's right edge at 300. The label still exists
    // there and must refuse the touch because it is clipped.
    touch.tap(centreOf(label->getLabel()));
    EXPECT_EQ(popup(), nullptr);
    EXPECT_EQ(ItemBoxLabel::opener(), nullptr);
    // Scrolling by 300 brings the label to screen x 250, inside the view. Its centre is worked out
    // again for the tap, since it has moved.
    strip->setContentOffset(eng::Point(-300.0f, 0.0f));
    touch.tap(centreOf(label->getLabel()));
    EXPECT_NE(popup(), nullptr);
    EXPECT_EQ(ItemBoxLabel::opener(), label);
    // Closes the label's popup, so that the null check in the second half is about the sprite
    // alone.
    ItemBoxLabel::RemoveDetailUI();
    frame();

    // A goods picture the same, at strip x 450 a row lower.
    strip->setContentOffset(eng::Point(0.0f, 0.0f));
    ItemBoxSprite* sprite = goodsSprite(kBlade, eng::Point(450.0f, 20.0f), strip->getContainer());
    touch.tap(centreOf(sprite));
    EXPECT_EQ(popup(), nullptr);
    EXPECT_EQ(ItemBoxSprite::opener(), nullptr);
    strip->setContentOffset(eng::Point(-300.0f, 0.0f));
    // Picture and label each have an opener() of their own, so the sprite's is checked here and
    // the label's above.
    touch.tap(centreOf(sprite));
    EXPECT_NE(popup(), nullptr);
    EXPECT_EQ(ItemBoxSprite::opener(), sprite);
}

}  // namespace
}  // namespace commonui
