#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

namespace testsupport {

// Finding and reading nodes in tests. Searches are depth-first in child
// order, the root included.
class NodeQuery {
public:
    using Predicate = std::function<bool(eng::Node*)>;

    // Follows child tags from root: byTagPath(root, {10, 3}) is
    // root->getChildByTag(10)->getChildByTag(3). Null when a step is missing.
    static eng::Node* byTagPath(eng::Node* root, std::initializer_list<int> tags);
    // First node with the tag anywhere below (or at) root.
    static eng::Node* findByTag(eng::Node* root, int tag);
    static eng::Node* find(eng::Node* root, const Predicate& match);
    static std::vector<eng::Node*> findAll(eng::Node* root, const Predicate& match);

    template <typename T>
    static T* findFirst(eng::Node* root) {
        return dynamic_cast<T*>(find(root, [](eng::Node* n) { return dynamic_cast<T*>(n) != nullptr; }));
    }
    template <typename T>
    static std::vector<T*> findAllOf(eng::Node* root) {
        std::vector<T*> out;
        for (eng::Node* n : findAll(root, [](eng::Node* n) { return dynamic_cast<T*>(n) != nullptr; }))
            out.push_back(dynamic_cast<T*>(n));
        return out;
    }

    // Where the node's anchor point is, in world design points.
    static eng::Point worldPosition(const eng::Node* node);
    // The node's content rect in world design points.
    static eng::Rect worldBoundingBox(const eng::Node* node);
    // The node and every ancestor are visible.
    static bool isEffectivelyVisible(const eng::Node* node);
    // Tags from the top of the node's tree down to the node, as "a/b/c".
    static std::string tagPath(const eng::Node* node);
    // One line per node, indented by depth: type, tag, z-order, position,
    // size, visibility and displayed colour/opacity.
    static std::string dump(const eng::Node* root);
    // The class name of a node, demangled, without namespaces.
    static std::string typeName(const eng::Node* node);
};

}  // namespace testsupport
