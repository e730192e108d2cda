/*
 * Routes a work-skill reply by its leading 16-bit operation. Operations 1 to 4 and 6 pass the byte
 * array on with the read position just behind the operation, which leaves the payload to the
 * receiver; operation 5 is decoded here into engine objects. Each read is preceded by a length
 * check, and a message that fails it is logged and dropped without a notification.
 */
#include "Game/Command/Character/HWorkSkillCommand.h"

#include <climits>
#include <cstdint>

#include "Net/ByteArray.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/base/Log.h"
#include "facade/Notification.h"

namespace {

constexpr int kMeltingCards = 5;

}  // namespace

int HWorkSkillCommand::minutesToSeconds(int minutes) {
    // Widened before the multiplication, because signed int overflow is undefined: 40,000,000
    // minutes are 2,400,000,000 seconds, which is above INT_MAX and comes back as 2,147,483,647.
    const int64_t seconds = static_cast<int64_t>(minutes) * 60;
    if (seconds > INT_MAX) return INT_MAX;
    if (seconds < INT_MIN) return INT_MIN;
    return static_cast<int>(seconds);
}

void HWorkSkillCommand::execute(mvc::Notification* notification) {
    if (!notification || notification->getName() != NAME) return;
    auto* body = static_cast<ByteArray*>(notification->getBody());
    if (!body || body->leftLength() < 2) {
        eng::log("HWorkSkillCommand: a work-skill reply without its operation; ignored");
        return;
    }
    switch (body->readUnsignedShort()) {
        case 1: sendNotification("WORKSKILL_EQUIP_QIANGHUA_RESULT", body); return;
        case 2: sendNotification("FUSIONROOM_SC_EVENT", body, "3"); return;
        case 3: sendNotification("WORKSKILL_EQUIP_HECHENG_RESULT", body); return;
        case 4: sendNotification("FUSIONROOM_SC_EVENT", body, "2"); return;
        case 5: onMelting(body); return;
        case 6: sendNotification("FUSIONROOM_SC_EVENT", body, "4"); return;
        default: return;
    }
}

void HWorkSkillCommand::onMelting(ByteArray* body) {
    if (body->leftLength() < 1) {
        eng::log("HWorkSkillCommand: a melting reply without its kind; ignored");
        return;
    }
    const int kind = body->readByte();
    if (kind == 1) {
        // Five cards and the minutes are six 4-byte integers, so 24 bytes must be there before the
        // first is read.
        if (body->leftLength() < (kMeltingCards + 1) * 4) {
            eng::log("HWorkSkillCommand: a melting card list cut short; ignored");
            return;
        }
        eng::Array* cards = eng::Array::create();
        for (int i = 0; i < kMeltingCards; ++i) cards->addObject(eng::Integer::create(body->readInt()));
        eng::Dictionary* info = eng::Dictionary::create();
        info->setObject(cards, "cardList");
        info->setObject(eng::Integer::create(minutesToSeconds(body->readInt())), "leftSeconds");
        // The body's class depends on the type: a dictionary for "0", an Integer for "1", a
        // ByteArray for "2" to "4". A receiver has to check the type before it casts.
        sendNotification("FUSIONROOM_SC_EVENT", info, "0");
    } else if (kind == 2) {
        if (body->leftLength() < 4) {
            eng::log("HWorkSkillCommand: a melted card cut short; ignored");
            return;
        }
        eng::Integer* card = eng::Integer::create(body->readInt());
        sendNotification("FUSIONROOM_SC_EVENT", card, "1");
    }
}
