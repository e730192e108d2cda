#pragma once

#include "Game/CommonUI/Base/HBaseLayer.h"

// The first-recharge prize popup: a dimmed screen with the prize's picture and a close button. Lives on
// the root node under kRootTag.
class HFirstRechargePrizeLayer : public HBaseLayer {
public:
    static constexpr int kRootTag = 110;
    static constexpr int kShadeTag = 1;
    static constexpr int kBackgroundTag = 2;
    static constexpr int kCloseMenuTag = 3;
    static constexpr int kCloseTag = 4;

    // Null when its initialisation fails.
    static HFirstRechargePrizeLayer* create();

    void showUI() override;
    void removeUI() override;
    // The close button: the popup goes.
    void onExitMenu(eng::Ref* sender);

private:
    HFirstRechargePrizeLayer() = default;
};
