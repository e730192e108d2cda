#include "Game/Teach/HTipTeachLayer.h"

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/Config/Battle/StringResInfo.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Model/Objects/Hero.h"
#include "engine/base/String.h"
#include "engine/graphics/Sprite.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/LabelTTF.h"

std::string HTipTeachLayer::storedKey(int tipNumber) {
    return eng::String::createWithFormat("%d_TipTeach_%d", Hero::getInstance()->getActorDBID(), tipNumber)->str();
}

HTipTeachLayer* HTipTeachLayer::createTipsLayer(eng::Node* node, int tipNumber, const std::vector<int>& textIds,
                                                int unused) {
    (void)unused;
    if (!node) return nullptr;
    eng::UserDefault* stored = eng::UserDefault::getInstance();
    const std::string key = storedKey(tipNumber);
    if (stored->getBoolForKey(key.c_str(), false)) return nullptr;
    auto* tip = new HTipTeachLayer();
    if (!tip->init()) {
        delete tip;
        return nullptr;
    }
    eng::autoreleased(tip);
    stored->setBoolForKey(key.c_str(), true);
    stored->flush();

    const eng::Size win = eng::Director::getInstance()->getWinSize();
    tip->setContentSize(win);
    tip->setModeDialog(true, eng::Rect(0, 0, win.width, win.height));
    tip->addChild(eng::LayerColor::create(eng::Color4B(0, 0, 0, 150), win.width, win.height), -1);
    ConfigDataCenter* data = ConfigDataCenter::current();
    float y = win.height / 2 + 20.0f * static_cast<float>(textIds.size());
    for (int id : textIds) {
        StringResInfo* info = data ? data->getStringResInfoOf(id) : nullptr;
        eng::String* text = info ? info->getContentDes() : nullptr;
        if (!text) continue;
        HCommonFun::addLabelInNodeW(tip, 1, 0, eng::Point(win.width / 2, y), text->getCString(), "Arial", 24,
                                    win.width * 0.6f, eng::Color3B(255, 255, 255));
        y -= 40.0f;
    }
    node->addChild(tip, kZOrder, kTag);
    tip->setTouchEnabled(true);
    tip->showUI();
    return tip;
}

void HTipTeachLayer::addJianTou(const std::vector<eng::Point>& points) {
    for (const eng::Point& at : points) {
        if (at.x == 0 && at.y == 0) break;
        if (eng::Sprite* arrow = eng::Sprite::create("Teach_jiantou.png")) {
            arrow->setAnchorPoint(eng::Point(0.5f, 0.0f));
            arrow->setPosition(at);
            addChild(arrow, 2);
        }
    }
}

void HTipTeachLayer::onTouchEnded(eng::Touch* touch, eng::Event* event) {
    (void)touch;
    (void)event;
    removeUI();
    removeFromParentAndCleanup(true);
}
