/*
 * Finds nodes by their text and reads that text back. Everything rests on labelOf, which turns a
 * node into the label that carries its text; the searches wrap it in predicates and leave the tree
 * walk to NodeQuery.
 */
#include "support/LabelQuery.h"

#include "engine/text/LabelTTF.h"
#include "engine/ui/MenuItemLabel.h"
#include "support/NodeQuery.h"

namespace testsupport {

using eng::LabelTTF;
using eng::MenuItemLabel;
using eng::Node;

LabelTTF* LabelQuery::labelOf(Node* node) {
    if (auto* label = dynamic_cast<LabelTTF*>(node)) return label;
    if (auto* item = dynamic_cast<MenuItemLabel*>(node)) return dynamic_cast<LabelTTF*>(item->getLabel());
    return nullptr;
}

std::string LabelQuery::textOf(const Node* node) {
    // The cast is needed because labelOf takes a mutable node; the label is only read here.
    LabelTTF* label = labelOf(const_cast<Node*>(node));
    return label ? label->getString() : std::string();
}

Node* LabelQuery::findByText(Node* root, const std::string& text) {
    // The labelOf test matters for an empty text: textOf also gives "" for nodes without a label,
    // so they would all match.
    return NodeQuery::find(root, [&](Node* n) { return labelOf(n) && textOf(n) == text; });
}

Node* LabelQuery::findContaining(Node* root, const std::string& fragment) {
    return NodeQuery::find(
        root, [&](Node* n) { return labelOf(n) && textOf(n).find(fragment) != std::string::npos; });
}

std::vector<Node*> LabelQuery::findAllByText(Node* root, const std::string& text) {
    return NodeQuery::findAll(root, [&](Node* n) { return labelOf(n) && textOf(n) == text; });
}

LabelTTF* LabelQuery::findLabel(Node* root, const std::string& text) {
    return dynamic_cast<LabelTTF*>(NodeQuery::find(root, [&](Node* n) {
        auto* label = dynamic_cast<LabelTTF*>(n);
        return label && label->getString() == text;
    }));
}

MenuItemLabel* LabelQuery::findMenuItem(Node* root, const std::string& text) {
    return dynamic_cast<MenuItemLabel*>(NodeQuery::find(
        root, [&](Node* n) { return dynamic_cast<MenuItemLabel*>(n) && labelOf(n) && textOf(n) == text; }));
}

// Collects labels only, not menu items, so that a label found inside an item is not listed a
// second time through the item.
std::vector<std::string> LabelQuery::allTexts(Node* root) {
    std::vector<std::string> texts;
    for (Node* node : NodeQuery::findAll(root, [](Node* n) { return dynamic_cast<LabelTTF*>(n) != nullptr; }))
        texts.push_back(textOf(node));
    return texts;
}

eng::Color3B LabelQuery::displayedColorOf(Node* node) {
    LabelTTF* label = labelOf(node);
    return label ? label->getDisplayedColor() : eng::Color3B();
}

// One visible match is enough, even if others with the same text are hidden. Visibility is asked
// of the label itself, so a hidden label inside a visible menu item does not count.
bool LabelQuery::isTextVisible(Node* root, const std::string& text) {
    for (Node* node : findAllByText(root, text)) {
        LabelTTF* label = labelOf(node);
        if (label && NodeQuery::isEffectivelyVisible(label)) return true;
    }
    return false;
}

}  // namespace testsupport
