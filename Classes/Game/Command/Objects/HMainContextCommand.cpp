/*
 * Reads the fixed head of a context message and lets the thing table proxy build the thing from
 * the rest. The notification name alone decides between a private and a public thing.
 */
#include "Game/Command/Objects/HMainContextCommand.h"

#include "Game/Model/Objects/ThingTableProxy.h"
#include "Net/ByteArray.h"
#include "engine/base/Log.h"
#include "facade/Facade.h"

const char* const HMainContextCommand::PRIVATE_NAME = "REV_CMD_ROOT_THING_MAIN_PRIVATECONTEXT";
const char* const HMainContextCommand::PUBLIC_NAME = "REV_CMD_ROOT_THING_MAIN_PUBLICCONTEXT";

namespace {

// Looked up anew for each message; null means the context is dropped, and the log line is the only
// trace of it.
ThingTableProxy* thingTableProxy() {
    auto* proxy = static_cast<ThingTableProxy*>(mvc::Facade::getInstance()->retrieveProxy(ThingTableProxy::NAME));
    if (!proxy) eng::log("HMainContextCommand: no ThingTableProxy, context dropped");
    return proxy;
}

}  // namespace

void HMainContextCommand::execute(mvc::Notification* notification) {
    auto* body = static_cast<ByteArray*>(notification->getBody());
    if (!body) return;
    // Any name other than PRIVATE_NAME is treated as public.
    if (notification->getName() == PRIVATE_NAME)
        onPrivateContext(body);
    else
        onPublicContext(body);
}

void HMainContextCommand::onPrivateContext(ByteArray* body) {
    const unsigned int uid = body->readUnsignedInt();
    const int thingClass = body->readUnsignedShort();
    // Reserved, but it must be read so that the body stands at the class's record.
    body->readUnsignedShort();
    if (ThingTableProxy* proxy = thingTableProxy()) proxy->createPrivateThing(uid, thingClass, body);
}

void HMainContextCommand::onPublicContext(ByteArray* body) {
    const unsigned int uid = body->readUnsignedInt();
    const int thingClass = body->readUnsignedShort();
    body->readUnsignedShort();
    if (ThingTableProxy* proxy = thingTableProxy()) proxy->createPublicThing(uid, thingClass, body);
}
