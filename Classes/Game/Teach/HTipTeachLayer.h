#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "Game/CommonUI/Base/HBaseLayer.h"

namespace eng {
class Array;
}

// One position of a tip's arrow: the point (design-screen points) and whether the arrow is mirrored
// vertically and bounces downward. Point (0, 0) without flip ends a list of states.
struct HJianTouState {
    HJianTouState() = default;
    HJianTouState(float x, float y, bool flipped = false) : point(x, y), flip(flipped) {}

    bool isEnd() const { return point.x == 0.0f && point.y == 0.0f && !flip; }

    eng::Point point;
    bool flip = false;
};

// A one-time tip over a screen: the guide girl with a text bubble, one text at a time (string-resource
// ids) and a bouncing arrow per text. Each tap shows the next text; the tap after the last closes the tip
// for good. Seen tips are stored per hero as one integer under "<actor db id>TeachID", bit (tip id + 8)
// per tip, and every closing reports that integer with the tutorial-flag request, the hero's current
// milestone in its low byte.
class HTipTeachLayer : public HBaseLayer {
public:
    // Tag and z-order of the tip on the node it is created on; tags of its children.
    static constexpr int kTag = 7901;
    static constexpr int kZOrder = 100;
    static constexpr int kTextTag = 10;
    static constexpr int kArrowTag = 11;
    static constexpr int kGirlTag = 12;
    static constexpr int kBubbleTag = 13;

    // createTipsLayer(node, tip id, first text id, further text ids..., 0): the texts run up to the first
    // 0 (none when the first is 0). Null when this hero has seen the tip or there is no node; otherwise
    // the shown tip, added to the node.
    template <typename... More>
    static HTipTeachLayer* createTipsLayer(eng::Node* node, int tipId, int firstTextId, More... more) {
        return createTipsLayerWithTexts(node, tipId, {firstTextId, static_cast<int>(more)...});
    }
    static HTipTeachLayer* createTipsLayerWithTexts(eng::Node* node, int tipId,
                                                    const std::vector<int>& textIds);

    // addJianTou(first state, further states..., end state): appends the states before the first end
    // state, then draws the arrow.
    template <typename... More>
    void addJianTou(const HJianTouState& first, const More&... more) {
        addJianTouStates({first, static_cast<const HJianTouState&>(more)...});
    }
    void addJianTouStates(const std::vector<HJianTouState>& states);

    // The stored seen-tip bits of the current hero. The one rule for a tip's bit: bit (tip id + 8), bit 31
    // for every id whose bit would lie beyond it, none for an id below -8.
    static std::string storedKey();
    static std::uint32_t tipBit(int tipId);
    static std::uint32_t storedBits();
    static bool isSeen(int tipId);

    virtual int getTeachTepID() const { return tipId_; }
    virtual void setTeachTepID(int tipId) { tipId_ = tipId; }
    // The string-resource ids still to show (engine integers), the current one first.
    virtual eng::Array* getStringArray() const { return texts_; }
    virtual void setStringArray(eng::Array* texts);
    const std::deque<HJianTouState>& getJianTouStates() const { return arrows_; }

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void showUI() override;
    // Marks the tip seen, reports it, and takes the tip off its parent.
    void removeUI() override;

protected:
    HTipTeachLayer() = default;
    ~HTipTeachLayer() override;

private:
    void showCurrentText();
    void drawArrow();

    int tipId_ = 0;
    eng::Array* texts_ = nullptr;
    std::deque<HJianTouState> arrows_;
};
