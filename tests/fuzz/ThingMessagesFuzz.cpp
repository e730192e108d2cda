// Server messages that fill the live game objects: the first byte picks the reader, the rest is the
// message body as the socket proxy hands it over.
#include <memory>
#include <string>

#include "Game/Command/Objects/HContainerCommand.h"
#include "Game/Model/Objects/CContainerMgr.h"
#include "Game/Model/Objects/CEquipment.h"
#include "Game/Model/Objects/CMedicament.h"
#include "Game/Model/Objects/CWarrant.h"
#include "Game/Model/Objects/CardManualPart.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/Model/Objects/Monster.h"
#include "Game/Model/Objects/Player.h"
#include "Game/Model/Objects/Topography.h"
#include "Game/Model/Objects/VirtualPlayer.h"
#include "Net/ByteArray.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "facade/Facade.h"
#include "facade/Notification.h"
#include "fuzz/FuzzTarget.h"

namespace {

// Every property id a record knows, and a few it does not.
void touchProperties(IThing* thing) {
    // Ids are tried whether or not the record has them, and the value read is written back plus
    // one, so the getter and the setter both meet known and unknown ids.
    for (int id = 0; id <= 230; ++id) {
        const int value = thing->getPropNum(id);
        thing->setPropNum(id, value + 1);
    }
    thing->SetPropStr(1, std::string(40, 'x'));
}

// A template because the callers pass different record classes; the flag picks the private or the
// public reader. Whatever the bytes hold, the reader may not move the position backwards or past
// the body's end. The properties are touched afterwards, when the record holds what the message
// put there.
template <class Thing>
void readRecord(Thing* thing, ByteArray& body, bool privateRecord) {
    const int before = body.getPosition();
    if (privateRecord)
        thing->setPrivateContext(&body);
    else
        thing->setPublicContext(&body);
    VULD_FUZZ_CHECK(ThingMessages, body.getPosition() >= before && body.getPosition() <= body.getLength());
    touchProperties(thing);
}

}  // namespace

// Runs one reader per input: a first byte of 23 gives 23 % 10 = 3, the VirtualPlayer record.
VULD_FUZZ_TARGET(ThingMessages) {
    if (size < 1) return 0;
    eng::LogCapture quiet;
    // Not const, because ByteArray is given a writable pointer. The string is declared outside the
    // block so that it outlasts the readers that use the body.
    std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    ByteArray body(bytes.data(), static_cast<int>(bytes.size()), false);
    const int reader = data[0] % 10;
    {
        // The containers are made before the reader is chosen, so a container message can find ids
        // 1 and 2 in place. The block destroys the manager before the facade goes.
        auto manager = std::make_unique<CContainerMgr>();
        manager->CreateContainer(1, 75, true, true, 1);
        manager->CreateContainer(2, 4, true, false, 2);
        switch (reader) {
            case 0: {
                HContainerCommand command;
                mvc::Notification note(HContainerCommand::NAME, &body);
                command.execute(&note);
                command.execute(&note);  // the same slots again
                break;
            }
            // Hero is the shared instance; the other records are created for this input and left
            // to the pool.
            case 1: readRecord(Hero::getInstance(), body, true); break;
            case 2: readRecord(Player::create(), body, false); break;
            case 3: readRecord(VirtualPlayer::create(), body, false); break;
            case 4: readRecord(Monster::create(), body, false); break;
            case 5: readRecord(Topography::create(), body, false); break;
            case 6: {
                CardManualPart* album = CardManualPart::create();
                while (body.leftLength() > 0) {
                    const int before = body.getPosition();
                    // One byte is spent on choosing between the two album readers, by its lowest
                    // bit, so a single body can mix both kinds in any order.
                    if (body.readByte() & 1)
                        album->initData(&body);
                    else
                        album->initAwardData(&body);
                    // Ends the loop when a round consumed nothing, which would otherwise repeat
                    // without end.
                    if (body.getPosition() == before) break;
                }
                break;
            }
            case 7: readRecord(CEquipment::create(), body, true); break;
            case 8: readRecord(CMedicament::create(), body, true); break;
            default: readRecord(CWarrant::create(), body, false); break;
        }
    }
    mvc::Facade::destroyInstance();
    // Drained last, so the records made by create() live until the readers and the facade are
    // done.
    eng::AutoreleasePool::getInstance()->drain();
    return 0;
}
