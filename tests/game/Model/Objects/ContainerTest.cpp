/*
 * Packed container messages go through the facade to HContainerCommand, and the tests compare the
 * notifications that come out with the state of the containers the manager holds. The fixture
 * turns those notifications into short strings in seen_; deliver() sends a message and take()
 * hands over the strings and empties the list, so an expectation covers what happened since the
 * previous take(). Setup installs the command and the recorder, lets a hero arrive whose record
 * names the equipment and bag containers, then fills the thing table from which entries read their
 * goods.
 */
#include <memory>

#include "Game/Command/Objects/HContainerCommand.h"
#include "Game/Model/Objects/CContainerGoods.h"
#include "Game/Model/Objects/CEquipment.h"
#include "Game/Model/Objects/CHeroPartEquip.h"
#include "Game/Model/Objects/CHeroPartPacket.h"
#include "Game/Model/Objects/CMedicament.h"
#include "Game/Model/Objects/Container.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/Model/Objects/ThingTable.h"
#include "Net/ByteArray.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Integer.h"
#include "engine/base/Log.h"
#include "facade/Facade.h"
#include "facade/Notification.h"
#include "game/Model/Objects/ThingFixture.h"

namespace {

using testsupport::MessageBuilder;
using thingtest::ThingTest;
using Notes = std::vector<std::string>;

constexpr unsigned int kEquip = 900;
constexpr unsigned int kBag = 901;
// As a slot's uid, this tells the receiver to empty the location instead of filling it.
constexpr unsigned int kEmpty = 0xFFFFFFFFu;

struct Slot {
    unsigned int uid;
    int location;
    int lock;
    unsigned int value;
};

// The entries carry no count, so the receiver has to work it out from the length: two slots make 2
// + 4 + 4 + 2 * 16 = 42 bytes, of which the first 10 are the header.
MessageBuilder containerMessage(unsigned int id, unsigned int size, const std::vector<Slot>& slots, short op = 4) {
    MessageBuilder m;
    m.i16(op).u32(id).u32(size);
    for (const Slot& s : slots) m.u32(s.uid).i32(s.location).i32(s.lock).u32(s.value);
    return m;
}

class GameContainerTest : public ThingTest {
protected:
    void SetUp() override {
        ThingTest::SetUp();
        mvc::Facade::getInstance()->registerCommand(HContainerCommand::NAME, &command_);
        // "<type> <location> <container> <uid> <entry location>" while the body is valid.
        recorder_ = record({"CONTAINERGOODS", "UPDATE_PACKAGE_SIZE"}, [this](mvc::Notification* note) {
            // The two notifications carry different body types, so the name has to be tested
            // before the cast.
            if (note->getName() == "UPDATE_PACKAGE_SIZE") {
                seen_.push_back("size " + std::to_string(static_cast<eng::Integer*>(note->getBody())->getValue()));
                return;
            }
            auto* msg = static_cast<ContainerGoodsMsg*>(note->getBody());
            // This check also runs for TYPE_REMOVE, so a removed entry must still name its
            // container while the notification is being sent.
            EXPECT_EQ(msg->goods->GetContainer(), manager()->GetContainer(msg->containerID));
            seen_.push_back(note->getType() + " " + std::to_string(msg->location) + " " +
                            std::to_string(msg->containerID) + " " + std::to_string(msg->goods->GetUID()) + " " +
                            std::to_string(msg->goods->GetLocation()));
        });
        // Properties 141 and 145 hold the container ids: part 9 ends up with container 900 and
        // part 10 with 901.
        heroArrives(1, heroRecord({{141, static_cast<int>(kEquip)}, {145, static_cast<int>(kBag)}}));
        addGoods(7001, 4001, 1);
        addGoods(7002, 4002, 5);
        addGoods(7003, 4002, 3);
    }

