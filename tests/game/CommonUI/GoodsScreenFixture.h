#pragma once

#include <memory>
#include <string>

#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Model/Objects/CContainerMgr.h"
#include "engine/base/Geometry.h"
#include "game/CommonUI/ScreenFixture.h"
#include "support/TempDir.h"
#include "support/TestDatabase.h"

class IContainer;
class IContainerGoods;

namespace eng {
class MenuItem;
}

namespace commonui {

// Goods ids of the fixture database.
enum FixtureGoods {
    kBlade = 5001,    // equipment, level 10, renewal prices 10 / none / 30, effect 11, max strengthen 9
    kHelm = 5002,     // equipment, level 1, no renewal price, worn in tests
    kPotion = 5003,   // consumable, level 1
    kScroll = 5004,   // warrant
    kRune = 5005,     // equipment of sub-class 10 naming a skill card that does not exist
    kRuneCard = 5006, // equipment of sub-class 10 naming card 7001 with one ability
};

// The screen fixture plus static data (a fixture database with the goods above and texts 20019, 20020 and
// 40001), a container manager with a bag (container 901), goods things in the thing table, the hero at
// level 5 and a shown modal host screen covering the window (the screens that hold item widgets claim the
// touches so the widgets behind them get the ends). The panels and buttons have pictures of their own
// sizes (400 x 300 alert background, 400 x 500 info panel, 120 x 50 buttons, 40 x 40 close button); every
// other picture is the 64-point placeholder.
class GoodsScreenFixture : public ScreenFixture {
protected:
    static constexpr unsigned int kBagId = 901;

    void SetUp() override;
    void TearDown() override;

    // Puts goods of the goods id into the bag at the location under the UID and returns the entry.
    // Equipment gets the end time (seconds since the epoch, 0 for none) and strengthen level.
    IContainerGoods* addToBag(unsigned int uid, unsigned int goodsId, int location, unsigned int number = 1,
                              unsigned int endTime = 0, unsigned int smeltLevel = 0);
    // The same for any container; goods whose record is not equipment are made as consumables.
    IContainerGoods* addTo(IContainer* container, unsigned int uid, unsigned int goodsId, int location,
                           unsigned int number = 1, unsigned int endTime = 0, unsigned int smeltLevel = 0);
    // The goods thing alone, in the thing table (a container message then places it).
    void makeGoodsThing(unsigned int uid, unsigned int goodsId, unsigned int number = 1, unsigned int endTime = 0,
                        unsigned int smeltLevel = 0);
    // More SQL run after the fixture's own rows (a derived fixture's tables).
    virtual std::string moreSql() const { return std::string(); }
    CContainerMgr* containers() const { return manager_.get(); }
    testsupport::TestDatabase* database() const { return db_.get(); }
    // A plain picture of that size under the name, found before the placeholder.
    void addPicture(const std::string& name, int width, int height);
    // Empties the bag slot, as a container update does.
    void removeFromBag(int location);
    IContainer* bag() const { return bag_; }
    HBaseLayer* host() const { return host_; }
    static void setHeroLevel(int level);

    // The centre of the node on screen, in design points.
    static eng::Point centreOf(const eng::Node* node);
    // Presses the menu item by a tap on its centre.
    void press(const eng::Node* item) { touch.tap(centreOf(item)); }
    // Every step of a frame, then the autorelease pool drained.
    void frame();

private:
    testsupport::TempDir pictures_;
    std::unique_ptr<testsupport::TestDatabase> db_;
    ConfigDataCenter* centre_ = nullptr;
    std::unique_ptr<CContainerMgr> manager_;
    IContainer* bag_ = nullptr;
    HBaseLayer* host_ = nullptr;
};

}  // namespace commonui
