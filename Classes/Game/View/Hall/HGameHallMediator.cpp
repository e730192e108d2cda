#include "Game/View/Hall/HGameHallMediator.h"

#include "engine/base/Log.h"

void HGameHallMediator::onBuildMenu(int id) { eng::log("HGameHallMediator: onBuildMenu %d has nothing to do yet", id); }

void HGameHallMediator::onToolbarMenu(int id) {
    eng::log("HGameHallMediator: onToolbarMenu %d has nothing to do yet", id);
}

void HGameHallMediator::onActivityToolbar(int tag) {
    eng::log("HGameHallMediator: onActivityToolbar %d has nothing to do yet", tag);
}

void HGameHallMediator::onBuyEnergy() { eng::log("HGameHallMediator: onBuyEnergy has nothing to do yet"); }

void HGameHallMediator::onRechargeListLayer() {
    eng::log("HGameHallMediator: onRechargeListLayer has nothing to do yet");
}
