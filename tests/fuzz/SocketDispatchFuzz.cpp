// Server messages through the socket proxy's incoming dispatch, with the
// commands that decode bodies registered: thing contexts and actions,
// containers, data-centre values, the hero's card and album parts, the clan
// part, and battle groups held and replayed by the battle message queue.
// Input: frames of a 16-bit little-endian length and that many message bytes.
#include <cstring>
#include <string>
#include <vector>

#include "Game/Command/Battle/HBattleMgrCommand.h"
#include "Game/Command/Objects/HContainerCommand.h"
#include "Game/Command/Objects/HDataCenterCommand.h"
#include "Game/Command/Objects/HMainActionCommand.h"
#include "Game/Command/Objects/HMainContextCommand.h"
#include "Game/Config/Core/CDataCenter.h"
#include "Game/Model/Objects/CContainerMgr.h"
#include "Game/Model/Shop/HActivityProxy.h"
#include "Game/Model/Battle/HBattleProxy.h"
#include "Game/Model/Objects/HCardPartProxy.h"
#include "Game/Model/Rooms/HWorldBossProxy.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/Model/Battle/MapItemLink.h"
#include "Game/Model/Battle/SkillObject.h"
#include "Game/Model/Objects/ThingTable.h"
#include "Game/Model/Objects/ThingTableProxy.h"
#include "Game/Teach/TeachManager.h"
#include "Game/View/Battle/IMapItem.h"
#include "Net/HMessageQueueProxy.h"
#include "Net/HSocketProxy.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "facade/Facade.h"
#include "fuzz/FuzzTarget.h"
#include "support/TestGameApp.h"

namespace {

// A board visual that reads what every command hands it, as the real ones do.
class ReadingMapItem : public IMapItem {
public:
    // The item is autoreleased: unless a holder retains it, the next pool drain frees it.
    static ReadingMapItem* create(int type) { return eng::autoreleased(new ReadingMapItem(type)); }
    int getType() const override { return type_; }
    // The type behind `data` depends on the command, and for command 0 on the item's type as well.
    // Reading through the pointer makes a stale or wrongly sized argument show up under a
    // sanitizer at the call that passed it. Null is accepted for any command and returns 0.
    int onCommand(int command, int kind, void* data) override {
        (void)kind;
        if (!data) return 0;
        switch (command) {
            case 0:
                if (type_ == 2) {
                    // An item of type 2 gets a plain block of ints here, not a String. All six are
                    // copied though one is summed, so a shorter block is read past its end and
                    // noticed; memcpy asks nothing of its alignment.
                    int look[6];
                    std::memcpy(look, data, sizeof look);
                    sum_ += look[0];
                } else {
                    sum_ += static_cast<int>(static_cast<eng::String*>(data)->str().size());
                }
                break;
            case 1:
            case 12:
                sum_ += *static_cast<unsigned char*>(data);
                break;
            case 3:
                sum_ += static_cast<int>(static_cast<eng::Point*>(data)->x);
                break;
            case 4:
            case 6:
                sum_ += static_cast<SkillObject*>(data)->getHP();
                break;
            case 7:
            case 8:
            case 11:
            case 13:
                sum_ += static_cast<int>(static_cast<eng::String*>(data)->str().size());
                // Command 11 is the one that answers 1, and it does so just when it was given
                // data.
                return command == 11 ? 1 : 0;
            default:
                break;
        }
        return 0;
    }
    // The thing is held as a plain pointer without a retain, so this item does not keep it alive.
    void setData(IThing* thing) override { data_ = thing; }
    IThing* getData() const override { return data_; }
    // Marks the item and frees nothing, so isDead() can still be asked afterwards; the memory goes
    // with the last reference.
    void destroy() override { dead_ = true; }
    eng::Point getTilePos() const override { return eng::Point(); }
    bool isDead() const override { return dead_; }

private:
    explicit ReadingMapItem(int type) : type_(type) {}
    int type_;
    IThing* data_ = nullptr;
    bool dead_ = false;
    int sum_ = 0;
};

}  // namespace

