#include "Game/View/Rooms/HPVPRoomLayer.h"

#include <string>

#include "Game/Model/Objects/Hero.h"
#include "engine/text/LabelTTF.h"

HPVPRoomLayer* HPVPRoomLayer::create() { return eng::initAndAutorelease(new HPVPRoomLayer(), &HPVPRoomLayer::init); }

bool HPVPRoomLayer::init() {
    if (!HBaseLayer::init()) return false;
    panel_ = eng::Node::create();
    addChild(panel_);
    eng::LabelTTF* score = eng::LabelTTF::create("0", "Arial", 22.0f);
    panel_->addChild(score, 1, kRoomScoreLabelTag);
    return true;
}

void HPVPRoomLayer::updateScore() {
    auto* label = panel_ ? dynamic_cast<eng::LabelTTF*>(panel_->getChildByTag(kRoomScoreLabelTag)) : nullptr;
    if (label) label->setString(std::to_string(Hero::getInstance()->getPropNum(scoreProperty())));
}
