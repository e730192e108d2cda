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

// The 2v2 quick-match screen: the same panel; its score is hero property 47.
class H2V2PVPQuickLayer : public HPVPRoomLayer {
public:
    static H2V2PVPQuickLayer* create();

protected:
    int scoreProperty() const override { return 47; }
};

// The quick-match screen's mediator, registered under its own name (not as the room mediator).
class H2V2PVPQuickMediator : public HBaseMediator {
public:
    static constexpr const char* NAME = "H2V2PVPQuickMediator";
    explicit H2V2PVPQuickMediator(H2V2PVPQuickLayer* layer) : HBaseMediator(NAME, layer), layer_(layer) {}
    H2V2PVPQuickLayer* getQuickLayer() const { return layer_; }

private:
    H2V2PVPQuickLayer* layer_;
};
