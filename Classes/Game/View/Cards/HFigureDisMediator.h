/*
 * Ties an HFigureDisLayer to its notifications: onExit only sends the removal notification, which
 * this class handles itself, so a close ends in the same removeUI call whoever asks for it.
 */
#pragma once

#include <string>
#include <vector>

#include "Game/CommonUI/Base/HBaseMediator.h"
#include "Game/View/Cards/HFigureDisLayer.h"

// Mediator of the card album: slides it in and removes it.
class HFigureDisMediator : public HBaseMediator, public HFigureDisLayerDelegate {
public:
    static constexpr const char* NAME = "HFigureDisMediator";

    explicit HFigureDisMediator(HFigureDisLayer* layer) : HBaseMediator(NAME, layer), layer_(layer) {}

    std::vector<std::string> listNotificationInterests() override;
    void handleNotification(mvc::Notification* notification) override;
    void onExit() override;

private:
    HFigureDisLayer* layer_;
};
