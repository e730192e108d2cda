#pragma once

#include "facade/SimpleCommand.h"

class ByteArray;

// Stores the server's data-change messages (5, 16) in the data centre and
// sends "DataChange".
class HDataCenterCommand : public mvc::SimpleCommand {
public:
    static const char* const NAME;

    void execute(mvc::Notification* notification) override;
    void onRecevie(ByteArray* body);
};
