/*
 * Plays the opening as a chain of actions: init() starts ActionOne(), whose last step calls
 * ActionTwo(), whose sequence calls onStartGame(). Each step also works without its picture, so a
 * missing file cannot stop the game from starting. The key handlers only pass the keys on as
 * notifications.
 */
#include "VuldWorld.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "facade/Facade.h"

namespace {

const unsigned char kLogoOpacity = 55;

// A centred logo at z-order 0, or null when the picture cannot be made.
eng::Sprite* addLogo(eng::Node* parent, const char* file) {
    eng::Sprite* logo = eng::Sprite::create(file);
    if (!logo) return nullptr;
    eng::Size size = eng::Director::getInstance()->getWinSize();
    // Half the window size on each axis: in a 960 x 640 window the logo sits at (480, 320).
    logo->setPosition(size.width / 2, size.height / 2);
    logo->setOpacity(kLogoOpacity);
    parent->addChild(logo, 0);
    return logo;
}

}  // namespace

eng::Scene* VuldWorld::scene() {
    eng::Scene* scene = eng::Scene::create();
    // When the layer cannot be made, the scene is returned empty rather than null.
    if (VuldWorld* layer = create()) scene->addChild(layer);
    return scene;
}

VuldWorld* VuldWorld::create() {
    return eng::initAndAutorelease(new VuldWorld(), &VuldWorld::init);
}

bool VuldWorld::init() {
    if (!eng::Layer::init()) return false;
    setKeypadEnabled(true);
    ActionOne();
    return true;
}

void VuldWorld::ActionOne() {
    eng::Sprite* logo = addLogo(this, "LoadingUI_one.jpg");
    // The lambda holds a plain pointer to this layer; the action runs on the layer or on its
    // child, not on an outside object.
    auto next = eng::CallFunc::create([this] { ActionTwo(); });
    if (!logo) {
        // Without the picture the sequence keeps its timing on the layer itself.
        runAction(eng::Sequence::create(eng::DelayTime::create(3.0f), next, nullptr));
        return;
    }
    logo->runAction(eng::Sequence::create(eng::FadeIn::create(1.0f), eng::DelayTime::create(1.0f),
                                          eng::FadeOut::create(1.0f), eng::RemoveSelf::create(true), next,
                                          nullptr));
}

void VuldWorld::ActionTwo() {
    eng::Sprite* logo = addLogo(this, "HelloWorld.png");
    auto start = eng::CallFunc::create([this] { onStartGame(); });
    if (!logo) {
        // Equals the 0.2 s fade and 0.3 s stay of the branch with a picture.
        runAction(eng::Sequence::create(eng::DelayTime::create(0.5f), start, nullptr));
        return;
    }
    // The start call comes before the removal, so the logo is still a child of the layer when the
    // version check is notified.
    logo->runAction(eng::Sequence::create(eng::FadeIn::create(0.2f), eng::DelayTime::create(0.3f), start,
                                          eng::RemoveSelf::create(true), nullptr));
}

void VuldWorld::onStartGame() {
    mvc::Facade::getInstance()->sendNotification("CHECK_VERISON_START_C", this, "");
}

void VuldWorld::keyBackClicked() {
    // The base class handles the key first, then the notification goes out.
    eng::Layer::keyBackClicked();
    mvc::Facade::getInstance()->sendNotification("KEY_PAD_BACK", nullptr, "");
}

void VuldWorld::keyMenuClicked() {
    eng::Layer::keyMenuClicked();
    mvc::Facade::getInstance()->sendNotification("KEY_PAD_HOME", nullptr, "");
}
