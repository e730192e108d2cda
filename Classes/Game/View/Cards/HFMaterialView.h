#pragma once

#include <string>

#include "engine/scene/Node.h"

class CardFenjieMaterial;
namespace eng {
class LabelTTF;
}

// A titled panel of four goods boxes; goods fill the boxes in turn, the fifth wrapping to the first.
class HFMaterialView : public eng::Node {
public:
    static constexpr int kBoxes = 4;
    static constexpr int kTagPicture = 1;
    static constexpr int kTagCount = 2;

    static HFMaterialView* createWithTitle(const char* title);
    void setTitle(const char* title);
    // Nothing without a material; a count above 0 is drawn in the box's lower right corner.
    void addMaterial(CardFenjieMaterial* material, int count);
    void clear();
    eng::Node* box(int index) const;
    eng::LabelTTF* titleLabel() const { return title_; }
    int nextIndex() const { return next_; }

private:
    HFMaterialView() = default;
    bool initWithTitle(const char* title);

    eng::LabelTTF* title_ = nullptr;
    eng::Node* boxes_[kBoxes] = {};
    int next_ = 0;
};