VULD_FUZZ_TARGET(SocketDispatch) {
    eng::LogCapture quiet;
    // These singletons outlive a single input. They are reset first so that a result depends on
    // this input's bytes and not on those run before it.
    mvc::Facade::destroyInstance();
    ThingTable::getInstance()->clear();
    CDataCenter::GetInstance()->clear();
    Hero* hero = Hero::getInstance();
    hero->setUID(ThingTableProxy::kUnsetUID);
    hero->setMapItem(nullptr);
    hero->setStatusArray(nullptr);
    // The factory is global too: it stays in place for the whole input and is set back to null
    // after the block.
    MapItemLink::setFactory([](int type, int kind) -> IMapItem* {
        (void)kind;
        return ReadingMapItem::create(type);
    });
    {
        testsupport::TestGameApp app;
        // The commands live on the stack and are registered by address, so the facade has to be
        // destroyed inside this block, before they go out of scope.
        CContainerMgr containers;
        HMainContextCommand context;
        HMainActionCommand action;
        HDataCenterCommand dataCentre;
        HContainerCommand container;
        HBattleMgrCommand battle;
        mvc::Facade* facade = mvc::Facade::getInstance();
        // The pointer is kept because the loop below calls onRecv on the proxy directly, with no
        // socket in between.
        auto* proxy = new HSocketProxy();
        facade->registerProxy(proxy);
        facade->registerProxy(new ThingTableProxy());
        facade->registerProxy(new HMessageQueueProxy());
        facade->registerProxy(new HBattleProxy());
        facade->registerProxy(new HCardPartProxy());
        facade->registerProxy(new HActivityProxy());
        facade->registerProxy(new HWorldBossProxy());
        facade->registerCommand(HMainContextCommand::PRIVATE_NAME, &context);
        facade->registerCommand(HMainContextCommand::PUBLIC_NAME, &context);
        facade->registerCommand(HMainActionCommand::NAME, &action);
        facade->registerCommand(HDataCenterCommand::NAME, &dataCentre);
        facade->registerCommand(HContainerCommand::NAME, &container);
        facade->registerCommand("REV_CMD_ROOT_BATTLEMGR", &battle);

        std::size_t at = 0;
        // The cap bounds the time one input can take, since 256 empty frames need just 512 bytes.
        // A single byte left at the end is no length and is ignored.
        for (int messages = 0; messages < 256 && at + 2 <= size; ++messages) {
            // The low byte comes first: 0x03 0x01 is 0x0103, or 259.
            const std::size_t length = data[at] | (static_cast<std::size_t>(data[at + 1]) << 8);
            at += 2;
            // A frame that claims more than is left is cut to the rest: 259 with 10 bytes
            // remaining takes 10. `at` never passes `size`, so the subtraction cannot wrap.
            const std::size_t take = length < size - at ? length : size - at;
            // Each message gets its own heap block of exactly its length, so a decoder that reads
            // too far leaves the block instead of running on into the next frame.
            std::vector<char> message(data + at, data + at + take);
            at += take;
            proxy->onRecv(message.empty() ? nullptr : message.data(), static_cast<int>(message.size()));
            // Draining after each message frees its temporaries, so a command that kept one
            // without retaining it is caught by a later message.
            eng::AutoreleasePool::getInstance()->drain();
        }
        // The hero's references are dropped before the table is cleared and the facade destroyed,
        // so the hero is not left pointing at objects those steps may free.
        hero->setMapItem(nullptr);
        hero->setStatusArray(nullptr);
        ThingTable::getInstance()->clear();
        mvc::Facade::destroyInstance();
        TeachManager::destroyInstance();
    }
    MapItemLink::setFactory(nullptr);
    CDataCenter::GetInstance()->clear();
    eng::AutoreleasePool::getInstance()->drain();
    return 0;
}
