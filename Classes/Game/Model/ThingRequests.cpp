/*
 * Builds small binary messages on the stack and sends them at once. The public requests write
 * three shorts and an id into a ByteArray; send then passes the bytes to the installed transport,
 * or to the socket proxy when none is set, and its answer goes straight back to the caller.
 */
#include "Game/Model/ThingRequests.h"

#include "Net/ByteArray.h"
#include "Net/HSocketProxy.h"
#include "facade/Facade.h"

namespace ThingRequests {

namespace {

Transport& transport() {
    static Transport current;
    return current;
}

// The socket proxy's current connection.
bool sendThroughSocketProxy(const char* data, int length) {
    HSocketProxy* proxy =
        dynamic_cast<HSocketProxy*>(mvc::Facade::getInstance()->retrieveProxy(HSocketProxy::NAME));
    if (!proxy || !proxy->hasSocket()) return false;
    proxy->SendData(data, length);
    return true;
}

bool send(ByteArray& message) {
    // The write position serves as the length, so only written bytes go out: 2 + 2 + 2 + 4 = 10,
    // also from the 14-byte buffer of sendTakeCardAward.
    if (transport()) return transport()(message.getBuffer(), message.getPosition());
    return sendThroughSocketProxy(message.getBuffer(), message.getPosition());
}

bool sendContainerOp(unsigned short op, unsigned int containerId) {
    char bytes[10];
    ByteArray message(bytes, sizeof bytes, false);
    message.writeShort(5);
    message.writeShort(7);
    message.writeShort(static_cast<short>(op));
    message.writeInt(static_cast<int>(containerId));
    return send(message);
}

}  // namespace

void setTransport(Transport replacement) {
    transport() = std::move(replacement);
}

bool sendOpenContainer(unsigned int containerId) {
    return sendContainerOp(5, containerId);
}

bool sendCloseContainer(unsigned int containerId) {
    return sendContainerOp(6, containerId);
}

bool sendTakeCardAward(int awardId) {
    char bytes[14];
    ByteArray message(bytes, sizeof bytes, false);
    message.writeShort(5);
    message.writeShort(5);
    message.writeShort(static_cast<short>(4399));
    message.writeInt(awardId);
    return send(message);
}

}  // namespace ThingRequests
