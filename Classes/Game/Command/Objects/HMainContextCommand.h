#pragma once

#include "facade/SimpleCommand.h"

class ByteArray;

// Decodes the server's context records (5, 1) and (5, 2): u32 UID, u16 class,
// u16 reserved, then the class's record, handed to the thing table proxy.
class HMainContextCommand : public mvc::SimpleCommand {
public:
    static const char* const PRIVATE_NAME;
    static const char* const PUBLIC_NAME;

    void execute(mvc::Notification* notification) override;
    void onPrivateContext(ByteArray* body);
    void onPublicContext(ByteArray* body);
};
