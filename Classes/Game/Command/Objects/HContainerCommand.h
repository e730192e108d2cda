#pragma once

#include "facade/SimpleCommand.h"

class ByteArray;
class IContainerGoods;

// Body of "CONTAINERGOODS", valid while the notification is delivered.
struct ContainerGoodsMsg {
    int location;
    unsigned int containerID;
    IContainerGoods* goods;
};

// Applies the server's container messages (5, 7) to the containers of the
// container manager and announces every slot change.
class HContainerCommand : public mvc::SimpleCommand {
public:
    static const char* const NAME;

    void execute(mvc::Notification* notification) override;
    void onRecevie(ByteArray* body);
    void onUpdateContainer(ByteArray* body);
};