    // Goods 4001 become equipment and other ids a medicament; their private records differ in
    // length, 40 bytes against 16, with the number first in both. The uid is set before
    // addThing(), which gets no separate key. A failed ASSERT leaves just this helper, so the
    // caller would run on without the goods in the table.
    void addGoods(unsigned int uid, unsigned int goodsId, unsigned int number) {
        IGoods* goods = nullptr;
        std::unique_ptr<ByteArray> context;
        if (goodsId == 4001) {
            goods = CEquipment::create();
            context = body(MessageBuilder().u32(number).u32(0).u32(0).raw(std::string(20, '\0')).u32(0).u32(0));
        } else {
            goods = CMedicament::create();
            context = body(MessageBuilder().u32(number).u32(0).u32(0).u32(0));
        }
        goods->setGoodsID(goodsId);
        goods->setPrivateContext(context.get());
        ASSERT_TRUE(goods->doCreate());
        goods->setUID(uid);
        ThingTable::getInstance()->addThing(goods);
    }

    // The bytes belong to b and are freed on return. The command runs inside sendNotification(),
    // so a test can read the results right after this call.
    void deliver(const MessageBuilder& message) {
        std::unique_ptr<ByteArray> b = body(message);
        mvc::Facade::getInstance()->sendNotification("REV_CONTAINER", b.get());
    }

    Notes take() {
        Notes out;
        out.swap(seen_);
        return out;
    }

    // Looks the part up afresh on each call, because a second hero record replaces the parts and a
    // stored pointer would go stale.
    static Container* bag() {
        return static_cast<CHeroPartPacket*>(Hero::getInstance()->getPart(10))->GetContainer();
    }

