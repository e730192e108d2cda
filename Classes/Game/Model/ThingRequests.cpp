#include "Game/Model/ThingRequests.h"

#include "Net/ByteArray.h"

namespace ThingRequests {

namespace {

Transport& transport() {
    static Transport current;
    return current;
}

bool send(ByteArray& message) {
    if (!transport()) return false;
    return transport()(message.getBuffer(), message.getPosition());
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
