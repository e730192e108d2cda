#pragma once

#include "engine/scene/Node.h"

class PeiFangInfo;

// One recipe of the rune page's grid: backdrop, the rune's picture and name, the crystal cost.
class HFuWenInfoCell : public eng::Node {
public:
    static HFuWenInfoCell* create(PeiFangInfo* recipe, const eng::Size& size);
    ~HFuWenInfoCell() override;

    virtual PeiFangInfo* getPeiFangInfo() const { return recipe_; }
    virtual void setPeiFangInfo(PeiFangInfo* recipe);

private:
    HFuWenInfoCell() = default;
    void creatUI(const eng::Size& size);

    PeiFangInfo* recipe_ = nullptr;
};