    HContainerCommand command_;
    thingtest::NoteRecorder* recorder_ = nullptr;
    Notes seen_;
};

TEST_F(GameContainerTest, SlotUpdatesAddModifyMoveAndRemoveEntries) {
    ASSERT_NE(bag(), nullptr);
    EXPECT_EQ(bag()->GetID(), kBag);
    EXPECT_EQ(bag()->GetSize(), 75);
    EXPECT_EQ(manager()->GetContainer(kBag), bag());
    EXPECT_EQ(static_cast<CHeroPartEquip*>(Hero::getInstance()->getPart(9))->GetContainer()->GetID(), kEquip);

    deliver(containerMessage(kBag, 30, {{7001, 0, 0, 0}, {7002, 3, 0, 0}}));
    EXPECT_EQ(take(), (Notes{"TYPE_ADD 0 901 7001 0", "TYPE_ADD 3 901 7002 3"}));
    EXPECT_EQ(bag()->GetGoodsNumber(), 2);
    EXPECT_EQ(bag()->GetGoodsByLocation(3)->GetNumber(), 5u);

    // The same goods again only take the lock; a size above 35 is announced, the container keeps its own.
    deliver(containerMessage(kBag, 36, {{7001, 0, 1, 0}}));
    EXPECT_EQ(take(), (Notes{"size 36", "TYPE_MODIFY 0 901 7001 0"}));
    EXPECT_TRUE(bag()->GetGoodsByLocation(0)->IsLock());
    EXPECT_EQ(bag()->GetSize(), 75);
    // 35 is the largest size that is not announced, and a message without entries is accepted
    // quietly.
    deliver(containerMessage(kBag, 35, {}));
    EXPECT_TRUE(take().empty());

    // A move: the old slot empties (the removed entry is still readable), the new one fills.
    deliver(containerMessage(kBag, 30, {{kEmpty, 0, 0, 0}, {7001, 5, 0, 0}}));
    EXPECT_EQ(take(), (Notes{"TYPE_REMOVE 0 901 7001 0", "TYPE_ADD 5 901 7001 5"}));
    EXPECT_EQ(bag()->GetGoodsByLocation(0), nullptr);

    // Other goods at a filled slot replace its entry.
    deliver(containerMessage(kBag, 30, {{7003, 3, 0, 0}}));
    // The replaced 7002 gets no TYPE_REMOVE, so a listener has to take a TYPE_ADD at a filled
    // location as a replacement.
    EXPECT_EQ(take(), (Notes{"TYPE_ADD 3 901 7003 3"}));
    EXPECT_EQ(bag()->GetGoodsByLocation(3)->GetUID(), 7003u);

    // Outside the container, an empty slot emptied again: nothing.
    deliver(containerMessage(kBag, 30, {{7002, 75, 0, 0}, {7002, -1, 0, 0}, {kEmpty, 10, 0, 0}}));
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(bag()->GetGoodsNumber(), 2);

    // Entries are 16 bytes each; a remainder is ignored.
    deliver(containerMessage(kBag, 30, {{7002, 7, 0, 0}, {7002, 8, 0, 0}}).raw(std::string(8, '\x01')));
    EXPECT_EQ(take(), (Notes{"TYPE_ADD 7 901 7002 7", "TYPE_ADD 8 901 7002 8"}));

    // Unknown containers, other operations and cut-off messages are dropped whole.
    eng::LogCapture log;
    // A size of 40 would be announced if the message were handled, so the empty list below also
    // shows that the container and operation are checked before the size is announced.
    deliver(containerMessage(555, 40, {{7002, 1, 0, 0}}));
    deliver(containerMessage(kBag, 40, {{7002, 1, 0, 0}}, 5));
    // Ends two bytes into the size field; the one-byte message after it ends inside the operation.
    deliver(MessageBuilder().i16(4).u32(kBag).u16(1));
    deliver(MessageBuilder().u8(4));
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(bag()->GetGoodsByLocation(1), nullptr);
}

TEST_F(GameContainerTest, ASecondHeroRecordKeepsTheBagAndEquipmentUpdating) {
    deliver(containerMessage(kBag, 30, {{7001, 0, 0, 0}}));
    Container* first = bag();
    // This reference keeps the old container alive past the drain. Without it the new container
    // could be given the same address, and the comparison with first would prove nothing.
    first->retain();
    take();

    heroArrives(1, heroRecord({{141, static_cast<int>(kEquip)}, {145, static_cast<int>(kBag)}}));
    // The old parts are destroyed after the new ones have registered under the same ids, so their
    // teardown must leave the manager's newer entries in place.
    eng::AutoreleasePool::getInstance()->drain();  // the old parts go
    ASSERT_NE(bag(), first);
    EXPECT_EQ(manager()->GetContainer(kBag), bag());
    ASSERT_NE(manager()->GetContainer(kEquip), nullptr);

    deliver(containerMessage(kBag, 30, {{7002, 2, 0, 0}}));
    deliver(containerMessage(kEquip, 30, {{7001, 4, 0, 0}}));
    EXPECT_EQ(take(), (Notes{"TYPE_ADD 2 901 7002 2", "TYPE_ADD 4 900 7001 4"}));
    EXPECT_EQ(bag()->GetGoodsByLocation(2)->GetUID(), 7002u);
    first->release();

    // A holder part that goes while the manager still holds its container releases it.
    CHeroPartPacket* loose = CHeroPartPacket::create();
    ASSERT_TRUE(loose->create(Hero::getInstance(), nullptr));
    EXPECT_EQ(manager()->GetContainer(kBag), loose->GetContainer());
    eng::AutoreleasePool::getInstance()->drain();
    EXPECT_EQ(manager()->GetContainer(kBag), nullptr);

    // Only an actor gets holder parts.
    CHeroPartEquip* equip = CHeroPartEquip::create();
    EXPECT_FALSE(equip->create(nullptr, nullptr));
    // 7001 is in the table but is goods, not an actor. After a failed create() the part has no
    // container, and its queries still have to answer 0 and false.
    EXPECT_FALSE(equip->create(ThingTable::getInstance()->getThing(7001), nullptr));
    EXPECT_EQ(equip->GetNumByGoodsID(4001), 0u);
    EXPECT_FALSE(equip->IsExistByGoodsID(4001, 0));
}

TEST_F(GameContainerTest, EntriesCountAndFindTheirGoods) {
    deliver(containerMessage(kBag, 30, {{7003, 6, 0, 0}, {7002, 2, 1, 0}, {7001, 4, 0, 0}, {8000, 9, 0, 0}}));
    CHeroPartPacket* packet = static_cast<CHeroPartPacket*>(Hero::getInstance()->getPart(10));
    Container* b = bag();
    // Goods 4002 lie at locations 6 and 2; the lower location wins, although 6 came first in the
    // message.
    EXPECT_EQ(packet->GetContainerGoodsInfoByGoodsId(4002)->GetUID(), 7002u);
    EXPECT_EQ(b->GetGoodsByUID(7003)->GetLocation(), 6);
    EXPECT_EQ(b->GetNumByGoodsID(4002), 8u);
    EXPECT_EQ(packet->GetNumByGoodsID(4002), 8u);
    EXPECT_TRUE(b->IsExistByGoodsID(4002, 8));
    EXPECT_FALSE(b->IsExistByGoodsID(4002, 9));
    // Asking for 0 still requires an entry with that goods id, which 4001 has and 4999 lacks.
    EXPECT_TRUE(b->IsExistByGoodsID(4001, 0));
    EXPECT_FALSE(b->IsExistByGoodsID(4999, 0));
    // The locked stack at location 2 cannot be removed.
    EXPECT_EQ(b->GetRemoveNumByGoodsID(4002), 3u);
    EXPECT_FALSE(b->IsRemoveByGoodsID(4002, 4));
    EXPECT_TRUE(packet->IsRemoveByGoodsID(4002, 3));

    // Goods that do not exist yet read 0 until they do; the goods id is then kept.
    IContainerGoods* early = b->GetGoodsByLocation(9);
    EXPECT_EQ(early->GetNumber(), 0u);
    EXPECT_EQ(early->GetGoodsID(), 0u);
    EXPECT_EQ(early->GetName(), nullptr);
    addGoods(8000, 4002, 2);
    EXPECT_EQ(early->GetNumber(), 2u);
    EXPECT_EQ(early->GetGoodsID(), 4002u);
    // The number is read from the table on each call and drops back to 0, while the goods id stays
    // as first found.
    ThingTable::getInstance()->removeThing(8000);
    EXPECT_EQ(early->GetGoodsID(), 4002u);
    EXPECT_EQ(early->GetNumber(), 0u);

    // Entries of type 2 count themselves.
    IContainer* shop = manager()->CreateContainer(950, 4, true, false, 2);
    // The entry's own 12 is reported, not the 1 stored with goods 7001. The container has 4
    // locations, so 3 is the last that CanAdd() accepts.
    IContainerGoods* counted = shop->CreateGoods(7001, false, 12);
    shop->AddGoodsAt(1, counted);
    EXPECT_EQ(counted->GetNumber(), 12u);
    EXPECT_TRUE(shop->CanAdd(counted, 3));
    EXPECT_FALSE(shop->CanAdd(counted, 4));
    EXPECT_FALSE(shop->CanAdd(counted, -1));
    EXPECT_FALSE(shop->CanRemove(counted, 1));  // the container refuses removals
    // The location passed in must be the one where the entry lies: 6 is accepted and 5 is not.
    EXPECT_TRUE(b->CanRemove(b->GetGoodsByLocation(6), 6));
    EXPECT_FALSE(b->CanRemove(b->GetGoodsByLocation(6), 5));
    EXPECT_FALSE(b->CanRemove(b->GetGoodsByLocation(2), 2));  // locked
    EXPECT_FALSE(b->CanRemove(counted, 1));                  // another container's
}

}  // namespace
