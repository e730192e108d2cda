#pragma once

namespace eng {
class Node;
}

// What the card filter bar reports: a quality, a race, or both chosen. Every operation does nothing by
// default.
class HCardFilterBarViewDelegate {
public:
    virtual ~HCardFilterBarViewDelegate() = default;
    virtual void CardFilterForQuality(int quality, eng::Node* sender) {
        (void)quality;
        (void)sender;
    }
    virtual void CardfilterForRace(int race, eng::Node* sender) {
        (void)race;
        (void)sender;
    }
    virtual void CardFiltrerQualityAndRace(int quality, int race) {
        (void)quality;
        (void)race;
    }
};
