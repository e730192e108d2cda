#pragma once

#include "engine/scene/Node.h"

namespace eng {

// Root of a running tree: window-sized, anchor (0.5, 0.5), its position
// being its lower-left corner.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
};

}  // namespace eng
