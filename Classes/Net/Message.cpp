/*
 * Creates autoreleased messages and frees their bytes along with them.
 */
#include "Net/Message.h"

#include "Net/ByteArray.h"

Message* Message::create(int rootId, ByteArray* message) {
    return eng::autoreleased(new Message(rootId, message));
}

Message::~Message() {
    delete message_;
}
