/*
 * Checks that delegate interfaces can be implemented without overriding anything and still be
 * called. The static_asserts pin the inheritance relations, so a changed base class stops the
 * build, while the single test makes the calls at run time, with null for the pointer arguments.
 * Apart from one checked return value, the test passes simply by getting through the calls. The
 * energy delegate is abstract, so it is reached through a concrete mediator.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "Game/CommonUI/Base/HBaseLayerDelegate.h"
#include "Game/CommonUI/Items/HEquipInfoLayer.h"
#include "Game/View/Cards/HCardFilterBarViewDelegate.h"
#include "Game/View/Hall/HEnergyLayer.h"
#include "Game/View/Hall/HEnergyMediator.h"
#include "Game/View/Hall/HGameHallLayer.h"
#include "Game/View/Shop/HLuckyDrawLayer.h"
#include "Game/View/Social/HChatLayer.h"
#include "Game/View/Social/HGuildHallLayer.h"
#include "engine/base/Ref.h"

namespace commonui {
namespace {

// Implementers that override nothing: every default must be callable and do nothing.
struct Chat : HChatLayerDelegate {};
struct LuckyDraw : HLuckyDrawLayerDelegate {};
struct GuildHall : HGuildHallLayerDelegate {};
struct CardFilter : HCardFilterBarViewDelegate {};
struct EquipOwner : HEquipInfoLayerDelegate {};
// The hall's delegate is a virtual base of HBaseLayerDelegate, so one class takes it beside another.
struct OtherScreen : virtual HBaseLayerDelegate {};
struct HallAndOther : HGameHallLayerDelegate, OtherScreen {};

static_assert(std::is_base_of_v<HBaseLayerDelegate, HChatLayerDelegate>);
static_assert(std::is_base_of_v<HBaseLayerDelegate, HLuckyDrawLayerDelegate>);
static_assert(std::is_base_of_v<HBaseLayerDelegate, HGuildHallLayerDelegate>);
// These two stand apart from the HBaseLayerDelegate family, so a class can add either one without
// gaining a second path to that base.
static_assert(!std::is_base_of_v<HBaseLayerDelegate, HCardFilterBarViewDelegate>);
static_assert(!std::is_base_of_v<HBaseLayerDelegate, HEquipInfoLayerDelegate>);
static_assert(std::is_base_of_v<eng::Ref, HEnergyLayerDelegate>);
static_assert(std::is_abstract_v<HEnergyLayerDelegate>, "onExit and onBuy have no default");
// The pointer conversion compiles only if the base is unambiguous; with a non-virtual base on
// either path there would be two subobjects and this would fail.
static_assert(std::is_convertible_v<HallAndOther*, HBaseLayerDelegate*>, "one shared HBaseLayerDelegate");

TEST(GameDelegateDefaultsTest, EveryOperationOfTheTableHasItsDefault) {
    Chat chat;
    chat.onEcho();
    chat.onExit();
    chat.didClickUserName("Alice");
    LuckyDraw draw;
    draw.didClickCheckBox(nullptr, 3);
    GuildHall guild;
    guild.Exit();
    CardFilter filter;
    filter.CardFilterForQuality(2, nullptr);
    filter.CardfilterForRace(1, nullptr);
    filter.CardFiltrerQualityAndRace(2, 1);
    EquipOwner owner;
    EXPECT_EQ(owner.GetEquipmentByUID(9001), nullptr);
    owner.OnEquipWithGoods(nullptr);
    owner.OnRemoveEquipWithGoods(nullptr);
    owner.OnMedicaWithGoods(nullptr);
    owner.OnSaleWithGoods(nullptr);
    owner.OnExtendWithGoods(nullptr);
    HallAndOther both;
    static_cast<HBaseLayerDelegate&>(both).onEcho();

    // The energy mediator implements both operations; the screen has no buttons yet, so they only log.
    HEnergyMediator* energy = new HEnergyMediator(nullptr);
    // Calls go through the interface to exercise virtual dispatch; the deletion uses the concrete
    // pointer.
    HEnergyLayerDelegate* delegate = energy;
    delegate->onExit();
    delegate->onBuy();
    delete energy;
}

}  // namespace
}  // namespace commonui
