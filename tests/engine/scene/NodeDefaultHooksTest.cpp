#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/platform/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"

// Nodes and sprites made by their own factories have the life-cycle and colour hooks' work done in place
// while they are bare leaves. These cases hold them to what the hooks themselves do, as run for subclasses
// that keep the hooks, and check that subclasses overriding the hooks still have every one called.
namespace {

using eng::Color3B;
using eng::Node;
using eng::Point;
using eng::Sprite;
using eng::Texture2D;

// Keep every hook of Node, so they take the hooks' own path.
class KeptHooksNode : public Node {
public:
    static KeptHooksNode* create() { return eng::autoreleased(new KeptHooksNode()); }
};

class KeptHooksSprite : public Sprite {
public:
    static KeptHooksSprite* create(Texture2D* texture) {
        return eng::initAndAutorelease(new KeptHooksSprite(), &KeptHooksSprite::initTexture, texture);
    }
    bool initTexture(Texture2D* texture) { return initWithTexture(texture); }
};

// Writes each hook call into a journal, then runs Node's own.
class JournalSprite : public Sprite {
public:
    static JournalSprite* create(Texture2D* texture, std::vector<std::string>* journal) {
        auto* sprite = new JournalSprite(journal);
        sprite->initWithTexture(texture);
        return eng::autoreleased(sprite);
    }
    void onEnter() override {
        journal_->push_back("enter");
        Sprite::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        journal_->push_back("entered");
        Sprite::onEnterTransitionDidFinish();
    }
    void onExit() override {
        journal_->push_back("exit");
        Sprite::onExit();
    }
    void cleanup() override {
        journal_->push_back("cleanup");
        Sprite::cleanup();
    }
    void updateDisplayedColor(const Color3B& color) override {
        journal_->push_back("color " + std::to_string(color.r));
        Sprite::updateDisplayedColor(color);
    }
    void updateDisplayedOpacity(uint8_t opacity) override {
        journal_->push_back("opacity " + std::to_string(opacity));
        Sprite::updateDisplayedOpacity(opacity);
    }

protected:
    void updateColor() override { journal_->push_back("update"); }

private:
    explicit JournalSprite(std::vector<std::string>* journal) : journal_(journal) {}
    std::vector<std::string>* journal_;
};

// What a child shows of its place in the tree.
struct Seen {
    Color3B color;
    uint8_t opacity;
    bool running;
    bool hasParent;
    int index;
    unsigned int retains;

    bool operator==(const Seen& o) const {
        return color == o.color && opacity == o.opacity && running == o.running && hasParent == o.hasParent &&
               index == o.index && retains == o.retains;
    }
};

std::ostream& operator<<(std::ostream& out, const Seen& s) {
    return out << "colour " << int(s.color.r) << "," << int(s.color.g) << "," << int(s.color.b) << " opacity "
               << int(s.opacity) << (s.running ? " running" : " stopped") << (s.hasParent ? " in" : " out")
               << " at " << s.index << " held " << s.retains;
}

Seen seen(Node* child, Node* parent) {
    int index = -1;
    const eng::Array* list = parent->getChildren();
    for (std::size_t i = 0; i < list->count(); ++i)
        if (list->objectAtIndex(i) == child) index = static_cast<int>(i);
    return {child->getDisplayedColor(), child->getDisplayedOpacity(), child->isRunning(),
            child->getParent() != nullptr, index, child->retainCount()};
}

class EngineNodeDefaultHooks : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        std::vector<uint8_t> pixels(8 * 8 * 4, 0xff);
        eng::Image* image = eng::Image::create();
        image->initWithRawData(8, 8, pixels.data());
        texture_ = Texture2D::createWithImage(image);
        texture_->retain();
    }
    void TearDown() override {
        texture_->release();
        EngineFixture::TearDown();
    }

    Texture2D* texture_ = nullptr;
};

struct Kind {
    const char* name;
    std::function<Node*(Texture2D*)> make;
};

// Factory-made nodes and sprites (done in place), the same classes made with new, and subclasses keeping
// the hooks (the hooks' own path). A node whose child list was made and emptied is still a bare leaf.
const std::vector<Kind>& kinds() {
    static const std::vector<Kind> all = {
        {"KeptHooksNode", [](Texture2D*) { return KeptHooksNode::create(); }},
        {"Node::create", [](Texture2D*) { return Node::create(); }},
        {"new Node", [](Texture2D*) { return eng::autoreleased(new Node()); }},
        {"Node::create emptied",
         [](Texture2D*) {
             Node* node = Node::create();
             node->addChild(Node::create());
             node->removeAllChildren();
             return node;
         }},
        {"KeptHooksSprite", [](Texture2D* t) { return KeptHooksSprite::create(t); }},
        {"Sprite::createWithTexture", [](Texture2D* t) { return Sprite::createWithTexture(t); }},
        {"Sprite::createWithTexture rect",
         [](Texture2D* t) { return Sprite::createWithTexture(t, eng::Rect(1, 1, 4, 4)); }},
        {"Sprite::create", [](Texture2D*) { return Sprite::create(); }},
    };
    return all;
}

struct Setting {
    const char* name;
    bool running;
    bool cascadeColor;
    bool cascadeOpacity;
    // A sibling of z-order 1 already there: the child goes before it.
    bool siblingInFront;
};

