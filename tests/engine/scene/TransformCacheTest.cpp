/*
 * Compares transforms and sprite quads that were kept across changes with ones computed from
 * scratch for the same state. The transform tests walk a node through a list of setter calls, read
 * its transform before and after, and hold it against a copy built from the node's getters. The
 * quad test draws a long-lived sprite and a newly built one through a renderer that records
 * vertices. Comparisons have no tolerance, so both sides have to go through the same arithmetic.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/Texture2D.h"
#include "engine/platform/Image.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"

// Nodes keep their transform, and sprites their quad, until something they
// depend on changes; these cases check the kept values against ones made
// from scratch after every kind of change.
namespace {

using eng::AffineTransform;
using eng::Node;
using eng::Point;
using eng::Rect;
using eng::Size;
using eng::Sprite;

// Exact equality field by field; the expectations are non-fatal, so one run shows which of the six
// fields differ. Zero and minus zero count as equal here.
void expectSame(const AffineTransform& kept, const AffineTransform& fresh) {
    EXPECT_EQ(kept.a, fresh.a);
    EXPECT_EQ(kept.b, fresh.b);
    EXPECT_EQ(kept.c, fresh.c);
    EXPECT_EQ(kept.d, fresh.d);
    EXPECT_EQ(kept.tx, fresh.tx);
    EXPECT_EQ(kept.ty, fresh.ty);
}

struct Change {
    const char* name;
    std::function<void(Node*)> apply;
};

// The changes build on one another, so their order matters: after scale 1.5, scale x -2 and scale
// y 0.25 the node is scaled by (-2, 0.25), and the later steps run with that.
const std::vector<Change>& nodeChanges() {
    static const std::vector<Change> changes = {
        {"position", [](Node* n) { n->setPosition(12.5f, -3.0f); }},
        {"rotation", [](Node* n) { n->setRotation(33.0f); }},
        {"position again", [](Node* n) { n->setPosition(-7.0f, 40.25f); }},
        {"scale", [](Node* n) { n->setScale(1.5f); }},
        {"scale x", [](Node* n) { n->setScaleX(-2.0f); }},
        {"scale y", [](Node* n) { n->setScaleY(0.25f); }},
        {"anchor", [](Node* n) { n->setAnchorPoint(Point(0.25f, 0.75f)); }},
        {"content size", [](Node* n) { n->setContentSize(Size(30.0f, 18.0f)); }},
        {"anchor ignored", [](Node* n) { n->ignoreAnchorPointForPosition(true); }},
        {"rotation back to zero", [](Node* n) { n->setRotation(0.0f); }},
        {"position x", [](Node* n) { n->setPositionX(99.0f); }},
        {"anchor used", [](Node* n) { n->ignoreAnchorPointForPosition(false); }},
        {"rotation and position", [](Node* n) {
             // No read comes between these two setters, so the second one meets a transform that
             // is already out of date.
             n->setRotation(-120.0f);
             n->setPosition(1.0f, 2.0f);
         }},
    };
    return changes;
}

// A node made with the same state in one go computes its transform afresh.
Node* copyOf(const Node* n) {
    // Copies just the state that nodeChanges() touches, so a new kind of change there needs its
    // setter here too. The scales go over one by one because x and y differ after the scale steps.
    Node* copy = Node::create();
    copy->setContentSize(n->getContentSize());
    copy->setAnchorPoint(n->getAnchorPoint());
    copy->ignoreAnchorPointForPosition(n->isIgnoreAnchorPointForPosition());
    copy->setScaleX(n->getScaleX());
    copy->setScaleY(n->getScaleY());
    copy->setRotation(n->getRotation());
    copy->setPosition(n->getPosition());
    return copy;
}

using EngineTransformCache = testsupport::EngineFixture;

TEST_F(EngineTransformCache, NodeTransformFollowsEveryKindOfChange) {
    Node* node = Node::create();
    // With an empty size an anchor change would leave the transform as it was; at 10 by 20 the
    // anchor (0.25, 0.75) lies at (2.5, 15).
    node->setContentSize(Size(10.0f, 20.0f));
    for (const Change& change : nodeChanges()) {
        SCOPED_TRACE(change.name);
        // Read between changes, so each change meets a kept transform.
        node->nodeToParentTransform();
        change.apply(node);
        expectSame(node->nodeToParentTransform(), copyOf(node)->nodeToParentTransform());
        // Read twice: the kept value is the same.
        expectSame(node->nodeToParentTransform(), copyOf(node)->nodeToParentTransform());
    }
}

// A new node's transform, linear part made with the node, is bit for bit the one made after a rotation
// and a scale (zeros' signs included), for nodes and sprites with any anchor, size and position.
TEST_F(EngineTransformCache, NewNodesReadAsIfTheirLinearPartWereMadeAfresh) {
    std::vector<uint8_t> pixels(6 * 4 * 4, 0xff);
    eng::Image* image = eng::Image::create();
    image->initWithRawData(6, 4, pixels.data());
    eng::Texture2D* texture = eng::Texture2D::createWithImage(image);
    const std::function<Node*()> makers[] = {
        [] { return Node::create(); },
        [] { return eng::autoreleased(new Node()); },
        [&] { return Sprite::createWithTexture(texture); },
        [&] { return Sprite::createWithTexture(texture, Rect(1, 1, 3, 2)); },
        [] { return Sprite::create(); },
    };
    // None of these touches rotation or scale, so the fresh node keeps the linear part it was made
    // with.
    const std::function<void(Node*)> settings[] = {
        [](Node*) {},
        [](Node* n) { n->setPosition(-3.5f, 7.25f); },
        [](Node* n) { n->setAnchorPoint(Point(-0.5f, 0.0f)); },
        [](Node* n) {
            n->setContentSize(Size(0.0f, 9.0f));
            n->ignoreAnchorPointForPosition(true);
        },
    };
    for (std::size_t m = 0; m < std::size(makers); ++m) {
        for (std::size_t s = 0; s < std::size(settings); ++s) {
            SCOPED_TRACE(testing::Message() << "maker " << m << ", setting " << s);
            Node* fresh = makers[m]();
            Node* remade = makers[m]();
            settings[s](fresh);
            settings[s](remade);
            // Rotation 0 and scale 1 leave the node looking the same; they send it through the
            // setters, which the fresh one skips.
            remade->setRotation(0.0f);
            remade->setScale(1.0f);
            const AffineTransform a = fresh->nodeToParentTransform();
            const AffineTransform b = remade->nodeToParentTransform();
            // Comparing bytes tells minus zero from zero, which == does not. The field by field
            // check after it names the field on an ordinary mismatch.
            EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0);
            expectSame(a, b);
        }
    }
}

TEST_F(EngineTransformCache, ChildWorldTransformFollowsItsParent) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    child->setPosition(5.0f, 6.0f);
    for (const Change& change : nodeChanges()) {
        SCOPED_TRACE(change.name);
        child->nodeToWorldTransform();
        change.apply(parent);
        // The parent has no parent, so its own transform is also its world transform; the child's
        // local transform applies first, then the parent's.
        expectSame(child->nodeToWorldTransform(),
                   child->nodeToParentTransform().concat(copyOf(parent)->nodeToParentTransform()));
    }
}

// Keeps the vertices of the last quad it is handed.
class QuadRecorder : public eng::NullRenderer {
public:
    void drawTriangles(const eng::Vertex* v, int count, eng::TextureId tex, const eng::BlendFunc& blend) override {
        NullRenderer::drawTriangles(v, count, tex, blend);
        vertices.assign(v, v + count);
    }
    std::vector<eng::Vertex> vertices;
};

class EngineSpriteQuadCache : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The director takes ownership through the unique_ptr; recorder_ is valid while the
        // director keeps this renderer. It is installed before the scene and textures are made, so
        // those meet no other renderer.
        recorder_ = new QuadRecorder();
        director()->setRenderer(std::unique_ptr<eng::Renderer>(recorder_));
        scene_ = runScene();
        small_ = textureOf(32, 16);
        large_ = textureOf(64, 64);
    }
    void TearDown() override {
        small_->release();
        large_->release();
        EngineFixture::TearDown();
    }

    static eng::Texture2D* textureOf(int w, int h) {
        std::vector<uint8_t> pixels(static_cast<std::size_t>(w * h * 4), 0xff);
        eng::Image* image = eng::Image::create();
        image->initWithRawData(w, h, pixels.data());
        eng::Texture2D* texture = eng::Texture2D::createWithImage(image);
        // Holds the texture over the frames that drawn() steps through, until TearDown().
        texture->retain();
        return texture;
    }

    // The vertices the sprite draws in the next frame, alone in the scene.
    std::vector<eng::Vertex> drawn(Sprite* sprite) {
        scene_->removeAllChildren();
        scene_->addChild(sprite);
        // Without this a sprite that drew nothing would return the vertices of an earlier frame;
        // now it returns none and fails the size check in expectSameQuad().
        recorder_->vertices.clear();
        step();
        std::vector<eng::Vertex> vertices = recorder_->vertices;
        // The scene lets go of the sprite here, so one that is drawn again has to be retained by
        // the caller.
        scene_->removeAllChildren();
        return vertices;
    }

    QuadRecorder* recorder_ = nullptr;
    eng::Scene* scene_ = nullptr;
    eng::Texture2D* small_ = nullptr;
    eng::Texture2D* large_ = nullptr;
};

void expectSameQuad(const std::vector<eng::Vertex>& kept, const std::vector<eng::Vertex>& fresh) {
    // A quad is two triangles of three vertices. These checks are fatal, so the loop below does
    // not index past a shorter list.
    ASSERT_EQ(kept.size(), 6u);
    ASSERT_EQ(fresh.size(), 6u);
    for (std::size_t i = 0; i < kept.size(); ++i) {
        SCOPED_TRACE("vertex " + std::to_string(i));
        EXPECT_EQ(kept[i].pos, fresh[i].pos);
        EXPECT_EQ(kept[i].uv, fresh[i].uv);
        EXPECT_EQ(kept[i].color, fresh[i].color);
    }
}

TEST_F(EngineSpriteQuadCache, DrawnQuadFollowsRectFlipsFramesAndTexture) {
    // Each step changes the sprite drawn last; a sprite built with the same
    // state afterwards must draw the same quad.
    struct State {
        eng::Texture2D* texture = nullptr;
        Rect rect;
        bool rotated = false;
        Size untrimmed;
        bool flipX = false;
        bool flipY = false;
        eng::SpriteFrame* frame = nullptr;
        Point position;
        float rotation = 0.0f;
    };
    State state;
    state.texture = small_;
    state.rect = Rect(0, 0, 32, 16);
    state.untrimmed = Size(32, 16);
    Sprite* sprite = Sprite::createWithTexture(small_);
    sprite->retain();
    auto build = [&] {
        Sprite* fresh = Sprite::createWithTexture(state.texture, state.rect);
        if (state.frame) {
            fresh->setDisplayFrame(state.frame);
        } else {
            fresh->setTextureRect(state.rect, state.rotated, state.untrimmed);
        }
        // Set after the frame here, whereas the long-lived sprite is flipped before its rotated
        // rect and its frame arrive, so its flips have to survive both.
        fresh->setFlipX(state.flipX);
        fresh->setFlipY(state.flipY);
        fresh->setPosition(state.position);
        fresh->setRotation(state.rotation);
        return fresh;
    };
    eng::SpriteFrame* trimmed =
        eng::SpriteFrame::createWithTexture(large_, Rect(8, 4, 20, 30), true, Point(3, -2), Size(40, 40));
    trimmed->retain();
    // A step updates the sprite and state together, and the state adds up: the frame step meets a
    // sprite already moved, turned and flipped both ways. After the plain rect step the untrimmed
    // size is the rect's own, 10 by 12.
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"as made", [] {}},
        {"moved", [&] { sprite->setPosition(state.position = Point(100, 50)); }},
        {"turned", [&] { sprite->setRotation(state.rotation = 45.0f); }},
        {"rect", [&] { sprite->setTextureRect(state.rect = Rect(4, 2, 10, 12)); state.untrimmed = state.rect.size; }},
        {"flip x", [&] { sprite->setFlipX(state.flipX = true); }},
        {"flip y", [&] { sprite->setFlipY(state.flipY = true); }},
        {"rotated rect", [&] {
             state.rect = Rect(0, 0, 8, 14);
             state.rotated = true;
             state.untrimmed = Size(20, 20);
             sprite->setTextureRect(state.rect, true, state.untrimmed);
         }},
        {"frame of another texture", [&] {
             state.texture = large_;
             state.frame = trimmed;
             sprite->setDisplayFrame(trimmed);
         }},
        {"flip x off", [&] { sprite->setFlipX(state.flipX = false); }},
        {"moved again", [&] { sprite->setPosition(state.position = Point(-20, 300)); }},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.first);
        // Drawn once before the change, so that a quad of the old state is there to go stale.
        drawn(sprite);
        s.second();
        // The two arguments may be evaluated in either order; drawn() empties the scene and the
        // recorder itself, so neither sees the other's sprite.
        expectSameQuad(drawn(sprite), drawn(build()));
    }
    sprite->release();
    trimmed->release();
}

}  // namespace
