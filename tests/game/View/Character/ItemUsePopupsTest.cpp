/*
 * Drives four item popups by taps and checks the requests they send or the nodes they show. The
 * fixture supplies string rows and pictures; a test then creates a popup, hands it its data, adds
 * it under root() and calls showUI before tapping buttons found by their menu tag. The popups for
 * use by number, rename and change of sex take the uid from a FakeGoods and send action 4162 with
 * that uid, followed by data of their own. Those messages are compared as whole byte strings, so
 * field order and width count. The received goods popup is checked by its cells alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/Model/Objects/IContainerGoods.h"
#include "Game/Model/Objects/ThingActionVO.h"
#include "Game/View/Character/HChangeNameView.h"
#include "Game/View/Character/HRecGoodView.h"
#include "Game/View/Character/HUserGoodsView.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/MenuItemToggle.h"
#include "game/View/Hall/CampaignFixture.h"
#include "support/LabelQuery.h"
#include "support/NodeQuery.h"
#include "support/ScreenPicture.h"

namespace {

using campaign::MessageBuilder;
using testsupport::LabelQuery;
using testsupport::NodeQuery;
using Names = std::vector<std::string>;

// A bag entry of fixed values.
class FakeGoods : public IContainerGoods {
public:
    static FakeGoods* create(unsigned int uid, unsigned int count, const char* name) {
        auto* goods = new FakeGoods();
        goods->uid_ = uid;
        goods->count_ = count;
        goods->name_ = eng::String::create(name);
        // This reference belongs to the goods and is given back in the destructor, so the name
        // lives as long as they do.
        goods->name_->retain();
        // The caller gets no reference of its own: goods that nobody retains go when the
        // autorelease pool is drained.
        goods->autorelease();
        return goods;
    }
    ~FakeGoods() override { eng::safeRelease(name_); }
    unsigned int GetUID() const override { return uid_; }
    unsigned int GetNumber() override { return count_; }
    unsigned int GetGoodsID() override { return 0; }
    eng::String* GetName() override { return name_; }
    bool IsLock() const override { return false; }
    void SetLoc(bool) override {}
    IContainer* GetContainer() const override { return nullptr; }
    void SetContainer(IContainer*) override {}
    int GetLocation() const override { return 0; }
    void SetLocation(int) override {}
    unsigned int GetType() const override { return 1; }

private:
    unsigned int uid_ = 0;
    unsigned int count_ = 0;
    eng::String* name_ = nullptr;
};

class GameItemUsePopups : public campaign::CampaignFixture {
protected:
    std::string sql() const override {
        // Tests compare against some of this text, such as the toast "EnterAName" from row 70007,
        // so changing a row can break an expectation.
        return "INSERT INTO StringRes VALUES ('70004', 'Rename', '{0,0}');"
               "INSERT INTO StringRes VALUES ('70007', 'EnterAName', '{0,0}');"
               "INSERT INTO StringRes VALUES ('90374', 'Change sex', '{0,0}');"
               "INSERT INTO StringRes VALUES ('90370', 'Male', '{0,0}');"
               "INSERT INTO StringRes VALUES ('90371', 'Female', '{0,0}');"
               "INSERT INTO StringRes VALUES ('90200', 'You received', '{0,0}');";
    }
    void SetUp() override {
        CampaignFixture::SetUp();
        picture("tower_alert_background.png", 460, 300, 0x2a2a3a);
        picture("tower_button_close.png", 30, 30, 0x808080);
        picture("tower_button_red.png", 150, 54, 0xc03030);
        picture("port_slider_background.png", 220, 20, 0x303030);
        picture("port_slider_button_2.png", 20, 30, 0xe0e0e0);
        picture("tower_icon_add.png", 30, 30, 0x30a030);
        picture("tower_icon_sub.png", 30, 30, 0xa03030);
        picture("deck_btn_sure.png", 120, 50, 0x30a040);
        picture("deck_btn_cancel.png", 120, 50, 0xa04030);
        picture("GuildHall_input_frame.png", 245, 45, 0x101010);
        picture("SmithStore_SelectCancel.png", 32, 32, 0x606060);
        picture("SmithStore_Select.png", 32, 32, 0x40c040);
        picture("deck_m_background2.png", 760, 460, 0x2a2a3a);
        picture("GameHallUI_Online_BoxZxbxpai_1.png", 110, 110, 0x504030);
        picture("MoneyIcon_yinbida.png", 60, 60, 0xc0c0c0);
        picture("MoneyIcon_jinbida.png", 60, 60, 0xe0c040);
    }
    // The button of the tagged menu.
    eng::Node* button(eng::Node* popup, int tag) {
        eng::Node* menu = NodeQuery::findByTag(popup, tag);
        if (!menu) return nullptr;
        auto items = NodeQuery::findAllOf<eng::MenuItem>(menu);
        return items.empty() ? menu : items.front();
    }
    static std::string action4162(unsigned int uid) { return MessageBuilder::message(5, 5).u16(4162).u32(uid).bytes(); }
};

TEST_F(GameItemUsePopups, UseByNumberStartsAtTheStackAndSendsTheChosenCount) {
    FakeGoods* goods = FakeGoods::create(9001, 7, "Potion");
    HUserGoodsView* view = HUserGoodsView::create();
    view->setUserGoods(goods);
    view->setMaxCount(7);
    root()->addChild(view, 100);
    view->showUI();
    // The count starts at the full stack of 7, not at 1.
    EXPECT_EQ(view->getCount(), 7);
    EXPECT_EQ(LabelQuery::textOf(view->getNameLabel()),
              std::string("[Potion] X 7 ") + HLocalizedStringGetter::getStringByKey("Ge"));
    view->getSlider()->setPercent(0);
    // The lowest slider position still means one piece, so a request for 0 cannot be chosen this
    // way.
    EXPECT_EQ(view->getCount(), 1);
    view->getSlider()->setPercent(0.5f);
    // Half of 7 is 3.5, and the count expected is 3: the fraction is dropped, not rounded up.
    EXPECT_EQ(view->getCount(), 3);
    run(0.2f);
    testsupport::ScreenPicture::save("use-goods");
    // The only hold on the popup is its parent: the request is sent from values read before it goes.
    tapNode(button(view, HUserGoodsView::kUseTag));
    // After the uid come a zero and then the chosen count 3, which shows that the slider's value
    // is sent and not the stack of 7.
    EXPECT_EQ(sent(1), Names{MessageBuilder::message(5, 5).u16(4162).u32(9001).i32(0).i32(3).bytes()});
    run(0.1f);
    // Looks for the popup type in the tree instead of asking the view, since the view may already
    // be destroyed and its pointer must not be used here.
    EXPECT_EQ(0u, root()->getChildrenCount() > 0 ? NodeQuery::findAllOf<HUserGoodsView>(root()).size() : 0u);
}

TEST_F(GameItemUsePopups, RenameChecksBytesAndSendsTheName) {
    HChangeNameView* view = HChangeNameView::create();
    view->setUserGoods(FakeGoods::create(77, 1, "Rename scroll"));
    root()->addChild(view, 100);
    view->showUI();
    // The first tap comes with an empty name: it raises a toast and leaves the popup open for
    // another try.
    tapNode(button(view, HChangeNameView::kSureTag));
    EXPECT_EQ(toasts(), Names{"EnterAName"});
    EXPECT_TRUE(view->isShowUI());
    // Six 3-byte characters: 18 bytes, refused.
    view->getNameBox()->setText("\xe3\x81\x82\xe3\x81\x84\xe3\x81\x86\xe3\x81\x88\xe3\x81\x8a\xe3\x81\x8b");
    tapNode(button(view, HChangeNameView::kSureTag));
    // Takes the newest toast, as the one for the empty name may still be in the list.
    EXPECT_EQ(toasts().back(), HLocalizedStringGetter::getStringByKey("ActorNameLenght"));
    // A refused name is also cleared from the box, so the next try has to set its text anew.
    EXPECT_EQ(view->getNameBox()->getText(), "");
    // Five characters of 3 bytes make 15, which fits the 17-byte name field; the check counts
    // bytes, not characters.
    const std::string five = "\xe3\x81\x82\xe3\x81\x84\xe3\x81\x86\xe3\x81\x88\xe3\x81\x8a";
    view->getNameBox()->setText(five);
    run(0.1f);
    testsupport::ScreenPicture::save("rename");
    tapNode(button(view, HChangeNameView::kSureTag));
    // The length sent is the fixed field size 17, not the 15 bytes the name uses.
    EXPECT_EQ(sent(1), Names{MessageBuilder::message(5, 5).u16(4162).u32(77).i32(17).text(five, 17).bytes()});
    EXPECT_FALSE(view->isShowUI());
}

TEST_F(GameItemUsePopups, ChangeOfSexKeepsOneToggleChosen) {
    HChangeSexView* view = HChangeSexView::create();
    view->setUserGoods(FakeGoods::create(78, 1, "Sex potion"));
    root()->addChild(view, 100);
    view->showUI();
    // The popup opens with the first toggle chosen. Index 1 means chosen and 0 not chosen, so
    // exactly one of the two toggles should read 1.
    EXPECT_EQ(view->getToggle(1)->getSelectedIndex(), 1u);
    EXPECT_EQ(view->getToggle(2)->getSelectedIndex(), 0u);
    tapNode(view->getToggle(2));
    EXPECT_EQ(view->getToggle(1)->getSelectedIndex(), 0u);
    EXPECT_EQ(view->getToggle(2)->getSelectedIndex(), 1u);
    tapNode(view->getToggle(2));  // the chosen one again: still chosen
    EXPECT_EQ(view->getToggle(2)->getSelectedIndex(), 1u);
    run(0.1f);
    testsupport::ScreenPicture::save("change-sex");
    tapNode(button(view, HChangeSexView::kSureTag));
    // The number before the data is its size in bytes, 1 here as it was 17 for the name. The
    // second toggle is sent as 0, so the byte is not the toggle's number.
    EXPECT_EQ(sent(1), Names{MessageBuilder::message(5, 5).u16(4162).u32(78).i32(1).u8(0).bytes()});

    // Untouched toggles send 1; a touch outside the background closes without a request.
    HChangeSexView* other = HChangeSexView::create();
    other->setUserGoods(FakeGoods::create(79, 1, "Sex potion"));
    root()->addChild(other, 100);
    other->showUI();
    tapNode(button(other, HChangeSexView::kSureTag));
    // Expects one request again: the one from the first popup was already accounted for by the
    // earlier sent(1).
    EXPECT_EQ(sent(1), Names{MessageBuilder::message(5, 5).u16(4162).u32(79).i32(1).u8(1).bytes()});
    // No goods are set here, as this popup is closed without building a request.
    HChangeSexView* third = HChangeSexView::create();
    root()->addChild(third, 100);
    third->showUI();
    touch.tap(eng::Point(20, 20));
    EXPECT_FALSE(third->isShowUI());
    EXPECT_TRUE(nothingSent());
}

TEST_F(GameItemUsePopups, ReceivedGoodsShowTheirPicturesAndCounts) {
    eng::Array* list = eng::Array::create();
    // The entries keep the order of these calls, and the cells below are looked up by the same
    // index, 0 to 3.
    auto add = [list](int kind, int id, int count) {
        HRecGoodVo* vo = HRecGoodVo::create();
        vo->kind = kind;
        vo->id = id;
        vo->count = count;
        vo->b = 1;
        list->addObject(vo);
    };
    add(1, 0, 0);       // silver without a count
    add(2, 0, 50);      // gold
    add(3, 999999, 1);  // a card the table does not hold
    add(6, 0, 2);       // nothing
    HRecGoodView* view = HRecGoodView::create();
    // The list is handed over before showUI, so the pages can be built from it when the popup is
    // shown.
    view->setGoodListArray(list);
    root()->addChild(view, 100);
    view->showUI();
    HPageView* page = view->getPageView();
    // Stops the test on null, because the cell lookups below go through this pointer.
    ASSERT_NE(nullptr, page);
    run(0.1f);
    testsupport::ScreenPicture::save("received-goods");
    auto cell = [page](int i) { return page->getCellAtIndex(i); };
    ASSERT_NE(nullptr, cell(0));
    eng::Node* silver = cell(0)->getChildByTag(HRecGoodView::kBoxTag);
    ASSERT_NE(nullptr, silver);
    EXPECT_NE(nullptr, silver->getChildByTag(HRecGoodView::kPictureTag));
    // A count of 0 gives no label at all rather than "X0"; the picture is still there.
    EXPECT_EQ(nullptr, silver->getChildByTag(HRecGoodView::kCountTag));
    eng::Node* gold = cell(1)->getChildByTag(HRecGoodView::kBoxTag);
    EXPECT_EQ(LabelQuery::textOf(gold->getChildByTag(HRecGoodView::kCountTag)), "X50");
    // The unknown card leaves its cell in place but empty, without even a box, so the entry after
    // it keeps index 3.
    EXPECT_EQ(0u, cell(2)->getChildrenCount());
    // Unlike the unknown card, kind 6 does get a box, but no picture is put in it.
    EXPECT_EQ(nullptr, cell(3)->getChildByTag(HRecGoodView::kBoxTag)->getChildByTag(HRecGoodView::kPictureTag));
    tapNode(button(view, HRecGoodView::kCloseTag));
    EXPECT_FALSE(view->isShowUI());
}

}  // namespace
