#pragma once

#include <map>
#include <string>
#include <vector>

#include "Game/Model/Battle/Battle.h"
#include "Game/Model/Objects/Creature.h"
#include "engine/base/String.h"
#include "facade/Mediator.h"
#include "game/Model/Objects/ThingFixture.h"

namespace battletest {

// A board creature with properties of its own: thing class, side (10),
// monster id (201), owner (216), card (217), advance (208); it stands on
// the cell of its recording board item.
class BoardCreature : public Creature {
public:
    static BoardCreature* make(unsigned uid, unsigned thingClass, int side, int x, int y, int card = 0);

    int getPropNum(int id) override;
    void setPropNum(int id, int value) override { props_[id] = value; }
    eng::String* getName() const override { return name_; }
    void setName(const std::string& name);
    void CreateToMap(sPoints loc) override { place(loc.x, loc.y); }
    void place(int x, int y);
    ~BoardCreature() override;

private:
    BoardCreature() = default;
    std::map<int, int> props_;
    eng::String* name_ = nullptr;
};

// Records notifications as "name|type:body" for the bodies the board sends:
// a play "card,x,y", a tile "x,y,type", a card number, a creature's unique
// id, a text.
class BoardNotes : public mvc::Mediator {
public:
    BoardNotes();
    std::vector<std::string> listNotificationInterests() override;
    void handleNotification(mvc::Notification* note) override;
    // Lines since the last call; runs of type-1 tiles fold into "GRID_SET_E|:plain x N".
    std::vector<std::string> take();

private:
    std::vector<std::string> lines_;
};

// The select points of a battle as "x,y" texts, sorted, joined by spaces.
std::string offers(Battle* battle);

}  // namespace battletest
