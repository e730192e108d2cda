#pragma once

#include <string>
#include <vector>

#include "Game/CommonUI/Base/HBaseMediator.h"
#include "Game/View/Cards/HKaibaoLayer.h"

class ByteArray;

// Root-node place of the arena's pack-opening view used for arena and season packs.
constexpr int kAthleticsKaibaoRootTag = 3;
constexpr int kAthleticsKaibaoRootZOrder = 5;

// Mediator of the card pack opening screen: sends the purchase and deals the server's answer.
class HKaibaoMediator : public HBaseMediator, public HKaibaoLayerDelegate {
public:
    static constexpr const char* NAME = "HKaibaoMediator";

    explicit HKaibaoMediator(HKaibaoLayer* layer) : HBaseMediator(NAME, layer), layer_(layer) {}

    std::vector<std::string> listNotificationInterests() override;
    void handleNotification(mvc::Notification* notification) override;

    int getRequestedPackId() const { return requestedPackId_; }

private:
    void openCards(ByteArray* body);

    HKaibaoLayer* layer_;
    int requestedPackId_ = 0;
};
