/*
 * Searches a node tree and describes its nodes for tests. Both find and findAll go through walk, a
 * depth-first pass that tests a parent before its children; dump makes a similar pass that writes
 * one line per node. The position, visibility and path queries start from a single node and use
 * its transforms or its chain of parents.
 */
#include "support/NodeQuery.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <typeinfo>

namespace testsupport {

namespace {

// With firstOnly, a filled out list is the signal to stop, so it must be empty when the search
// starts. The check after each child ends the loops at every level once a match is found.
void walk(eng::Node* node, const NodeQuery::Predicate& match, std::vector<eng::Node*>& out, bool firstOnly) {
    if (!node || (firstOnly && !out.empty())) return;
    if (match(node)) {
        out.push_back(node);
        if (firstOnly) return;
    }
    for (eng::Ref* obj : *node->getChildren()) {
        walk(static_cast<eng::Node*>(obj), match, out, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

void dumpInto(const eng::Node* node, int depth, std::string& out) {
    eng::Point p = node->getPosition();
    eng::Size s = node->getContentSize();
    eng::Color3B c = node->getDisplayedColor();
    char line[256];
    // The "%*s" with an empty string prints depth * 2 spaces, which indents children under their
    // parent.
    std::snprintf(line, sizeof line, "%*s%s tag=%d z=%d pos=(%g,%g) size=(%g,%g) %s rgb=(%u,%u,%u) a=%u\n",
                  depth * 2, "", NodeQuery::typeName(node).c_str(), node->getTag(), node->getZOrder(), p.x,
                  p.y, s.width, s.height, node->isVisible() ? "visible" : "hidden", c.r, c.g, c.b,
                  node->getDisplayedOpacity());
    out += line;
    for (eng::Ref* obj : *node->getChildren())
        dumpInto(static_cast<eng::Node*>(obj), depth + 1, out);
}

}  // namespace

// Each tag picks a child of the node found before it. A missing step gives null, and an empty list
// gives root itself.
eng::Node* NodeQuery::byTagPath(eng::Node* root, std::initializer_list<int> tags) {
    eng::Node* node = root;
    for (int tag : tags) {
        if (!node) return nullptr;
        node = node->getChildByTag(tag);
    }
    return node;
}

eng::Node* NodeQuery::findByTag(eng::Node* root, int tag) {
    return find(root, [tag](eng::Node* n) { return n->getTag() == tag; });
}

eng::Node* NodeQuery::find(eng::Node* root, const Predicate& match) {
    std::vector<eng::Node*> out;
    walk(root, match, out, true);
    return out.empty() ? nullptr : out.front();
}

std::vector<eng::Node*> NodeQuery::findAll(eng::Node* root, const Predicate& match) {
    std::vector<eng::Node*> out;
    walk(root, match, out, false);
    return out;
}

eng::Point NodeQuery::worldPosition(const eng::Node* node) {
    if (!node) return eng::Point();
    // The zero point is taken relative to the anchor, so the result is where the node's anchor
    // point lies in the world.
    return node->convertToWorldSpaceAR(eng::Point());
}

eng::Rect NodeQuery::worldBoundingBox(const eng::Node* node) {
    if (!node) return eng::Rect();
    eng::Size s = node->getContentSize();
    // The rectangle starts in the node's own space, with its corner at the origin, and the
    // transform carries it through all parents.
    return node->nodeToWorldTransform().apply(eng::Rect(0.0f, 0.0f, s.width, s.height));
}

bool NodeQuery::isEffectivelyVisible(const eng::Node* node) {
    if (!node) return false;
    for (const eng::Node* n = node; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

// Climbs to the top and puts each parent's tag in front: a node tagged 5 under a top node tagged 1
// gives "1/5".
std::string NodeQuery::tagPath(const eng::Node* node) {
    std::string path;
    for (const eng::Node* n = node; n; n = n->getParent())
        path = std::to_string(n->getTag()) + (path.empty() ? "" : "/" + path);
    return path;
}

std::string NodeQuery::dump(const eng::Node* root) {
    std::string out;
    if (root) dumpInto(root, 0, out);
    return out;
}

std::string NodeQuery::typeName(const eng::Node* node) {
    if (!node) return "null";
    const char* mangled = typeid(*node).name();
    int status = 0;
    // The returned string is allocated with malloc, so it is copied into name and then freed. If
    // demangling fails, the raw name is used and free receives null, which does nothing.
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled) ? demangled : mangled;
    std::free(demangled);
    // Keeps what follows the last "::", so eng::LabelTTF becomes LabelTTF.
    std::size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace testsupport
