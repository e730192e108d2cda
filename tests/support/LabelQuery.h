#pragma once

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/scene/Node.h"

namespace eng {
class LabelTTF;
class MenuItemLabel;
}  // namespace eng

namespace testsupport {

// Finding nodes by the text they show, and reading that text. A node shows
// text when it is a LabelTTF, or a MenuItemLabel whose label is one.
// Searches are depth-first in child order, the root included.
class LabelQuery {
public:
    // The shown text; "" for a node that shows none.
    static std::string textOf(const eng::Node* node);
    // The LabelTTF behind a node that shows text, else null.
    static eng::LabelTTF* labelOf(eng::Node* node);

    // First node showing exactly `text`; null when none.
    static eng::Node* findByText(eng::Node* root, const std::string& text);
    // First node whose text contains `fragment`.
    static eng::Node* findContaining(eng::Node* root, const std::string& fragment);
    static std::vector<eng::Node*> findAllByText(eng::Node* root, const std::string& text);
    // First LabelTTF with exactly `text` (labels inside menu items included).
    static eng::LabelTTF* findLabel(eng::Node* root, const std::string& text);
    // First MenuItemLabel whose label shows exactly `text`.
    static eng::MenuItemLabel* findMenuItem(eng::Node* root, const std::string& text);

    // Every shown text under root, in search order (for failure messages).
    static std::vector<std::string> allTexts(eng::Node* root);

    // The label's displayed colour (its own colour times cascading parents').
    static eng::Color3B displayedColorOf(eng::Node* node);
    // The node showing the text and all its ancestors are visible.
    static bool isTextVisible(eng::Node* root, const std::string& text);
};

}  // namespace testsupport
