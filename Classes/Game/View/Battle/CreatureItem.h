#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Game/View/Battle/IMapItem.h"

// The board visual of a creature: keeps what the board commands set.
class CreatureItem : public IMapItem {
public:
    int onCommand(int command, int kind, void* data) override;
    void setData(IThing* thing) override { thing_ = thing; }
    IThing* getData() const override { return thing_; }
    void destroy() override { dead_ = true; }
    eng::Point getTilePos() const override { return cell_; }
    bool isDead() const override { return dead_; }

    const std::vector<int>& getLook() const { return look_; }
    const std::string& getModelName() const { return modelName_; }
    int getMovement() const { return movement_; }
    int getSide() const { return side_; }
    int getAttack() const { return attack_; }
    int getAttackColor() const { return attackColor_; }
    int getLife() const { return life_; }
    int getLifeColor() const { return lifeColor_; }
    int getTerrainState() const { return terrainState_; }
    int getDirection() const { return direction_; }
    const std::string& getAura() const { return aura_; }
    // Status icons shown, by kind.
    const std::multimap<int, std::string>& getStatusIcons() const { return icons_; }
    // Looping effects running, by handle.
    const std::map<int, std::string>& getEffects() const { return effects_; }
    // Attacks and hits or cures played, and the life change of the last hit.
    int getAttackCount() const { return attacks_; }
    int getHitCount() const { return hits_; }
    int getLastHitHP() const { return lastHitHP_; }

protected:
    CreatureItem() = default;

private:
    void setValue(int kind, int value);

    IThing* thing_ = nullptr;
    bool dead_ = false;
    eng::Point cell_;
    std::vector<int> look_;
    std::string modelName_;
    int movement_ = 0;
    int side_ = 0;
    int attack_ = 0;
    int attackColor_ = 0;
    int life_ = 0;
    int lifeColor_ = 0;
    int terrainState_ = 0;
    int direction_ = 0;
    std::string aura_;
    std::multimap<int, std::string> icons_;
    std::map<int, std::string> effects_;
    int nextEffect_ = 1;
    int attacks_ = 0;
    int hits_ = 0;
    int lastHitHP_ = 0;
};