// Every way in and out of a parent, for each kind, reads as for a subclass that keeps the hooks: displayed
// values, running flag, place, references; after it leaves and after it joins a second parent.
TEST_F(EngineNodeDefaultHooks, AddAndRemoveReadAsTheHooksLeaveThem) {
    eng::Scene* scene = runScene();
    const Setting settings[] = {
        {"stopped, plain", false, false, false, false},
        {"running, plain", true, false, false, false},
        {"running, cascading colour", true, true, false, false},
        {"running, cascading opacity", true, false, true, false},
        {"stopped, cascading both", false, true, true, false},
        {"running, cascading both, sibling in front", true, true, true, true},
    };
    using Removal = std::function<void(Node* parent, Node* child)>;
    const std::pair<const char*, Removal> removals[] = {
        {"removeChild", [](Node* p, Node* c) { p->removeChild(c, true); }},
        {"removeChild without cleanup", [](Node* p, Node* c) { p->removeChild(c, false); }},
        {"removeFromParent", [](Node*, Node* c) { c->removeFromParent(); }},
        {"removeChildByTag", [](Node* p, Node*) { p->removeChildByTag(5, true); }},
        {"removeAllChildren", [](Node* p, Node*) { p->removeAllChildren(); }},
    };
    for (const Setting& setting : settings) {
        for (const auto& removal : removals) {
            SCOPED_TRACE(std::string(setting.name) + ", " + removal.first);
            std::vector<std::vector<Seen>> reference;
            for (const Kind& kind : kinds()) {
                SCOPED_TRACE(kind.name);
                Node* parent = Node::create();
                Node* second = Node::create();
                for (Node* p : {parent, second}) {
                    p->setCascadeColorEnabled(setting.cascadeColor);
                    p->setCascadeOpacityEnabled(setting.cascadeOpacity);
                    p->setColor(Color3B(200, 100, 50));
                    p->setOpacity(120);
                    if (setting.running) scene->addChild(p);
                }
                if (setting.siblingInFront) parent->addChild(Node::create(), 1);
                Node* child = kind.make(texture_);
                child->retain();
                child->setColor(Color3B(255, 128, 64));
                child->setOpacity(200);
                std::vector<Seen> seenNow;
                parent->addChild(child, 0, 5);
                seenNow.push_back(seen(child, parent));
                removal.second(parent, child);
                seenNow.push_back(seen(child, parent));
                second->addChild(child);
                seenNow.push_back(seen(child, second));
                second->removeAllChildren();
                seenNow.push_back(seen(child, second));
                if (reference.empty())
                    reference.push_back(seenNow);
                else
                    EXPECT_EQ(seenNow, reference.front());
                child->release();
                parent->removeFromParent();
                second->removeFromParent();
            }
        }
    }
}

// A subclass overriding the hooks has each of them called, in order, by every way in and out; a child that
// dies with its removal skips only the colour reset.
TEST_F(EngineNodeDefaultHooks, OverriddenHooksAreAllCalled) {
    eng::Scene* scene = runScene();
    Node* parent = Node::create();
    scene->addChild(parent);
    parent->setCascadeColorEnabled(true);
    parent->setColor(Color3B(90, 90, 90));
    std::vector<std::string> journal;
    JournalSprite* sprite = JournalSprite::create(texture_, &journal);
    sprite->retain();
    journal.clear();

    parent->addChild(sprite);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"color 90", "update", "opacity 255", "update", "enter", "entered"}));
    journal.clear();
    parent->removeChild(sprite, true);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"exit", "cleanup", "color 255", "update", "opacity 255", "update"}));
    journal.clear();

    parent->addChild(sprite);
    journal.clear();
    parent->removeAllChildrenWithCleanup(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"exit", "color 255", "update", "opacity 255", "update"}));
    journal.clear();

    // Held by the parent alone: it dies with the removal.
    parent->addChild(sprite);
    sprite->release();
    eng::AutoreleasePool::getInstance()->drain();
    journal.clear();
    parent->removeAllChildren();
    EXPECT_EQ(journal, (std::vector<std::string>{"exit", "cleanup"}));
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

// Factory-made nodes that are not bare leaves take the whole life cycle: timers and actions pause and resume,
// children enter and exit and have the displayed values passed down.
TEST_F(EngineNodeDefaultHooks, NodesThatAreNotBareLeavesTakeTheWholeLifeCycle) {
    eng::Scene* scene = runScene();
    Node* parent = Node::create();
    parent->setCascadeOpacityEnabled(true);
    parent->setOpacity(100);
    scene->addChild(parent);

    // Given an action before it enters: the action waits, then runs once it is in.
    Node* moving = Node::create();
    moving->runAction(eng::MoveBy::create(1.0f, Point(60, 0)));
    step(0.5f);
    EXPECT_EQ(moving->getPosition(), Point());
    parent->addChild(moving);
    step(0.5f);
    step(0.5f);
    EXPECT_GT(moving->getPosition().x, 0.0f);
    moving->removeFromParent();

    // With a child: the child enters and exits with it and has the opacity passed down.
    Node* holder = Node::create();
    holder->setCascadeOpacityEnabled(true);
    std::vector<std::string> journal;
    JournalSprite* inner = JournalSprite::create(texture_, &journal);
    holder->addChild(inner);
    journal.clear();
    parent->addChild(holder);
    EXPECT_EQ(journal, (std::vector<std::string>{"opacity 100", "update", "enter", "entered"}));
    EXPECT_EQ(inner->getDisplayedOpacity(), 100);
    EXPECT_TRUE(inner->isRunning());
    journal.clear();
    holder->retain();
    holder->removeFromParent();
    EXPECT_EQ(journal, (std::vector<std::string>{"exit", "cleanup", "opacity 255", "update"}));
    EXPECT_FALSE(inner->isRunning());
    holder->release();
}

}  // namespace
