#pragma once

#include <string>
#include <vector>

#include "Game/CommonUI/Base/HBaseMediator.h"
#include "Game/View/Hall/HCastleLayer.h"

// Mediator of the castle screen: builds the buildings from the city table and the hero's properties,
// follows the property changes and sends the castle requests.
class HCastleMediator : public HBaseMediator, public HCastleLayerDelegate {
public:
    static constexpr const char* NAME = "HCastleMediator";

    explicit HCastleMediator(HCastleLayer* layer) : HBaseMediator(NAME, layer) {}

    void onRegister() override;
    std::vector<std::string> listNotificationInterests() override;
    void handleNotification(mvc::Notification* notification) override;

    void exit() override;
    void imposeTax(bool forced) override;
    void upgradeType(int type) override;

    static int getBuildingLevelOfType(int type);
    // Null for a type outside 1 to 6 or without a city record.
    HBuildingInfo* retrieveBuildingInfoOfType(int type, int castleGrade, int crystal);
    int getTaxCrystal() const { return taxCrystal_; }
    int getTaxSilver() const { return taxSilver_; }

private:
    HCastleLayer* layer() const;
    void showCastle();
    void refreshTotals();

    int taxCrystal_ = 0;
    int taxSilver_ = 0;
    int upgradeType_ = 0;
    unsigned char forced_ = 0;
};
