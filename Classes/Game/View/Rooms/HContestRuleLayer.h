#pragma once

#include "Game/CommonUI/Base/HBaseLayer.h"
#include "Game/CommonUI/Items/HEquipInfoLayer.h"

// The contest rules screen; as the owner of item detail popups it keeps every delegate default.
class HContestRuleLayer : public HBaseLayer, public HEquipInfoLayerDelegate {
public:
    static HContestRuleLayer* create() {
        auto* layer = new HContestRuleLayer();
        if (!layer->init()) {
            layer->release();
            return nullptr;
        }
        return eng::autoreleased(layer);
    }

private:
    HContestRuleLayer() = default;
};
