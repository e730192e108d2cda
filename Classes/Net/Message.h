#pragma once

#include "engine/base/Ref.h"

class ByteArray;

// One message held by a battle group: its main id (5 or 16; -1 for a
// placeholder, 255 for the card-flight end marker) and its bytes from the sub
// id on, owned.
class Message : public eng::Ref {
public:
    static constexpr int kPlaceholder = -1;
    static constexpr int kFlyCardEnd = 255;

    // Takes ownership of `message` (may be null).
    static Message* create(int rootId, ByteArray* message);
    ~Message() override;

    int getRootID() const { return rootId_; }
    ByteArray* getMessage() const { return message_; }

private:
    Message(int rootId, ByteArray* message) : rootId_(rootId), message_(message) {}

    int rootId_;
    ByteArray* message_;
};
