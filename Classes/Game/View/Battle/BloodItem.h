#pragma once

#include "engine/base/Ref.h"

class CreatureItem;

// One HP change waiting for its effect to land: the creature that shows it, the change and the hit kind.
class BloodItem : public eng::Ref {
public:
    static BloodItem* create(CreatureItem* master, int hp, int hitType);
    ~BloodItem() override;

    CreatureItem* getMasterItem() const { return master_; }
    void setMasterItem(CreatureItem* master);
    int getHP() const { return hp_; }
    int getHitType() const { return hitType_; }

private:
    BloodItem() = default;

    CreatureItem* master_ = nullptr;  // retained
    int hp_ = 0;
    int hitType_ = 0;
};
