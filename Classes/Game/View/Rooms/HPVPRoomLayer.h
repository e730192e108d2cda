#pragma once

#include "Game/CommonUI/Base/HBaseMediator.h"
#include "Game/View/Rooms/HRoomLayer.h"

// Tag of the score label in a room screen's panel.
constexpr int kRoomScoreLabelTag = 101;

// The 1v1 room screen, so far only its panel with the score label that a player battle refreshes.
class HPVPRoomLayer : public HRoomLayer {
public:
    static HPVPRoomLayer* create();
    bool init() override;
    eng::Node* getPanel() const { return panel_; }
    // Writes hero property 46 (the 1v1 score) as "%d" into the panel's label tag 101.
    virtual void updateScore();

protected:
    HPVPRoomLayer() = default;
    // The hero property the score label shows.
    virtual int scoreProperty() const { return 46; }
    eng::Node* panel_ = nullptr;
};
