#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/LabelTTF.h"

namespace commonui {

// What a test puts into a cell, row or page so that its picture shows something: a coloured panel a
// little smaller than `size` with the text centred on it, as one node. `centred` places the panel
// round the parent's origin (cells placed by their centre), else from it (rows placed by their corner).
inline eng::Node* cellFace(const std::string& text, const eng::Size& size, bool centred,
                           const eng::Color4B& color = eng::Color4B(52, 62, 96, 255)) {
    const float inset = 2.0f;
    eng::LayerColor* panel =
        eng::LayerColor::create(color, size.width - 2 * inset, size.height - 2 * inset);
    panel->setPosition(centred ? eng::Point(inset - size.width / 2, inset - size.height / 2)
                               : eng::Point(inset, inset));
    eng::LabelTTF* label = eng::LabelTTF::create(text, "Arial", size.height >= 60.0f ? 20.0f : 16.0f);
    label->setPosition(eng::Point(size.width / 2 - inset, size.height / 2 - inset));
    panel->addChild(label);
    return panel;
}

}  // namespace commonui
