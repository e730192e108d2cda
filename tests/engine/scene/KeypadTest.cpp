/*
 * Sends key presses through the director's keypad dispatcher and checks which layers get them and
 * in what order. A test puts layers into a running scene, calls press() and compares the journal
 * that the layers share, so receivers and order show in one list. The fixture owns the journal and
 * the layers hold a plain pointer to it. The onBack hook lets a test change the tree in the middle
 * of a dispatch.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Director.h"
#include "engine/scene/KeypadDispatcher.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"

namespace {

using Journal = std::vector<std::string>;

class KeyLayer : public eng::Layer {
public:
    static KeyLayer* create(Journal* journal, const std::string& name) {
        return eng::initAndAutorelease(new KeyLayer(journal, name), &KeyLayer::init);
    }
    void keyBackClicked() override {
        // Written before the hook runs, because the hook may take this layer out of the tree.
        journal_->push_back(name_ + ".back");
        if (onBack) onBack();
    }
    void keyMenuClicked() override { journal_->push_back(name_ + ".menu"); }
    std::function<void()> onBack;

private:
    KeyLayer(Journal* journal, std::string name) : journal_(journal), name_(std::move(name)) {}
    Journal* journal_;
    std::string name_;
};

class EngineKeypadTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene_ = runScene();
    }
    KeyLayer* layer(const std::string& name) {
        KeyLayer* l = KeyLayer::create(&journal_, name);
        l->setKeypadEnabled(true);
        scene_->addChild(l);
        return l;
    }
    bool press(eng::KeypadKey key) { return director()->getKeypadDispatcher()->dispatchKeypad(key); }

    eng::Scene* scene_ = nullptr;
    Journal journal_;
};

TEST_F(EngineKeypadTest, EveryEnabledRunningLayerGetsTheKeyNewestFirst) {
    layer("splash");
    layer("dialog");
    KeyLayer* off = KeyLayer::create(&journal_, "off");
    scene_->addChild(off);  // not keypad-enabled
    KeyLayer* waiting = KeyLayer::create(&journal_, "waiting");
    waiting->setKeypadEnabled(true);  // enabled but not running
    EXPECT_TRUE(press(eng::KeypadKey::Back));
    EXPECT_TRUE(press(eng::KeypadKey::Menu));
    // For both keys the later-added dialog comes before splash; "off" and "waiting" leave no
    // entry.
    EXPECT_EQ(journal_, (Journal{"dialog.back", "splash.back", "dialog.menu", "splash.menu"}));
}

TEST_F(EngineKeypadTest, LayersLeavingDuringTheKeyAreCalledNoMore) {
    KeyLayer* splash = layer("splash");
    KeyLayer* dialog = layer("dialog");
    step();  // the scene holds the only references
    dialog->onBack = [dialog, splash] {
        splash->removeFromParentAndCleanup(true);
        dialog->removeFromParentAndCleanup(true);
    };
    EXPECT_TRUE(press(eng::KeypadKey::Back));
    EXPECT_EQ(journal_, (Journal{"dialog.back"}));
    // Both layers have left, so no delegate takes the key and the dispatch reports false.
    EXPECT_FALSE(press(eng::KeypadKey::Back));
    EXPECT_EQ(director()->getKeypadDispatcher()->delegateCount(), 0);
}

TEST_F(EngineKeypadTest, DisablingUnregistersAtOnce) {
    KeyLayer* l = layer("l");
    EXPECT_TRUE(director()->getKeypadDispatcher()->hasDelegate(l));
    l->setKeypadEnabled(false);
    // The layer is still a child of the running scene, so the false comes from the disabling
    // alone.
    EXPECT_FALSE(press(eng::KeypadKey::Back));
    EXPECT_TRUE(journal_.empty());
}

}  // namespace
