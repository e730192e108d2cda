#pragma once

#include <string>
#include <vector>

#include "Game/CommonUI/Base/HBaseLayer.h"

// A one-time tutorial tip over a screen: a dimmed window with the tip's texts (static text ids) and
// pointing arrows. It is shown once per tip number and hero (stored under "<actor db id>_TipTeach_<n>")
// and closes on a tap.
class HTipTeachLayer : public HBaseLayer {
public:
    static constexpr int kTag = 7901;
    static constexpr int kZOrder = 1000;

    // Adds the tip to the node and returns it; null when this hero already saw it (or no node).
    static HTipTeachLayer* createTipsLayer(eng::Node* node, int tipNumber, const std::vector<int>& textIds,
                                           int unused);
    static std::string storedKey(int tipNumber);

    // Arrows at the points.
    void addJianTou(const std::vector<eng::Point>& points);

    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

private:
    HTipTeachLayer() = default;
};
