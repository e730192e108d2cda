/*
 * Shows HEquipInfoLayer popups for bag and worn entries under a fixed clock and checks the
 * buttons, texts and callbacks that result. open() creates a popup, gives it a delegate, shows an
 * entry and hands the popup to the PopupOwner, which notes each action as a line of text. The
 * tests read the panel through label and node queries, or press a button and compare the noted
 * lines. Where a test shows several popups in turn, it removes the old one and runs a frame before
 * the next. The remaining tests cover paired popups, a missing picture, an entry freed while shown
 * and the information sheets.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "Game/CommonUI/Items/HEquipInfoLayer.h"
#include "Game/Model/Objects/IContainerGoods.h"
#include "Game/Model/Objects/IGoods.h"
#include "Game/Model/Objects/ThingTable.h"
#include "engine/base/Clock.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/TextureCache.h"
#include "engine/platform/FileUtils.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/MenuItemSprite.h"
#include "game/CommonUI/GoodsScreenFixture.h"
#include "support/ScreenPicture.h"
#include "support/LabelQuery.h"
#include "support/NodeQuery.h"
#include "support/ScreenPicture.h"

namespace commonui {
namespace {

using testsupport::LabelQuery;
using testsupport::NodeQuery;

// In seconds, the unit of the goods' end times, which the tests write as offsets from it. SetUp
// multiplies it by 1000000 for the clock, and that product, 1.7e15, needs the 64-bit type.
constexpr int64_t kNow = 1700000000;

// Answers with the equipment things of the thing table and records every action with the state the popup
// is in when it arrives.
class PopupOwner : public HEquipInfoLayerDelegate {
public:
    // The cast gives null for a thing that is not equipment, so a potion's uid yields no
    // equipment.
    IEquipment* GetEquipmentByUID(int uid) override {
        return dynamic_cast<IEquipment*>(ThingTable::getInstance()->getThing(static_cast<unsigned int>(uid)));
    }
    // The five callbacks differ in the word they note, so "sell 9002" means that OnSaleWithGoods
    // arrived with entry 9002.
    void OnEquipWithGoods(IContainerGoods* goods) override { note("equip", goods); }
    void OnRemoveEquipWithGoods(IContainerGoods* goods) override { note("uninstall", goods); }
    void OnMedicaWithGoods(IContainerGoods* goods) override { note("use", goods); }
    void OnSaleWithGoods(IContainerGoods* goods) override { note("sell", goods); }
    void OnExtendWithGoods(IContainerGoods* goods) override { note("renew", goods); }

    std::vector<std::string> calls;
    // Set by open() to the popup opened last. While it is null, the open state is not looked at.
    HEquipInfoLayer* watched = nullptr;

private:
    void note(const char* what, IContainerGoods* goods) {
        // A null entry is noted as uid 0, so that it fails a comparison instead of crashing.
        std::string line = std::string(what) + " " + std::to_string(goods ? goods->GetUID() : 0);
        // The popup is closed before its owner hears of the action.
        if (watched && watched->isShowUI()) line += " (still open)";
        calls.push_back(line);
    }
};

class GameEquipInfoLayerTest : public GoodsScreenFixture {
protected:
    void SetUp() override {
        GoodsScreenFixture::SetUp();
        eng::Clock::setTestTime(kNow * 1000000);
    }
    void TearDown() override {
        // The test time is a static setting of the clock, so it is undone here and does not reach
        // the tests of other fixtures.
        eng::Clock::useSystemTime();
        GoodsScreenFixture::TearDown();
    }

    // Opens a popup over the host node and makes it the watched one. The four flags go to
    // ShowUIWithGoods in the same order; the delegate may be null.
    HEquipInfoLayer* open(IContainerGoods* entry, bool viewOnly, bool equipped, bool mayUninstall, bool mayEquipAndSell,
                          HEquipInfoLayerDelegate* delegate, const eng::Point& at = eng::Point(480.0f, 320.0f)) {
        HEquipInfoLayer* popup = HEquipInfoLayer::create();
        // Set before the popup is shown, because the buttons depend on it: without a delegate the
        // panel gets none.
        popup->setdelegate(delegate);
        host()->addChild(popup, 13);
        popup->ShowUIWithGoods(entry, at, viewOnly, equipped, mayUninstall, mayEquipAndSell);
        owner_.watched = popup;
        testsupport::ScreenPicture::save("info");
        return popup;
    }
    // Button tag -> (x on the panel, enabled).
    static std::map<int, std::pair<float, bool>> buttons(HEquipInfoLayer* popup) {
        // Keyed by tag, so the result is sorted and can be compared whole. A popup without a panel
        // gives an empty map, the same as a panel without buttons, which is why the callers also
        // check isShowUI().
        std::map<int, std::pair<float, bool>> out;
        if (!popup->getPanel()) return out;
        for (eng::MenuItemSprite* item : NodeQuery::findAllOf<eng::MenuItemSprite>(popup->getPanel()))
            out[item->getTag()] = {item->getPositionX(), item->isEnabled()};
        return out;
    }
    // Gives the first button with the tag, or null when the panel does not offer that action.
    static eng::MenuItemSprite* button(HEquipInfoLayer* popup, int tag) {
        for (eng::MenuItemSprite* item : NodeQuery::findAllOf<eng::MenuItemSprite>(popup->getPanel()))
            if (item->getTag() == tag) return item;
        return nullptr;
    }

    PopupOwner owner_;
};

using Buttons = std::map<int, std::pair<float, bool>>;

TEST_F(GameEquipInfoLayerTest, ButtonsFitTheItemAndTheFlags) {
    // 100 seconds before the test clock, so entries with this end time have expired.
    const unsigned int past = static_cast<unsigned int>(kNow - 100);
    // The arguments are uid, goods id, bag slot and, where given, count, end time and
    // strengthening level. Without an end time the entry does not expire.
    IContainerGoods* blade = addToBag(9001, kBlade, 0);
    IContainerGoods* expiredBlade = addToBag(9002, kBlade, 1, 1, past);
    IContainerGoods* expiredHelm = addToBag(9003, kHelm, 2, 1, past);
    IContainerGoods* helm = addToBag(9004, kHelm, 3);
    IContainerGoods* potion = addToBag(9005, kPotion, 4, 3);
    IContainerGoods* scroll = addToBag(9006, kScroll, 5);
    struct Case {
        const char* name;
        IContainerGoods* entry;
        bool viewOnly, equipped, mayUninstall, mayEquipAndSell;
        bool withDelegate;
        Buttons expected;
    };
    using HE = HEquipInfoLayer;
    // After the entry come viewOnly, equipped, mayUninstall, mayEquipAndSell and withDelegate. Two
    // buttons stand at x 120 and 280, and a single one at their middle, 200. The blade needs level
    // 10, which the hero has not reached here, so Equip is present but disabled. The consumable
    // keeps Use and Sell although mayEquipAndSell is false, whereas the warrant loses Sell with
    // that flag.
    const std::vector<Case> cases = {
        {"bag item above the hero's level", blade, false, false, true, true, true,
         {{HE::kEquipButton, {120.0f, false}}, {HE::kSaleButton, {280.0f, true}}}},
        {"expired bag item with renewal prices", expiredBlade, false, false, true, true, true,
         {{HE::kExtendButton, {120.0f, true}}, {HE::kSaleButton, {280.0f, true}}}},
        {"expired worn item without renewal price", expiredHelm, false, true, true, false, true,
         {{HE::kRemoveButton, {200.0f, true}}}},
        {"worn item", helm, false, true, true, false, true, {{HE::kRemoveButton, {200.0f, true}}}},
        {"worn item, no uninstall", helm, false, true, false, false, true, {}},
        {"consumable", potion, false, false, false, false, true,
         {{HE::kMedicaButton, {120.0f, true}}, {HE::kSaleButton, {280.0f, true}}}},
        {"warrant", scroll, false, false, false, true, true, {{HE::kSaleButton, {200.0f, true}}}},
        {"warrant without equip and sell", scroll, false, false, false, false, true, {}},
        {"view only", blade, true, false, true, true, true, {}},
        {"no delegate", potion, false, false, true, true, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HEquipInfoLayer* popup =
            open(c.entry, c.viewOnly, c.equipped, c.mayUninstall, c.mayEquipAndSell, c.withDelegate ? &owner_ : nullptr);
        // The popup counts as shown even in the cases that expect no buttons at all.
        ASSERT_TRUE(popup->isShowUI());
        EXPECT_EQ(buttons(popup), c.expected);
        // The old popup leaves before the next case, so that a single one is on the host node at a
        // time.
        popup->removeFromParentAndCleanup(true);
        frame();
    }
}

TEST_F(GameEquipInfoLayerTest, EquipmentTextsLevelLineExpiryAndDaysLeft) {
    // 36 hours are one and a half days and must read as 2 days, so a day that has begun counts as
    // a whole one. The last argument, 3, is the level in "Strengthen: 3/9".
    IContainerGoods* blade = addToBag(9001, kBlade, 0, 1, static_cast<unsigned int>(kNow + 36 * 3600), 3);
    HEquipInfoLayer* popup = open(blade, false, false, true, true, &owner_);
    eng::Node* panel = popup->getPanel();
    EXPECT_NE(LabelQuery::findByText(panel, "Blade"), nullptr);
    EXPECT_NE(LabelQuery::findByText(panel, "(LV.10Use)"), nullptr) << "the level tested is the level shown";
    EXPECT_NE(LabelQuery::findByText(panel, "Strengthen: 3/9"), nullptr);
    EXPECT_NE(LabelQuery::findByText(panel, "Type: Weapon"), nullptr);
    EXPECT_NE(LabelQuery::findByText(panel, "Quality: Rare"), nullptr);
    EXPECT_NE(LabelQuery::findByText(panel, "Attack +5"), nullptr);
    EXPECT_NE(LabelQuery::findByText(panel, "Time left:  2 days"), nullptr) << "36 hours left";
    EXPECT_NE(LabelQuery::findByText(panel, "50"), nullptr) << "the sell price";
    popup->removeFromParentAndCleanup(true);
    frame();

    // At the allowed level the line goes and Equip is enabled.
    setHeroLevel(10);
    // The required level itself is enough: at exactly 10 the level line is gone and Equip can be
    // pressed.
    popup = open(blade, false, false, true, true, &owner_);
    EXPECT_EQ(LabelQuery::findContaining(popup->getPanel(), "(LV."), nullptr);
    EXPECT_TRUE(buttons(popup).at(HEquipInfoLayer::kEquipButton).second);
    popup->removeFromParentAndCleanup(true);
    frame();

    // Five seconds past its end, the entry shows the word Expired in place of a number of days.
    // The expected string includes the blank at its end.
    IContainerGoods* expired = addToBag(9003, kHelm, 2, 1, static_cast<unsigned int>(kNow - 5));
    popup = open(expired, false, true, true, false, &owner_);
    EXPECT_NE(LabelQuery::findByText(popup->getPanel(), "Time left:  Expired "), nullptr);
}

TEST_F(GameEquipInfoLayerTest, RuneTextComesFromTheCardModelAndACardWithoutModelShowsNone) {
    HEquipInfoLayer* popup = open(addToBag(9001, kRuneCard, 0), true, false, false, false, &owner_);
    EXPECT_NE(LabelQuery::findByText(popup->getPanel(), "Burns a row\nCooldown 3"), nullptr);
    EXPECT_NE(LabelQuery::findByText(popup->getPanel(), "Type: Rune"), nullptr);
    popup->removeFromParentAndCleanup(true);
    frame();
    // These goods have no card model to take a text from. The popup must still open, just without
    // the rune lines.
    popup = open(addToBag(9002, kRune, 1), true, false, false, false, &owner_);
    EXPECT_TRUE(popup->isShowUI());
    EXPECT_EQ(LabelQuery::findContaining(popup->getPanel(), "Cooldown"), nullptr);
}

TEST_F(GameEquipInfoLayerTest, EveryActionClosesThePanelFirstAndReportsTheEntry) {
    const unsigned int past = static_cast<unsigned int>(kNow - 100);
    // Above the blade's level 10, since a disabled Equip button could not report anything.
    setHeroLevel(20);
    struct Case {
        unsigned int goods;
        unsigned int endTime;
        bool equipped;
        int tag;
        std::string call;
    };
    const std::vector<Case> cases = {
        {kBlade, 0, false, HEquipInfoLayer::kEquipButton, "equip"},
        {kBlade, 0, false, HEquipInfoLayer::kSaleButton, "sell"},
        {kBlade, past, false, HEquipInfoLayer::kExtendButton, "renew"},
        {kHelm, 0, true, HEquipInfoLayer::kRemoveButton, "uninstall"},
        {kPotion, 0, false, HEquipInfoLayer::kMedicaButton, "use"},
    };
    unsigned int uid = 9100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        owner_.calls.clear();
        // Each case gets a uid and a slot of its own, 9101 in slot 1 up to 9105 in slot 5, so a
        // call that reports an earlier entry would not match.
        ++uid;
        IContainerGoods* entry = addToBag(uid, c.goods, static_cast<int>(uid - 9100), 1, c.endTime);
        // Worn entries may be uninstalled but not equipped or sold, bag entries the other way
        // round as far as the last flag goes; uninstalling is allowed throughout.
        HEquipInfoLayer* popup = open(entry, false, c.equipped, true, !c.equipped, &owner_);
        eng::MenuItemSprite* pressed = button(popup, c.tag);
        ASSERT_NE(pressed, nullptr);
        press(pressed);
        // Compares the whole list, so the action has to arrive exactly once. It also proves the
        // order: a popup still open during the callback would have added " (still open)" to the
        // line.
        EXPECT_EQ(owner_.calls, std::vector<std::string>{c.call + " " + std::to_string(uid)});
        EXPECT_FALSE(popup->isShowUI());
        EXPECT_EQ(popup->getItem(), nullptr) << "a closed panel forgets its item";
        popup->removeFromParentAndCleanup(true);
        frame();
    }
}

TEST_F(GameEquipInfoLayerTest, EquipAndSellCloseTheCompanionAndTouchesOnEitherPanelKeepBoth) {
    setHeroLevel(20);
    IContainerGoods* worn = addToBag(9001, kHelm, 0);
    IContainerGoods* bagged = addToBag(9002, kBlade, 1);
    // The worn helm is shown on the left without uninstall rights and the bag blade on the right.
    // The main popup is opened second and so is the one the owner watches.
    HEquipInfoLayer* companion = open(worn, false, true, false, true, &owner_, eng::Point(255.0f, 320.0f));
    HEquipInfoLayer* main = open(bagged, false, false, true, true, &owner_, eng::Point(700.0f, 320.0f));
    // The link is set in both directions, because each popup has to know the other's panel to tell
    // a touch on it from a touch outside.
    main->setCompanion(companion);
    companion->setCompanion(main);
    // A touch on the companion keeps both; a touch outside both closes them.
    touch.tap(eng::Point(255.0f, 320.0f));
    EXPECT_TRUE(main->isShowUI());
    EXPECT_TRUE(companion->isShowUI());
    // Pressing Equip on the main popup closes both, while the owner hears of the main popup's
    // entry alone.
    press(button(main, HEquipInfoLayer::kEquipButton));
    EXPECT_FALSE(main->isShowUI());
    EXPECT_FALSE(companion->isShowUI());
    EXPECT_EQ(owner_.calls, std::vector<std::string>{"equip 9002"});
    frame();

    // Shows the same two popup objects again, which works because both were closed; a popup that
    // is still open would keep its old item.
    companion->ShowUIWithGoods(worn, eng::Point(255.0f, 320.0f), false, true, false, true);
    main->ShowUIWithGoods(bagged, eng::Point(700.0f, 320.0f), false, false, true, true);
    main->setCompanion(companion);
    companion->setCompanion(main);
    // This point lies above and between the two panels, so neither of them claims the touch.
    touch.tap(eng::Point(480.0f, 600.0f));
    EXPECT_FALSE(main->isShowUI());
    EXPECT_FALSE(companion->isShowUI());
    // A companion that has gone is never used.
    main->ShowUIWithGoods(bagged, eng::Point(700.0f, 320.0f), false, false, true, true);
    main->setCompanion(companion);
    // The companion goes while the main popup is still open and linked to it. The local pointer is
    // cleared as well, since the node may be freed with its removal.
    companion->removeFromParentAndCleanup(true);
    companion = nullptr;
    frame();
    // The link has to turn null by itself. Otherwise the tap below, which checks both panels,
    // would reach into a removed node.
    EXPECT_EQ(main->getCompanion(), nullptr);
    touch.tap(eng::Point(480.0f, 600.0f));
    EXPECT_FALSE(main->isShowUI());
}

TEST_F(GameEquipInfoLayerTest, AShownPanelIgnoresANewItem) {
    IContainerGoods* blade = addToBag(9001, kBlade, 0);
    IContainerGoods* potion = addToBag(9002, kPotion, 1);
    HEquipInfoLayer* popup = open(blade, false, false, true, true, &owner_);
    // The call differs from the first in both item and position, and neither the stored item nor
    // the texts may change. To show other goods, a popup has to be closed first.
    popup->ShowUIWithGoods(potion, eng::Point(100.0f, 100.0f), false, false, true, true);
    EXPECT_EQ(popup->getItem(), blade);
    EXPECT_EQ(LabelQuery::findByText(popup->getPanel(), "Potion"), nullptr);
}

TEST_F(GameEquipInfoLayerTest, TheSellPriceLiesInsideThePanel) {
    struct Case {
        IContainerGoods* entry;
        const char* price;
    };
    // The list is built before the loop starts, so both entries are in the bag for both cases.
    for (const Case c : {Case{addToBag(9001, kBlade, 0), "50"}, Case{addToBag(9002, kPotion, 1), "5"}}) {
        SCOPED_TRACE(c.price);
        HEquipInfoLayer* popup = open(c.entry, false, false, true, true, &owner_);
        eng::Node* panel = popup->getPanel();
        ASSERT_NE(panel, nullptr);
        const float width = panel->getContentSize().width;
        eng::Node* caption = LabelQuery::findContaining(panel, "Sell");
        ASSERT_NE(caption, nullptr);
        auto* price = dynamic_cast<eng::LabelTTF*>(LabelQuery::findByText(panel, c.price));
        ASSERT_NE(price, nullptr);
        EXPECT_GT(price->getPositionX(), caption->getPositionX());
        // Position plus width is the right edge of a label anchored at its left side. A long price
        // that runs over the frame would fail here.
        EXPECT_LE(price->getPositionX() + price->getContentSize().width, width) << "the number is on the panel";
        EXPECT_FLOAT_EQ(price->getPositionY(), caption->getPositionY());
        frame();
        testsupport::ScreenPicture::save(c.price);
        popup->removeFromParentAndCleanup(true);
        frame();
    }
}

TEST_F(GameEquipInfoLayerTest, AMissingPanelPictureLeavesThePopupClosedAndReadyForTheNextItem) {
    IContainerGoods* blade = addToBag(9001, kBlade, 0);
    HEquipInfoLayer* popup = HEquipInfoLayer::create();
    popup->setdelegate(&owner_);
    host()->addChild(popup, 13);
    // The bag panel's picture is gone and no placeholder stands in for it; the worn panel's is there.
    eng::TextureCache::setPlaceholderForMissing(false);
    // Empties the cache, since a texture loaded earlier would be served from memory and the
    // deleted file would go unnoticed.
    eng::TextureCache::getInstance()->removeAllTextures();
    const std::string panelFile = eng::FileUtils::getInstance()->fullPathForFilename("Character_FrameInfoBg.png");
    // std::remove returns 0 on success. Without this check the test could pass or fail on a
    // picture that is still there.
    ASSERT_EQ(std::remove(panelFile.c_str()), 0) << panelFile;
    // A failed show must leave no half-built state: no panel, and not marked as shown, because a
    // popup marked as shown would ignore the next item.
    popup->ShowUIWithGoods(blade, eng::Point(480.0f, 320.0f), false, false, true, true);
    EXPECT_FALSE(popup->isShowUI());
    EXPECT_EQ(popup->getPanel(), nullptr);
    // The information sheet fails in the same way with this picture gone, here with an empty
    // dictionary as data.
    popup->ShowUIWithKind(3, eng::Dictionary::create(), false);
    EXPECT_FALSE(popup->isShowUI());
    // The same popup and blade, now with equipped set to true. That selects the worn panel, whose
    // picture still exists, and the popup opens normally after two failed attempts.
    popup->ShowUIWithGoods(blade, eng::Point(480.0f, 320.0f), false, true, true, true);
    EXPECT_TRUE(popup->isShowUI());
    EXPECT_NE(LabelQuery::findByText(popup->getPanel(), "Blade"), nullptr);
    // Puts back the static setting, so that later tests get placeholders again.
    eng::TextureCache::setPlaceholderForMissing(true);
}

TEST_F(GameEquipInfoLayerTest, AnEntryRemovedByAContainerUpdateWhileOpenIsRefusedWithAToast) {
    // Created before the popup, so that it is already listening when the refused press sends its
    // message.
    testsupport::NotificationRecorder toasts({"FLOAT_MESSAGE"}, "ToastRecorder");
    IContainerGoods* potion = addToBag(9001, kPotion, 0, 2);
    HEquipInfoLayer* popup = open(potion, false, false, true, true, &owner_);
    // Fetched while the entry is alive; the same button is pressed after the entry has gone.
    eng::MenuItemSprite* use = button(popup, HEquipInfoLayer::kMedicaButton);
    ASSERT_NE(use, nullptr);
    // The update empties the slot and the goods thing goes with it; the entry object is freed.
    removeFromBag(0);
    // From here on the local potion pointer must not be used, and the popup may not rely on its
    // own copy of it either.
    ThingTable::getInstance()->removeThing(9001);
    frame();
    frame();
    // The item is forgotten while the panel stays up, so its button can still be pressed.
    EXPECT_EQ(popup->getItem(), nullptr);
    // With no item left, the press reports nothing to the owner, posts one message and closes the
    // popup.
    press(use);
    EXPECT_TRUE(owner_.calls.empty());
    EXPECT_EQ(toasts.count("FLOAT_MESSAGE"), 1u);
    EXPECT_FALSE(popup->isShowUI());
}

TEST_F(GameEquipInfoLayerTest, InformationSheetsByKind) {
    struct Case {
        int kind;
        std::vector<std::pair<std::string, std::string>> values;  // dictionary; empty: a string "3"
        std::vector<std::string> shown;
        std::vector<std::string> absent;
    };
    const std::vector<Case> cases = {
        {0, {}, {"VIP functions", "Your VIP level: 3Level"}, {}},
        {3, {{"BaseRate_Key", "40.0"}, {"GoldRate_Key", "12.0"}},
         {"Success rate", "1: Base +40.0%", "2: Gold +12.0%"}, {"3:"}},
        {10, {{"OPTION_TITLE_KEY", "Sound"}, {"OPTION_CONTENT_KEY", "Turn it down"}}, {"Sound", "Turn it down"}, {}},
        {7, {}, {"No information"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        eng::Ref* data = eng::String::create("3");
        if (!c.values.empty()) {
            eng::Dictionary* dictionary = eng::Dictionary::create();
            // setObject takes the value first and the key second, the reverse of the pairs in the
            // table.
            for (const auto& v : c.values) dictionary->setObject(eng::String::create(v.second), v.first);
            data = dictionary;
        }
        HEquipInfoLayer* popup = HEquipInfoLayer::create();
        host()->addChild(popup);
        // No delegate is set, and the sheet opens without one. With true as the last argument it
        // stands at x 225 for each of these kinds.
        popup->ShowUIWithKind(c.kind, data, true);
        EXPECT_FLOAT_EQ(popup->getPositionX(), 225.0f);
        std::vector<std::string> texts = LabelQuery::allTexts(popup);
        for (const std::string& t : c.shown)
            EXPECT_NE(std::find(texts.begin(), texts.end(), t), texts.end()) << t;
        for (const std::string& t : c.absent) EXPECT_EQ(LabelQuery::findContaining(popup, t), nullptr) << t;
        popup->removeFromParentAndCleanup(true);
        frame();
    }
}

}  // namespace
}  // namespace commonui
