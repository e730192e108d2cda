#pragma once

#include "Game/CommonUI/Base/HBaseMediator.h"
#include "Game/View/Hall/HGameHallLayer.h"

// Mediator of the game hall screen. Its handling is not written yet: each click logs that it has
// nothing to do.
class HGameHallMediator : public HBaseMediator, public HGameHallLayerDelegate {
public:
    static constexpr const char* NAME = "HGameHallMediator";

    explicit HGameHallMediator(HGameHallLayer* layer) : HBaseMediator(NAME, layer) {}

    void onBuildMenu(int id) override;
    void onToolbarMenu(int id) override;
    void onActivityToolbar(int tag) override;
    void onBuyEnergy() override;
    void onRechargeListLayer() override;
};
