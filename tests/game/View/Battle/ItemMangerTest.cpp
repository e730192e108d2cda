/*
 * Drives ItemManger through whole ticks and checks what its items look like afterwards. Items come
 * from createItem(type, kind) or are put straight into getItems(), are changed through onCommand,
 * create and start, and are then advanced either by stepping the engine or by calling onTick
 * directly. The manager must have had create() called first, as its item list is null until then.
 * An item that is dead leaves the list during a manager tick, so counts are read after one more
 * tick, and tests that look at an item beyond that point retain it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "Game/Config/Battle/MagicEffectInfo.h"
#include "Game/Config/Battle/MagicItemInfo.h"
#include "Game/Model/Battle/MagicContext.h"
#include "Game/View/Battle/CreatureItem.h"
#include "Game/View/Battle/ItemManger.h"
#include "Game/View/Battle/MagicItem.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "support/EngineFixture.h"

namespace {

class GameItemMangerTest : public testsupport::EngineFixture {};

TEST_F(GameItemMangerTest, CreateStartsTheTickAndKeepsEveryItemUntilDestroyed) {
    // Allocated on the heap because the test ends the manager's life itself with release() and
    // then steps once more.
    auto* manager = new ItemManger();
    EXPECT_EQ(manager->getTimeTick(), 0);
    EXPECT_EQ(manager->getItems(), nullptr);
    ASSERT_TRUE(manager->create());
    ASSERT_NE(manager->getItems(), nullptr);

    struct Case {
        int type;
        int kind;
        int boardType;
    };
    // Type 4 is the one type where kind picks the item, and its board type is 0. Seven rows make
    // seven items; the refused type 3 below adds none, so the count stays 7.
    const Case cases[] = {{1, 0, 1}, {2, 0, 2}, {4, 1, 0}, {4, 2, 0}, {4, 3, 0}, {4, 4, 0}, {4, 8, 0}};
    for (const Case& c : cases) {
        IMapItem* item = manager->createItem(c.type, c.kind);
        ASSERT_NE(item, nullptr) << c.type << "," << c.kind;
        EXPECT_EQ(item->getType(), c.boardType);
        if (c.type == 4) {
            auto* magic = dynamic_cast<MagicItem*>(item);
            ASSERT_NE(magic, nullptr);
            EXPECT_EQ(magic->getKind(), c.kind);
        }
    }
    EXPECT_EQ(manager->createItem(3, 0), nullptr);
    EXPECT_EQ(manager->getItems()->count(), 7u);

    step(1.0f / 60.0f);
    step(1.0f / 60.0f);
    EXPECT_EQ(manager->getTimeTick(), 2);

    // The count is read only after another step, because the list is trimmed during a tick: 7 - 1
    // = 6.
    static_cast<IMapItem*>(manager->getItems()->objectAtIndex(0))->destroy();
    step(1.0f / 60.0f);
    EXPECT_EQ(manager->getItems()->count(), 6u);

    manager->release();
    step(1.0f / 60.0f);  // the tick is gone with the manager
}

TEST_F(GameItemMangerTest, CreatureVisualKeepsWhatTheBoardCommandsSet) {
    ItemManger manager;
    manager.create();
    auto* monster = static_cast<CreatureItem*>(manager.createItem(1, 0));
    auto* actor = static_cast<CreatureItem*>(manager.createItem(2, 0));

    // onCommand takes a void pointer with no size, so the data must match both command and item.
    // For command 0 a type 2 item gets six ints, while a type 1 item gets a string.
    int look[6] = {1, 3, 10, 11, 12, 13};
    actor->onCommand(0, 1, look);
    EXPECT_EQ(actor->getLook(), (std::vector<int>{1, 3, 10, 11, 12, 13}));
    monster->onCommand(0, 1, eng::String::create("goblin"));
    EXPECT_EQ(monster->getModelName(), "goblin");

    // Command 1 with second argument 1 takes two 16-bit values, unlike the single int used for the
    // other second arguments below.
    std::uint16_t cell[2] = {7, 2};
    monster->onCommand(1, 1, cell);
    EXPECT_EQ(monster->getTilePos(), eng::Point(7, 2));
    // Each pair is the second argument of command 1 and the value sent with it.
    const int values[][2] = {{2, 5}, {3, 1}, {4, 30}, {5, 0xFF0000}, {6, 44}, {7, 0x00FF00}, {11, 7}};
    for (const auto& v : values) {
        // A mutable copy is needed, since the table is const and onCommand takes a non-const void
        // pointer.
        int value = v[1];
        EXPECT_EQ(monster->onCommand(1, v[0], &value), 0);
    }
    EXPECT_EQ(monster->getMovement(), 5);
    EXPECT_EQ(monster->getSide(), 1);
    EXPECT_EQ(monster->getAttack(), 30);
    EXPECT_EQ(monster->getAttackColor(), 0xFF0000);
    EXPECT_EQ(monster->getLife(), 44);
    EXPECT_EQ(monster->getLifeColor(), 0x00FF00);
    EXPECT_EQ(monster->getTerrainState(), 7);

    eng::Point target(9, 3);
    // Here the second argument is the direction and the data is the new tile, so the item goes
    // from (7, 2) to (9, 3) facing 4.
    monster->onCommand(3, 4, &target);
    EXPECT_EQ(monster->getTilePos(), target);
    EXPECT_EQ(monster->getDirection(), 4);

    monster->onCommand(7, 1, eng::String::create("poison"));
    monster->onCommand(7, 1, eng::String::create("burn"));
    monster->onCommand(8, 1, eng::String::create("poison"));
    ASSERT_EQ(monster->getStatusIcons().size(), 1u);
    EXPECT_EQ(monster->getStatusIcons().begin()->second, "burn");

    // A status without its effect record shows nothing and has no id.
    EXPECT_EQ(monster->onCommand(11, 0, eng::String::create("glow")), 0);
    int none = 0;
    // Command 12 gets the same 0 that command 11 just returned, and the magics must still be
    // empty.
    monster->onCommand(12, 0, &none);
    EXPECT_TRUE(monster->getMagics().empty());

    monster->onCommand(13, 0, eng::String::create("aura"));
    EXPECT_EQ(monster->getAura(), "aura");

    // Null data never crashes.
    for (int command = 0; command <= 13; ++command) {
        // Command 10 is left out because it starts the death even with null data, which would
        // spoil the isDead check below.
        if (command != 10) monster->onCommand(command, 1, nullptr);
    }

    EXPECT_FALSE(monster->isDead());
    monster->onCommand(10, 0, nullptr);
    // Death plays out over 31 ticks of the manager, then the item is dropped.
    for (int i = 0; i < 31 && !monster->isDead(); ++i) step(1.0f / 60.0f);
    EXPECT_TRUE(monster->isDead());
}

TEST_F(GameItemMangerTest, MagicItemCopiesItsContext) {
    ItemManger manager;
    manager.create();
    IMapItem* target = manager.createItem(1, 0);
    auto* magic = static_cast<MagicItem*>(manager.createItem(4, 3));
    MagicContext* context = MagicContext::create();
    context->setTarget(target);
    context->setStartPos(eng::Point(1, 2));
    context->setEndPos(eng::Point(3, 4));
    context->setCheckID(77);
    // A null context is refused, and the same item still accepts a real one afterwards.
    EXPECT_FALSE(magic->create(nullptr));
    ASSERT_TRUE(magic->create(context));
    magic->start();
    EXPECT_TRUE(magic->isStarted());
    EXPECT_EQ(magic->getTarget(), target);
    EXPECT_EQ(magic->getStartPos(), eng::Point(1, 2));
    EXPECT_EQ(magic->getEndPos(), eng::Point(3, 4));
    EXPECT_EQ(magic->getCheckID(), 77);

    // The static_cast is unchecked, so it relies on kind 4 producing a StatusMagicItem.
    auto* terrain = static_cast<StatusMagicItem*>(manager.createItem(4, 4));
    std::uint16_t cell[2] = {11, 3};
    terrain->onCommand(1, 1, cell);
    terrain->onCommand(0, 1, eng::String::create("rock"));
    EXPECT_EQ(terrain->getTilePos(), eng::Point(11, 3));
    EXPECT_EQ(terrain->getLookName(), "rock");
}

}  // namespace

namespace {

// A board item that records its ticks and may act on the manager during one.
class TickItem : public IMapItem {
public:
    int getType() const override { return 0; }
    int onCommand(int, int, void*) override { return 0; }
    // Only counts the call and leaves dead alone, so the test can see how often the manager calls
    // it.
    void destroy() override { ++destroyed; }
    eng::Point getTilePos() const override { return eng::Point(); }
    bool isDead() const override { return dead; }
    void onUpdate(int tick) override {
        ticks.push_back(tick);
        // Calling an empty std::function throws, and most items here have no callback.
        if (onTick) onTick();
    }
    bool dead = false;
    int destroyed = 0;
    std::vector<int> ticks;
    std::function<void()> onTick;
};

TEST_F(GameItemMangerTest, ATickPassesOverASnapshotAndDropsTheDeadAfterIt) {
    ItemManger manager;
    manager.create();
    auto* first = new TickItem();
    auto* second = new TickItem();
    auto* third = new TickItem();
    for (TickItem* item : {first, second, third}) {
        manager.getItems()->addObject(item);
        // The array holds its own reference, so this gives up the one from new and leaves the
        // array as owner.
        item->release();
    }
    IMapItem* made = nullptr;
    // During tick 1 the first item kills the second and makes a new item.
    first->onTick = [&] {
        // The callback runs on every tick of the first item; without this guard the second step
        // would create another item.
        if (made) return;
        second->dead = true;
        made = manager.createItem(1, 0);
    };
    // Keeps second readable after the manager drops it; the release at the end of the test
    // balances this.
    second->retain();
    step(1.0f / 60.0f);
    EXPECT_EQ((std::vector<int>{1}), first->ticks);
    EXPECT_EQ((std::vector<int>{}), second->ticks) << "dead before its turn in the pass";
    EXPECT_EQ((std::vector<int>{1}), third->ticks) << "no item is skipped";
    EXPECT_EQ(1, second->destroyed);
    // Three items, plus one made during the pass, minus the dead one, gives 3.
    EXPECT_EQ(3u, manager.getItems()->count()) << "the second left, the new one stays";
    EXPECT_FALSE(manager.getItems()->containsObject(second));
    step(1.0f / 60.0f);
    EXPECT_EQ(1, second->destroyed) << "destroyed once";
    EXPECT_EQ((std::vector<int>{1, 2}), third->ticks);
    second->release();
}

}  // namespace

namespace {

// Builds a record whose effect dictionary always exists but stays empty when effectName is null.
// The name is also the key, and lifeMs is in milliseconds.
MagicItemInfo* recordWith(const char* effectName, int lifeMs) {
    MagicItemInfo* info = MagicItemInfo::create();
    info->setEffectDict(eng::Dictionary::create());
    if (effectName) {
        MagicEffectInfo* effect = MagicEffectInfo::create();
        effect->setName(eng::String::create(effectName));
        effect->m_iLife = lifeMs;
        info->getEffectDict()->setObject(effect, effectName);
    }
    return info;
}

TEST_F(GameItemMangerTest, EffectsLiveUntilTheirEndTickOnlyOnceStarted) {
    struct Case {
        const char* what;
        int kind;
        const char* effect;
        int lifeMs;
        bool start;
        int diesAfter;  // ticks after the start; -1 never (within 3000)
    };
    // Lives turn into ticks at 60 per second: 500 ms is 500 * 60 / 1000 = 30, and 40000 ms is
    // 2400. The area row with only "fly" gets the default 120, not the 54 that 900 ms would give,
    // so that effect's life is not used. 600000 ms would be 36000 ticks, so its -1 covers just the
    // 3000 ticks that are run.
    const Case cases[] = {
        {"plain without hold: 120 ticks", 3, nullptr, 0, true, 120},
        {"plain with a hold of 500 ms", 8, "hold", 500, true, 30},
        {"projectile: its behit life at the latest", 1, "behit", 1000, true, 60},
        {"projectile without behit", 1, nullptr, 0, true, 120},
        {"area without explosion: default life", 2, "fly", 900, true, 120},
        {"area with explosion", 2, "explosion", 250, true, 15},
        {"status of 40000 ms", 4, "bind", 40000, true, 2400},
        {"status of 600000 ms never ends by time", 4, "bind", 600000, true, -1},
        {"status without bind does nothing", 4, nullptr, 0, true, -1},
        {"not started: nothing happens", 3, nullptr, 0, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ItemManger manager;
        manager.create();
        auto* magic = static_cast<MagicItem*>(manager.createItem(4, c.kind));
        MagicContext* context = MagicContext::create();
        // The record must be in the context before create(), which is where the item takes over
        // the context's data.
        context->setMagicItemInfo(recordWith(c.effect, c.lifeMs));
        ASSERT_TRUE(magic->create(context));
        // The manager drops the item once it is dead, so this reference keeps magic valid until
        // the release below.
        magic->retain();
        if (c.start) magic->start();
        int died = -1;
        for (int t = 1; t <= 3000 && died < 0; ++t) {
            // Calls the tick directly with 0 instead of stepping the engine. The lives still run
            // out, so they depend on the number of ticks and not on this argument.
            manager.onTick(0);
            // t starts at 1, so died is the number of ticks since the start, directly comparable
            // with diesAfter.
            if (magic->isDead()) died = t;
        }
        EXPECT_EQ(c.diesAfter, died);
        if (died > 0) {
            manager.onTick(0);
            EXPECT_EQ(0u, manager.getItems()->count()) << "dropped at the next tick";
        }
        magic->release();
    }
}

}  // namespace
