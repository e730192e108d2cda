/*
 * Tests the grid of boxes that shows goods from one or two containers: which goods land in which
 * box, and what the delegate hears about it. makeView attaches a recording Owner and shows the
 * view, then a test compares shown(), a text picture of the boxes, with the calls Owner noted.
 * Later changes are fed in by calling the view's onItem handlers directly once the bag holds the
 * goods. A filtered grid packs passing goods into the first boxes, while an unfiltered one derives
 * the box from the container location. The last test runs the static filter without a view.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/CommonUI/Items/CItemViewBox.h"
#include "Game/Model/Objects/IContainer.h"
#include "Game/Model/Objects/IContainerGoods.h"
#include "Game/View/Character/HViewBoxContainerBoxLayer.h"
#include "engine/base/Array.h"
#include "game/View/Character/SmithyFixture.h"

namespace smithy {
namespace {

// A delegate with fixed filters that records what the view tells it.
class Owner : public HViewBoxContainerBoxLayerDelegate {
public:
    Owner(int kinds, int subs) : kinds_(kinds), subs_(subs) {}
    int getFilter(int) override { return kinds_; }
    int getSubFilter(int) override { return subs_; }
    void addGoods(HViewBoxContainerBoxLayer*, IContainerGoods* goods) override { note("add", goods); }
    void modifyGoods(HViewBoxContainerBoxLayer*, IContainerGoods* goods) override { note("modify", goods); }
    void removeGoods(HViewBoxContainerBoxLayer*, IContainerGoods* goods) override { note("remove", goods); }
    void onTouched(HViewBoxContainerBoxLayer*, IContainerGoods* goods, eng::Node*) override { note("tap", goods); }
    std::vector<std::string> calls;

private:
    void note(const char* what, IContainerGoods* goods) {
        // An entry reads like "add 11", and null goods are noted as uid 0, so a stray call with no
        // goods still shows up in the list.
        calls.push_back(std::string(what) + " " + std::to_string(goods ? goods->GetUID() : 0));
    }
    int kinds_;
    int subs_;
};

class GameContainerBoxView : public SmithyFixture {
protected:
    HViewBoxContainerBoxLayer* makeView(Owner* owner, unsigned int second, int boxes) {
        HViewBoxContainerBoxLayer* view = HViewBoxContainerBoxLayer::create(
            1, 3, 4, eng::Size(460, 290), eng::Size(100, 80), kEquipId, second, boxes);
        view->setDelegate(owner);
        view->setPosition(eng::Point(480, 250));
        host()->addChild(view, 5);
        // Showing comes last because it already reports the goods found to the delegate, so the
        // owner has to be set by then.
        view->showUI();
        return view;
    }
    // What each box shows: the goods uid, "-" for none, "E" after a marked one.
    static std::string shown(HViewBoxContainerBoxLayer* view) {
        std::string text;
        for (eng::Ref* object : *view->getItems()) {
            auto* box = static_cast<CItemViewBox*>(object);
            IContainerGoods* goods = HViewBoxContainerBoxLayer::goodsOf(box);
            if (!text.empty()) text += ' ';
            text += goods ? std::to_string(goods->GetUID()) : "-";
            // The mark is tested apart from the goods and joined without a space, so a marked
            // sword with uid 11 reads "11E".
            if (box->getChildByTag(CItemViewBox::kEquippedTag)) text += "E";
        }
        return text;
    }
};

TEST_F(GameContainerBoxView, FilteredViewsShowEquippedPiecesFirstAndAreDisjoint) {
    addTo(equipment(), 11, kSword, 3);
    addToBag(21, kStone2, 0, 5);
    addToBag(22, kGreatSword, 2);
    // Bag location 2 becomes box 1 below: a filtered grid ignores locations and fills boxes in
    // order, leaving out the stones and the potion.
    addToBag(23, kStone1, 4, 2);
    addToBag(24, commonui::kPotion, 6);
    Owner equipmentOwner(1, 0);
    Owner stoneOwner(3, 1);
    HViewBoxContainerBoxLayer* pieces = makeView(&equipmentOwner, kBagId, 4);
    // With 0 as the second container the bag is not looked at, so stone 23 stays out although
    // kStone1 passes filter 3/1. A box count of 0 gives one box per equipment location.
    HViewBoxContainerBoxLayer* stones = makeView(&stoneOwner, 0, 0);
    EXPECT_EQ(shown(pieces), "11E 22 - -");
    EXPECT_EQ(equipmentOwner.calls, (std::vector<std::string>{"add 11", "add 22"}));
    // The stone view over the equipment container alone: nothing passes; 75 boxes, all empty.
    EXPECT_EQ(stones->getItems()->count(), 75u);
    EXPECT_EQ(stoneOwner.calls.size(), 0u);
    EXPECT_EQ(pieces->getChildByTag(HViewBoxContainerBoxLayer::kPageViewTag) != nullptr, true);
}

TEST_F(GameContainerBoxView, TheGridFollowsContainerMessages) {
    addTo(equipment(), 11, kSword, 3);
    Owner owner(1, 0);
    HViewBoxContainerBoxLayer* view = makeView(&owner, kBagId, 3);
    // Drops the "add 11" from the first showing, so later checks see just what the handlers
    // caused.
    owner.calls.clear();
    // Added to the bag at location 9, moved to 12 (removed at 9, added at 12), a stone (filtered out),
    // then removed; removing goods no box shows calls nothing.
    makeGoodsThing(31, kGreatSword);
    makeGoodsThing(32, kStone3, 4);
    // The condition watches location 10, the second slot sent, because both locations are read
    // straight afterwards.
    ASSERT_TRUE(serverSends({containerSlot(kBagId, 31, 9), containerSlot(kBagId, 32, 10)},
                            [&] { return bag()->GetGoodsByLocation(10) != nullptr; }));
    // Location 9 lies beyond a grid of 3 boxes, yet the goods appear: under a filter they take the
    // first empty box, here box 1.
    view->onItemAdd(9, bag()->GetGoodsByLocation(9), kBagId, false);
    view->onItemAdd(10, bag()->GetGoodsByLocation(10), kBagId, false);
    EXPECT_EQ(shown(view), "11E 31 -");
    EXPECT_EQ(owner.calls, (std::vector<std::string>{"add 31"}));
    // The pointer is kept because the same goods are passed again below, once to remove them and
    // once under a foreign container id.
    IContainerGoods* moved = bag()->GetGoodsByLocation(9);
    view->onItemRemove(9, moved, kBagId);
    EXPECT_EQ(shown(view), "11E - -");
    view->onItemRemove(10, bag()->GetGoodsByLocation(10), kBagId);
    // Another container's change is ignored.
    view->onItemAdd(0, moved, 777, false);
    // Goods 31 pass the filter and two boxes are free, so the container id 777 is what keeps them
    // out.
    EXPECT_EQ(shown(view), "11E - -");
    EXPECT_EQ(owner.calls, (std::vector<std::string>{"add 31", "remove 31"}));
}

TEST_F(GameContainerBoxView, UnfilteredLocationsMapToBoxesAndOutOfRangeOnesAreIgnored) {
    Owner owner(0, 0);
    addToBag(21, kStone2, 1);
    // The equipment container (75) then the bag: the bag's location 1 is box 76; 80 boxes in all.
    HViewBoxContainerBoxLayer* view = makeView(&owner, kBagId, 80);
    ASSERT_EQ(view->getItems()->count(), 80u);
    EXPECT_EQ(HViewBoxContainerBoxLayer::goodsOf(view->boxAt(76))->GetUID(), 21u);
    owner.calls.clear();
    IContainerGoods* stone = addToBag(22, kStone1, 3);
    view->onItemAdd(3, stone, kBagId, false);
    EXPECT_EQ(HViewBoxContainerBoxLayer::goodsOf(view->boxAt(78)), stone);
    // Box 3 would be filled if the bag location were used without the offset of 75; the right box
    // is 75 + 3 = 78.
    EXPECT_EQ(HViewBoxContainerBoxLayer::goodsOf(view->boxAt(3)), nullptr);
    // Bag location 20 is box 95: outside the 80 boxes, so nothing changes and nothing is called.
    IContainerGoods* far = addToBag(23, kStone1, 20);
    view->onItemAdd(20, far, kBagId, false);
    view->onItemModify(20, far, kBagId);
    view->onItemRemove(20, far, kBagId);
    // Compared before the last removal, which concerns a visible box and is checked by its box
    // instead.
    EXPECT_EQ(owner.calls, (std::vector<std::string>{"add 22"}));
    view->onItemRemove(3, stone, kBagId);
    EXPECT_EQ(HViewBoxContainerBoxLayer::goodsOf(view->boxAt(78)), nullptr);
}

TEST_F(GameContainerBoxView, FilterTable) {
    struct Case {
        unsigned int goodsId;
        int kinds;
        int subs;
        bool passes;
    };
    // Kind 0 lets even the unknown id 99999 through, while kind 1 refuses it. Within kind 3, sub
    // filter 1 narrows the choice: the recipe scroll passes 3/0 but not 3/1.
    const std::vector<Case> cases = {
        {kSword, 0, 0, true},  {99999, 0, 0, true},   {99999, 1, 0, false},      {kSword, 1, 0, true},
        {commonui::kPotion, 2, 0, true}, {kSword, 2, 0, false}, {kStone1, 3, 1, true},     {kRecipeScroll, 3, 1, false},
        {kRecipeScroll, 3, 0, true}, {kFireRune, 4, 0, true}, {kSword, 4, 0, false}, {kRecipeScroll, 5, 0, true},
        {kStone1, 5, 0, false}, {kSword, 6, 0, false},
    };
    int uid = 40;
    for (const Case& c : cases) {
        // Each case gets its own uid and bag location, from uid 40 at location 0 to uid 53 at
        // location 13, so no case overwrites another.
        IContainerGoods* goods = addToBag(static_cast<unsigned int>(uid), c.goodsId, uid - 40);
        EXPECT_EQ(HViewBoxContainerBoxLayer::filter(goods, c.kinds, c.subs), c.passes)
            << c.goodsId << " filter " << c.kinds << "/" << c.subs;
        ++uid;
    }
    // Null goods fail even under 0/0, the filter that accepts an unknown id.
    EXPECT_FALSE(HViewBoxContainerBoxLayer::filter(nullptr, 0, 0));
}

}  // namespace
}  // namespace smithy
